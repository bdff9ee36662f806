/*
 * Checks that longText reserves capacity for n characters while staying empty, and that
 * uninitialisedText returns exactly n characters, for n up to three million.
 */
#include "core/common/longtext.h"

#include <gtest/gtest.h>

using namespace yarwick;

TEST(LongText, RoomWithoutCharacters)
{
    for (const qsizetype n : { 0, 10, 3'000'000 }) {
        const QString room = text::longText(n);
        EXPECT_TRUE(room.isEmpty());
        EXPECT_GE(room.capacity(), n);
        EXPECT_EQ(text::uninitialisedText(n).size(), n);
    }
}
