#include "gui/alignment/contigview.h"

#include "core/app/editing.h"
#include "gui/editor/texteditor.h"
#include "gui/platform/printing.h"
#include "gui/platform/style.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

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

bool showBlocks(editor::TextEditor &pane, const contig::Rows &rows, const contig::Progress &progress)
{
    constexpr qsizetype kWidth = 80;
    // Blocks handed to the pane at a time.
    constexpr qsizetype kPieceBlocks = 2048;
    const qsizetype columns = rows.a.size();
    const qsizetype blockCount = (columns + kWidth - 1) / kWidth;
    // Three lines of the block's width and five more characters a block
    // (three line breaks, the blank line and its break), without the last
    // break.
    const qsizetype length = std::max<qsizetype>(0, 3 * columns + 5 * blockCount - 1);
    QList<editing::Span> red;
    red.reserve(blockCount);
    // The pane reports the end once the text is in, when it can no longer
    // be taken back: told as more than the text, its reports stay below 1
    // until then, and that last one is not passed on.
    const auto told = [&](double fraction) { return fraction >= 1.0 || progress(fraction); };
    const auto pieces = [&](const editor::TextEditor::PieceWriter &write) {
        QString piece;
        piece.reserve(kPieceBlocks * (3 * kWidth + 5));
        qsizetype at = 0;
        for (qsizetype start = 0, n = 0; start < columns; start += kWidth, ++n) {
            const qsizetype width = std::min(kWidth, columns - start);
            const QStringView a = QStringView(rows.a).mid(start, width);
            const QStringView b = QStringView(rows.b).mid(start, width);
            piece += a;
            piece += u'\n';
            for (qsizetype k = 0; k < width; ++k)
                piece += a[k] == u' ' || b[k] == u' ' ? u'-' : a[k] == b[k] ? u'|' : u'X';
            piece += u'\n';
            red.append({ at + piece.size(), width + 2 });
            piece += b;
            piece += start + width < columns ? QStringView(u"\n \n") : QStringView(u"\n ");
            if ((n + 1) % kPieceBlocks == 0) {
                at += piece.size();
                if (!write(piece))
                    return;
                piece.resize(0);
            }
        }
        if (!piece.isEmpty())
            write(piece);
    };
    if (!pane.writeText(length + 2, pieces, progress ? contig::Progress(told) : contig::Progress {}))
        return false;
    QTextCharFormat f;
    f.setForeground(Qt::red);
    pane.formatRanges(red, f);
    pane.caretToStart();
    return true;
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
