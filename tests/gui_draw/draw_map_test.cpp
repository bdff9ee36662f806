// The drawing window's sequence map, tags and vector drawing as a person
// uses them: the buttons pressed, the panels filled in, the canvas looked at.

#include "core/draw/vector.h"
#include "draw_window_fixture.h"
#include "gui/draw/Draw_form41.h"
#include "gui/pictures/picturerenderer.h"
#include "gui/platform/windows.h"
#include "reference_pictures.h"
#include "test_responders.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>

using namespace yarwick;

namespace {

using drawtest::inked;
using drawtest::keep;

// Colours as QImage::pixel reports them, alpha included: qRgb sets alpha to 255, so each of these
// matches only a fully opaque pixel of that colour.
constexpr QRgb kWhitePixel = 0xffffffff;
const QRgb kBluePixel = qRgb(0, 0, 255);
const QRgb kRedPixel = qRgb(255, 0, 0);

// Pixels of one colour in a rectangle of the picture.
int count(const QImage &image, const QRect &r, QRgb colour)
{
    int n = 0;
    // QRect's right() and bottom() are the last column and row, not one past them, so the loops
    // visit exactly width x height pixels; QRect(115, 131, 190, 8) makes 1,520 checks, and the
    // range-tag test expects all of them blue.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

// A press and a release at the same point, so the widget sees one whole click.
void clickAt(QWidget *on, QPoint at)
{
    drawtest::press(on, at);
    drawtest::release(on, at);
}

// Pointer motion with no press, for the places where the window reacts to movement alone, such as
// a stamp following the pointer.
void hover(QWidget *on, QPoint at)
{
    drawtest::moveTo(on, at, false);
}

// Keys typed into a field, each as the keyboard delivers it.
void type(QWidget *field, const QString &text)
{
    for (const QChar ch : text) {
        // Qt key codes for letters are the upper-case code points, so 'a' is sent as Qt::Key_A
        // carrying the text "a"; digits and the space map to their own codes the same way.
        const int key = ch.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        // Press and release are both sent, so a field that reacts on either event sees every key.
        QCoreApplication::sendEvent(field, &press);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(field, &up);
    }
}

// Characters from..to selected in the editor, as a drag with the mouse does.
void select(QTextEdit *editor, int from, int to)
{
    // The anchor goes at from and the caret at to; setTextCursor makes this the editor's own
    // selection, which is what the selection-tag button reads.
    QTextCursor c(editor->document());
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    editor->setTextCursor(c);
}

QString bases(int n)
{
    // The eight-letter pattern is repeated until it is at least n long, then cut to n: 1150 gives
    // 144 repeats, 1152 letters, trimmed to 1150; 0 gives one repeat cut to an empty string.
    return QStringLiteral("ACGTTGCA").repeated(n / 8 + 1).left(n);
}

// Window fixture with the steps several map tests share.
class DrawMap : public drawtest::DrawWindow {
protected:
    // "New graph" answered Yes, and a fixed date, so pictures do not
    // depend on the day they are made.
    void freshMap()
    {
        // The scripted answer lives only inside this function, so later messages in the test are
        // not answered by it.
        test::ScriptedMessages messages;
        messages.expect(QStringLiteral("This will delete the graph and the sequence"), platform::Answer::Yes);
        w->BtnNew->click();
        w->Edit9->setText(QStringLiteral("01/02/2026"));
    }
    // A range tag as a person makes it: panel, fields, "Tag".
    void tagRange(const QString &start, const QString &end, const QString &label)
    {
        w->BtnTagNucleo->click();
        w->MaskEdit1->setText(start);
        w->MaskEdit2->setText(end);
        w->Edit7->setText(label);
        // The range panel closes once a tag is made, as the range test checks, so every call opens
        // it again first.
        w->AdvSmoothButton13->click();
    }
    // The six tag panels; the opener test expects exactly one of them visible after each opener.
    QList<QWidget *> panels() const { return { w->Panel6, w->Panel10, w->Panel2, w->Panel4, w->Panel13, w->Panel14 }; }
};

TEST_F(DrawMap, NewGraphAnsweredNoOrCancelKeepsEverythingAndYesClearsTheWholePicture)
{
    w->Edit19->setText(QStringLiteral("insert"));
    w->RichEdit1->setPlainText(QStringLiteral("ACGT"));
    // A drawing far to the right, outside the window.
    w->BtnLINEA->click();
    drawtest::press(w->Image1, { 1500, 400 });
    drawtest::release(w->Image1, { 1990, 480 });
    w->RectangleButton->click();
    const QImage before = w->canvas();
    // The line and rectangle drawn at x 1500..1990 and y 400..480 fall inside this 491 x 81 box,
    // since QRect counts both of its ends.
    ASSERT_GT(inked(before, QRect(1500, 400, 491, 81)), 100);

    // No and Cancel get their own scripted message each, and both must leave the picture, the name
    // and the sequence untouched.
    for (const platform::Answer answer : { platform::Answer::No, platform::Answer::Cancel }) {
        test::ScriptedMessages messages;
        messages.expect(QStringLiteral("This will delete the graph and the sequence"), answer);
        w->BtnNew->click();
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].caption, "Do you want to follow?");
        EXPECT_EQ(messages.shown[0].buttons, platform::Buttons::YesNoCancel);
        EXPECT_EQ(w->canvas(), before);
        EXPECT_EQ(w->Edit19->text(), "insert");
        EXPECT_EQ(w->RichEdit1->toPlainText(), "ACGT");
        // The tool is pressed before the click, and it is already up whatever the answer is.
        EXPECT_FALSE(w->RectangleButton->isChecked()) << "the tool buttons go up first";
    }

