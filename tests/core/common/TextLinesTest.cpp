/*
 * Checks the text helpers: splitting into lines, the forms in which a numbered line can be asked
 * for, removing the program's own header from a comment, and trimming and lowering.
 */
#include "core/common/Product.h"
#include "core/common/TextLines.h"

#include <gtest/gtest.h>

using namespace tessaron::text;

TEST(TextLines, SplitsOnEveryLineEndForm) {
    struct Case { std::string text; std::vector<std::string> lines; };
    // CR LF is one line end, but LF CR is two. In "a\r\r\nb" the first CR ends "a" and the CR LF
    // ends an empty line. An end at the very end of the text opens no further line.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\n\nb", {"a", "", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"\n\r", {"", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitLines(c.text), c.lines) << c.text;
}

TEST(TextLines, LineZeroIsTheAddedEmptyLine) {
    TextLines t("[Begin Action 10] ; first\r\nClsn2: 1\r\n");
    ASSERT_EQ(t.last(), 2);
    EXPECT_EQ(t.raw(0), "");
    EXPECT_EQ(t.raw(1), "[Begin Action 10] ; first");
    // cut drops the comment but keeps the blank before it; test is the same text in lower case.
    EXPECT_EQ(t.cut(1), "[Begin Action 10] ");
    EXPECT_EQ(t.test(1), "[begin action 10] ");
    EXPECT_EQ(t.test(2), "clsn2: 1");
}

TEST(TextLines, OwnHeaderLeavesTheFirstCommentOnlyWhenItMatchesExactly) {
    const std::string header = fileHeader();
    ASSERT_EQ(header.substr(0, 20), ";Criado no Tessaron\r");
    ASSERT_EQ(header.substr(header.size() - 4), "\r\n\r\n");
    // The four comment lines, as a reader gathers them (joined by CR LF).
    const std::string own = header.substr(0, header.size() - 4);

    EXPECT_EQ(withoutOwnHeader(own), "");
    EXPECT_EQ(withoutOwnHeader(own + "\r\n; Standing"), "; Standing");
    EXPECT_EQ(withoutOwnHeader("; Standing"), "; Standing");
    EXPECT_EQ(withoutOwnHeader(own + "x"), own + "x");
    // Another product's address is somebody's comment, not our header.
    EXPECT_EQ(withoutOwnHeader(";Criado no Tessaron\r\n;http://other\r\n;a@b\r\n;" + std::string(34, '-')),
              ";Criado no Tessaron\r\n;http://other\r\n;a@b\r\n;" + std::string(34, '-'));
}

TEST(TextLines, TrimAndLower) {
    EXPECT_EQ(trim("  a b \t"), "a b");
    EXPECT_EQ(trimLeft(" \tx "), "x ");
    // A byte outside ASCII stays as it is.
    EXPECT_EQ(toLowerAscii("StateDef \xC9"), "statedef \xC9");
}
