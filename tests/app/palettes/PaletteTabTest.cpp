/*
 * Drives the palette tab inside the real main window and checks, after a click, a command or a
 * dialog, that the palette document, the grid of colour cells, the labels and the sprite picture
 * agree. A test shows the window, puts a known palette in the document or opens a file, acts
 * through the named controls and actions, and then compares the results with values worked out
 * beforehand. The document holds the colours and their undo history, and the grid holds the
 * selections that the swap works on. Sprites supply and receive palettes, and the display can hold
 * one palette for the sprites it shows. Window and services are reset after each test, while one
 * temporary directory serves them all.
 */
#include "AppTesting.h"
#include "Corpus.h"
#include "MainWindowTesting.h"
#include "SpriteTesting.h"
#include "TestMain.h"

#include "app/documents/PaletteDocument.h"
#include "app/documents/SpriteDocument.h"
#include "app/mainwindow/TForm1.h"
#include "app/palettes/ACTTab.h"
#include "app/palettes/TPaletaCor.h"
#include "app/shell/TNoteBook.h"
#include "app/mainwindow/TabIndex.h"
#include "app/workspace/SpriteView.h"
#include "app/workspace/Workspace.h"
#include "core/common/FileIO.h"
#include "core/palettes/PaletteEffects.h"
#include "core/palettes/PaletteFile.h"
#include "core/palettes/SystemPalette.h"

#include <QAction>
#include <QColorDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QUndoStack>

using namespace tessaron;
using namespace tessaron::app;
using namespace tessaron::testing;

namespace {

// Entries take three bytes each, red first, so entry 60 stands at bytes 180 to 182. The index must
// lie in 0 to 255. qRgb makes the colour opaque, so it compares equal to other opaque colours with
// the same three components.
QRgb entryColour(const PaletteBlock& p, int i) {
    return qRgb(p[std::size_t(3 * i)], p[std::size_t(3 * i + 1)], p[std::size_t(3 * i + 2)]);
}

// A palette whose every entry differs from the others.
PaletteBlock distinctPalette() {
    PaletteBlock p{};
    for (int i = 0; i < 256; ++i) {
        // Red alone tells the entries apart, since it is the index itself. Blue wraps past 255:
        // entry 37 gives 259, stored as 3, so that entry is (37, 218, 3).
        p[std::size_t(3 * i)] = std::uint8_t(i);
        p[std::size_t(3 * i + 1)] = std::uint8_t(255 - i);
        p[std::size_t(3 * i + 2)] = std::uint8_t(i * 7);
    }
    return p;
}

// The palette at the end of 8-bit PCX data, 256 entries of three bytes, in a form that compares
// directly with the document's block(). The data must be at least 768 bytes long, or the range
// would begin before it.
Bytes tail(const Bytes& d) { return Bytes(d.end() - 768, d.end()); }

}  // namespace

// The class is declared in a source file, so the moc output included at the end has to follow it.
// Helpers stay outside the slots section, because Qt Test runs the private slots as tests.
class PaletteTabTest : public QObject {
    Q_OBJECT

    MainWindowUnderTest main_;
    // Lives as long as the test object, not one test, so files written by one test are still there
    // in the next. The sprite file is written anew on each call to spriteFile().
    QTemporaryDir dir_;

    // Each test calls this before it touches a control, and may keep the returned window for its
    // openers, title or notebook.
    TForm1& shown() { return main_.show(); }
    Workspace& ws() { return main_.ws(); }
    template <class T = QWidget>
    T* control(const char* name) {
        return main_.control<T>(name);
    }
    // Fires the action directly, without the menu or button a user would go through. Tests that
    // care about the button itself click it instead.
    void trigger(const char* action) { control<QAction>(action)->trigger(); }

    PaletteDocument& doc() { return ws().palette(); }
    TPaletaCor* grid() { return control<TPaletaCor>("PaletaCor1"); }
    ACTTab* tab() { return control<ACTTab>("ACTTab"); }
    // Sends a release without a press before it, since the grid selects when the button comes up.
    // Point (8, 8) is the middle of a cell at normal scale, and the NoButton argument says that no
    // other button is still held.
    void release(int cell, Qt::KeyboardModifiers modifiers = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton) {
        sendMouse(grid()->cell(cell), QEvent::MouseButtonRelease, {8, 8}, button, Qt::NoButton, modifiers);
    }
    // Goes through the scroll bar, so the sprite changes along the same path as for a user.
    // Setting the value the bar already has sends no signal.
    void showSprite(int index) { control<QScrollBar>("SelImg")->setValue(index); }

