#pragma once
// The reading-frame window: the open reading frames of the three forward
// frames of the translation window that opened it, in three modes (the
// largest ORF of a frame or of all frames, every ORF of a frame, ORFs from
// an alternative start codon), as a result list, two captions and a map;
// printed, and a selected peptide handed to a new Protein 1 window. Each
// window keeps its own loaded frames and results.

#include "core/common/displaylist.h"
#include "core/translation/orf.h"
#include "gui/translation/companion.h"

#include <QImage>
#include <QPointer>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;

class TForm27 : public TranslationCompanion {
    Q_OBJECT
public:
    /// A new reading-frame window on the translation window's frames, made the
    /// current one, through its creation step and shown.
    static TForm27 *open(const FrameSource &source);

    explicit TForm27(QWidget *parent = nullptr);

    QLabel *Cabecera = nullptr;
    QPushButton *ButtonCERRAR = nullptr;
    QPushButton *BtnPRINT = nullptr;
    QPushButton *BtnLargest = nullptr; ///< mode: the largest ORF
    QPushButton *BtnAll = nullptr; ///< mode: every ORF of a frame
    QPushButton *BtnGRAM = nullptr; ///< mode: alternative start codons
    QLineEdit *Edit7 = nullptr; ///< the translation window's file path
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *AdvSmoothLabel7 = nullptr; ///< frame caption
    QLabel *AdvSmoothLabel5 = nullptr; ///< result caption
    QListWidget *ListBox10 = nullptr; ///< the results
    QLabel *AdvSmoothLabel4 = nullptr; ///< the map's title
    QScrollArea *ScrollBox1 = nullptr;
    QLabel *Image4 = nullptr; ///< the map
    QPushButton *BitPROTEIN = nullptr;

    QFrame *Panel4 = nullptr; ///< largest-ORF choice
    QRadioButton *RadioButton9 = nullptr, *RadioButton10 = nullptr, *RadioButton11 = nullptr, *RadioButton12 = nullptr;
    QFrame *Panel5 = nullptr; ///< all-ORF choice
    QRadioButton *RadioButton6 = nullptr, *RadioButton7 = nullptr, *RadioButton8 = nullptr;
    QFrame *Panel9 = nullptr; ///< alternative-start choice
    QLabel *AdvSmoothLabel3 = nullptr;
    QLabel *AdvSmoothLabel6 = nullptr;
    QRadioButton *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr, *RadioButton5 = nullptr;
    QCheckBox *CheckBox4 = nullptr, *CheckBox5 = nullptr, *CheckBox6 = nullptr;

    // Working storage
    QString RichEdit2; ///< the bases that were translated, taken at each load
    QStringList ListBox1; ///< ORF starts of the last listing
    QStringList ListBox3; ///< ORF lengths
    QStringList ListBox4; ///< stops (listing) or ORF texts (alternative starts)
    yarwick::translation::LoadedFrame OrfFrameText[3];
    qsizetype OrfInputLength = 0;
    yarwick::translation::LargestOrf LargestOrf[3];

    /// The map as last drawn (display list and picture).
    const yarwick::picture::DisplayList &mapPicture() const { return m_map; }
    QImage mapImage() const;

    // Creation, language, screen fit, close
    void FormCreate();
    void FormShow();
    void ButtonPANTALLAClick();
    void ButtonIDIOMAClick();
    void ButtonCERRARClick();

    // The searches
    void BtnCargaSecuenciasClick();
    void ButtonNEWGRAPHClick();
    void ButtonLargestin1Click();
    void ButtonLargestin2Click();
    void ButtonLargestin3Click();
    void Button4LargestInAllClick();
    void ButtonALLORFSClick();
    void ButtonGTGClick2();
    void ButtonTTGClick2();
    void ButtonCTGClick2();
    void ButtonATTClick2();

    // Modes and choices
    void BtnLargestClick();
    void BtnAllClick();
    void BtnGRAMClick();
    void CheckBox4Click2();
    void CheckBox5Click2();
    void CheckBox6Click2();

    // Print, protein, help link
    void BtnPRINTClick();
    void BitPROTEINClick();
    void GeneticCodesLink1Click();

private:
    void buildWindow();
    void buildMenus();
    void showMap(const yarwick::picture::DisplayList &map);
    void largestIn(int frame);
    void allOrfsIn(int frame);
    void alternativeStart(yarwick::translation::StartCodon codon);
    void codonChosen(yarwick::translation::StartCodon codon);
    void frameBoxClicked(QCheckBox *box, int frame);
    void uncheck(const QList<QAbstractButton *> &buttons);
    void message(const QString &text);

    yarwick::picture::DisplayList m_map;
    bool m_drawnOnce = false;
};

extern QPointer<TForm27> Form27;
