// Lists and tables named at start open in a new window of their kind.
#include "core/restriction/enzymelist.h"
#include "gui/app/Database_form15.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/messages.h"
#include "gui/platform/windows.h"
#include "gui/primers/PrimerDatabase_form25.h"
#include "gui/restriction/LabList_form16.h"

#include <QLineEdit>
#include <QListWidget>

using namespace yarwick;

namespace {

struct KindName {
    seqfile::FileKind kind;
    const char *en;
    const char *es;
};

// Kinds whose windows are still being built: they are named, not opened.
constexpr KindName kNotYetOpened[] = {
    { seqfile::FileKind::AlignmentList, "an alignment list", "lista de alineamientos" },
};

} // namespace

void TForm1::openListOrTable(const QString &path, seqfile::FileKind kind)
{
    if (kind == seqfile::FileKind::SequenceDatabase) {
        TForm15::openFile(path);
        Edit6->clear();
        return;
    }
    if (kind == seqfile::FileKind::PrimerDatabase) {
        TForm25::openFile(path);
        Edit6->clear();
        return;
    }
    if (kind == seqfile::FileKind::EnzymeList) {
        // The whole file is read first: an unreadable one opens no window.
        // The list window shows the path from Edit6, so it is emptied after.
        if (TForm16::openListFile(path))
            Edit6->clear();
        return;
    }
    for (const KindName &k : kNotYetOpened) {
        if (k.kind != kind)
            continue;
        const QString mark = seqfile::fileKindMark(kind);
        platform::inform(QStringLiteral("Yarwick"),
            tr2(QStringLiteral("%1\nis %2 file (%3). This version of Yarwick cannot open %3 files yet.")
                    .arg(path, QString::fromUtf8(k.en), mark),
                QStringLiteral("%1\nes un archivo de %2 (%3). Esta versión de Yarwick aún no abre archivos %3.")
                    .arg(path, QString::fromUtf8(k.es), mark)));
        return;
    }
}