    // Sprite 0: own palette (seed 1); 1: shares it; 2: linked to 0.
    QString spriteFile() {
        // Three sprites cover the cases that palette commands must tell apart: data with its own
        // palette, data that relies on an earlier one, and no data at all. The 40-pixel width of
        // sprite 0 leaves room for the pixel at x = 37 that the picking test uses.
        TSFF sff;
        sff.Sprites.push_back(spriteWith(pcx8(40, 20, 1), 0, 0));
        sff.Sprites.push_back(spriteWith(withoutPalette(pcx8(6, 4, 9)), 0, 1, 1));
        sff.Sprites.push_back(spriteWith(std::nullopt, 1, 0));
        const QString path = dir_.filePath("pal.sff");
        sff.Save(path);
        return path;
    }

private slots:
    // Qt Test runs this after each test and also after each row of a data-driven one, so
    // selections, edits and scale do not carry over to the next row.
    void cleanup() {
        main_.reset();
        resetServices();
    }

    void theGridShowsEveryEntryElevenCellsWide() {
        shown();
        // Eleven cells of 16 pixels make 176. 256 cells need 24 rows, as 23 rows hold 253, which
        // makes 384.
        QCOMPARE(grid()->size(), QSize(176, 384));
        auto* box = control<QScrollArea>("ScrollBox2");
        QCOMPARE(box->size(), QSize(203, 176));
        QCOMPARE(box->frameShape(), QFrame::NoFrame);
        QCOMPARE(box->verticalScrollBar()->singleStep(), 16);
        QCOMPARE(grid()->cellCount(), 256);
        QCOMPARE(grid()->cell(10)->pos(), QPoint(160, 0));
        QCOMPARE(grid()->cell(11)->pos(), QPoint(0, 16));
        // 255 is 23 * 11 + 2, so the last cell stands in column 2 of row 23, at (32, 368). The
        // last row holds three cells.
        QCOMPARE(grid()->cell(255)->pos(), QPoint(32, 368));
        // The start palette, and cell 0 as the first selection.
        QCOMPARE(doc().palette(), palette::SystemPalette());
        QCOMPARE(grid()->cell(250)->colour(), QColor(entryColour(doc().palette(), 250)));
        QCOMPARE(grid()->FirstSelection(), 0);
        // -1 stands for no second selection; 0 could not, as it is a real cell.
        QCOMPARE(grid()->SecondSelection(), -1);
        QCOMPARE(control<QLabel>("Label7")->text(), QString("Paleta de Cores:"));
        QVERIFY(control<QLabel>("Label7")->font().bold());
        QCOMPARE(control<QLabel>("Label15")->text(),
                 QString::fromUtf8("Dê um click duplo sobre a cor para editá-la.\r\nUse Ctrl+Click para selecionar duas cores."));
    }

    // Each series of scalings runs with the tab opened before it and after it, so that layout done
    // while the page is hidden is covered too. The percentages are products of 1.1 and 0.9: up
    // then down gives 0.99, and three times down gives 0.729.
    void theGridHoldsEveryEntryAtEveryScale_data() {
        QTest::addColumn<QStringList>("scalings");
        QTest::addColumn<bool>("shownBefore");
        const QString up = "BotesGrandes1Click", down = "DiminuirControlesem101Click";
        for (bool before : {false, true}) {
            const char* when = before ? "tab shown first" : "tab shown after";
            QTest::addRow("110 %%, %s", when) << QStringList{up} << before;
            QTest::addRow("90 %%, %s", when) << QStringList{down} << before;
            QTest::addRow("99 %%, %s", when) << QStringList{up, down} << before;
            QTest::addRow("121 %%, %s", when) << QStringList{up, up} << before;
            QTest::addRow("72.9 %%, %s", when) << QStringList{down, down, down} << before;
        }
    }
    void theGridHoldsEveryEntryAtEveryScale() {
        QFETCH(QStringList, scalings);
        QFETCH(bool, shownBefore);
        TForm1& w = shown();
        doc().setPalette(distinctPalette());
        if (shownBefore) w.NoteBook1()->setCurrentIndex(ACTTabIndex);
        for (const QString& action : scalings) trigger(qPrintable(action));
        // Needed when the tab was not shown before, as the checks below look at the visible part
        // of the scroll box. In the other rows it changes nothing unless scaling moved the
        // notebook.
        w.NoteBook1()->setCurrentIndex(ACTTabIndex);
        QCOMPARE(grid()->cellCount(), 256);
        // Eleven square cells to a row, as large as the scaled controls make them.
        const int side = grid()->cell(0)->width();
        // Cells are whole pixels, so the side may differ a little from the exact product. At 72.9
        // % that product is 11.66, and at 121 % it is 19.36.
        QVERIFY2(qAbs(side - 16 * w.controlScale()) < 1.5, qPrintable(QString::number(side)));
        auto* box = control<QScrollArea>("ScrollBox2");
        // One step of the scroll bar must stay one row of cells, or scrolling would stop partway
        // through a row.
        QCOMPARE(box->verticalScrollBar()->singleStep(), side);
        // Picks the places where rounding errors would add up or a row would break wrongly: both
        // ends of the first row, the start of the second, the last column (120 = 10 * 11 + 10),
        // the first column further down (242 = 22 * 11) and the last cell.
        for (int k : {0, 10, 11, 120, 242, 255}) {
            TPaletaCell* cell = grid()->cell(k);
            QCOMPARE(cell->geometry(), QRect(side * (k % 11), side * (k / 11), side, side));
            QCOMPARE(cell->colour(), QColor(entryColour(doc().palette(), k)));
            // Each one can be scrolled to and seen whole.
            box->ensureWidgetVisible(cell, 0, 0);
            // The cell's rectangle is moved into the viewport's coordinates, which already include
            // the scroll position, so contains() fails if even one edge of the cell is hidden.
            const QRect seen(cell->mapTo(box->viewport(), QPoint(0, 0)), cell->size());
            QVERIFY2(box->viewport()->rect().contains(seen), qPrintable(QString("cell %1").arg(k)));
        }
    }

