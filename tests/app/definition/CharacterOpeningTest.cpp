/*
 * Opens characters through their DEF files and checks what reaches the sprites, animation, sounds,
 * commands, constants and palette, and what is asked, reported or left alone on the way. Tests
 * build the main window and the command editor with shown(), which has to run before the other
 * helpers that read the window. Many then write a small character into a temporary folder with
 * character() and pass its path to the window's openers(). A Messages object collects the texts of
 * the message boxes and gives the answer set in it, so the order and number of questions can be
 * compared. cleanup() takes both windows down after each test.
 */
#include "AppTesting.h"
#include "Corpus.h"
#include "SpriteTesting.h"

#include "app/commands/TForm9.h"
#include "app/documents/AnimationDocument.h"
#include "app/documents/CommandsDocument.h"
#include "app/documents/ConstantsDocument.h"
#include "app/documents/DefinitionDocument.h"
#include "app/documents/PaletteDocument.h"
#include "app/documents/SoundDocument.h"
#include "app/documents/SpriteDocument.h"
#include "app/mainwindow/TForm1.h"
#include "app/shell/CommandLine.h"
#include "app/shell/TNoteBook.h"
#include "core/sounds/SND.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>

#include <iterator>

using namespace tessaron;
using namespace tessaron::app;
using namespace tessaron::testing;

namespace {

// Writes without text mode, so the "\r\n" in the texts reaches the disk unchanged on every
// platform. A file that can't be written in full ends the whole run, since a test on half a
// character would fail for the wrong reason.
void writeText(const QString& path, const QByteArray& text) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) qFatal("cannot write %s", qPrintable(path));
}

// A document that opening a character replaces, and an edit that changes it.
struct Replaced {
    // Serves three times: as the name of the test row, as the name expected in the question, and
    // as the file the document must show after the opening.
    const char* file;
    // A function rather than a reference, because the workspace belongs to a window that exists
    // only while a test runs.
    Document& (*document)(Workspace& ws);
    void (*edit)(Workspace& ws);
};
// The edits use values that character() does not write, such as action number 9876 in place of 5,
// so the document really differs from its file afterwards.
const Replaced kReplaced[] = {
    {"c.sff", [](Workspace& ws) -> Document& { return ws.sprites(); }, [](Workspace& ws) { ws.sprites().setNumbers(0, {1, 2, 3, 4}); }},
    {"c.air", [](Workspace& ws) -> Document& { return ws.animation(); },
     [](Workspace& ws) { ws.animation().setActionHeader(0, "outra", 9876); }},
    {"c.snd", [](Workspace& ws) -> Document& { return ws.sounds(); }, [](Workspace& ws) { ws.sounds().setNumbers(0, 7, 8); }},
};

}  // namespace

class CharacterOpeningTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> window_;
    // The window keeps a plain pointer to this editor and the test keeps the ownership. Declared
    // after window_, it is also destroyed before it.
    std::unique_ptr<TForm9> editor_;
    // Lives as long as the test object, so files from one test are still there in the next.
    // character() writes its own files again each time and does not depend on what was left.
    QTemporaryDir dir_;

    // Makes both windows anew and joins them. ws() and field() go through window_, so they may be
    // called only after this.
    TForm1& shown() {
        window_ = shownWindow<TForm1>({900, 700});
        editor_ = std::make_unique<TForm9>();
        window_->setCommandEditor(editor_.get());
        return *window_;
    }
    Workspace& ws() { return window_->workspace(); }
    QString field(const char* name) { return controlOf<QLineEdit>(window_.get(), name)->text(); }
    QString path(const QString& name) { return dir_.filePath(name); }

    // A small character of its own in the temporary folder: one action, one
    // sprite, one command, one statedef. The DEF names the files given.
    QString character(const QString& defName, const QByteArray& files) {
        // All five files are written whatever the DEF names. A test therefore picks what is opened
        // through its "files" lines alone, and a file that stays closed stays closed because the
        // DEF is silent about it.
        writeText(path("c.air"), "[Begin Action 5]\r\n0,0, 0,0, 10\r\n");
        TSFF sff;
        sff.Sprites.push_back(spriteWith(pcx8(4, 3, 9)));
        sff.Save(path("c.sff"));
        writeText(path("c.cmd"), "[Command]\r\nname = \"x\"\r\ncommand = x\r\n");
        writeText(path("c.cns"), "[Statedef 7]\r\ntype = S\r\n");
        TSND snd;
        snd.Sounds.push_back({0, 0, 5, 0, std::nullopt});
        snd.SaveToFile(path("c.snd"));
        // [Files] is the last section written, so the caller's lines fall into it. Each of them
        // brings its own "\r\n".
        writeText(path(defName), "[Info]\r\nname = \"C\"\r\n[Files]\r\n" + files);
        return path(defName);
    }

