#include "core/translation/geneticcodewindow.h"

#include "core/translation/geneticcode.h"
#include "core/windowrules/screenfit.h"

#include <cmath>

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
    r.incomplete = letters < 3;
    r.aminoAcid = aminoAcidText(r.entry);
    return r;
}

int geneticCodeWindowFit(int width, int height)
{
    if (height == 600)
        return 90;
    if (height <= 480)
        return 55;
    if (height == 1024 || height == 960)
        return 80;
    const float a = screenfit::heightRatio(height);
    const float b = screenfit::widthRatio(width);
    if (a < b)
        return static_cast<int>(std::trunc(100.0 * static_cast<double>(a)));
    if (b < 1.0f)
        return static_cast<int>(std::trunc(100.0 * static_cast<double>(b)));
    return 100;
}

} // namespace yarwick::translation
