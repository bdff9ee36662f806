// The drawing window's sequence map, tags and cloning-vector drawing: the
// option panels that gather their input, and the commands that paint the
// core's display lists and stock pictures over the canvas.

#include "gui/draw/Draw_form41.h"

#include "core/draw/drawing.h"
#include "core/draw/map.h"
#include "core/draw/vector.h"
#include "gui/editor/texteditor.h"
#include "gui/pictures/picturerenderer.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/layouting.h"
#include "gui/platform/messages.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>

#include <functional>

namespace platform = yarwick::platform;
namespace draw = yarwick::draw;
namespace picture = yarwick::picture;
using namespace yarwick::platform::layouting;

namespace {

// Hands one watched object's events to a function; the filter lives as long
// as the object.
class EventHook : public QObject {
public:
    // Parenting the hook to the watched object lets Qt delete it with that object, so callers
    // create it with new and keep no pointer. The filter is installed at once, so the action sees
    // every event that follows.
    EventHook(QObject *watched, std::function<bool(QEvent *)> action)
        : QObject(watched)
        , m_action(std::move(action))
    {
        watched->installEventFilter(this);
    }

protected:
    // The action's answer is the filter's answer: true swallows the event before the watched
    // widget sees it, and false lets the widget handle it as usual. The watched object is not
    // passed on, since each hook serves one object.
    bool eventFilter(QObject *, QEvent *event) override { return m_action(event); }

private:
    // Called once for each event delivered to the watched object; it must return whether the event
    // is consumed.
    std::function<bool(QEvent *)> m_action;
};

// A position field: digits only, and few enough of them that the number
// always fits, so the tag never meets a conversion error.
QLineEdit *positionEdit(const QString &name)
{
    // The field is built by the layouting helper under the given object name and then limited to
    // nine characters.
    QLineEdit *e = lineEdit(name);
    // Nine digits reach at most 999,999,999, which is below the 2,147,483,647 an int holds, so
    // toInt on the text cannot overflow.
    e->setMaxLength(9);
    // The pattern allows zero digits, so an empty field is still accepted. The validator is
    // parented to the edit and is deleted with it.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), e));
    return e;
}

// An option panel floating over the window: its heading and its close
// button in the first row.
QFrame *optionPanel(QWidget *owner, const QString &name, QLabel *heading, QPushButton *close)
{
    // The frame is created as a child of the owner, which lets openOptionPanel move and raise it
    // over the canvas.
    auto *p = named<QFrame>(name, owner);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    p->setLineWidth(2);
    p->setAutoFillBackground(true);
    // Every panel made here gets a vertical layout; setUpMapAndVector relies on this when it casts
    // the layout back to QVBoxLayout.
    auto *v = new QVBoxLayout(p);
    // The close button is held to 28 pixels and the heading gets stretch 1, so the heading takes
    // whatever width the row has left.
    close->setFixedWidth(28);
    auto *top = new QHBoxLayout;
    top->addWidget(heading, 1);
    top->addWidget(close);
    v->addLayout(top);
    // Panels start hidden; only openOptionPanel shows them.
    p->hide();
    return p;
}

// Qt reports each component in the range 0–255, so narrowing to uint8 keeps the value. The alpha
// channel is dropped.
picture::Color colour(const QColor &c)
{
    return { std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()) };
}

// The title of the message boxes that the tag commands show.
const QString kYarwick = QStringLiteral("Yarwick");

// The colour buttons show the tag colour they hold.
void showTagColour(std::initializer_list<QPushButton *> buttons, const QColor &colour)
{
    // One 12 by 12 pixel swatch filled with the colour serves as the icon for every button passed,
    // so the three tag panels' Colour buttons always match.
    QPixmap swatch(12, 12);
    swatch.fill(colour);
    for (QPushButton *b : buttons)
        b->setIcon(QIcon(swatch));
}

// A stock picture as it is laid on the canvas: without the colour of its
// bottom-left pixel where it is drawn transparent.
QImage stockImage(draw::Stock stock)
{
    // The core supplies the picture as a display list. It is rendered to an image, which is
    // returned unchanged unless the stock is one drawn transparent.
    QImage picture = platform::renderDisplayList(draw::stockPicture(stock));
    if (!draw::drawnTransparent(stock))
        return picture;
    // ARGB32 gives every pixel an alpha channel and a 32-bit layout, which the QRgb reading of
    // each scan line below needs.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    // The key is the pixel in column 0 of the last row.
    const QRgb key = picture.pixel(0, picture.height() - 1);
    // Every pixel equal to the key, alpha included, becomes 0, which is fully transparent. With a
    // white key of 0xFFFFFFFF, white inside the picture turns transparent too, not only the
    // background around it.
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (line[x] == key)
                line[x] = 0;
    }
    return picture;
}

} // namespace

