#pragma once
// The record panel every editor window embeds: the fields of its sequence's
// record (name, colony, memo, vector, species, origin, date and the file
// path), configured with the set a window kind shows, and the rule for the
// placeholder words the language texts write into them.

#include "core/app/sequencefile.h"
#include "core/windowrules/captions.h"

#include <QComboBox>
#include <QGroupBox>
#include <QStringList>

class QDateEdit;
class QLabel;
class QLineEdit;

namespace yarwick::editor {

/// The record fields by their window names; an editor window carries the
/// same members, pointing at its panel's fields, for other windows to read.
struct RecordFields {
    QLabel *Label3 = nullptr; ///< "File:"
    QLineEdit *Edit6 = nullptr; ///< current file path
    QLineEdit *Edit1 = nullptr; ///< name
    QLineEdit *Edit17 = nullptr; ///< colony (hidden)
    QLineEdit *Edit2 = nullptr; ///< memo
    QComboBox *ComboBox1 = nullptr; ///< vector
    QComboBox *ComboBox2 = nullptr; ///< species
    QComboBox *ComboBox3 = nullptr; ///< origin
    QDateEdit *AdvSmoothDatePicker1 = nullptr;
};

class RecordPanel : public QGroupBox, public RecordFields {
    Q_OBJECT
public:
    enum Field {
        Path = 0x01, ///< "File:" label and the read-only path field
        Name = 0x02,
        Colony = 0x04, ///< hidden
        Memo = 0x08,
        Vector = 0x10,
        Species = 0x20,
        Origin = 0x40,
        Date = 0x80,
    };

    struct Config {
        TextPair title; ///< shown in English until the language texts come
        int fields = 0;
        QStringList species; ///< the species list
        /// One row (name, species, memo, date) or the sequence windows' grid.
        bool singleRow = false;
        /// The memo is a placeholder field too ("Memo").
        bool memoPlaceholder = false;
        QComboBox::InsertPolicy insertPolicy = QComboBox::InsertAtBottom;
    };
    /// The sequence windows' panel: every field, on a grid.
    static Config sequenceFields();
    /// The protein windows' panel: name, species, memo and date in a row.
    static Config proteinFields();

    /// The fields the configuration names; the others stay null.
    explicit RecordPanel(const Config &config, QWidget *parent = nullptr);
    const RecordFields &fields() const { return *this; }

    /// The record as the fields hold it.
    seqfile::SequenceRecord record() const;
    /// Writes a read record into the fields (the date stays with the caller).
    void showRecord(const seqfile::SequenceRecord &record);

    /// The title in the language.
    void setLanguage(bool spanish);
    /// Placeholder words of the fields in the language. With overwrite
    /// false a field the user or a file filled keeps its text and the
    /// origin is called "Source"; with overwrite true every field is written
    /// and the origin is "Origin".
    void writePlaceholders(bool spanish, bool overwrite);

    /// Copies the selection of the name or memo field that has the focus.
    bool copyFocused();

private:
    Config m_config;
};

} // namespace yarwick::editor