    void aSelectedCellIsRingedInBlackAndWhite_data() {
        QTest::addColumn<QColor>("colour");
        QTest::newRow("black") << QColor(Qt::black);
        QTest::newRow("white") << QColor(Qt::white);
        QTest::newRow("mid grey") << QColor(128, 128, 128);
        QTest::newRow("light grey") << QColor(160, 160, 164);
        QTest::newRow("red") << QColor(Qt::red);
    }
    void aSelectedCellIsRingedInBlackAndWhite() {
        QFETCH(QColor, colour);
        shown();
        PaletteBlock p = distinctPalette();
        // Both selected cells get the same colour, so the first and the second selection are held
        // to the same demand on their rings.
        for (int entry : {30, 31}) {
            p[std::size_t(3 * entry)] = std::uint8_t(colour.red());
            p[std::size_t(3 * entry + 1)] = std::uint8_t(colour.green());
            p[std::size_t(3 * entry + 2)] = std::uint8_t(colour.blue());
        }
        doc().setPalette(p);
        release(30);
        release(31, Qt::ControlModifier);
        // Against any colour, the whole edge of a selected cell stands out.
        auto contrast = [&colour](QRgb pixel) {
            // Sums the differences of the three channels, from 0 to 765. Mid grey is 384 from
            // black and 381 from white, while black is 0 from black and 765 from white, which is
            // why one ring colour would not do for all rows.
            return qAbs(qRed(pixel) - colour.red()) + qAbs(qGreen(pixel) - colour.green()) +
                   qAbs(qBlue(pixel) - colour.blue());
        };
        for (int k : {30, 31}) {
            const QImage shot = grid()->cell(k)->grab().toImage();
            const int side = shot.width();
            // Walks all four edges at once: top, bottom, left and right for each i. Corners come
            // up twice, which does no harm.
            for (int i = 0; i < side; ++i)
                for (QPoint at : {QPoint(i, 0), QPoint(i, side - 1), QPoint(0, i), QPoint(side - 1, i)}) {
                    const QRgb outer = shot.pixel(at);
                    // The neighbour one pixel further in. On an edge one coordinate moves, and in
                    // a corner both do, so (0, 0) is paired with (1, 1).
                    const QRgb inner = shot.pixel(at + QPoint(at.x() == 0 ? 1 : at.x() == side - 1 ? -1 : 0,
                                                              at.y() == 0 ? 1 : at.y() == side - 1 ? -1 : 0));
                    // One pixel of the pair is enough, since the ring that blends into the cell's
                    // colour is made up for by the other. 255 is the contrast of pure red with
                    // black.
                    QVERIFY2(std::max(contrast(outer), contrast(inner)) >= 255,
                             qPrintable(QString("cell %1 at %2,%3").arg(k).arg(at.x()).arg(at.y())));
                }
        }
    }

