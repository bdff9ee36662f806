#pragma once
// Which window a file path given at start goes to. The kind is told by a
// mark in the path (".YWK", ".YWD", ".YWA", ".YWP", ".YWE"), found anywhere
// in it and compared letter case included, so "x.ywk" opens nothing and a
// folder named "a.YWK" makes every file inside it a sequence file.

#include <QString>
#include <QStringList>

#include <optional>

namespace yarwick::seqfile {

enum class FileKind {
    SequenceFile, ///< ".YWK": the main window, or Protein 1 for a protein file
    SequenceDatabase, ///< ".YWD": a new sequence database window
    AlignmentList, ///< ".YWA": a new alignment list window
    PrimerDatabase, ///< ".YWP": a new primer database window
    EnzymeList, ///< ".YWE": a new laboratory enzyme list window
};

/// The mark that names a kind, e.g. ".YWD".
QString fileKindMark(FileKind kind);

/// The path to open at start from the full argument list as the application
/// gets it (program first): the only argument, or an empty text when there
/// are no arguments or more than one.
QString commandLinePath(const QStringList &arguments);

/// What opening a path by its marks does, in this order: the sequence branch
/// when the path holds ".YWK"; then the first of ".YWD", ".YWA", ".YWP",
/// ".YWE" the path holds, whatever the sequence branch did, but only when
/// that branch did not end in an error.
struct OpenPlan {
    bool sequenceFile = false;
    std::optional<FileKind> listOrTable;

    bool opensNothing() const { return !sequenceFile && !listOrTable; }
    friend bool operator==(const OpenPlan &, const OpenPlan &) = default;
};

OpenPlan planOpenByExtension(const QString &path);

} // namespace yarwick::seqfile
