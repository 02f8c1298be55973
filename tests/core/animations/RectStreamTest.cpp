/*
 * Pins how a box stream lays its boxes out in bytes and answers an index outside them, and which
 * texts the number parser takes or refuses.
 */
#include "core/animations/RectStream.h"
#include "core/common/Numbers.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(RectStream, HoldsBoxesAsSixteenLittleEndianBytes) {
    TRectStream s;
    EXPECT_EQ(s.RectCount(), 0);
    s.AddRect({10, -20, -10, 0});
    s.AddRect({INT32_MIN, INT32_MAX, 1, -1});
    ASSERT_EQ(s.RectCount(), 2);
    ASSERT_EQ(s.Data().size(), 32u);
    EXPECT_EQ(s.Data()[0], 10);
    // The second field starts at byte 4; -20 is 0xFFFFFFEC stored lowest byte first, so EC comes
    // here and FF at byte 7.
    EXPECT_EQ(s.Data()[4], 0xEC);  // -20
    EXPECT_EQ(s.Data()[7], 0xFF);
    EXPECT_EQ(s.GetRect(0), (Rect{10, -20, -10, 0}));
    EXPECT_EQ(s.GetRect(1), (Rect{INT32_MIN, INT32_MAX, 1, -1}));
    // An index equal to the count, or below zero, gives a default box instead of failing.
    EXPECT_EQ(s.GetRect(2), Rect{});
    EXPECT_EQ(s.GetRect(-1), Rect{});
}

TEST(Numbers, Int32AfterSpacesReadsWhatTheNumberFieldsHold) {
    struct Case { const char* text; std::optional<std::int32_t> value; };
    // Leading spaces and one sign pass; a tab, a trailing blank or a value one past either 32-bit
    // limit gives no number.
    const Case cases[] = {
        {"0", 0}, {"  42", 42}, {"-7", -7}, {"+7", 7}, {"007", 7},
        {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt}, {"-2147483649", std::nullopt}, {"99999999999999999999", std::nullopt},
        {"", std::nullopt}, {" ", std::nullopt}, {"-", std::nullopt}, {"1-2", std::nullopt},
        {"5 ", std::nullopt}, {"\t5", std::nullopt}, {"0x10", std::nullopt}, {"$10", std::nullopt},
        {"1.5", std::nullopt}, {"- 1", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(numbers::parseInt32AfterSpaces(c.text), c.value) << '"' << c.text << '"';
}
