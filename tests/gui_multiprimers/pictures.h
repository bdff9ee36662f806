#pragma once
// The multi-sequence window for a picture: made afresh in each language at
// each screen size a person looks at, handed to the caller with a tag for
// the file name ("En_1366x768"), then released.
#include "gui/app/Inicio_form1.h"
#include "gui/handover/sources.h"
#include "gui/platform/windows.h"
#include "gui/primers/MultiPrimers_form33.h"
#include "gui/root/startup.h"

#include <QSize>
#include <QString>

template <class Look> void forEachPictureWindow(Look look)
{
    using namespace yarwick;
    for (const QSize size : { QSize(1366, 768), QSize(800, 600) }) {
        for (const char *lang : { "En", "Es" }) {
            platform::setScreenSizeOverride(size);
            TForm1::setCommandLine({});
            root::createStartupWindows();
            handover::entries().multiSequencePrimers(platform::languageOfFlag(QString::fromLatin1(lang)));
            TForm33 *w = Form33.data();
            w->setWindowState(Qt::WindowNoState);
            w->resize(size);
            look(w, QStringLiteral("%1_%2x%3").arg(QString::fromLatin1(lang)).arg(size.width()).arg(size.height()));
            platform::releaseAllWindows();
            platform::setScreenSizeOverride({});
        }
    }
}
