// The kits the windows share: the enzyme check list and the list of named
// sequences. The grid part is shown through the two database windows.
#include "core/restriction/catalogue.h"
#include "gui/enzymes/enzymechecklist.h"
#include "gui/seqlist/sequencelist.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <gtest/gtest.h>

using namespace yarwick;
using enzymes::Clicks;
using enzymes::EntryTexts;
using enzymes::EnzymeCheckList;
using restriction::SelectionState;

TEST(EnzymeCheckList, TextsAndClicksFollowTheWindowKind)
{
    // The Catalogue kind with Grayed clicks must give tristate rows whose last text matches the
    // catalogue's, while the Rflp kind with CheckOnly clicks gives two-state rows whose last text
    // is the catalogue's with its final two characters dropped.
    const QStringList catalogue = restriction::catalogueEntryTexts();
    const struct {
        EntryTexts texts;
        Clicks clicks;
        bool tristate;
        QString last;
    } cases[] = {
        { EntryTexts::Catalogue, Clicks::Grayed, true, catalogue.last() },
        { EntryTexts::Rflp, Clicks::CheckOnly, false, catalogue.last().chopped(2) },
    };
    for (const auto &c : cases) {
        const EnzymeCheckList list(QStringLiteral("CheckListBox1"), c.texts, c.clicks);
        EXPECT_EQ(list.objectName(), "CheckListBox1");
        // The ASSERT ends this case if the row count is off, so the row 241 lookup below only runs
        // on a list holding the full catalogue count.
        ASSERT_EQ(list.count(), restriction::kCatalogueSize);
        EXPECT_EQ(list.item(0)->text(), catalogue.first());
        // Row 241 is compared with the catalogue's last text, so the test treats it as the final
        // row.
        EXPECT_EQ(list.item(241)->text(), c.last);
        EXPECT_EQ(bool(list.item(7)->flags() & Qt::ItemIsUserTristate), c.tristate);
        EXPECT_FALSE(list.anySelected());
    }
}

TEST(EnzymeCheckList, StatesGoInAndOutInCatalogueOrder)
{
    EnzymeCheckList list(QStringLiteral("CheckListBox1"), EntryTexts::Catalogue, Clicks::Grayed);
    const SelectionState some[] = { SelectionState::Grayed, SelectionState::Unchecked, SelectionState::Checked };
    // Only three states are given, so only rows 0 to 2 change; row 3 keeps its Unchecked start, as
    // the check below shows.
    list.setStates(some);
    // Grayed maps to Qt::PartiallyChecked, Checked to Qt::Checked.
    EXPECT_EQ(list.item(0)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(list.item(2)->checkState(), Qt::Checked);
    EXPECT_EQ(list.states().mid(0, 4),
        (QList<SelectionState> {
            SelectionState::Grayed, SelectionState::Unchecked, SelectionState::Checked, SelectionState::Unchecked }));
    EXPECT_EQ(
        list.checkStates().mid(0, 3), (QList<Qt::CheckState> { Qt::PartiallyChecked, Qt::Unchecked, Qt::Checked }));
    // Indexes -1 and kCatalogueSize lie outside the rows and must be ignored, so the selection
    // below stays {0, 2, 241}.
    list.setState(-1, SelectionState::Checked);
    list.setState(restriction::kCatalogueSize, SelectionState::Checked);
    list.setState(241, SelectionState::Grayed);
    // Grayed rows count as selected next to Checked ones, which is why rows 0 and 241 appear.
    EXPECT_EQ(list.selectedEntries(), (QList<int> { 0, 2, 241 }));
    list.setAll(SelectionState::Unchecked);
    EXPECT_FALSE(list.anySelected());
    list.setAll(SelectionState::Grayed);
    // With every row Grayed, every row is selected.
    EXPECT_EQ(list.selectedEntries().size(), restriction::kCatalogueSize);
}

TEST(SequenceList, RecordsAreCheckedShownOnOneLineAndRenamedByTheirName)
{
    seqlist::SequenceList list(QStringLiteral("REsecuence1"));
    list.addRecord(QStringLiteral("rat>ACGT\nTTGG<"));
    list.addRecord(QStringLiteral("notes"));
    list.addRecord(QStringLiteral("long>") + QString(300, u'A') + u'<');
    // A newly added record starts checked.
    EXPECT_EQ(list.item(0)->checkState(), Qt::Checked);
    list.item(1)->setCheckState(Qt::Unchecked);
    // The stored texts keep the newline and all 300 A's, so display shortening never changes what
    // checkedRecords returns.
    EXPECT_EQ(list.checkedRecords(), (QStringList { "rat>ACGT\nTTGG<", "long>" + QString(300, u'A') + u'<' }));

    const auto *shown = static_cast<const QStyledItemDelegate *>(list.itemDelegate());
    const auto display = [&](int row) { return shown->displayText(list.item(row)->text(), QLocale()); };
    // The delegate shows a record on one line by dropping its newline.
    EXPECT_EQ(display(0), "rat>ACGTTTGG<");
    // A long record is cut for display: "long>" (5 characters) plus 195 A's keeps 200 characters,
    // then an ellipsis.
    EXPECT_EQ(display(2), "long>" + QString(195, u'A') + QStringLiteral("…"));

    // Renaming replaces the text before '>'; "notes" has no '>', so "n" is put in front, giving
    // "nnotes"; rows 3 and -1 do not exist and must change nothing.
    const struct {
        int row;
        const char *name;
        QString after;
    } renames[] = {
        { 0, "mouse", "mouse>ACGT\nTTGG<" },
        { 1, "n", "nnotes" },
        { 3, "none", QString() },
        { -1, "none", QString() },
    };
    for (const auto &r : renames) {
        list.renameRecord(r.row, QString::fromLatin1(r.name));
        // A null expected text marks a row that cannot be read back.
        if (!r.after.isNull()) {
            EXPECT_EQ(list.item(r.row)->text(), r.after) << r.name;
        }
    }
    // The out-of-range renames added no rows.
    EXPECT_EQ(list.count(), 3);
    list.setAllChecked(false);
    EXPECT_TRUE(list.checkedRecords().isEmpty());
    list.setAllChecked(true);
    EXPECT_EQ(list.checkedRecords().size(), 3);
}

TEST(SequenceList, PressAndMenuRequestTellTheWindow)
{
    seqlist::SequenceList list(QStringLiteral("REsecuence2"));
    // The resize makes the viewport big enough to contain the point (5, 5) used below.
    list.resize(200, 100);
    int touched = 0;
    QPoint menuAt;
    QObject::connect(&list, &seqlist::SequenceList::touched, [&] { ++touched; });
    QObject::connect(&list, &seqlist::SequenceList::menuRequested, [&](const QPoint &at) { menuAt = at; });
    QMouseEvent press(
        QEvent::MouseButtonPress, QPointF(5, 5), QPointF(105, 105), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &press);
    EXPECT_EQ(touched, 1);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(140, 150));
    QApplication::sendEvent(list.viewport(), &menu);
    // A context menu request also emits touched, and menuRequested carries the global point (140,
    // 150) rather than the local (5, 5).
    EXPECT_EQ(touched, 2);
    EXPECT_EQ(menuAt, QPoint(140, 150));
}
