// Protein 1 on a small screen: every control it offers must lie inside the
// screen, whatever the language; pictures for a person to look at when
// YARWICK_SCREENSHOT_DIR names a folder.
#include "gui/app/Inicio_form1.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/root/startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace yarwick;

TEST(ProteinOneScreens, EveryControlLiesOnTheScreenInBothLanguages)
{
    const QString dir = qEnvironmentVariable("YARWICK_SCREENSHOT_DIR");
    for (const QSize screen : { QSize(800, 600), QSize(1366, 768) }) {
        for (const bool spanish : { false, true }) {
            SCOPED_TRACE(
                QStringLiteral("%1x%2 %3").arg(screen.width()).arg(screen.height()).arg(spanish).toStdString());
            platform::setScreenSizeOverride(screen);
            TForm1::setCommandLine({});
            root::createStartupWindows();
            Form1->FormCreate();
            if (spanish)
                Form1->BitEspanolClick();
            TForm29 *w = TForm29::open(TForm29::Opening::Live, false);
            w->editor().setText(QStringLiteral("MKVLAAGIVGLLLAQ").repeated(40));
            QCoreApplication::processEvents();
            // The panel of the other protein windows adds its buttons to
            // the left column.
            w->BtnOtherSequences->click();
            QCoreApplication::processEvents();
            ASSERT_TRUE(w->Panel2->isVisible());
            const QRect area = platform::availableArea();
            EXPECT_LE(w->width(), area.width());
            EXPECT_LE(w->height(), area.height());
            // The layout itself fits: nothing is pushed past the window's
            // edge or squeezed below what its text needs.
            EXPECT_LE(w->minimumSizeHint().width(), area.width());
            EXPECT_LE(w->minimumSizeHint().height(), area.height());
            const QRect inside = w->rect();
            for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
                if (!b->isVisibleTo(w) || b->objectName().isEmpty())
                    continue;
                SCOPED_TRACE(b->objectName().toStdString());
                // A control in a scrolling column is reached by scrolling it.
                for (QWidget *p = b->parentWidget(); p && p != w; p = p->parentWidget())
                    if (auto *area = qobject_cast<QScrollArea *>(p)) {
                        area->ensureWidgetVisible(b, 0, 0);
                        const QRect view(area->viewport()->mapTo(w, QPoint(0, 0)), area->viewport()->size());
                        EXPECT_TRUE(view.contains(QRect(b->mapTo(w, QPoint(0, 0)), b->size())));
                    }
                const QRect r(b->mapTo(w, QPoint(0, 0)), b->size());
                EXPECT_TRUE(inside.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
                EXPECT_GE(b->width(), std::min(b->sizeHint().width(), b->minimumSizeHint().width()));
            }
            EXPECT_GE(w->RichEdit1->width(), 200);
            EXPECT_GE(w->RichEdit1->height(), 150);
            if (!dir.isEmpty()) {
                const QString name = QStringLiteral("%1/protein1_%2x%3_%4.png")
                                         .arg(dir)
                                         .arg(screen.width())
                                         .arg(screen.height())
                                         .arg(spanish ? QStringLiteral("es") : QStringLiteral("en"));
                EXPECT_TRUE(w->grab().save(name));
            }
            platform::releaseAllWindows();
            platform::setLanguage(platform::Language::Unset);
        }
    }
    platform::setScreenSizeOverride(QSize());
}
