#include "gui/primers/primerwidgets.h"

#include "core/app/weblinks.h"
#include "core/common/textfile.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/style.h"
#include "gui/platform/webpages.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace yarwick::primers::widgets {

// Setting the text fires the field's change handlers, which may run nested steps. An error they
// kept is rethrown here so that the enclosing run's catch ends the whole command. The pending
// error is cleared as it is thrown, so it is raised only once.
void Commands::set(QLineEdit *edit, const QString &text)
{
    if (edit)
        edit->setText(text);
    if (m_stopped)
        std::rethrow_exception(std::exchange(m_stopped, nullptr));
}

// Inside a command only the first error is kept and later ones are dropped; it waits for set or
// for the outermost run. At depth 0 the reason is shown and the progress bar, if one was given, is
// hidden.
void Commands::stop(std::exception_ptr error)
{
    if (m_depth > 0) {
        if (!m_stopped)
            m_stopped = error;
        return;
    }
    QString reason;
    // Rethrowing recovers the stored exception's type: a ConversionError gives its own message,
    // and any other std::exception gives its what() text read in the local encoding.
    try {
        std::rethrow_exception(error);
    } catch (const ConversionError &e) {
        reason = e.message();
    } catch (const std::exception &e) {
        reason = QString::fromLocal8Bit(e.what());
    }
    platform::inform(QStringLiteral("Yarwick"), reason);
    if (m_progress)
        m_progress->hide();
}

QLineEdit *field(const char *name, const QString &text, int width)
{
    QLineEdit *e = platform::layouting::lineEdit(name, text);
    e->setFixedWidth(width);
    return e;
}

QComboBox *tmChoice()
{
    auto *combo = new QComboBox;
    combo->setObjectName(QStringLiteral("ComboTM"));
    // Editable, so a formula name can be typed. Simple, the second entry, starts chosen, and
    // followTmChoice's reset to index 1 restores it.
    combo->setEditable(true);
    combo->addItems(
        { QStringLiteral("Basic"), QStringLiteral("Simple"), QStringLiteral("Salt 50mM"), QStringLiteral("Help") });
    combo->setCurrentText(QStringLiteral("Simple"));
    return combo;
}

QWidget *withUpDown(QLineEdit *edit, const char *name, int low, int high)
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(edit);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    // Two buttons: the up arrow steps by +1 and the down arrow by -1.
    for (int step : { 1, -1 }) {
        auto *b = new QToolButton;
        b->setObjectName(QString::fromLatin1(name) + (step > 0 ? QStringLiteral("Up") : QStringLiteral("Down")));
        b->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
        b->setFixedSize(16, 11);
        QObject::connect(b, &QToolButton::clicked, edit, [edit, step, low, high] {
            bool ok = false;
            // The trimmed text is parsed as a whole number. With low 0 and high 100, "7" up gives
            // 8 and "100" up stays 100; "abc" or empty becomes low, whichever arrow is pressed.
            const int v = edit->text().trimmed().toInt(&ok);
            edit->setText(QString::number(ok ? std::clamp(v + step, low, high) : low));
        });
        column->addWidget(b);
    }
    row->addLayout(column);
    return box;
}

std::optional<OpenedFile> openSequenceFile(QWidget *parent, const QString &filter, const QString &caption)
{
    platform::FileDialogRequest request;
    request.caption = caption;
    request.filter = platform::dialogFilter(filter);
    request.defaultSuffix = QStringLiteral("YWK");
    // A cancelled dialog gives no path, and nothing is read.
    const std::optional<QString> path = platform::getOpenFileName(parent, request);
    if (!path)
        return std::nullopt;
    text::ReadResult read = text::readLines(*path);
    // A read failure is reported to the user here, so callers only see nothing and need not report
    // it again.
    if (!read.ok) {
        platform::inform(QStringLiteral("Yarwick"), read.error);
        return std::nullopt;
    }
    return OpenedFile { *path, std::move(read.lines) };
}

QLabel *headerTitle()
{
    QLabel *title = platform::layouting::label("Cabecera", QStringLiteral("YWKPrimer "));
    platform::styleWidget(title, platform::pixelFont(QStringLiteral("Verdana"), 18, true),
        QStringLiteral("color: white; background: #1d3f73; padding: 4px;"));
    return title;
}

QHBoxLayout *repeatBox(QLineEdit *edit, const char *upDownName, QLineEdit *&standIn, const char *standInName)
{
    standIn = field(standInName, QStringLiteral("1=0"));
    standIn->setReadOnly(true);
    standIn->hide();
    auto *box = new QHBoxLayout;
    // The arrows step from 0 to 100 and stay visible while the field is hidden, so they are the
    // way back from a field reading 1: pressing up from 1 gives 2, and the field shows again.
    box->addWidget(withUpDown(edit, upDownName, 0, 100));
    box->addWidget(standIn);
    // The swap follows changes only: a field built reading 1 stays shown until its text next
    // changes.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, shown = standIn](const QString &t) {
        edit->setVisible(t != u"1");
        shown->setVisible(t == u"1");
    });
    return box;
}

platform::layouting::Item plusMinus()
{
    return platform::layouting::aligned(new QLabel(QStringLiteral("\u00B1")), Qt::AlignRight);
}

void followTmChoice(
    QComboBox *combo, bool *resetting, const std::function<void()> &help, const std::function<void()> &recompute)
{
    // The lambda reads through the resetting pointer at each change, so the flag must outlive the
    // combo. Because the combo is editable, typed text containing Help also calls help.
    QObject::connect(combo, &QComboBox::currentTextChanged, combo, [=](const QString &t) {
        if (*resetting)
            return;
        if (!t.contains(u"Help")) {
            recompute();
            return;
        }
        help();
        *resetting = true;
        // Setting index 1 fires this handler again; the flag set just before makes that call
        // return before recompute, so going back to Simple computes nothing.
        combo->setCurrentIndex(1);
        *resetting = false;
    });
}

QPushButton *sideButton(QPushButton *button)
{
    platform::styleWidget(button, platform::pixelFont(QStringLiteral("Verdana"), 10));
    return button;
}

QPushButton *makerButton()
{
    QPushButton *maker = platform::layouting::button("ImageMaker", QStringLiteral("Yarwick"));
    maker->setFlat(true);
    maker->setCursor(Qt::PointingHandCursor);
    QObject::connect(
        maker, &QPushButton::clicked, maker, [] { platform::openWebPage(weblinks::pageUrl(weblinks::Page::Maker)); });
    return maker;
}

void fitSidePanel(QWidget *panel, std::initializer_list<QPushButton *> buttons)
{
    // The widest size hint plus 24: buttons of 150 and 180 give a minimum of 204, and an empty
    // list gives 24.
    int width = 0;
    for (QPushButton *b : buttons)
        width = std::max(width, b->sizeHint().width());
    panel->setMinimumWidth(width + 24);
}

void toggleCaptionFaces(QWidget *window, bool keepWidths)
{
    for (QPushButton *b : window->findChildren<QPushButton *>()) {
        // Only toggle (checkable) buttons change; all other buttons keep their face.
        if (!b->isCheckable())
            continue;
        QFont f = b->font();
        f.setPointSize(10);
        b->setFont(f);
        // The minimum is the size hint at this call, with the new font and whatever caption is
        // then shown.
        if (keepWidths)
            b->setMinimumWidth(b->sizeHint().width());
    }
}

} // namespace yarwick::primers::widgets
