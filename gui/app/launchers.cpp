// The main window as the program's switchboard: the tool buttons, the
// toggles that other windows release when they close, the header's links
// and the function keys.
#include "core/app/weblinks.h"
#include "gui/app/Inicio_form1.h"
#include "gui/launch/launch.h"
#include "gui/platform/style.h"
#include "gui/platform/webpages.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>

#include <utility>

using namespace yarwick;

namespace {

// A panel has no click of its own: a left-button release on it runs the action.
class PanelClick : public QObject {
public:
    PanelClick(QWidget *panel, std::function<void()> action)
        : QObject(panel)
        , m_action(std::move(action))
    {
        panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_action();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

// The institution's picture on its header button: a small painted crest.
QIcon institutionIcon()
{
    QPixmap pm(28, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 70, 140));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(2, 2, 24, 24, 5, 5);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(8, 20, 8, 9);
    p.drawLine(14, 20, 14, 9);
    p.drawLine(20, 20, 20, 9);
    p.drawLine(6, 8, 22, 8);
    return QIcon(pm);
}

// A tool window from the launch table, in this window's language.
void openTool(launch::ToolWindow kind, bool spanish, launch::Trigger trigger = launch::Trigger::Button)
{
    launch::openWindow(kind, launch::pressed(spanish, trigger));
}

} // namespace

void TForm1::buildLaunchers()
{
    // The contact panel leads to the about box; the institution's button
    // only appears where its site is configured.
    auto *contactRow = new QHBoxLayout(Panel1);
    contactRow->setContentsMargins(8, 2, 8, 2);
    auto *contact = new QLabel(weblinks::makerContact());
    contact->setObjectName(QStringLiteral("PanelContact"));
    platform::styleWidget(contact, platform::pixelFont(QStringLiteral("Verdana"), 12, false, true));
    contactRow->addWidget(contact);
    Panel1->setCursor(Qt::PointingHandCursor);
    Panel1->setToolTip(QStringLiteral("About Yarwick"));
    new PanelClick(Panel1, [this] { Panel1Click(); });
    BtnMorvesa->setIcon(institutionIcon());
    BtnMorvesa->setIconSize(QSize(28, 28));
    BtnMorvesa->setVisible(!weblinks::pageUrl(weblinks::Page::Institution).isEmpty());
    const int afterTitle = headerRow()->indexOf(Cabecera) + 1;
    headerRow()->insertWidget(afterTitle, BtnMorvesa);
    headerRow()->insertWidget(afterTitle, Panel1);
    Panel1->show();

    launch::setLauncherHints(this);

    connect(BitOPENPRIMERS, &QPushButton::clicked, this, &TForm1::BitOPENPRIMERSClick);
    connect(BitOPENALIGNEMENT, &QPushButton::clicked, this, &TForm1::BitOPENALIGNEMENTClick);
    connect(BitOPENContig, &QPushButton::clicked, this, &TForm1::BitOPENContigClick);
    connect(BitOPENDRAW, &QPushButton::clicked, this, &TForm1::BitOPENDRAWClick);
    connect(BitPROTEIN, &QPushButton::clicked, this, &TForm1::BitPROTEINClick);
    connect(BitBtn6, &QPushButton::clicked, this, &TForm1::BitBtn6Click);
    connect(BitCompare, &QPushButton::clicked, this, &TForm1::BitCompareClick);
    connect(ButtonGeneticCode, &QPushButton::clicked, this, &TForm1::ButtonGeneticCodeClick);
    connect(Btnwww, &QPushButton::clicked, this, &TForm1::BtnwwwClick);
    connect(BtnMorvesa, &QPushButton::clicked, this, &TForm1::BtnMorvesaClick);
    for (const Qt::Key key : { Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9 })
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, [this, key] { FormKeyDown(key); });
}

void TForm1::BitOPENPRIMERSClick()
{
    // The primer window opens in English whatever the program's language.
    openTool(launch::ToolWindow::Primers, false);
}

void TForm1::BitOPENALIGNEMENTClick()
{
    // One alignment window serves every press; a new one only when the
    // last was released.
    openTool(launch::ToolWindow::Alignment, spanish());
}

void TForm1::BitOPENContigClick()
{
    openTool(launch::ToolWindow::Contig, false);
}

void TForm1::BitOPENDRAWClick()
{
    openTool(launch::ToolWindow::Drawing, spanish());
}

void TForm1::BitPROTEINClick()
{
    // The new window becomes Protein 1 for every later hand-over.
    openTool(launch::ToolWindow::Protein, false);
}

void TForm1::BitBtn6Click()
{
    openTool(launch::ToolWindow::Rflp, false);
}

void TForm1::BitCompareClick()
{
    openTool(launch::ToolWindow::TwoSequences, spanish());
    Panel2->hide();
    BtnOtherSequences->setChecked(false);
}

void TForm1::ButtonGeneticCodeClick()
{
    // Every press opens one more window; the window's Close releases the toggle.
    openTool(launch::ToolWindow::GeneticCode, spanish());
}

void TForm1::BtnwwwClick()
{
    openTool(launch::ToolWindow::WebLinks, spanish(),
        Btnwww->isChecked() ? launch::Trigger::Button : launch::Trigger::Withdraw);
}

void TForm1::Panel1Click()
{
    platform::openWebPage(weblinks::pageUrl(weblinks::Page::Maker));
    openTool(launch::ToolWindow::About, false);
}

void TForm1::BtnMorvesaClick()
{
    platform::openWebPage(weblinks::pageUrl(weblinks::Page::Institution));
}

void TForm1::FormKeyDown(int key)
{
    // No language step: the windows open as they are created.
    using launch::ToolWindow;
    const struct {
        Qt::Key key;
        QPushButton *launcher;
        ToolWindow kind;
    } keys[] = {
        { Qt::Key_F3, BitOPENPRIMERS, ToolWindow::Primers },
        // Unlike the Align button, a new alignment window.
        { Qt::Key_F4, BitOPENALIGNEMENT, ToolWindow::Alignment },
        { Qt::Key_F5, BitOPENContig, ToolWindow::Contig },
        // The database's own field texts: unlike its button, no record copied.
        { Qt::Key_F6, BitOPENDATABASE, ToolWindow::Database },
        { Qt::Key_F7, BitOPENDRAW, ToolWindow::Drawing },
        { Qt::Key_F8, BitPROTEIN, ToolWindow::Protein },
        // The toggle is not pressed.
        { Qt::Key_F9, ButtonGeneticCode, ToolWindow::GeneticCode },
    };
    for (const auto &k : keys)
        if (k.key == key && k.launcher->isEnabled())
            openTool(k.kind, false, launch::Trigger::FunctionKey);
}
