// The drawing window's canvas icon, the font the find dialog leaves on the
// found text, and its picture files where the disk, the folder name or the
// file itself is hostile.

#include "core/common/textfile.h"
#include "core/draw/drawing.h"
#include "draw_window_fixture.h"
#include "gui/draw/picturebytes.h"
#include "gui/platform/finddialog.h"
#include "gui/platform/language.h"
#include "small_disk.h"
#include "test_responders.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace yarwick;

namespace {

using drawtest::DrawWindow;
using drawtest::moveTo;

QTextCharFormat formatAt(QTextEdit *editor, int position)
{
    QTextCursor c(editor->document());
    c.setPosition(position + 1);
    return c.charFormat();
}

// The find dialog as the user works it: Find, the text, Find Next.
void findWithDialog(TForm41 *w, const QString &what)
{
    w->AdvSmoothButton29->click();
    ASSERT_TRUE(w->FindDialog1);
    w->FindDialog1->setFindText(what);
    w->FindDialog1->findChild<QPushButton *>(QStringLiteral("findNext"))->click();
}

QByteArray nativeBytes(const QByteArray &path)
{
    QByteArray bytes;
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0)
        return bytes;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    ::close(fd);
    return bytes;
}

// A bitmap file that states its size in its header and holds almost no
// pixels: 8 bits a pixel, run-length coded, two colours, "end of bitmap".
QByteArray claimingBmp(qint32 width, qint32 height)
{
    QByteArray b;
    const auto u16 = [&b](quint16 v) {
        v = qToLittleEndian(v);
        b.append(reinterpret_cast<const char *>(&v), 2);
    };
    const auto u32 = [&b](quint32 v) {
        v = qToLittleEndian(v);
        b.append(reinterpret_cast<const char *>(&v), 4);
    };
    b.append("BM");
    u32(14 + 40 + 8 + 2);
    u32(0);
    u32(14 + 40 + 8);
    u32(40);
    u32(quint32(width));
    u32(quint32(height));
    u16(1);
    u16(8);
    u32(1); // run-length coded
    u32(2);
    u32(2835);
    u32(2835);
    u32(2);
    u32(2);
    u32(0x00FFFFFF);
    u32(0x00000000);
    b.append('\0').append('\1');
    return b;
}

// A GIF of one frame at the top left of its logical screen, with colour
// table, and the given compressed image data.
QByteArray gifBytes(QSize screen, QSize frame, const QByteArray &imageData)
{
    QByteArray b("GIF89a");
    const auto u16 = [&b](int v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    u16(screen.width());
    u16(screen.height());
    b.append(char(0x80)).append('\0').append('\0');
    b.append("\xFF\xFF\xFF\x00\x00\x00", 6);
    b.append(char(0x2C));
    u16(0);
    u16(0);
    u16(frame.width());
    u16(frame.height());
    b.append('\0');
    b.append(imageData);
    return b;
}

// A GIF of 35 bytes whose screen and one image are 63,489 x 254 pixels.
QByteArray claimingGif()
{
    return gifBytes(QSize(63489, 254), QSize(63489, 254), QByteArray("\x02\x01\x2C\x00\x3B", 5));
}

// A GIF of one 1 x 1 frame on a logical screen of the given size.
QByteArray gifOnScreen(quint16 width, quint16 height)
{
    return gifBytes(QSize(width, height), QSize(1, 1), QByteArray("\x02\x02\x44\x01\x00\x3B", 6));
}

} // namespace

TEST(PictureBytes, AGifScreenLargerThanItsFrameIsRefusedBeforeDecoding)
{
    const struct {
        quint16 width, height;
        bool decoded;
    } cases[] = { { 20000, 10, false }, { 65535, 65535, false }, { 1, 1, true }, { 300, 200, true } };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        QList<QSize> asked;
        const auto accepted = [&asked](QSize size) {
            asked << size;
            return draw::pictureSizeAccepted(size);
        };
        const draw::DecodedPicture picture = draw::decodePicture(gifOnScreen(c.width, c.height), accepted, 272);
        if (c.decoded) {
            ASSERT_EQ(picture.outcome, draw::DecodedPicture::Outcome::Decoded);
            EXPECT_EQ(picture.image.size(), QSize(c.width, c.height));
            continue;
        }
        EXPECT_EQ(picture.outcome, draw::DecodedPicture::Outcome::TooLarge);
        EXPECT_EQ(picture.size, QSize(c.width, c.height));
        EXPECT_TRUE(picture.image.isNull());
        // Only stated sizes were asked: a decoded picture would be asked about too.
        EXPECT_EQ(asked, QList<QSize> { QSize(c.width, c.height) });
    }
}

