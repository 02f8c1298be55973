// Every text file of the shared corpus, at any depth, saved by the verb of
// each kind that opens it, as a script or the editor's tab saves it.
#include "CliRun.h"
#include "ContentLines.h"
#include "Corpus.h"
#include "Kinds.h"

#include "core/animations/Air.h"
#include "core/commands/TCMD.h"
#include "core/commands/TCNS.h"
#include "core/common/FileIO.h"
#include "core/definition/Definition.h"
#include "core/definition/IniFile.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

using namespace tessaron;
using tessaron::testing::runKind;

namespace {

template <class Doc>
bool sameDocument(const std::string& a, const std::string& b) {
    Doc first, second;
    first.LoadFromText(a);
    second.LoadFromText(b);
    return first == second;
}

// Read as the verb reads a DEF: one without a version date is given today's.
bool sameDefinition(const std::string& a, const std::string& b) {
    TDefinition first, second;
    readDefinition(first, IniFile(a), todayShortDate());
    readDefinition(second, IniFile(b), todayShortDate());
    return first == second;
}

struct TextKind {
    const cli::Kind& kind;
    QStringList patterns;
    std::function<bool(const std::string&, const std::string&)> sameDocument;
};

// The AIR tab opens a storyboard's or a stage's DEF for its actions as well.
const std::vector<TextKind>& textKinds() {
    static const std::vector<TextKind> kinds = {
        {cli::kAirKind, {"*.air", "*.def"}, sameDocument<TAIR>},
        {cli::kCmdKind, {"*.cmd"}, sameDocument<TCMD>},
        {cli::kCnsKind, {"*.cns", "*.st", "*.st?"}, sameDocument<TCNS>},
        {cli::kDefKind, {"*.def"}, sameDefinition},
    };
    return kinds;
}

// Files of the corpus that are no text of a kind: pictures, sounds,
// palettes, readmes.
const QStringList kOtherFiles = {"*.sff", "*.snd", "*.act", "*.pcx", "*.txt", "*.md"};

std::string bytesOf(const std::string& path) { return readWholeTextFile(QString::fromStdString(path)); }

}  // namespace

// Read, save, read again gives the same document; a second save gives the
// same bytes; every content line of the source stands in the save (blanks,
// letter case and the spelling of numbers aside); the byte order mark stays.
TEST(CorpusSave, EveryTextFileSavesWhole) {
    TESSARON_REQUIRE_CORPUS();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string once = dir.filePath("once").toStdString();
    const std::string twice = dir.filePath("twice").toStdString();
    QStringList covered;
    for (const TextKind& k : textKinds()) {
        const QStringList files = tessaron::testing::corpusFilesDeep(k.patterns);
        EXPECT_FALSE(files.isEmpty()) << k.kind.name;
        for (const QString& file : files) {
            SCOPED_TRACE(std::string(k.kind.name) + " save " + file.toStdString());
            covered << file;
            const std::string in = file.toStdString();
            ASSERT_EQ(runKind(k.kind, "save", {in, once}).code, 0);
            ASSERT_EQ(runKind(k.kind, "save", {once, twice}).code, 0);
            const std::string source = bytesOf(in), saved = bytesOf(once);
            EXPECT_TRUE(k.sameDocument(source, saved)) << "read again, the document differs";
            EXPECT_EQ(bytesOf(twice), saved) << "a second save changes the bytes";
            const auto missing = tessaron::testing::missingContentLines(source, saved);
            EXPECT_TRUE(missing.empty()) << tessaron::testing::describeMissing(missing);
            EXPECT_EQ(saved.starts_with("\xEF\xBB\xBF"), source.starts_with("\xEF\xBB\xBF")) << "the byte order mark";
        }
    }
    // No text file of the corpus is left out.
    for (const QString& file : tessaron::testing::corpusFilesDeep({"*"})) {
        if (covered.contains(file) || QDir::match(kOtherFiles, QFileInfo(file).fileName())) continue;
        ADD_FAILURE() << file.toStdString() << " is of no kind that saves text";
    }
}
