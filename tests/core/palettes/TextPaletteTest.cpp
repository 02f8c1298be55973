/*
 * Covers the count-first text form of a palette, from the exact bytes written to the looser input
 * accepted. The writer always gives 256 entries in fixed-width lines; the reader takes fewer
 * entries, other blanks and other line ends. Refused text must raise an Error whose Portuguese
 * message says what is wrong, and must leave the palette unchanged.
 */
#include "PaletteTesting.h"
#include "core/palettes/PaletteFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace tessaron;
using namespace tessaron::testing;

TEST(TextPalette, WritesCountAnd256FixedWidthLines) {
    PaletteBlock p{};
    for (int c = 0; c < 3; ++c) p[3 + c] = 255;  // entry 1 white
    // Numbers of one, two and three digits show that each is padded on the left to the same width.
    p[6] = 1, p[7] = 22, p[8] = 133;
    const std::string text = palette::WriteTextPalette(p);
    EXPECT_EQ(text.substr(0, 5), "256\r\n");
    // A line is three fields of six characters plus CR and LF, 20 in all, so entry i starts at 5 +
    // 20 * i.
    EXPECT_EQ(text.substr(5, 20), "     0     0     0\r\n");
    EXPECT_EQ(text.substr(25, 20), "   255   255   255\r\n");
    EXPECT_EQ(text.substr(45, 20), "     1    22   133\r\n");
    EXPECT_EQ(text.size(), 5u + 256u * 20u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 257);
}

TEST(TextPalette, SavedFileLoadsBack) {
    QTemporaryDir dir;
    const PaletteBlock ramp = rampPalette();
    // The upper-case name must choose the text form both on saving and on loading.
    for (const char* name : {"a.pal", "B.PAL"}) {
        palette::SaveToFile(ramp, dir.filePath(name));
        const Bytes file = readFile(dir.filePath(name));
        EXPECT_EQ(std::string(file.begin(), file.end()), palette::WriteTextPalette(ramp));
        PaletteBlock back{};
        palette::LoadFromFile(back, dir.filePath(name));
        EXPECT_EQ(back, ramp) << name;
    }
}

TEST(TextPalette, AcceptsAnyBlanksAndLeavesUnlistedEntriesBlack) {
    struct Case {
        const char* text;
        std::vector<int> firstEntries;  // r, g, b of entries 0, 1, … that the text lists
    };
    const Case cases[] = {
        {"2\n1 2 3\n4 5 6\n", {1, 2, 3, 4, 5, 6}},
        {"2\r\n\t1\t2   3 \r\n+4 5 6", {1, 2, 3, 4, 5, 6}},
        {"2 ; count\n1 2 3 extra words\n4 5 6 7\n", {1, 2, 3, 4, 5, 6}},  // the rest of a line is passed over
        {"1\n1 2\n3 9 9\n", {1, 2, 3}},                                       // an entry may run onto the next line
        {"1\r1 2 3\r", {1, 2, 3}},                                            // lone CR line ends
        {"0\n", {}},
    };
    for (const Case& c : cases) {
        PaletteBlock p;
        // 99 appears in none of the expected results outside the listed entries, so a byte the
        // reader failed to blacken is noticed.
        p.fill(99);
        palette::ReadTextPalette(p, c.text);
        for (std::size_t i = 0; i < p.size(); ++i) {
            const int want = i < c.firstEntries.size() ? c.firstEntries[i] : 0;
            ASSERT_EQ(p[i], want) << c.text << " byte " << i;
        }
    }
}

TEST(TextPalette, UnreadableTextIsRefusedAndThePaletteStays) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"", "vazia"},
        {"  \r\n", "vazia"},
        {"JASC-PAL\r\n0100\r\n256\r\n", "linha 1"},
        {"257\n", "257"},
        {"-1\n", "-1"},
        {"2\n1 2 3\n4 x 6\n", "linha 3"},
        {"2\n1 2 3\n4 5", "termina"},
        {"1\n1 256 3\n", "fora de 0 a 255 na linha 2"},
        {"1\n1 -2 3\n", "fora de 0 a 255"},
        {"1\n1,2,3\n", "ilegível"},
        {"99999999999999999999999\n", "ilegível"},
    };
    const PaletteBlock ramp = rampPalette();
    for (const Case& c : cases) {
        PaletteBlock p = ramp;
        try {
            palette::ReadTextPalette(p, c.text);
            // Does not end the test, so the remaining texts are still tried.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.text << ": " << e.what();
        }
        // In the texts that break at the second entry the first one is good, so the reader may not
        // store colours before the whole text has passed.
        EXPECT_EQ(p, ramp) << c.text;
    }
}