// Builds the five floating tag and option panels, fits out the window's own polylinker panel,
// makes the two arrow stamps and connects every command this part of the window answers. It uses
// widgets it does not create, among them Image1, Label23, Label24, Panel4, Panel17, Panel18 and
// the Btn buttons, so those must exist before it runs. It must run only once, because a second run
// would create the panels and hooks again.
void TForm41::setUpMapAndVector()
{
    // Mouse-position tag.
    AdvSmoothLabel5 = label(QStringLiteral("AdvSmoothLabel5"), QStringLiteral("Enter text to label"));
    SpeedButton4 = button(QStringLiteral("SpeedButton4"), QStringLiteral("x"));
    Panel6 = optionPanel(this, QStringLiteral("Panel6"), AdvSmoothLabel5, SpeedButton4);
    Label10 = label(QStringLiteral("Label10"), QStringLiteral("Mouse is in position: "));
    Label3 = label(QStringLiteral("Label3"), QStringLiteral("0"));
    Label4 = label(QStringLiteral("Label4"), QStringLiteral("0"));
    Edit3 = lineEdit(QStringLiteral("Edit3"));
    AdvSmoothButton12 = button(QStringLiteral("AdvSmoothButton12"), QStringLiteral("Tag"));
    AdvSmoothButton15 = button(QStringLiteral("AdvSmoothButton15"), QStringLiteral("Colour"));
    // The cast holds because optionPanel always gives its panel a QVBoxLayout.
    auto *p6 = static_cast<QVBoxLayout *>(Panel6->layout());
    // Label3 and Label4 hold the X and Y values that AdvSmoothButton12Click reads back with toInt.
    p6->addLayout(
        Row { Label10, new QLabel(QStringLiteral("X=")), Label3, new QLabel(QStringLiteral("Y=")), Label4 }.layout());
    p6->addWidget(Edit3);
    p6->addLayout(Row { AdvSmoothButton12, AdvSmoothButton15 }.layout());

    // Nucleotide-range tag.
    AdvSmoothLabel1 = label(QStringLiteral("AdvSmoothLabel1"), QStringLiteral("Enter text to label"));
    SpeedButton5 = button(QStringLiteral("SpeedButton5"), QStringLiteral("x"));
    Panel10 = optionPanel(this, QStringLiteral("Panel10"), AdvSmoothLabel1, SpeedButton5);
    Label8 = label(QStringLiteral("Label8"), QStringLiteral("Number"));
    Label17 = label(QStringLiteral("Label17"), QStringLiteral("Start "));
    Label18 = label(QStringLiteral("Label18"), QStringLiteral("End"));
    Label19 = label(QStringLiteral("Label19"), QStringLiteral(" bp"));
    Label20 = label(QStringLiteral("Label20"), QStringLiteral(" bp"));
    // The start and end positions are digit-only fields of at most nine digits; rangeTag gets
    // their text exactly as typed.
    MaskEdit1 = positionEdit(QStringLiteral("MaskEdit1"));
    MaskEdit2 = positionEdit(QStringLiteral("MaskEdit2"));
    Edit7 = lineEdit(QStringLiteral("Edit7"));
    AdvSmoothButton13 = button(QStringLiteral("AdvSmoothButton13"), QStringLiteral("Tag"));
    AdvSmoothButton16 = button(QStringLiteral("AdvSmoothButton16"), QStringLiteral("Colour"));
    auto *p10 = static_cast<QVBoxLayout *>(Panel10->layout());
    p10->addWidget(Label8);
    p10->addLayout(Row { Label17, MaskEdit1, Label19 }.layout());
    p10->addLayout(Row { Label18, MaskEdit2, Label20 }.layout());
    p10->addWidget(Edit7);
    p10->addLayout(Row { AdvSmoothButton13, AdvSmoothButton16 }.layout());

    // Selection tag; its two labels follow the editor's caret.
    AdvSmoothLabel2 = label(QStringLiteral("AdvSmoothLabel2"), QStringLiteral("Select sequence with mouse and label "));
    SpeedButton7 = button(QStringLiteral("SpeedButton7"), QStringLiteral("x"));
    Panel2 = optionPanel(this, QStringLiteral("Panel2"), AdvSmoothLabel2, SpeedButton7);
    Edit1 = lineEdit(QStringLiteral("Edit1"));
    AdvSmoothButton14 = button(QStringLiteral("AdvSmoothButton14"), QStringLiteral("Tag"));
    AdvSmoothButton17 = button(QStringLiteral("AdvSmoothButton17"), QStringLiteral("Colour"));
    auto *p2 = static_cast<QVBoxLayout *>(Panel2->layout());
    // Adding Label23 and Label24 to this layout reparents them into the panel. They are shown
    // explicitly so that they appear whenever the panel does.
    p2->addWidget(Label23);
    p2->addWidget(Label24);
    Label23->show();
    Label24->show();
    p2->addWidget(Edit1);
    p2->addLayout(Row { AdvSmoothButton14, AdvSmoothButton17 }.layout());

    // Resistance.
    AdvSmoothLabel6 = label(QStringLiteral("AdvSmoothLabel6"), QStringLiteral("Select resistance"));
    SpeedButton3 = button(QStringLiteral("SpeedButton3"), QStringLiteral("x"));
    Panel13 = optionPanel(this, QStringLiteral("Panel13"), AdvSmoothLabel6, SpeedButton3);
    // Radio buttons are exclusive among siblings by default, so once they are laid in Panel13 only
    // one of Amp, Kan and Neo can be checked. The same holds for the two promoter buttons in
    // Panel14.
    RadioButton3 = named<QRadioButton>(QStringLiteral("RadioButton3"), QStringLiteral("Amp"));
    RadioButton4 = named<QRadioButton>(QStringLiteral("RadioButton4"), QStringLiteral("Kan"));
    RadioButton5 = named<QRadioButton>(QStringLiteral("RadioButton5"), QStringLiteral("Neo"));
    AdvSmoothLabel7 = label(QStringLiteral("AdvSmoothLabel7"), QStringLiteral("Write other"));
    Edit16 = lineEdit(QStringLiteral("Edit16"));
    auto *p13 = static_cast<QVBoxLayout *>(Panel13->layout());
    p13->addLayout(Row { RadioButton3, RadioButton4, RadioButton5 }.layout());
    p13->addLayout(Row { AdvSmoothLabel7, Edit16 }.layout());

    // Promoter.
    AdvSmoothLabel8 = label(QStringLiteral("AdvSmoothLabel8"), QStringLiteral("Select promoter"));
    SpeedButton1 = button(QStringLiteral("SpeedButton1"), QStringLiteral("x"));
    Panel14 = optionPanel(this, QStringLiteral("Panel14"), AdvSmoothLabel8, SpeedButton1);
    RadioButton1 = named<QRadioButton>(QStringLiteral("RadioButton1"), QStringLiteral("Sp6>---<T7"));
    RadioButton2 = named<QRadioButton>(QStringLiteral("RadioButton2"), QStringLiteral("T7>---<Sp6"));
    // Thirty-one spaces push "Other right" over the right-hand field of the row below.
    AdvSmoothLabel9 = label(QStringLiteral("AdvSmoothLabel9"),
        QStringLiteral("Other left") + QString(31, QLatin1Char(' ')) + QStringLiteral("Other right"));
    Edit14 = lineEdit(QStringLiteral("Edit14"));
    Edit15 = lineEdit(QStringLiteral("Edit15"));
    auto *p14 = static_cast<QVBoxLayout *>(Panel14->layout());
    p14->addLayout(Row { RadioButton1, RadioButton2 }.layout());
    p14->addWidget(AdvSmoothLabel9);
    p14->addLayout(Row { Edit14, Edit15 }.layout());

    // Polylinker: the panel is the window's own, its sub-panels get their
    // edits and buttons.
    AdvSmoothLabel12 = label(QStringLiteral("AdvSmoothLabel12"), QStringLiteral("Enter polylinker data"));
    SpeedButton2 = button(QStringLiteral("SpeedButton2"), QStringLiteral("x"));
    // Panel4 was not built by optionPanel, so it gets the same raised frame and filled background
    // here.
    Panel4->setFrameShape(QFrame::Panel);
    Panel4->setFrameShadow(QFrame::Raised);
    Panel4->setLineWidth(2);
    Panel4->setAutoFillBackground(true);
    // Turning the box top to bottom and inserting the heading row at index 0 puts the heading and
    // close button above whatever the panel already held.
    auto *p4 = static_cast<QBoxLayout *>(Panel4->layout());
    p4->setDirection(QBoxLayout::TopToBottom);
    SpeedButton2->setFixedWidth(28);
    p4->insertLayout(0, Row { AdvSmoothLabel12, SpeedButton2 }.layout());
    // The first QLabel child of each sub-panel is taken as its heading and renamed, so it can be
    // looked up by name like the other labels.
    AdvSmoothLabel13 = Panel17->findChild<QLabel *>();
    AdvSmoothLabel14 = Panel18->findChild<QLabel *>();
    AdvSmoothLabel13->setObjectName(QStringLiteral("AdvSmoothLabel13"));
    AdvSmoothLabel14->setObjectName(QStringLiteral("AdvSmoothLabel14"));
    Edit10 = lineEdit(QStringLiteral("Edit10"));
    Edit11 = lineEdit(QStringLiteral("Edit11"));
    AdvSmoothButton1 = button(QStringLiteral("AdvSmoothButton1"), QStringLiteral("Tag"));
    AdvSmoothButton2 = button(QStringLiteral("AdvSmoothButton2"), QStringLiteral("Tag"));
    // Panel17 gets the left-side edit and Tag button and Panel18 the right-side pair. These match
    // the Left and Right sides that AdvSmoothButton1Click and AdvSmoothButton2Click paint.
    Panel17->layout()->addWidget(Edit10);
    Panel17->layout()->addWidget(AdvSmoothButton1);
    Panel18->layout()->addWidget(Edit11);
    Panel18->layout()->addWidget(AdvSmoothButton2);

    // The arrow stamps wait over the canvas, hidden, until their buttons
    // show them; then they travel under the pointer until clicked.
    const auto stamp = [this](const QString &name, draw::Stock stock, void (TForm41::*click)()) {
        auto *s = new QLabel(Image1);
        s->setObjectName(name);
        const QImage picture = stockImage(stock);
        s->setPixmap(QPixmap::fromImage(picture));
        s->resize(picture.size());
        s->move(draw::stockPlace(stock));
        s->setMouseTracking(true);
        s->hide();
        // Move events over the stamp are turned into canvas coordinates and handed to
        // Image1MouseMove, so the canvas keeps following the pointer while the stamp covers it. A
        // press runs the stamp's click member. Both kinds of event are consumed; every other event
        // passes on.
        new EventHook(s, [this, s, click](QEvent *e) {
            if (e->type() == QEvent::MouseMove) {
                // The stamp is a child of Image1, so mapToParent yields canvas coordinates.
                Image1MouseMove(s->mapToParent(static_cast<QMouseEvent *>(e)->position().toPoint()));
                return true;
            }
            if (e->type() == QEvent::MouseButtonPress) {
                (this->*click)();
                return true;
            }
            return false;
        });
        return s;
    };
    Image15 = stamp(QStringLiteral("Image15"), draw::Stock::RightStamp, &TForm41::Image15Click);
    Image16 = stamp(QStringLiteral("Image16"), draw::Stock::LeftStamp, &TForm41::Image16Click);
    // The stamp buttons show the arrow each one lays down.
    for (const auto &[b, stock] : { std::pair { AdvSmoothButton6, draw::Stock::RightStamp },
             std::pair { AdvSmoothButton5, draw::Stock::LeftStamp } }) {
        b->setText(QString());
        b->setIcon(QIcon(QPixmap::fromImage(stockImage(stock))));
        // Dividing a QSize by 2 rounds each side, so the icon is 21 by 15 pixels.
        b->setIconSize(QSize(41, 30) / 2);
        b->setToolTip(QStringLiteral("Arrow stamp: click the canvas where it goes"));
    }

    connect(BtnNew, &QPushButton::clicked, this, &TForm41::BtnNewClick);
    connect(BtnTagMouse, &QPushButton::clicked, this, &TForm41::BtnTagMouseClick);
    connect(BtnTagNucleo, &QPushButton::clicked, this, &TForm41::BtnTagNucleoClick);
    connect(BtnTagSelected, &QPushButton::clicked, this, &TForm41::BtnTagSelectedClick);
    connect(AdvSmoothButton12, &QPushButton::clicked, this, &TForm41::AdvSmoothButton12Click);
    connect(AdvSmoothButton13, &QPushButton::clicked, this, &TForm41::AdvSmoothButton13Click);
    connect(AdvSmoothButton14, &QPushButton::clicked, this, &TForm41::AdvSmoothButton14Click);
    // The three Colour buttons share one slot and one TagColor, so a colour chosen in any panel is
    // used by all three tags.
    for (QPushButton *b : { AdvSmoothButton15, AdvSmoothButton16, AdvSmoothButton17 })
        connect(b, &QPushButton::clicked, this, &TForm41::AdvSmoothButton15Click);
    // Shows the starting TagColor before any colour has been chosen.
    showTagColour({ AdvSmoothButton15, AdvSmoothButton16, AdvSmoothButton17 }, TagColor);
    connect(BtnADD, &QPushButton::clicked, this, &TForm41::BtnADDClick);
    // The caret goes to the field's start once the click has placed it.
    for (const auto &[field, click] :
        { std::pair { MaskEdit1, &TForm41::MaskEdit1Click }, std::pair { MaskEdit2, &TForm41::MaskEdit2Click } })
        new EventHook(field, [this, click](QEvent *e) {
            // The release comes after the line edit's press handling has placed the caret.
            // Returning false still lets the edit handle the release.
            if (e->type() == QEvent::MouseButtonRelease)
                (this->*click)();
            return false;
        });
    // Closing the mouse tag or range tag panel also empties its label text; the other panels only
    // hide and keep what was typed.
    connect(SpeedButton4, &QPushButton::clicked, this, [this] {
        Panel6->hide();
        Edit3->clear();
    });
    connect(SpeedButton5, &QPushButton::clicked, this, [this] {
        Panel10->hide();
        Edit7->clear();
    });
    connect(SpeedButton7, &QPushButton::clicked, Panel2, &QWidget::hide);
    connect(SpeedButton2, &QPushButton::clicked, Panel4, &QWidget::hide);
    connect(SpeedButton3, &QPushButton::clicked, Panel13, &QWidget::hide);
    connect(SpeedButton1, &QPushButton::clicked, Panel14, &QWidget::hide);

    connect(BtnDrawVector, &QPushButton::clicked, this, &TForm41::BtnDrawVectorClick);
    connect(BtnResist, &QPushButton::clicked, this, &TForm41::BtnResistClick);
    connect(BtnPoly, &QPushButton::clicked, this, &TForm41::BtnPolyClick);
    connect(BtnPromo, &QPushButton::clicked, this, &TForm41::BtnPromoClick);
    connect(RadioButton1, &QRadioButton::clicked, this, &TForm41::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TForm41::RadioButton2Click);
    connect(RadioButton3, &QRadioButton::clicked, this, &TForm41::RadioButton3Click);
    connect(RadioButton4, &QRadioButton::clicked, this, &TForm41::RadioButton4Click);
    connect(RadioButton5, &QRadioButton::clicked, this, &TForm41::RadioButton5Click);
    // textChanged fires on changes made from code as well as on typing, so setting any of these
    // fields from code paints on the canvas too.
    connect(Edit12, &QLineEdit::textChanged, this, &TForm41::Edit12Change);
    connect(Edit13, &QLineEdit::textChanged, this, &TForm41::Edit13Change);
    connect(Edit14, &QLineEdit::textChanged, this, &TForm41::Edit14Change);
    connect(Edit15, &QLineEdit::textChanged, this, &TForm41::Edit15Change);
    connect(Edit16, &QLineEdit::textChanged, this, &TForm41::Edit16Change);
    // The vector caption follows the user's own changes only.
    connect(ComboBox2, &QComboBox::textActivated, this, &TForm41::ComboBox2Change);
    // textEdited, unlike textChanged, is not emitted by setEditText, so BtnNewClick resetting the
    // box to Vector paints no caption.
    connect(ComboBox2->lineEdit(), &QLineEdit::textEdited, this, &TForm41::ComboBox2Change);
    connect(AdvSmoothButton1, &QPushButton::clicked, this, &TForm41::AdvSmoothButton1Click);
    connect(AdvSmoothButton2, &QPushButton::clicked, this, &TForm41::AdvSmoothButton2Click);
    connect(AdvSmoothButton5, &QPushButton::clicked, this, &TForm41::AdvSmoothButton5Click);
    connect(AdvSmoothButton6, &QPushButton::clicked, this, &TForm41::AdvSmoothButton6Click);
}

