#pragma once
// Sequence windows 2 to 5: four further editors of the main window's kind.
// Each is created once at start-up, hidden, and afterwards only shown and
// hidden; it follows the main window's language each time it is shown.

#include "gui/app/SequenceEditorForm.h"

class SequenceWindow : public SequenceEditorForm {
    Q_OBJECT
public:
    /// number: 2 to 5; caption: the window caption until the first Spanish texts.
    SequenceWindow(int number, const QString &caption, QWidget *parent = nullptr);
    ~SequenceWindow() override;

    int number() const { return m_number; }

    // Life cycle
    void FormCreate();
    void FormShow();
    void ButtonCERRARClick();

    /// Language action: the Spanish or the English texts after the main
    /// window's flag, and the window's own copy of the flag.
    void ButtonIDIOMAClick();

    /// Sequence-type check: strips and classifies the editor's text. The
    /// questions for RNA, protein and other text are not asked yet.
    void TipoSecuenciaClick() override;

private:
    void applyTexts(bool spanish);
    int m_number;
};
