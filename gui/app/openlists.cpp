// Lists and tables named at start open in a new window of their kind.
#include "core/restriction/enzymelist.h"
#include "gui/alignment/AlignmentList_form46.h"
#include "gui/app/Database_form15.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/messages.h"
#include "gui/platform/windows.h"
#include "gui/primers/PrimerDatabase_form25.h"
#include "gui/restriction/LabList_form16.h"

#include <QLineEdit>
#include <QListWidget>

using namespace yarwick;

void TForm1::openListOrTable(const QString &path, seqfile::FileKind kind)
{
    if (kind == seqfile::FileKind::SequenceDatabase) {
        TForm15::openFile(path);
        Edit6->clear();
        return;
    }
    if (kind == seqfile::FileKind::PrimerDatabase) {
        TForm25::open(path);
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
    if (kind == seqfile::FileKind::AlignmentList) {
        if (TForm46::openFile(path))
            Edit6->clear();
        return;
    }
}
