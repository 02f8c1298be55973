/*
 * Checks how file names, bare extensions and the roles of character files are turned into a
 * DocumentKind, by fixed examples and by a walk through the kDocumentKinds table.
 */
#include "core/definition/DocumentKind.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(DocumentKind, NamesAreKnownByTheirLastExtensionInAnyCase) {
    // The text after the last dot decides, as a whole: kfm.v2.sff is SFF, kfm.sff.bak and kfm.sffx
    // are None, and so is sff, which has no dot.
    struct Case {
        const char* name;
        DocumentKind kind;
    } cases[] = {
        {"kfm.sff", DocumentKind::SFF},
        {"KFM.SFF", DocumentKind::SFF},
        {"kfm.v2.sff", DocumentKind::SFF},
        {"kfm.sff.bak", DocumentKind::None},
        {"/chars/kfm.def/kfm.Air", DocumentKind::AIR},
        {"sounds.snd", DocumentKind::SND},
        {"pal.act", DocumentKind::ACT},
        {"kfm.def", DocumentKind::DEF},
        {"kfm.cmd", DocumentKind::CMD},
        {"common1.cns", DocumentKind::CNS},
        {"sff", DocumentKind::None},
        {"kfm.", DocumentKind::None},
        {"kfm.sf", DocumentKind::None},
        {"kfm.sffx", DocumentKind::None},
    };
    for (const Case& c : cases) EXPECT_EQ(documentKindOfName(QString::fromUtf8(c.name)), c.kind) << c.name;
}

TEST(DocumentKind, EachKindHasOneRowWhoseExtensionLeadsBackToIt) {
    for (const DocumentKindRow& row : kDocumentKinds) {
        // Addresses are compared, not contents, so a second row with the same kind fails even if
        // it is an exact copy.
        EXPECT_EQ(&documentKindRow(row.kind), &row) << row.name;
        EXPECT_EQ(documentKindOfExtension(row.extension), row.kind) << row.name;
        EXPECT_EQ(documentKindOf(row.role), row.kind) << row.name;
    }
    EXPECT_EQ(documentKindOfExtension(""), DocumentKind::None);
}

TEST(DocumentKind, TheStatesAreConstantsFilesAndTheStoryboardsDefinitions) {
    EXPECT_EQ(documentKindOf(CharacterFileKind::States), DocumentKind::CNS);
    EXPECT_EQ(documentKindOf(CharacterFileKind::CommonStates), DocumentKind::CNS);
    EXPECT_EQ(documentKindOf(CharacterFileKind::Storyboard), DocumentKind::DEF);
    EXPECT_EQ(documentKindOf(CharacterFileKind::Palette), DocumentKind::ACT);
}
