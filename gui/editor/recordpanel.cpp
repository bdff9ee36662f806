/*
 * Builds a group box of record fields from a Config whose bit flags choose which widgets exist,
 * then lays them out either in one row or on a grid. Fields left out of the flags stay null, so
 * every method that reads, writes, fills or copies checks each pointer first. record() and
 * showRecord() move a SequenceRecord between the widgets and the caller. writePlaceholders() fills
 * fields that are empty or still show a placeholder with the words of the chosen language. The two
 * static factories give the configurations that sequence and protein windows pass in.
 */
#include "gui/editor/recordpanel.h"

#include "gui/platform/language.h"

#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace yarwick::editor {

RecordPanel::Config RecordPanel::sequenceFields()
{
    Config c;
    c.title = { u"Sequence data", u"Datos de secuencia" };
    // Every flag is set, so the grid gets all its widgets; NoInsert keeps a typed species, vector
    // or origin out of the combo's list.
    c.fields = Path | Name | Colony | Memo | Vector | Species | Origin | Date;
    c.species = QStringList { "A.thaliana", "Z.mays", "C.elegans", "H.sapiens", "R.norvergicus", "M.musculosus",
        "S.cerevisiae", "X.laevis" };
    c.insertPolicy = QComboBox::NoInsert;
    return c;
}

RecordPanel::Config RecordPanel::proteinFields()
{
    Config c;
    c.title = { u"Protein data", u"Datos de proteína" };
    // Without Path, Colony, Vector and Origin those pointers stay null, and put() skips their
    // placeholders.
    c.fields = Name | Memo | Species | Date;
    c.species = QStringList { "A.thaliana", "C.elegans", "H.sapiens", "R.norvergicus", "M.musculosus", "S.cerevisiae",
        "X.laevis" };
    c.singleRow = true;
    c.memoPlaceholder = true;
    return c;
}

RecordPanel::RecordPanel(const Config &config, QWidget *parent)
    : QGroupBox(config.title.english.toString(), parent)
    , m_config(config)
{
    setObjectName(QStringLiteral("AdvSmoothPanel1"));
    // Read once; each "f & X" test below creates its widgets only when that bit is set, e.g.
    // proteinFields gives 0x02|0x08|0x20|0x80 = 0xAA: name, memo, species and date.
    const int f = config.fields;
    auto line = [](const QString &name, const QString &text) {
        auto *e = new QLineEdit(text);
        e->setObjectName(name);
        return e;
    };
    // Combos are editable so any word can be typed; each starts with its placeholder word as
    // current text, which writePlaceholders later recognises as replaceable.
    auto combo = [&config](const QString &name, const QStringList &items, const QString &text) {
        auto *c = new QComboBox;
        c->setObjectName(name);
        c->setEditable(true);
        c->addItems(items);
        c->setInsertPolicy(config.insertPolicy);
        c->setCurrentText(text);
        return c;
    };
    if (f & Path) {
        Label3 = new QLabel(QStringLiteral("File:"));
        Label3->setObjectName(QStringLiteral("Label3"));
        Edit6 = line(QStringLiteral("Edit6"), QString());
        Edit6->setReadOnly(true);
    }
    if (f & Name)
        Edit1 = line(QStringLiteral("Edit1"), QStringLiteral("Name"));
    if (f & Colony) {
        Edit17 = line(QStringLiteral("Edit17"), QStringLiteral("Colony"));
        Edit17->hide();
    }
    if (f & Memo)
        Edit2 = line(QStringLiteral("Edit2"), QStringLiteral("Memo"));
    if (f & Vector)
        ComboBox1 = combo(QStringLiteral("ComboBox1"),
            { "pBlueScript", "pcDNA", "pEGFP-C", "pEGFP-N", "pGEM-T", "pGEMT-EV", "pGEX-6P3", "pUC", "BAC", "YAC" },
            QStringLiteral("Vector"));
    if (f & Species)
        ComboBox2 = combo(QStringLiteral("ComboBox2"), config.species, QStringLiteral("Species"));
    if (f & Origin)
        ComboBox3 = combo(QStringLiteral("ComboBox3"), { "Genomic", "cDNA", "Mitochondrial", "Chloroplast" },
            QStringLiteral("Origin"));
    if (f & Date) {
        // Starts at today; showRecord never writes the date, so it stays until the user or caller
        // changes it.
        AdvSmoothDatePicker1 = new QDateEdit(QDate::currentDate());
        AdvSmoothDatePicker1->setObjectName(QStringLiteral("AdvSmoothDatePicker1"));
        AdvSmoothDatePicker1->setCalendarPopup(true);
    }

    // The row takes name, species, memo and date in that order; the return skips the grid
    // entirely.
    if (config.singleRow) {
        auto *row = new QHBoxLayout(this);
        for (QWidget *w : { static_cast<QWidget *>(Edit1), static_cast<QWidget *>(ComboBox2) })
            if (w)
                row->addWidget(w);
        // Stretch 1 gives the memo the row's spare width.
        if (Edit2)
            row->addWidget(Edit2, 1);
        if (AdvSmoothDatePicker1)
            row->addWidget(AdvSmoothDatePicker1);
        return;
    }
    auto *grid = new QGridLayout(this);
    // A null widget is skipped, so one fixed grid plan serves any subset of fields.
    auto place = [grid](QWidget *w, int row, int column, int columns = 1) {
        if (w)
            grid->addWidget(w, row, column, 1, columns);
    };
    place(Label3, 0, 0);
    // The path spans columns 1–3 of the top row and the date sits at column 5; in the second row
    // the memo spans columns 4–5, and column 4 takes the extra width.
    place(Edit6, 0, 1, 3);
    place(AdvSmoothDatePicker1, 0, 5);
    place(Edit1, 1, 0);
    place(ComboBox1, 1, 1);
    place(ComboBox2, 1, 2);
    place(ComboBox3, 1, 3);
    place(Edit2, 1, 4, 2);
    place(Edit17, 1, 6);
    grid->setColumnStretch(4, 2);
}

