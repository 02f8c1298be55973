/*
 * Drives the main window's palette table for SFF v2 files through its real widgets and checks what
 * they do to the open sprite list. A test opens a corpus file or one built in a temporary folder,
 * moves the sprite scroll bar or the table's row, clicks a button, and then compares the row
 * texts, the grid's colours, the colours the view shows and a snapshot of the table. Three things
 * move separately here: the current sprite, the selected row and the grid. The order in which a
 * test sets them therefore matters, since choosing a row loads its entry into the grid while
 * changing sprite moves only the selection. Undo is checked against snapshots and, in places,
 * against saved bytes.
 */
#include "AppTesting.h"
#include "Corpus.h"
#include "MainWindowTesting.h"
#include "Pillow.h"
#include "Sff2Builder.h"
#include "SpriteTesting.h"
#include "TestMain.h"

#include "app/documents/PaletteDocument.h"
#include "app/documents/SpriteDocument.h"
#include "app/mainwindow/TForm1.h"
#include "app/mainwindow/TabIndex.h"
#include "app/palettes/TPaletaCor.h"
#include "app/shell/TNoteBook.h"
#include "app/workspace/SpriteView.h"
#include "app/workspace/Workspace.h"
#include "core/common/FileIO.h"
#include "core/palettes/PaletteFile.h"
#include "core/sprites/PngEncoders.h"
#include "core/sprites/Sff2Palettes.h"
#include "core/sprites/SpriteDisplay.h"

#include <QAction>
#include <QCryptographicHash>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QScrollBar>
#include <QUndoStack>

using namespace tessaron;
using namespace tessaron::app;
using namespace tessaron::testing;

namespace {

using B = Sff2Builder;

// A palette whose every entry differs from the others.
PaletteBlock distinctPalette(std::uint8_t seed = 0) {
    PaletteBlock p{};
    // Red equals the index, so no two entries match. The seed shifts only blue, which wraps at
    // 256: entry 9 is (9, 246, 63) with seed 0 and (9, 246, 72) with seed 9. Two blocks with
    // different seeds therefore differ in every entry.
    for (int i = 0; i < 256; ++i) {
        p[std::size_t(3 * i)] = std::uint8_t(i);
        p[std::size_t(3 * i + 1)] = std::uint8_t(255 - i);
        p[std::size_t(3 * i + 2)] = std::uint8_t(i * 7 + seed);
    }
    return p;
}

// Entries are packed three bytes apiece, so entry 5 lies at bytes 15 to 17. The index must stay
// within 0 to 255.
QRgb colourOf(const PaletteBlock& p, int i) {
    return qRgb(p[std::size_t(3 * i)], p[std::size_t(3 * i + 1)], p[std::size_t(3 * i + 2)]);
}

// The table and the entry each sprite names.
struct Table {
    std::vector<Sff2PaletteEntry> entries;
    // One value per sprite in list order: the index into entries that the sprite itself holds, not
    // the one reached through a link.
    std::vector<std::uint16_t> spritePalettes;
    // Compares both vectors element by element, so a changed colour, an added entry and a sprite
    // moved to another entry all count as a difference.
    bool operator==(const Table&) const = default;
};

// Takes its own copy of the entry vector, so a snapshot made before a command can be compared with
// one made after it.
Table tableOf(const TSFF& sff) {
    Table t{sff.V2Palettes, {}};
    for (const auto& s : sff.Sprites) t.spritePalettes.push_back(s->V2Palette);
    return t;
}

// Gives lowercase hex, the form in which the Python script's third field is compared.
QString sha256(const PaletteBlock& b) {
    return QCryptographicHash::hash(QByteArrayView(b.data(), qsizetype(b.size())), QCryptographicHash::Sha256).toHex();
}

}  // namespace

class PaletteTableTest : public QObject {
    Q_OBJECT

    MainWindowUnderTest main_;
    // Lives as long as the test object, so its files outlast a single test; v2File() writes
    // table.sff anew on each call.
    QTemporaryDir dir_;

