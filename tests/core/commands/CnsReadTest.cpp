/*
 * Checks how a TCNS is parsed from text: the constants in the [Data], [Size], [Velocity] and
 * [Movement] sections, and the statedefs with their states. Short cases go through section(),
 * which makes a text of one header and one line, and longer ones through crlf. Keys that are
 * missing or fail keep their defaults, so many checks compare a field with a freshly built
 * TCNSData, TCNSSize or TCNSVelocity to prove that a line did not touch it.
 */
#include "CommandsTesting.h"

#include <gtest/gtest.h>

using namespace tessaron;
using tessaron::testing::crlf;
using CnsRead = tessaron::testing::Read<TCNS>;

namespace {
// The [Data], [Size] … sections of one line each.
CnsRead section(const char* header, const char* line) { return CnsRead(crlf({header, line})); }
}  // namespace

TEST(CnsRead, SectionsInTheirOrderAreAllRead) {
    // Each header here also ends the section above it and is still read, because its own section
    // comes later in the order.
    CnsRead r(crlf({"[Data]", "life = 900", "[Size]", "xscale = 2", "[Velocity]", "walk.fwd = 3", "[Movement]",
                    "yaccel = .5"}));
    EXPECT_TRUE(r.warnings.empty());
    EXPECT_TRUE(r.doc.HasConstants);
    EXPECT_EQ(r.doc.Data.Life, 900);
    EXPECT_EQ(r.doc.Size.Xscale, 2);
    EXPECT_EQ(r.doc.Velocity.WalkFwd, 3);
    EXPECT_EQ(r.doc.Movement.Yaccel, 0.5);

    // A header that ends a section coming later in the order is passed over.
    CnsRead late(crlf({"[Size]", "xscale = 3", "[Data]", "life = 5"}));
    EXPECT_EQ(late.doc.Size.Xscale, 3);
    EXPECT_EQ(late.doc.Data.Life, TCNSData().Life);
    // Here [Other] ends [Size], so [Data] is met as a header in its own right and its life line is
    // read.
    CnsRead between(crlf({"[Size]", "xscale = 3", "", "[Other]", "[Data]", "life = 5"}));
    EXPECT_EQ(between.doc.Data.Life, 5);
}

// A line sets the key its text before "=" names: keys that hold another
// key's name are keys of their own (the engine's 1.0 and later ones among them).
TEST(CnsRead, KeysMatchByTheirWholeName) {
    // The untouched defaults, against which the lines below must show no change in the keys whose
    // names they merely contain.
    const TCNSData d0;
    CnsRead a = section("[Data]", "fall.defence_up = 51");
    EXPECT_EQ(a.doc.Data.FallDefenceUp, 51);
    EXPECT_EQ(a.doc.Data.Defence, d0.Defence);
    EXPECT_EQ(section("[Data]", "defence = 101").doc.Data.Defence, 101);
    // Unlike the type line of a state, a constants key may be indented and is still matched.
    EXPECT_EQ(section("[Data]", " Defence = 102").doc.Data.Defence, 102);
    EXPECT_EQ(section("[Data]", "  defence = 103").doc.Data.Defence, 103);
    CnsRead g = section("[Data]", "guard.sparkno = 41");
    EXPECT_EQ(g.doc.Data.GuardSparkno, 41);
    EXPECT_EQ(g.doc.Data.Sparkno, d0.Sparkno);
    EXPECT_EQ(section("[Data]", "KO.ECHO = 1").doc.Data.KOEcho, 1);
    // The key contains both "life" and "attack" but equals neither, so neither field changes.
    CnsRead both = section("[Data]", "lifeattack = 7");
    EXPECT_EQ(both.doc.Data.Life, d0.Life);
    EXPECT_EQ(both.doc.Data.Attack, d0.Attack);
    EXPECT_EQ(section("[Data]", "volumescale = 100").doc.Data.Volume, d0.Volume);

    CnsRead p = section("[Size]", "proj.attack.dist = 91");
    EXPECT_EQ(p.doc.Size.ProjAttackDist, 91);
    EXPECT_EQ(p.doc.Size.AttackDist, TCNSSize().AttackDist);
    EXPECT_EQ(section("[Size]", "attack.dist.width = 5, 5").doc.Size.AttackDist, TCNSSize().AttackDist);

    const TCNSVelocity v0;
    // "airjump.neu" ends in "jump.neu". A match on part of the name would put -8.2 into the ground
    // jump as well.
    CnsRead air = section("[Velocity]", "airjump.neu = 0, -8.2");
    EXPECT_EQ(air.doc.Velocity.AirjumpNeuY, -8.2);
    EXPECT_EQ(air.doc.Velocity.JumpNeuY, v0.JumpNeuY);
    CnsRead neu = section("[Velocity]", "jump.neu = 0.5, -8.5");
    EXPECT_EQ(neu.doc.Velocity.JumpNeuX, 0.5);
    EXPECT_EQ(neu.doc.Velocity.JumpNeuY, -8.5);
    EXPECT_EQ(neu.doc.Velocity.AirjumpNeuY, v0.AirjumpNeuY);
    CnsRead run = section("[Velocity]", "runjump.fwd = 4.5, -8");
    EXPECT_EQ(run.doc.Velocity.RunjumpFwdX, 4.5);
    EXPECT_EQ(run.doc.Velocity.JumpFwdX, v0.JumpFwdX);

    // The 1.0 release's thresholds and recovery keys leave the 2002 ones alone.
    CnsRead m(crlf({"[Movement]", "yaccel = .44", "stand.friction = .85", "stand.friction.threshold = 2",
                    "air.gethit.airrecover.yaccel = .35", "down.bounce.yaccel = .4"}));
    EXPECT_TRUE(m.warnings.empty());
    EXPECT_EQ(m.doc.Movement.Yaccel, 0.44);
    EXPECT_EQ(m.doc.Movement.StandFriction, 0.85);
}

