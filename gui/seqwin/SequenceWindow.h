#pragma once
// Sequence windows 2 to 5: four further editors of the main window's kind.
// Each is created once at start-up, hidden, and afterwards only shown and
// hidden; it follows the main window's language each time it is shown. The
// four differ only in the data of their Instance.

#include "gui/editor/SequenceEditorForm.h"

#include <functional>

class SequenceWindow : public SequenceEditorForm {
    Q_OBJECT
public:
    /// What sets one sequence window apart from the other three.
    struct Instance {
        int number; ///< 2 to 5
        const char *caption; ///< window caption until the first Spanish texts
        const char *saveButton; ///< object name of the Save button
        const char *saveEmptyEs; ///< Spanish empty-sequence message of Save
        const char *opener; ///< object name of the character panel's opener
        const char *openerEs; ///< its Spanish caption
        const char *otherCharactersEs; ///< Spanish question for other text
        bool letterKeepsSelection; ///< A, G, C, T leave the last letter selected
        bool windowPopup; ///< the window itself offers the clipboard menu
        bool importInEditPanel; ///< Import sits in the editing panel
        int editorMargin; ///< screen-fit margin beside the editor
    };
    /// The instance of window number 2 to 5.
    static const Instance &instance(int number);
    /// The window of number 2 to 5 (Form10 to Form13); null for another
    /// number, or before the composition root said how to find them.
    static SequenceWindow *window(int number);
    /// How window() finds windows 2 to 5, given by the composition root.
    static void provideWindows(std::function<SequenceWindow *(int number)> find);

    explicit SequenceWindow(const Instance &instance, QWidget *parent = nullptr);
    ~SequenceWindow() override;

    int number() const { return m_instance.number; }

    QFrame *Panel12 = nullptr; ///< the character panel
    QPushButton *BtnSAVE = nullptr; ///< the Save button of "Sequence 2" (null in the others)

    // Life cycle
    void FormCreate();
    void FormShow();
    void ButtonCERRARClick();
    /// Screen fit and today's date, once at creation.
    void ButtonPANTALLAClick();

    /// Language action: the Spanish or the English texts after the main
    /// window's flag, and the window's own copy of the flag.
    void ButtonIDIOMAClick();

    /// Complementary, then Reverse, each whole; the label ends naming both.
    void BtnRevComClick() override;
    /// Shows protein window 1 maximised.
    void BitPROTEINClick();
    /// "Translation ORF": a new translation window in the window's language.
    void BitOPENTRANSLATIONClick();
    /// "Sequences database": a new database window with this record.
    void BitOPENDATABASEClick();
    /// "Analyze Sequence": the base composition of the window's sequence.
    void BotonAnalyzeSequenceClick();
    /// "Import": a new text import window.
    void BtnOPENtxtClick();

    /// The main window's "Sequence 2" to "Sequence 5": shows the window and,
    /// in Spanish, runs its language action (also on a visible window).
    static void showFromMain(int number);
    /// The main window's "All sequences": the four windows shown, cascaded.
    static void showAllCascaded();

protected:
    void hideEvent(QHideEvent *event) override;
    void otherCharacters() override;
    QMenu *editorPopup() const override;
    void checkOpenedText(const LoadRequest &request) override;
    void handProteinFile(const QString &path, const yarwick::seqfile::SequenceFileContent &content) override;
    void restoreLayoutAfterRemoval(const QString &before) override;

private:
    void applyTexts(bool spanish);
    /// A tool window from the launch table, with this window as its source.
    void openTool(yarwick::launch::ToolWindow kind);
    const Instance &m_instance;
    QMenu *m_popup = nullptr;
};