    // Both are set away from their fresh values first, so the reset to today's date and to
    // "Lineal" can be seen.
    w->DateTimePicker1->setDate(QDate(2020, 5, 5));
    w->Label11 = QStringLiteral("Restriction");
    test::ScriptedMessages messages;
    messages.expect(QStringLiteral("This will delete the graph and the sequence"), platform::Answer::Yes);
    w->BtnNew->click();
    const QImage c = w->canvas();
    EXPECT_EQ(c.size(), before.size());
    // From x 700 to the right edge and from row 141 down, nothing may be left of the drawing made
    // earlier.
    EXPECT_EQ(inked(c, QRect(700, 141, 1300, 359)), 0) << "the whole picture is blank";
    EXPECT_EQ(c.pixel(105, 135), kBluePixel);
    EXPECT_EQ(c.pixel(679, 130), kBluePixel);
    EXPECT_EQ(c.pixel(400, 135), kWhitePixel);
    EXPECT_GT(inked(c, QRect(300, 35, 300, 13)), 50) << "the length line";
    // The top 30 rows must be blank even though the reset writes captions while it works.
    EXPECT_EQ(inked(c, QRect(0, 0, 2000, 30)), 0) << "captions written by the reset are wiped";
    EXPECT_TRUE(w->RichEdit1->toPlainText().isEmpty());
    // Each field paired with the caption the reset puts in it.
    const std::pair<QString, const char *> fields[] = {
        { w->Edit19->text(), "Name" },
        { w->Edit8->text(), "Colony" },
        { w->Edit6->text(), "Memo" },
        { w->ComboBox2->currentText(), "Vector" },
        { w->ComboBox3->currentText(), "Species" },
        { w->ComboBox4->currentText(), "Source" },
    };
    for (const auto &[text, expected] : fields)
        EXPECT_EQ(text, QString::fromLatin1(expected));
    EXPECT_EQ(w->DateTimePicker1->date(), QDate::currentDate());
    EXPECT_EQ(w->Label11, "Lineal");
}

TEST_F(DrawMap, EachTagButtonOpensItsPanelAloneAndTheCloseButtonsHideThem)
{
    // A thick pen and the eraser are set first, so each opener is seen to put the pen back to 1
    // and lift the eraser.
    w->PenSize->setValue(5);
    w->BtnBORRA->click();
    struct Case {
        QPushButton *opener;
        QWidget *panel;
        QPushButton *close;
    };
    const Case cases[] = {
        { w->BtnTagMouse, w->Panel6, w->SpeedButton4 },
        { w->BtnTagNucleo, w->Panel10, w->SpeedButton5 },
        { w->BtnTagSelected, w->Panel2, w->SpeedButton7 },
        { w->BtnResist, w->Panel13, w->SpeedButton3 },
        { w->BtnPoly, w->Panel4, w->SpeedButton2 },
        { w->BtnPromo, w->Panel14, w->SpeedButton1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.panel->objectName().toStdString());
        // Another panel is open: the new one takes its place.
        w->BtnTagMouse->click();
        c.opener->click();
        for (QWidget *p : panels())
            EXPECT_EQ(p->isVisible(), p == c.panel) << p->objectName().toStdString();
        EXPECT_FALSE(w->BtnBORRA->isChecked());
        EXPECT_EQ(w->PenSize->value(), 1);
        EXPECT_TRUE(w->rect().contains(c.panel->geometry())) << "inside the window";
        c.close->click();
        EXPECT_FALSE(c.panel->isVisible());
    }
    w->BtnTagNucleo->click();
    keep(w, QStringLiteral("draw_tag_panel_1366x768"));
}

