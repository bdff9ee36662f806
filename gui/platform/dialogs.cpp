/*
 * Each dialog function first asks the installed responder and returns its answer without opening a
 * window. Without a responder it runs the standard dialog modally. File dialogs turn the chosen
 * name back into its bytes with resolveShownPath. dialogFilter converts pipe-separated name and
 * pattern pairs into the dialog's filter string.
 */
#include "gui/platform/dialogs.h"

#include "core/common/textfile.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace yarwick::platform {

namespace {
    DialogResponder *g_responder = nullptr;
}

DialogResponder *setDialogResponder(DialogResponder *responder)
{
    // The swap leaves the previous responder in the argument, which is returned so a caller can
    // put it back; nullptr returns to real dialogs. The pointer is only stored, never deleted
    // here.
    std::swap(g_responder, responder);
    return responder;
}

DialogResponder *dialogResponder()
{
    return g_responder;
}

QString dialogFilter(const QString &pairs)
{
    const QStringList parts = pairs.split(u'|');
    QStringList filters;
    // Parts are taken two at a time, so a trailing name with no patterns is dropped: "Data
    // (*.YWD)|*.YWD|All Files|*.*" gives pairs at 0 and 2.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        const qsizetype bracket = name.indexOf(u'(');
        // The name's own bracketed pattern list is cut, because the list is rebuilt from the
        // patterns: "Data (*.YWD)" becomes "Data".
        if (bracket >= 0)
            name = name.left(bracket);
        QStringList patterns;
        for (const QString &p : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            // "*.*" becomes "*", the dialog's match-all pattern.
            if (p == QLatin1String("*.*")) {
                patterns << QStringLiteral("*");
                continue;
            }
            patterns << p;
            // A pattern with capitals is followed by its lower-case form: "*.YWD" gives "*.YWD
            // *.ywd"; one already in lower case is listed once.
            if (p.toLower() != p)
                patterns << p.toLower();
        }
        // For example "Data (*.YWD *.ywd)"; the entries are then joined with ";;".
        filters << name.trimmed() + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<QString> getOpenFileName(QWidget *parent, const FileDialogRequest &request)
{
    if (g_responder)
        return g_responder->openFile(request);
    QFileDialog dlg(parent, request.caption, request.fileName.trimmed(), request.filter);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile accepts only one file that already exists.
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    // The dialog lists a name that is not UTF-8 lossily: back to its bytes.
    return text::resolveShownPath(dlg.selectedFiles().first());
}

std::optional<QString> getSaveFileName(QWidget *parent, const FileDialogRequest &request)
{
    if (g_responder)
        return g_responder->saveFile(request);
    QFileDialog dlg(parent, request.caption, request.fileName.trimmed(), request.filter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    if (!request.defaultSuffix.isEmpty())
        dlg.setDefaultSuffix(request.defaultSuffix);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return text::resolveShownPath(dlg.selectedFiles().first());
}

bool execPrintDialog(QWidget *parent, QPrinter &printer)
{
    if (g_responder)
        return g_responder->print(printer);
    QPrintDialog dlg(&printer, parent);
    return dlg.exec() == QDialog::Accepted;
}

std::optional<QColor> getColor(QWidget *parent, const QColor &initial)
{
    if (g_responder)
        return g_responder->color(initial);
    const QColor c = QColorDialog::getColor(initial, parent);
    // The colour dialog returns an invalid colour when cancelled, which becomes nullopt.
    if (!c.isValid())
        return std::nullopt;
    return c;
}

} // namespace yarwick::platform
