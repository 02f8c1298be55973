#include "AirTestSupport.h"
#include "CliRun.h"
#include "Kinds.h"

#include "Corpus.h"
#include "common/FileIO.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

using namespace tessaron;
using namespace tessaron::cli;

namespace {

tessaron::testing::CliRun air(const std::string& verb, const Args& args) { return tessaron::testing::runKind(kAirKind, verb, args); }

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
    Json frame = Json::object({{"group", 0}, {"image", 1}, {"x", 2}, {"y", -3}, {"time", 4}, {"flip", "H"},
                               {"color", "A"}, {"loopstart", true}, {"clsn1_default", false},
                               {"clsn2_default", true}, {"clsn1", nullptr},
                               {"clsn2", Json::array({Json::array({1, -2, 3, 4})})}});
    Json bad = Json::object({{"group", 0}, {"image", 0}, {"x", 0}, {"y", 0}, {"time", 0}, {"flip", ""},
                             {"color", ""}, {"loopstart", false}, {"clsn1_default", false},
                             {"clsn2_default", false}, {"clsn1", nullptr}, {"clsn2", nullptr}});
    Json expected = Json::object({{"actions", Json::array({
        Json::object({{"number", 7}, {"name", " Stand"}, {"comment", "; c"},
                      {"frames", Json::array({frame, bad})}}),
        Json::object({{"number", 8}, {"name", ""}, {"comment", ""}, {"frames", Json::array()}}),
    })}});
    EXPECT_EQ(r.out, expected.dump(2));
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
        EXPECT_EQ(a.Actions, b.Actions);
    }
}
