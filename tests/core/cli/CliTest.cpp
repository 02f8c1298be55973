/*
 * Tests the command line's entry function for help and bad arguments, and the JSON writer for key
 * order, text encoding, escaping and streamed arrays. Both are called in process and compared as
 * strings.
 */
#include "Cli.h"
#include "Json.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace tessaron::cli;

namespace {
struct Run {
    int code;
    std::string out, err;
};
// The streams are read only after runCli has returned, so the result holds all of its output.
Run run(const Args& args) {
    std::ostringstream out, err;
    Io io{out, err};
    int code = runCli(args, io);
    return {code, out.str(), err.str()};
}
}  // namespace

TEST(Cli, HelpAndUnknownKinds) {
    auto help = run({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("tessaron-cli KIND VERB"), std::string::npos);

    auto bad = run({"xyz", "info"});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("unknown kind"), std::string::npos);
    EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << "one-line message";

    // No arguments at all, and a kind without a verb, are errors and not requests for help.
    EXPECT_EQ(run({}).code, 1);
    EXPECT_EQ(run({"sff"}).code, 1);
}

TEST(Json, WritesOrderedObjectsAndWindows1252Text) {
    Json o = Json::object();
    o.set("b", 1).set("a", Json::array({1, 2})).set("s", std::string("\x80 \xE9 \"q\"\r\n")).set("n", nullptr);
    // Setting a key again replaces its value but keeps its place: b still comes first, now as 2.5.
    o.set("b", 2.5);
    EXPECT_EQ(o.dump(0), "{\"b\":2.5,\"a\":[1,2],\"s\":\"\xE2\x82\xAC \xC3\xA9 \\\"q\\\"\\r\\n\",\"n\":null}");
    EXPECT_EQ(Json::array().dump(0), "[]");
    EXPECT_EQ(Json::utf8("/tmp/Jo\xC3\xA3o \"x\"").dump(0), "\"/tmp/Jo\xC3\xA3o \\\"x\\\"\"") << "UTF-8 paths pass unchanged";
}

TEST(Json, AStreamIsWrittenAsTheArrayOfItsItems) {
    // Builds an item from its index alone, so the stream and the ready-made array can be filled by
    // the same function.
    auto item = [](std::size_t i) { return Json::object({{"i", int(i)}, {"s", Json::array({int(i), 1})}}); };
    Json array = Json::array();
    for (std::size_t i = 0; i < 3; ++i) array.push(item(i));
    for (int indent : {0, 2}) {
        EXPECT_EQ(Json::object({{"a", Json::stream(3, item)}}).dump(indent), Json::object({{"a", array}}).dump(indent));
        EXPECT_EQ(Json::stream(0, item).dump(indent), Json::array().dump(indent));
    }
}
