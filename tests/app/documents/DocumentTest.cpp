// The documents of the windows without a window: every kind through the
// Document interface alone, from "Novo" to a save read back.
#include "Corpus.h"

#include "app/documents/AnimationDocument.h"
#include "app/documents/CommandsDocument.h"
#include "app/documents/ConstantsDocument.h"
#include "app/documents/DefinitionDocument.h"
#include "app/documents/Documents.h"
#include "app/documents/PaletteDocument.h"
#include "app/documents/SoundDocument.h"
#include "app/documents/SpriteDocument.h"
#include "core/common/Error.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace tessaron::app {
namespace {

using testing::corpusFile;
using testing::haveCorpus;

// Takes each document kind through new, load, edit, undo, redo, save and read back, and then
// through a load that fails. A table row holds the kind, its file, an edit and the check that sees
// that edit, so the shared test bodies need to know little of the kinds themselves. Files are
// compared through their raw bytes, which catches differences that the accessors would not show.
// Separate tests cover the palette type a sprite save writes, the line warnings of the animation
// reader and the sharing of documents between Documents objects. Tests that read corpus files skip
// when there is no corpus.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Finds the position in definitionKeys() whose member pointer equals the given one, so that a case
// can name a field instead of a number. A field without a key gives the size of the list, one past
// its last valid index.
int keyOf(std::string TDefinition::*field) {
    const auto& keys = definitionKeys();
    return int(std::find_if(keys.begin(), keys.end(), [&](const auto& k) { return k.field == field; }) - keys.begin());
}

// A kind, a small real file of it, one edit made through its document and
// whether a document shows that edit.
struct KindCase {
    DocumentKind kind;
    const char* file;
    DialogNames dialogs;
    // Run on a document with the file loaded. It must make a change that undo() can take back in
    // one step, since the test undoes once and expects a clean document.
    std::function<void(Document&)> edit;
    // Also asked of a new document and of the loaded file before the edit, and must be false for
    // both. The edit's value therefore has to be one the file does not hold.
    std::function<bool(const Document&)> edited;
};

// Failures and skips name the case by its kind, not by its bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << documentKindRow(c.kind).name; }

// The cast is to a reference, so a row whose functions name the wrong document class throws
// std::bad_cast and fails its test instead of reading a foreign object.
template <class Doc>
const Doc& as(const Document& d) {
    return dynamic_cast<const Doc&>(d);
}
template <class Doc>
Doc& as(Document& d) {
    return dynamic_cast<Doc&>(d);
}

// The edits address item 0, or entry 5 of the palette, so a replacement file must have that item
// and must not already hold the new value.
const KindCase kCases[] = {
    {DocumentKind::SFF, "kfm/kfm.sff", {"AbrSFFDlg", "SavSFFDlg"},
     [](Document& d) { as<SpriteDocument>(d).setNumbers(0, {9999, 7, 1, 2}); },
     [](const Document& d) { return as<SpriteDocument>(d).sprite(0).Group == 9999; }},
    {DocumentKind::ACT, "kfm/kfm.act", {"AbrPALDlg", "SavPALDlg"},
     [](Document& d) { as<PaletteDocument>(d).setEntry(5, {1, 2, 3}); },
     [](const Document& d) { return as<PaletteDocument>(d).entry(5) == palette::Colour{1, 2, 3}; }},
    {DocumentKind::SND, "kfm/kfm.snd", {"AbrSNDDlg", "SavSNDDlg"},
     [](Document& d) { as<SoundDocument>(d).setNumbers(0, 4242, 17); },
     [](const Document& d) { return as<SoundDocument>(d).sound(0).Group == 4242; }},
    {DocumentKind::AIR, "kfm/kfm.air", {"AbrAIRDlg", "SavAIRDlg"},
     [](Document& d) { as<AnimationDocument>(d).setActionHeader(0, "", 4242); },
     [](const Document& d) { return as<AnimationDocument>(d).action(0).Number == 4242; }},
    {DocumentKind::DEF, "kfm/kfm.def", {"AbrDEF", "SavDEF"},
     [](Document& d) { as<DefinitionDocument>(d).setText(keyOf(&TDefinition::name), "Tester"); },
     [](const Document& d) { return as<DefinitionDocument>(d).definition().name == "Tester"; }},
    {DocumentKind::CMD, "kfm/kfm.cmd", {"AbrCMD", "SavCMD"},
     [](Document& d) { as<CommandsDocument>(d).setCommandName(0, "tested"); },
     [](const Document& d) { return as<CommandsDocument>(d).command(0).Nome == "tested"; }},
    {DocumentKind::CNS, "kfm/kfm.cns", {"AbrCNS", "SavCNS"},
     [](Document& d) { as<ConstantsDocument>(d).setStatedefType(0, "A"); },
     [](const Document& d) { return as<ConstantsDocument>(d).statedef(0).Tipo == "A"; }},
};

class DocumentKinds : public ::testing::TestWithParam<KindCase> {
protected:
    // A skip or a failed assertion here keeps the test body from running at all, so the bodies may
    // rely on the corpus and the directory.
    void SetUp() override {
        if (!haveCorpus()) GTEST_SKIP() << "no corpus";
        ASSERT_TRUE(dir_.isValid());
    }
    // A file of the kind's extension: a palette is read by it.
    QString temp(const QString& name) const {
        // A string_view need not end in a zero byte, so its length is passed along with its data.
        // The dot is added here and is not part of the row's extension.
        const std::string_view extension = documentKindRow(GetParam().kind).extension;
        return dir_.filePath(name + '.' + QString::fromLatin1(extension.data(), qsizetype(extension.size())));
    }
    QString source() const { return corpusFile(GetParam().file); }

