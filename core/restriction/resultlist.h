#pragma once

// The restriction result list read back as groups. Its lines are the
// restriction window's working storage, and several views (map, report,
// circular list, cut positions, graph, gel) need the groups behind them.
//
// Lines are told apart by their place in a group, never by the letters they
// hold: a user enzyme's name is the user's own text ("Cor1", "or X", "12"),
// so a rule such as "a line holding 'or' is an isoschizomer" would take it
// apart. A group is its name line, then the lines beginning with "or "
// (isoschizomers) up to the first number, then the fragment lengths, then
// the line " ".

#include "core/restriction/resultlines.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace yarwick::restriction {

// The two lines a user-enzyme cut writes before its one group.
inline constexpr QStringView kUserEnzymeLead = u"LINEAL";
inline constexpr QStringView kGroupEnd = u" ";
inline constexpr QStringView kIsoschizomerPrefix = u"or ";

struct ResultGroup {
    QString nameLine;
    QStringList isoschizomerLines; // each "or " and a name
    std::vector<qsizetype> fragments; // from the left end; the last is the rest

    friend bool operator==(const ResultGroup &, const ResultGroup &) = default;
};

struct ResultList {
    bool userEnzymeLead = false; // begins with "LINEAL" and " "
    std::vector<ResultGroup> groups;

    friend bool operator==(const ResultList &, const ResultList &) = default;
};

// The lines of a result list: the lead when set, then per group its name
// line, isoschizomer lines, fragment lengths and " ".
QStringList resultListLines(const ResultList &list);

// The groups of a result list's lines. A leading "LINEAL" (any case) with its
// " " is the user-enzyme lead; a list whose "LINEAL" the circular step has
// already removed begins with " ", which is passed over. Returns nullopt when
// a line stands where a group cannot have it (text among the lengths, a
// length that is not a plain decimal number).
std::optional<ResultList> readResultList(const ResultLines &lines);

} // namespace yarwick::restriction
