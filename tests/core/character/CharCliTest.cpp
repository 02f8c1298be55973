/*
 * Runs the info verb on a whole character, on copies broken in various ways and on calls it must
 * refuse, and looks at the exit code, the JSON and the error text. The JSON is stripped of its
 * layout before it is searched, so expected texts are written without blanks between tokens. Tests
 * that break something first copy the character into a temporary folder, which leaves the corpus
 * as it was.
 */
#include "CliRun.h"
#include "Kinds.h"

#include "Corpus.h"
#include "core/common/FileIO.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tessaron::cli;
using tessaron::testing::CliRun;
using tessaron::testing::corpusFile;

namespace {

CliRun charCli(const std::string& verb, const Args& args) { return tessaron::testing::runKind(kCharKind, verb, args); }

// The output without the blanks and line breaks outside strings.
std::string compact(const std::string& json) {
    // Drops blanks and line breaks between tokens but keeps those inside strings, so that messages
    // and names stay readable: {"a": "b c"} becomes {"a":"b c"}. A quote after a backslash belongs
    // to the string and does not end it.
    std::string out;
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"' && (i == 0 || json[i - 1] != '\\')) inString = !inString;
        if (inString || (c != ' ' && c != '\n')) out += c;
    }
    return out;
}

// The part must itself be written in the compact form, or it is never found.
bool has(const CliRun& r, const std::string& part) { return compact(r.out).find(part) != std::string::npos; }

// A copy of the corpus character in a folder of its own, to break.
QString copyKfm(const QTemporaryDir& dir) {
    // The returned path lies inside dir, so dir has to live as long as the path is used.
    const QDir from(corpusFile("kfm"));
    for (const QString& f : from.entryList(QDir::Files))
        tessaron::writeFileAtomic(dir.filePath(f), tessaron::readWholeFile(from.filePath(f)));
    return dir.filePath("kfm.def");
}

}  // namespace

TEST(CharCli, InfoOpensEveryFileOfKungFuMan) {
    TESSARON_REQUIRE_CORPUS();
    const std::string def = corpusFile("kfm/kfm.def").toStdString();
    const CliRun r = charCli("info", {def});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string folder = corpusFile("kfm/").toStdString();
    EXPECT_TRUE(has(r, "\"definition\":{\"name\":\"Kung Fu Man\""));
    // In the order of opening, with what each holds.
    const std::string files =
        "\"files\":[{\"key\":\"anim\",\"name\":\"kfm.air\",\"path\":\"" + folder +
        "kfm.air\",\"opened\":true,\"actions\":108,\"warnings\":[]},"
        "{\"key\":\"sprite\",\"name\":\"kfm.sff\",\"path\":\"" + folder +
        "kfm.sff\",\"opened\":true,\"sprites\":274,\"warnings\":[]},"
        "{\"key\":\"sound\",\"name\":\"kfm.snd\",\"path\":\"" + folder +
        "kfm.snd\",\"opened\":true,\"sounds\":12,\"warnings\":[]},"
        "{\"key\":\"cmd\",\"name\":\"kfm.cmd\",\"path\":\"" + folder +
        "kfm.cmd\",\"opened\":true,\"commands\":32,\"statedefs\":1,\"warnings\":[]},"
        "{\"key\":\"cns\",\"name\":\"kfm.cns\",\"path\":\"" + folder +
        "kfm.cns\",\"opened\":true,\"statedefs\":48,\"warnings\":[]}]";
    // Searched as one text from the opening to the closing bracket, so it fixes the order, the
    // counts and the fact that no sixth file is listed.
    EXPECT_TRUE(has(r, files)) << r.out;
    // The common states file carries "exists" where the files above carry "opened" and a count.
    EXPECT_TRUE(has(r, "{\"key\":\"stcommon\",\"name\":\"common1.cns\",\"path\":\"" + folder +
                           "common1.cns\",\"exists\":true}"));
    EXPECT_TRUE(has(r, "{\"key\":\"pal6\",\"name\":\"kfm.act\""));
    EXPECT_TRUE(has(r, "{\"key\":\"ending.storyboard\",\"name\":\"ending.def\""));
}

TEST(CharCli, InfoStopsAtTheFirstFileThatFails) {
    TESSARON_REQUIRE_CORPUS();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string def = copyKfm(dir).toStdString();
    // The sprite file named in other letters is found; the missing animation file stops the rest.
    QFile::rename(dir.filePath("kfm.sff"), dir.filePath("KFM.SFF"));
    // The animations are opened first, so their loss leaves the sprites and all that follow
    // unopened.
    QFile::remove(dir.filePath("kfm.air"));
    const CliRun r = charCli("info", {def});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("kfm.air"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one line";
    EXPECT_TRUE(has(r, "{\"key\":\"anim\",\"name\":\"kfm.air\",\"path\":\"" + dir.filePath("kfm.air").toStdString() +
                           "\",\"opened\":false,\"error\":"));
    // Even a file that was not reached shows the path it was found under, here in capitals
    // although the DEF writes it small.
    EXPECT_TRUE(has(r, "{\"key\":\"sprite\",\"name\":\"kfm.sff\",\"path\":\"" +
                           dir.filePath("KFM.SFF").toStdString() + "\",\"opened\":false,\"not_reached\":true}"));
    EXPECT_TRUE(has(r, "{\"key\":\"cns\",\"name\":\"kfm.cns\",\"path\":\"" + dir.filePath("kfm.cns").toStdString() +
                           "\",\"opened\":false,\"not_reached\":true}"));

    // A key left empty opens nothing; a file of another kind is refused, as
    // the editor and the engine refuse it.
    tessaron::writeFileAtomic(QString::fromStdString(def), std::string("[Files]\r\nsprite = kfm.snd\r\n"));
    // The DEF now holds nothing but a sprite key, so the list begins with the sprites and has no
    // entry for the animations.
    const CliRun damaged = charCli("info", {def});
    EXPECT_EQ(damaged.code, 1);
    EXPECT_TRUE(has(damaged, "\"files\":[{\"key\":\"sprite\",\"name\":\"kfm.snd\"")) << damaged.out;
    // The message has quotes of its own, which JSON escapes with a backslash; the expected text
    // has to carry those backslashes too.
    EXPECT_TRUE(has(damaged, "\"opened\":false,\"error\":\"O arquivo \\\"" + dir.filePath("kfm.snd").toStdString() +
                                 "\\\" não é um arquivo de sprites (SFF): falta a assinatura \\\"ElecbyteSpr\\\".\"}]"))
        << damaged.out;
    EXPECT_TRUE(has(damaged, "\"other_files\":[]"));
}

TEST(CharCli, RefusedCalls) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const CliRun missing = charCli("info", {dir.filePath("none.def").toStdString()});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("none.def"), std::string::npos) << "a DEF that cannot be read is an error";
    // With no DEF there is nothing to list, unlike a character whose files fail, where the list is
    // still printed beside the error.
    EXPECT_EQ(missing.out, "");
    // A call without its argument gets the usage line, while an unknown verb is refused by name.
    EXPECT_EQ(charCli("info", {}).err, "usage: tessaron-cli char info DEF");
    EXPECT_NE(charCli("frob", {}).err.find("unknown verb"), std::string::npos);
}
