/*
 * Keeps two process-wide tables keyed by tool window kind. One holds the openers that create and
 * show a window; the other holds the release functions run when a window reports its closing.
 * registerOpener and whenClosed fill an entry, or erase it when handed an empty function.
 * openWindow and closed look the entry up and call a copy of it. setLauncherHints sets fixed
 * English tooltips on launcher buttons found under a window by their object names.
 */
#include "gui/launch/launch.h"

#include <QAbstractButton>
#include <QWidget>

#include <map>

namespace yarwick::launch {

namespace {

    // A function-local static is built on first use, so registrations made from any file's
    // start-up code find the table ready.
    std::map<ToolWindow, Opener> &openers()
    {
        static std::map<ToolWindow, Opener> table;
        return table;
    }

    std::map<ToolWindow, std::function<void()>> &releases()
    {
        static std::map<ToolWindow, std::function<void()>> table;
        return table;
    }

} // namespace

LaunchContext pressed(bool spanish, Trigger trigger)
{
    LaunchContext context;
    context.spanish = spanish;
    context.trigger = trigger;
    return context;
}

void registerOpener(ToolWindow kind, Opener opener)
{
    // An empty std::function tests false, so registering {} removes the kind; a second
    // registration for a kind replaces the first.
    if (opener)
        openers()[kind] = std::move(opener);
    else
        openers().erase(kind);
}

bool openWindow(ToolWindow kind, const LaunchContext &context)
{
    const auto it = openers().find(kind);
    if (it == openers().end())
        return false;
    // A copy: the opener may register openers itself.
    const Opener opener = it->second;
    return opener(context);
}

bool hasOpener(ToolWindow kind)
{
    return openers().count(kind) != 0;
}

void whenClosed(ToolWindow kind, std::function<void()> release)
{
    if (release)
        releases()[kind] = std::move(release);
    else
        releases().erase(kind);
}

void closed(ToolWindow kind)
{
    const auto it = releases().find(kind);
    // A kind with no registered release closes without doing anything.
    if (it == releases().end())
        return;
    // Copied as in openWindow, so a release that calls whenClosed for its own kind replaces the
    // entry without destroying the function that is running.
    const std::function<void()> release = it->second;
    release();
}

void setLauncherHints(QWidget *window)
{
    static constexpr struct {
        const char *launcher;
        const char *hint;
    } kHints[] = {
        { "BitOPENTRANSLATION", "Access Translation of sequences" },
        { "BitOPENRESTRICTION", "Access Restriction of sequences" },
        { "BitOPENPRIMERS", "Access Primer design" },
        { "BitOPENALIGNEMENT", "Align sequences" },
        { "BitOPENContig", "Make Contigs of sequences" },
        { "BitOPENDATABASE", "Access Sequences database" },
        { "BitOPENDRAW", "Drawing Tool" },
        { "BitPROTEIN", "Access Protein Analysis" },
        { "BitBtn6", "Access restriction fragment polymorphism" },
        { "BitCompare", "Analyze to sequences" },
    };
    // findChild searches all descendants by default; a launcher the window does not have is
    // skipped, so a window with only some launchers gets hints on those.
    for (const auto &h : kHints)
        if (auto *button = window->findChild<QAbstractButton *>(QLatin1StringView(h.launcher)))
            button->setToolTip(QString::fromLatin1(h.hint));
}

} // namespace yarwick::launch
