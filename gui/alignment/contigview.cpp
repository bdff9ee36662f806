#include "gui/alignment/contigview.h"

#include "core/app/editing.h"
#include "gui/editor/texteditor.h"
#include "gui/platform/printing.h"
#include "gui/platform/style.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace yarwick::contigview {

void showBlocks(editor::TextEditor &pane, const contig::Rows &rows, const QString &match)
{
    QString text;
    QList<editing::Span> red;
    for (const contig::Block &b : contig::blocks(rows, match)) {
        text += b.a + u'\n' + b.match + u'\n';
        red.append({ text.size(), b.b.size() + 2 });
        text += b.b + QStringLiteral("\n \n");
    }
    text.chop(1);
    pane.setText(text);
    QTextCharFormat f;
    f.setForeground(Qt::red);
    pane.formatRanges(red, f);
    pane.caretToStart();
}

QString showJoined(editor::TextEditor &pane, const contig::Joined &joined)
{
    pane.setText(joined.contig);
    if (joined.firstAgree < 0)
        return QString();
    QTextCharFormat f;
    f.setForeground(Qt::red);
    pane.formatRanges({ { joined.firstAgree, joined.contig.size() - joined.firstAgree } }, f);
    pane.caretToStart();
    return joined.runRecord();
}

void printResult(QWidget *parent, const editor::TextEditor &pane, const QStringList &header)
{
    QTextDocument doc;
    doc.setDefaultFont(platform::pixelFont(QStringLiteral("Courier New"), 13));
    QTextCursor c(&doc);
    for (const QString &line : header) {
        c.insertText(line);
        c.insertBlock();
    }
    c.insertFragment(pane.content());
    platform::printDocument(parent, doc, QStringLiteral("Sequence 1"), QPageLayout::Portrait);
}

} // namespace yarwick::contigview