seqfile::SequenceRecord RecordPanel::record() const
{
    seqfile::SequenceRecord r;
    // A field missing from the configuration leaves its record member at the SequenceRecord
    // default.
    if (AdvSmoothDatePicker1)
        r.date = AdvSmoothDatePicker1->date();
    if (Edit17)
        r.colony = Edit17->text();
    if (Edit1)
        r.name = Edit1->text();
    if (Edit2)
        r.memo = Edit2->text();
    if (ComboBox1)
        r.vector = ComboBox1->currentText();
    if (ComboBox2)
        r.species = ComboBox2->currentText();
    if (ComboBox3)
        r.origin = ComboBox3->currentText();
    return r;
}

void RecordPanel::showRecord(const seqfile::SequenceRecord &record)
{
    if (Edit17)
        Edit17->setText(record.colony);
    if (Edit1)
        Edit1->setText(record.name);
    if (Edit2)
        Edit2->setText(record.memo);
    if (ComboBox1)
        ComboBox1->setCurrentText(record.vector);
    if (ComboBox2)
        ComboBox2->setCurrentText(record.species);
    if (ComboBox3)
        ComboBox3->setCurrentText(record.origin);
}

void RecordPanel::setLanguage(bool spanish)
{
    // platform::text picks the Spanish or English half of the title pair.
    setTitle(platform::text(m_config.title, spanish));
}

namespace {
    // These overloads let put() read and write a line edit's text or a combo's current text
    // through one template.
    QString fieldText(const QLineEdit *w)
    {
        return w->text();
    }
    QString fieldText(const QComboBox *w)
    {
        return w->currentText();
    }
    void setFieldText(QLineEdit *w, const QString &text)
    {
        w->setText(text);
    }
    void setFieldText(QComboBox *w, const QString &text)
    {
        w->setCurrentText(text);
    }

    // A field the user or a file filled keeps its text; only an empty field
    // or one still showing a placeholder word takes the new word.
    template <class Field> void put(Field *w, bool overwrite, const QStringList &words, const QString &word)
    {
        if (!w)
            return;
        const QString current = fieldText(w);
        // With overwrite false, a species combo showing "H.sapiens" keeps it, while one showing
        // "Especie" or nothing takes the new word.
        if (!overwrite && !current.isEmpty() && !words.contains(current))
            return;
        setFieldText(w, word);
    }
} // namespace

void RecordPanel::writePlaceholders(bool es, bool overwrite)
{
    // Clear all calls the origin "Origin", a language switch "Source".
    static constexpr TextPair kName { u"Name", u"Nombre" };
    static constexpr TextPair kSpecies { u"Species", u"Especie" };
    static constexpr TextPair kSource { u"Source", u"Origen" };
    static constexpr TextPair kOrigin { u"Origin", u"Origen" };
    put(Edit1, overwrite, { "Name", "Nombre" }, platform::text(kName, es));
    if (m_config.memoPlaceholder)
        put(Edit2, overwrite, { "Memo" }, QStringLiteral("Memo"));
    put(ComboBox1, overwrite, { "Vector" }, QStringLiteral("Vector"));
    put(ComboBox2, overwrite, { "Species", "Especie" }, platform::text(kSpecies, es));
    // Both "Source" and "Origin" are listed, so whichever word an earlier call wrote counts as a
    // placeholder and is replaced.
    put(ComboBox3, overwrite, { "Source", "Origen", "Origin" }, platform::text(overwrite ? kOrigin : kSource, es));
}

bool RecordPanel::copyFocused()
{
    // The memo is tried before the name; false comes back when neither exists or has focus,
    // leaving the copy to the caller.
    for (QLineEdit *e : { Edit2, Edit1 })
        if (e && e->hasFocus()) {
            e->copy();
            return true;
        }
    return false;
}

} // namespace yarwick::editor
