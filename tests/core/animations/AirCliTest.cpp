/*
 * Runs the info, save, gif and frames verbs on files in a temporary directory and checks the exit
 * code, the two output streams and the files written. Input that reads with warnings still gives
 * code 0, with the line numbers on the error stream; a refused call gives code 1 and a message.
 * writeGifFiles makes the animation, sprite and palette files that the gif and frames tests share.
 * Where it can, a test compares the command's result with what the core classes give for the same
 * files.
 */
#include "AirTestSupport.h"
#include "CliRun.h"
#include "GifStructure.h"
#include "Kinds.h"
#include "SpriteTesting.h"

#include "Corpus.h"
#include "core/animations/ActionGif.h"
#include "core/common/FileIO.h"
#include "core/palettes/PaletteFile.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <climits>

#include <gtest/gtest.h>

#include <sstream>

using namespace tessaron;
using namespace tessaron::cli;

namespace {

tessaron::testing::CliRun air(const std::string& verb, const Args& args) { return tessaron::testing::runKind(kAirKind, verb, args); }

// The file lives as long as dir, which deletes its contents when it is destroyed.
QString writeTemp(const QTemporaryDir& dir, const char* name, const std::string& text) {
    const QString path = dir.filePath(name);
    writeFileAtomic(path, text);
    return path;
}

}  // namespace

TEST(AirCli, InfoPrintsEveryActionAndFrame) {
    QTemporaryDir dir;
    const QString in = writeTemp(dir, "a.air", tessaron::testing::airText({
        "; c", "; Stand", "[Begin Action 7]", "Clsn2Default: 1", " Clsn2[0] = 1, -2, 3, 4", "Clsn1: 0",
        " Clsn1[0] = x", "Loopstart", "0,1, 2,-3, 4, h, a", "bad line, 1", "[Begin Action 8]",
    }));
    auto r = air("info", {in.toStdString()});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "warning: line 7\nwarning: line 10\n") << "a box under a count of 0, a bad frame";
    // The flags h and a are read as capitals, and the Loopstart line marks the frame below it.
    // Clsn1 with a count of 0 gives null, not an empty list.
    Json frame = Json::object({{"group", 0}, {"image", 1}, {"x", 2}, {"y", -3}, {"time", 4}, {"flip", "H"},
                               {"color", "A"}, {"loopstart", true}, {"clsn1_default", false},
                               {"clsn2_default", true}, {"clsn1", nullptr},
                               {"clsn2", Json::array({Json::array({1, -2, 3, 4})})},
                               {"xscale", nullptr}, {"yscale", nullptr}, {"angle", nullptr},
                               {"interpolate", Json::array()}});
    // A frame line that cannot be read still counts as a frame, with zeros and empty fields; even
    // its readable 1 is not kept.
    Json bad = Json::object({{"group", 0}, {"image", 0}, {"x", 0}, {"y", 0}, {"time", 0}, {"flip", ""},
                             {"color", ""}, {"loopstart", false}, {"clsn1_default", false},
                             {"clsn2_default", false}, {"clsn1", nullptr}, {"clsn2", nullptr},
                             {"xscale", nullptr}, {"yscale", nullptr}, {"angle", nullptr},
                             {"interpolate", Json::array()}});
    Json expected = Json::object({{"actions", Json::array({
        Json::object({{"number", 7}, {"name", " Stand"}, {"comment", "; c"},
                      {"frames", Json::array({frame, bad})}}),
        Json::object({{"number", 8}, {"name", ""}, {"comment", ""}, {"frames", Json::array()}}),
    })}});
    // The whole text is compared, so the order of the keys and the indent of 2 count too.
    EXPECT_EQ(r.out, expected.dump(2));
}

TEST(AirCli, InfoGivesTheEngines11Fields) {
    QTemporaryDir dir;
    const QString in = writeTemp(dir, "a.air", tessaron::testing::airText({
        "[Begin Action 1]", "0,0, 0,0, 5, , , 1.1", "Interpolate Scale", "Interpolate Offset",
        "15,4, 0,0, 5, ,A, 1.5,2, -45",
    }));
    auto r = air("info", {in.toStdString()});
    EXPECT_EQ(r.code, 0);
    // The two Interpolate lines stand under the first frame but belong to the second, so the first
    // has an empty list. A scale given alone is the x scale; the y scale and the angle stay null.
    EXPECT_NE(r.out.find("\"xscale\": 1.1,\n          \"yscale\": null,\n          \"angle\": null,\n          "
                         "\"interpolate\": []"),
              std::string::npos)
        << r.out;
    // Offset comes before scale although the file names scale first.
    EXPECT_NE(r.out.find("\"xscale\": 1.5,\n          \"yscale\": 2,\n          \"angle\": -45,\n          "
                         "\"interpolate\": [\n            \"offset\",\n            \"scale\"\n          ]"),
              std::string::npos)
        << r.out;
}