    TForm1& shown() { return main_.show(); }
    Workspace& ws() { return main_.ws(); }
    // The default type is enough for checks such as isVisible(), which are made on differing
    // controls by name alone.
    template <class T = QWidget>
    T* control(const char* name) {
        return main_.control<T>(name);
    }
    SpriteDocument& sprites() { return ws().sprites(); }
    PaletteDocument& grid() { return ws().palette(); }
    QListWidget* list() { return control<QListWidget>("PaletteTable"); }
    // QPushButton::click() does nothing on a disabled button, so a test expecting a message or an
    // undo step also fails if the button is greyed out.
    void click(const char* button) { control<QPushButton>(button)->click(); }
    // Goes through the scroll bar so that the window's own handlers run. Qt signals only a real
    // change of value: asking for the sprite already shown triggers nothing.
    void showSprite(int index) { control<QScrollBar>("SelImg")->setValue(index); }
    void showTab(int index) { main_.window().NoteBook1()->setCurrentIndex(index); }
    QStringList rows() {
        QStringList texts;
        for (int r = 0; r < list()->count(); ++r) texts << list()->item(r)->text();
        return texts;
    }
    // The colour the view shows for index k of the current sprite.
    QRgb shownColour(int k) { return ws().view().picture().color(k); }

    // A 2.01 file: entries 1,1 and 1,2 (four colours each), sprites 0,0 and
    // 0,1 with entry 1,1, 2,0 linked to 0,0, and 1,0 with 1,2.
    QString v2File() {
        // The 10 and 20 come back as the blue of each ramp: colour 3 reads (3, 252, 10) from entry
        // 1,1 and (3, 252, 20) from 1,2. The tests tell the two entries apart by that blue alone.
        B b;
        b.palettes = {B::ramp(4, 10, 1, 1), B::ramp(4, 20, 1, 2)};
        // Opaque colours, but for 1,1's colour 0.
        for (B::Palette& p : b.palettes)
            for (std::size_t k = 0; k < 4; ++k) p.data[4 * k + 3] = 255;
        // Entry data holds four bytes per colour with alpha last, so byte 4 * 0 + 3 = 3 is the
        // alpha of colour 0.
        b.palettes[0].data[3] = 0;
        // After the pixels come the palette index, then group and item: {3, 1}, 1, 1, 0 is sprite
        // 1,0 on the second entry. Pixel values stay below 4 because each entry has only four
        // colours.
        b.sprites = {B::sprite(Sff2Format::Raw, 2, 1, {1, 2}, 0, 0, 0), B::sprite(Sff2Format::Raw, 2, 1, {2, 3}, 0, 0, 1),
                     B::link(0, 2, 0), B::sprite(Sff2Format::Raw, 2, 1, {3, 1}, 1, 1, 0)};
        const QString path = dir_.filePath("table.sff");
        writeFileAtomic(path, b.build());
        return path;
    }
    void open(const QString& file) {
        // QVERIFY returns from this helper alone. If loading fails, the tab is not switched and
        // the calling test carries on with the failure already recorded.
        QVERIFY(main_.window().openers().OpenSFF(file));
        // Qt reports a widget on a hidden page as not visible, so the palette tab has to be in
        // front before a test asks isVisible() of the table.
        showTab(ACTTabIndex);
    }

private slots:
    // Qt Test calls this after every test function and after each data row, so the rows of the
    // data-driven tests do not share a window. The window is reset before the services.
    void cleanup() {
        main_.reset();
        resetServices();
    }