TEST_F(DrawWindow, TheCanvasIconStandsAsidePicturesFromTheRflpGraph)
{
    ASSERT_TRUE(w->Image2);
    EXPECT_TRUE(w->Image2->isVisibleTo(w));
    EXPECT_EQ(w->Image2->parentWidget(), w->Image1) << "it scrolls with the canvas";
    const QImage icon = w->Image2->pixmap().toImage();
    ASSERT_FALSE(icon.isNull());
    EXPECT_GT(drawtest::inked(icon, icon.rect()), 100) << "a drawn icon, not an empty label";
    EXPECT_EQ(w->Image2->pos(), QPoint(1, 1));
    drawtest::keep(w, QStringLiteral("draw_image2_lineal"));

    QImage graph(700, 200, QImage::Format_RGB32);
    graph.fill(Qt::darkGreen);
    const struct {
        const char *origin;
        int x;
    } cases[] = { { "Align-Restrict", 745 }, { "Restriction", 1 }, { "Align-Restrict", 745 }, { "Translation", 1 } };
    for (const auto &c : cases) {
        w->takeGraphPicture(graph, QPoint(0, 0), QString::fromLatin1(c.origin), QString());
        // The place follows the origin at the next move of the pointer.
        moveTo(w->Image1, QPoint(400, 300), false);
        EXPECT_EQ(w->Image2->pos(), QPoint(c.x, 1)) << c.origin;
        if (c.x == 745)
            drawtest::keep(w, QStringLiteral("draw_image2_align_restrict"));
    }
    // "New graph" makes the origin "Lineal" again.
    {
        test::ScriptedMessages messages;
        messages.expect(QStringLiteral("This will delete the graph"), platform::Answer::Yes);
        w->BtnNew->click();
    }
    moveTo(w->Image1, QPoint(10, 300), false);
    EXPECT_EQ(w->Image2->pos(), QPoint(1, 1));
    w->resize(800, 600);
    drawtest::keep(w, QStringLiteral("draw_image2_800x600"));
}

TEST_F(DrawWindow, ClosingTheFindDialogGivesTheFoundTextTheFontDialogsFont)
{
    w->RichEdit1->setPlainText(QStringLiteral("AAACCCGGGTTT"));
    const QTextCharFormat plain = formatAt(w->RichEdit1, 0);

    // Before any use of Font: the dialog's own plain 13-pixel "Courier New".
    findWithDialog(w, QStringLiteral("ccc"));
    ASSERT_EQ(w->RichEdit1->textCursor().selectedText(), "CCC");
    w->FindDialog1->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
    EXPECT_FALSE(w->FindDialog1->isVisible());
    for (int pos = 3; pos < 6; ++pos) {
        EXPECT_EQ(formatAt(w->RichEdit1, pos).font().pixelSize(), 13) << pos;
        EXPECT_FALSE(formatAt(w->RichEdit1, pos).font().bold()) << pos;
    }
    EXPECT_EQ(w->RichEdit1->textCursor().selectedText(), "CCC") << "the selection stays";
    EXPECT_EQ(formatAt(w->RichEdit1, 0).font(), plain.font()) << "only the found text";
    EXPECT_EQ(formatAt(w->RichEdit1, 8).font(), plain.font());

    // Font on a selection: that selection takes the choice, and the next
    // close of the find dialog gives the found text the same.
    QFont chosen = w->RichEdit1->font();
    chosen.setBold(true);
    chosen.setPointSize(16);
    test::ScriptedDialogs dialogs;
    dialogs.fontAnswers.enqueue(platform::FontChoice { chosen, Qt::red });
    QTextCursor ggg(w->RichEdit1->document());
    ggg.setPosition(6);
    ggg.setPosition(9, QTextCursor::KeepAnchor);
    w->RichEdit1->setTextCursor(ggg);
    w->AdvSmoothButton30->click();
    EXPECT_TRUE(formatAt(w->RichEdit1, 7).font().bold());
    EXPECT_EQ(formatAt(w->RichEdit1, 7).foreground().color(), QColor(Qt::red));
    EXPECT_FALSE(formatAt(w->RichEdit1, 10).font().bold()) << "only the selection";

    findWithDialog(w, QStringLiteral("TTT"));
    w->FindDialog1->close(); // its close box
    for (int pos = 9; pos < 12; ++pos) {
        EXPECT_TRUE(formatAt(w->RichEdit1, pos).font().bold()) << pos;
        EXPECT_EQ(formatAt(w->RichEdit1, pos).font().pointSize(), 16) << pos;
        EXPECT_EQ(formatAt(w->RichEdit1, pos).foreground().color(), QColor(Qt::red)) << pos;
    }
    EXPECT_EQ(formatAt(w->RichEdit1, 4).font().pixelSize(), 13) << "the earlier find keeps its font";
    EXPECT_FALSE(formatAt(w->RichEdit1, 0).font().bold());

    // A cancelled Font dialog keeps what it loaded from the selection.
    dialogs.fontAnswers.enqueue(std::nullopt);
    QTextCursor aaa(w->RichEdit1->document());
    aaa.setPosition(0);
    aaa.setPosition(3, QTextCursor::KeepAnchor);
    w->RichEdit1->setTextCursor(aaa);
    w->AdvSmoothButton30->click();
    EXPECT_FALSE(w->FontDialog1.font.bold());
    EXPECT_FALSE(formatAt(w->RichEdit1, 1).font().bold());
}

