/*
 * Turns the genetic-code window's entry into a look-up. Button captions and typed text become an
 * entry of at most three letters, which lookUpCodonEntry upper-cases and hands to aminoAcidText.
 */
#include "core/translation/geneticcodewindow.h"

#include "core/translation/geneticcode.h"

namespace yarwick::translation {

QString codonOfButton(QStringView caption)
{
    return caption.left(3).toString();
}

QString codonEntryText(QStringView typed)
{
    QString out;
    for (const QChar c : typed) {
        if (out.size() == 3)
            break;
        if (c.isLetter())
            out += c;
    }
    return out;
}

CodonLookup lookUpCodonEntry(QStringView entryText)
{
    CodonLookup r;
    r.entry = entryText.toString().toUpper();
    qsizetype letters = 0;
    for (const QChar c : r.entry)
        letters += c.isLetter() ? 1 : 0;
    // Only letters are counted, so any other character in the entry leaves it incomplete.
    r.incomplete = letters < 3;
    r.aminoAcid = aminoAcidText(r.entry);
    return r;
}

} // namespace yarwick::translation