private slots:
    // The editor goes first while the window it was given to still stands, and the services are
    // reset when no window is left to use them.
    void cleanup() {
        editor_.reset();
        window_.reset();
        resetServices();
    }

    void opensKfmInEveryTab() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        Messages messages;
        Dialogs dialogs;
        TForm1& w = shown();
        // Starting on the DEF tab with the editor hidden gives meaning to the later checks: the
        // opening itself must bring the SFF tab to the front and show the editor.
        w.NoteBook1()->setCurrentIndex(DEFTabIndex);
        editor_->hide();
        // The answer has to be in place before the action is triggered, because the file dialog
        // comes up inside trigger() and the opening is over when it returns.
        dialogs.choose("AbrDEF", {corpusFile("kfm/kfm.def")});
        controlOf<QAction>(&w, "Abrirchar1Click")->trigger();
        QCOMPARE(messages.texts, QStringList());
        QCOMPARE(field("Edit1"), QString("Kung Fu Man"));
        // Paths are cleaned on both sides, so a different spelling of the same path, such as one
        // with a doubled slash, does not count as a difference.
        auto kfm = [](const char* name) { return QDir::cleanPath(corpusFile(QString("kfm/") + name)); };
        QCOMPARE(QDir::cleanPath(ws().animation().fileName()), kfm("kfm.air"));
        // A loose lower bound: it shows that the file was read well past its first entries without
        // tying the test to an exact count.
        QVERIFY(ws().animation().actionCount() > 100);
        QCOMPARE(QDir::cleanPath(ws().sprites().fileName()), kfm("kfm.sff"));
        QCOMPARE(QDir::cleanPath(editor_->commands().fileName()), kfm("kfm.cmd"));
        QCOMPARE(QDir::cleanPath(editor_->constants().fileName()), kfm("kfm.cns"));
        QVERIFY(editor_->isVisible());
        // Page 0 of the editor holds the commands and page 1 the constants, so the constants are
        // in front after the opening.
        QCOMPARE(controlOf<QTabWidget>(editor_.get(), "PageControl1")->currentIndex(), 1);
        QCOMPARE(QDir::cleanPath(ws().sounds().fileName()), kfm("kfm.snd"));
        QVERIFY(ws().sounds().count() > 10);
        // The palette tab takes the palette of the sprite shown.
        const Bytes& data = *ws().sprites().sprite(0).PcxData;
        // An 8-bit PCX ends with its palette of 256 colours at 3 bytes each, hence the last 768
        // bytes of the sprite's data.
        QCOMPARE(ws().palette().block(), Bytes(data.end() - 768, data.end()));
        QCOMPARE(w.NoteBook1()->currentIndex(), int(SFFTabIndex));
        // Filling the fields from the file must not count as an edit, or the next opening would
        // ask about saving.
        QVERIFY(!ws().definition().isModified());
    }

    // Calls the command line's opening with one file at a time and checks the kind it returns. The
    // three openings follow each other in one window; nothing is edited between them, so no
    // question may appear.
    void theCommandLineOpensEachKind() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        Messages messages;
        TForm1& w = shown();
        const CommandLineOpeners openers = w.openers();
        QCOMPARE(OpenCommandLineFile({corpusFile("kfm/kfm.cmd")}, openers), DocumentKind::CMD);
        // The path is compared as given, with no cleaning: a file opened directly keeps the name
        // it was called by.
        QCOMPARE(editor_->commands().fileName(), corpusFile("kfm/kfm.cmd"));
        QCOMPARE(OpenCommandLineFile({corpusFile("kfm/kfm.cns")}, openers), DocumentKind::CNS);
        QCOMPARE(editor_->constants().fileName(), corpusFile("kfm/kfm.cns"));
        QCOMPARE(OpenCommandLineFile({corpusFile("kfm/kfm.def")}, openers), DocumentKind::DEF);
        QCOMPARE(field("Edit1"), QString("Kung Fu Man"));
        QVERIFY(!ws().sprites().fileName().isEmpty());
        QVERIFY(messages.texts.isEmpty());
    }

    // The two rows show that the animation is opened before the sprites: with the AIR missing
    // nothing is opened, with the SFF missing the animation is already in.
    void aFileThatDoesNotOpenStopsTheRest_data() {
        QTest::addColumn<QByteArray>("files");
        QTest::addColumn<bool>("animationOpened");
        QTest::newRow("anim missing") << QByteArray("anim = missing.air\r\nsprite = c.sff\r\ncmd = c.cmd\r\ncns = c.cns\r\n")
                                      << false;
        QTest::newRow("sprite missing")
            << QByteArray("anim = c.air\r\nsprite = missing.sff\r\ncmd = c.cmd\r\ncns = c.cns\r\n") << true;
    }
    void aFileThatDoesNotOpenStopsTheRest() {
        QFETCH(QByteArray, files);
        QFETCH(bool, animationOpened);
        Messages messages;
        TForm1& w = shown();
        editor_->hide();
        w.NoteBook1()->setCurrentIndex(DEFTabIndex);
        QVERIFY(!w.openers().OpenCharacter(character("c.def", files)));
        // One message and no more: the opening stops at the first file that fails and does not go
        // on to report others.
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts[0].contains("missing"));
        // The definition shows the new DEF; what comes after the failed file is as it was.
        QCOMPARE(field("Edit1"), QString("C"));
        // Row "anim missing" expects an empty name here, row "sprite missing" a set one. The
        // checks after it are the same for both rows.
        QCOMPARE(ws().animation().fileName().isEmpty(), !animationOpened);
        QVERIFY(ws().sprites().fileName().isEmpty());
        QVERIFY(editor_->commands().fileName().isEmpty());
        QVERIFY(editor_->constants().fileName().isEmpty());
        QVERIFY(!editor_->isVisible());
        // The SFF tab does not come to the front (the AIR tab's open brings its own).
        QCOMPARE(w.NoteBook1()->currentIndex(), int(animationOpened ? AIRTabIndex : DEFTabIndex));
    }

    // c.cmd and c.cns lie in the folder beside the DEF, but it doesn't name them, so they are not
    // opened and the editor has no reason to appear.
    void aDefWithoutCommandsAndConstantsLeavesTheEditorHidden() {
        Messages messages;
        TForm1& w = shown();
        editor_->hide();
        w.NoteBook1()->setCurrentIndex(DEFTabIndex);
        // The text after ";" is a comment, and neither it nor the blank before it may end up in
        // the file name.
        QVERIFY(w.openers().OpenCharacter(character("c.def", "sprite = c.sff ; the pictures\r\n")));
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(ws().sprites().fileName(), path("c.sff"));
        const Bytes& data = *ws().sprites().sprite(0).PcxData;
        QCOMPARE(ws().palette().block(), Bytes(data.end() - 768, data.end()));
        QVERIFY(!editor_->isVisible());
        QCOMPARE(w.NoteBook1()->currentIndex(), int(SFFTabIndex));
    }

    void namesAreFoundWhateverTheirLetterCase() {
        Messages messages;
        TForm1& w = shown();
        // The engine's file systems ignore letter case and take "\" for a separator.
        QVERIFY(QDir(dir_.path()).mkdir("Anims"));
        // No file has these exact spellings. "C.SFF" must lead to c.sff, and "anims\C.AIR" to
        // Anims/c.air, and the documents must then carry the names as they are on the disk.
        const QString def = character("c.def", "sprite = C.SFF\r\nanim = anims\\C.AIR\r\ncmd = c.CMD\r\n");
        // Moved only now, because character() writes c.air at the top of the folder. With that
        // copy gone, the animation can be found through the subfolder alone.
        QVERIFY(QFile::rename(path("c.air"), path("Anims/c.air")));
        QVERIFY(w.openers().OpenCharacter(def));
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(ws().sprites().fileName(), path("c.sff"));
        QCOMPARE(ws().animation().fileName(), path("Anims/c.air"));
        QCOMPARE(editor_->commands().fileName(), path("c.cmd"));
        QCOMPARE(editor_->commands().command(0).Nome, std::string("x"));
    }

    void aDefThatIsNotThereSaysSo() {
        Messages messages;
        TForm1& w = shown();
        QVERIFY(!w.openers().OpenCharacter(path("nowhere.def")));
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts[0].contains("nowhere.def"));
        // A failed reading leaves the definition at its initial values instead of half filled.
        QCOMPARE(ws().definition().definition(), TDefinition{});
    }

    void changedDocumentsAreAskedAboutFirst() {
        Messages messages;
        TForm1& w = shown();
        // The DEF names no CNS on purpose: the constants edited below must survive both attempts
        // to open it.
        const QString def = character("c.def", "anim = c.air\r\nsprite = c.sff\r\ncmd = c.cmd\r\n");
        QVERIFY(w.openers().OpenCharacter(def));
        QVERIFY(messages.texts.isEmpty());
        auto* name = controlOf<QLineEdit>(&w, "Edit1");
        name->setText("Outro");
        // setText() alone only changes what the field shows; Return ends the edit and stores it in
        // the definition.
        QTest::keyClick(name, Qt::Key_Return);
        editor_->commands().setCommandName(0, "y");
        editor_->constants().setStatedefType(0, "A");
        // The palette taken from the sprite starts unchanged; an effect changes it.
        QVERIFY(!ws().palette().isModified());
        ws().palette().applyEffect(4);
        const QString aboutDef = QString::fromUtf8("Salvar as alterações em c.def?");
        const QString aboutCmd = QString::fromUtf8("Salvar as alterações em c.cmd?");
        // The palette came out of a sprite and has no file name, so the question names its kind,
        // ACT.
        const QString aboutPalette = QString::fromUtf8("Salvar as alterações em ACT?");
        // Cancelar on the first question opens nothing.
        messages.answer = QMessageBox::Cancel;
        QVERIFY(!w.openers().OpenCharacter(def));
        // A single text proves that Cancelar ends the round at once: the commands and the palette,
        // also changed, are not asked about any more.
        QCOMPARE(messages.texts, QStringList({aboutDef}));
        QCOMPARE(field("Edit1"), QString("Outro"));
        QCOMPARE(editor_->commands().command(0).Nome, std::string("y"));
        // Não lets them go; the constants, which this character does not name, are not asked about.
        messages.answer = QMessageBox::No;
        messages.texts.clear();
        QVERIFY(w.openers().OpenCharacter(def));
        // The order matters as well as the set. The sprites and the animation are replaced too,
        // but they are unchanged and so cause no question.
        QCOMPARE(messages.texts, QStringList({aboutDef, aboutCmd, aboutPalette}));
        QVERIFY(!ws().palette().isModified());
        QCOMPARE(field("Edit1"), QString("C"));
        QCOMPARE(editor_->commands().command(0).Nome, std::string("x"));
        QVERIFY(editor_->constants().isModified());
    }

    // The sprite list, the animations and the sound list each are asked
    // about before a character replaces them: Cancelar opens nothing, Não
    // lets the character's file replace the changed document.
    void aChangedSpriteListAnimationOrSoundListIsAskedAbout_data() {
        QTest::addColumn<int>("kind");
        // The row carries an index into the table, as a test column can only hold types known to
        // Qt's meta-type system.
        for (int k = 0; k < int(std::size(kReplaced)); ++k) QTest::newRow(kReplaced[k].file) << k;
    }
    void aChangedSpriteListAnimationOrSoundListIsAskedAbout() {
        QFETCH(int, kind);
        const Replaced& replaced = kReplaced[kind];
        Messages messages;
        TForm1& w = shown();
        const QString def = character("c.def", "anim = c.air\r\nsprite = c.sff\r\nsound = c.snd\r\n");
        // The first opening gives the documents their file names and an unchanged state, so the
        // later question can only come from the edit.
        QVERIFY(w.openers().OpenCharacter(def));
        QVERIFY(messages.texts.isEmpty());
        // This reference is used again after the next openings, so they have to refill the same
        // document object and not put another in its place.
        Document& document = replaced.document(ws());
        replaced.edit(ws());
        QVERIFY(document.isModified());
        const QString question = QString::fromUtf8("Salvar as alterações em %1?").arg(replaced.file);
        messages.answer = QMessageBox::Cancel;
        QVERIFY(!w.openers().OpenCharacter(def));
        QCOMPARE(messages.texts, QStringList({question}));
        QVERIFY(document.isModified());
        messages.answer = QMessageBox::No;
        QVERIFY(w.openers().OpenCharacter(def));
        // The list was not cleared, so it holds one question from the Cancelar round and one from
        // the Não round.
        QCOMPARE(messages.texts, QStringList({question, question}));
        QVERIFY(!document.isModified());
        QCOMPARE(document.fileName(), path(replaced.file));
    }

    void closingTheMainWindowAsksAboutTheCommandEditor() {
        Messages messages;
        TForm1& w = shown();
        showActive(*editor_);
        QVERIFY(w.close());
        QVERIFY(messages.texts.isEmpty());
        // close() has only hidden the windows; the same objects are shown again for the second
        // half.
        showActive(w);
        showActive(*editor_);
        editor_->constants().setStatedefType(0, "A");
        QCOMPARE(editor_->windowTitle(), QString("CMD/CNS Editor *"));
        messages.answer = QMessageBox::Cancel;
        QVERIFY(!w.close());
        // These constants were never read from a file, so the question says CNS instead of a file
        // name.
        QCOMPARE(messages.texts, QStringList({QString::fromUtf8("Salvar as alterações em CNS?")}));
        QVERIFY(w.isVisible() && editor_->isVisible());
        // Once answered, the program's end does not ask again: the editor is gone from the screen.
        messages.answer = QMessageBox::No;
        QVERIFY(w.close());
        QVERIFY(!editor_->isVisible());
        // One question for the refused closing and one for the accepted one. A second question in
        // the last close() would make it three.
        QCOMPARE(messages.texts.size(), 2);
    }
};

// Lets the main in DefinitionTabTest.cpp run this test without seeing the class, which is defined
// in this source alone.
QObject* makeCharacterOpeningTest() { return new CharacterOpeningTest; }
#include "CharacterOpeningTest.moc"
