#pragma once
// How the primer window takes a template in and writes it out: the working
// copy every search reads, a file's lines to a template, and the file image
// a save writes.

#include <QString>
#include <QStringList>

namespace yarwick::primers {

/// The working copy of a text: letters a to z upper-cased, then digits,
/// blanks, line breaks, tabs, "|" and "·" removed. Other letters (N, U) stay.
QString workingCopyFrom(const QString &text);

/// True when a path names a plain text file, read whole: its extension is
/// "txt" in any letter case (a folder called "a.txt" does not count).
bool readsWholeText(const QString &path);

/// The template in a file's lines: the whole text for a text file, else
/// the sequence lines of a sequence file (from line 16 up to the run list's
/// mark, seqfile::fontMarkLine),
/// joined without separators.
QString templateFromLines(const QStringList &lines, bool wholeText);

/// The lines a save writes: the first 16 lines of the image, filled up to
/// 16 from the file template when the image is shorter, then the editor's
/// lines, and the run list's mark after them when one of them reads "Font"
/// (seqfile::sequenceNeedsFontMark), so that they all read back.
QStringList saveImage(const QStringList &image, const QString &editorText);

/// The file name the save dialog proposes for the current path: the path
/// without its extension.
QString proposedSaveName(const QString &path);

} // namespace yarwick::primers
