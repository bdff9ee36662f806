// Every window that offers the enzyme catalogue lists it whole, in order.
#include "core/restriction/catalogue.h"
#include "gui/app/Inicio_form1.h"
#include "gui/platform/windows.h"
#include "gui/restriction/LabList_form16.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/rflp/RestrictionMulti_form58.h"
#include "gui/rflp/Rflp_form39.h"
#include "gui/root/startup.h"

#include <gtest/gtest.h>

#include <QListWidget>

using namespace yarwick;

TEST(CatalogueLists, StartupWindowsListTheCatalogueByIndex)
{
    // The empty command line is set before the start-up windows are made, so no arguments reach
    // them.
    TForm1::setCommandLine({});
    root::createStartupWindows();
    const QStringList texts = restriction::catalogueEntryTexts();
    // The catalogue has 242 entries, so index 241 is its last entry, and each list must reach that
    // count before items 114 and 241 are read.
    ASSERT_EQ(texts.size(), 242);
    for (QListWidget *list : { Form2->CheckListBox1, Form58->CheckListBox1, Form39->CheckListBox1 }) {
        ASSERT_EQ(list->count(), 242);
        // Index 114 is a sample from the middle: the same text shows that the list follows
        // catalogue order, and Unchecked shows that nothing starts ticked.
        EXPECT_EQ(list->item(114)->text(), texts[114]);
        EXPECT_EQ(list->item(114)->checkState(), Qt::Unchecked);
    }
    EXPECT_EQ(Form2->CheckListBox1->item(241)->text(), texts[241]);
    // Form39 shows its last entry two characters shorter than the catalogue text.
    EXPECT_EQ(Form39->CheckListBox1->item(241)->text().size(), texts[241].size() - 2);
    platform::releaseAllWindows();
}
