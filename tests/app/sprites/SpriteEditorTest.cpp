/*
 * Drives the sprite editor through its main window the way a user would: a test shows the window,
 * builds a small SFF file in memory, saves it to a temporary folder, opens it and then works the
 * controls by object name. Results are read back from three places that must agree: the sprite
 * document, the picture view and the labels or fields of the window. Messages and Dialogs objects
 * take the place of message boxes and modal dialogs, so they have to exist before the step that
 * raises one. The window is dropped after each test, while the temporary folder lasts as long as
 * the test object.
 */
#include "AppTesting.h"
#include "Corpus.h"
#include "MainWindowTesting.h"
#include "Sff2Builder.h"
#include "SpriteTesting.h"
#include "TestMain.h"

#include "app/documents/PaletteDocument.h"
#include "app/documents/SpriteDocument.h"
#include "app/mainwindow/TForm1.h"
#include "app/shell/TNoteBook.h"
#include "app/sprites/TDuplicarSprDlg.h"
#include "app/sprites/TSFFFormatOpt.h"
#include "app/workspace/SpriteView.h"
#include "app/workspace/Workspace.h"
#include "core/common/FileIO.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeView>

using namespace tessaron;
using namespace tessaron::app;
using namespace tessaron::testing;

// Each returns a further test object, handed to the test main at the end so that it runs along
// with SpriteEditorTest.
QObject* makeSpriteViewTest();
QObject* makeSpriteUndoTest();
QObject* makeTrueColourWindowTest();
QObject* makeSpriteSaveTest();

namespace {

// The colours the view shows for palette entry i.
QRgb shownColour(const SpriteView& view, int i) { return view.picture().color(i); }

// A palette block is 256 entries of three bytes, red, green and blue, without padding. Entry 5,
// for example, is read from bytes 15, 16 and 17. The index is not checked, so i must be 0 to 255
// for a full block.
QRgb blockColour(const Bytes& block, int i) {
    return qRgb(block[std::size_t(3 * i)], block[std::size_t(3 * i + 1)], block[std::size_t(3 * i + 2)]);
}

// A 256-colour PCX ends with its palette, 256 * 3 = 768 bytes. Call it only on data that still has
// those bytes: for a picture with its palette cut off the result would be pixel data, and for data
// shorter than 768 bytes the range would begin before the buffer.
Bytes paletteOf(const Bytes& pcx) { return Bytes(pcx.end() - 768, pcx.end()); }

}  // namespace

// One object serves all the test functions, so anything kept in a member passes from one test to
// the next unless cleanup() resets it. The helpers below look controls up anew on each call and
// hold no pointers into a window that has gone.
class SpriteEditorTest : public QObject {
    Q_OBJECT

    MainWindowUnderTest main_;
    // Shared by all tests and not emptied between them. A file saved under a name used before
    // replaces the earlier one, so a test has to write what it reads and not count on a file being
    // absent unless its name is its own.
    QTemporaryDir dir_;

    // Comes first in a test that uses the window; the returned form is needed only where a test
    // asks for the notebook page or the control scale.
    TForm1& shown() { return main_.show(); }
    template <class T = QWidget>
    T* control(const char* name) {
        return main_.control<T>(name);
    }
    Workspace& ws() { return main_.ws(); }
    SpriteDocument& doc() { return ws().sprites(); }
    // Goes through the same QAction as the menu, so the slot connected to it runs before this
    // returns and its results can be compared on the next line.
    void trigger(const char* action) { control<QAction>(action)->trigger(); }

    // Returns the full path, ready for open(). The list in memory stays with the caller and can be
    // changed and saved again under another name.
    QString saved(TSFF& sff, const char* name) {
        const QString path = dir_.filePath(name);
        sff.Save(path);
        return path;
    }

    // Sprite 0: own palette (seed 1); 1: same palette; 2: group 9000 with its
    // own palette (seed 2); 3: linked to 0; 4: linked to 3.
    QString paletteRulesFile(PaletteType type) {
        // The five sprites have different picture sizes where they have a picture (4 x 3, 5 x 2
        // and 2 x 2), so the size label alone tells which of them is on view. Tests rely on these
        // positions and on the count of 5.
        TSFF sff;
        sff.setPaletteType(type);
        sff.Sprites.push_back(spriteWith(pcx8(4, 3, 1), 0, 0));
        Bytes noPalette = pcx8(5, 2, 9);
        // Without the last 768 bytes the sprite has pixels but no colours of its own, so it can
        // only be shown with a palette taken from elsewhere.
        noPalette.resize(noPalette.size() - 768);
        sff.Sprites.push_back(spriteWith(noPalette, 0, 1, 1));
        sff.Sprites.push_back(spriteWith(pcx8(2, 2, 2), 9000, 0));
        sff.Sprites.push_back(spriteWith(std::nullopt, 1, 0));
        sff.Sprites.push_back(spriteWith(std::nullopt, 1, 1));
        // Makes a chain of two steps, 4 to 3 to 0. A single link would not show whether the lookup
        // goes on until it finds a picture.
        sff.Sprites[4]->LinkIndex = 3;
        // The two types get separate names because the name also appears in the window, where
        // tests compare it.
        return saved(sff, type == PaletteType::Global ? "global.sff" : "individual.sff");
    }

    // The action is only looked up, not triggered: the path goes straight to OpenSFF, so no file
    // dialog runs. Dialogs that opening itself brings up, such as the one for a missing palette or
    // the list of warnings, still do.
    void open(const QString& file) { control<QAction>("AbrirSFFClick"); main_.window().openers().OpenSFF(file); }
    // Selecting goes through the scroll bar. Qt signals only a changed value, so asking for the
    // sprite already selected does not draw it again, and a number past the end is held at the
    // maximum.
    void show(int index) { control<QScrollBar>("SelImg")->setValue(index); }

private slots:
    // Qt Test calls this after each test function and each data row, failed ones included, so a
    // test that stops early does not leave its window to the next. The window goes first and the
    // services are reset after it.
    void cleanup() {
        main_.reset();
        resetServices();
    }

    void startsWithOneEmptySprite() {
        shown();
        // A new list is not empty: it holds one sprite without a picture. The position label
        // counts from 0 and shows the last index, not the count, hence "0 / 0" for one sprite.
        QCOMPARE(doc().count(), 1);
        QCOMPARE(control<QLabel>("ArqNome")->text(), QString("Sprites:"));
        QCOMPARE(control<QLabel>("Label1")->text(), QString("0 / 0"));
        QVERIFY(!control<QCheckBox>("PrevPalette")->isEnabled());
        // A sprite without picture data is presented as a link, even when it is the only one in
        // the list.
        QVERIFY(control<QCheckBox>("LnkSpr")->isChecked());
        QVERIFY(ws().view().picture().isNull());
    }

