#pragma once
// "Protein analysis": the amino-acid composition of one protein handed over
// by a protein window or the protein comparison, with its table, chart,
// composition picture and printed report. Every opener makes a new window.

#include "core/protein/composition.h"
#include "gui/platform/toolwindow.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>

class QBarSet;
class QChartView;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QTextDocument;

class TForm19 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm19(QWidget *parent = nullptr);
    ~TForm19() override;

    QLabel *Cabecera = nullptr;
    QLineEdit *Edit7 = nullptr; ///< file path (or name) of the analysed protein
    QTableWidget *StringGrid1 = nullptr; ///< 4 columns, 22 rows
    QLabel *AdvSmoothLabel3 = nullptr;
    QLineEdit *Edit1 = nullptr; ///< total number of amino acids
    QLabel *AdvSmoothLabel1 = nullptr;
    QLineEdit *Edit2 = nullptr; ///< total molecular weight
    QLabel *AdvSmoothLabel2 = nullptr;
    QLineEdit *Edit6 = nullptr; ///< other characters
    QLabel *Label3 = nullptr; ///< "Stops/*"
    QLineEdit *Edit3 = nullptr; ///< stops
    QChartView *Chart1 = nullptr;
    QBarSet *Series2 = nullptr; ///< the 20 residue bars
    QScrollArea *ScrollBox1 = nullptr;
    QLabel *Image1 = nullptr; ///< shows the composition picture
    QPushButton *ButtonCERRAR = nullptr;
    QPushButton *BtnPRINT = nullptr;

    QString RichEdit1; ///< the protein text, rewritten by the analysis
    QStringList ListBox1; ///< the 20 counts of the last run, in table order
    QTextDocument *RichEdit2 = nullptr; ///< the report in its printed form
    QImage Picture; ///< the composition picture's bitmap

    /// The analysis of RichEdit1.
    void BitANALYZEClick();
    /// Spanish texts when the program's language is Spanish.
    void ButtonIDIOMAClick();
    /// Fills the report and prints it; false when the dialog was cancelled.
    bool Print1Click();
    void ButtonCERRARClick();

    /// What an opener does: a new current window, shown, given the text and
    /// the path (or name) to show, and analysed.
    static TForm19 *open(const QString &text, const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildChart();
    void drawPicture(const yarwick::protein::Composition &composition);
};

extern QPointer<TForm19> Form19;
