#pragma once
// Test stand-ins for the user: message boxes answered from a script, dialogs
// answered from a script, print jobs captured. Every box is recorded; a box
// the script did not expect fails the test.

#include "gui/platform/dialogs.h"
#include "gui/platform/dragging.h"
#include "gui/platform/messages.h"
#include "gui/platform/printing.h"
#include "gui/platform/progress.h"
#include "gui/platform/spreadsheet.h"
#include "gui/platform/webpages.h"

#include "qt_printers.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QList>
#include <QPrinter>
#include <QQueue>
#include <QWidget>

namespace yarwick::test {

class ScriptedMessages : public platform::MessageResponder {
public:
    struct Step {
        QString textContains; ///< empty: any text
        platform::Answer answer;
    };

    ScriptedMessages() { m_previous = platform::setMessageResponder(this); }
    ~ScriptedMessages() override
    {
        platform::setMessageResponder(m_previous);
        EXPECT_TRUE(m_script.isEmpty()) << "boxes expected but never shown: " << m_script.size();
    }

    /// The next box must contain the text; it is answered with the answer.
    ScriptedMessages &expect(const QString &textContains, platform::Answer answer = platform::Answer::Ok)
    {
        m_script.enqueue({ textContains, answer });
        return *this;
    }

    platform::Answer answer(const platform::MessageBox &box) override
    {
        shown.append(box);
        if (m_script.isEmpty()) {
            ADD_FAILURE() << "unexpected message box: [" << box.caption.toStdString() << "] " << box.text.toStdString();
            return box.buttons == platform::Buttons::Ok ? platform::Answer::Ok : platform::Answer::Cancel;
        }
        const Step s = m_script.dequeue();
        EXPECT_TRUE(box.text.contains(s.textContains))
            << "box [" << box.text.toStdString() << "] does not contain [" << s.textContains.toStdString() << "]";
        return s.answer;
    }

    QList<platform::MessageBox> shown;

private:
    QQueue<Step> m_script;
    platform::MessageResponder *m_previous = nullptr;
};

class ScriptedDialogs : public platform::DialogResponder {
public:
    ScriptedDialogs() { m_previous = platform::setDialogResponder(this); }
    ~ScriptedDialogs() override { platform::setDialogResponder(m_previous); }

    QQueue<std::optional<QString>> openAnswers;
    QQueue<std::optional<QString>> saveAnswers;
    QQueue<bool> printAnswers;
    QQueue<std::optional<platform::FontChoice>> fontAnswers;
    QQueue<std::optional<QColor>> colorAnswers;
    QList<platform::FileDialogRequest> requests;

    std::optional<QString> openFile(const platform::FileDialogRequest &r) override
    {
        requests.append(r);
        return take(openAnswers, "open");
    }
    std::optional<QString> saveFile(const platform::FileDialogRequest &r) override
    {
        requests.append(r);
        return take(saveAnswers, "save");
    }
    bool print(QPrinter &) override
    {
        if (printAnswers.isEmpty()) {
            ADD_FAILURE() << "unexpected print dialog";
            return false;
        }
        return printAnswers.dequeue();
    }
    std::optional<platform::FontChoice> font(const platform::FontChoice &) override
    {
        return take(fontAnswers, "font");
    }
    std::optional<QColor> color(const QColor &) override { return take(colorAnswers, "colour"); }

private:
    template <class T> std::optional<T> take(QQueue<std::optional<T>> &q, const char *what)
    {
        if (q.isEmpty()) {
            ADD_FAILURE() << "unexpected " << what << " dialog";
            return std::nullopt;
        }
        return q.dequeue();
    }
    platform::DialogResponder *m_previous = nullptr;
};

/// The print dialog answered with a PDF file as the printer: every print
/// job goes to that file, as a user's "print to file" does.
class PrintToPdfFile : public ScriptedDialogs {
public:
    explicit PrintToPdfFile(QString path)
        : m_path(std::move(path))
    {
    }
    bool print(QPrinter &printer) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_path);
        ++printed;
        return true;
    }
    int printed = 0;