// ---- Painting on the canvas ----

void TForm41::paintOnCanvas(const picture::DisplayList &items)
{
    // The canvas image is copied, painted and set back. When there is no image yet, the items are
    // dropped.
    QImage c = Image1->image();
    if (c.isNull())
        return;
    QPainter p(&c);
    platform::paintDisplayList(p, items);
    // The painter is ended before the image is handed back, so every item is already in it.
    p.end();
    Image1->setImage(c);
}

void TForm41::transfer(draw::Stock stock, QPoint at)
{
    // The stock picture is handed to the canvas as an image, never through
    // the clipboard, which stays the user's.
    QImage c = Image1->image();
    if (c.isNull())
        return;
    // The temporary painter ends with this statement, so the picture is fully drawn before the
    // image goes back to the canvas. A null canvas was left as it is above.
    QPainter(&c).drawImage(at, stockImage(stock));
    Image1->setImage(c);
}

qsizetype TForm41::sequenceLength() const
{
    // The length that the core's range and selection tag builders check positions against.
    return m_editor->length();
}

void TForm41::BtnClearPanels()
{
    // All six panels, Panel4 included, are hidden, so at most one shows after openOptionPanel.
    for (QFrame *p : { Panel14, Panel13, Panel6, Panel10, Panel2, Panel4 })
        p->hide();
}

