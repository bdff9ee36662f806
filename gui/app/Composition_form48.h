#pragma once
// "Sequence analysis": the base composition of one nucleotide sequence
// handed over by a sequence window, with its bar chart and printed report.
// Every request makes a new window; it is analysed once, then only prints
// and closes.

#include "core/app/composition.h"
#include "gui/handover/sources.h"
#include "gui/platform/toolwindow.h"

#include <QPointer>
#include <QString>

class QBarSet;
class QChartView;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextDocument;

class TForm48 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm48(QWidget *parent = nullptr);
    ~TForm48() override;

    // Header
    QLabel *AdvSmoothLabel4 = nullptr; ///< "Analysis of sequence"
    QPushButton *ButtonCERRAR = nullptr;
    QPushButton *BtnPRINT = nullptr; ///< toggle

    // Source, totals, counts, percentages, GC, weights
    QLineEdit *Edit6 = nullptr; ///< name or path of the sequence's source
    QLabel *AdvSmoothLabel1 = nullptr;
    QLineEdit *Edit13 = nullptr; ///< total nucleotides
    QLabel *AdvSmoothLabel2 = nullptr;
    QLineEdit *Edit18 = nullptr; ///< other characters
    QLabel *AdvSmoothLabel11 = nullptr;
    QLabel *AdvSmoothLabel10 = nullptr;
    QLabel *AdvSmoothLabel9 = nullptr;
    QLabel *AdvSmoothLabel12 = nullptr;
    QLabel *AdvSmoothLabel14 = nullptr;
    QLineEdit *Edit7 = nullptr; ///< A
    QLineEdit *Edit8 = nullptr; ///< G
    QLineEdit *Edit9 = nullptr; ///< C
    QLineEdit *Edit10 = nullptr; ///< T
    QLineEdit *Edit14 = nullptr; ///< U
    QLabel *AdvSmoothLabel8 = nullptr; ///< "% "
    QLineEdit *Edit1 = nullptr; ///< % A
    QLineEdit *Edit2 = nullptr; ///< % G
    QLineEdit *Edit3 = nullptr; ///< % C
    QLineEdit *Edit4 = nullptr; ///< % T
    QLineEdit *Edit16 = nullptr; ///< % U
    QLabel *AdvSmoothLabel7 = nullptr; ///< "% GC"
    QLineEdit *Edit5 = nullptr;
    QLabel *AdvSmoothLabel3 = nullptr;
    QLineEdit *Edit11 = nullptr; ///< M.W. double-strand DNA
    QLabel *AdvSmoothLabel5 = nullptr;
    QLineEdit *Edit12 = nullptr; ///< M.W. single-strand DNA
    QLabel *AdvSmoothLabel6 = nullptr;
    QLineEdit *Edit15 = nullptr; ///< M.W. RNA

    // Chart: one bar per series, in the order A, G, C, T, U
    QChartView *Chart1 = nullptr;
    QBarSet *Series1 = nullptr;
    QBarSet *Series2 = nullptr;
    QBarSet *Series3 = nullptr;
    QBarSet *Series4 = nullptr;
    QBarSet *Series5 = nullptr;

    QString RichEdit1; ///< the handed-over sequence text
    QTextDocument *RPrint = nullptr; ///< the report's composition

    /// The sequence window's own empty-sequence message, given by the
    /// window that handed the sequence over (the text itself goes back by
    /// the number in the source box).
    std::function<void()> SourceEmpty;

    /// The analysis: the T-and-U question, the boxes and the chart.
    void ButtonFUNCTIONClick();
    /// The show step: the Spanish texts.
    void FormShow();
    /// Spanish texts when the program's language is Spanish.
    void ButtonIDIOMAClick();
    void BtnPRINTClick();
    void ButtonCERRARClick();

    /// The hand-over of a sequence window whose type check found
    /// nucleotides: a new window, shown, given the sequence's text and its
    /// file path (or the source's name when it has none), and analysed;
    /// sourceEmpty shows the source window's empty message.
    static TForm48 *open(
        const yarwick::handover::SequenceValue &source, const QString &sourceName, std::function<void()> sourceEmpty);

private:
    void buildChart();
    void showComposition(const yarwick::composition::Composition &result);
    /// Writes the converted text into the sequence window the source box names.
    void writeBack(const QString &text);
    /// The boxes as they read now (the report prints what they show).
    yarwick::composition::CompositionTexts currentTexts() const;
};

extern QPointer<TForm48> Form48;
