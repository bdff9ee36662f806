#pragma once
// "Oligo analysis": the figures and complementarity diagrams of one sense
// and one antisense primer, typed in or handed over by a primer window, and
// their three printed reports. Every opener makes a new window.

#include "gui/platform/toolwindow.h"

#include <QPointer>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TForm26 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm26(QWidget *parent = nullptr);

    /// A new analysis window, maximized and in front.
    static TForm26 *open();

    QLabel *Cabecera = nullptr;
    QPushButton *BtnAnalysis = nullptr;
    QPushButton *BtnReset = nullptr;
    QPushButton *BtnPRINT = nullptr;
    QPushButton *ButtonCERRAR = nullptr;

    QLabel *AdvSmoothLabel1 = nullptr; ///< "Sense"
    QLabel *AdvSmoothLabel2 = nullptr; ///< "Antisense"
    QLabel *AdvSmoothLabel3 = nullptr; ///< over ListBox1
    QLabel *AdvSmoothLabel4 = nullptr; ///< over ListBox2
    QLabel *AdvSmoothLabel5 = nullptr; ///< over ListBox3

    // Sense panel.
    QLineEdit *Edit1 = nullptr; ///< primer 5´ to 3´
    QLineEdit *Edit22 = nullptr; ///< position in the template
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
              *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr;
    // Antisense panel.
    QLineEdit *Edit12 = nullptr;
    QLineEdit *Edit23 = nullptr;
    QLineEdit *Edit11 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr,
              *Edit17 = nullptr, *Edit18 = nullptr, *Edit19 = nullptr, *Edit20 = nullptr;

    QListWidget *ListBox1 = nullptr; ///< sense self complementarity
    QListWidget *ListBox2 = nullptr; ///< antisense self complementarity
    QListWidget *ListBox3 = nullptr; ///< sense against antisense

    /// Writes the primers (and, when given, their positions) and analyses.
    void takePrimers(const QString &sense, const QString &antisense, const QString &sensePosition,
        const QString &antisensePosition, bool withPositions);

public slots:
    void BtnAnalysisClick();
    void BtnResetClick();
    void BtnPRINTClick();
    void ButtonCERRARClick();
    void ButtonIDIOMA();
    void BtnPANTALLA();

private:
    void showPositions(bool visible);

    QList<QWidget *> m_positionControls;
};

extern QPointer<TForm26> Form26;