// Opens one panel at a time: the pen goes back to size 1, the other panels are hidden, and the
// panel is sized to its contents, then placed and raised over the canvas.
void TForm41::openOptionPanel(QFrame *panel, bool centred)
{
    BtnUp();
    PenSize->setValue(1);
    BtnClearPanels();
    // adjustSize runs first, so the width and height read below are the panel's real size.
    panel->adjustSize();
    // Centred on an 800-pixel-wide window, a 300-pixel panel gets a left of 250; otherwise it sits
    // 5 pixels from the left edge. Both coordinates are kept at 0 or more, so a panel larger than
    // the window keeps its top-left corner on the window.
    const int left = centred ? width() / 2 - panel->width() / 2 : 5;
    panel->move(std::max(left, 0), std::max(height() / 2 - panel->height() / 2, 0));
    // raise puts the panel above the canvas and any stamp that is shown.
    panel->raise();
    panel->show();
}

// ---- Sequence map and tags ----

void TForm41::BtnNewClick()
{
    BtnUp();
    // Only Yes goes on; No and Cancel leave the graph, the sequence and the fields untouched.
    if (platform::ask(QStringLiteral("Do you want to follow?"),
            QStringLiteral("This will delete the graph and the sequence"), platform::Buttons::YesNoCancel)
        != platform::Answer::Yes)
        return;
    PenSize->setValue(1);
    m_editor->setText({});
    Edit19->setText(QStringLiteral("Name"));
    Edit8->setText(QStringLiteral("Colony"));
    Edit6->setText(QStringLiteral("Memo"));
    ComboBox2->setEditText(QStringLiteral("Vector"));
    ComboBox3->setEditText(QStringLiteral("Species"));
    ComboBox4->setEditText(QStringLiteral("Source"));
    DateTimePicker1->setDate(QDate::currentDate());
    Label11 = QStringLiteral("Lineal");
    // The whole picture is blanked, also what lies outside the window.
    const QImage c = Image1->image();
    // The new graph takes the full image size, not the window size.
    paintOnCanvas(draw::newGraph(c.width(), c.height()));
}