TEST_F(DrawMap, MouseTagWritesAtTheLastPressAndKeepsItsPanel)
{
    freshMap();
    w->BtnTagMouse->click();
    // Nothing has been pressed yet, so the position reads 0.
    EXPECT_EQ(w->Label3->text(), "0");
    clickAt(w->Image1, { 420, 300 });
    EXPECT_EQ(w->Label3->text(), "420");
    EXPECT_EQ(w->Label4->text(), "300");
    w->Edit3->setText(QStringLiteral("ori"));
    w->AdvSmoothButton12->click();
    const QImage c = w->canvas();
    // The label starts at the press point, filling part of the 20 x 13 box below and right of it,
    // while the blank box to its left shows it is not drawn anywhere else.
    EXPECT_GT(inked(c, QRect(420, 300, 20, 13)), 10);
    EXPECT_EQ(inked(c, QRect(300, 150, 110, 300)), 0);
    EXPECT_TRUE(w->Panel6->isVisible());
    EXPECT_EQ(w->Edit3->text(), "ori");
    // Closing the panel clears the label field, although tagging alone leaves it filled.
    w->SpeedButton4->click();
    EXPECT_TRUE(w->Edit3->text().isEmpty());
    // Presses while the panel is closed do not move the tag.
    clickAt(w->Image1, { 10, 10 });
    EXPECT_EQ(w->Label3->text(), "420");
}

TEST_F(DrawMap, RangeAndSelectionTagsMarkTheBarInTheTagColour)
{
    freshMap();
    w->RichEdit1->setPlainText(bases(1150));
    // Range 20..400: columns 10 to 200, blue.
    tagRange(QStringLiteral("20"), QStringLiteral("400"), QStringLiteral("promoter"));
    EXPECT_FALSE(w->Panel10->isVisible());
    QImage c = w->canvas();
    // From the comment's columns and these pixels, the bar's x is the column plus 105: column 10
    // is x 115, the 190 x 8 block from there is all blue, and x 306 is already white.
    EXPECT_EQ(count(c, QRect(115, 131, 190, 8), kBluePixel), 190 * 8);
    EXPECT_EQ(c.pixel(306, 135), kWhitePixel);
    EXPECT_GT(inked(c, QRect(115, 115, 120, 13)), 60) << "promoter ( 20 - 400 bp)";
    // Unlike the selection tag, the range tag leaves its label in the field.
    EXPECT_EQ(w->Edit7->text(), "promoter");

    // A red tag colour chosen; a cancelled dialog keeps it.
    test::ScriptedDialogs dialogs;
    // The two answers go to the two clicks in order: red is chosen, then the dialog is cancelled
    // and red stays.
    dialogs.colorAnswers.enqueue(QColor(Qt::red));
    dialogs.colorAnswers.enqueue(std::nullopt);
    w->BtnTagSelected->click();
    w->AdvSmoothButton17->click();
    w->AdvSmoothButton17->click();
    EXPECT_EQ(w->TagColor, QColor(Qt::red));

    // 1150 characters: a selection at 500 of 100 spans columns 247..299.
    select(w->RichEdit1, 500, 600);
    w->Edit1->setText(QStringLiteral("exon"));
    w->AdvSmoothButton14->click();
    c = w->canvas();
    EXPECT_FALSE(w->Panel2->isVisible());
    // Columns 247..299 put the bar at x 352 to 404; the 52 columns checked from 352 must all be
    // red.
    EXPECT_EQ(count(c, QRect(352, 131, 52, 8), kRedPixel), 52 * 8);
    EXPECT_GT(inked(c, QRect(352, 115, 60, 13)), 30) << "label above the bar";
    EXPECT_EQ(inked(c, QRect(352, 145, 60, 13)), 0);
    // The flag alternates with each selection tag: after a label drawn above it reads "no" and the
    // next label goes below, after which it reads "yes".
    EXPECT_EQ(w->SelectionTagAbove, "no");
    EXPECT_TRUE(w->Edit1->text().isEmpty());
    // The second goes below.
    select(w->RichEdit1, 800, 900);
    w->Edit1->setText(QStringLiteral("exon 2"));
    w->AdvSmoothButton14->click();
    EXPECT_GT(inked(w->canvas(), QRect(501, 145, 60, 13)), 30) << "label below the bar";
    EXPECT_EQ(w->SelectionTagAbove, "yes");
    // No selection: nothing drawn, the label kept.
    const QImage before = w->canvas();
    // Moving the caret to the start drops the selection, so the button has nothing to tag.
    w->RichEdit1->moveCursor(QTextCursor::Start);
    w->Edit1->setText(QStringLiteral("kept"));
    w->AdvSmoothButton14->click();
    EXPECT_EQ(w->canvas(), before);
    EXPECT_EQ(w->Edit1->text(), "kept");
}

