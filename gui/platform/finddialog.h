#pragma once
// One small modeless find / replace dialog shared by every window that
// searches an editor. It only gathers the texts and choices and reports
// which button was pressed; the window does the searching.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QLabel;
class QPlainTextEdit;
class QRect;
class QTextEdit;

namespace yarwick::platform {

class FindReplaceDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Find, Replace };

    explicit FindReplaceDialog(Mode mode, QWidget *parent = nullptr);

    QString findText() const;
    void setFindText(const QString &text);
    QString replaceText() const;
    void setReplaceText(const QString &text);
    bool wholeWord() const;
    bool matchCase() const;
    void setMatchCase(bool on);
    Mode mode() const { return m_mode; }

    /// Moves the dialog off the editor's selection when it covers it, below
    /// the selection where the screen has room, else above it: a match the
    /// dialog selects must be seen.
    void keepClearOfSelection(const QTextEdit *editor);
    void keepClearOfSelection(const QPlainTextEdit *editor);

signals:
    void findNext();
    void replaceOne();
    void replaceAll();

protected:
    void showEvent(QShowEvent *event) override;

private:
    /// Moves the dialog off an area given in screen coordinates.
    void keepClearOf(const QRect &area, const QWidget *editor);
    Mode m_mode;
    QPushButton *m_next = nullptr;
    QLineEdit *m_find = nullptr;
    QLineEdit *m_replace = nullptr;
    QCheckBox *m_wholeWord = nullptr;
    QCheckBox *m_matchCase = nullptr;
};

} // namespace yarwick::platform
