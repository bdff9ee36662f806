#pragma once
// The sequence comparison window: counts, molecular weights and GC of two
// nucleotide texts side by side, a bar chart of the counts and a printed
// report. The alignment, RFLP and two-sequence windows open one at each
// press and hand it the pair.

#include "core/twoseq/comparison.h"
#include "gui/handover/sources.h"
#include "gui/platform/toolwindow.h"

#include <QPointer>

class QBarSet;
class QChartView;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextDocument;

class TForm22 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm22(QWidget *parent = nullptr);
    ~TForm22() override;

    /// The opener's contract: a new window made current and shown, the pair
    /// as its inputs, then the comparison.
    static TForm22 *open(const yarwick::handover::SequencePair &pair);

    // Inputs: the two texts (hidden) and the two names.
    QString RichEdit2;
    QString RichEdit3;
    QLineEdit *Edit21 = nullptr;
    QLineEdit *Edit22 = nullptr;

    // Results, column A and column B.
    QLineEdit *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit25 = nullptr;
    QLineEdit *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr, *Edit26 = nullptr;
    QLineEdit *Edit18 = nullptr, *Edit19 = nullptr; ///< others
    QLineEdit *Edit4 = nullptr, *Edit17 = nullptr; ///< totals
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr; ///< single-strand DNA
    QLineEdit *Edit5 = nullptr, *Edit6 = nullptr; ///< double-strand DNA
    QLineEdit *Edit15 = nullptr, *Edit16 = nullptr; ///< RNA
    QLineEdit *Edit23 = nullptr, *Edit24 = nullptr; ///< GC percent
    QLineEdit *Edit3 = nullptr; ///< composition verdict
    QLineEdit *Edit20 = nullptr; ///< length verdict

    QChartView *Chart1 = nullptr;
    QBarSet *Series1 = nullptr;
    QBarSet *Series2 = nullptr;

    QLabel *Cabecera = nullptr;
    QPushButton *BtnPRINT = nullptr;
    QPushButton *ButtonCERRAR = nullptr;
    QLabel *AdvSmoothLabel1 = nullptr, *AdvSmoothLabel2 = nullptr, *AdvSmoothLabel3 = nullptr,
           *AdvSmoothLabel5 = nullptr;
    QLabel *Label4 = nullptr, *Label31 = nullptr, *Label13 = nullptr, *Label32 = nullptr, *Label14 = nullptr,
           *Label33 = nullptr, *Label15 = nullptr, *Label34 = nullptr, *Label16 = nullptr, *Label17 = nullptr,
           *Label18 = nullptr;

    /// The comparison of RichEdit2 and RichEdit3 into every field; five
    /// more points in each series at each run.
    void ButtonCOMPAREClick();
    /// The window's flag from the program's language; Spanish texts when
    /// it reads "Es".
    void ButtonIDIOMAClick();
    /// The report, after the print dialog.
    void BtnPRINTClick();
    /// Closes and releases this window.
    void ButtonCERRARClick();
    /// The report's document as it prints.
    void fillReport(QTextDocument &document) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildChart();
    yarwick::twoseq::Comparison m_last;
};

extern QPointer<TForm22> Form22;
