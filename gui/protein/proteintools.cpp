#include "gui/protein/proteintools.h"

#include "core/protein/messages.h"
#include "gui/handover/sources.h"
#include "gui/platform/messages.h"
#include "gui/platform/style.h"
#include "gui/platform/windows.h"
#include "gui/protein/ProteinWindow.h"
#include "gui/protein/companions.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace yarwick::protein {

void connectProteinTools(ProteinWindow &w)
{
    for (QPushButton *b : { w.BtnAnalyze, w.BtnAminoacid, w.BitCompare })
        b->setEnabled(true);
    // "Align" puts the protein into the first empty slot of the current
    // alignment window, whose window kind registers the entry.
    w.BitOPENALIGNEMENT->setEnabled(bool(handover::entries().alignmentProtein));
    QObject::connect(w.BitOPENALIGNEMENT, &QPushButton::clicked, &w, [&w] {
        // A slot never goes unnamed: an empty name field gives the window's
        // own title ("Protein 1" to "Protein 5"), whatever its language.
        const QString name = w.Edit1 ? w.Edit1->text() : QString();
        if (const auto &align = handover::entries().alignmentProtein)
            align(w.editor().text(), name.isEmpty() ? QString::fromLatin1(w.rules().caption) : name);
    });
    QObject::connect(w.BtnAnalyze, &QPushButton::clicked, &w, [&w] {
        const QString text = w.editor().text();
        if (text.isEmpty()) {
            const bool es = w.spanish();
            platform::inform(messageCaption(Message::Empty), messageText(Message::Empty, es));
            return;
        }
        // The check may rewrite the text; the analysis goes on whatever it found.
        w.TipoSecuenciaClick();
        if (const auto &analyse = companions().analysis)
            analyse(w.editor().text(), w.Edit3.text());
    });
    QObject::connect(w.BtnAminoacid, &QPushButton::clicked, &w, [&w] {
        if (const auto &types = companions().aminoAcidTypes)
            types(w.editor().text(), w.Edit3.text());
    });
    QObject::connect(w.BitCompare, &QPushButton::clicked, &w, [&w] {
        // Only Protein 1 shows the comparison window made at start-up.
        if (const auto &compare = companions().comparison)
            compare(w.rules().number == 1);
    });
}

QLabel *headerBar(const QString &text)
{
    auto *l = new QLabel(text);
    l->setObjectName(QStringLiteral("Cabecera"));
    platform::styleWidget(l, platform::pixelFont(QStringLiteral("Verdana"), 18, true),
        QStringLiteral("color: white; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1d3f73, "
                       "stop:1 #5b8fd1); padding: 6px;"));
    return l;
}

QPushButton *namedButton(const QString &name, const QString &text, bool toggle)
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    b->setCheckable(toggle);
    return b;
}

QLabel *namedLabel(const QString &name, const QString &text, const QString &colour)
{
    auto *l = new QLabel(text);
    l->setObjectName(name);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    return l;
}

} // namespace yarwick::protein
