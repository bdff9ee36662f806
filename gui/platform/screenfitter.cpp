#include "gui/platform/screenfitter.h"

#include "gui/platform/windows.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFontInfo>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace yarwick::platform {

namespace {
    constexpr char kFitted[] = "yarwickScreenFitted";
    // The frame a window was last placed with.
    constexpr char kPlacedFrame[] = "yarwickPlacedFrame";

    class ContentScrollArea : public QScrollArea {
    public:
        ContentScrollArea()
        {
            setWidgetResizable(true);
            setFrameShape(QFrame::NoFrame);
        }
        QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }
    };

    void scaleFont(QWidget *w, int percent)
    {
        QFont f = w->font();
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * percent / 100.0);
        else if (f.pixelSize() > 0)
            f.setPixelSize(std::max(1, f.pixelSize() * percent / 100));
        w->setFont(f);
    }

    int scaled(int length, double factor)
    {
        return static_cast<int>(length * factor);
    }

    // Sizes a layout cannot shrink (fixed widths, minimum sizes) scale with
    // the fonts; without this a window built for a large screen keeps its
    // design width on a small one. The factor is the widget's own (see
    // sizeFactor).
    void scaleSizes(QWidget *w, double factor)
    {
        const QSize min = w->minimumSize();
        const QSize max = w->maximumSize();
        int minWidth = scaled(min.width(), factor);
        // A caption keeps its own room at the font it now has, in either
        // language: a minimum set below what the caption needs would let a
        // squeezed layout cut it, so there the caption's own least width,
        // which follows its text, takes over.
        if (min.width() > 0 && (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w))
            && minWidth <= w->minimumSizeHint().width())
            minWidth = 0;
        if (min.width() > 0 || min.height() > 0)
            w->setMinimumSize(minWidth, scaled(min.height(), factor));
        if (max.width() < QWIDGETSIZE_MAX)
            w->setMaximumWidth(std::max(scaled(max.width(), factor), w->minimumWidth()));
        if (max.height() < QWIDGETSIZE_MAX)
            w->setMaximumHeight(std::max(scaled(max.height(), factor), w->minimumHeight()));
    }

    double fontPixels(const QWidget *w)
    {
        return QFontInfo(w->font()).pixelSize();
    }

    // A widget that holds others in a layout and shows nothing of its own.
    bool isContainer(const QWidget *w)
    {
        return w->layout() && !qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const QLabel *>(w)
            && !qobject_cast<const QAbstractScrollArea *>(w);
    }

    // What a widget's sizes scale by. A text's room shrinks only as much as
    // its font really did: a caption whose font stopped at the readable
    // floor needs the room of that font. Room that is not a text's follows
    // the percentage: a container's (its content keeps what it needs, see
    // keepContentRoom) and that of a widget the fit's fonts do not reach (a
    // style sheet keeps a window's font from its children, which show the
    // desktop's font at every size; a caption among them keeps its own
    // least width, see scaleSizes).
    double sizeFactor(const QWidget *w, double percent, double fontBefore, bool windowFontChanged)
    {
        const double fontNow = fontPixels(w);
        if (fontBefore <= 0 || isContainer(w))
            return percent;
        const bool reached = w->testAttribute(Qt::WA_SetFont) || fontNow != fontBefore || !windowFontChanged;
        return reached ? std::max(percent, fontNow / fontBefore) : percent;
    }

    // Layouts keep the sizes they last measured, nested ones too.
    void forgetMeasures(QLayoutItem *item)
    {
        item->invalidate();
        if (QLayout *layout = item->layout())
            for (int i = 0; QLayoutItem *child = layout->itemAt(i); ++i)
                forgetMeasures(child);
    }

    // A container whose width was scaled keeps what its content needs at
    // the sizes and fonts it now has, so that no caption inside it is cut,
    // up to the width it was designed with: a content squeezed at its
    // designed size stays so.
    void keepContentRoom(QWidget *w, int designedWidth)
    {
        if (!isContainer(w) || w->minimumWidth() <= 0)
            return;
        forgetMeasures(w->layout());
        const int need = std::min(w->minimumSizeHint().width(), designedWidth);
        if (need <= w->minimumWidth())
            return;
        w->setMaximumWidth(std::max(w->maximumWidth(), need));
        w->setMinimumWidth(need);
    }

    void setPointSize(QWidget *w, int size)
    {
        QFont f = w->font();
        f.setPointSize(size);
        w->setFont(f);
    }

    // The fit's percentages shrink fonts on small screens far past reading
    // (4 px letters at 800 x 600): no text of a fitted window is smaller
    // than this, whatever the percentage.
    void raiseSmallFont(QWidget *w)
    {
        if (QFontInfo(w->font()).pixelSize() >= kSmallestFontPixels)
            return;
        QFont f = w->font();
        // A font given in points stays in points (the forced button sizes).
        if (f.pointSizeF() > 0)
            f.setPointSizeF(kSmallestFontPixels * 72.0 / w->logicalDpiY());
        else
            f.setPixelSize(kSmallestFontPixels);
        w->setFont(f);
    }

    // The scroll area round a tool window's content, if it has one.
    const QScrollArea *contentScroll(const QWidget *window)
    {
        const auto *main = qobject_cast<const QMainWindow *>(window);
        const auto *scroll = main ? qobject_cast<const QScrollArea *>(main->centralWidget()) : nullptr;
        return scroll && scroll->widget() ? scroll : nullptr;
    }

    // The content's least size as its scroll area reads it: a minimum size
    // set on the content holds over the layout's.
    QSize leastContentSize(const QWidget *content)
    {
        QSize least = content->minimumSizeHint();
        if (content->minimumWidth() > 0)
            least.setWidth(content->minimumWidth());
        if (content->minimumHeight() > 0)
            least.setHeight(content->minimumHeight());
        return least;
    }

    // The client size at which nothing of the window's content scrolls: a
    // tool window's content sits in a scroll area that asks for little of
    // its own, so its need is the content's least size plus what the window
    // puts round the scroll area (the menu bar).
    QSize contentNeed(const QWidget *window)
    {
        QSize need = window->minimumSizeHint();
        const QScrollArea *scroll = contentScroll(window);
        if (!scroll)
            return need;
        const QWidget *content = scroll->widget();
        QSize least = leastContentSize(content);
        // Captions that wrap need more height the narrower they are: their
        // need is the height at the width they will have, not the least one.
        if (content->hasHeightForWidth())
            least.setHeight(std::max(least.height(), content->heightForWidth(least.width())));
        const QSize around = scroll->minimumSizeHint();
        need.setWidth(std::max(need.width(), least.width()));
        need.setHeight(need.height() - around.height() + least.height());
        return need;
    }

    QMargins frameMargins(const QWidget *window)
    {
        const QRect frame = window->frameGeometry();
        const QRect inner = window->geometry();
        return { inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom() };
    }

    QRect placedClient(QWidget *window, const QRect &client, bool centred)
    {
        const QMargins frame = frameMargins(window);
        window->setProperty(kPlacedFrame, QVariant::fromValue(frame));
        const screenfit::WindowPlacing placing { client.size(), contentNeed(window),
            client.topLeft() - QPoint(frame.left(), frame.top()), frame, centred,
            window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window) };
        return screenfit::placedWindow(placing, availableArea());
    }

    // Keeps the window's frame inside the area the screen leaves to windows
    // (panels and docks excluded), as large as its content needs where the
    // area allows and no larger than the area. A maximised window's normal
    // place is set while it is not yet on the screen: a window system that
    // does not maximise, or a later restore, shows that place.
    void keepInside(QWidget *window, bool centred = false)
    {
        if (availableArea().isEmpty() || window->isFullScreen() || window->isMinimized())
            return;
        if (window->isMaximized()) {
            // Not yet on the screen: hidden, or inside its show event.
            const bool beforeMapping = !window->windowHandle() || !window->windowHandle()->isVisible();
            if (!beforeMapping)
                return;
            const QRect normal = window->normalGeometry();
            const QRect target = placedClient(window, normal, centred);
            if (target == normal)
                return;
            const Qt::WindowStates state = window->windowState();
            window->setWindowState(state & ~Qt::WindowMaximized);
            window->setGeometry(target);
            window->setWindowState(state);
            return;
        }
        const QRect target = placedClient(window, window->geometry(), centred);
        if (target.size() != window->size())
            window->resize(target.size());
        const QPoint frameAt = target.topLeft() - (window->geometry().topLeft() - window->frameGeometry().topLeft());
        if (frameAt != window->pos())
            window->move(frameAt);
    }

    // A list the fit narrowed (itself, or a panel that holds it) takes back
    // as much of the room its window's scrolling content does not need as
    // its lines want, up to the width it was designed with: on a small
    // screen the room a stretching neighbour (a picture, a panel) has beyond
    // its least width shows the list's lines whole. A text editor keeps the
    // least width it was designed with: its text is written in the editors'
    // own font, which the fit does not shrink, and narrower it would wrap
    // lines (a restriction map's) that fitted. It is measured again when the
    // window changes size and when the lines change. (A window without that
    // scroll area would take the list's width as its own least width.)
    class ListRoom : public QObject {
    public:
        // A widget on the way from a list to the window whose width the fit
        // narrowed.
        struct Narrowed {
            QPointer<QWidget> widget;
            int fittedMin;
            int fittedMax;
            int designedMax;
        };
        struct List {
            QPointer<QAbstractScrollArea> list;
            std::vector<Narrowed> narrowed; ///< from the list outwards
        };
        // A text editor and the least width it was designed with.
        struct Text {
            QPointer<QWidget> editor;
            int designedMin;
        };

        ListRoom(QWidget *window, std::vector<List> lists, std::vector<Text> texts)
            : QObject(window)
            , m_window(window)
            , m_lists(std::move(lists))
            , m_texts(std::move(texts))
        {
            window->installEventFilter(this);
            for (const List &l : m_lists)
                connect(l.list->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &ListRoom::measureAgain);
        }

        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
                measureAgain();
            return false;
        }

    private:
        void measureAgain()
        {
            if (m_pending)
                return;
            m_pending = true;
            QMetaObject::invokeMethod(this, &ListRoom::give, Qt::QueuedConnection);
        }

        // The room the content has beyond what it needs, its text editors
        // at their designed least widths.
        int room(const QScrollArea *scroll) const
        {
            std::vector<std::pair<QWidget *, int>> fitted;
            for (const Text &t : m_texts)
                if (t.editor && t.editor->isVisibleTo(m_window) && t.editor->minimumWidth() < t.designedMin) {
                    fitted.emplace_back(t.editor, t.editor->minimumWidth());
                    t.editor->setMinimumWidth(t.designedMin);
                }
            forgetMeasures(scroll->widget()->layout());
            const int room = scroll->viewport()->width() - leastContentSize(scroll->widget()).width();
            for (const auto &[editor, width] : fitted)
                editor->setMinimumWidth(width);
            forgetMeasures(scroll->widget()->layout());
            return room;
        }

        void give()
        {
            m_pending = false;
            const QScrollArea *scroll = contentScroll(m_window);
            if (!m_window->isVisible() || !scroll || !scroll->widget()->layout())
                return;
            for (const List &l : m_lists) {
                const Narrowed &outer = l.narrowed.back();
                if (!l.list || !outer.widget)
                    continue;
                // The width at which no line needs the scroll bar; the room
                // is counted in least widths, as the layout counts it.
                const int need = outer.widget->width() + l.list->horizontalScrollBar()->maximum();
                const int least = outer.widget->minimumWidth();
                const int width = std::clamp(std::min(need, least + room(scroll)), outer.fittedMin,
                    std::max(outer.designedMax, outer.fittedMin));
                if (width == least)
                    continue;
                for (const Narrowed &n : l.narrowed) {
                    if (!n.widget)
                        continue;
                    const int w = std::min(n.fittedMin + width - outer.fittedMin, std::max(n.designedMax, n.fittedMin));
                    n.widget->setMaximumWidth(std::max(n.fittedMax, w));
                    n.widget->setMinimumWidth(w);
                }
            }
        }

        QWidget *m_window;
        std::vector<List> m_lists;
        std::vector<Text> m_texts;
        bool m_pending = false;
    };

    // The lists of the window that the fit narrowed, each with the widgets
    // on its way to the window that hold its width down.
    void letListsTakeRoom(
        QWidget *window, const QHash<QWidget *, int> &designedMaxima, const QHash<QWidget *, int> &designedMinima)
    {
        std::vector<ListRoom::List> lists;
        for (QListView *list : window->findChildren<QListView *>()) {
            ListRoom::List l { list, {} };
            for (QWidget *w = list; w && w != window; w = w->parentWidget()) {
                const int designed = designedMaxima.value(w, QWIDGETSIZE_MAX);
                if (designed < QWIDGETSIZE_MAX && w->maximumWidth() < designed)
                    l.narrowed.push_back({ w, w->minimumWidth(), w->maximumWidth(), designed });
            }
            if (!l.narrowed.empty())
                lists.push_back(std::move(l));
        }
        if (lists.empty())
            return;
        std::vector<ListRoom::Text> texts;
        for (QAbstractScrollArea *editor : window->findChildren<QAbstractScrollArea *>())
            if (qobject_cast<QTextEdit *>(editor) || qobject_cast<QPlainTextEdit *>(editor))
                if (const int designed = designedMinima.value(editor); designed > editor->minimumWidth())
                    texts.push_back({ editor, designed });
        new ListRoom(window, std::move(lists), std::move(texts));
    }

    // A window manager puts its frame round a window only after the window
    // is mapped, so the first placing counts no frame: a window given the
    // whole area then stands its title bar's height past the bottom. When
    // the frame arrives (the window moves into it), the window is placed
    // again with it.
    class FrameWatch : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
                auto *w = static_cast<QWidget *>(watched);
                if (w->isVisible() && !w->isMaximized() && !w->isFullScreen()
                    && w->property(kPlacedFrame).value<QMargins>() != frameMargins(w))
                    QMetaObject::invokeMethod(
                        w,
                        [w = QPointer<QWidget>(w)] {
                            if (w && w->isVisible() && w->property(kPlacedFrame).value<QMargins>() != frameMargins(w))
                                keepInside(w);
                        },
                        Qt::QueuedConnection);
            }
            return false;
        }
    };

    void watchFrame(QWidget *window)
    {
        constexpr char kWatched[] = "yarwickFrameWatched";
        if (window->property(kWatched).toBool())
            return;
        window->setProperty(kWatched, true);
        window->installEventFilter(new FrameWatch(window));
    }

    void keepInsideOnceShown(QWidget *window)
    {
        watchFrame(window);
        // A window may still place itself as it is shown: the last word is
        // this one's, once the show is over.
        QMetaObject::invokeMethod(
            window,
            [w = QPointer<QWidget>(window)] {
                if (w && w->isVisible())
                    keepInside(w);
            },
            Qt::QueuedConnection);
    }
} // namespace

