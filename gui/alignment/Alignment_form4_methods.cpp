// The alignment window's method panel and experiment panel. No control of
// the window runs these operations; they take A and B exactly as the
// editors hold them and leave their rows in the window's holders.

#include "gui/alignment/Alignment_form4.h"
#include "gui/alignment/companions.h"
#include "gui/platform/messages.h"
#include "gui/platform/progress.h"
#include "gui/platform/windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTextEdit>

using namespace yarwick;
namespace al = yarwick::alignment;

namespace {

// Runs the alignment window's method-panel and experiment-panel operations on the plain text of
// editors A and B, and stores what each finds in the window's string holders and count fields.
// Every operation that takes a progress box returns early when cancelled. The common-block run
// fills commonBlock, and the block-anchored run needs it afterwards. On success, the common-block
// and experiment runs end by calling RESULTClick, which always reads the common-block counts and
// RichEdit9. Matrices reach the grid companion through showInGrid, which refuses sizes above the
// view limit.
const QString kYarwick = QStringLiteral("Yarwick");

QString gridTooLargeMessage(std::int64_t cells)
{
    return QStringLiteral("The score matrix has %1 cells, more than the grid shows (%2). The alignment is done "
                          "without it.")
        .arg(cells)
        .arg(alignment::kMatrixViewMaxCells);
}

// The grid window, made when a method first shows a matrix in it.
void showInGrid(const std::vector<std::int32_t> &values, qsizetype rows, qsizetype columns)
{
    // The product is taken in 64 bits, so two large sizes cannot overflow int before the check;
    // 50000 rows by 50000 columns gives 2.5e9 cells.
    const std::int64_t cells = static_cast<std::int64_t>(rows) * columns;
    if (cells > alignment::kMatrixViewMaxCells) {
        platform::inform(kYarwick, gridTooLargeMessage(cells));
        return;
    }
    // When no matrix companion is registered, nothing is shown and nothing is reported; a 0×0 grid
    // passes the size check and is still handed on.
    if (const auto &show = alignment::companions().matrix)
        show(values, static_cast<int>(rows), static_cast<int>(columns));
}

// One column of result boxes: matches, longest run, mismatches, gaps.
void writeCounts(const al::LineCounts &c, QString &matches, QString &run, QString &mismatches, QString &gaps)
{
    matches = QString::number(c.matches);
    run = QString::number(c.longestRun);
    mismatches = QString::number(c.mismatches);
    gaps = QString::number(c.gaps);
}

// Joins the lines under what the holder already has, with a newline only between old and new text:
// holder "x" with lines a, b becomes "x\na\nb"; an empty list leaves the holder as it was.
void appendLines(QString &holder, const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    if (!holder.isEmpty())
        holder += u'\n';
    holder += lines.join(u'\n');
}

} // namespace

// Clears only the row and text holders; the count fields, RichEdit13, RichEdit14 and the common
// block stay.
void TForm4::clearMethodHolders()
{
    RichEdit6.clear();
    RichEdit7.clear();
    RichEdit8.clear();
    RichEdit10.clear();
    RichEdit17.clear();
}

void TForm4::ButtonAlignMethod2Click()
{
    const QString a = RichEdit1->toPlainText();
    const QString b = RichEdit2->toPlainText();
    if (a.isEmpty() || b.isEmpty())
        platform::inform(QStringLiteral("Yarwick-ALIGNMENT"), al::loadTwoSequencesMessage());
    platform::Progress progress(this, progressLabel());
    const al::Method2Result r = al::alignMethod2(a, b, methodCellLimit, progress.callback());
    // Cancelled: the holders keep the last method's rows.
    if (r.cancelled)
        return;
    // Cleared before the refusal check, so a refused run leaves the rows empty; a finished run
    // leaves them empty too, since this method reports only its length.
    clearMethodHolders();
    if (r.refused) {
        platform::inform(kYarwick, al::methodTooLargeMessage(a.size(), b.size(), methodCellLimit));
        return;
    }
    AdvSmoothLabel3->setVisible(true);
    // Uses A's caption label for the length, which replaces whatever transform the label recorded.
    AdvSmoothLabel3->setText(QStringLiteral("Length= %1").arg(r.length));
}

void TForm4::runPanelButton(al::PanelMethod method)
{
    const QString a = RichEdit1->toPlainText();
    const QString b = RichEdit2->toPlainText();
    platform::Progress progress(this, progressLabel());
    const al::PanelResult r = al::runPanelMethod(method, a, b, methodCellLimit, progress.callback());
    // Unlike ButtonAlignMethod2Click, a cancelled or refused run leaves the previous rows in
    // RichEdit6-8 untouched.
    if (r.cancelled)
        return;
    if (r.refused) {
        platform::inform(kYarwick, al::methodTooLargeMessage(a.size(), b.size(), methodCellLimit));
        return;
    }
    RichEdit6 = r.rows.rowA;
    RichEdit7 = r.rows.rowB;
    RichEdit8 = r.rows.matchLine;
}

void TForm4::ButtonCODIGOALINEAMIENTOClick()
{
    runPanelButton(al::PanelMethod::AllPasses);
}

void TForm4::Button4Click()
{
    runPanelButton(al::PanelMethod::Passes1And3);
}

