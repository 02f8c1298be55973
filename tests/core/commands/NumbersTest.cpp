/*
 * Checks the reading of whole numbers and doubles from text and the writing of doubles, by tables
 * of inputs with their expected results. Reading gives an optional that is empty when the text is
 * refused. The last test joins both directions and allows for the digits that writing drops.
 */
#include "core/common/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tessaron::numbers;

TEST(Numbers, Integers) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // The whole text must be one number: a blank at either end, a second sign or anything after
    // the digits refuses it. 2147483647 is read, and 2147483648 is refused instead of wrapping
    // round.
    const Case cases[] = {
        {"0", 0},           {"-1", -1},          {"+5", 5},       {"007", 7},
        {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", {}}, {"", {}},            {"-", {}},       {"+", {}},
        {"1-2", {}},        {"1.0", {}},         {"0x10", {}},    {"$10", {}},
        {" 1", {}},         {"1 ", {}},          {"--1", {}},     {"+-1", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseInt32(c.text), c.value) << c.text;
}

TEST(Numbers, Doubles) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Digits may be missing on one side of the point but not on both, so ".44" and "5." are read
    // and "." is not. A value too large for a double, 1e400, is refused and does not become
    // infinity.
    const Case cases[] = {
        {".44", 0.44}, {"5.", 5.0},   {"-8.1", -8.1}, {"+2.5", 2.5}, {"1e5", 1e5}, {"1E-3", 1e-3},
        {"-.5", -0.5}, {"0", 0.0},    {"", {}},       {".", {}},     {"-", {}},    {"inf", {}},
        {"nan", {}},   {"-inf", {}},  {"1e", {}},     {"1,5", {}},   {"1e400", {}}, {"0x1p3", {}},
        {"--1", {}},   {"+-1", {}},   {"1 ", {}},     {"e5", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseDouble(c.text), c.value) << c.text;
}

TEST(Numbers, DoublesAreWrittenWithFifteenDigitsAndAPoint) {
    struct Case {
        double value;
        const char* text;
    };
    // Rounding to fifteen digits comes before the choice of form: 999999999999999.9 rounds up to
    // 1E15 and takes the exponent, while 999999999999999 stays plain. On the small side 0.00001 is
    // plain and 0.0000099 has an exponent. Negative zero loses its sign.
    const Case cases[] = {
        {2.4, "2.4"},
        {1, "1"},
        {-8, "-8"},
        {0.44, "0.44"},
        {0, "0"},
        {-0.0, "0"},
        {100, "100"},
        {1234.5, "1234.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {-2.0 / 3, "-0.666666666666667"},
        {0.00001, "0.00001"},
        {0.0000099, "9.9E-6"},
        {-0.000001, "-1E-6"},
        {2.0 / 3 * 1e-7, "6.66666666666667E-8"},
        {123456789012345, "123456789012345"},
        {999999999999999, "999999999999999"},
        {1e15, "1E15"},
        {999999999999999.9, "1E15"},
        {1.5e20, "1.5E20"},
        {-4.5, "-4.5"},
        {1e300, "1E300"},
        {5e-324, "4.94065645841247E-324"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatDouble(c.value), c.text) << c.text;
    EXPECT_EQ(formatDouble(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(formatDouble(std::nan("")), "NAN");
}

TEST(Numbers, WrittenDoublesReadBack) {
    // Fifteen digits do not always restore the same double, so the error allowed grows with the
    // value: for -8.1 it is 8.1e-14.
    for (double v : {2.4, -8.1, 0.85, 1e-7, 123.456, 6.02e23, -1.0 / 7})
        EXPECT_NEAR(*parseDouble(formatDouble(v)), v, std::abs(v) * 1e-14) << v;
}