private:
    QString m_path;
};

/// Workbooks captured in place of the spreadsheet program, each as its
/// cells; answer false stands for a workbook that could not be opened.
class CapturedSheets : public platform::SpreadsheetSink {
public:
    CapturedSheets() { m_previous = platform::setSpreadsheetSink(this); }
    ~CapturedSheets() override { platform::setSpreadsheetSink(m_previous); }
    bool open(const std::vector<platform::SpreadsheetCell> &cells) override
    {
        workbooks.push_back(cells);
        return answer;
    }
    std::vector<std::vector<platform::SpreadsheetCell>> workbooks;
    bool answer = true;

private:
    platform::SpreadsheetSink *m_previous = nullptr;
};

class CapturedPrints : public platform::PrintSink {
public:
    CapturedPrints() { m_previous = platform::setPrintSink(this); }
    ~CapturedPrints() override { platform::setPrintSink(m_previous); }
    void print(const platform::PrintJob &job) override { jobs.append(job); }
    QList<platform::PrintJob> jobs;

private:
    platform::PrintSink *m_previous = nullptr;
};

/// Web pages the program opens, recorded instead of reaching a browser.
class CapturedWebPages : public platform::WebPageResponder {
public:
    CapturedWebPages() { m_previous = platform::setWebPageResponder(this); }
    ~CapturedWebPages() override { platform::setWebPageResponder(m_previous); }
    void open(const QUrl &url) override { urls.append(url); }
    QList<QUrl> urls;

private:
    platform::WebPageResponder *m_previous = nullptr;
};

/// Progress reports recorded in place of the box; cancelAt presses Cancel
/// at the first report whose fraction reaches it (above 1: never).
class ScriptedProgress : public platform::ProgressResponder {
public:
    ScriptedProgress() { m_previous = platform::setProgressResponder(this); }
    ~ScriptedProgress() override { platform::setProgressResponder(m_previous); }
    bool report(const QString &label, double fraction) override
    {
        labels.append(label);
        fractions.append(fraction);
        return fraction < cancelAt && fractions.size() - 1 != cancelAtReport;
    }
    /// Cancel at the first report that reaches this fraction...
    double cancelAt = 2.0;
    /// ...or at the report of this number (from 0).
    qsizetype cancelAtReport = -1;
    QStringList labels;
    QList<double> fractions;

private:
    platform::ProgressResponder *m_previous = nullptr;
};

/// The desktop carrying a drag to a widget and dropping it there: the
/// target is entered, moved over and dropped on at one point, with the
/// drag's actions and the action its source proposes (the modifiers the
/// desktop reads it from: Shift a move, Ctrl a copy).
class DropOn : public platform::DragResponder {
public:
    DropOn(QWidget *target, QPoint at)
        : m_target(target)
        , m_at(at)
    {
        m_previous = platform::setDragResponder(this);
    }
    ~DropOn() override { platform::setDragResponder(m_previous); }
    Qt::DropAction carry(QDrag *drag, Qt::DropActions actions, Qt::DropAction proposed) override
    {
        ++carried;
        const Qt::KeyboardModifiers keys = proposed == Qt::MoveAction ? Qt::ShiftModifier : Qt::ControlModifier;
        const QMimeData *data = drag->mimeData();
        QDragEnterEvent enter(m_at, actions, data, Qt::LeftButton, keys);
        QApplication::sendEvent(m_target, &enter);
        if (!enter.isAccepted())
            return Qt::IgnoreAction;
        QDragMoveEvent move(m_at, actions, data, Qt::LeftButton, keys);
        QApplication::sendEvent(m_target, &move);
        if (!move.isAccepted())
            return Qt::IgnoreAction;
        QDropEvent drop(QPointF(m_at), actions, data, Qt::LeftButton, keys);
        QApplication::sendEvent(m_target, &drop);
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    }
    int carried = 0;

private:
    QWidget *m_target;
    QPoint m_at;
    platform::DragResponder *m_previous = nullptr;
};

} // namespace yarwick::test
