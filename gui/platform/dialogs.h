#pragma once
// The standard dialogs (open, save, print, font, colour) behind one service,
// so that tests answer them the way they answer message boxes.

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace yarwick::platform {

struct FileDialogRequest {
    QString caption;
    QString filter; ///< "FASTA (*.fa);;All Files (*)"
    QString fileName; ///< initial file name or path
    QString defaultSuffix;
};

struct FontChoice {
    QFont font;
    QColor color;
};

/// Answers dialogs in place of the user; std::nullopt / false = Cancel.
class DialogResponder {
public:
    virtual ~DialogResponder() = default;
    virtual std::optional<QString> openFile(const FileDialogRequest &request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest &request) = 0;
    virtual bool print(QPrinter &printer) = 0;
    virtual std::optional<FontChoice> font(const FontChoice &initial) = 0;
    virtual std::optional<QColor> color(const QColor &initial) = 0;
};

DialogResponder *setDialogResponder(DialogResponder *responder);

/// A filter written as name and pattern pairs ("Data (*.YWD)|*.YWD|All
/// Files|*.*") in the file dialog's form ("Data (*.YWD *.ywd);;All Files
/// (*)"); extensions match in either letter case.
QString dialogFilter(const QString &pairs);

/// The path chosen, or nullopt when the dialog was cancelled.
std::optional<QString> getOpenFileName(QWidget *parent, const FileDialogRequest &request);
std::optional<QString> getSaveFileName(QWidget *parent, const FileDialogRequest &request);

/// The print dialog; false when cancelled.
bool execPrintDialog(QWidget *parent, QPrinter &printer);

/// The colour dialog.
std::optional<QColor> getColor(QWidget *parent, const QColor &initial);

/// Font dialogs are the program's own font-and-colour dialog; it reports
/// through here when a responder is installed.
DialogResponder *dialogResponder();

} // namespace yarwick::platform
