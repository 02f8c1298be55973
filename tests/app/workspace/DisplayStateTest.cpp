/*
 * Drives a DisplayState through its setters and through update(), and counts its two signals,
 * paletteChanged and currentSpriteChanged, with QSignalSpy. A signal is expected where a write
 * changes the palette, the hold flag or the sprite index, and none where it repeats the current
 * value. The spies are attached after a state has been brought to its start, so that the setup is
 * not counted. The private slots are the test cases that Qt Test runs, and the .moc include at the
 * end supplies the code behind Q_OBJECT.
 */
#include "SpriteTesting.h"
#include "TestMain.h"

#include "app/workspace/DisplayState.h"
#include "core/common/Error.h"

#include <QSignalSpy>

#include <functional>

using namespace tessaron;
using namespace tessaron::app;
using namespace tessaron::testing;

class DisplayStateTest : public QObject {
    Q_OBJECT

    static Bytes withPalette(std::uint8_t pal) {
        // Ten filler bytes come first because the palette is taken from the end of the data: with
        // pal = 0xA0 the last 768 bytes are 0xA0, and the display palette must equal them.
        Bytes d(10, 0x55);
        d.insert(d.end(), 768, pal);
        return d;
    }

private slots:
    void aWriteIsHeardOnlyWhenItChangesSomething() {
        const Bytes held = filled(768, 0x11);
        const Bytes other = filled(768, 0x22);
        const struct {
            const char* name;
            std::function<void(DisplayState&)> write;
            bool heard;
            // A reference, so held and other must outlive the table; both are declared before it.
            const Bytes& palette;
            bool paletteHeld;
        } cases[] = {
            {"the same palette", [&](DisplayState& d) { d.setPalette(held); }, false, held, true},
            {"another palette", [&](DisplayState& d) { d.setPalette(other); }, true, other, true},
            {"the same hold", [](DisplayState& d) { d.setPaletteHeld(true); }, false, held, true},
            {"released", [](DisplayState& d) { d.setPaletteHeld(false); }, true, held, false},
            {"held again with its palette", [&](DisplayState& d) { d.holdPalette(held); }, false, held, true},
            {"held with another", [&](DisplayState& d) { d.holdPalette(other); }, true, other, true},
        };
        for (const auto& c : cases) {
            DisplayState display;
            display.holdPalette(held);
            QSignalSpy changed(&display, &DisplayState::paletteChanged);
            QSignalSpy sprite(&display, &DisplayState::currentSpriteChanged);
            c.write(display);
            // Releasing the hold counts as a change of its own, although the palette bytes stay
            // the same.
            QVERIFY2(changed.count() == (c.heard ? 1 : 0), c.name);
            QVERIFY2(display.palette() == c.palette, c.name);
            QVERIFY2(display.paletteHeld() == c.paletteHeld, c.name);
            QVERIFY2(sprite.isEmpty(), c.name);
        }
    }

    void showingWithAFreePaletteIsHeardAsTheListGivesItsPalette() {
        TSFF sff;
        sff.Sprites.push_back(spriteWith(withPalette(0xA0)));
        for (const bool held : {false, true}) {
            DisplayState display;
            display.setPalette(filled(768, 0xEE));
            display.setPaletteHeld(held);
            QSignalSpy changed(&display, &DisplayState::paletteChanged);
            const auto shown = display.update([&](TSpriteDisplayState& s) { return ShownSpriteData(sff, 0, s); });
            QVERIFY(shown.has_value());
            // With the hold off, sprite 0's 0xA0 replaces 0xEE and gives one signal; with it on,
            // 0xEE stays and nothing is heard.
            QCOMPARE(changed.count(), held ? 0 : 1);
            QCOMPARE(display.palette(), filled(768, held ? 0xEE : 0xA0));
        }
    }

    void aChangeMadeBeforeAnOperationFailsIsStillHeard() {
        DisplayState display;
        QSignalSpy changed(&display, &DisplayState::paletteChanged);
        bool thrown = false;
        try {
            display.update([](TSpriteDisplayState& s) {
                s.DisplayPalette = filled(768, 0x33);
                throw Error("cannot go on");
            });
        } catch (const Error&) {
            thrown = true;
        }
        // update() lets the exception out to its caller, while the palette written before the
        // throw is kept, not rolled back.
        QVERIFY(thrown);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(display.palette(), filled(768, 0x33));
    }

    void theCurrentSpriteIsHeardWhenItMoves() {
        DisplayState display;
        QCOMPARE(display.currentSprite(), -1);
        QSignalSpy moved(&display, &DisplayState::currentSpriteChanged);
        QSignalSpy palette(&display, &DisplayState::paletteChanged);
        display.setCurrentSprite(3);
        display.setCurrentSprite(3);
        display.setCurrentSprite(0);
        // From -1, the writes 3, 3 and 0 make two moves; the repeated 3 is silent.
        QCOMPARE(moved.count(), 2);
        QCOMPARE(moved.at(0).at(0).toInt(), 3);
        QCOMPARE(moved.at(1).at(0).toInt(), 0);
        QCOMPARE(display.currentSprite(), 0);
        QVERIFY(palette.isEmpty());
    }
};

TESSARON_APP_TEST_MAIN(new DisplayStateTest)

#include "DisplayStateTest.moc"