TEST(CnsRead, Pairs) {
    CnsRead a = section("[Velocity]", "run.fwd = 4.7,1");
    EXPECT_EQ(a.doc.Velocity.RunFwdX, 4.7);
    EXPECT_EQ(a.doc.Velocity.RunFwdY, 1);
    // For run.fwd the second number is optional: with one number given, x is set and y keeps its
    // default.
    CnsRead x = section("[Velocity]", "run.fwd = 4.8");
    EXPECT_EQ(x.doc.Velocity.RunFwdX, 4.8);
    EXPECT_EQ(x.doc.Velocity.RunFwdY, TCNSVelocity().RunFwdY);
    CnsRead f = section("[Velocity]", "airjump.fwd = 2.6, -8.1");
    EXPECT_EQ(f.doc.Velocity.AirjumpFwdX, 2.6);
    EXPECT_EQ(f.doc.Velocity.AirjumpFwdY, -8.1);
    // The key matches in any case, and the comment after the second number does not disturb the
    // reading.
    CnsRead i = section("[Size]", "Head.Pos = -6, -91 ; approx");
    EXPECT_EQ(i.doc.Size.HeadPosX, -6);
    EXPECT_EQ(i.doc.Size.HeadPosY, -91);
    EXPECT_TRUE(i.warnings.empty());
}

TEST(CnsRead, ValuesThatFailAreWarnedAndKeepWhatStoodBefore) {
    const TCNSSize s0;
    // Unlike run.fwd, head.pos needs both numbers. With one missing the line is warned about and
    // neither half changes.
    CnsRead h = section("[Size]", "head.pos = -5");
    EXPECT_EQ(h.warnings, std::vector<int>{2});
    EXPECT_EQ(h.doc.Size.HeadPosX, s0.HeadPosX);
    EXPECT_EQ(h.doc.Size.HeadPosY, s0.HeadPosY);
    // The y part is read first and stays when the x part fails.
    CnsRead y = section("[Size]", "head.pos = a, 7");
    EXPECT_EQ(y.doc.Size.HeadPosY, 7);
    EXPECT_EQ(y.doc.Size.HeadPosX, s0.HeadPosX);
    // height takes whole numbers, so 60.5 is refused rather than cut to 60.
    CnsRead whole(crlf({"[Size]", "height = 60.5", "ground.back = 14"}));
    EXPECT_EQ(whole.warnings, std::vector<int>{2}) << "a whole-number key stays whole";
    EXPECT_EQ(whole.doc.Size.Height, s0.Height);
    EXPECT_EQ(whole.doc.Size.GroundBack, 14) << "reading goes on with the next line";
    // The text after the number makes the value fail, and the word "attack" inside a value is not
    // taken for a key.
    CnsRead stop = section("[Data]", "life = 1.5 attack");
    EXPECT_EQ(stop.doc.Data.Life, TCNSData().Life);
    EXPECT_EQ(stop.doc.Data.Attack, TCNSData().Attack);
}

