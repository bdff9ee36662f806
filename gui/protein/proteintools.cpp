#include "gui/protein/proteintools.h"

#include "core/protein/messages.h"
#include "gui/platform/messages.h"
#include "gui/platform/windows.h"
#include "gui/protein/ProteinComparison_form32.h"
#include "gui/protein/ProteinWindow.h"
#include "gui/protein/Proteinaminoacidtypes_form30.h"
#include "gui/protein/Proteinanalysis_form19.h"

#include <QPushButton>
#include <QWidget>

namespace yarwick::protein {

void connectProteinTools(ProteinWindow &w)
{
    for (QPushButton *b : { w.BtnAnalyze, w.BtnAminoacid, w.BitCompare })
        b->setEnabled(true);
    QObject::connect(w.BtnAnalyze, &QPushButton::clicked, &w, [&w] {
        const QString text = w.editor().text();
        if (text.isEmpty()) {
            const bool es = w.LabelIdioma == QStringLiteral("Es");
            platform::inform(messageCaption(Message::Empty), messageText(Message::Empty, es));
            return;
        }
        // The check may rewrite the text; the analysis goes on whatever it found.
        w.TipoSecuenciaClick();
        TForm19::openWith(w.editor().text(), w.Edit3.text());
    });
    QObject::connect(
        w.BtnAminoacid, &QPushButton::clicked, &w, [&w] { TForm30::openWith(w.editor().text(), w.Edit3.text()); });
    QObject::connect(w.BitCompare, &QPushButton::clicked, &w, [&w] {
        // Protein window 1 shows the comparison window made at start-up;
        // the others make a new one.
        TForm32 *compare = w.rules().number == 1 && Form32 ? Form32.data() : platform::createCurrent(Form32);
        compare->showMaximized();
        compare->raise();
    });
}

void keepFontsReadable(QWidget *window)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        QFont f = w->font();
        // A point size is taken at the screen's 96 dots an inch.
        const double pixels = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * 96.0 / 72.0;
        if (pixels >= 9.0)
            continue;
        f.setPixelSize(9);
        w->setFont(f);
    }
}

} // namespace yarwick::protein
