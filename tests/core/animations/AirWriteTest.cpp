/*
 * Pins the text that `SaveToText` produces and checks that reading it back gives equal actions
 * and, on a further save, the same bytes. The layout, round-trip and file tests share the document
 * from `sampleDocument`, while the expected texts start from `ownHeader`. Two tests settle how a
 * header at the top of a file is told apart from the first action's comment. The last one takes
 * the same document through a real file.
 */
#include "AirTestSupport.h"

#include "core/common/Product.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;
using tessaron::testing::airText;
using tessaron::testing::boxes;
using tessaron::testing::readAir;

namespace {

// One action uses nearly every field, the other has no comment, name or frames, so a single save
// shows both the full and the barest layout.
TAIR sampleDocument() {
    TAIR air;
    TAIRAction stand;
    stand.Comment = "; Standing\r\n; two lines";
    stand.Name = "Stand";
    stand.Number = 0;
    TAIRFrame f;
    f.Group = 0;
    f.Image = 0;
    f.Time = 10;
    // This flag decides the word in the list's header: `Clsn2Default: 2` here, plain `Clsn2: 1`
    // for the second frame, which leaves it unset.
    f.Clsn2Default = true;
    f.Clsn2 = boxes({{-13, 0, 16, -79}, {5, -79, -7, -93}});
    stand.Frames.push_back(f);
    TAIRFrame g;
    g.LoopStart = true;
    g.Group = 5;
    g.Image = 1;
    g.X = -3;
    g.Y = 40;
    g.Time = -1;
    g.Flip = "VH";
    g.Color = "A";
    g.Clsn1 = boxes({{-1, -2, -3, -4}});
    g.Clsn1Default = true;
    g.Clsn2 = boxes({{1, 2, 3, 4}});
    stand.Frames.push_back(g);
    air.Actions.push_back(stand);

    TAIRAction empty;
    empty.Number = -7;
    air.Actions.push_back(empty);
    return air;
}

// Ends in a line end plus a blank line, four characters in all. Tests that need the header as a
// comment cut exactly those four, so a change to the ending must be matched there.
std::string ownHeader() {
    return std::string(";Criado no Tessaron\r\n;") + product::kWebAddress + "\r\n;" + product::kAuthorEmail +
           "\r\n;----------------------------------\r\n\r\n";
}

}  // namespace

TEST(AirWrite, CanonicalLayout) {
    // Within a frame the order is fixed: Clsn1, Clsn2, `Loopstart`, then the frame line. An empty
    // comment still takes a line, and an empty name still writes its semicolon, as the second
    // action shows. Two blank lines close each action, and one more line end closes the document.
    const std::string expected = ownHeader() +
        "; Standing\r\n; two lines\r\n"
        ";Stand\r\n"
        "[Begin Action 0]\r\n"
        "Clsn2Default: 2\r\n"
        " Clsn2[0] = -13, 0, 16, -79\r\n"
        " Clsn2[1] = 5, -79, -7, -93\r\n"
        "0, 0, 0, 0, 10, , \r\n"
        "Clsn1Default: 1\r\n"
        " Clsn1[0] = -1, -2, -3, -4\r\n"
        "Clsn2: 1\r\n"
        " Clsn2[0] = 1, 2, 3, 4\r\n"
        "Loopstart\r\n"
        "5, 1, -3, 40, -1, VH, A\r\n"
        "\r\n\r\n"
        "\r\n"
        ";\r\n"
        "[Begin Action -7]\r\n"
        "\r\n\r\n"
        "\r\n";
    EXPECT_EQ(sampleDocument().SaveToText(), expected);
    EXPECT_EQ(TAIR().SaveToText(), ownHeader() + "\r\n");
}

TEST(AirWrite, AnEmptyListWritesItsHeaderAndReadsBackAsNone) {
    TAIR air;
    air.Actions.emplace_back();
    TAIRFrame f;
    // An engaged but empty list is not the same as no list: it writes a header with count 0, where
    // an unset one writes nothing. The frame's untouched group and image appear as -1.
    f.Clsn1 = TRectStream{};
    f.Clsn2 = TRectStream{};
    f.Clsn2Default = true;
    air.Actions[0].Frames.push_back(f);
    const std::string text = air.SaveToText();
    EXPECT_NE(text.find("\r\nClsn1: 0\r\nClsn2Default: 0\r\n-1, -1, 0, 0, 0, , \r\n"), std::string::npos);
    // No box line follows either header, so neither list is made again; the flag is.
    const TAIRFrame back = readAir(text).air.Actions.at(0).Frames.at(0);
    EXPECT_FALSE(back.Clsn1.has_value());
    EXPECT_FALSE(back.Clsn2.has_value());
    EXPECT_TRUE(back.Clsn2Default);
}