// The engine reads these keys as decimals; real characters have scales below 1.
TEST(CnsRead, DecimalKeysKeepTheirFractions) {
    // Decimals may be written without the leading zero, and a comment after a value is remembered
    // so that it can be written back.
    CnsRead r(crlf({"[Size]", "xscale = 0.5", "yscale = .75 ;smaller", "[Movement]", "yaccel = .44",
                    "stand.friction = 1"}));
    EXPECT_TRUE(r.warnings.empty());
    EXPECT_EQ(r.doc.Size.Xscale, 0.5);
    EXPECT_EQ(r.doc.Size.Yscale, 0.75);
    EXPECT_EQ(r.doc.Movement.StandFriction, 1);
    const std::string saved = r.doc.SaveToText();
    EXPECT_NE(saved.find("\r\nxscale = 0.5\r\nyscale = 0.75 ;smaller\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\r\nheight = 60\r\n"), std::string::npos) << "whole-number keys are written whole";
    EXPECT_EQ(CnsRead(saved).doc, r.doc);
}

// A key line outside a section has no effect. Without a constants header the flag stays false, and
// saving then writes no constants sections, although the fields hold their defaults.
TEST(CnsRead, WithoutConstantsHeaders) {
    CnsRead r(crlf({"life = 5", "[Statedef 0]", "type = S"}));
    EXPECT_FALSE(r.doc.HasConstants);
    EXPECT_EQ(r.doc.Data, TCNSData());
    EXPECT_EQ(r.doc.SaveToText().find("[Data]"), std::string::npos);
}

// In this format a statedef keeps its own type and lines, and "value" is no field of a state but
// one more line in its triggers. A type line counts just when it starts at the first column: "
// type = inside" stays a trigger line.
TEST(CnsRead, StatedefsAndStates) {
    CnsRead r(crlf({"[Statedef 0]", "type = S ;stand", "movetype = A", "physics = S", "", "; gone",
                    "[State 0, 1] ;Freeze", "type = ChangeAnim", "Trigger1 = Time = 0 ; c", "value = 190",
                    "  type = inside", "[Statedef x]", "[State 1, lost]", "[Statedef 5]", "[State 5, a]"}));
    EXPECT_EQ(r.warnings, std::vector<int>{12});
    ASSERT_EQ(r.doc.StateDefs.size(), 2u);
    const TSTDef2& d = r.doc.StateDefs[0];
    EXPECT_EQ(d.Numero, 0);
    EXPECT_EQ(d.Tipo, "S ;stand");
    EXPECT_EQ(d.Triggers, "movetype = A\r\nphysics = S\r\n");
    ASSERT_EQ(d.States.size(), 1u);
    EXPECT_EQ(d.States[0].Nome, "1");
    EXPECT_EQ(d.States[0].Tipo, "ChangeAnim");
    EXPECT_EQ(d.States[0].Triggers, "Trigger1 = Time = 0 ; c\r\nvalue = 190\r\n  type = inside\r\n");
    EXPECT_EQ(r.doc.StateDefs[1].Numero, 5);
    EXPECT_EQ(r.doc.StateDefs[1].Tipo, "");
    ASSERT_EQ(r.doc.StateDefs[1].States.size(), 1u);
}

