#pragma once
// The genetic-code window's table: its 64 codon buttons and the heads of the
// codon table, by object name, caption and place.

#include <QStringView>

#include <span>

namespace yarwick::translation {

/// One codon button of the table: object name, caption (the codon in RNA
/// letters, a blank and the amino acid's three-letter name or "(Stop)") and
/// its top-left corner in the table panel (75 x 18 pixels each).
struct CodonButton {
    QStringView name;
    QStringView caption;
    int x = 0;
    int y = 0;
};
inline constexpr int kCodonButtonWidth = 75;
inline constexpr int kCodonButtonHeight = 18;

/// The 64 buttons, first base U, C, A, G; within it the second base U, C, A,
/// G; within that the third base U, C, A, G.
std::span<const CodonButton> codonButtons();

/// A head of the table (25 x 25 pixels): a second base above a column or a
/// first base beside a block of rows.
struct CodonTableHead {
    QStringView text;
    int x = 0;
    int y = 0;
};
std::span<const CodonTableHead> codonTableHeads();

} // namespace yarwick::translation