    void opensRealFilesWithTheirPaletteRules() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        Messages messages;
        shown();
        // A global-palette character whose first sprite carries its palette: it is held.
        open(corpusFile("kfm/kfm.sff"));
        QCOMPARE(control<QLabel>("ArqNome")->text(), QString("kfm.sff"));
        QCOMPARE(control<QScrollBar>("SelImg")->maximum(), doc().count() - 1);
        QVERIFY(ws().display().paletteHeld());
        const Bytes held = ws().display().palette();
        QCOMPARE(held, paletteOf(*doc().sprite(0).PcxData));
        // Looks for the first sprite that has pixels but borrows its colours. The search starts at
        // 1 because sprite 0 is where the held palette comes from, and it passes over group 9000,
        // which does not follow the held palette. If there is none, -1 makes the check below fail
        // before it is used as an index.
        const int samePalette = [&] {
            for (int i = 1; i < doc().count(); ++i)
                if (doc().sprite(i).hasData() && doc().sprite(i).SamePalette && doc().sprite(i).Group != 9000)
                    return i;
            return -1;
        }();
        QVERIFY(samePalette > 0);
        show(samePalette);
        // One entry is enough to tell the palettes apart here; blockColour reads the same entry
        // from the held block.
        QCOMPARE(shownColour(ws().view(), 37), blockColour(held, 37));
        QCOMPARE(control<QLabel>("Label1")->text(), QString("%1 / %2").arg(samePalette).arg(doc().count() - 1));
        QVERIFY(control<QLabel>("TamBmp")->text().startsWith("Tamanho "));