void TForm41::BtnTagMouseClick()
{
    openOptionPanel(Panel6, true);
}

void TForm41::BtnTagNucleoClick()
{
    openOptionPanel(Panel10, true);
}

void TForm41::BtnTagSelectedClick()
{
    openOptionPanel(Panel2, true);
}

// The tag is black text on white at the position the panel's labels show; a label that is not a
// number reads as 0. This panel stays open, unlike the range and selection panels.
void TForm41::AdvSmoothButton12Click()
{
    picture::DisplayList tag;
    tag.add(picture::Text {
        Label3->text().toInt(), Label4->text().toInt(), Edit3->text(), picture::kBlack, picture::kWhite });
    paintOnCanvas(tag);
}

void TForm41::AdvSmoothButton13Click()
{
    // The panel closes before the check, so after a message the user must open it again to correct
    // the numbers.
    Panel10->hide();
    PenSize->setValue(1);
    const draw::RangeTag tag
        = draw::rangeTag(sequenceLength(), MaskEdit1->text(), MaskEdit2->text(), Edit7->text(), colour(TagColor));
    // rangeTag does every check. The switch only shows the message for the problem it reports, or
    // paints the tag when there is none.
    switch (tag.problem) {
    case draw::RangeProblem::EmptySequence:
        platform::inform(kYarwick, QStringLiteral("Sequence is Empty, load one sequence"));
        return;
    case draw::RangeProblem::NotANumber:
        platform::inform(kYarwick, QStringLiteral("Enter the start and the end of the nucleotides to tag"));
        return;
    case draw::RangeProblem::StartBeyondSequence:
        platform::inform(kYarwick,
            QStringLiteral("The start, %1, lies past the sequence's last nucleotide, %2")
                .arg(MaskEdit1->text().remove(QLatin1Char(' ')))
                .arg(sequenceLength()));
        return;
    case draw::RangeProblem::BeyondSequence:
        platform::inform(kYarwick,
            QStringLiteral("The end, %1, lies past the sequence's last nucleotide, %2")
                .arg(MaskEdit2->text())
                .arg(sequenceLength()));
        return;
    case draw::RangeProblem::None:
        paintOnCanvas(tag.items);
        return;
    }
}