TEST_F(DrawMap, PositionFieldsTakeDigitsOnlyAndBadRangesGetAMessage)
{
    struct Typed {
        const char *keys;
        const char *field;
    };
    // Only digits are kept: the letter and the dash in "2a0-" vanish, the space before 7 is
    // dropped, and the eleven digits stop at nine.
    const Typed typed[] = {
        { "20", "20" },
        { "2a0-", "20" },
        { "12345678901", "123456789" }, // never more than fits a whole number
        { " 7", "7" },
    };
    for (const Typed &t : typed) {
        // Cleared each time, so every row starts from an empty field.
        w->MaskEdit2->clear();
        type(w->MaskEdit2, QString::fromLatin1(t.keys));
        EXPECT_EQ(w->MaskEdit2->text(), QString::fromLatin1(t.field)) << t.keys;
    }

    // A click anywhere in a field puts the caret at its start.
    for (QLineEdit *field : { w->MaskEdit1, w->MaskEdit2 }) {
        field->setText(QStringLiteral("12345"));
        field->setCursorPosition(5);
        // The click lands near the right end, yet the caret still goes to the start.
        clickAt(field, { field->width() - 4, field->height() / 2 });
        EXPECT_EQ(field->cursorPosition(), 0) << field->objectName().toStdString();
    }

    struct Case {
        const char *sequence, *start, *end;
        const char *message; ///< nullptr: drawn
    };
    // When both ends lie past the sequence, only the start is named, so the start is checked
    // before the end.
    const Case cases[] = {
        { "", "1", "2", "Sequence is Empty, load one sequence" },
        { "ACGTACGTAC", "", "5", "Enter the start and the end" },
        { "ACGTACGTAC", "1", "", "Enter the start and the end" },
        { "ACGTACGTAC", "2", "11", "lies past the sequence's last nucleotide, 10" },
        { "ACGTACGTAC", "999999999", "5", "The start, 999999999, lies past the sequence's last nucleotide, 10" },
        { "ACGTACGTAC", "999999999", "999999999", "The start, 999999999, lies past" },
        { "ACGTACGTAC", "2", "10", nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.start) + ".." + c.end);
        w->RichEdit1->setPlainText(QString::fromLatin1(c.sequence));
        w->BtnTagNucleo->click();
        w->MaskEdit1->setText(QString::fromLatin1(c.start));
        w->MaskEdit2->setText(QString::fromLatin1(c.end));
        const QImage before = w->canvas();
        test::ScriptedMessages messages;
        // The drawn case has no scripted message at all.
        if (c.message)
            messages.expect(QString::fromUtf8(c.message));
        w->AdvSmoothButton13->click();
        if (c.message) {
            EXPECT_EQ(w->canvas(), before);
            // QList::value gives an empty entry when no message was shown, so a missing message
            // fails the compare instead of reading past the list.
            EXPECT_EQ(messages.shown.value(0).caption, "Yarwick");
        } else {
            EXPECT_NE(w->canvas(), before);
        }
    }
}