        // Effects with individual palettes: each picture is shown with its own.
        open(corpusFile("data/fightfx.sff"));
        // Opening the second file has to let go of the palette held for the first, or the effects
        // would be drawn in the character's colours.
        QVERIFY(!ws().display().paletteHeld());
        for (int i = 0; i < doc().count(); ++i) {
            const TSFFSprite& s = doc().sprite(i);
            // Links have no bytes to read and same-palette sprites have no colours of their own at
            // the end of their data, so paletteOf() would give nothing to compare with.
            if (!s.hasData() || s.SamePalette) continue;
            show(i);
            QCOMPARE(ws().display().palette(), paletteOf(*s.PcxData));
            QCOMPARE(shownColour(ws().view(), 200), blockColour(paletteOf(*s.PcxData), 200));
        }
        QVERIFY(messages.texts.isEmpty());
    }

    void showsEachSpriteWithThePaletteTheRulesGive() {
        Messages messages;
        shown();
        open(paletteRulesFile(PaletteType::Individual));
        const Bytes own0 = paletteOf(*doc().sprite(0).PcxData);
        QVERIFY(!ws().display().paletteHeld());
        // Sprite 1 has no palette, so with nothing held it takes the one of sprite 0.
        show(1);
        QCOMPARE(shownColour(ws().view(), 5), blockColour(own0, 5));
        QCOMPARE(control<QLabel>("TamBmp")->text(), QString("Tamanho 5 x 2 pixels."));
        QVERIFY(control<QCheckBox>("PrevPalette")->isChecked());
        // A held palette is used as it stands, whatever the list holds.
        Bytes held(768, 0);
        // Byte 15 is the red part of entry 5 (3 * 5), so that entry becomes (99, 0, 0) and the
        // rest of the block stays black.
        held[15] = 99;
        ws().display().holdPalette(held);
        // Sprite 0 carries a palette of its own and still has to show the held one. Moving here
        // from sprite 1 is a real change of the scroll bar, so the picture is drawn again after
        // holdPalette().
        show(0);
        QCOMPARE(shownColour(ws().view(), 5), qRgb(99, 0, 0));
        // Group 9000 sprites keep their own palette even then.
        show(2);
        QCOMPARE(shownColour(ws().view(), 5), blockColour(paletteOf(*doc().sprite(2).PcxData), 5));
        // A sprite linked to a linked sprite shows the end of the chain.
        show(4);
        QVERIFY(control<QCheckBox>("LnkSpr")->isChecked());
        // The caption names the direct target, 3, while the size below is that of sprite 0 at the
        // end of the chain.
        QCOMPARE(control<QCheckBox>("LnkSpr")->text(), QString("Sprite linkado ao 3."));
        QCOMPARE(control<QLabel>("TamBmp")->text(), QString("Tamanho 4 x 3 pixels."));
        QVERIFY(messages.texts.isEmpty());
    }

    void aGlobalFileWithoutAFirstPaletteAsksForOne() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        shown();
        TSFF sff;
        sff.setPaletteType(PaletteType::Global);
        Bytes noPalette = pcx8(3, 3);
        noPalette.resize(noPalette.size() - 768);
        // The only sprite is marked as using the same palette and has none in its data, so a
        // global file like this gives no colours to start from.
        sff.Sprites.push_back(spriteWith(noPalette, 0, 0, 1));
        const QString file = saved(sff, "askpal.sff");
        Dialogs dialogs;
        // The answer must be in place before open(), because the palette dialog runs while the
        // file is being opened.
        dialogs.choose("AbrPALDlg", {corpusFile("kfm/kfm.act")});
        open(file);
        QCOMPARE(dialogs.runs, QStringList({"AbrPALDlg"}));
        // The palette dialog starts in the folder of the sprite file, not in the one the chosen
        // palette lies in.
        QCOMPARE(dialogs.offeredFolder["AbrPALDlg"], QFileInfo(file).absolutePath());
        QVERIFY(ws().display().paletteHeld());
        // The chosen palette goes to two places, the palette document and the block held for the
        // sprites, and both must be the same bytes.
        QCOMPARE(ws().display().palette(), ws().palette().block());
        QCOMPARE(shownColour(ws().view(), 1), blockColour(ws().palette().block(), 1));
    }

    void aFileThatFailsLeavesTheOpenList() {
        Messages messages;
        shown();
        open(paletteRulesFile(PaletteType::Individual));
        QFile damaged(dir_.filePath("damaged.sff"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        TSFF one;
        one.Sprites.push_back(spriteWith(pcx8(4, 4)));
        Bytes bytes = saveToBytes(one);
        // A sprite with its palette is well over 768 bytes, so 100 bytes less leaves the file cut
        // off in the middle of its contents.
        bytes.resize(bytes.size() - 100);
        damaged.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        damaged.close();
        open(damaged.fileName());
        QCOMPARE(messages.texts.size(), 1);
        // The failed load must not have touched the document: the five sprites and the name of the
        // earlier file are still there after one message.
        QCOMPARE(doc().count(), 5);
        QCOMPARE(control<QLabel>("ArqNome")->text(), QString("individual.sff"));
        // A file without sprites starts a new list, and says so.
        QFile empty(dir_.filePath("empty.sff"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        // Nothing in these bytes describes a sprite. Unlike the cut file, this one does replace
        // the open list, which falls back to one empty sprite and the caption of an unnamed list.
        empty.write(QByteArray(512, 'x'));
        empty.close();
        open(empty.fileName());
        QCOMPARE(messages.texts.last(), QString::fromUtf8("O arquivo não contém nenhum sprite."));
        QCOMPARE(doc().count(), 1);
        QCOMPARE(control<QLabel>("ArqNome")->text(), QString("Sprites:"));
    }

    void numberFieldsStoreWhenLeft() {
        Messages messages;
        shown();
        auto* grupo = control<QLineEdit>("Grupo");
        grupo->setFocus();
        grupo->selectAll();
        // Typing is filtered key by key: the letter and the point are dropped while digits and the
        // minus sign pass at any position, so "7a0-0.00" leaves "70-000". The text is selected
        // first so that the keys replace the old value.
        QTest::keyClicks(grupo, "7a0-0.00");
        QCOMPARE(grupo->text(), QString("70-000"));
        // setText() puts in the whole text without the key filter. 70000 does not fit in 16 bits
        // and wraps without being refused: 70000 - 65536 = 4464.
        grupo->setText("70000");
        QTest::keyClick(grupo, Qt::Key_Return);
        QCOMPARE(doc().sprite(0).Group, std::uint16_t(4464));
        // The minus sign types; -1 wraps to 65535.
        grupo->setText("-1");
        QTest::keyClick(grupo, Qt::Key_Return);
        QCOMPARE(doc().sprite(0).Group, std::uint16_t(65535));
        // Not a whole number: reported, and the fields before it keep their new values.
        grupo->setText("12");
        control<QLineEdit>("Xaxis")->setText("1-2");
        // Return stores the group, then the X axis, then the Y axis. The 5 typed here is not
        // reached, since "1-2" stops the run before it.
        control<QLineEdit>("Yaxis")->setText("5");
        QTest::keyClick(grupo, Qt::Key_Return);
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts.first().contains("1-2"));
        QCOMPARE(doc().sprite(0).Group, std::uint16_t(12));
        // Y still has its old value although its field shows 5; that text stays in the field and
        // is stored by the next Return below.
        QCOMPARE(doc().sprite(0).AxisY, std::int16_t(0));
        // An emptied field becomes 0.
        grupo->setText("");
        // With a valid X the run gets through all three fields, so the 5 left over from the failed
        // attempt is stored too.
        control<QLineEdit>("Xaxis")->setText("3");
        QTest::keyClick(grupo, Qt::Key_Return);
        QCOMPARE(grupo->text(), QString("0"));
        QCOMPARE(doc().sprite(0).AxisX, std::int16_t(3));
        QCOMPARE(doc().sprite(0).AxisY, std::int16_t(5));
        // The cross stands on the stored axis.
        QCOMPARE(ws().view().Cruz()->pos(), ws().view().ImgView()->pos() + QPoint(3 - 7, 5 - 7));
    }

    void draggingTheCrossChangesTheAxisOnRelease() {
        shown();
        TSFF sff;
        sff.Sprites.push_back(spriteWith(pcx8(40, 40)));
        sff.Sprites[0]->AxisX = 30;
        sff.Sprites[0]->AxisY = 10;
        open(saved(sff, "axis.sff"));
        CrossMark* cross = ws().view().Cruz();
        // With Shift held the same movement must leave the axis alone and must not mark the
        // document as changed.
        drag(cross, {7, 7}, {5, 2}, 1, Qt::ShiftModifier);
        QCOMPARE(doc().sprite(0).AxisX, std::int16_t(30));
        QCOMPARE(doc().isModified(), false);
        // The movement is added to the stored axis: 30 + 5 = 35 and 10 + 2 = 12. The grip point
        // {7, 7} is the middle of the 15 x 15 cross.
        drag(cross, {7, 7}, {5, 2}, 5);
        QCOMPARE(doc().sprite(0).AxisX, std::int16_t(35));
        QCOMPARE(doc().sprite(0).AxisY, std::int16_t(12));
        QCOMPARE(control<QLineEdit>("Xaxis")->text(), QString("35"));
        QVERIFY(doc().isModified());
        // Dragging the picture only pans the view.
        drag(ws().view().ImgView(), {3, 3}, {20, 20});
        // The axis belongs to the sprite, not to the view, so picture and cross can shift on the
        // screen without a new value in the document or in the field.
        QCOMPARE(doc().sprite(0).AxisX, std::int16_t(35));
        QCOMPARE(control<QLineEdit>("Xaxis")->text(), QString("35"));
    }

    void theCrossStaysOnTheAxisAtEveryScale_data() {
        QTest::addColumn<QStringList>("scalings");
        // These are the object names of the actions that enlarge and shrink the controls. One step
        // up multiplies the scale by 1.1 and one step down by 0.9, so the two do not cancel out:
        // 1.1 * 0.9 gives the 99 % of the last row.
        const QString up = "BotesGrandes1Click", down = "DiminuirControlesem101Click";
        QTest::newRow("110 %") << QStringList{up};
        QTest::newRow("90 %") << QStringList{down};
        QTest::newRow("121 %") << QStringList{up, up};
        QTest::newRow("99 %") << QStringList{up, down};
    }
    void theCrossStaysOnTheAxisAtEveryScale() {
        QFETCH(QStringList, scalings);
        shown();
        TSFF sff;
        sff.Sprites.push_back(spriteWith(pcx8(40, 40)));
        sff.Sprites.push_back(spriteWith(pcx8(20, 80), 0, 1));
        sff.Sprites[0]->AxisX = 30;
        sff.Sprites[0]->AxisY = 10;
        // This axis lies outside the 20 x 80 picture, to the right of it and just below its last
        // row. The cross must follow it there and not be held at the picture's edge.
        sff.Sprites[1]->AxisX = 140;
        sff.Sprites[1]->AxisY = 80;
        open(saved(sff, "scaled.sff"));
        SpriteView& view = ws().view();
        // The cross and the picture do not grow with the controls, so the distance between them
        // must equal the axis in plain pixels at any control scale. A failing QCOMPARE leaves only
        // this lambda, so the test runs on, but it is still recorded as failed.
        auto markOnAxis = [&](int index) {
            const TSFFSprite& s = doc().sprite(index);
            QCOMPARE(view.Cruz()->size(), QSize(CrossMark::kSize, CrossMark::kSize));
            QCOMPARE(view.Cruz()->pos() + QPoint(CrossMark::kMiddle, CrossMark::kMiddle),
                     view.ImgView()->pos() + QPoint(s.AxisX, s.AxisY));
        };
        for (const QString& action : scalings) {
            trigger(qPrintable(action));
            markOnAxis(0);
        }
        // Goes to the other sprite and back, because the picture is placed again on each change of
        // sprite and not only when the scale changes.
        show(1);
        markOnAxis(1);
        show(0);
        markOnAxis(0);
        // The picture keeps its own pixels, and a drag of the cross moves the axis by as many.
        QCOMPARE(view.ImgView()->size(), QSize(40, 40));
        drag(view.Cruz(), {7, 7}, {5, 2}, 5);
        QCOMPARE(doc().sprite(0).AxisX, std::int16_t(35));
        QCOMPARE(doc().sprite(0).AxisY, std::int16_t(12));
        markOnAxis(0);
    }

    void centringShowsTheSpriteUnderTheMiddle() {
        shown();
        TSFF sff;
        sff.Sprites.push_back(spriteWith(pcx8(60, 120)));
        sff.Sprites[0]->AxisX = 30;
        sff.Sprites[0]->AxisY = 100;
        open(saved(sff, "centre.sff"));
        // Centring moves the cross to the middle of the viewport and the picture under it, without
        // changing the stored axis.
        trigger("Centralizarimagem1");
        const QSize box = ws().view().viewport()->size();
        // It is the top left corner of the cross that lands on the middle of the viewport, so its
        // centre is 7 pixels further right and down.
        QCOMPARE(ws().view().Cruz()->pos(), QPoint(box.width() / 2, box.height() / 2));
        // The picture starts where the axis point falls under the centre of the cross: the corner
        // of the cross plus 7, less the axis of 30 and 100.
        QCOMPARE(ws().view().ImgView()->pos(), QPoint(box.width() / 2 - 30 + 7, box.height() / 2 - 100 + 7));
        // "Exibir Cruz SFF" hides and shows the cross.
        trigger("ExibirOcultarCruz1");
        QVERIFY(!ws().view().Cruz()->isVisible());
        trigger("ExibirOcultarCruz1");
        QVERIFY(ws().view().Cruz()->isVisible());
    }

    void zoomEnlargesAroundTheCrossAndDragsInPicturePixels() {
        shown();
        // The key presses further down are shortcuts, which Qt delivers only to an active window.
        showActive(main_.window());
        TSFF sff;
        sff.Sprites.push_back(spriteWith(pcx8(40, 30)));
        sff.Sprites[0]->AxisX = 10;
        sff.Sprites[0]->AxisY = 20;
        open(saved(sff, "zoom.sff"));
        SpriteView& view = ws().view();
        QCOMPARE(view.zoom(), 1);
        // Kept to show that zooming leaves the cross where it is and moves the picture beneath it.
        const QPoint cross = view.Cruz()->pos();
        trigger("ZoomImagem4x");
        QCOMPARE(view.zoom(), 4);
        QVERIFY(control<QAction>("ZoomImagem4x")->isChecked());
        QVERIFY(!control<QAction>("ZoomImagem1x")->isChecked());
        QCOMPARE(view.ImgView()->size(), QSize(160, 120));
        // The cross keeps its place and size and marks the enlarged axis point.
        QCOMPARE(view.Cruz()->pos(), cross);
        QCOMPARE(view.Cruz()->size(), QSize(15, 15));
        // At 4x the axis point (10, 20) lies 40 and 80 screen pixels into the enlarged picture.
        QCOMPARE(view.Cruz()->pos() + QPoint(7, 7), view.ImgView()->pos() + 4 * QPoint(10, 20));
        // Each pixel is a 4 x 4 square of its own colour.
        const QImage drawn = view.ImgView()->grab().toImage();
        for (QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(7, 5), QPoint(39, 29)})
            for (int d = 0; d < 16; ++d)
                QCOMPARE(drawn.pixel(4 * p.x() + d % 4, 4 * p.y() + d / 4), view.picture().pixel(p));

        // 8 screen pixels right and 4 up are 2 and 1 picture pixels.
        drag(view.Cruz(), {7, 7}, {8, -4});
        // Screen distance is divided by the zoom: 8 / 4 = 2 takes X from 10 to 12, and -4 / 4 = -1
        // takes Y from 20 to 19.
        QCOMPARE(doc().sprite(0).AxisX, std::int16_t(12));
        QCOMPARE(doc().sprite(0).AxisY, std::int16_t(19));
        QCOMPARE(control<QLineEdit>("Xaxis")->text(), QString("12"));
        QCOMPARE(view.Cruz()->pos() + QPoint(7, 7), view.ImgView()->pos() + 4 * QPoint(12, 19));
        // A drag of the picture pans by whole picture pixels.
        const QPoint picture = view.ImgView()->pos();
        drag(view.ImgView(), {20, 20}, {-9, 6});
        // The movement goes to the nearest multiple of the zoom: -9 / 4 is about -2, giving -8,
        // and 6 / 4 = 1.5 goes up to 2, giving 8. Picture pixels thus stay in line with the cross.
        QCOMPARE(view.ImgView()->pos(), picture + QPoint(-8, 8));
        QCOMPARE(doc().sprite(0).AxisX, std::int16_t(12));
        // The picker reads the picture's pixel under the pointer.
        QSignalSpy picked(&view, &SpriteView::pictureReleased);
        // Reading a pixel rounds down, unlike panning: 31 / 4 = 7.75 must give column 7 and 21 / 4
        // must give row 5. The offsets of 3 and 1 are there to catch a conversion that rounds to
        // the nearest.
        sendMouse(view.ImgView(), QEvent::MouseButtonRelease, {4 * 7 + 3, 4 * 5 + 1}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.at(0).at(0).toPoint(), QPoint(7, 5));

        // Ctrl and the wheel, the menu and the keys step through the factors.
        const QPoint mark = view.Cruz()->pos();
        // (A wheel turned over the picture reaches the workspace the same way.)
        QWheelEvent wheel(QPointF(5, 5), QPointF(view.viewport()->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        // An angle of 120 is one notch of a usual wheel, and one notch moves one factor on, from 4
        // to 6.
        QApplication::sendEvent(view.viewport(), &wheel);
        QCOMPARE(view.zoom(), 6);
        trigger("AumentarZoomImagemClick");
        trigger("AumentarZoomImagemClick");
        // The first step goes from 6 to 8, the second has nothing above it and must leave the zoom
        // at 8.
        QCOMPARE(view.zoom(), 8);
        QTest::keyClick(&main_.window(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(view.zoom(), 6);
        QVERIFY(control<QAction>("ZoomImagem6x")->isChecked());
        QTest::keyClick(&main_.window(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(view.zoom(), 8);
        // After steps by wheel, menu and keys the cross is still at the same place; the picture
        // alone was moved and resized.
        QCOMPARE(view.Cruz()->pos(), mark);
        QCOMPARE(view.Cruz()->pos() + QPoint(7, 7), view.ImgView()->pos() + 8 * QPoint(12, 19));
        // Back at 1x the picture lies under the cross as it would without a zoom.
        trigger("ZoomImagem1x");
        QCOMPARE(view.ImgView()->size(), QSize(40, 30));
        QCOMPARE(view.Cruz()->pos(), mark);
        // No rest of the zoomed positions may remain: with the axis at (12, 19) the corner of the
        // cross lies 5 right and 12 down from that of the picture.
        QCOMPARE(view.Cruz()->pos(), view.ImgView()->pos() + QPoint(12 - 7, 19 - 7));
    }

    void aNewSpriteGoesInAfterTheCurrentOneAndIsShown_data() {
        QTest::addColumn<int>("current");
        QTest::newRow("first") << 0;
        QTest::newRow("middle") << 1;
        QTest::newRow("last") << 2;
    }
    void aNewSpriteGoesInAfterTheCurrentOneAndIsShown() {
        QFETCH(int, current);
        shown();
        TSFF sff;
        // Distinct groups serve as labels, so the order of the old sprites can be checked after
        // the insertion.
        for (std::uint16_t group : {10, 20, 30}) sff.Sprites.push_back(spriteWith(pcx8(3, 3), group, 0));
        open(saved(sff, "new.sff"));
        show(current);
        QTest::mouseClick(control<QToolButton>("BitBtn6"), Qt::LeftButton);
        QCOMPARE(doc().count(), 4);
        // The new sprite takes the index after the current one and the later ones move up by one;
        // from the last sprite this is an append.
        const int added = current + 1;
        QVERIFY(!doc().sprite(added).hasData());
        // Collects the groups of all sprites but the new one, to show that none of the old ones
        // was lost, overwritten or moved past another.
        QList<int> groups;
        for (int i = 0; i < doc().count(); ++i)
            if (i != added) groups << doc().sprite(i).Group;
        QCOMPARE(groups, QList<int>({10, 20, 30}));
        QCOMPARE(control<QScrollBar>("SelImg")->value(), added);
        QCOMPARE(ws().display().currentSprite(), added);
        QCOMPARE(control<QLabel>("Label1")->text(), QString("%1 / 3").arg(added));
    }

    void deleteAsksAndKeepsTheLastSprite() {
        Messages messages;
        shown();
        open(paletteRulesFile(PaletteType::Individual));
        show(4);
        // The answer is set before the action because the question is put and answered within
        // trigger(). With No, the list must stay at five.
        messages.answer = QMessageBox::No;
        trigger("BitBtn9Click");
        QCOMPARE(doc().count(), 5);
        QCOMPARE(messages.captions, QStringList({"Excluir?"}));
        QCOMPARE(messages.texts.first(), QString::fromUtf8("Você está certo disso?\n\rPosso excluir?"));
        QCOMPARE(messages.icons.first(), QMessageBox::Question);
        messages.answer = QMessageBox::Yes;
        trigger("BitBtn9Click");
        QCOMPARE(doc().count(), 4);
        // Index 4 no longer exists after deleting the last sprite, so scroll bar, display and
        // label must all move back to 3 together.
        QCOMPARE(control<QScrollBar>("SelImg")->value(), 3);
        QCOMPARE(ws().display().currentSprite(), 3);
        QCOMPARE(control<QLabel>("Label1")->text(), QString("3 / 3"));
        // Takes the list from four sprites to one, each deletion answered with Yes.
        for (int i = 0; i < 3; ++i) trigger("BitBtn9Click");
        QCOMPARE(doc().count(), 1);
        // With one sprite left the action does nothing and does not even ask, which is why the
        // number of messages is compared as well as the count.
        const int asked = messages.texts.size();
        trigger("BitBtn9Click");
        QCOMPARE(doc().count(), 1);
        QCOMPARE(messages.texts.size(), asked);
    }

    void duplicatesLinkedOrWithThePicture() {
        Messages messages;
        shown();
        open(paletteRulesFile(PaletteType::Individual));
        Dialogs dialogs;
        // Read by the handler each time the dialog runs: 1 duplicates as a link, 2 together with
        // the picture, and 0 closes the dialog as cancelled. Changing it between steps is enough,
        // as the lambda holds it by reference.
        int choice = 1;
        dialogs.other = [&](QDialog& d) {
            // The cast is to a reference, so a dialog of another class would throw here and not
            // pass unnoticed.
            auto& dup = dynamic_cast<TDuplicarSprDlg&>(d);
            (choice == 1 ? dup.Rb1() : dup.Rb2())->setChecked(true);
            return choice ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
        // The linked copy of sprite 2 goes in at 3, has no data of its own, points back to 2 and
        // takes over the group.
        show(2);
        trigger("BitBtn10Click");
        QCOMPARE(doc().count(), 6);
        QCOMPARE(ws().display().currentSprite(), 3);
        QVERIFY(!doc().sprite(3).hasData());
        QCOMPARE(doc().sprite(3).LinkIndex, std::uint16_t(2));
        QCOMPARE(doc().sprite(3).Group, std::uint16_t(9000));
        choice = 2;
        show(0);
        trigger("BitBtn10Click");
        QCOMPARE(doc().count(), 7);
        // The copy sits right after its source and holds the same bytes, so the two pictures are
        // independent entries in the list.
        QCOMPARE(*doc().sprite(1).PcxData, *doc().sprite(0).PcxData);
        // A sprite without a picture cannot be copied with it.
        show(5);
        // After the two insertions index 5 is the former sprite 3, which is only a link. The
        // choice is still 2, so there is no picture to copy: a message appears and nothing is
        // added.
        trigger("BitBtn10Click");
        QCOMPARE(doc().count(), 7);
        QCOMPARE(messages.texts, QStringList({QString::fromUtf8("Não foi possível duplicar este sprite.")}));
        // Cancelling adds nothing either, and the check on the messages has already been made for
        // the refused copy.
        choice = 0;
        trigger("BitBtn10Click");
        QCOMPARE(doc().count(), 7);
    }

    void insertsManyPicturesInReverseOrderAfterTheCurrent() {
        Messages messages;
        shown();
        open(paletteRulesFile(PaletteType::Individual));
        QStringList files;
        for (const char* name : {"A.pcx", "B.pcx", "C.txt"}) {
            QFile f(dir_.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The pictures are 1, 2 and 3 pixels wide. C.txt holds the same kind of PCX data as
            // the others, so it is its name and not its contents that keeps it from being read.
            const Bytes data = pcx8(name[0] - 'A' + 1, 2);
            f.write(reinterpret_cast<const char*>(data.data()), qint64(data.size()));
            files << f.fileName();
        }
        Dialogs dialogs;
        dialogs.choose("AbrPCXDlg", files);
        // With sprite 4 current the new ones start at 5. Each goes in directly after the current
        // sprite and pushes the earlier ones on, so A, B, C end up as C, B, A at 5, 6 and 7.
        show(4);
        trigger("Inserirvriasimagens1Click");
        QCOMPARE(doc().count(), 8);
        QCOMPARE(doc().sprite(5).comment(), std::string(""));  // not a picture file: no data, no comment
        QVERIFY(!doc().sprite(5).hasData());
        QCOMPARE(doc().sprite(6).comment(), std::string("B.pcx"));
        QCOMPARE(doc().sprite(7).comment(), std::string("A.pcx"));
        // The sprite left empty for C.txt counts as added, so the message says 3.
        QCOMPARE(messages.texts, QStringList({"Foram adicionados 3 novos sprites."}));
        // The view is not changed.
        QCOMPARE(ws().display().currentSprite(), 4);
        QCOMPARE(control<QScrollBar>("SelImg")->maximum(), 7);
    }

    void cropsOneSpriteOrAll() {
        shown();
        // 3 empty columns on the left and 5 empty rows on top.
        const Bytes bordered = encode(picture8(20, 20, [](int x, int y) { return x >= 3 && y >= 5 ? 9 : 0; }));
        TSFF sff;
        sff.Sprites.push_back(spriteWith(bordered, 0, 0));
        sff.Sprites.push_back(spriteWith(bordered, 9000, 0));
        sff.Sprites.push_back(spriteWith(bordered, 5, 0));
        // Sprite 0 keeps a Y axis of 0, which tests the lower limit; sprite 2 gets an axis large
        // enough in both directions.
        sff.Sprites[0]->AxisX = 40;
        sff.Sprites[2]->AxisX = 40;
        sff.Sprites[2]->AxisY = 8;
        open(saved(sff, "crop.sff"));
        trigger("CortarClick");
        // Cropping takes the removed columns and rows off the axis so the sprite stays in place:
        // 40 - 3 = 37. Y would become 0 - 5, but it stops at 0. The picture shrinks from 20 x 20
        // to 17 x 15.
        QCOMPARE(doc().sprite(0).AxisX, std::int16_t(37));
        QCOMPARE(doc().sprite(0).AxisY, std::int16_t(0));
        QCOMPARE(ws().view().picture().size(), QSize(17, 15));
        QCOMPARE(control<QLabel>("TamBmp")->text(), QString("Tamanho 17 x 15 pixels."));
        // Crop all leaves group 9000 alone and comes back to the current sprite.
        show(1);
        trigger("CortarTodosClick");
        // An unchanged size of the data shows that the group 9000 sprite was passed over, while
        // sprite 2 gets 40 - 3 = 37 and 8 - 5 = 3.
        QCOMPARE(doc().sprite(1).PcxData->size(), bordered.size());
        QCOMPARE(doc().sprite(2).AxisX, std::int16_t(37));
        QCOMPARE(doc().sprite(2).AxisY, std::int16_t(3));
        QCOMPARE(ws().display().currentSprite(), 1);
        // "Cortar" on a group 9000 sprite crops it.
        trigger("CortarClick");
        QCOMPARE(ws().view().picture().size(), QSize(17, 15));
    }

    void readsSffV2AndSavesItAsItsVersion() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        Messages messages;
        shown();
        open(corpusFile("mugen10/kfm/kfm.sff"));
        QCOMPARE(control<QLabel>("ArqNome")->text(), QString("kfm.sff (SFF v2.00)"));
        QVERIFY(doc().count() > 100);
        // Samples both ends of the list. A sprite that has data must yield a picture, while one
        // without data may leave the view empty.
        for (int i : {0, 1, doc().count() - 1}) {
            show(i);
            QVERIFY2(!ws().view().picture().isNull() || !doc().sprite(i).hasData(), qPrintable(QString::number(i)));
        }
        Dialogs dialogs;
        const QString out = dir_.filePath("saved.sff");
        dialogs.choose("SavSFFDlg", {out});
        // Accepts the format dialog as it comes up, without touching its options, so what is saved
        // depends on the choice set beforehand.
        dialogs.other = [](QDialog&) { return int(QDialog::Accepted); };
        const int before = messages.texts.size();
        // The format dialog's own choice is the file's version: nothing to ask.
        trigger("SalvarSFFClick");
        QCOMPARE(messages.texts.size(), before);
        QCOMPARE(control<QLabel>("ArqNome")->text(), QString("saved.sff (SFF v2.00)"));
        TSFF back;
        back.Load(out);
        QCOMPARE(back.versionText(), std::string("2.00"));
        QCOMPARE(back.count(), doc().count());
        QVERIFY(back.Sprites[1]->isStored());
        // The stored bytes must be the ones that were read: a sprite that was not edited is passed
        // through on saving and not encoded again.
        QCOMPARE(back.Sprites[1]->V2Data->Stored, doc().sprite(1).V2Data->Stored);
    }

    void importsAPngPictureWithItsPalette() {
        Messages messages;
        shown();
        QImage png(6, 4, QImage::Format_Indexed8);
        png.setColorCount(256);
        // All 256 entries differ, so any shift or reordering of the palette would show. The
        // picture is filled with index 37, which has to survive as an index and not just as a
        // colour.
        for (int i = 0; i < 256; ++i) png.setColor(i, qRgb(i, 100, 255 - i));
        png.fill(37);
        const QString file = dir_.filePath("face.png");
        QVERIFY(png.save(file));
        Dialogs dialogs;
        dialogs.choose("AbrPCXDlg", {file});
        trigger("AbrImgClick");
        QVERIFY(doc().sprite(0).hasData());
        QCOMPARE(doc().sprite(0).comment(), std::string("face.png"));
        QCOMPARE(ws().view().picture().size(), QSize(6, 4));
        QCOMPARE(ws().view().picture().pixelIndex(2, 2), 37);
        // The expected palette comes from encoding the same image directly, so the comparison
        // covers the whole 768 bytes.
        QCOMPARE(paletteOf(*doc().sprite(0).PcxData), paletteOf(encode(TImage::fromQImage(png))));
        // A picture of more colours than a palette holds is refused, and the sprite stays.
        QImage many(32, 32, QImage::Format_RGB32);
        // Gives 32 * 32 = 1024 different colours, four times what a palette of 256 can hold.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) many.setPixel(x, y, qRgb(x * 8, y * 8, 0));
        const QString tooMany = dir_.filePath("many.png");
        QVERIFY(many.save(tooMany));
        const Bytes before = *doc().sprite(0).PcxData;
        dialogs.choose("AbrPCXDlg", {tooMany});
        trigger("AbrImgClick");
        QCOMPARE(messages.texts.size(), 1);
        // The refusal must come before the sprite is touched: the bytes of the picture imported
        // earlier are still in place.
        QCOMPARE(*doc().sprite(0).PcxData, before);
    }

    void aPictureThatDoesNotDecodeIsRefused() {
        Messages messages;
        shown();
        TSFF sff;
        sff.Sprites.push_back(spriteWith(pcx8(5, 4)));
        open(saved(sff, "one.sff"));
        // The picture as well as the bytes are kept, because a refused file must change neither
        // the document nor what is drawn.
        const QImage shownBefore = ws().view().picture();
        const Bytes before = *doc().sprite(0).PcxData;
        // A PCX header cut short, and a whole header of a layout no decoder knows.
        Bytes unknownLayout = pcx8(5, 4);
        // Byte 65 of a PCX header is the number of colour planes; everything else in this data is
        // still well formed.
        unknownLayout[65] = 2;
        const Bytes cutShort(unknownLayout.begin(), unknownLayout.begin() + 24);
        for (const Bytes& data : {cutShort, unknownLayout}) {
            const QString file = dir_.filePath("broken.pcx");
            writeFileAtomic(file, data);
            // Made anew in each round, so the second file is not answered with anything left from
            // the first.
            Dialogs dialogs;
            dialogs.choose("AbrPCXDlg", {file});
            // Emptied so that the count of 1 below holds for this round alone.
            messages.texts.clear();
            trigger("AbrImgClick");
            QCOMPARE(messages.texts.size(), 1);
            QVERIFY(messages.texts.first().contains("broken.pcx"));
            QCOMPARE(*doc().sprite(0).PcxData, before);
            QCOMPARE(doc().sprite(0).comment(), std::string());
            // A refused import must not leave the list marked as changed, or closing it would look
            // like losing work.
            QVERIFY(!doc().isModified());
            QCOMPARE(ws().view().picture(), shownBefore);
        }
    }

    void savesOnePictureOrAll() {
        Messages messages;
        shown();
        TSFF sff;
        // Thirteen sprites give numbers of one and of two digits, and the seed i makes each
        // picture differ, so a file can be matched to its sprite.
        for (int i = 0; i < 13; ++i) sff.Sprites.push_back(spriteWith(pcx8(3, 2, std::uint8_t(i)), 1, std::uint16_t(i)));
        // Sprite 3 becomes a link to 1. It has no picture of its own to write, which the check for
        // spr03.pcx below depends on.
        sff.Sprites[3]->PcxData.reset();
        sff.Sprites[3]->LinkIndex = 1;
        open(saved(sff, "many.sff"));
        Dialogs dialogs;
        // The extension of the chosen kind follows the name given, once.
        dialogs.choose("SavPCXDlg", {dir_.filePath("spr7.pcx")}, 0);
        trigger("BitBtn8Click");
        QVERIFY(QFile::exists(dir_.filePath("spr7.pcx")));
        QVERIFY(!QFile::exists(dir_.filePath("spr7.pcx.pcx")));
        // The last argument picks the file kind in the dialog: 0 writes .pcx, 1 .bmp and 2 .png. A
        // bare name gets the extension of that kind.
        dialogs.choose("SavPCXDlg", {dir_.filePath("kfm")}, 1);
        trigger("BitBtn8Click");
        QVERIFY(QFile::exists(dir_.filePath("kfm.bmp")));
        dialogs.choose("SavPCXDlg", {dir_.filePath("spr")}, 0);
        trigger("Salvartodasasimagens1Click");
        // The number in a file name is a 0 followed by the index, not an index padded to a fixed
        // width: 1 becomes 01 and 12 becomes 012.
        for (const char* name : {"spr00.pcx", "spr01.pcx", "spr012.pcx"}) QVERIFY2(QFile::exists(dir_.filePath(name)), name);
        // The linked sprite is left out and its number stays unused, so the later files still
        // carry the index of their sprite.
        QVERIFY(!QFile::exists(dir_.filePath("spr03.pcx")));
        // Saving as PCX writes the stored data byte for byte, without decoding and encoding it.
        QCOMPARE(readWholeFile(dir_.filePath("spr012.pcx")), *doc().sprite(12).PcxData);
        dialogs.choose("SavPCXDlg", {dir_.filePath("png")}, 2);
        show(5);
        trigger("Salvartodasasimagens1Click");
        QCOMPARE(QImage(dir_.filePath("png05.png")).size(), QSize(3, 2));
        // Saving all walks through the list but leaves the sprite that was current on view.
        QCOMPARE(ws().display().currentSprite(), 5);
        QVERIFY(messages.texts.isEmpty());
    }

    void optimiserReportsWhatItRemoved() {
        Messages messages;
        shown();
        TSFF sff;
        sff.setPaletteType(PaletteType::Global);
        sff.Sprites.push_back(spriteWith(pcx8(2, 2), 0, 0));
        sff.Sprites.push_back(spriteWith(pcx8(2, 2), 0, 1));
        sff.Sprites.push_back(spriteWith(pcx8(2, 2), 9000, 0));
        open(saved(sff, "strip.sff"));
        trigger("OtimzarClick");
        // Sprites 0 and 1 lose their palettes and group 9000 keeps its own: 2 * 768 = 1536 bytes,
        // shown as whole kilobytes, 1536 / 1024 = 1.
        QCOMPARE(messages.texts.last(), QString("Foram otimizados 1 Kbytes."));
        trigger("OtimzarClick");
        // A second run finds nothing more to remove, so the optimiser does not cut into pixel data
        // once the palettes are gone.
        QCOMPARE(messages.texts.last(), QString("Foram otimizados 0 Bytes."));
        // The list built here is separate from the open document and still has its palettes, so it
        // can be cut down to one sprite and opened as a fresh case.
        sff.Sprites.pop_back();
        sff.Sprites.pop_back();
        open(saved(sff, "strip1.sff"));
        trigger("OtimzarClick");
        // With sprite 0 alone exactly one palette goes. Below a kilobyte the amount is given in
        // bytes.
        QCOMPARE(messages.texts.last(), QString("Foram otimizados 768 Bytes."));
    }

    void organiserMovesSprites() {
        Messages messages;
        TForm1& w = shown();
        open(paletteRulesFile(PaletteType::Individual));
        trigger("Organizadordesprites1Click");
        QCOMPARE(w.NoteBook1()->currentIndex(), int(SFFOrgIndex));
        auto* list = control<QTreeView>("ListView1");
        QCOMPARE(list->model()->rowCount(), 5);
        // Column 4 tells where the palette comes from, here the previous sprite; column 1 is the
        // group and column 3 the link.
        QCOMPARE(list->model()->index(1, 4).data().toString(), QString("Anterior"));
        QCOMPARE(list->model()->index(2, 1).data().toString(), QString("9000"));
        QCOMPARE(list->model()->index(4, 3).data().toString(), QString("3"));
        // Selecting a row also makes that sprite the current one, so the buttons and the number
        // fields act on the same sprite as the list.
        list->setCurrentIndex(list->model()->index(2, 0));
        QCOMPARE(ws().display().currentSprite(), 2);
        const std::uint16_t movedGroup = doc().sprite(2).Group;
        // Moves the row one place down. Selection, display and the group field must follow the
        // sprite to row 3 and not stay on the sprite that took its old place.
        control<QPushButton>("BitBtn18")->click();
        QCOMPARE(doc().sprite(3).Group, movedGroup);
        QCOMPARE(list->currentIndex().row(), 3);
        QCOMPARE(ws().display().currentSprite(), 3);
        QCOMPARE(control<QLineEdit>("Grupo")->text(), QString::number(movedGroup));
        // The first row goes no higher, the last no lower.
        list->setCurrentIndex(list->model()->index(0, 0));
        control<QPushButton>("BitBtn17")->click();
        QCOMPARE(list->currentIndex().row(), 0);
        list->setCurrentIndex(list->model()->index(4, 0));
        control<QPushButton>("BitBtn18")->click();
        QCOMPARE(list->currentIndex().row(), 4);
        control<QPushButton>("SpeedButton1")->click();
        QCOMPARE(w.NoteBook1()->currentIndex(), int(SFFTabIndex));
        QVERIFY(messages.texts.isEmpty());
    }

    void theOrganisersColumnsShowTheirWholeCaptionsAtEveryScale() {
        TForm1& w = shown();
        open(paletteRulesFile(PaletteType::Individual));
        trigger("Organizadordesprites1Click");
        auto* list = control<QTreeView>("ListView1");
        QHeaderView* header = list->header();
        // The empty name stands for no action, so the columns are checked at the starting scale
        // first; then come two steps up and three down, which ends below the starting size.
        for (const char* action : {"", "BotesGrandes1Click", "BotesGrandes1Click", "DiminuirControlesem101Click",
                                   "DiminuirControlesem101Click", "DiminuirControlesem101Click"}) {
            if (*action) trigger(action);
            // Goes into the failure text, since the loop alone would not tell at which scale a
            // column was too narrow.
            const QString at = QString::number(w.controlScale());
            for (int i = 0; i < header->count(); ++i)
                QVERIFY2(header->sectionSize(i) >= header->sectionSizeHint(i), qPrintable(QString("%1 at %2").arg(i).arg(at)));
            // The last column is reached by scrolling sideways.
            list->scrollTo(list->model()->index(0, 4));
            // After the scroll the cell must lie wholly inside the viewport, so a last column that
            // can be reached only in part fails.
            const QRect last = list->visualRect(list->model()->index(0, 4));
            QVERIFY2(list->viewport()->rect().contains(last), qPrintable(at));
        }
    }

    void savesWithTheChosenPaletteFormat() {
        shown();
        // Sprite 0 carries a palette, so this global file opens without the question for one.
        open(paletteRulesFile(PaletteType::Global));
        Dialogs dialogs;
        const QString out = dir_.filePath("out.sff");
        dialogs.choose("SavSFFDlg", {out});
        bool offeredGlobal = false;
        dialogs.other = [&](QDialog& d) {
            auto& format = dynamic_cast<TSFFFormatOpt&>(d);
            // Read before the option is changed: the dialog must come up with the type the file
            // already has.
            offeredGlobal = format.OptGlobal()->isChecked();
            format.OptIndividual()->setChecked(true);
            return int(QDialog::Accepted);
        };
        trigger("SalvarSFFClick");
        QVERIFY(offeredGlobal);
        QCOMPARE(control<QLabel>("ArqNome")->text(), QString("out.sff"));
        TSFF back;
        // The saved file is read into a separate list, so the checks show what was written and not
        // what the document remembers.
        back.Load(out);
        QCOMPARE(back.paletteType(), PaletteType::Individual);
        QCOMPARE(back.count(), 5);
        QCOMPARE(*back.Sprites[0]->PcxData, *doc().sprite(0).PcxData);
        // A completed save leaves the document unmodified and shows the new file name.
        QVERIFY(!doc().isModified());
    }

    // 84 warnings in one list that scrolls, in a box that fits the screen
    // with its OK button on it.
    void manyWarningsGoIntoAListThatScrolls() {
        Sff2Builder v2;
        // One palette serves all the sprites, which differ only in their index, 0 to 83. Each of
        // them gives one line in the list of warnings when the file is opened.
        v2.palettes.push_back(Sff2Builder::ramp(16, 9));
        for (int i = 0; i < 84; ++i)
            v2.sprites.push_back(Sff2Builder::sprite(Sff2Format::Rle8, 2, 1, Sff2Builder::sized({1, 2, 3}, 2), 0, 0,
                                                     std::uint16_t(i)));
        const QString file = dir_.filePath("warned.sff");
        writeFileAtomic(file, v2.build());
        Messages messages;
        shown();
        Dialogs dialogs;
        QStringList lists;
        QString text;
        bool fits = false, scrolls = false;
        // Stands in for running the dialog: it shows it, measures it, closes it with its own
        // button and returns the result it would have given.
        dialogs.other = [&](QDialog& d) {
            lists << d.objectName();
            d.show();
            // Lets pending events run so that the layout is done. Before that the sizes and the
            // scroll range would not be those on the screen.
            QTest::qWait(0);
            const QRect screen = d.screen()->availableGeometry();
            // Uses the outer size with the window frame, against the part of the screen that is
            // free for windows.
            fits = d.frameGeometry().height() <= screen.height() && d.frameGeometry().width() <= screen.width();
            auto* area = controlOf<QPlainTextEdit>(&d, "WarningText");
            text = area->toPlainText();
            scrolls = area->verticalScrollBar()->maximum() > 0;
            auto* ok = controlOf<QPushButton>(&d, "OKBtn");
            // The button must lie inside the dialog's own area; a long text pushing it past the
            // lower edge would leave no way to confirm.
            fits = fits && ok->isVisible() && d.rect().contains(ok->geometry());
            QTest::mouseClick(ok, Qt::LeftButton);
            return d.result();
        };
        open(file);
        // One dialog for the whole file and no message box, however many warnings there are.
        QCOMPARE(lists, QStringList{"WarningList"});
        QVERIFY(messages.texts.isEmpty());
        const QStringList lines = text.split('\n');
        QCOMPARE(lines.size(), 84);
        // The size was compared just before, and a failure there ends the test, so index 83 is in
        // range. The line names the sprite's position, then its group and index.
        QVERIFY2(lines[83].contains("83 (0,83)"), qPrintable(lines[83]));
        QVERIFY(fits);
        QVERIFY(scrolls);
        QCOMPARE(doc().count(), 84);
    }

    void aV2FileSavedOverItselfCanBeCancelled() {
        Sff2Builder v2;
        v2.palettes.push_back(Sff2Builder::ramp(256, 9));
        v2.sprites.push_back(Sff2Builder::sprite(Sff2Format::Raw, 2, 2, Bytes{1, 2, 3, 4}));
        const QString file = dir_.filePath("v2.sff");
        writeFileAtomic(file, v2.build());
        // Read back from disk before anything is opened, so the later comparison is with what the
        // file really held.
        const Bytes original = readWholeFile(file);
        Messages messages;
        shown();
        open(file);
        QVERIFY(doc().isFromV2());
        Dialogs dialogs;
        dialogs.choose("SavSFFDlg", {file});
        int formatDialogs = 0;
        bool offersCancel = false;
        dialogs.other = [&](QDialog& d) {
            ++formatDialogs;
            // Only records whether the button is there; the rejected result returned below is what
            // acts as pressing it.
            offersCancel = d.findChild<QPushButton*>("CancelBtn") != nullptr;
            return int(QDialog::Rejected);
        };
        // Cancelar in the format dialog: no question, nothing written.
        trigger("SalvarSFFClick");
        QCOMPARE(formatDialogs, 1);
        QVERIFY(offersCancel);
        QVERIFY(messages.texts.isEmpty());
        // The file is the target of the save as well as its source, so any write made before the
        // dialog was answered would show here.
        QCOMPARE(readWholeFile(file), original);
        QVERIFY(doc().isFromV2());
        QCOMPARE(control<QLabel>("ArqNome")->text(), QString("v2.sff (SFF v2.01)"));
    }

    void theFormatDialogShowsAllOfItsTexts() {
        // 0 leaves the dialogs with their default font and 12 sets a size of 12 points, as a
        // system with other text settings might.
        for (double points : {0.0, 12.0}) {
            // The dialog is never shown, so its layout has to be right from construction and from
            // the change of font alone.
            TSFFFormatOpt dialog;
            if (points > 0) {
                QFont f = dialog.font();
                f.setPointSizeF(points);
                dialog.setFont(f);
            }
            // A wrapped label needs at least the height that its text takes at its width, and it
            // must end above the OK button. For a label whose height does not depend on its width
            // Qt returns -1, and that part passes.
            for (QLabel* label : dialog.findChildren<QLabel*>())
                QVERIFY2(label->height() >= label->heightForWidth(label->width()) &&
                             label->geometry().bottom() < dialog.findChild<QPushButton*>("OKBtn")->y(),
                         qPrintable(label->text()));
            // The width is fixed; a larger font may only make the dialog taller than its least
            // height of 232.
            QCOMPARE(dialog.width(), 313);
            QVERIFY(dialog.height() >= 232);
            // The choices take their whole captions, each apart from the others, within the dialog.
            const QList<QWidget*> choices = dialog.findChildren<QWidget*>();
            // Goes over all pairs of radio buttons and labels and skips other widgets. geometry()
            // is relative to the parent, so the comparison means something for widgets that share
            // one.
            for (QWidget* a : choices) {
                if (!qobject_cast<QRadioButton*>(a) && !qobject_cast<QLabel*>(a)) continue;
                if (qobject_cast<QRadioButton*>(a))
                    QVERIFY2(a->width() >= a->sizeHint().width() && a->geometry().right() < dialog.width(),
                             qPrintable(a->objectName()));
                for (QWidget* b : choices)
                    if (a != b && (qobject_cast<QRadioButton*>(b) || qobject_cast<QLabel*>(b)))
                        QVERIFY2(!a->geometry().intersects(b->geometry()),
                                 qPrintable(a->objectName() + " over " + b->objectName()));
            }
            // The duplicate dialog's captions are as wide as their texts.
            TDuplicarSprDlg duplicate;
            // Takes the font already set on the first dialog, so both are tested at the same size.
            if (points > 0) duplicate.setFont(dialog.font());
            for (QWidget* caption : duplicate.findChildren<QWidget*>())
                if (qobject_cast<QLabel*>(caption) || qobject_cast<QRadioButton*>(caption))
                    QVERIFY2(caption->width() >= caption->sizeHint().width() &&
                                 caption->geometry().right() < duplicate.width(),
                             qPrintable(caption->objectName()));
        }
    }
};

// Takes this class first and then the objects from the four functions declared at the top. The
// .moc include after it is needed because a class with Q_OBJECT is defined in a source file and
// not in a header.
TESSARON_APP_TEST_MAIN(new SpriteEditorTest, makeSpriteViewTest(), makeSpriteUndoTest(), makeTrueColourWindowTest(),
                       makeSpriteSaveTest())

#include "SpriteEditorTest.moc"