void TForm41::AdvSmoothButton14Click()
{
    Panel2->hide();
    // An empty sequence stops the command before the selection is read.
    const qsizetype length = sequenceLength();
    if (length == 0) {
        platform::inform(kYarwick, QStringLiteral("Sequence is Empty, load one sequence"));
        return;
    }
    const qsizetype start = m_editor->selectionStart();
    // The selection becomes a start and a length: a selection from 10 to 25 gives start 10 and
    // length 15.
    const draw::SelectionTag tag = draw::selectionTag(length, start, m_editor->selectionEnd() - start, Edit1->text(),
        SelectionTagAbove == QLatin1String("yes"), colour(TagColor));
    // When selectionTag draws nothing, the side state and the typed label stay as they were.
    if (!tag.drawn)
        return;
    paintOnCanvas(tag.items);
    // The side for the next tag is kept as the text yes or no, and is read back above by comparing
    // it with yes.
    SelectionTagAbove = tag.nextAbove ? QStringLiteral("yes") : QStringLiteral("no");
    Edit1->clear();
}

void TForm41::MaskEdit1Click()
{
    MaskEdit1->setCursorPosition(0);
}

void TForm41::MaskEdit2Click()
{
    MaskEdit2->setCursorPosition(0);
}

void TForm41::AdvSmoothButton15Click()
{
    // A cancelled dialog keeps the tag colour as it was.
    if (const auto c = platform::getColor(this, TagColor)) {
        TagColor = *c;
        showTagColour({ AdvSmoothButton15, AdvSmoothButton16, AdvSmoothButton17 }, TagColor);
    }
}

