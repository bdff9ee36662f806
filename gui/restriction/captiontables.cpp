/*
 * Holds the English and Spanish captions of four restriction windows as constant arrays keyed by
 * object name. Accessor functions return spans over these arrays. Because the arrays have static
 * storage, the spans stay valid for the whole program.
 */
#include "gui/restriction/captiontables.h"

namespace yarwick::restriction {

namespace {

    // Each row is an object name, its English caption and its Spanish caption. A key must equal
    // the widget's objectName for the language step to match it.
    constexpr CaptionText kRestrictionCaptions[] = {
        { u"ButtonCERRAR", u"Close", u"Cerrar" },
        { u"ButtonABRIR", u"Open", u"Abrir" },
        { u"ButtonPRINT", u"Print", u"Imprimir" },
        { u"BtnCutLineal", u"Cut lineal", u"Cortar lineal" },
        { u"BtnCutCircular", u"Cut circular", u"Cortar circular" },
        { u"BtnCutVectors", u"Cut for vectors", u"Cortar para vector" },
        { u"BtnShowProtein", u"Display protein", u"Mostrar prote\u00edna" },
        { u"BitOPENFILE", u"YWK file", u"Archivo YWK" },
        { u"BitOPENSEQ1", u"Sequence 1", u"Secuencia 1" },
        { u"BitOPENSEQ2", u"Sequence 2", u"Secuencia 2" },
        { u"BitOPENSEQ3", u"Sequence 3", u"Secuencia 3" },
        { u"BitOPENSEQ4", u"Sequence 4", u"Secuencia 4" },
        { u"BitOPENSEQ5", u"Sequence 5", u"Secuencia 5" },
        { u"BtnReportEnzymes", u"Report enzymes", u"Informe de enzimas" },
        { u"BtnRestrictionSites", u"Report sites", u"Informe de sitios" },
        { u"AdvSmoothButton8", u"Find", u"Buscar" },
        { u"BitOPENLABLIST", u"Laboratory List", u"Lista del lab" },
        { u"BitGraphic", u"Graph", u"Gr\u00e1fica" },
        { u"ButtonFrame1", u"Frame 1", u"Marco 1" },
        { u"ButtonFrame2", u"Frame 2", u"Marco 2" },
        { u"ButtonFrame3", u"Frame 3", u"Marco 3" },
        { u"ButtonClearFrame", u"Clear protein", u"Borrar prote\u00edna" },
        { u"ButSELECTALLEnzymes", u"Select All Enzymes", u"Seleccionar todas" },
        { u"ButCLEARAllEnzymes", u"Clear All Enzymes", u"Borrar todas" },
        { u"ButOPENEditenzymes", u"Enzyme out of the list", u"Editar un enzima" },
        { u"BtnReload", u"Reset", u"Recarga secuencia" },
    };

    // The first row belongs to the window itself; every other row names a widget.
    constexpr CaptionText kLabListCaptions[] = {
        { u"", u"List of Enzymes", u"Lista Enzimas" },
        { u"Cabecera", u"Laboratory list of enzymes", u"Lista de enzimas de laboratorio" },
        { u"AdvSmoothLabel3", u"Laboratory list", u"Lista de laboratorio" },
        { u"ButtonCERRAR", u"Close", u"Cerrar" },
        { u"BtnPRINT", u"Print", u"Imprimir" },
        { u"BtnSAVE", u"Save", u"Salvar" },
        { u"ButtonABRIR", u"Open", u"Abrir" },
        { u"BtnCutLineal", u"Cut lineal", u"Cortar linear" },
        { u"BtnCutCircular", u"Cut circular", u"Cortar circular" },
    };

    // The sites and report tables reuse names such as AdvSmoothLabel4 with different texts. Each
    // table is read only for its own window, so the names do not clash.
    constexpr CaptionText kSitesCaptions[] = {
        { u"AdvSmoothLabel4", u"Restriction sites", u"Sitios de restricci\u00f3n" },
        { u"AdvSmoothLabel2", u"Size of the restriction fragments",
            u"Tama\u00f1o de los fragmentos de restricci\u00f3n" },
        { u"AdvSmoothLabel5", u"Position of the restriction cuts", u"Posici\u00f3n de las dianas de restricci\u00f3n" },
        { u"ButtonCLOSE", u"Close", u"Cerrar" },
        { u"ButtonPRINT2", u"Print", u"Imprimir" },
    };

    // The report's AdvSmoothLabel4 gives the same Spanish text as kReportWindowTitle but a
    // different English one.
    constexpr CaptionText kReportCaptions[] = {
        { u"AdvSmoothLabel4", u"Enzymes report", u"Informe de restricci\u00f3n" },
        { u"AdvSmoothLabel3", u"Total number of selected enzymes:", u"N\u00famero total de enzimas seleccionadas" },
        { u"AdvSmoothLabel2", u"Did not cut the sequence", u"No cortaron la secuencia" },
        { u"AdvSmoothLabel5", u"Cut the sequence", u"Cortaron la secuencia" },
        { u"ButtonCLOSE", u"Close", u"Cerrar" },
        { u"ButtonPRINT", u"Print", u"Imprimir" },
    };

} // namespace

// The span takes its length from the array, so adding a row needs no count changed elsewhere.
std::span<const CaptionText> restrictionWindowCaptions()
{
    return kRestrictionCaptions;
}

std::span<const CaptionText> labListCaptions()
{
    return kLabListCaptions;
}

std::span<const CaptionText> sitesWindowCaptions()
{
    return kSitesCaptions;
}

std::span<const CaptionText> enzymeReportCaptions()
{
    return kReportCaptions;
}

} // namespace yarwick::restriction