    void aPlainClickSelectsOneCellAndCtrlClickASecond() {
        shown();
        doc().setPalette(distinctPalette());
        release(5);
        QCOMPARE(grid()->FirstSelection(), 5);
        QVERIFY(grid()->cell(5)->selected());
        QVERIFY(!grid()->cell(0)->selected());
        release(40, Qt::ControlModifier);
        QCOMPARE(grid()->FirstSelection(), 5);
        QCOMPARE(grid()->SecondSelection(), 40);
        // A further Ctrl+click replaces the second selection and keeps the first, so there are at
        // most two selected cells.
        release(41, Qt::ControlModifier);
        QCOMPARE(grid()->SecondSelection(), 41);
        QVERIFY(!grid()->cell(40)->selected());
        // Shift, Ctrl with Shift, Alt: a plain click, which drops the second selection.
        for (Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::ControlModifier | Qt::ShiftModifier,
              Qt::KeyboardModifiers(Qt::AltModifier)}) {
            // Sets the second selection again in each round; without it the later rounds would
            // find it already gone and prove nothing.
            release(41, Qt::ControlModifier);
            release(7, modifiers);
            QCOMPARE(grid()->FirstSelection(), 7);
            QCOMPARE(grid()->SecondSelection(), -1);
            QVERIFY(!grid()->cell(41)->selected());
        }
        // Ctrl with another button held is not Ctrl alone either.
        release(41, Qt::ControlModifier);
        // Here the right button is still reported as held while the left one comes up, so cell 9
        // becomes the first selection instead of the second.
        sendMouse(grid()->cell(9), QEvent::MouseButtonRelease, {8, 8}, Qt::LeftButton, Qt::RightButton,
                  Qt::ControlModifier);
        QCOMPARE(grid()->FirstSelection(), 9);
        QCOMPARE(grid()->SecondSelection(), -1);
        // Each button remembers the colour it released on.
        release(20, Qt::NoModifier, Qt::RightButton);
        release(21, Qt::NoModifier, Qt::MiddleButton);
        // The left button releases last, on a cell of its own. With three different cells, a
        // button that overwrote another's colour would show in the comparisons below.
        release(22);
        QCOMPARE(grid()->RCor(), QColor(entryColour(doc().palette(), 20)));
        QCOMPARE(grid()->MCor(), QColor(entryColour(doc().palette(), 21)));
        QCOMPARE(grid()->LCor(), QColor(entryColour(doc().palette(), 22)));
    }

    void swapExchangesExactlyTheTwoSelectedEntries() {
        shown();
        const PaletteBlock start = distinctPalette();
        doc().setPalette(start);
        auto* swap = control<QToolButton>("BitBtn30");
        QCOMPARE(swap->toolTip(), QString::fromUtf8("Trocar as duas cores de posição."));
        // One selection only: nothing happens.
        release(3);
        // With SecondSelection at -1 there is nothing to swap with, and the palette must come out
        // byte for byte as it was.
        swap->click();
        QCOMPARE(doc().palette(), start);
        release(100, Qt::ControlModifier);
        swap->click();
        PaletteBlock expected = start;
        // Builds the expected palette by hand: entry 3 is bytes 9 to 11 and entry 100 is bytes 300
        // to 302. Comparing whole palettes afterwards also proves that the other 254 entries
        // stayed.
        for (int c = 0; c < 3; ++c) std::swap(expected[std::size_t(9 + c)], expected[std::size_t(300 + c)]);
        QCOMPARE(doc().palette(), expected);
        QCOMPARE(grid()->cell(3)->colour(), QColor(entryColour(start, 100)));
        QCOMPARE(grid()->cell(100)->colour(), QColor(entryColour(start, 3)));
        QVERIFY(doc().isModified());
    }

    void doubleClickEditsTheColourUnlessCancelled() {
        shown();
        doc().setPalette(distinctPalette());
        // Leaves a second selection behind, so that the double click can be seen to drop it.
        release(2, Qt::ControlModifier);
        Dialogs dialogs;
        QColor offered;
        bool confirm = false;
        // Stands in for the user in the colour dialog. It picks a new colour even when it goes on
        // to reject, so the first run shows that a cancelled choice is not taken over. The flag is
        // captured by reference, which lets the second run accept with the same handler.
        dialogs.other = [&](QDialog& d) {
            auto& colours = dynamic_cast<QColorDialog&>(d);
            offered = colours.currentColor();
            colours.setCurrentColor(QColor(1, 2, 3));
            return confirm ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
        const PaletteBlock before = doc().palette();
        QTest::mouseDClick(grid()->cell(60), Qt::LeftButton, {}, {8, 8});
        QCOMPARE(offered, QColor(entryColour(before, 60)));
        QCOMPARE(doc().palette(), before);
        QCOMPARE(grid()->FirstSelection(), 60);
        QCOMPARE(grid()->SecondSelection(), -1);
        confirm = true;
        QTest::mouseDClick(grid()->cell(60), Qt::LeftButton, {}, {8, 8});
        QCOMPARE(entryColour(doc().palette(), 60), qRgb(1, 2, 3));
        QCOMPARE(grid()->cell(60)->colour(), QColor(1, 2, 3));
        // A neighbour is checked as well, to catch an edit that writes at the wrong offset.
        QCOMPARE(entryColour(doc().palette(), 59), entryColour(before, 59));
    }

    void effectsFromThePopUpLeaveEntryZero() {
        shown();
        main_.window().NoteBook1()->setCurrentIndex(ACTTabIndex);
        const PaletteBlock start = distinctPalette();
        doc().setPalette(start);
        auto* button = control<QToolButton>("BitBtn25");
        QCOMPARE(button->toolTip(), QString("Efeitos de cor."));
        sendMouse(button, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(button, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
        QMenu* menu = main_.window().PalPopUp();
        // The menu may open only once events are handled, so this waits instead of checking at
        // once.
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), button->mapToGlobal(QPoint(0, 28)));
        menu->hide();
        // The order matters: the entry at position n - 1 must be the one for effect tag n.
        const char* entries[] = {"TrocarVermelhocomAzul1", "TrocarAzulcomVerde1", "TrocarVerdecomVermelho1",
                                 "Clarear1", "Escurecer1", "Monocromatico1", "Fogo1", "Sombraazulada1", "Pedra1"};
        for (int tag = 1; tag <= 9; ++tag) {
            // Each effect begins from the same palette; otherwise the effects would build on one
            // another and no longer match ApplyEffect run once on the start palette.
            doc().setPalette(start);
            trigger(entries[tag - 1]);
            PaletteBlock expected = start;
            // The expected values come from the core function itself, so this checks that each
            // menu entry is tied to the right effect, not the arithmetic of the effects.
            palette::ApplyEffect(expected, tag);
            QCOMPARE(doc().palette(), expected);
            QCOMPARE(entryColour(doc().palette(), 0), entryColour(start, 0));
            QCOMPARE(grid()->cell(0)->colour(), QColor(entryColour(start, 0)));
            QCOMPARE(grid()->cell(200)->colour(), QColor(entryColour(expected, 200)));
        }
        // "Clarear" on (250, 10, 0) gives (255, 30, 20).
        PaletteBlock one = start;
        // Entry 77 lies at bytes 231 to 233. Each channel gains 20, and red shows the limit: 270
        // is held at 255 and does not wrap round to 14.
        one[3 * 77] = 250, one[3 * 77 + 1] = 10, one[3 * 77 + 2] = 0;
        doc().setPalette(one);
        trigger("Clarear1");
        QCOMPARE(grid()->cell(77)->colour(), QColor(255, 30, 20));
        // The title entry does nothing.
        const PaletteBlock before = doc().palette();
        trigger("EfeitosdePaleta1");
        QCOMPARE(doc().palette(), before);
    }

    void opensSavesAndStartsAgain() {
        Messages messages;
        TForm1& w = shown();
        Dialogs dialogs;
        dialogs.choose("AbrPALDlg", {fixture("palettes/sixteen-jasc.pal")});
        trigger("AbrirACTClick");
        QCOMPARE(control<QLabel>("Label7")->text(), QString("sixteen-jasc.pal"));
        QCOMPARE(w.NoteBook1()->currentIndex(), int(ACTTabIndex));
        QCOMPARE(grid()->cell(3)->colour(), QColor(48, 207, 22));
        QCOMPARE(grid()->cell(15)->colour(), QColor(240, 15, 106));
        // The file has sixteen colours, 0 to 15. The entries after them are black and keep nothing
        // of the palette that was there before.
        QCOMPARE(grid()->cell(16)->colour(), QColor(0, 0, 0));
        // Saved as ACT under the name given; the label follows.
        const QString act = dir_.filePath("out.act");
        dialogs.choose("SavPALDlg", {act});
        trigger("SalvarACT");
        QCOMPARE(control<QLabel>("Label7")->text(), QString("out.act"));
        // Compares the whole file with the encoded palette, so extra or missing bytes fail too.
        QCOMPARE(readWholeFile(act), palette::WriteAct(doc().palette()));
        // A file that cannot be read is reported; palette and label stay.
        const PaletteBlock kept = doc().palette();
        QFile shortFile(dir_.filePath("short.act"));
        QVERIFY(shortFile.open(QIODevice::WriteOnly));
        shortFile.write("abc");
        // Closing flushes the three bytes to disk before the opener reads the file. Three bytes
        // are far too few for a palette of 768.
        shortFile.close();
        QVERIFY(!w.openers().OpenPalette(shortFile.fileName()));
        QCOMPARE(messages.texts.size(), 1);
        QCOMPARE(doc().palette(), kept);
        QCOMPARE(control<QLabel>("Label7")->text(), QString("out.act"));
        trigger("Novo3Click");
        QCOMPARE(doc().palette(), palette::SystemPalette());
        QCOMPARE(control<QLabel>("Label7")->text(), QString("Paleta de Cores:"));
    }

    void theCommandLineOpensAnActFile() {
        // QSKIP leaves the test at once, so nothing below runs without the corpus.
        if (!haveCorpus()) QSKIP("shared corpus not present");
        TForm1& w = shown();
        const QString file = corpusFile("kfm/kfm.act");
        QCOMPARE(OpenCommandLineFile({file}, w.openers()), DocumentKind::ACT);
        PaletteBlock expected{};
        palette::ReadAct(expected, readWholeFile(file));
        QCOMPARE(doc().palette(), expected);
        QCOMPARE(grid()->cell(200)->colour(), QColor(entryColour(expected, 200)));
        QCOMPARE(control<QLabel>("Label7")->text(), QString("kfm.act"));
        QCOMPARE(w.NoteBook1()->currentIndex(), int(ACTTabIndex));
    }

    void savingIntoTheCurrentSpriteOnBothKindsOfPalette() {
        Messages messages;
        TForm1& w = shown();
        w.openers().OpenSFF(spriteFile());
        doc().setPalette(distinctPalette());
        // Hides the grid() helper for the rest of this test. It keeps the palette as raw bytes, to
        // be compared with the end of the PCX data.
        const Bytes grid = doc().block();
        // A sprite sharing the previous palette gets the palette appended and keeps its own from then on.
        showSprite(1);
        // The size is read before the command, since the command changes the data in place of the
        // old. The difference of 768 proves that a palette was added and not written over pixel
        // data.
        const std::size_t shared = ws().sprites().sprite(1).PcxData->size();
        trigger("BitBtn29Click");
        QCOMPARE(ws().sprites().sprite(1).PcxData->size(), shared + 768);
        QCOMPARE(ws().sprites().sprite(1).SamePalette, 0);
        QCOMPARE(tail(*ws().sprites().sprite(1).PcxData), grid);
        // The picture on screen must take the new colours too, not just the stored sprite.
        QCOMPARE(ws().view().picture().color(5), entryColour(distinctPalette(), 5));
        // A sprite with its own palette keeps its size.
        showSprite(0);
        const std::size_t own = ws().sprites().sprite(0).PcxData->size();
        trigger("BitBtn29Click");
        // An equal size together with the new tail means that the old palette was overwritten; a
        // second one appended would also give the right tail.
        QCOMPARE(ws().sprites().sprite(0).PcxData->size(), own);
        QCOMPARE(tail(*ws().sprites().sprite(0).PcxData), grid);
        QVERIFY(messages.texts.isEmpty());
        // A linked sprite is refused and left alone.
        showSprite(2);
        // Uses the button this time, where the steps above fired the action, so both ways to the
        // command are covered.
        control<QPushButton>("BitBtn29")->click();
        QCOMPARE(messages.texts, QStringList({QString::fromUtf8("Este é um sprite linkado.")}));
        QVERIFY(!ws().sprites().sprite(2).hasData());
    }

    void openingFromTheCurrentSpriteTakesTheDisplayPaletteWhenShared() {
        Messages messages;
        TForm1& w = shown();
        w.openers().OpenSFF(spriteFile());
        const Bytes own0 = tail(*ws().sprites().sprite(0).PcxData);
        showSprite(0);
        trigger("BitBtn3Click");
        QCOMPARE(doc().block(), own0);
        // A shared palette comes from the display palette, whatever it holds.
        Bytes display(768, 0);
        // Byte 111 is the red of entry 37. One colour that is not black makes this palette differ
        // from the one sprite 0 carries, so the source of the result can be told.
        display[3 * 37] = 200;
        ws().display().holdPalette(display);
        showSprite(1);
        control<QPushButton>("BitBtn3")->click();
        QCOMPARE(doc().block(), display);
        // A linked sprite gives nothing.
        showSprite(2);
        // Puts in a palette unlike the display's, so that a command which copied something for the
        // linked sprite would be noticed.
        doc().setPalette(distinctPalette());
        trigger("BitBtn3Click");
        QCOMPARE(doc().palette(), distinctPalette());
        QVERIFY(messages.texts.isEmpty());
    }

    void showingTheSpritesWithTheGridsPaletteHoldsIt() {
        TForm1& w = shown();
        w.openers().OpenSFF(spriteFile());
        QVERIFY(!ws().display().paletteHeld());
        doc().setPalette(distinctPalette());
        control<QPushButton>("BitBtn4")->click();
        QVERIFY(ws().display().paletteHeld());
        QCOMPARE(ws().display().palette(), doc().block());
        QCOMPARE(ws().view().picture().color(37), entryColour(distinctPalette(), 37));
        // Held: the next sprite is shown with it too.
        showSprite(1);
        // The display keeps the held palette across a change of sprite, even though sprite 1 would
        // otherwise share that of sprite 0.
        QCOMPARE(ws().view().picture().color(3), entryColour(distinctPalette(), 3));
    }

    void everyEditIsOneUndoableStep() {
        shown();
        const PaletteBlock start = distinctPalette();
        doc().setPalette(start);
        QUndoStack& history = *doc().undoStack();
        // Counts from here, so the test does not depend on whether setPalette itself left a step
        // in the history.
        const int steps = history.count();
        // A swap, an effect and a colour edit: three steps, undone in turn.
        release(3);
        release(100, Qt::ControlModifier);
        control<QToolButton>("BitBtn30")->click();
        // Each state is kept as it is reached, because the undo steps below must pass through them
        // in the opposite order: grey, then swapped, then start.
        const PaletteBlock swapped = doc().palette();
        trigger("Monocromatico1");
        const PaletteBlock grey = doc().palette();
        Dialogs dialogs;
        dialogs.other = [](QDialog& d) {
            dynamic_cast<QColorDialog&>(d).setCurrentColor(QColor(5, 6, 7));
            return int(QDialog::Accepted);
        };
        QTest::mouseDClick(grid()->cell(9), Qt::LeftButton, {}, {8, 8});
        QCOMPARE(history.count(), steps + 3);
        history.undo();
        QCOMPARE(doc().palette(), grey);
        QCOMPARE(grid()->cell(9)->colour(), QColor(entryColour(grey, 9)));
        history.undo();
        QCOMPARE(doc().palette(), swapped);
        QCOMPARE(grid()->cell(200)->colour(), QColor(entryColour(swapped, 200)));
        history.undo();
        QCOMPARE(doc().palette(), start);
        QCOMPARE(grid()->cell(100)->colour(), QColor(entryColour(start, 100)));
        history.redo();
        QCOMPARE(doc().palette(), swapped);
        // A palette read from a file starts a new history, unmodified.
        main_.window().openers().OpenPalette(fixture("palettes/sixteen-riff.pal"));
        // Opening also discards the two steps that were undone and could still be redone. The
        // reference is still used here, so the document has to keep the same stack object and
        // clear it.
        QCOMPARE(history.count(), 0);
        QVERIFY(!doc().isModified());
        QCOMPARE(grid()->cell(3)->colour(), QColor(48, 207, 22));
    }

    void theEditMenuUndoesBackToTheOpenedFileAndRedoes() {
        TForm1& w = shown();
        const QString file = fixture("palettes/sixteen-jasc.pal");
        QVERIFY(w.openers().OpenPalette(file));
        // Reads the file a second time without the window, which gives a reference that the tab's
        // own state cannot have touched.
        PaletteBlock read{};
        palette::LoadFromFile(read, file);
        auto* undo = control<QAction>("Desfazer1");
        auto* redo = control<QAction>("Refazer1");
        QVERIFY(!undo->isEnabled());
        release(3);
        release(10, Qt::ControlModifier);
        control<QToolButton>("BitBtn30")->click();
        trigger("Clarear1");
        Dialogs dialogs;
        dialogs.other = [](QDialog& d) {
            dynamic_cast<QColorDialog&>(d).setCurrentColor(QColor(1, 2, 3));
            return int(QDialog::Accepted);
        };
        // Entry 0 is edited on purpose: effects leave it alone, but the colour dialog may change
        // it.
        QTest::mouseDClick(grid()->cell(0), Qt::LeftButton, {}, {8, 8});
        const PaletteBlock edited = doc().palette();
        // Undo names the latest step, the colour edit. After everything is undone, redo names the
        // earliest one, the swap.
        QCOMPARE(undo->text(), QString("Desfazer alterar cor"));
        QCOMPARE(control<QLabel>("Label7")->text(), QString("sixteen-jasc.pal *"));
        QCOMPARE(w.windowTitle(), QString("Tessaron *"));
        main_.undoAll();
        QCOMPARE(doc().palette(), read);
        QCOMPARE(grid()->cell(3)->colour(), QColor(48, 207, 22));
        QCOMPARE(grid()->cell(200)->colour(), QColor(0, 0, 0));
        // The star goes away when undo returns to the opened state, so the mark follows the
        // position in the history and not the mere fact that edits were made.
        QCOMPARE(control<QLabel>("Label7")->text(), QString("sixteen-jasc.pal"));
        QCOMPARE(w.windowTitle(), QString("Tessaron"));
        QCOMPARE(redo->text(), QString("Refazer trocar cores"));
        main_.redoAll();
        QCOMPARE(doc().palette(), edited);
        QCOMPARE(grid()->cell(0)->colour(), QColor(1, 2, 3));
        QCOMPARE(grid()->cell(10)->colour(), QColor(entryColour(edited, 10)));
    }

    void kfmSavesTheSameBytesOnceItsEditsAreUndone() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        TForm1& w = shown();
        QVERIFY(w.openers().OpenPalette(corpusFile("kfm/kfm.act")));
        const QString first = dir_.filePath("first.act"), second = dir_.filePath("second.act");
        // Saved before any edit, as the file to compare with. Both files then come from the same
        // writer, and a difference can only come from the edits and their undoing.
        doc().save(first);
        release(250);
        release(243, Qt::ControlModifier);
        control<QToolButton>("BitBtn30")->click();
        trigger("Fogo1");
        trigger("Pedra1");
        // Opening starts with an empty history, so the swap and the two effects make exactly three
        // steps, though the second effect works on the result of the first.
        QCOMPARE(doc().undoStack()->count(), 3);
        main_.undoAll();
        QVERIFY(!doc().isModified());
        doc().save(second);
        QCOMPARE(readWholeFile(second), readWholeFile(first));
    }

    void changesAreAskedAboutBeforeTheyAreLost() {
        Messages messages;
        TForm1& w = shown();
        const QString file = fixture("palettes/sixteen-riff.pal");
        w.openers().OpenSFF(spriteFile());
        w.openers().OpenPalette(file);
        // Without changes nothing is asked.
        trigger("Novo3Click");
        trigger("BitBtn3Click");
        QVERIFY(messages.texts.isEmpty());
        // Taking a sprite's palette starts afresh: nothing to save.
        QVERIFY(!doc().isModified());
        QCOMPARE(doc().undoStack()->count(), 0);
        // Opened again because the commands above replaced the file's palette, and the question
        // below has to name this file.
        w.openers().OpenPalette(file);
        trigger("Escurecer1");
        // Set before the commands run, as each of them asks first and must stop on this answer.
        messages.answer = QMessageBox::Cancel;
        Dialogs dialogs;
        for (const char* command : {"Novo3Click", "AbrirACTClick", "BitBtn3Click"}) trigger(command);
        const QString question = QString::fromUtf8("Salvar as alterações em sixteen-riff.pal?");
        QCOMPARE(messages.texts, QStringList({question, question, question}));
        // The open command must ask before it shows its file dialog; after Cancel no dialog may
        // have run.
        QVERIFY(dialogs.runs.isEmpty());
        QVERIFY(doc().isModified());
        QCOMPARE(control<QLabel>("Label7")->text(), QString("sixteen-riff.pal *"));
        // Closing the window asks as well, and Cancel keeps it open with the changes still in the
        // document.
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        // Sim saves through the save dialog, and then the window closes.
        messages.answer = QMessageBox::Yes;
        // The save dialog's answer must be ready before close() is called, since closing asks,
        // saves and finishes within that one call.
        const QString out = dir_.filePath("kept.act");
        dialogs.choose("SavPALDlg", {out});
        const PaletteBlock darker = doc().palette();
        QVERIFY(w.close());
        QCOMPARE(dialogs.runs, QStringList({"SavPALDlg"}));
        // Reads the saved file back on its own, which shows that the changed palette reached the
        // disk before the window closed.
        PaletteBlock back{};
        palette::LoadFromFile(back, out);
        QCOMPARE(back, darker);
        QVERIFY(!doc().isModified());
    }

    void pickingAPixelOfIndex37OpensTheDialogOnCell37() {
        Messages messages;
        TForm1& w = shown();
        auto* pick = control<QToolButton>("BitBtn24");
        QCOMPARE(pick->toolTip(), QString("Seleciornar cor a partir da imagem."));
        // With an empty picture the button does nothing.
        QVERIFY(ws().view().picture().isNull());
        // Pick mode needs a picture to pick from, so with none the button must not switch it on.
        pick->click();
        QVERIFY(!tab()->PickMode());
        w.openers().OpenSFF(spriteFile());
        const QImage shown = ws().view().picture();
        // Pixel (37, 0) of sprite 0 has index 37.
        QCOMPARE(shown.pixelIndex(37, 0), 37);
        pick->click();
        QVERIFY(tab()->PickMode());
        QCOMPARE(ws().view().ImgView()->cursor().shape(), Qt::CrossCursor);
        // The button works as a switch: a second press ends pick mode and brings back the arrow
        // cursor.
        pick->click();
        QVERIFY(!tab()->PickMode());
        QCOMPARE(ws().view().ImgView()->cursor().shape(), Qt::ArrowCursor);
        // Released on a picture while not picking: nothing.
        Dialogs dialogs;
        // Counts the dialogs, so that a release which should do nothing can be told from one that
        // opens the dialog.
        int opened = 0;
        QColor offered;
        dialogs.other = [&](QDialog& d) {
            auto& colours = dynamic_cast<QColorDialog&>(d);
            ++opened;
            offered = colours.currentColor();
            colours.setCurrentColor(QColor(9, 99, 199));
            return int(QDialog::Accepted);
        };
        QWidget* picture = ws().view().ImgView();
        sendMouse(picture, QEvent::MouseButtonRelease, {37, 0}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(opened, 0);
        // Read before picking, as the handler's colour replaces it. The dialog must offer this
        // grid colour, not the colour the sprite shows at that pixel.
        const QRgb before37 = entryColour(doc().palette(), 37);
        pick->click();
        sendMouse(picture, QEvent::MouseButtonRelease, {37, 0}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(opened, 1);
        QCOMPARE(grid()->FirstSelection(), 37);
        QCOMPARE(offered, QColor(before37));
        QCOMPARE(entryColour(doc().palette(), 37), qRgb(9, 99, 199));
        // One pick ends the mode, so the next click on the picture does not open the dialog again.
        QVERIFY(!tab()->PickMode());
        QCOMPARE(picture->cursor().shape(), Qt::ArrowCursor);
        // Then the sprites are shown with the grid's palette.
        QVERIFY(ws().display().paletteHeld());
        QCOMPARE(ws().display().palette(), doc().block());
        // The picked pixel now shows the new colour, because the picture uses the grid's palette
        // and its index is still 37.
        QCOMPARE(ws().view().picture().color(37), qRgb(9, 99, 199));
        QVERIFY(messages.texts.isEmpty());
    }
};

TESSARON_APP_TEST_MAIN(new PaletteTabTest)

#include "PaletteTabTest.moc"