void TForm41::BtnADDClick()
{
    const QImage old = Image1->image();
    // A line as wide as the editor would show it: as many of the widest
    // letters as fit beside the left margin.
    const QFontMetrics metrics(platform::pictureFont());
    // With a 1,000-pixel canvas and a 12-pixel W, (1000 − 60) / 12 gives 78 letters. A narrow
    // canvas never goes below 10 letters, and the inner max stops a zero advance from dividing by
    // zero.
    const int perLine = std::max(10, (old.width() - 60) / std::max(1, metrics.horizontalAdvance(QLatin1Char('W'))));
    const draw::SequenceBlock block
        = draw::sequenceBlock(Edit4->text(), m_editor->text(), old.width(), old.height(), perLine);
    // Builds a new canvas of the height the block needs: it is filled white first, then the old
    // picture goes at its top-left, then the block's items are painted.
    QImage grown(old.width(), block.pictureHeight, QImage::Format_RGB32);
    grown.fill(Qt::white);
    QPainter p(&grown);
    p.drawImage(0, 0, old);
    platform::paintDisplayList(p, block.items);
    p.end();
    Image1->setImage(grown);
    // The message names kMaxSequenceLines, the line count the block was cut to.
    if (block.cut)
        platform::inform(kYarwick,
            QStringLiteral("Only the first %1 lines of the sequence were added to the graph")
                .arg(draw::kMaxSequenceLines));
}

// ---- Vector drawing ----

void TForm41::BtnDrawVectorClick()
{
    PenSize->setValue(1);
    // The ring goes down first, so the markers and texts painted after it lie on top of it.
    transfer(draw::Stock::Ring, draw::stockPlace(draw::Stock::Ring));
    const std::pair<QRadioButton *, draw::Stock> markers[] = { { RadioButton3, draw::Stock::Amp },
        { RadioButton4, draw::Stock::Kan }, { RadioButton5, draw::Stock::Neo } };
    // Each checked resistance button adds its marker at the marker's stock place.
    for (const auto &[button, stock] : markers)
        if (button->isChecked())
            transfer(stock, draw::stockPlace(stock));
    // An empty other-resistance field paints nothing.
    if (!Edit16->text().isEmpty())
        paintOnCanvas(draw::otherResistance(Edit16->text()));
    // The record's header texts are painted last.
    paintOnCanvas(draw::recordHeaderTexts(record()));
}