TEST_F(DrawMap, AddSequenceWritesUnderThePictureAndGrowsIt)
{
    struct Case {
        const char *heightField;
        int base;
    };
    // An empty height field puts the base line at 350; a height of 400 puts it at 450.
    const Case cases[] = { { "", 350 }, { "400", 450 } };
    for (const Case &c : cases) {
        w->Edit4->setText(QString::fromLatin1(c.heightField));
        w->RichEdit1->setPlainText(QStringLiteral("acgt\nttgg\nccaa"));
        // Something already under the base line is blanked.
        QImage dirty = w->canvas();
        // Black laid just under the base line, which Add sequence has to blank.
        QPainter(&dirty).fillRect(QRect(0, c.base + 1, 300, 40), Qt::black);
        w->Image1->setImage(dirty);
        w->BtnADD->click();
        const QImage after = w->canvas();
        // Three lines at 20 rows each plus 50: for base 350 the canvas ends up 460 rows high.
        EXPECT_EQ(after.height(), c.base + 60 + 50);
        EXPECT_EQ(after.width(), 2000);
        // The canvas widget grows with the picture, so the scroll area can reach the new rows.
        EXPECT_EQ(w->Image1->height(), after.height()) << "the scroll range follows";
        EXPECT_EQ(inked(after, QRect(0, c.base, 49, 110)), 0);
        EXPECT_GT(inked(after, QRect(50, c.base + 10, 70, 13)), 30) << "SEQUENCE";
        for (int i = 0; i < 3; ++i)
            EXPECT_GT(inked(after, QRect(50, c.base + 30 + 20 * i, 40, 13)), 20) << i;
        // The rows under the third line stay blank, with nothing written past the three lines.
        EXPECT_EQ(inked(after, QRect(0, c.base + 90, 2000, 20)), 0);
    }
}

TEST_F(DrawMap, ExampleMapWithTagsMatchesItsReference)
{
    freshMap();
    w->Edit19->setText(QStringLiteral("CLRP exon 3"));
    w->RichEdit1->setPlainText(bases(1150));
    tagRange(QStringLiteral("20"), QStringLiteral("400"), QStringLiteral("promoter"));
    tagRange(QStringLiteral("1000"), QStringLiteral("1001"), QStringLiteral("SNP"));
    test::ScriptedDialogs dialogs;
    dialogs.colorAnswers.enqueue(QColor(0, 160, 0));
    w->BtnTagSelected->click();
    w->AdvSmoothButton17->click();
    // The first exon gets a label above the bar and the second one below, following the
    // alternating flag.
    for (const auto &[from, to, name] : { std::tuple { 480, 620, "exon 1" }, std::tuple { 700, 900, "exon 2" } }) {
        select(w->RichEdit1, from, to);
        w->Edit1->setText(QString::fromLatin1(name));
        w->AdvSmoothButton14->click();
    }
    w->BtnTagMouse->click();
    clickAt(w->Image1, { 120, 70 });
    w->Edit3->setText(QStringLiteral("Rat genomic clone"));
    w->AdvSmoothButton12->click();
    w->SpeedButton4->click();
    // The tags are drawn while the 1150-base sequence is loaded; the shorter text is set only
    // afterwards, for Add sequence.
    w->RichEdit1->setPlainText(bases(300) + QStringLiteral("\n") + bases(40));
    w->BtnADD->click();
    // Only the left 1000 columns are compared, at the canvas's full height.
    const QImage picture = w->canvas().copy(0, 0, 1000, w->canvas().height());
    EXPECT_EQ(picture.height(), 350 + 20 * 3 + 50);
    yarwick::testing::compareWithReference(picture, QStringLiteral("draw_map_tags"));
    keep(w, QStringLiteral("draw_map_tags_window"));
}

TEST_F(DrawMap, StockVectorPicturesMatchTheirReferences)
{
    const std::pair<draw::Stock, const char *> stocks[] = {
        { draw::Stock::Ring, "vector_ring" },
        { draw::Stock::Amp, "vector_amp" },
        { draw::Stock::Kan, "vector_kan" },
        { draw::Stock::Neo, "vector_neo" },
        { draw::Stock::LeftPromoter, "vector_promoter_left" },
        { draw::Stock::RightPromoter, "vector_promoter_right" },
        { draw::Stock::RightStamp, "vector_stamp_right" },
        { draw::Stock::LeftStamp, "vector_stamp_left" },
    };
    // Each stock picture is turned from its display list into an image and checked against a
    // reference of the same name.
    for (const auto &[stock, name] : stocks)
        yarwick::testing::compareWithReference(
            platform::renderDisplayList(draw::stockPicture(stock)), QString::fromLatin1(name));
}

