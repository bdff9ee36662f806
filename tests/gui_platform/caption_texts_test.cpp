// Caption tables kept as data: which controls take a language's text, and
// which are left alone.
#include "gui/platform/language.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

using namespace yarwick;

TEST(CaptionTexts, EachKindOfControlTakesItsTextAndNullLeavesItAlone)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Designed"));
    // Parents each control to the window and gives it the object name the caption table refers to,
    // returning it so the casts below keep the concrete types.
    auto named = [&window](QWidget *w, const char *name) {
        w->setParent(&window);
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    auto *button = static_cast<QPushButton *>(named(new QPushButton(QStringLiteral("Close")), "Button"));
    auto *label = static_cast<QLabel *>(named(new QLabel(QStringLiteral("Size")), "Label"));
    auto *group = static_cast<QGroupBox *>(named(new QGroupBox(QStringLiteral("Sequence data")), "Group"));
    auto *edit = static_cast<QLineEdit *>(named(new QLineEdit(QStringLiteral("Name")), "Edit"));
    // An editable combo box whose edit text differs from its items shows that only the edit field
    // is renamed.
    auto *editable = static_cast<QComboBox *>(named(new QComboBox, "Editable"));
    editable->setEditable(true);
    editable->addItems({ QStringLiteral("H.sapiens"), QStringLiteral("X.laevis") });
    editable->setEditText(QStringLiteral("Species"));
    auto *fixed = static_cast<QComboBox *>(named(new QComboBox, "Fixed"));
    fixed->addItems({ QStringLiteral("one"), QStringLiteral("two") });
    auto *kept = static_cast<QLabel *>(named(new QLabel(QStringLiteral("pb")), "Kept"));

    // Each row is control name, English text, Spanish text; the empty name addresses the window
    // title, and Kept has a null English text with bp as its Spanish one.
    constexpr CaptionText table[] = {
        { u"", u"Designed", u"Diseñado" },
        { u"Button", u"Close", u"Cerrar" },
        { u"Label", u"Size", u"Tamaño" },
        { u"Group", u"Sequence data", u"Información de secuencia" },
        { u"Edit", u"Name", u"Nombre" },
        { u"Editable", u"Species", u"Especie" },
        { u"Fixed", u"one", u"uno" },
        { u"Kept", {}, u"bp" },
    };
    // true applies the Spanish column and false the English one, as the expectations after each
    // call show.
    platform::applyCaptionTexts(&window, table, true);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Diseñado"));
    EXPECT_EQ(button->text(), QStringLiteral("Cerrar"));
    EXPECT_EQ(label->text(), QStringLiteral("Tamaño"));
    EXPECT_EQ(group->title(), QStringLiteral("Información de secuencia"));
    EXPECT_EQ(edit->text(), QStringLiteral("Nombre"));
    EXPECT_EQ(editable->currentText(), QStringLiteral("Especie"));
    EXPECT_EQ(editable->count(), 2) << "the list keeps its items";
    EXPECT_EQ(fixed->currentText(), QStringLiteral("one")) << "a list without an edit field is not renamed";
    EXPECT_EQ(fixed->itemText(0), QStringLiteral("one"));
    // Kept read pb before, so bp here comes from its Spanish entry.
    EXPECT_EQ(kept->text(), QStringLiteral("bp"));

    // Switching back restores the designed English texts, so a table can be applied again in
    // either direction.
    platform::applyCaptionTexts(&window, table, false);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Designed"));
    EXPECT_EQ(edit->text(), QStringLiteral("Name"));
    EXPECT_EQ(editable->currentText(), QStringLiteral("Species"));
    // Kept still reads bp, the Spanish text from the first pass, since its English entry is null.
    EXPECT_EQ(kept->text(), QStringLiteral("bp")) << "a null English text leaves the control as it is";
}