void TForm41::BtnResistClick()
{
    // The resistance, polylinker and promoter panels open at the left edge rather than centred.
    openOptionPanel(Panel13, false);
}

void TForm41::BtnPolyClick()
{
    openOptionPanel(Panel4, false);
}

void TForm41::BtnPromoClick()
{
    openOptionPanel(Panel14, false);
}

void TForm41::RadioButton3Click()
{
    // Choosing a marker paints it at once and closes the panel.
    transfer(draw::Stock::Amp, draw::stockPlace(draw::Stock::Amp));
    Panel13->hide();
}

void TForm41::RadioButton4Click()
{
    transfer(draw::Stock::Kan, draw::stockPlace(draw::Stock::Kan));
    Panel13->hide();
}

void TForm41::RadioButton5Click()
{
    transfer(draw::Stock::Neo, draw::stockPlace(draw::Stock::Neo));
    Panel13->hide();
}

void TForm41::Edit16Change(const QString &text)
{
    // Runs on every change of the text, so each keystroke paints the whole text again.
    PenSize->setValue(1);
    paintOnCanvas(draw::otherResistance(text));
}

void TForm41::RadioButton1Click()
{
    // Both promoter pictures are laid whichever order is chosen; this order adds no names.
    transfer(draw::Stock::LeftPromoter, draw::stockPlace(draw::Stock::LeftPromoter));
    transfer(draw::Stock::RightPromoter, draw::stockPlace(draw::Stock::RightPromoter));
    Panel14->hide();
}

void TForm41::RadioButton2Click()
{
    transfer(draw::Stock::LeftPromoter, draw::stockPlace(draw::Stock::LeftPromoter));
    transfer(draw::Stock::RightPromoter, draw::stockPlace(draw::Stock::RightPromoter));
    // The other order also paints the promoter names swapped.
    paintOnCanvas(draw::swappedPromoterNames());
    Panel14->hide();
}

void TForm41::Edit14Change(const QString &text)
{
    // The left promoter picture is laid again each time before the name is painted.
    transfer(draw::Stock::LeftPromoter, draw::stockPlace(draw::Stock::LeftPromoter));
    paintOnCanvas(draw::leftPromoterName(text));
}

void TForm41::Edit15Change(const QString &text)
{
    transfer(draw::Stock::RightPromoter, draw::stockPlace(draw::Stock::RightPromoter));
    paintOnCanvas(draw::rightPromoterName(text));
}

void TForm41::AdvSmoothButton1Click()
{
    paintOnCanvas(draw::polylinkerTag(draw::Side::Left, Edit10->text()));
}

void TForm41::AdvSmoothButton2Click()
{
    paintOnCanvas(draw::polylinkerTag(draw::Side::Right, Edit11->text()));
}

void TForm41::Edit12Change(const QString &text)
{
    // Each caption is a single item, wrapped in a display list so that paintOnCanvas can draw it.
    picture::DisplayList caption;
    caption.add(draw::plasmidNameCaption(text));
    paintOnCanvas(caption);
}

void TForm41::Edit13Change(const QString &text)
{
    picture::DisplayList caption;
    caption.add(draw::plasmidSizeCaption(text));
    paintOnCanvas(caption);
}

void TForm41::ComboBox2Change(const QString &text)
{
    picture::DisplayList caption;
    caption.add(draw::vectorCaption(text));
    paintOnCanvas(caption);
}

void TForm41::AdvSmoothButton6Click()
{
    // BtnUp runs first; then the stamp is raised over everything on the canvas and shown, and it
    // follows the pointer until it is clicked.
    BtnUp();
    Image15->raise();
    Image15->show();
    // The solid brush shows as chosen; the brush itself is left alone.
    SolidBrush->setChecked(true);
}

void TForm41::AdvSmoothButton5Click()
{
    BtnUp();
    Image16->raise();
    Image16->show();
    SolidBrush->setChecked(true);
}

void TForm41::dropStamp(QLabel *stamp, draw::Stock stock)
{
    // The stamp is hidden first. The arrow is then laid at the corner stampCorner derives from
    // LastMouseX and LastMouseY, the last pointer position the window kept, and the canvas gets
    // the cross cursor back.
    stamp->hide();
    transfer(stock, draw::stampCorner({ LastMouseX, LastMouseY }));
    Image1->setCursor(Qt::CrossCursor);
}

void TForm41::Image15Click()
{
    dropStamp(Image15, draw::Stock::RightStamp);
}

void TForm41::Image16Click()
{
    dropStamp(Image16, draw::Stock::LeftStamp);
}