TEST(AirWrite, LongFlipAndColorAreCutToTheirWidth) {
    TAIR air;
    air.Actions.emplace_back();
    TAIRFrame f;
    f.Flip = "HHHHHHHHHHHH";
    f.Color = "abcdefghijkl";
    air.Actions[0].Frames.push_back(f);
    // Both texts have 12 characters and keep their first 10, so the colour loses `k` and `l`.
    EXPECT_NE(air.SaveToText().find("-1, -1, 0, 0, 0, HHHHHHHHHH, abcdefghij\r\n"), std::string::npos);
}

TEST(AirWrite, WriteReadWriteIsByteIdentical) {
    const TAIR air = sampleDocument();
    const std::string once = air.SaveToText();
    auto back = readAir(once);
    EXPECT_TRUE(back.warnings.empty());
    // Our own header does not become the first action's comment.
    EXPECT_EQ(back.air.Actions, air.Actions);
    EXPECT_EQ(back.air.SaveToText(), once);
    EXPECT_EQ(readAir(back.air.SaveToText()).air.SaveToText(), once);

    // Also when the first action has no comment of its own.
    TAIR bare = air;
    bare.Actions[0].Comment.clear();
    const std::string bareText = bare.SaveToText();
    EXPECT_EQ(readAir(bareText).air.Actions, bare.Actions);
    EXPECT_EQ(readAir(bareText).air.SaveToText(), bareText);
}

TEST(AirWrite, AHeaderAlreadyDoubledByEarlierSavesStaysAsItIs) {
    const std::string own = ownHeader().substr(0, ownHeader().size() - 4);
    // The first copy belongs to the save, the second stands where the first action's comment goes.
    // Reading takes off one copy only, and saving puts one back, so the text neither grows nor
    // shrinks.
    const std::string doubled = ownHeader() + own + "\r\n; Stand\r\n;\r\n[Begin Action 0]\r\n\r\n\r\n\r\n";
    auto r = readAir(doubled);
    ASSERT_EQ(r.air.Actions.size(), 1u);
    EXPECT_EQ(r.air.Actions[0].Comment, own + "\r\n; Stand");
    EXPECT_EQ(r.air.SaveToText(), doubled);
}

TEST(AirWrite, AHeaderThatIsNotOursStaysInTheComment) {
    const std::string foreign = ";Criado no Tessaron\r\n;http://elsewhere.example\r\n;someone@example.org\r\n;" +
                                std::string(34, '-');
    // The first line matches our header but the address lines differ, so the block is kept whole.
    // The blank lines after it do not become part of the comment.
    auto r = readAir(foreign + "\r\n\r\n\r\n;\r\n[Begin Action 3]\r\n");
    ASSERT_EQ(r.air.Actions.size(), 1u);
    EXPECT_EQ(r.air.Actions[0].Comment, foreign);
    // Only the first action's comment is looked at.
    TAIR two;
    two.Actions.resize(2);
    // Here the header's text is the second action's own comment, and it must survive the round
    // trip unchanged.
    two.Actions[1].Comment = ownHeader().substr(0, ownHeader().size() - 4);
    EXPECT_EQ(readAir(two.SaveToText()).air.Actions, two.Actions);
}

TEST(AirWrite, ReadWriteReadKeepsTheDocumentOfAHandWrittenFile) {
    // Mixes lower-case keywords, missing or extra spaces and a remark after an action header. The
    // save need not repeat this spelling; the actions read from it must be equal.
    auto first = readAir(airText({
        "; hand written", "", "; Stand", "[Begin Action 0]", "Clsn2Default: 1", "Clsn2[0]=1,2,3,4", "0,0,0,0,5,h,a",
        "loopstart", "1,1,1,1,-1", "", "; Walk", "[begin action 20] ; trailing", "clsn1: 1", " clsn1[0] = -1,-2,-3,-4",
        "20,0, 0,0, 3, V",
    }));
    ASSERT_TRUE(first.warnings.empty());
    auto second = readAir(first.air.SaveToText());
    EXPECT_TRUE(second.warnings.empty());
    EXPECT_EQ(second.air.Actions, first.air.Actions);
}

TEST(AirWrite, SaveToFileReplacesTheFileAndReportsFailure) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("out.air");
    {
        // The inner scope closes the file before the save, so the old content is on disk and no
        // handle is open when it is replaced.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older and longer content than the new file will have .....................................");
    }
    const TAIR air = sampleDocument();
    air.SaveToFile(path);
    TAIR back;
    back.LoadFromFile(path);
    EXPECT_EQ(back.Actions, air.Actions);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The old content has to be gone entirely: a leftover tail would make this comparison of bytes
    // fail.
    EXPECT_EQ(written.readAll().toStdString(), air.SaveToText());

    EXPECT_THROW(air.SaveToFile(dir.filePath("no/such/folder/x.air")), Error);
    EXPECT_THROW(back.LoadFromFile(dir.filePath("missing.air")), Error);
}
