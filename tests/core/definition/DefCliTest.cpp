/*
 * Runs the verbs of the def command through runKind and checks the exit code, the output and the
 * error text. The info test compares one small file's whole JSON output. The save test needs the
 * corpus: it saves to a new file, then over a file that is both input and output, and then goes
 * through the failures.
 */
#include "CliRun.h"
#include "Kinds.h"

#include "Corpus.h"
#include "core/common/FileIO.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sstream>

using namespace tessaron::cli;

namespace {

using Result = tessaron::testing::CliRun;
Result def(const std::string& verb, const Args& args) { return tessaron::testing::runKind(kDefKind, verb, args); }

}  // namespace

TEST(DefCli, InfoListsTheKeysAsTheFileWritesThem) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("a.def");
    // The source tries several things at once: \xE3 is a single byte that must come out as the two
    // UTF-8 bytes C3 A3, "ST9" must be matched in spite of its capitals, and pal2 must land in the
    // second of twelve slots. Keys that are absent come out empty, except pal.defaults, which has
    // a default.
    tessaron::writeFileAtomic(file, std::string("[Info]\r\nname = \"Jo\xE3o\" ;x\r\nversiondate=1\r\n[ja.Info]\r\n"
                                                "[Files]\r\npal2=b.act\r\nST9 = st9.cns\r\n[Palette Keymap]\r\n"));
    const Result r = def("info", {file.toStdString()});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string expected =
        "{\"name\":\"Jo\xC3\xA3o\",\"displayname\":\"\",\"versiondate\":\"1\",\"mugenversion\":\"\","
        "\"author\":\"\",\"pal.defaults\":\"1,2,3,4,5\",\"sprite\":\"\",\"sound\":\"\",\"anim\":\"\","
        "\"cmd\":\"\",\"cns\":\"\",\"st\":\"\",\"st0\":\"\",\"st1\":\"\",\"st2\":\"\",\"st3\":\"\",\"st4\":\"\","
        "\"st5\":\"\",\"st6\":\"\",\"st7\":\"\",\"st8\":\"\",\"st9\":\"st9.cns\",\"stcommon\":\"\","
        "\"intro.storyboard\":\"\",\"ending.storyboard\":\"\","
        "\"pal\":[\"\",\"b.act\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"],"
        "\"kept_sections\":[\"ja.Info\",\"Palette Keymap\"]}";
    // Blanks and line ends outside strings are dropped, so the comparison does not hang on the
    // indentation; "Palette Keymap" keeps its blank because it is inside a string.
    std::string compact;
    bool inString = false;
    for (std::size_t i = 0; i < r.out.size(); ++i) {
        const char c = r.out[i];
        // A quote after a backslash belongs to the string's text and does not end it. The test for
        // i == 0 keeps the index from going below zero.
        if (c == '"' && (i == 0 || r.out[i - 1] != '\\')) inString = !inString;
        if (inString || (c != ' ' && c != '\n')) compact += c;
    }
    EXPECT_EQ(compact, expected);
}

TEST(DefCli, SaveRoundTripsAndReportsFailures) {
    TESSARON_REQUIRE_CORPUS();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string out = dir.filePath("kfm.def").toStdString();
    const std::string in = tessaron::testing::corpusFile("kfm/kfm.def").toStdString();
    // A new file gets the lines of the file read, as an existing one does.
    ASSERT_EQ(def("save", {in, out}).code, 0);
    std::string saved = tessaron::readWholeTextFile(QString::fromStdString(out));
    EXPECT_TRUE(saved.starts_with("; Definition file for Kung Fu Man\r\n")) << saved;
    // The key's line is written anew without blanks around the equals sign, while the comment and
    // the blanks before it stay.
    EXPECT_NE(saved.find("\r\n[Info]\r\nname=\"Kung Fu Man\"        ;Name of character\r\n"), std::string::npos);
    tessaron::writeFileAtomic(QString::fromStdString(out), tessaron::readWholeTextFile(QString::fromStdString(in)));
    // Input and output are the same path, so the file must be read in full before it is replaced.
    ASSERT_EQ(def("save", {out, out}).code, 0);
    saved = tessaron::readWholeTextFile(QString::fromStdString(out));
    EXPECT_TRUE(saved.starts_with("; Definition file for Kung Fu Man\r\n")) << saved;
    EXPECT_NE(saved.find("; Files for the player\r\n[Files]\r\n"), std::string::npos);

    const Result info = def("info", {out});
    EXPECT_NE(info.out.find("\"sprite\": \"kfm.sff\""), std::string::npos) << info.out;

    const std::string bad = dir.filePath("missing/x.def").toStdString();
    const Result failed = def("save", {in, bad});
    EXPECT_NE(failed.code, 0);
    // Compared whole, so nothing may be added to the message, not even a line end.
    EXPECT_EQ(failed.err, "Não foi possível gravar em " + bad + ": a pasta não existe.");

    const std::string missing = dir.filePath("nothing.def").toStdString();
    EXPECT_NE(def("info", {missing}).err.find("nothing.def"), std::string::npos) << "a missing input is an error";
    // Asking about a missing file must not create it.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(missing)));
    EXPECT_NE(def("info", {dir.path().toStdString()}).code, 0) << "a folder";
    EXPECT_EQ(def("info", {}).err, "usage: tessaron-cli def info FILE");
    EXPECT_NE(def("frob", {in}).err.find("unknown verb"), std::string::npos);
}
