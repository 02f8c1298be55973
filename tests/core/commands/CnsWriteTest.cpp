/*
 * Checks the text that TCNS writes: the layout, the line ends after triggers and the form of the
 * numbers. sample() builds a fresh document on each call, and tests change their copy before
 * saving it. The round trips then read the saved text and compare the result with the document or
 * with the first text.
 */
#include "CommandsTesting.h"

#include "core/common/FileIO.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;
using tessaron::testing::crlf;
using CnsRead = tessaron::testing::Read<TCNS>;

namespace {

// The states cover a full one and one with nothing but a name, and the second statedef has just a
// number. The indented " value = 0" is there to prove that trigger lines are written with their
// blanks.
TCNS sample() {
    TCNS doc;
    doc.HasConstants = true;
    doc.Data.Comentario = "; data";
    doc.Velocity.WalkFwd = 2.4;
    doc.Velocity.RunFwdX = 4.6;
    doc.Velocity.RunFwdY = 0;
    doc.Movement.Yaccel = 0.44;
    TSTDef2 d;
    d.Comentario = "; stand";
    d.Numero = 0;
    d.Tipo = "S";
    d.Triggers = "physics = S\r\n";
    d.States.push_back({"; first", "1", "ChangeAnim", "trigger1 = Time = 0 ; c\r\n value = 0\r\n"});
    d.States.push_back({"", "2", "", ""});
    doc.StateDefs.push_back(d);
    TSTDef2 bare;
    bare.Numero = 5;
    doc.StateDefs.push_back(bare);
    return doc;
}

}  // namespace

TEST(CnsWrite, CanonicalLayout) {
    // With the flag set, all four sections are written in full, so keys that sample() never sets
    // appear with their defaults. An empty type gives no type line at all, as under [State 0, 2]
    // and [Statedef 5]; a TCMD state writes an empty one instead.
    const std::string expected = text::fileHeader() + crlf({
        "; data", "[Data]", "life = 1000", "attack = 100", "defence = 100", "fall.defence_up = 50",
        "liedown.time = 60", "airjuggle = 15", "sparkno = 2", "guard.sparkno = 40", "KO.echo = 0", "volume = 0",
        "IntPersistIndex = 60", "FloatPersistIndex = 40", "",
        "", "[Size]", "xscale = 1", "yscale = 1", "ground.back = 15", "ground.front = 16", "air.back = 12",
        "air.front = 12", "height = 60", "attack.dist = 160", "proj.attack.dist = 90", "proj.doscale = 0",
        "head.pos = -5, -90", "mid.pos = -5, -60", "shadowoffset = 0", "draw.offset = 0, 0", "",
        "", "[Velocity]", "walk.fwd = 2.4", "walk.back = -2.2", "run.fwd = 4.6, 0", "run.back = -4.5, -3.8",
        "jump.neu = 0, -8.4", "jump.back = -2.55, -8.4", "jump.fwd = 2.5, -8.4", "runjump.back = -2.55, -8.1",
        "runjump.fwd = 4, -8.1", "airjump.neu = 0, -8.1", "airjump.back = -2.55, -8.1",
        "airjump.fwd = 2.5, -8.1", "",
        "", "[Movement]", "airjump.num = 1", "airjump.height = 35", "yaccel = 0.44", "stand.friction = 0.85",
        "crouch.friction = 0.82", "",
        "; stand", "[Statedef 0]", "type = S", "physics = S", "",
        "", "; first", "[State 0, 1]", "type = ChangeAnim", "trigger1 = Time = 0 ; c", " value = 0", "",
        "", "", "[State 0, 2]", "",
        "", "[Statedef 5]", "",
        ""});
    EXPECT_EQ(sample().SaveToText(), expected);
}

// Triggers set without a last line end (a text that ends in its last
// character) still end their line: the next header stands on its own.
TEST(CnsWrite, TriggersEndTheirLastLine) {
    TCNS doc = sample();
    doc.StateDefs[0].Triggers = "physics = S";
    doc.StateDefs[0].States[1].Triggers = "x = 1";
    const std::string out = doc.SaveToText();
    EXPECT_NE(out.find("\r\nphysics = S\r\n\r\n\r\n; first\r\n[State 0, 1]"), std::string::npos) << out;
    EXPECT_NE(out.find("[State 0, 2]\r\nx = 1\r\n\r\n\r\n[Statedef 5]"), std::string::npos) << out;
    // The added line end becomes part of the triggers when they are read, so "x = 1" comes back as
    // "x = 1" with CRLF.
    EXPECT_EQ(CnsRead(out).doc.StateDefs[0].States[1].Triggers, "x = 1\r\n");
}

// Numbers are written anew and not copied from the source: 2.40 becomes 2.4, .44 gains its zero,
// "-8." loses its point, and a pair gets a blank after its comma. Exponents use a capital E
// without a plus sign or padding, so 1e-6 becomes 1E-6.
TEST(CnsWrite, FloatsAreWrittenInTheirShortForm) {
    CnsRead r(crlf({"[Velocity]", "walk.fwd = 2.40", "run.fwd = 4.6,0", "walk.back = -8.", "[Movement]",
                    "yaccel = .44", "stand.friction = 1e-6", "crouch.friction = 1E20"}));
    const std::string out = r.doc.SaveToText();
    for (const char* line : {"walk.fwd = 2.4\r\n", "run.fwd = 4.6, 0\r\n", "walk.back = -8\r\n", "yaccel = 0.44\r\n",
                             "stand.friction = 1E-6\r\n", "crouch.friction = 1E20\r\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line;
}

TEST(CnsWrite, WrittenReadAndWrittenAgainIsByteIdentical) {
    for (bool constants : {true, false}) {
        TCNS doc = sample();
        doc.HasConstants = constants;
        // Without constants the section comment is not written, so a read cannot bring it back. It
        // is cleared here to let the two documents compare equal.
        if (!constants) doc.Data.Comentario.clear();
        const std::string once = doc.SaveToText();
        CnsRead back(once);
        EXPECT_TRUE(back.warnings.empty());
        EXPECT_EQ(back.doc, doc) << "with constants: " << constants;
        EXPECT_EQ(back.doc.SaveToText(), once);
    }
    // Odd values survive too: every float reads back as written.
    TCNS odd;
    // These values strain the short form: one third has no finite decimal, -1e-9 needs an exponent
    // or many zeros, and the last has more digits than a double can hold exactly. Too few digits
    // written would show up as a different text on the second save.
    odd.HasConstants = true;
    odd.Velocity.WalkFwd = 1.0 / 3;
    odd.Velocity.RunBackY = -1e-9;
    odd.Movement.Yaccel = 123456789012345678.0;
    const std::string once = odd.SaveToText();
    CnsRead back(once);
    EXPECT_EQ(back.doc.SaveToText(), once);
}

// Saving to disk and loading again must give the same document as the round trip in memory.
TEST(CnsWrite, SavesToFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("a.cns");
    sample().SaveToFile(file);
    TCNS loaded;
    loaded.LoadFromFile(file);
    EXPECT_EQ(loaded, sample());
}