TEST_F(DrawMap, VectorCommandsDrawTheirPicturesAndLeaveTheClipboardAlone)
{
    // Set before anything else, so the final check shows that no vector command wrote to the
    // clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("the user's own"));
    freshMap();
    const QImage blank = w->canvas();

    // Draw vector with nothing chosen: the ring and the header only.
    w->BtnDrawVector->click();
    QImage c = w->canvas();
    EXPECT_GT(count(c, QRect(24, 140, 736, 134), kRedPixel), 10000) << "the ring";
    // The box that would hold a resistance has no orange in it while none is chosen.
    EXPECT_EQ(count(c, QRect(216, 240, 104, 27), qRgb(255, 128, 0)), 0) << "no resistance box";
    EXPECT_GT(inked(c, QRect(50, 5, 100, 13)), 30) << " NAME of the INSERT= Name";
    EXPECT_GT(inked(c, QRect(650, 35, 60, 13)), 20) << "Colony= Colony";

    // Kan, then twenty letters of other resistance over it.
    w->BtnResist->click();
    // Choosing a resistance draws it at once and closes the panel.
    w->RadioButton4->click();
    EXPECT_FALSE(w->Panel13->isVisible());
    EXPECT_EQ(w->canvas().pixel(300, 262), qRgb(255, 128, 0));
    w->BtnResist->click();
    w->Edit16->setText(QStringLiteral("Chloramphenicol-Zeoc"));
    // The typed resistance is drawn only when the vector is drawn again, over the box that was
    // already there.
    w->BtnDrawVector->click();
    c = w->canvas();
    EXPECT_EQ(c.pixel(300, 262), kRedPixel) << "the red box covers the Kan box";
    EXPECT_EQ(c.pixel(216, 255), qRgb(0, 0, 0));
    EXPECT_EQ(c.pixel(324, 255), qRgb(0, 0, 0));
    EXPECT_TRUE(w->RadioButton4->isChecked()) << "the choice stays";

    // Promoters: the arrows, then T7 on the left on lime.
    w->BtnPromo->click();
    w->RadioButton1->click();
    EXPECT_FALSE(w->Panel14->isVisible());
    c = w->canvas();
    EXPECT_EQ(c.pixel(16 + 5, 138 + 30), qRgb(0, 255, 0));
    EXPECT_EQ(c.pixel(700 + 50, 138 + 35), qRgb(0, 255, 0));
    w->BtnPromo->click();
    // Typing draws as each key arrives, and the panel stays open.
    type(w->Edit14, QStringLiteral("lac"));
    EXPECT_TRUE(w->Panel14->isVisible()) << "the panel stays for typing";
    EXPECT_GT(inked(w->canvas(), QRect(26, 157, 20, 13)), 20);

    // Polylinker: an empty field tags nothing; a tag puts both end boxes.
    w->BtnPoly->click();
    const QImage beforeTag = w->canvas();
    // With the field empty the button draws nothing at all.
    w->AdvSmoothButton1->click();
    EXPECT_EQ(w->canvas(), beforeTag);
    w->Edit10->setText(QStringLiteral("EcoRI BamHI"));
    w->AdvSmoothButton1->click();
    c = w->canvas();
    EXPECT_EQ(c.pixel(85, 120), kBluePixel);
    EXPECT_EQ(c.pixel(71, 140), qRgb(0, 0, 0));
    EXPECT_EQ(c.pixel(681, 140), qRgb(0, 0, 0));
    EXPECT_EQ(c.pixel(714, 151), qRgb(0, 0, 0));
    // Unlike the resistance and promoter panels, the polylinker panel stays open after a tag.
    EXPECT_TRUE(w->Panel4->isVisible());

    // Plasmid captions follow their fields.
    w->Edit12->setText(QStringLiteral("pYW1"));
    w->Edit13->setText(QStringLiteral("3.2 kb"));
    // The captions are redrawn as the fields change, without another press of the draw button.
    EXPECT_GT(inked(w->canvas(), QRect(350, 5, 80, 13)), 30);
    EXPECT_GT(inked(w->canvas(), QRect(350, 20, 100, 13)), 30);

    EXPECT_NE(w->canvas(), blank);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "the user's own");
}

