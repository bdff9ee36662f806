/*
 * Supplies the example protein as a static one-letter string and turns it into the frame-cell text
 * the editor receives, with exampleProteinText chaining the two.
 */
#include "core/protein/example.h"

#include "core/protein/residues.h"

namespace yarwick::protein {

QStringView exampleProtein()
{
    // The adjacent literals join into one static array that ends in "*", so the returned view
    // stays valid for the whole run of the program.
    static constexpr char16_t kProtein[] = u"MSVEDGGMPGHASKVRLYKLEKRKERTNFDSNGAIDCHVRNNTDYARGFYHVVRIRRHLP"
                                           u"AITSRHSSCPRCLISKVEALKSKQYLISRQNINDQDLPVLLATVREVVEPLLKLAVRTCL"
                                           u"DALSLSSRAIMVHDQHDEGRLLSLMGSGRVVGSEMSETKNCLAIECPDLAEGASLDSLYL"
                                           u"NRYLSDPIVFGQMQEALRGGAEEIITIKKVLAVTIVSQGHLIFYVSQALLGPVTGIKNNP"
                                           u"LLFMEPKGNFVNALSATRFLAPIMILGRHVSTHALQEGHQIQLTLKIQVLKTCGMPKATM"
                                           u"RIQAANKILINPIDKRPSGKSRLE*";
    return QStringView(kProtein);
}

QString frameCells(QStringView oneLetter)
{
    QString out;
    // Each residue becomes three characters ("MS" gives "M··S··"), so three times the input size
    // is exactly what the output needs.
    out.reserve(oneLetter.size() * 3);
    for (const QChar c : oneLetter)
        out.append(c).append(QChar(kGroupSeparator)).append(QChar(kGroupSeparator));
    return out;
}

QString exampleProteinText()
{
    return frameCells(exampleProtein());
}

} // namespace yarwick::protein
