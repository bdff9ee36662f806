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
    return {};
}

QString commandLinePath(const QStringList &arguments)
{
    return arguments.size() == 2 ? arguments[1] : QString();
}

OpenPlan planOpenByExtension(const QString &path)
{
    OpenPlan plan;
    plan.sequenceFile = path.contains(fileKindMark(FileKind::SequenceFile), Qt::CaseSensitive);
    constexpr std::array<FileKind, 4> others { FileKind::SequenceDatabase, FileKind::AlignmentList,
        FileKind::PrimerDatabase, FileKind::EnzymeList };
    for (const FileKind kind : others) {
        if (path.contains(fileKindMark(kind), Qt::CaseSensitive)) {
            plan.listOrTable = kind;
            break;
        }
    }
    return plan;
}

} // namespace yarwick::seqfile
