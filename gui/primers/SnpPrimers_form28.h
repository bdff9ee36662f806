#pragma once
// The SNP primer window: the best primers for telling apart sequences that
// differ in single bases, pairs of unique primers that differ only in their
// 3' base. One is created at start-up, hidden; the multi-sequence windows
// fill it, and it speaks the language of the newest of them.

#include "core/primers/reports.h"
#include "gui/platform/toolwindow.h"
#include "gui/primers/companions.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class TForm28 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm28(QWidget *parent = nullptr);

    QPushButton *BtnPRINT = nullptr;
    QPushButton *ButtonCERRAR = nullptr;
    QPushButton *Excel1 = nullptr;
    QLabel *Label1 = nullptr; ///< title
    QPlainTextEdit *Memo1 = nullptr; ///< explanatory note
    QLabel *Label4 = nullptr; ///< heading of the sense list
    QLabel *Label6 = nullptr; ///< heading of the antisense list
    QListWidget *ListBoxS = nullptr;
    QListWidget *ListBoxAS = nullptr;
    QLabel *Label2 = nullptr; ///< the antisense note

    /// The lines on show (for the report, the export and tests).
    QStringList senseLines() const;
    QStringList antisenseLines() const;

    /// A multi-sequence window's filling: shown, both lists replaced, the
    /// window followed from now on, its language applied.
    void fill(const QStringList &sense, const QStringList &antisense, SnpSource source);

public slots:
    /// Takes the texts of the followed window's language; with no such
    /// window, or one with no language, nothing changes.
    void ButtonIDIOMA();
    void ButtonCERRARClick();
    /// The report and the spreadsheet export hook in here.
    void PrintClick();
    void Excel1Click();

private:
    std::optional<SnpFollowed> followed() const;

    SnpSource m_source;
};

extern yarwick::platform::StartupReference<TForm28> Form28;
