// Record lines handed over by another window, read the way this window
// writes them: the name is what stands before the last ">".
#include "core/primers/multiwindow_texts.h"

#include <gtest/gtest.h>

using namespace yarwick::primers;

TEST(HandedRecordLine, NamesWithMarksKeepTheirRecordWhole)
{
    const struct {
        const char *in, *out;
    } cases[] = {
        { "Seq1>ACGT<", "Seq1>ACGT<" },
        { ">GGCC<", ">GGCC<" }, // an unnamed sequence keeps its empty label
        { "a>b>ACGT<", "ab>ACGT<" },
        { "x<y>AC<", "xy>AC<" },
        { "name>", "name>" }, // not a record line: unchanged
        { "", "" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(handedRecordLine(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST(SelectAllInLists, OnlyTheTwoFlagsSpeak)
{
    EXPECT_EQ(selectAllInListsText("En"), "Only sequences in the imnput text can be selected");
    EXPECT_EQ(selectAllInListsText("Es"), "Solo puede seleccionarse las secuencias en el texto de secuencias");
    EXPECT_TRUE(selectAllInListsText("IDIOMA").isEmpty());
}