TEST_F(DrawMap, StampsTravelUnderThePointerAndDropWhereClicked)
{
    freshMap();
    // Clicked before the pointer ever moved: dropped at (-5, -5).
    w->AdvSmoothButton6->click();
    EXPECT_TRUE(w->Image15->isVisible());
    // The stamp is shown at this place before the pointer has moved over the canvas.
    EXPECT_EQ(w->Image15->pos(), QPoint(720, 8));
    clickAt(w->Image15, { 3, 3 });
    EXPECT_FALSE(w->Image15->isVisible());
    EXPECT_GT(count(w->canvas(), QRect(0, 0, 36, 25), kBluePixel), 100);

    w->RectangleButton->click();
    w->ClearBrush->click();
    w->AdvSmoothButton5->click();
    // Picking a stamp lifts the rectangle tool and turns the clear brush into a solid one.
    EXPECT_FALSE(w->RectangleButton->isChecked());
    EXPECT_TRUE(w->SolidBrush->isChecked());
    hover(w->Image1, { 400, 300 });
    // The stamp sits 5 pixels up and left of the pointer: 400, 300 gives 395, 295.
    EXPECT_EQ(w->Image16->pos(), QPoint(395, 295));
    // Moving over the stamp itself carries it along.
    hover(w->Image16, { 25, 15 });
    // A move inside the stamp counts from its own corner: 395 + 25 - 5 and 295 + 15 - 5 give 415,
    // 305.
    EXPECT_EQ(w->Image16->pos(), QPoint(415, 305));
    const QImage before = w->canvas();
    // The drop lands where the stamp stands, 415, 305, not at the clicked point inside it.
    clickAt(w->Image16, { 5, 5 });
    EXPECT_FALSE(w->Image16->isVisible());
    const QImage after = w->canvas();
    EXPECT_GT(count(after, QRect(415, 305, 41, 30), kBluePixel), 100);
    // Transparent: the silver round the arrow is not laid on the canvas.
    EXPECT_EQ(count(after, QRect(415, 305, 41, 30), qRgb(192, 192, 192)), 0);
    // The canvas left of the drop is the same as before it.
    EXPECT_EQ(inked(after, QRect(0, 200, 400, 200)), inked(before, QRect(0, 200, 400, 200)));
}

TEST_F(DrawMap, ExampleVectorMatchesItsReference)
{
    freshMap();
    w->Edit19->setText(QStringLiteral("CLRP cDNA"));
    w->Edit8->setText(QStringLiteral("c12"));
    w->Edit12->setText(QStringLiteral("pYW1"));
    w->Edit13->setText(QStringLiteral("4.1 kb"));
    w->ComboBox2->setCurrentText(QStringLiteral("pUC"));
    // setCurrentText does not emit textActivated, which Qt sends only for a choice made by the
    // user, so the signal is sent by hand.
    emit w->ComboBox2->textActivated(QStringLiteral("pUC"));
    w->BtnDrawVector->click();
    w->BtnResist->click();
    w->RadioButton3->click();
    w->BtnPromo->click();
    w->RadioButton2->click();
    w->BtnPoly->click();
    w->Edit10->setText(QStringLiteral("EcoRI SmaI BamHI"));
    w->AdvSmoothButton1->click();
    w->Edit11->setText(QStringLiteral("HindIII"));
    w->AdvSmoothButton2->click();
    // The polylinker panel is closed before the stamps are placed.
    w->SpeedButton2->click();
    w->AdvSmoothButton6->click();
    // Each stamp is moved under the pointer first, then dropped with a click on the stamp itself.
    hover(w->Image1, { 420, 200 });
    clickAt(w->Image15, { 5, 5 });
    w->AdvSmoothButton5->click();
    hover(w->Image1, { 600, 240 });
    clickAt(w->Image16, { 5, 5 });
    // Only the top-left 800 x 300 of the canvas is compared with the reference.
    yarwick::testing::compareWithReference(w->canvas().copy(0, 0, 800, 300), QStringLiteral("draw_vector"));
    keep(w, QStringLiteral("draw_vector_window"));
}

} // namespace