TEST(CnsRead, CommentsAboveHeaders) {
    CnsRead r(crlf({"; top", " ;one blank", "", "[Data]", "life = 1 ; trailing", "; size", "[Size]",
                    "height = 2", "  ;two blanks", "; velocity", "[Velocity]", "", "x;close", "[Movement]",
                    "[Statedef 1]", "a = b", " ;kept with the trigger", "", "[State 1, a]"}));
    // The walk goes up from [Data], steps over the empty line, and cuts the single leading blank
    // of the second comment.
    EXPECT_EQ(r.doc.Data.Comentario, "; top\r\n;one blank");
    EXPECT_EQ(r.doc.Size.Comentario, "; size");
    // The line with two blanks before its semicolon is not taken, though one blank was accepted
    // above [Data].
    EXPECT_EQ(r.doc.Velocity.Comentario, "; velocity");
    EXPECT_EQ(r.doc.Movement.Comentario, "") << "a line with text before its comment ends the walk";
    ASSERT_EQ(r.doc.StateDefs.size(), 1u);
    // A comment line with a leading blank stays in the triggers of the statedef, and so the state
    // below gets no copy of it.
    EXPECT_EQ(r.doc.StateDefs[0].Triggers, "a = b\r\n ;kept with the trigger\r\n");
    EXPECT_EQ(r.doc.StateDefs[0].States[0].Comentario, "");
}

TEST(CnsRead, ConstantsAmongStatesBelongToNoState) {
    // Sections may stand between states. Their header and key lines go to the constants and leave
    // no trace in the triggers around them.
    CnsRead r(crlf({"[Statedef 1]", "ctrl = 1", "[Data]", "life = 5", "[State 1, a]", "trigger1 = 1", "[Size]",
                    "height = 9", "[Statedef 2]", "ctrl = 0"}));
    EXPECT_TRUE(r.doc.HasConstants);
    EXPECT_EQ(r.doc.Data.Life, 5);
    EXPECT_EQ(r.doc.Size.Height, 9);
    ASSERT_EQ(r.doc.StateDefs.size(), 2u);
    EXPECT_EQ(r.doc.StateDefs[0].Triggers, "ctrl = 1\r\n");
    EXPECT_EQ(r.doc.StateDefs[0].States[0].Triggers, "trigger1 = 1\r\n");
    EXPECT_EQ(r.doc.StateDefs[1].Triggers, "ctrl = 0\r\n");

    // Lines under a constants header that are none of its section's keys stay with their state.
    for (const char* header : {"[Data]", "[Size]", "[Velocity]", "[Movement]"}) {
        SCOPED_TRACE(header);
        CnsRead in(crlf({"[Statedef -1]", "[State -1, B]", "type = Null", "trigger1 = 1", header, "trigger9 = 2",
                         "ctrl = 0", "[Statedef 5]", "movetype = A", header, "physics = S", "[State 5, a]"}));
        EXPECT_TRUE(in.warnings.empty());
        EXPECT_EQ(in.doc.StateDefs[0].States[0].Triggers, "trigger1 = 1\r\ntrigger9 = 2\r\nctrl = 0\r\n");
        EXPECT_EQ(in.doc.StateDefs[1].Triggers, "movetype = A\r\nphysics = S\r\n");
        // Headers left in the triggers, or lines lost on the way, would make the second save
        // differ from the first.
        const std::string saved = in.doc.SaveToText();
        EXPECT_EQ(CnsRead(saved).doc.SaveToText(), saved);
    }
    CnsRead keys(crlf({"[Statedef 0]", "[State 0, a]", "trigger1 = 1", "[Size]", "height = 70", "xscale = .5",
                       "ctrl = 0"}));
    // Height and xscale are keys of [Size] and are taken out of the state, while ctrl is not and
    // stays.
    EXPECT_EQ(keys.doc.Size.Height, 70);
    EXPECT_EQ(keys.doc.Size.Xscale, 0.5);
    EXPECT_EQ(keys.doc.StateDefs[0].States[0].Triggers, "trigger1 = 1\r\nctrl = 0\r\n")
        << "the section's own key lines are read as constants only";
}

TEST(CnsRead, ANewDocumentHoldsTheSampleCharactersConstants) {
    // A new document already has usable numbers in its constants, but the flag stays false until a
    // constants header is read or the caller sets it.
    const TCNS doc;
    EXPECT_FALSE(doc.HasConstants);
    EXPECT_TRUE(doc.StateDefs.empty());
    EXPECT_EQ(doc.Data.Life, 1000);
    EXPECT_EQ(doc.Data.Comentario, "");
    EXPECT_EQ(doc.Size.HeadPosY, -90);
    EXPECT_EQ(doc.Velocity.JumpBackY, -8.4);
    EXPECT_EQ(doc.Movement.CrouchFriction, 0.82);
}
