#pragma once
// "Database": a table of sequence and protein records, one row per record,
// kept in a sequence database file (".YWD"). The window that opens it hands
// over its record into one of two record panels; "Add sequence data to
// table" turns the shown panel into a row. The table is the window's own
// GridTable; the grid only shows it and passes the user's typing back.

#include "core/app/sequencefile.h"
#include "core/common/gridtable.h"
#include "gui/platform/toolwindow.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextDocument;
namespace yarwick::gridview {
class GridPart;
}

class TForm15 : public yarwick::platform::ToolWindow {
    Q_OBJECT
public:
    explicit TForm15(QWidget *parent = nullptr);
    ~TForm15() override;

    // Header and file commands (toggle buttons)
    QLabel *Cabecera = nullptr;
    QPushButton *ButtonCERRAR = nullptr;
    QPushButton *ButtonABRIR = nullptr;
    QPushButton *ButtonSALVAR = nullptr;
    QPushButton *BtnPRINT = nullptr;

    // Sequence-data panel
    QGroupBox *AdvSmoothPanel1 = nullptr;
    QLineEdit *Edit1 = nullptr; ///< name
    QComboBox *ComboBox1 = nullptr; ///< vector
    QComboBox *ComboBox2 = nullptr; ///< species
    QComboBox *ComboBox3 = nullptr; ///< source
    QLineEdit *Edit2 = nullptr; ///< memo
    QDateEdit *DateTimePicker1 = nullptr;
    QString Edit6; ///< the picker's date as short date text
    QString Edit17; ///< colony as handed over; never stored

    // Protein-data panel
    QGroupBox *AdvSmoothPanel3 = nullptr;
    QLineEdit *Edit25 = nullptr; ///< name
    QComboBox *ComboBox4 = nullptr; ///< species
    QDateEdit *AdvSmoothDatePicker1 = nullptr;
    QLineEdit *Edit27 = nullptr; ///< memo
    QLineEdit *Edit24 = nullptr; ///< path of the file read (shown once one was read)

    QPushButton *BtnADD = nullptr; ///< "Add sequence data to table"

    /// The table with its bar (rows, columns, New table), heading panel
    /// `Panel8` and context menu `PopupMenu1`.
    yarwick::gridview::GridPart *Grid = nullptr;

    // Working storage
    QStringList ListBox1; ///< the line image of a table file being read or written
    QString Edit8 = QStringLiteral("-"); ///< path of the last file read
    QStringList RichEdit1; ///< the record being added
    QTextDocument *RPrint = nullptr; ///< the report's composition

    /// The table the window keeps.
    const yarwick::grid::GridTable &table() const;
    /// Replaces the table (the grid follows).
    void setTable(const yarwick::grid::GridTable &table);
    /// The row of the grid's current cell in table rows (1 = first record row).
    int currentTableRow() const;
    /// Whether column 0 is a fixed column (set by the bar's row commands,
    /// Add record and New table).
    bool numberColumnFixed() const;

    // Life cycle
    void FormShow();
    void ButtonPANTALLAClick();
    void ButtonIDIOMAClick();
    void ButtonCERRARClick();

    // Records and report
    void DateTimePicker1Change();
    void BtnADDClick();
    void BtnPRINTClick();

    // File
    void ButtonABRIRClick();
    void ButtonSALVARClick();
    /// Builds the table from the lines in ListBox1 (a file opened by the
    /// main window). The path shown is the given one, or the main window's
    /// Edit6 when none is given. A refused file leaves the table as it was.
    void BtnAbrirExtClick(const QString &path = QString());

    // Table commands
    void BtnNewClick();
    void AdvSmoothButton1Click();
    void AdvSmoothButton2Click();
    void AdvSmoothButton4Click();
    void AdvSmoothButton3Click();
    void AdvSmoothButton5Click();
    void AdvSmoothButton6Click();
    void CopyCell1Click();
    void PasteCell1Click();
    void DeleteCell1Click();
    void CopyRow1Click();
    void PasteRow1Click();
    void InsertRow1Click();
    void DeleteRow1Click();
    void ButtonCHANGEHEADINGClick();
    void SpeedButton1Click();
    void ButtonAnchoClick();

    // Openers: each creates a new window, makes it Form15 and shows it.
    /// A sequence window's record (name, colony, memo, vector, species,
    /// origin) in the sequence panel; the date is not handed over.
    static TForm15 *openForSequence(const yarwick::seqfile::SequenceRecord &record);
    /// The protein panel from a protein's record (name, memo, species, date).
    static TForm15 *openForProtein(const yarwick::seqfile::SequenceRecord &record);
    /// The one way the window opens: a new one, made the current one,
    /// maximised, showing the sequence panel or the protein panel.
    static TForm15 *open(bool sequencePanel);
    /// The sequence panel with its own texts (the main window's F6).
    static TForm15 *openWithSequencePanel();
    /// A database file opened by its extension: its lines handed to the
    /// new window's ListBox1 and BtnAbrirExt run. The sequence panel is the
    /// one shown, since Add takes its fields.
    static TForm15 *openFile(const QString &path);

private:
    void buildHeader();
    void buildPanels();
    void buildGrid();
    void buildMenus();
    void showPanel(bool sequencePanel);
    /// Reads a file's lines into ListBox1; an unreadable file gives its message.
    bool loadLines(const QString &path);
    /// Reads ListBox1 into the table; a refused file gives its message.
    bool takeLines(const QString &path);
    /// New table emptied the table: the sequence panel's fields go too.
    void clearSequenceFields();
};

extern QPointer<TForm15> Form15;
