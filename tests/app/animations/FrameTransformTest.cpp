// The engine's 1.1 frame on the AIR tab: x scale, y scale, angle and the
// Interpolate lines, edited, drawn, played and exported. What the engine does
// with them is taken from Ikemen GO's src/anim.go (scale and angle about the
// sprite's axis, angle in degrees counter-clockwise, a frame moving towards
// the next one during its time where the next one's Interpolate line says
// so); the fixtures are our own.
#include "AppTesting.h"
#include "MainWindowTesting.h"
#include "SpriteTesting.h"

#include "app/animations/AIRTab.h"
#include "app/animations/AnimationPlayer.h"
#include "app/animations/TPrevGIF.h"
#include "app/documents/AnimationDocument.h"
#include "app/documents/SpriteDocument.h"
#include "app/mainwindow/TForm1.h"
#include "app/workspace/SpriteView.h"
#include "app/workspace/Workspace.h"
#include "core/animations/ActionGif.h"
#include "core/common/FileIO.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QScrollBar>
#include <QToolButton>

using namespace tessaron;
using namespace tessaron::app;
using namespace tessaron::testing;

class FrameTransformTest : public QObject {
    Q_OBJECT

    MainWindowUnderTest main_;
    QTemporaryDir dir_;

    template <class T = QWidget>
    T* control(const char* name) {
        return main_.control<T>(name);
    }
    SpriteView& view() { return main_.ws().view(); }
    AnimationDocument& doc() { return main_.ws().animation(); }
    AIRTab& tab() { return *control<AIRTab>("AIRTab"); }
    const TAIRFrame& frame(int f) { return doc().frame(0, f); }
    QString text(const char* field) { return control<QLineEdit>(field)->text(); }
    bool checked(const char* box) { return control<QCheckBox>(box)->isChecked(); }
    void enter(const char* field, const QString& value) {
        auto* edit = control<QLineEdit>(field);
        edit->setText(value);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    void openAir(const std::string& text) {
        const QString path = dir_.filePath("test.air");
        writeFileAtomic(path, text);
        main_.window().openers().OpenAIR(path);
    }
    // Sprite 0,0: 6 x 4 pixels of colour (x + 3y), its axis at (2, 3).
    void openSprite() {
        TSFF sff;
        auto s = spriteWith(pcx8(6, 4, 3), 0, 0);
        s->AxisX = 2;
        s->AxisY = 3;
        sff.Sprites.push_back(std::move(s));
        const QString path = dir_.filePath("one.sff");
        sff.Save(path);
        main_.window().openers().OpenSFF(path);
    }
    // The colour index of the view's picture at dx, dy from the AIR cross's mark.
    int shownAt(int dx, int dy) {
        const QPoint mark = view().crossTopLeft() + view().airOffset() + QPoint(7, 7);
        const QPoint p = mark + QPoint(dx, dy) - view().pictureTopLeft();
        return view().picture().pixelIndex(p);
    }

private slots:
    void cleanup() {
        main_.reset();
        resetServices();
    }

    void theFieldsShowAndEditTheScaleAngleAndInterpolateLines() {
        Messages messages;
        main_.show();
        openAir("[Begin Action 0]\r\n0,0, 0,0, 5, , , 1.5,2, 45\r\nInterpolate Scale\r\nInterpolate Angle\r\n"
                "0,0, 0,0, 5\r\n");
        QCOMPARE(text("FrameEscalaX"), QString("1.5"));
        QCOMPARE(text("FrameEscalaY"), QString("2"));
        QCOMPARE(text("FrameAngulo"), QString("45"));
        for (const char* box : {"FrameInterpOffset", "FrameInterpBlend", "FrameInterpEscala", "FrameInterpAngulo"})
            QVERIFY2(!checked(box), box);

        control<QScrollBar>("SelFrame")->setValue(1);
        // The frame gives none of the three numbers: the fields are empty.
        for (const char* field : {"FrameEscalaX", "FrameEscalaY", "FrameAngulo"}) QCOMPARE(text(field), QString());
        QVERIFY(!checked("FrameInterpOffset") && !checked("FrameInterpBlend"));
        QVERIFY(checked("FrameInterpEscala") && checked("FrameInterpAngulo"));

        const TAIR read = doc().air();
        enter("FrameEscalaX", "0.5");
        enter("FrameAngulo", "-30");
        control<QCheckBox>("FrameInterpOffset")->click();
        control<QCheckBox>("FrameInterpAngulo")->click();
        QCOMPARE(frame(1).XScale, std::optional<float>(0.5f));
        QCOMPARE(frame(1).YScale, std::optional<float>());
        QCOMPARE(frame(1).Angle, std::optional<float>(-30.0f));
        QCOMPARE(frame(1).Interpolate, std::uint8_t(InterpolateOffset | InterpolateScale));
        QCOMPARE(frame(0), read.Actions[0].Frames[0]);

        // Saved and read back as edited.
        const QString out = dir_.filePath("out.air");
        doc().save(out);
        TAIR back;
        back.LoadFromFile(out);
        QCOMPARE(back.Actions[0].Frames[1], frame(1));

        // Each edit is one step; undoing them gives the file back, fields and boxes too.
        QCOMPARE(doc().undoStack()->count(), 4);
        main_.undoAll();
        QCOMPARE(doc().air().Actions, read.Actions);
        QCOMPARE(tab().currentFrame(), 1);
        QCOMPARE(text("FrameEscalaX"), QString());
        QCOMPARE(text("FrameAngulo"), QString());
        QVERIFY(!checked("FrameInterpOffset") && checked("FrameInterpAngulo"));

        // An emptied field takes the number out of the frame; a text that is
        // no number says so and stores nothing.
        control<QScrollBar>("SelFrame")->setValue(0);
        enter("FrameEscalaY", "");
        QCOMPARE(frame(0).YScale, std::optional<float>());
        QCOMPARE(frame(0).XScale, std::optional<float>(1.5f));
        QVERIFY(messages.texts.isEmpty());
        const TAIRFrame before = frame(0);
        enter("FrameAngulo", "1e99");
        QCOMPARE(messages.texts.size(), 1);
        QCOMPARE(frame(0), before);
    }

    void theViewDrawsTheFrameScaledAndTurnedAboutItsAxis() {
        main_.show();
        openSprite();
        openAir("[Begin Action 0]\r\n0,0, 0,0, 5, , , 2,1\r\n0,0, 0,0, 5, , , , , 90\r\n0,0, 3,-2, 5, H, , 1,1, 180\r\n");
        // Twice as wide about the axis: every column twice, the axis in place.
        QCOMPARE(view().picture().size(), QSize(12, 4));
        QCOMPARE(shownAt(0, -1), 2 + 3 * 2);   // the sprite's pixel right of and above the axis
        QCOMPARE(shownAt(1, -1), 2 + 3 * 2);
        QCOMPARE(shownAt(-1, -1), 1 + 3 * 2);  // the pixel left of it
        QCOMPARE(shownAt(-4, -1), 0 + 3 * 2);  // the left edge of that row

        // A quarter turn counter-clockwise: what stood right of the axis stands above it.
        control<QScrollBar>("SelFrame")->setValue(1);
        QCOMPARE(view().picture().size(), QSize(4, 6));
        QCOMPARE(shownAt(-1, -1), 2 + 3 * 2);
        QCOMPARE(shownAt(-1, -4), 5 + 3 * 2);  // the right edge of the sprite's row 2 at the top

        // Mirrored, then turned half round: the same as mirrored top to bottom, at the offset.
        control<QScrollBar>("SelFrame")->setValue(2);
        QCOMPARE(view().airOffset(), QPoint(3, -2));
        QCOMPARE(view().picture().size(), QSize(6, 4));
        QCOMPARE(shownAt(0, 0), 2 + 3 * 2);
        QCOMPARE(shownAt(0, 2), 2 + 3 * 0);
    }

    void theSpriteTabShowsTheFrameSpriteAsItIs() {
        main_.show();
        openSprite();
        openAir("[Begin Action 0]\r\n0,0, 0,0, 5, , , 2,1\r\n");
        QCOMPARE(view().picture().size(), QSize(12, 4));
        QCOMPARE(control<QLabel>("TamBmp")->text(), QString("Tamanho 6 x 4 pixels."));
        QCOMPARE(main_.ws().display().currentSprite(), 0);
    }

    void playbackAndTheGifMoveAFrameTowardsTheNext() {
        Dialogs dialogs;
        main_.show();
        openSprite();
        openAir("[Begin Action 0]\r\n0,0, 0,0, 4\r\nInterpolate Offset\r\n0,0, 40,-8, 6\r\n");
        auto& player = tab().player();
        control<QToolButton>("PlayBtnAIR")->click();
        QList<QPoint> offsets{view().airOffset()};
        for (int i = 0; i < 6; ++i) {
            player.Timer1Timer();
            offsets << view().airOffset();
        }
        // Frame 0 at its ticks 0 to 3, then frame 1, which holds (frame 0 has
        // no Interpolate line), then frame 0 again.
        QCOMPARE(offsets, (QList<QPoint>{{0, 0}, {10, -2}, {20, -4}, {30, -6}, {40, -8}, {0, 0}, {10, -2}}));
        QCOMPARE(view().pictureTopLeft() - view().crossTopLeft(), QPoint(10 - 2 + 7, -2 - 3 + 7));
        control<QToolButton>("StopBtnAIR")->click();
        // Shown again when stopped: the frame as it stands.
        control<QScrollBar>("SelFrame")->setValue(1);
        control<QScrollBar>("SelFrame")->setValue(0);
        QCOMPARE(view().airOffset(), QPoint(0, 0));

        // The GIF shows frame 0 at every other tick.
        int pictures = -1;
        dialogs.other = [&](QDialog& d) {
            if (auto* preview = qobject_cast<TPrevGIF*>(&d)) pictures = preview->movie()->frameCount();
            return int(QDialog::Rejected);
        };
        control<QToolButton>("BitBtn23")->click();
        QCOMPARE(pictures, 3);
    }

    void theViewAndTheGifShowTheSamePictures() {
        main_.show();
        openSprite();
        openAir("[Begin Action 0]\r\n0,0, 0,0, 5, , , 1.5,0.75, 30\r\n0,0, 4,1, 5, V, , 3,2, -100\r\n");
        TSpriteDisplayState state = main_.ws().display().state();
        const AnimatedGif gif = ComposeActionGif(doc().action(0), main_.ws().sprites().sff(), state);
        QCOMPARE(gif.frames.size(), std::size_t(2));
        for (int f = 0; f < 2; ++f) {
            control<QScrollBar>("SelFrame")->setValue(f);
            QCOMPARE(view().picture(), gif.frames[std::size_t(f)].picture);
            // Placed alike: the GIF's positions are the view's from the sprite cross.
            QCOMPARE(gif.frames[std::size_t(f)].position, view().pictureTopLeft() - view().crossTopLeft());
        }
    }
};

QObject* makeFrameTransformTest() { return new FrameTransformTest; }

#include "FrameTransformTest.moc"
