#pragma once
// Which window a file path given at start goes to. The kind is told by the
// file's last extension (".YWK", ".YWD", ".YWA", ".YWP", ".YWE"), compared
// ignoring letter case, so "x.ywk" is a sequence file like "x.YWK", and a
// folder named "a.YWK" says nothing about the files inside it.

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

/// The kind the file's last extension names, ignoring letter case; none
/// for any other extension.
std::optional<FileKind> fileKindOf(const QString &path);

/// What opening a path by its extension does: the sequence branch for
/// ".YWK", otherwise the list or table window of the kind; nothing (and a
/// message) for an unknown kind.
struct OpenPlan {
    bool sequenceFile = false;
    std::optional<FileKind> listOrTable;

    bool opensNothing() const { return !sequenceFile && !listOrTable; }
    friend bool operator==(const OpenPlan &, const OpenPlan &) = default;
};

OpenPlan planOpenByExtension(const QString &path);

} // namespace yarwick::seqfile
