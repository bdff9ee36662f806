#pragma once
// Protein window 1: the protein editor and the hub of the protein tools.
// Other windows hand it protein text (into its editor) and protein files
// (the path into Edit3, the file's read content to the import).

#include "core/app/clasesecuencia.h"
#include "core/app/sequencefile.h"
#include "gui/protein/ProteinWindow.h"

#include <QPointer>
#include <QStringList>

class TForm29 : public ProteinWindow {
    Q_OBJECT
public:
    explicit TForm29(QWidget *parent = nullptr);

    QPushButton *BitEspanol = nullptr;
    QPushButton *BitEnglish = nullptr;

    QStringList ListBox1; ///< the lines of a protein file handed over

    void FormShow();
    /// Reads ListBox1 as a protein sequence file handed over by another
    /// window: date, name, memo and species into the record, the sequence,
    /// cleaned, into the editor. A file too short for its header changes
    /// nothing and is reported. Format records are not applied yet, and the
    /// protein type check does not run yet.
    void FuncionImportarDesdeNucleotidos();
    /// The same for a file another window has read and checked: its header
    /// becomes ListBox1.
    void FuncionImportarDesdeNucleotidos(const yarwick::seqfile::SequenceFileContent &content);
    /// The type check of the editor's text: silent for protein text; asks
    /// before moving nucleotides to the main window, warns about other text.
    /// The kind stays in the window's model.
    void TipoSecuenciaClick();
    yarwick::ClaseSecuencia &model() { return m_model; }
    // The window's own language actions.
    void BitEspanolClick();
    void BitEnglishClick();

private:
    void applyTexts(bool spanish);
    yarwick::ClaseSecuencia m_model;
};

extern QPointer<TForm29> Form29;