TEST(AirCli, SaveWritesTheCanonicalLayout) {
    QTemporaryDir dir;
    const std::string text = tessaron::testing::airText({"[Begin Action 1]", "x", "1,2,3,4,5", "1,2"});
    const QString in = writeTemp(dir, "in.air", text);
    const QString out = dir.filePath("out.air");
    auto r = air("save", {in.toStdString(), out.toStdString()});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "warning: line 4\n");
    TAIR expected;
    expected.LoadFromText(text);
    EXPECT_EQ(readWholeTextFile(out), expected.SaveToText());
}

TEST(AirCli, RefusesWrongCalls) {
    QTemporaryDir dir;
    for (const auto& [verb, args] : std::vector<std::pair<std::string, Args>>{
             {"info", {}}, {"save", {"a"}}, {"frobnicate", {"a"}},
             {"info", {dir.filePath("missing.air").toStdString()}}}) {
        const auto r = air(verb, args);
        EXPECT_EQ(r.code, 1) << verb;
        EXPECT_FALSE(r.err.empty()) << verb;
    }
}

TEST(AirCli, WorksOnTheCorpus) {
    TESSARON_REQUIRE_CORPUS();
    QTemporaryDir dir;
    for (const QString& file : tessaron::testing::corpusFiles({"*.air"})) {
        auto info = air("info", {file.toStdString()});
        EXPECT_EQ(info.code, 0);
        EXPECT_EQ(info.err, "");
        EXPECT_EQ(info.out.substr(0, 1), "{");
        const QString out = dir.filePath("out.air");
        EXPECT_EQ(air("save", {file.toStdString(), out.toStdString()}).code, 0);
        TAIR a, b;
        a.LoadFromFile(file);
        b.LoadFromFile(out);
        // The actions are compared, not the bytes of the files, because save may lay the text out
        // differently.
        EXPECT_EQ(a.Actions, b.Actions);
    }
}

namespace {

// Two sprites of a global file whose sprite 0 shares a palette, so that the
// editor asks for one; and an action that shows them at (15, 0) and (0, 20).
struct GifFiles {
    QString air, sff, palette;
};

GifFiles writeGifFiles(const QTemporaryDir& dir) {
    using namespace tessaron::testing;
    TSFF sff;
    // Both sprites lose their palettes, so the colours have to come from the palette file or from
    // a display palette left empty.
    sff.Sprites.push_back(spriteWith(withoutPalette(pcx8(10, 10, 1)), 1, 0, 1));
    sff.Sprites.push_back(spriteWith(withoutPalette(pcx8(8, 6, 2)), 1, 1, 1));
    sff.Sprites[1]->AxisX = 2;
    sff.Sprites[1]->AxisY = 3;
    sff.setPaletteType(PaletteType::Global);
    // Action 13 has no frames, for the test of refused calls.
    GifFiles f{writeTemp(dir, "a.air", airText({"[Begin Action 12]", "1,0, 33,23, 10", "1,1, 20,46, 4, H",
                                                "[Begin Action 13]"})),
               dir.filePath("a.sff"), dir.filePath("p.act")};
    sff.Save(f.sff);
    PaletteBlock block{};
    // The cast keeps the low 8 bits, so byte 37 is 259 - 256 = 3.
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = std::uint8_t(i * 7);
    palette::SaveToFile(block, f.palette);
    return f;
}

std::string s(const QString& q) { return q.toStdString(); }

}  // namespace

TEST(AirCli, GifOfAnActionAsTheEditorBuildsItAfterOpeningBothFiles) {
    QTemporaryDir dir;
    const GifFiles f = writeGifFiles(dir);
    const QString out = dir.filePath("out.gif");
    auto r = air("gif", {s(f.air), s(f.sff), "12", s(out), "--palette", s(f.palette)});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "2 frames written\n");
    const Bytes bytes = readWholeFile(out);
    const auto gif = tessaron::testing::readGifStructure(bytes);
    ASSERT_EQ(gif.images.size(), 2u);
    EXPECT_EQ(gif.images[0].delay, 17);
    EXPECT_EQ(gif.images[1].delay, 7);
    // In the view the first picture is at 33 + 7 = 40 and the mirrored second at 27 + 2 - 8 = 21.
    // The second is the leftmost, so the first lies 40 - 21 = 19 from the edge, and the screen is
    // 40 + 10 - 21 = 29 wide.
    EXPECT_EQ((std::vector<int>{gif.images[0].left, gif.images[0].top}), (std::vector<int>{19, 0}));
    // Mirrored, the second picture's left is the cross mark (27) + axis - width.
    EXPECT_EQ((std::vector<int>{gif.images[1].left, gif.images[1].top}), (std::vector<int>{0, 20}));
    EXPECT_EQ(gif.width, 29);

    // The same as the core makes with the palette the editor asked for.
    TAIR a;
    a.LoadFromFile(f.air);
    TSFF sff;
    sff.Load(f.sff);
    TSpriteDisplayState state;
    // True here is what makes the editor ask for a palette; the one from the file is then put into
    // the state.
    ASSERT_TRUE(TakeOpeningPalette(sff, state));
    PaletteBlock block{};
    palette::LoadFromFile(block, f.palette);
    state.setDisplayPalette(block);
    EXPECT_EQ(bytes, ActionGif(a.Actions[0], sff, state));

    // Without the palette file the colours are those of a palette left empty.
    ASSERT_EQ(air("gif", {s(f.air), s(f.sff), "12", s(out)}).code, 0);
    TSpriteDisplayState empty;
    TakeOpeningPalette(sff, empty);
    // The second run wrote over out.gif, so the file is read anew; bytes still holds the first
    // result.
    EXPECT_EQ(readWholeFile(out), ActionGif(a.Actions[0], sff, empty));
}

