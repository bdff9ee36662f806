// The classes window's example peptide, generated once by
// tools/gen_classes_example.py: 324 residues with the window's stated
// composition, then a stop.
#include "core/protein/aminoclasses.h"

namespace yarwick::protein {

namespace {
    constexpr QStringView kClassesExample = u""
                                            u"MSVEDGGMPGLALLHLCFLLLMLRYINLLGMLGGYVAIEGRCLVGQELGCLASLTGINLP"
                                            u"VYTGLGLAVPGFGGQSIRAANSRTLLAPGVVSYFRTLFSMVIYRVLRCLPVRKGPASLIP"
                                            u"AFSLWACGINTQLLAVGQQALGQGFHNQLLSTSLNHLGVCGALTGAYLRAMMKGTLSQLP"
                                            u"YTSDQPFTTLTSILNALPLKLLANLVRLWGSPCSGAALFLMELSAAAHNLHNLLVPLHQL"
                                            u"LLLIVSVLSQLIVGAPKSRLVFSPPQCPDWASWEAGLLYPAATWVPIAYLFLCPVAGCLA"
                                            u"TMYFAAAFLKLAFYRYSTLMLGSP*";
} // namespace

QString classesExampleText()
{
    QString out;
    out.reserve(kClassesExample.size() * 3);
    for (const QChar c : kClassesExample) {
        out += c;
        out += QChar(0x00B7);
        out += QChar(0x00B7);
    }
    return out;
}

} // namespace yarwick::protein