void keepInsideAvailableArea(QWidget *window)
{
    keepInside(window);
    keepInsideOnceShown(window);
}

void placeShownWindow(QWidget *window, bool centred)
{
    keepInside(window, centred);
    keepInsideOnceShown(window);
}

QWidget *contentScrollArea(QWidget *content)
{
    auto *scroll = new ContentScrollArea;
    scroll->setObjectName(QStringLiteral("yarwickContentScroll"));
    scroll->setWidget(content);
    return scroll;
}

QSize applyScreenFit(QWidget *window, const QSize &designedSize, const screenfit::Fit &fit)
{
    if (window->property(kFitted).toBool())
        return window->size();
    window->setProperty(kFitted, true);

    const QSize size = designedSize * (fit.percent / 100.0);
    window->resize(size);
    const auto children = window->findChildren<QWidget *>();
    // Each widget's font as designed, to scale its sizes by what its font
    // became once the fit is done.
    std::vector<double> designedPixels;
    // ...its least width, for a container's room and a text editor's, and
    // its largest, for a list's.
    QHash<QWidget *, int> designedMinima;
    QHash<QWidget *, int> designedMaxima;
    designedPixels.reserve(children.size());
    for (QWidget *w : children) {
        designedPixels.push_back(fontPixels(w));
        if (w->minimumWidth() > 0)
            designedMinima.insert(w, w->minimumWidth());
        if (w->maximumWidth() < QWIDGETSIZE_MAX)
            designedMaxima.insert(w, w->maximumWidth());
    }
    const double windowPixels = fontPixels(window);
    if (fit.percent != 100) {
        // Widgets that carry a font of their own are scaled one by one; the
        // others inherit the window's scaled font.
        for (QWidget *w : children)
            if (w->testAttribute(Qt::WA_SetFont))
                scaleFont(w, fit.percent);
        scaleFont(window, fit.percent);
    }
    if (fit.plainButtonFont > 0 || fit.bitmapButtonFont > 0) {
        const auto buttons = window->findChildren<QPushButton *>();
        for (QPushButton *b : buttons) {
            const bool bitmap = !b->icon().isNull();
            const int s = bitmap ? fit.bitmapButtonFont : fit.plainButtonFont;
            if (s > 0 && !b->isCheckable())
                setPointSize(b, s);
        }
    }
    // Fonts the window, the percentage or the forced button sizes made
    // too small; a parent comes before its children, so that those that
    // inherit its font need no font of their own.
    raiseSmallFont(window);
    for (QWidget *w : children)
        raiseSmallFont(w);
    if (fit.percent != 100) {
        const double percent = fit.percent / 100.0;
        const bool windowFontChanged = fontPixels(window) != windowPixels;
        auto designed = designedPixels.cbegin();
        for (QWidget *w : children)
            scaleSizes(w, sizeFactor(w, percent, *designed++, windowFontChanged));
        // Inner containers first: an outer one needs what they now need.
        for (qsizetype i = children.size() - 1; i >= 0; --i)
            keepContentRoom(children[i], designedMinima.value(children[i]));
        letListsTakeRoom(window, designedMaxima, designedMinima);
    }
    const auto watch = [window] { whenShown(window, [window] { placeShownWindow(window); }); };
    if (window->isVisible()) {
        // Fitted while being shown: a watcher installed inside the window's
        // own show event would have that event handed round again.
        keepInsideAvailableArea(window);
        QMetaObject::invokeMethod(window, watch, Qt::QueuedConnection);
    } else {
        watch();
    }
    return size;
}

} // namespace yarwick::platform