void TForm4::Button8Click()
{
    runPanelButton(al::PanelMethod::Pass1);
}

void TForm4::Button9Click()
{
    runPanelButton(al::PanelMethod::CompleteBThenPasses1And3);
}

void TForm4::ButtonSUPERCODIGOClick()
{
    // Both of its working texts are always empty: the alignment is empty
    // and the grid it shows has no cells.
    RichEdit6.clear();
    RichEdit8.clear();
    RichEdit7.clear();
    // Zero cells pass showInGrid's limit, so the grid companion, if there is one, receives an
    // empty 0×0 matrix.
    showInGrid({}, 0, 0);
}

void TForm4::AlineamientoMaximoClick()
{
    const al::CommonBlockResult r = al::commonBlockMethod(RichEdit1->toPlainText(), RichEdit2->toPlainText());
    // Kept for AlineaMaxMatriz5Matriz3Click, which anchors on this block and refuses when the
    // block is not in both sequences.
    commonBlock = r.block;
    commonBlockLength = static_cast<int>(r.block.size());
    writeCounts(r.counts, Edit3, Edit4, Edit5, Edit6);
    // RESULTClick hands RichEdit9 to the result window, together with Edit3, Edit5 and Edit6
    // written just above.
    RichEdit9 = r.text.join(u'\n');
    ProgressBar1->show();
    ProgressBar1->setValue(40);
    RESULTClick();
}

void TForm4::AlineaMaxMatriz5Matriz3Click()
{
    const QString a = RichEdit1->toPlainText();
    const QString b = RichEdit2->toPlainText();
    const al::LinearScores scores { Tmatch, Tmmatch, Tgap };
    platform::Progress progress(this, progressLabel());
    const al::BlockAnchoredResult r
        = al::blockAnchoredMethod(a, b, commonBlock, scores, methodCellLimit, progress.callback());
    if (r.cancelled)
        return;
    // The missing block is checked before the refusal, so when both flags are set only the
    // missing-block message appears.
    if (r.blockMissing) {
        platform::inform(kYarwick,
            QStringLiteral("The common block \"%1\" is not in both sequences. Run the common-block method on them "
                           "first.")
                .arg(commonBlock));
        return;
    }
    if (r.refused) {
        platform::inform(kYarwick, al::methodTooLargeMessage(a.size(), b.size(), methodCellLimit));
        return;
    }
    // The rows go to the Align chain's fields, not to the method holders RichEdit6-8.
    alignedRowA = r.rows.rowA;
    alignedRowB = r.rows.rowB;
    matchLine = r.rows.matchLine;
    // Each side is one longer than its 3' tail: tails ACG in A and AG in B give a grid of 3 rows
    // by 4 columns, 12 cells.
    const qsizetype columns = r.threePrimeA.size() + 1;
    const qsizetype rows = r.threePrimeB.size() + 1;
    showInGrid(al::scoreMatrix(r.threePrimeA, r.threePrimeB, scores, alignment::kMatrixViewMaxCells), rows, columns);
}

void TForm4::MetodoMatricesIgualesClick()
{
    const QString a = RichEdit1->toPlainText();
    const QString b = RichEdit2->toPlainText();
    platform::Progress progress(this, progressLabel());
    const al::WindowMethodResult r
        = al::equalMatrixMethod(a, b, { Tmatch, Tmmatch, Tgap }, experimentWorkLimit, progress.callback());
    if (r.cancelled)
        return;
    if (r.refused) {
        platform::inform(kYarwick, al::experimentTooLargeMessage(a.size(), b.size(), r.work, experimentWorkLimit));
        return;
    }
    writeCounts(r.counts, Edit7, Edit8, Edit9, Edit10);
    // Appends, so successive runs stack their texts in RichEdit13 one below the other.
    appendLines(RichEdit13, r.text);
    ProgressBar1->show();
    ProgressBar1->setValue(40);
    // The result window still shows the common-block counts, not the Edit7-Edit10 just written.
    RESULTClick();
}

void TForm4::MiProgAnnealClick()
{
    const QString a = RichEdit1->toPlainText();
    const QString b = RichEdit2->toPlainText();
    platform::Progress progress(this, progressLabel());
    const al::WindowMethodResult r
        = al::progressiveMethod(a, b, { Tmatch, Tmmatch, Tgap }, experimentWorkLimit, progress.callback());
    if (r.cancelled)
        return;
    if (r.refused) {
        platform::inform(kYarwick, al::experimentTooLargeMessage(a.size(), b.size(), r.work, experimentWorkLimit));
        return;
    }
    // When nothing is found, the counts and RichEdit14 keep their previous values, but the result
    // window is still refreshed and the bar is hidden.
    if (r.found) {
        writeCounts(r.counts, Edit11, Edit12, Edit13, Edit14);
        appendLines(RichEdit14, r.text);
    }
    RESULTClick();
    ProgressBar1->hide();
}

void TForm4::RESULTClick()
{
    // The result window always shows the common-block column and the
    // alignment text, whichever method ran last.
    if (const auto &show = alignment::companions().result)
        show(Edit1->text(), Edit2->text(), Edit3.toInt(), Edit5.toInt(), Edit6.toInt(), RichEdit9);
}
