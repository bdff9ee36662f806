/*
 * A modeless Find or Replace dialog. It has a field for the search text and, in Replace mode only,
 * one for the replacement, plus two option boxes. Its buttons emit findNext, replaceOne or
 * replaceAll. The dialog searches nothing itself: whatever is connected to those signals reads
 * findText, replaceText, wholeWord and matchCase when one arrives. keepClearOfSelection moves a
 * visible dialog off an editor's selection so the found text stays in view.
 */
#include "gui/platform/finddialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace yarwick::platform {

FindReplaceDialog::FindReplaceDialog(Mode mode, QWidget *parent)
    : QDialog(parent)
    , m_mode(mode)
{
    setWindowTitle(mode == Mode::Find ? tr("Find") : tr("Replace"));
    // Modeless, so the user can go on working in the editor while the dialog stays open.
    setModal(false);
    auto *form = new QFormLayout;
    m_find = new QLineEdit;
    m_find->setObjectName(QStringLiteral("findText"));
    form->addRow(tr("Find what:"), m_find);
    // In Find mode no replace field is created; replaceText and setReplaceText check for that.
    if (mode == Mode::Replace) {
        m_replace = new QLineEdit;
        m_replace->setObjectName(QStringLiteral("replaceText"));
        form->addRow(tr("Replace with:"), m_replace);
    }
    m_wholeWord = new QCheckBox(tr("Match whole word only"));
    m_matchCase = new QCheckBox(tr("Match case"));

    auto *buttons = new QVBoxLayout;
    auto *next = m_next = new QPushButton(tr("Find Next"));
    next->setObjectName(QStringLiteral("findNext"));
    // As the default button, Find Next answers Enter pressed in the text field.
    next->setDefault(true);
    buttons->addWidget(next);
    connect(next, &QPushButton::clicked, this, [this] {
        // An empty text to find never starts a search.
        if (!findText().isEmpty())
            emit findNext();
    });
    if (mode == Mode::Replace) {
        auto *one = new QPushButton(tr("Replace"));
        auto *all = new QPushButton(tr("Replace All"));
        buttons->addWidget(one);
        buttons->addWidget(all);
        connect(one, &QPushButton::clicked, this, [this] {
            if (!findText().isEmpty())
                emit replaceOne();
        });
        connect(all, &QPushButton::clicked, this, [this] {
            if (!findText().isEmpty())
                emit replaceAll();
        });
    }
    auto *cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("cancel"));
    // Cancel closes the dialog, and the typed text and options remain for its next opening.
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(cancel);
    buttons->addStretch(1);

    auto *left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(m_wholeWord);
    left->addWidget(m_matchCase);
    left->addStretch(1);
    auto *top = new QHBoxLayout(this);
    // The stretch factor gives extra width to the fields, while the button column keeps its own
    // width.
    top->addLayout(left, 1);
    top->addLayout(buttons);
}

void FindReplaceDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Every opening starts where the user types: a button that had the
    // focus when the dialog closed would otherwise answer Enter.
    m_next->setDefault(true);
    m_find->setFocus(Qt::OtherFocusReason);
    // Selecting the previous search text lets the user's typing replace it.
    m_find->selectAll();
}

namespace {

    // The selection of a text editor of either kind, in screen coordinates;
    // empty without a selection.
    template <class Editor> QRect selectionArea(const Editor *editor)
    {
        const QTextCursor selection = editor->textCursor();
        if (!selection.hasSelection())
            return {};
        QTextCursor start(selection);
        // Collapsed cursors at each end of the selection give the caret rectangles at its start
        // and end, in viewport coordinates.
        start.setPosition(selection.selectionStart());
        QTextCursor end(selection);
        end.setPosition(selection.selectionEnd());
        const QRect first = editor->cursorRect(start);
        const QRect last = editor->cursorRect(end);
        QRect area = first.united(last);
        // A selection over several lines covers the lines' whole width.
        if (first.top() != last.top())
            area = QRect(0, area.top(), editor->viewport()->width(), area.height());
        // Mapped to the screen so it can be compared with frameGeometry, which is in screen
        // coordinates for a top-level dialog.
        return QRect(editor->viewport()->mapToGlobal(area.topLeft()), area.size());
    }

} // namespace

void FindReplaceDialog::keepClearOfSelection(const QTextEdit *editor)
{
    keepClearOf(selectionArea(editor), editor);
}

void FindReplaceDialog::keepClearOfSelection(const QPlainTextEdit *editor)
{
    keepClearOf(selectionArea(editor), editor);
}

void FindReplaceDialog::keepClearOf(const QRect &area, const QWidget *editor)
{
    const QRect frame = frameGeometry();
    // Nothing moves when there is no selection, the dialog is hidden, or it already stays clear of
    // the selection.
    if (area.isEmpty() || !isVisible() || !frame.intersects(area))
        return;
    const QScreen *screen = editor->screen();
    // Without a screen the available area is invalid, so the dialog always goes below the
    // selection.
    const QRect available = screen ? screen->availableGeometry() : QRect();
    constexpr int kGap = 8;
    // For example, a selection spanning 380 to 400 puts a 300-pixel dialog's top at 408. If the
    // screen's available bottom is 680, then 708 > 680, so the dialog goes above instead at 380 -
    // 8 - 300 = 72; its left edge is kept.
    int top = area.bottom() + kGap;
    if (available.isValid() && top + frame.height() > available.bottom())
        top = area.top() - kGap - frame.height();
    move(frame.left(), top);
}

QString FindReplaceDialog::findText() const
{
    return m_find->text();
}
void FindReplaceDialog::setFindText(const QString &text)
{
    m_find->setText(text);
}
QString FindReplaceDialog::replaceText() const
{
    return m_replace ? m_replace->text() : QString();
}
void FindReplaceDialog::setReplaceText(const QString &text)
{
    if (m_replace)
        m_replace->setText(text);
}
bool FindReplaceDialog::wholeWord() const
{
    return m_wholeWord->isChecked();
}
bool FindReplaceDialog::matchCase() const
{
    return m_matchCase->isChecked();
}
void FindReplaceDialog::setMatchCase(bool on)
{
    m_matchCase->setChecked(on);
}

} // namespace yarwick::platform