    // Made anew for each test and deleted with its files afterwards, so fixed names such as
    // "saved" cannot meet files of another kind's run.
    QTemporaryDir dir_;
};

TEST_P(DocumentKinds, NewLoadEditUndoSaveReadBack) {
    const KindCase& c = GetParam();
    Documents documents;
    Document& doc = documents.of(c.kind);
    EXPECT_EQ(doc.kind(), c.kind);
    EXPECT_STREQ(doc.dialogNames().open, c.dialogs.open);
    EXPECT_STREQ(doc.dialogNames().save, c.dialogs.save);

    doc.newDocument();
    EXPECT_TRUE(doc.fileName().isEmpty());
    EXPECT_FALSE(doc.isModified());
    // Shows that the check can say no; otherwise the later positive checks would prove nothing.
    EXPECT_FALSE(c.edited(doc));

    doc.load(source());
    EXPECT_EQ(doc.fileName(), source());
    EXPECT_FALSE(doc.isModified());
    EXPECT_TRUE(doc.standsAsRead());

    c.edit(doc);
    EXPECT_TRUE(doc.isModified());
    EXPECT_TRUE(c.edited(doc));
    doc.undoStack()->undo();
    // Undoing the only step leads back to the loaded state, which counts as unmodified.
    EXPECT_FALSE(doc.isModified());
    EXPECT_FALSE(c.edited(doc));
    // Puts the edit back, because the save below has to write it.
    doc.undoStack()->redo();
    EXPECT_TRUE(doc.isModified());

    const QString saved = temp("saved");
    doc.save(saved);
    // A save makes the present state the clean one and takes over the new file name, though the
    // undo history still holds a step.
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(doc.fileName(), saved);

    // Read back into another document: the edit is there, and it saves the same bytes.
    Documents other;
    Document& back = other.of(c.kind);
    back.load(saved);
    EXPECT_TRUE(c.edited(back));
    back.save(temp("again"));
    EXPECT_EQ(bytesOf(temp("again")), bytesOf(saved));
    // bytesOf gives an empty array for a file it cannot open, so two missing files would pass the
    // comparison above. This rules that out.
    EXPECT_FALSE(bytesOf(saved).isEmpty());
}

TEST_P(DocumentKinds, FailedLoadLeavesTheDocumentAndSaysWhy) {
    const KindCase& c = GetParam();
    // A definition never fails to read: a missing file gives the defaults of reading.
    if (c.kind == DocumentKind::DEF) GTEST_SKIP() << "a definition always reads";
    Documents documents;
    Document& doc = documents.of(c.kind);
    doc.load(source());
    c.edit(doc);
    // Only the path is built and nothing is written there, so the load has no file to open.
    const QString missing = temp("missing");
    try {
        doc.load(missing);
        FAIL() << "a missing file read";
    } catch (const Error& e) {
        // Only Error is caught: an exception of another type leaves the test and fails it.
        EXPECT_NE(std::string(e.what()), "");
    }
    // The edit, the file and the history stay as they were.
    EXPECT_EQ(doc.fileName(), source());
    // Name and modified state are checked before the save below, since a save changes both.
    EXPECT_TRUE(doc.isModified());
    EXPECT_TRUE(c.edited(doc));
    // Saves the document that went through the failed load and compares it with one given the same
    // load and edit but no failure. Damage that the accessors do not show would appear in the
    // bytes.
    doc.save(temp("after"));
    Documents control;
    control.of(c.kind).load(source());
    c.edit(control.of(c.kind));
    control.of(c.kind).save(temp("expected"));
    EXPECT_EQ(bytesOf(temp("after")), bytesOf(temp("expected")));
}

// The kind's name becomes the last part of the test name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, DocumentKinds, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(documentKindRow(info.param.kind).name); });

TEST(SpriteDocumentSave, WritesThePaletteTypeItIsGiven) {
    if (!haveCorpus()) GTEST_SKIP() << "no corpus";
    QTemporaryDir dir;
    Documents documents;
    SpriteDocument& doc = documents.sprites();
    doc.load(corpusFile("kfm/kfm.sff"));
    const PaletteType read = doc.sff().paletteType();
    // The opposite of what the file holds, so the expected type cannot come from the file simply
    // being written unchanged.
    const PaletteType other = read == PaletteType::Global ? PaletteType::Individual : PaletteType::Global;
    // The order of the two saves matters. If the file is read as Global, "given" writes
    // Individual, and "own" then has to write Individual as well; run first, "own" would still
    // write Global.
    for (const auto& [name, options, expected] :
         {std::tuple{"given", SaveOptions{other}, other}, std::tuple{"own", SaveOptions{}, other}}) {
        // Without a choice a save keeps the type the list has, the one written last.
        doc.save(dir.filePath(name), options);
        Documents back;
        back.sprites().load(dir.filePath(name));
        EXPECT_EQ(back.sprites().sff().paletteType(), expected) << name;
    }
}

TEST(ReadWarnings, ATextFileTellsTheLinesItPassesOver) {
    QTemporaryDir dir;
    const QString path = dir.filePath("odd.air");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Begin Action 0]\r\n0,0, 0,0, 5\r\n[Begin Action x]\r\n0,0, 0,0, 5\r\n");
    f.close();
    Documents documents;
    std::vector<int> lines;
    documents.animation().load(path, {[&](int line) { lines.push_back(line); }, {}});
    // The header without a number is told of; its frames are read all the same.
    EXPECT_EQ(lines, std::vector<int>{3});
    EXPECT_EQ(documents.animation().actionCount(), 2);
}

TEST(Documents, ACopyEditsTheSameDocuments) {
    Documents one;
    Documents copy = one;
    // Addresses are compared, not contents: equal documents in separate objects would not do.
    for (const DocumentKindRow& row : kDocumentKinds) EXPECT_EQ(&copy.of(row.kind), &one.of(row.kind));
    Documents other;
    // Takes over only the command and constants documents of the other object; the sprites stay
    // its own, as the last check shows.
    other.shareCommandFiles(one);
    EXPECT_EQ(&other.commands(), &one.commands());
    EXPECT_EQ(&other.constants(), &one.constants());
    EXPECT_NE(&other.sprites(), &one.sprites());
}

}  // namespace
}  // namespace tessaron::app
