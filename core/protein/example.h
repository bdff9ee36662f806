#pragma once
// The example protein of protein window 1: 324 residues and a final stop,
// generated once by tools/gen_example_protein.py.

#include <QString>
#include <QStringView>

namespace yarwick::protein {

/// The example protein in one-letter code, final stop included.
QStringView exampleProtein();

/// A one-letter text as translated-frame cells: each residue followed by
/// "··", as the translation window writes a frame.
QString frameCells(QStringView oneLetter);

/// What the example button writes into the editor: frameCells(exampleProtein()).
QString exampleProteinText();

} // namespace yarwick::protein
