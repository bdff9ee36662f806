#pragma once
// The length map of the multi-sequence primer window: one bar per record,
// scaled so that the longest record is 250 pixels wide, and the green marks
// a list click draws on it (a primer's first position, or a pair's span).

#include "core/common/displaylist.h"
#include "core/primers/multirecords.h"
#include "core/primers/multisearch.h"

#include <QString>

#include <vector>

namespace yarwick::primers {

inline constexpr int kMapRowHeight = 20;
inline constexpr int kMapLeft = 25;
inline constexpr int kMapBarWidth = 250;
inline constexpr int kMapWidth = 300;
inline constexpr picture::Color kMapGreen { 0, 128, 0 };

/// The longest record's length M (0 without records).
qsizetype mapScale(const std::vector<MultiRecord> &records);

/// DibujaSecuencia: a white picture 20 pixels high per record; for each
/// record a black-outlined white bar from (25, y + 15) to
/// (25 + n * 250 div M, y + 20) and the text "Sequence length: n nt" at
/// (25, y). With no records or M = 0 only the white picture.
picture::DisplayList lengthMap(const std::vector<MultiRecord> &records);

/// The primer of a result line: its first L letters, or their reverse
/// complement for an antisense list (the primer's site on the top strand).
QString primerOfLine(const QString &line, int length, bool antisense);

/// A list click's mark: in each record holding `primer` (only the first
/// such record when firstOnly), a green box from (x + 25, y + 15) to
/// (x + 28, y + 20) with x = first position * 250 div M.
void markPrimer(
    picture::DisplayList &map, const std::vector<MultiRecord> &records, const QString &primer, bool firstOnly);

/// A pair's span in one record: from the first position of `upstream` to
/// that of `downstreamSite` (top strand), when `upstream` occurs there.
void markSpan(picture::DisplayList &map, const std::vector<MultiRecord> &records, int record, const QString &upstream,
    const QString &downstreamSite);

/// DibujarEnDiferentesSecuencias for row `row` of a length-polymorphism
/// result: the span in its first record, then in its second, found by
/// place; the primers are the first L letters of the row's lines.
void markPair(picture::DisplayList &map, const std::vector<MultiRecord> &records, const LengthOutcome &outcome,
    qsizetype row, int length);

} // namespace yarwick::primers