    // Kung Fu Man 1.0: every sprite but the portrait 9000,1 shows entry 1,1.
    void theTableListsEveryEntryWithTheSpritesShowingIt() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        shown();
        open(corpusFile("mugen10/kfm/kfm.sff"));
        QVERIFY(list()->isVisible());
        QCOMPARE(rows(), QStringList({QString::fromUtf8("1,1 — 280 sprites"), QString::fromUtf8("1,2 — nenhum sprite"),
                                      QString::fromUtf8("1,3 — nenhum sprite"), QString::fromUtf8("1,4 — nenhum sprite"),
                                      QString::fromUtf8("1,5 — nenhum sprite"), QString::fromUtf8("1,6 — nenhum sprite"),
                                      QString::fromUtf8("9000,1 — sprite 9000,1")}));
        // The hint names them all, ten to a line, linked ones too (5001,0 shows 1,1 through its link).
        const QStringList lines = list()->item(0)->toolTip().split('\n');
        // 280 names at ten to a line make 28 lines. Splitting on blanks and newlines then counts
        // the names themselves, which must agree with the number in the row's text.
        QCOMPARE(lines.size(), 28);
        QVERIFY(lines[0].startsWith("9000,0 0,0 0,1 "));
        QCOMPARE(list()->item(0)->toolTip().split(QRegularExpression("[ \n]")).size(), 280);
        QVERIFY(list()->item(0)->toolTip().split(QRegularExpression("[ \n]")).contains("5001,0"));
        // The current sprite's entry is selected, and follows it; the grid stays.
        const PaletteBlock start = grid().palette();
        // Sprite 0 is the portrait 9000,1, whose entry is the seventh row, index 6; sprite 1 shows
        // entry 1,1 in row 0.
        QCOMPARE(list()->currentRow(), 6);
        showSprite(1);
        QCOMPARE(list()->currentRow(), 0);
        showSprite(0);
        QCOMPARE(list()->currentRow(), 6);
        // Following the sprite moves the selection without loading the entry. Otherwise, paging
        // through sprites would overwrite colours being edited in the grid.
        QCOMPARE(grid().palette(), start);
    }

    void everyV2FileOfTheCorpusListsItsEntriesAndV1OnesShowNone() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        Messages messages;
        Dialogs dialogs;
        shown();
        int v2 = 0;
        for (const QString& file : corpusFilesDeep({"*.sff", "*.SFF"})) {
            // One window opens all the files in turn, so the controls must also appear and
            // disappear correctly when a v1 file follows a v2 one or the reverse.
            open(file);
            const TSFF& sff = sprites().sff();
            QVERIFY2(list()->isVisible() == sff.isFromV2(), qPrintable(file));
            for (const char* button : {"PaletteTableLabel", "AddPaletteBtn", "DeletePaletteBtn", "OpenActIntoPaletteBtn",
                                       "UsePaletteBtn"})
                QVERIFY2(control(button)->isVisible() == sff.isFromV2(), qPrintable(file));
            if (!sff.isFromV2()) continue;
            ++v2;
            QCOMPARE(list()->count(), int(sff.V2Palettes.size()));
            // The trailing blank in the expected prefix closes the item number, so 1,1 cannot pass
            // for a row that reads 1,10.
            for (int r = 0; r < list()->count(); ++r)
                QVERIFY(list()->item(r)->text().startsWith(
                    QString("%1,%2 ").arg(sff.V2Palettes[std::size_t(r)].Group).arg(sff.V2Palettes[std::size_t(r)].Item)));
        }
        // Keeps the loop from passing merely because the corpus search found no v2 files.
        QVERIFY(v2 >= 3);
        // "Novo" is a v1 list.
        main_.control<QAction>("NovoSFF")->trigger();
        QVERIFY(!list()->isVisible());
    }

    void aListSavedAsV1ShowsNoTableUntilTheConversionIsUndone() {
        shown();
        open(v2File());
        SaveOptions v1;
        v1.sffVersion = SffVersion::V101;
        // Saving as 1.01 converts the open list as well as writing the file, and the conversion is
        // an undoable step. That is why the table vanishes here and returns on undo().
        sprites().save(dir_.filePath("v1.sff"), v1);
        QVERIFY(!sprites().isFromV2());
        QVERIFY(!list()->isVisible());
        sprites().undoStack()->undo();
        QVERIFY(list()->isVisible());
        QCOMPARE(rows(), QStringList({QString::fromUtf8("1,1 — 3 sprites"), QString::fromUtf8("1,2 — sprite 1,0")}));
    }

    void choosingAnEntryShowsItsColoursInTheGridOnceItsChangesAreLetGo() {
        Messages messages;
        shown();
        open(v2File());
        QCOMPARE(rows(), QStringList({QString::fromUtf8("1,1 — 3 sprites"), QString::fromUtf8("1,2 — sprite 1,0")}));
        // 2,0 is counted and named though it is only a link: it shows the entry of its target 0,0.
        QCOMPARE(list()->item(0)->toolTip(), QString("0,0 0,1 2,0"));
        // The row the current sprite selected, clicked.
        QCOMPARE(list()->currentRow(), 0);
        // Row 0 is already current, so setCurrentRow(0) would emit no change. A real mouse click
        // is needed to show that picking the selected row still loads its colours.
        // visualItemRect() is in viewport coordinates, hence the viewport as target.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(list()->item(0)).center());
        QCOMPARE(colourOf(grid().palette(), 3), qRgb(3, 252, 10));
        list()->setCurrentRow(1);
        QCOMPARE(colourOf(grid().palette(), 3), qRgb(3, 252, 20));
        // The entry has four colours, 0 to 3; index 4 must read black, with nothing left over from
        // an earlier palette.
        QCOMPARE(colourOf(grid().palette(), 4), qRgb(0, 0, 0));
        // Loading an entry does not count as an edit, so moving on to another row asks nothing.
        QVERIFY(!grid().isModified());
        QCOMPARE(control<QLabel>("Label7")->text(), QString("Paleta de Cores:"));
        // A changed grid is asked about; staying keeps it and the row chosen.
        grid().setEntry(9, {1, 2, 3});
        // With Cancel the table has to put its selection back to row 1 after Qt has already moved
        // it to 0. A single message shows that putting it back does not raise the question again.
        messages.answer = QMessageBox::Cancel;
        list()->setCurrentRow(0);
        QCOMPARE(messages.texts.size(), 1);
        QCOMPARE(list()->currentRow(), 1);
        QCOMPARE(colourOf(grid().palette(), 9), qRgb(1, 2, 3));
        // No drops the edit to entry 9, and the row chosen then loads as usual.
        messages.answer = QMessageBox::No;
        list()->setCurrentRow(0);
        QCOMPARE(list()->currentRow(), 0);
        QCOMPARE(colourOf(grid().palette(), 3), qRgb(3, 252, 10));
        // Sprites' colours stay as they were.
        QCOMPARE(tableOf(sprites().sff()).entries[0].Data[4 * 3], 3);
    }

    void savingIntoAStoredPictureWritesItsEntryForEverySpriteSharingIt() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        Messages messages;
        shown();
        const QString file = corpusFile("mugen10/kfm/kfm.sff");
        open(file);
        // The table as first read, kept as the reference for the undo further down.
        const Table read = tableOf(sprites().sff());
        grid().setPalette(distinctPalette());
        // Changing sprite after filling the grid is harmless, because the grid does not follow the
        // sprite.
        showSprite(2);
        // BitBtn29 writes the grid into the entry the current sprite names. That entry is shared,
        // so the one click recolours 280 sprites, and the message says so.
        click("BitBtn29");
        QCOMPARE(messages.texts,
                 QStringList({QString::fromUtf8("A paleta foi gravada na entrada 1,1, usada por 280 sprites.")}));
        // The sprite keeps its stored picture; its entry and every sprite showing it take the colours.
        QVERIFY(sprites().sprite(2).isStored());
        QCOMPARE(*paletteColours(sprites().sff().V2Palettes, 0), distinctPalette());
        QCOMPARE(shownColour(5), colourOf(distinctPalette(), 5));
        for (int other : {1, 150}) {
            // A fresh state for each sprite, so the picture drawn for 150 owes nothing to the one
            // drawn for 1. These are rendered straight from the list, without the view.
            TSpriteDisplayState state;
            QCOMPARE(ShownSpritePicture(sprites().sff(), other, state).color(17), colourOf(distinctPalette(), 17));
        }
        // Entry 9000,1 must still hold its original colours: the first save touched only the entry
        // named by sprite 2.
        QCOMPARE(*paletteColours(sprites().sff().V2Palettes, 6), *paletteColours(read.entries, 6));
        // The portrait shares its entry with nobody: nothing to tell.
        showSprite(0);
        click("BitBtn29");
        // Still the single message from the first save.
        QCOMPARE(messages.texts.size(), 1);
        QCOMPARE(*paletteColours(sprites().sff().V2Palettes, 6), distinctPalette());
        // Undone from the SFF tab's Editar menu, where the sprite list's steps are.
        showTab(SFFTabIndex);
        QCOMPARE(control<QAction>("Desfazer1")->text(), QString("Desfazer salvar paleta na imagem"));
        // Takes back both saves, the shared entry's and the portrait's.
        main_.undoAll();
        QVERIFY(tableOf(sprites().sff()) == read);
        QVERIFY(!sprites().isModified());
        showSprite(2);
        // Colour 5 starts at byte 3 * 5 = 15. The view must show the colours as read again, so
        // undo has to reach the displayed picture as well as the table.
        QCOMPARE(shownColour(5), qRgb(paletteColours(read.entries, 0)->at(15), paletteColours(read.entries, 0)->at(16),
                                      paletteColours(read.entries, 0)->at(17)));
        const QString saved = dir_.filePath("undone.sff");
        sprites().save(saved);
        // Byte equality with the opened file is stricter than the snapshot: it also covers
        // whatever else the saver writes.
        QCOMPARE(readWholeFile(saved), readWholeFile(file));
        main_.redoAll();
        QCOMPARE(*paletteColours(sprites().sff().V2Palettes, 0), distinctPalette());
        QCOMPARE(*paletteColours(sprites().sff().V2Palettes, 6), distinctPalette());
    }

    void savingIntoTheCurrentPictureKeepsTheEntrysAlphaAndReadsBack() {
        Messages messages;
        shown();
        open(v2File());
        grid().setPalette(distinctPalette());
        showSprite(3);
        click("BitBtn29");
        QVERIFY(messages.texts.isEmpty());  // 1,2 is the sprite's alone
        const Sff2PaletteEntry e = sprites().sff().V2Palettes[1];
        // The entry grew from 4 colours to 256, because the whole grid is stored whatever the
        // entry's former size.
        QCOMPARE(int(e.Colours), 256);
        QCOMPARE(int(e.Data[3]), 255);  // as read: colour 0 opaque in this entry
        // Colour 3 existed before, so its alpha at byte 15 is the one read. Colour 200 did not, so
        // its alpha at byte 803 has to come from the rule for new colours.
        QCOMPARE(int(e.Data[4 * 3 + 3]), 255);
        QCOMPARE(int(e.Data[4 * 200 + 3]), 255);  // a new colour of 2.01 is opaque
        QCOMPARE(shownColour(3), colourOf(distinctPalette(), 3));
        const QString saved = dir_.filePath("saved.sff");
        sprites().save(saved);
        TSFF back;
        back.Load(saved);
        QCOMPARE(back.versionText(), std::string("2.01"));
        // Compares the raw four-byte colours, so alpha must survive the file as well as red, green
        // and blue.
        QVERIFY(back.V2Palettes[1].Data == e.Data);
        QCOMPARE(back.sprite(3).V2Palette, std::uint16_t(1));
        // What an outside reader decodes of the sprite has those colours.
        const QString python = pythonWithPillow("PngImagePlugin");
        // The skip comes after the checks made in this process, so those have run even on a
        // machine without Pillow.
        if (python.isEmpty()) QSKIP("no Python with Pillow");
        QProcess p;
        // The suffix ":3" picks the sprite by its index in the list, the one just saved into.
        p.start(python, {QString(TESSARON_FIXTURES_DIR) + "/../core/sprites/reference/sff2_hashes.py", saved + ":3"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QStringList parts = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(' ');
        QCOMPARE(parts.size(), 3);
        // The script prints three fields separated by blanks; the third is compared as the hash of
        // all 256 colours, three bytes each.
        QCOMPARE(parts[2], sha256(distinctPalette()));
    }

    // A true-colour picture names an entry it does not show.
    void aTrueColourPictureTakesNoPalette() {
        Messages messages;
        shown();
        B b;
        b.palettes = {B::ramp(4, 10)};
        // Two pixels of four bytes each, the first with alpha 128.
        const Bytes rgba = {200, 100, 50, 128, 10, 20, 30, 255};
        b.sprites = {B::sprite(Sff2Format::Raw, 2, 1, {1, 2}, 0, 0, 0),
                     B::sprite(Sff2Format::Png32, 2, 1, B::sized(encodePng32(rgba, 2, 1), 0), 0, 1, 0)};
        const QString file = dir_.filePath("true.sff");
        writeFileAtomic(file, b.build());
        open(file);
        // The second sprite also names entry 0, yet the row counts only the raw one: an entry's
        // users are the sprites that show it.
        QCOMPARE(rows(), QStringList({QString::fromUtf8("1,1 — sprite 0,0")}));
        showSprite(1);
        // With no entry shown by the sprite, no row is selected.
        QCOMPARE(list()->currentRow(), -1);
        // A row is chosen by hand so that UsePaletteBtn has an entry to give; the refusal then
        // comes from the kind of sprite and not from an empty selection.
        list()->setCurrentRow(0);
        grid().setPalette(distinctPalette());
        const Table before = tableOf(sprites().sff());
        const auto picture = sprites().sprite(1).V2Data;
        for (const char* command : {"BitBtn29", "UsePaletteBtn"}) {
            click(command);
            QCOMPARE(messages.texts, QStringList({QString::fromUtf8("Este sprite é de cores verdadeiras e não usa paleta.")}));
            // Emptied so that each command must produce the message itself.
            messages.texts.clear();
        }
        QVERIFY(tableOf(sprites().sff()) == before);
        QCOMPARE(sprites().sprite(1).V2Data, picture);
        // A refused command must not leave an empty step to undo.
        QCOMPARE(sprites().undoStack()->count(), 0);
    }

    void eachTableCommandIsOneStepUndoneAndRedone_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("rowsAfter");
        // The new entry takes the next item of group 1, after 1,1 and 1,2, and no sprite uses it
        // yet.
        QTest::newRow("add") << "AddPaletteBtn"
                             << QStringList({QString::fromUtf8("1,1 — 3 sprites"), QString::fromUtf8("1,2 — sprite 1,0"),
                                             QString::fromUtf8("1,3 — nenhum sprite")});
        QTest::newRow("open a palette file into 1,2")
            << "OpenActIntoPaletteBtn"
            << QStringList({QString::fromUtf8("1,1 — 3 sprites"), QString::fromUtf8("1,2 — sprite 1,0")});
        // Moving 0,1 leaves entry 1,1 with 0,0 and its link 2,0, and gives 1,2 the sprites 1,0 and
        // 0,1: two each.
        QTest::newRow("use 1,2 for 0,1")
            << "UsePaletteBtn" << QStringList({QString::fromUtf8("1,1 — 2 sprites"), QString::fromUtf8("1,2 — 2 sprites")});
        // The setup first moves 1,0 to entry 1,1, which is then shown by all four sprites.
        QTest::newRow("delete an unused entry") << "DeletePaletteBtn" << QStringList({QString::fromUtf8("1,1 — 4 sprites")});
    }
    void eachTableCommandIsOneStepUndoneAndRedone() {
        QFETCH(QString, command);
        QFETCH(QStringList, rowsAfter);
        Messages messages;
        Dialogs dialogs;
        shown();
        const QString file = v2File();
        open(file);
        const QString act = dir_.filePath("other.act");
        // Seed 9 sets the file's colours apart from the seed 0 palette put in the grid below, so a
        // command reading from the wrong source is caught.
        palette::SaveToFile(distinctPalette(9), act);
        dialogs.choose("AbrPALDlg", {act});
        if (command == "DeletePaletteBtn") {
            // An entry nobody uses: 1,2 once its sprite uses 1,1.
            showSprite(3);
            list()->setCurrentRow(0);
            // This preparation is an undo step of its own. The step count is therefore taken later
            // and compared as steps + 1, not as a fixed number.
            click("UsePaletteBtn");
            list()->setCurrentRow(1);
        } else if (command == "UsePaletteBtn") {
            showSprite(1);
            list()->setCurrentRow(1);
        } else {
            list()->setCurrentRow(1);
        }
        // Filled after the row is chosen, since choosing a row loads that entry and would replace
        // these colours.
        grid().setPalette(distinctPalette());
        const Table before = tableOf(sprites().sff());
        const QStringList rowsBefore = rows();
        const int steps = sprites().undoStack()->count();
        click(qPrintable(command));
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('\n')));
        QCOMPARE(rows(), rowsAfter);
        QCOMPARE(sprites().undoStack()->count(), steps + 1);
        const Table after = tableOf(sprites().sff());
        // Without this, a command that did nothing would still pass the undo comparison.
        QVERIFY(!(after == before));
        if (command == "OpenActIntoPaletteBtn") {
            // The colours come from the chosen file, not from the grid.
            QCOMPARE(*paletteColours(after.entries, 1), distinctPalette(9));
            showSprite(3);
            QCOMPARE(shownColour(3), colourOf(distinctPalette(9), 3));
        }
        if (command == "AddPaletteBtn") {
            // Adding an entry, by contrast, takes the grid's colours and selects the new row.
            QCOMPARE(*paletteColours(after.entries, 2), distinctPalette());
            QCOMPARE(list()->currentRow(), 2);
        }
        // Blue 20 belongs to entry 1,2, so the view has switched entries; undo must bring back
        // 1,1's blue 10.
        if (command == "UsePaletteBtn") QCOMPARE(shownColour(2), qRgb(2, 253, 20));
        // Undone and redone from the SFF tab.
        showTab(SFFTabIndex);
        control<QAction>("Desfazer1")->trigger();
        QVERIFY(tableOf(sprites().sff()) == before);
        QCOMPARE(rows(), rowsBefore);
        if (command == "UsePaletteBtn") QCOMPARE(shownColour(2), qRgb(2, 253, 10));
        control<QAction>("Refazer1")->trigger();
        QVERIFY(tableOf(sprites().sff()) == after);
        QCOMPARE(rows(), rowsAfter);
        // Every step undone, the list saves as the file read first saves.
        main_.undoAll();
        const QString first = dir_.filePath("first.sff"), second = dir_.filePath("second.sff");
        TSFF read;
        // The reference is the built file loaded and saved once, so the comparison does not
        // require the test builder to lay out bytes as Save does.
        read.Load(file);
        read.Save(first);
        sprites().save(second);
        QCOMPARE(readWholeFile(second), readWholeFile(first));
    }

    void refusalsChangeNothingAndSayWhy_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("sprite");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("message");
        QTest::newRow("delete an entry three sprites show")
            << "DeletePaletteBtn" << 0 << 0 << QString::fromUtf8("A paleta 1,1 é usada por 3 sprites.");
        // The current sprite 0 shows entry 1,1 while row 1 is selected: the command acts on the
        // selected row, not on the sprite's entry.
        QTest::newRow("delete the entry of one sprite")
            << "DeletePaletteBtn" << 0 << 1 << QString::fromUtf8("A paleta 1,2 é usada pelo sprite 1,0.");
        // Sprite 2 is the link 2,0, which has no palette choice of its own to change.
        QTest::newRow("use an entry for a linked sprite")
            << "UsePaletteBtn" << 2 << 1 << QString::fromUtf8("Este é um sprite linkado.");
        // "?" means that the wording is not compared; one message must still appear.
        QTest::newRow("open a file that is no palette")
            << "OpenActIntoPaletteBtn" << 0 << 1 << QString("?");
    }
    void refusalsChangeNothingAndSayWhy() {
        QFETCH(QString, command);
        QFETCH(int, sprite);
        QFETCH(int, row);
        QFETCH(QString, message);
        Messages messages;
        Dialogs dialogs;
        shown();
        open(v2File());
        const QString bad = dir_.filePath("short.act");
        // Three bytes, one colour's worth, where a full block has 768.
        writeFileAtomic(bad, Bytes{'a', 'b', 'c'});
        dialogs.choose("AbrPALDlg", {bad});
        showSprite(sprite);
        // Set after the sprite, because changing sprite selects that sprite's own entry.
        list()->setCurrentRow(row);
        const Table before = tableOf(sprites().sff());
        const int steps = sprites().undoStack()->count();
        click(qPrintable(command));
        QCOMPARE(messages.texts.size(), 1);
        if (message != "?") QCOMPARE(messages.texts.front(), message);
        QVERIFY(tableOf(sprites().sff()) == before);
        QCOMPARE(sprites().undoStack()->count(), steps);
        QCOMPARE(list()->count(), 2);
    }
};

TESSARON_APP_TEST_MAIN(new PaletteTableTest)

#include "PaletteTableTest.moc"
