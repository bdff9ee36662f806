#pragma once
// The translation windows' own texts: the caption tables their language
// steps apply, by object name, and their help menus.

#include "core/windowrules/captions.h"

#include <QStringView>

namespace yarwick::translation {

/// The reading-frame window's captions (its own first) in English and Spanish.
inline constexpr CaptionText kOrfWindowCaptions[] = {
    { u"", u"Open Reading Frame", u"Marco de lectura abierto" },
    { u"Cabecera", u"Open reading frame", u"Marco de lectura abierto (ORF)" },
    { u"ButtonCERRAR", u"Close", u"Cerrar" },
    { u"BtnPRINT", u"Print", u"Imprimir" },
    { u"BtnLargest", u"The largest ORF", u"El ORF mayor" },
    { u"RadioButton9", u"in frame 1", u"en marco 1" },
    { u"RadioButton10", u"in frame 2", u"en marco 2" },
    { u"RadioButton11", u"in frame 3", u"en marco 3" },
    { u"RadioButton12", u"in all frames", u"en todos " },
    { u"BtnAll", u"All possible ORF", u"Todos los marcos" },
    { u"RadioButton6", u"in frame 1", u"en marco 1" },
    { u"RadioButton7", u"in frame 2", u"en marco 2" },
    { u"RadioButton8", u"in frame 3", u"en marco 3" },
    { u"BtnGRAM", u"Alternative start (GRAM+)", u"Inicio alternativo (Gram+)" },
    { u"CheckBox4", u"in frame 1   ", u"en marco 1" },
    { u"CheckBox5", u"in frame 2    ", u"en marco 2" },
    { u"CheckBox6", u"in frame 3    ", u"en marco 3" },
    { u"AdvSmoothLabel3", u"All ORF", u"Todos los ORF" },
    { u"AdvSmoothLabel4", u"  Position of nucleotides of the ORF in the DNA",
        u"Posici\u00f3n de los nucle\u00f3tidos del ORF en el ADN " },
    { u"AdvSmoothLabel6", u"Select start codon and frame", u"Seleccione codon de inicio y marco" },
    { u"BitPROTEIN", u"Protein", u"Seleccione un Marco en la lista y pase a prote\u00edna" },
};

/// The reading-frame window's help menus, item for item: "Help" with its
/// items (the last opens the genetic-code tables page), and the Spanish
/// "Ayuda".
inline constexpr QStringView kOrfHelpMenuTitle = u"Help";
inline constexpr QStringView kOrfHelpMenuTitleSpanish = u"Ayuda";
struct MenuItemText {
    QStringView name; ///< object name
    QStringView caption;
};
inline constexpr MenuItemText kOrfHelpMenu[] = {
    { u"FUNCTIONS1", u"FUNCTIONS" },
    { u"N1Checkoneframe1", u"\u00b7THE LARGEST ORF. Find the largest Open  Reading Frame in :" },
    { u"Theselecetedframe1", u"     -The selected frame" },
    { u"FindthelargestOpenReadingFramein1", u"     -The largest in all frames" },
    { u"ALLPOSSIBLEORFs1", u"\u00b7 ALL POSSIBLE ORFs= Find all ORF in each  frame" },
    { u"N2Clicktodisplaythelargerpeptideorallpossib1",
        u"\u00b7GRAM+ High GC = Find all possible ORFs in the selected frame with special start codons in Gram+ "
        u"bacteria" },
    { u"Alternativestartcodons1", u"Alternative start codons. Click the link:" },
    // Captioned with the page's address (weblinks::Page::GeneticCodes).
    { u"GeneticCodesLink1", u"" },
};

inline constexpr QStringView kOrfHelpMenuSpanish[] = {
    u"Esta aplicaci\u00f3n busca marcos de lectura abiertos (ORF).",
    u"-El ORF mayor: busca el m\u00e1s largo en un marco o en todos los marcos de lectura.",
    u"-Todos los marcos: muestra todos los marcos posibles en cada marco",
    u"-Gram +: busca marcos de lectura especiales en bacterias Gram +. Seleccione el cod\u00f3n de stop y el marco "
    u"de b\u00fasqieda",
};

/// The graph window's captions (its own first) in English and Spanish,
/// the hidden hint included.
inline constexpr CaptionText kGraphWindowCaptions[] = {
    { u"", u"Translation Graph", u"Gr\u00e1fica de Traducci\u00f3n" },
    { u"Cabecera", u"Translation graph", u"Gr\u00e1fica de Traducci\u00f3n" },
    { u"BitOPENDRAW", u"Draw", u"Dibujar" },
    { u"ButtonPRINT", u"Print", u"Imprimir" },
    { u"ButtonCERRAR", u"Close", u"Cerrar" },
    { u"AdvSmoothLabel1", u"Rectangles represent aminoacid sequences",
        u"Los rect\u00e1ngulos representan las secuencia de amino\u00e1cidos" },
    { u"AdvSmoothLabel3", u"Click on the rectangles in the graph to highlight aminoacids in the sequences",
        u"Clic en los rect\u00e1ngulos de la gr\u00e1fica para mostrar la regi\u00f3n en la secuencia" },
    { u"BtnLabelStops", u"Label STOP", u"Marcar Stop" },
    { u"BtnLabelMet", u"Label Met", u"Marcar Met" },
    { u"AdvSmoothButton1", u"Label Met and Stops", u"Marcar Met+stop" },
    { u"AdvSmoothButton2", u"Clear", u"Borrar" },
};

/// The graph window's Help menu, item for item (not translated, no item runs
/// a command; "-" is a separator).
inline constexpr QStringView kGraphHelpMenu[] = {
    u"HELP FOR THIS FORM",
    u"-",
    u"Rectangles represent the aminoacid sequences. Label Met and/or stops",
    u"",
    u"Los rect\u00e1ngulos representan las secuencias de amino\u00e1cidos; puede marcar Met y/o stops\"",
};

/// The genetic-code window's captions (its own first) in English and
/// Spanish. The codon buttons, the heads and the messages stay in English.
inline constexpr CaptionText kGeneticCodeCaptions[] = {
    { u"", u"Genetic code", u"C\u00f3digo gen\u00e9tico" },
    { u"AdvSmoothLabel4", u"Genetic code", u"C\u00f3digo gen\u00e9tico" },
    { u"Label8", u"Enter codon              ", u"Escribir cod\u00f3n" },
    { u"Label9", u"Amino acid           ", u"Amino\u00e1cido" },
    { u"ButtonGeneticCode", u"Translate", u"Traducir" },
    { u"ButtonCERRAR", u"Close", u"Cerrar" },
    { u"Label3", u"5'-First nucleotide                  ", u"5'-Primer nucle\u00f3tido" },
    { u"Label5", u"Second nucleotide", u"Segundo nucle\u00f3tido" },
};
/// The genetic-code window's header font size once it reads Spanish.
inline constexpr int kGeneticCodeSpanishHeaderFontSize = 20;

} // namespace yarwick::translation