TEST_F(DrawWindow, ASaveOnAFullDiskKeepsTheOldPictureAndSaysWhy)
{
    // Room for one canvas as a bitmap (2000 x 500 at 24 bits), once emptied.
    SmallDisk disk("8m");
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small file system here: " << disk.reason();
    const QString path = disk.filePath(QStringLiteral("map.bmp"));
    const QByteArray old(1324, 'B');
    ASSERT_TRUE(text::writeBytes(path, old));
    disk.fill(0);

    test::ScriptedDialogs dialogs;
    test::ScriptedMessages messages;
    dialogs.saveAnswers.enqueue(path);
    messages.expect(QStringLiteral("No space left on device"));
    w->ButtonSALVAR->click();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.contains(path));
    QByteArray now;
    ASSERT_TRUE(text::readBytes(path, now));
    EXPECT_EQ(now, old);

    // With room again the same save goes through, leaving nothing else.
    ::unlink(disk.filePath(QStringLiteral("filler")).toLocal8Bit().constData());
    dialogs.saveAnswers.enqueue(path);
    w->ButtonSALVAR->click();
    ASSERT_TRUE(text::readBytes(path, now));
    EXPECT_EQ(QImage::fromData(now, "BMP").convertToFormat(QImage::Format_RGB32), w->canvas());
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(DrawWindow, PicturesSaveIntoAndOpenFromAFolderWhoseNameIsNotUtf8)
{
    const QByteArray folder = QFile::encodeName(dir.path()) + "/im\xE1genes \xFF";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    const QString path = text::pathFromNative(folder + "/map.bmp");
    w->BtnLINEA->click();
    drawtest::press(w->Image1, { 200, 200 });
    drawtest::release(w->Image1, { 400, 260 });
    const QImage drawn = w->canvas();

    test::ScriptedDialogs dialogs;
    dialogs.saveAnswers.enqueue(path);
    w->ButtonSALVAR->click();
    const QByteArray bytes = nativeBytes(folder + "/map.bmp");
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32), drawn);

    // Opened back into a fresh canvas.
    {
        test::ScriptedMessages messages;
        messages.expect(QStringLiteral("This will delete the graph"), platform::Answer::Yes);
        w->BtnNew->click();
    }
    ASSERT_NE(w->canvas(), drawn);
    dialogs.openAnswers.enqueue(path);
    w->ButtonABRIR->click();
    EXPECT_EQ(w->canvas(), drawn);
    // The temporary folder cannot take a name it cannot spell away itself.
    ::unlink((folder + "/map.bmp").constData());
    ::rmdir(folder.constData());
}

TEST_F(DrawWindow, PicturesLargerThanTheCanvasTakesAreRefusedBeforeDecoding)
{
    const struct {
        const char *name;
        QByteArray bytes;
        const char *says;
    } cases[] = {
        { "square.bmp", claimingBmp(5600, 5600), "5600 x 5600 p" },
        { "long.bmp", claimingBmp(20000, 1), "20000 x 1 p" },
        { "wide.gif", claimingGif(), "63489 x 254 p" },
    };
    for (const bool spanish : { false, true }) {
        platform::setLanguage(spanish ? platform::Language::Spanish : platform::Language::English);
        w->ButtonIDIOMAClick();
        for (const auto &c : cases) {
            SCOPED_TRACE(c.name);
            ASSERT_LT(c.bytes.size(), 1024);
            const QString path = dir.filePath(QString::fromLatin1(c.name));
            ASSERT_TRUE(text::writeBytes(path, c.bytes));
            test::ScriptedDialogs dialogs;
            test::ScriptedMessages messages;
            dialogs.openAnswers.enqueue(path);
            messages.expect(QString::fromLatin1(c.says));
            // (the Spanish step writes the record's Spanish words on it)
            const QImage before = w->canvas();
            w->ButtonABRIR->click();
            EXPECT_EQ(w->canvas(), before);
            ASSERT_EQ(messages.shown.size(), 1);
            EXPECT_EQ(messages.shown[0].text.contains(QString::fromUtf8("píxeles")), spanish);
        }
    }
    platform::setLanguage(platform::Language::English);

    // The limits themselves.
    EXPECT_TRUE(draw::pictureSizeAccepted({ 4096, 4096 }));
    EXPECT_TRUE(draw::pictureSizeAccepted({ 16384, 1024 }));
    EXPECT_FALSE(draw::pictureSizeAccepted({ 4097, 4096 }));
    EXPECT_FALSE(draw::pictureSizeAccepted({ 16385, 1 }));
    EXPECT_FALSE(draw::pictureSizeAccepted({ 0, 10 }));
}
