// Lists and tables named at start open in a new window of their kind.
#include "gui/app/Inicio_form1.h"
#include "gui/launch/launch.h"

#include <QLineEdit>

using namespace yarwick;

void TForm1::openListOrTable(const QString &path, seqfile::FileKind kind)
{
    using launch::ToolWindow;
    launch::LaunchContext context;
    context.path = path;
    switch (kind) {
    case seqfile::FileKind::SequenceDatabase:
        launch::openWindow(ToolWindow::SequenceDatabaseFile, context);
        Edit6->clear();
        return;
    case seqfile::FileKind::PrimerDatabase:
        launch::openWindow(ToolWindow::PrimerDatabaseFile, context);
        Edit6->clear();
        return;
    case seqfile::FileKind::EnzymeList:
        // The whole file is read first: an unreadable one opens no window.
        // The list window shows the path from Edit6, so it is emptied after.
        if (launch::openWindow(ToolWindow::EnzymeListFile, context))
            Edit6->clear();
        return;
    case seqfile::FileKind::AlignmentList:
        if (launch::openWindow(ToolWindow::AlignmentListFile, context))
            Edit6->clear();
        return;
    case seqfile::FileKind::SequenceFile:
        return;
    }
}
