/*
 * Converts a restriction result list between its lines and its groups. resultListLines writes the
 * optional user-enzyme lead, then each group's name, isoschizomer lines, fragment lengths and
 * closing " ". readResultList reads lines by their place in a group, not by their letters, and
 * gives nullopt when a fragment line is not plain digits.
 */
#include "core/restriction/resultlist.h"

namespace yarwick::restriction {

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

std::optional<ResultList> readResultList(const ResultLines &lines)
{
    ResultList list;
    qsizetype i = 0;
    const qsizetype n = lines.size();
    auto isText = [&lines](qsizetype k) { return !lines.isNumber(k); };
    if (n > 0 && isText(0) && lines.text(0).compare(kUserEnzymeLead, Qt::CaseInsensitive) == 0) {
        list.userEnzymeLead = true;
        ++i;
    }
    while (i < n) {
        // This also passes over the " " that follows the lead.
        if (lines.lineIs(i, kGroupEnd)) { // a separator with no group before it
            ++i;
            continue;
        }
        ResultGroup group;
        // The name line is taken whatever it holds, even a number such as a user enzyme named
        // "12".
        group.nameLine = lines.at(i++);
        while (i < n && isText(i) && lines.text(i).startsWith(kIsoschizomerPrefix))
            group.isoschizomerLines << lines.text(i++);
        while (i < n && !lines.lineIs(i, kGroupEnd)) {
            // A number line gives its stored value; a text line must be all digits, so "0812"
            // (kept as text) gives 812, and any letter makes the whole read fail.
            const std::optional<qsizetype> length = lines.isNumber(i) ? lines.number(i) : digitsValue(lines.text(i));
            if (!length)
                return std::nullopt;
            group.fragments.push_back(*length);
            ++i;
        }
        // At the end of the list this steps past n, which ends the outer loop.
        ++i; // the " " that closes the group, or the end of the list
        list.groups.push_back(std::move(group));
    }
    return list;
}

} // namespace yarwick::restriction
