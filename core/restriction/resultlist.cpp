#include "core/restriction/resultlist.h"

namespace yarwick::restriction {

namespace {

    // A fragment length as the lists write it: decimal digits, nothing else.
    std::optional<qsizetype> lengthOf(QStringView line)
    {
        if (line.isEmpty() || line.size() > 18)
            return std::nullopt;
        qsizetype value = 0;
        for (QChar ch : line) {
            if (ch < u'0' || ch > u'9')
                return std::nullopt;
            value = value * 10 + (ch.unicode() - u'0');
        }
        return value;
    }

} // namespace

QStringList resultListLines(const ResultList &list)
{
    QStringList lines;
    if (list.userEnzymeLead)
        lines << kUserEnzymeLead.toString() << kGroupEnd.toString();
    for (const ResultGroup &group : list.groups) {
        lines << group.nameLine;
        lines << group.isoschizomerLines;
        for (qsizetype fragment : group.fragments)
            lines << QString::number(fragment);
        lines << kGroupEnd.toString();
    }
    return lines;
}

std::optional<ResultList> readResultList(const QStringList &lines)
{
    ResultList list;
    qsizetype i = 0;
    const qsizetype n = lines.size();
    if (n > 0 && lines[0].compare(kUserEnzymeLead, Qt::CaseInsensitive) == 0) {
        list.userEnzymeLead = true;
        ++i;
    }
    while (i < n) {
        if (lines[i] == kGroupEnd) { // a separator with no group before it
            ++i;
            continue;
        }
        ResultGroup group;
        group.nameLine = lines[i++];
        while (i < n && lines[i].startsWith(kIsoschizomerPrefix))
            group.isoschizomerLines << lines[i++];
        while (i < n && lines[i] != kGroupEnd) {
            const std::optional<qsizetype> length = lengthOf(lines[i]);
            if (!length)
                return std::nullopt;
            group.fragments.push_back(*length);
            ++i;
        }
        ++i; // the " " that closes the group, or the end of the list
        list.groups.push_back(std::move(group));
    }
    return list;
}

} // namespace yarwick::restriction
