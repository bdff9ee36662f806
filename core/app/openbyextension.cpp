/*
 * Decides which window a file path given at start opens. commandLinePath picks the one path from
 * the argument list. fileKindOf matches that path's last extension, ignoring case, against each
 * kind's mark. planOpenByExtension turns the kind into either the sequence branch or a list or
 * table window.
 */
#include "core/app/openbyextension.h"

#include <array>

namespace yarwick::seqfile {

QString fileKindMark(FileKind kind)
{
    switch (kind) {
    case FileKind::SequenceFile:
        return QStringLiteral(".YWK");
    case FileKind::SequenceDatabase:
        return QStringLiteral(".YWD");
    case FileKind::AlignmentList:
        return QStringLiteral(".YWA");
    case FileKind::PrimerDatabase:
        return QStringLiteral(".YWP");
    case FileKind::EnzymeList:
        return QStringLiteral(".YWE");
    }
    // Reached only for a value outside the enumerators; the empty text then matches no extension.
    return {};
}

QString commandLinePath(const QStringList &arguments)
{
    // Exactly two entries means the program plus one path: {"prog", "a.YWK"} gives "a.YWK", while
    // {"prog"} or three entries give an empty text.
    return arguments.size() == 2 ? arguments[1] : QString();
}

std::optional<FileKind> fileKindOf(const QString &path)
{
    // The last extension of the file's own name; a folder's name never counts.
    const QStringView name = QStringView(path).sliced(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return std::nullopt;
    // The extension keeps its dot, so "x.tar.ywk" gives ".ywk" and matches ".YWK". A name ending
    // in "." gives "." and matches nothing.
    const QStringView extension = name.sliced(dot);
    constexpr std::array<FileKind, 5> kinds { FileKind::SequenceFile, FileKind::SequenceDatabase,
        FileKind::AlignmentList, FileKind::PrimerDatabase, FileKind::EnzymeList };
    for (const FileKind kind : kinds)
        if (extension.compare(fileKindMark(kind), Qt::CaseInsensitive) == 0)
            return kind;
    return std::nullopt;
}

OpenPlan planOpenByExtension(const QString &path)
{
    OpenPlan plan;
    const auto kind = fileKindOf(path);
    // An empty optional never equals SequenceFile, so an unknown extension leaves listOrTable
    // empty and the plan opens nothing.
    if (kind == FileKind::SequenceFile)
        plan.sequenceFile = true;
    else
        plan.listOrTable = kind;
    return plan;
}

} // namespace yarwick::seqfile