TEST(AirCli, FramesGivesThePicturesAndPlacesOfTheGif) {
    QTemporaryDir dir;
    const GifFiles f = writeGifFiles(dir);
    auto r = air("frames", {s(f.air), s(f.sff), "12", s(dir.filePath("frames")), "--palette", s(f.palette)});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"width\": 29"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"left\": 19"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"top\": 20"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"delay\": 7"), std::string::npos) << r.out;
    const QImage second(dir.filePath("frames/1.png"));
    // The picture has the sprite's own size, 8 x 6, not that of the 29-pixel-wide screen; its
    // place is in the printed left and top.
    ASSERT_EQ(second.size(), QSize(8, 6));
    EXPECT_EQ(qAlpha(second.color(0)), 0) << "colour 0 is transparent, as in the GIF";
}

TEST(AirCli, FramesNameTheFrameAndTickEachPictureShows) {
    // Frame 0 moves towards frame 1 (its Interpolate line): a picture at
    // ticks 0 and 2 of its 4, then frame 1.
    QTemporaryDir dir;
    const GifFiles f = writeGifFiles(dir);
    const QString moving = writeTemp(dir, "m.air", tessaron::testing::airText({"[Begin Action 14]", "1,0, 0,0, 4", "Interpolate Offset",
                                                             "1,1, 8,0, 4"}));
    auto r = air("frames", {s(moving), s(f.sff), "14", s(dir.filePath("frames"))});
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<std::pair<int, int>> shows;
    // The offsets 9 and 8 are the lengths of the two keys with quotes, colon and space, and stoi
    // stops at the first character after the digits. The tick is searched for from its frame's
    // position, so the pairs stay together.
    for (std::size_t at = r.out.find("\"frame\": "); at != std::string::npos; at = r.out.find("\"frame\": ", at + 1)) {
        const std::size_t tick = r.out.find("\"tick\": ", at);
        ASSERT_NE(tick, std::string::npos);
        shows.emplace_back(std::stoi(r.out.substr(at + 9)), std::stoi(r.out.substr(tick + 8)));
    }
    // The moving frame gives a picture at every second tick; frame 1 has nothing to move towards
    // and gives one for its 4 ticks.
    EXPECT_EQ(shows, (std::vector<std::pair<int, int>>{{0, 0}, {0, 2}, {1, 0}})) << r.out;
}

TEST(AirCli, GifRefusesWhatItCannotMake) {
    QTemporaryDir dir;
    const GifFiles f = writeGifFiles(dir);
    const std::string out = s(dir.filePath("out.gif"));
    // Each list has at least three entries, which args[2] in the messages below needs.
    const std::vector<Args> calls = {
        {s(f.air), s(f.sff), "99", out},                     // no such action
        {s(f.air), s(f.sff), "13", out},                     // an action without frames
        {s(f.air), s(f.sff), "twelve", out},                 // no number
        {s(f.air), s(f.sff), "12", out, "--pal", s(f.palette)},
        {s(f.air), s(f.sff), "12"},
        {s(f.air), s(dir.filePath("missing.sff")), "12", out},
    };
    for (const Args& args : calls) {
        const auto r = air("gif", args);
        EXPECT_EQ(r.code, 1) << args[2];
        EXPECT_FALSE(r.err.empty()) << args[2];
    }
    // No refused call may leave a GIF behind, not even an empty one.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("out.gif")));
}

TEST(AirCli, GifOfKungFuMansLongestAction) {
    TESSARON_REQUIRE_CORPUS();
    QTemporaryDir dir;
    const QString out = dir.filePath("kfm.gif");
    auto r = air("gif", {s(tessaron::testing::corpusFile("kfm/kfm.air")), s(tessaron::testing::corpusFile("kfm/kfm.sff")),
                         "3000", s(out)});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "32 frames written\n");
    const auto gif = tessaron::testing::readGifStructure(readWholeFile(out));
    ASSERT_EQ(gif.images.size(), 32u);
    // The start value is above any coordinate, so the first image replaces it. A minimum of 0 both
    // ways shows that the screen begins at the pictures' edge, with no empty margin at the left or
    // top.
    int left = INT_MAX, top = INT_MAX;
    for (const auto& img : gif.images) {
        left = std::min(left, img.left);
        top = std::min(top, img.top);
        EXPECT_LE(img.left + img.width, gif.width);
        EXPECT_LE(img.top + img.height, gif.height);
        EXPECT_EQ(img.localColours, 0) << "the frames share the global table";
    }
    EXPECT_TRUE(gif.globalColours);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 0);
}
