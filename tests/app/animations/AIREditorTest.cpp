#include "AppTesting.h"
#include "Corpus.h"
#include "MainWindowTesting.h"
#include "SpriteTesting.h"
#include "TestMain.h"
#include "../../core/animations/GifScreens.h"
#include "../../core/animations/GifStructure.h"

#include "app/animations/AIRTab.h"
#include "app/animations/AnimationPlayer.h"
#include "app/animations/ClsnEditor.h"
#include "app/animations/TPrevGIF.h"
#include "app/animations/TTextAction.h"
#include "app/documents/AnimationDocument.h"
#include "app/mainwindow/TForm1.h"
#include "app/shell/TNoteBook.h"
#include "app/mainwindow/TabIndex.h"
#include "app/workspace/SpriteView.h"
#include "app/workspace/Workspace.h"
#include "core/animations/BoxGeometry.h"
#include "core/common/FileIO.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

using namespace tessaron;
using namespace tessaron::app;
using namespace tessaron::testing;

namespace {

// A sprite of w x h whose pixel (x, y) is (x + 3y) % 256, with its axis.
std::unique_ptr<TSFFSprite> sprite(std::uint16_t group, std::uint16_t image, int w, int h, QPoint axis) {
    auto s = spriteWith(pcx8(w, h, 3), group, image);
    s->AxisX = std::int16_t(axis.x());
    s->AxisY = std::int16_t(axis.y());
    return s;
}

}  // namespace

QObject* makeAIRUndoTest();
QObject* makeFrameTransformTest();
QObject* makeTrueColourFrameTest();

class AIREditorTest : public QObject {
    Q_OBJECT

    MainWindowUnderTest main_;
    QTemporaryDir dir_;

    TForm1& shown() { return main_.show(); }
    template <class T = QWidget>
    T* control(const char* name) {
        return main_.control<T>(name);
    }
    Workspace& ws() { return main_.ws(); }
    SpriteView& view() { return ws().view(); }
    AnimationDocument& doc() { return ws().animation(); }
    AIRTab& tab() { return *control<AIRTab>("AIRTab"); }
    void trigger(const char* action) { control<QAction>(action)->trigger(); }
    void click(const char* button) { control<QToolButton>(button)->click(); }
    void showAirTab() { main_.window().NoteBook1()->setCurrentIndex(AIRTabIndex); }
    const TAIRFrame& frame(int a, int f) { return doc().frame(a, f); }

    QString written(const char* name, const std::string& text) {
        const QString path = dir_.filePath(name);
        writeFileAtomic(path, text);
        return path;
    }
    // Sprites 0,0 (6 x 4, axis (2, 3)) and 1,0 (3 x 5, axis (1, 1)), own palettes.
    void openSprites() {
        TSFF sff;
        sff.setPaletteType(PaletteType::Individual);
        sff.Sprites.push_back(sprite(0, 0, 6, 4, {2, 3}));
        sff.Sprites.push_back(sprite(1, 0, 3, 5, {1, 1}));
        const QString path = dir_.filePath("two.sff");
        sff.Save(path);
        main_.window().openers().OpenSFF(path);
    }
    void openAir(const std::string& text) { main_.window().openers().OpenAIR(written("test.air", text)); }

    // The shapes on screen of one kind, from the top down, against the document's list.
    void compareShapesWithDocument() {
        const int a = tab().currentAction(), f = tab().currentFrame();
        QVERIFY(f >= 0);
        const TAIRFrame& fr = frame(a, f);
        auto check = [&](ClsnShape::Kind kind, const std::optional<TRectStream>& list, const QAction* shown) {
            std::vector<QRect> onScreen;
            for (ClsnShape* s : view().boxesTopDown())
                if (s->kind() == kind) onScreen.push_back(s->geometry());
            std::vector<QRect> held;
            if (list && shown->isChecked())
                for (int i = 0; i < list->RectCount(); ++i) held.push_back(BoxToScreen(list->GetRect(i), view().origin()));
            QCOMPARE(onScreen, held);
        };
        check(ClsnShape::Kind::Clsn1, fr.Clsn1, control<QAction>("Clsn1Menu"));
        check(ClsnShape::Kind::Clsn2, fr.Clsn2, control<QAction>("Clsn2Menu"));
    }

private slots:
    void cleanup() {
        main_.reset();
        resetServices();
    }

    void novoShowsOneActionWithOneEmptyFrame() {
        shown();
        showAirTab();
        trigger("NovoAIR");
        QCOMPARE(doc().actionCount(), 1);
        QCOMPARE(doc().frameCount(0), 1);
        QCOMPARE(frame(0, 0), TAIRFrame());
        QCOMPARE(control<QLabel>("Label8")->text(), QString::fromUtf8("Animações:"));
        QCOMPARE(control<QLabel>("Label19")->text(), QString("0 / 0"));
        QCOMPARE(control<QLabel>("Label48")->text(), QString("1"));
        QCOMPARE(control<QLineEdit>("FrameGrupo")->text(), QString("-1"));
        QCOMPARE(control<QLineEdit>("FrameImg")->text(), QString("-1"));
        for (const char* zero : {"FrameX", "FrameY", "FrameTempo", "ActionNo"})
            QCOMPARE(control<QLineEdit>(zero)->text(), QString("0"));
        QCOMPARE(control<QComboBox>("FrameEfeitos")->currentText(), QString());
        QCOMPARE(control<QLineEdit>("FrameCor")->text(), QString());
        QVERIFY(!control<QCheckBox>("FrameLoop")->isChecked());
        QVERIFY(view().picture().isNull());
        QVERIFY(view().boxesTopDown().empty());
        QVERIFY(view().CruzAIR()->isVisible());
        QVERIFY(control<QToolButton>("StopBtnAIR")->isChecked());
        // Leaving the tab hides the AIR cross and the box kinds.
        main_.window().NoteBook1()->setCurrentIndex(SFFTabIndex);
        QVERIFY(!view().CruzAIR()->isVisible());
        QVERIFY(!control<QAction>("Clsn1Menu")->isChecked());
    }

    void aFrameNamingNoSpriteShowsNothingButTheCrossMoves() {
        shown();
        openSprites();
        openAir("[Begin Action 0]\r\n7,7, 10,20, 4\r\n0,0, 0,0, 4\r\n");
        QCOMPARE(main_.window().NoteBook1()->currentIndex(), int(AIRTabIndex));
        QVERIFY(view().picture().isNull());
        QCOMPARE(view().CruzAIR()->pos(), view().Cruz()->pos() + QPoint(10, 20));
        control<QScrollBar>("SelFrame")->setValue(1);
        QCOMPARE(view().picture().size(), QSize(6, 4));
        QCOMPARE(view().ImgView()->pos(), view().origin() - QPoint(2, 3));
        QCOMPARE(control<QLabel>("Label21")->text(), QString("1"));
    }

    void aFrameWhoseSpriteDoesNotDecodeShowsNothing() {
        Messages messages;
        shown();
        TSFF sff;
        sff.setPaletteType(PaletteType::Individual);
        sff.Sprites.push_back(sprite(0, 0, 6, 4, {2, 3}));
        Bytes unknownLayout = pcx8(3, 5, 3);
        unknownLayout[65] = 2;  // two planes of 8 bits: no decoder knows them
        sff.Sprites.push_back(spriteWith(unknownLayout, 1, 0));
        const QString path = dir_.filePath("broken.sff");
        sff.Save(path);
        main_.window().openers().OpenSFF(path);
        openAir("[Begin Action 0]\r\n0,0, 0,0, 4, H\r\n1,0, 0,0, 4\r\n");
        QVERIFY(!view().picture().isNull());
        control<QScrollBar>("SelFrame")->setValue(1);
        // Neither the frame before nor that frame drawn again as this one.
        QVERIFY(view().picture().isNull());
        QCOMPARE(ws().display().currentSprite(), 1);
        QCOMPARE(control<QLineEdit>("Grupo")->text(), QString("1"));
    }

    void onlyTheExactFlipCodesMirror() {
        shown();
        openSprites();
        openAir("[Begin Action 0]\r\n0,0, 3,-2, 4\r\n");
        const QImage upright = view().picture();
        const QPoint uprightAt = view().ImgView()->pos();
        const QPoint middle = view().CruzAIR()->pos() + QPoint(7, 7);
        QCOMPARE(uprightAt, middle - QPoint(2, 3));
        auto* flip = control<QComboBox>("FrameEfeitos");
        flip->setEditText("h");
        QCOMPARE(frame(0, 0).Flip, std::string("h"));
        QCOMPARE(view().picture(), upright);
        QCOMPARE(view().ImgView()->pos(), uprightAt);
        flip->setEditText("H");
        QCOMPARE(frame(0, 0).Flip, std::string("H"));
        QCOMPARE(view().picture(), upright.mirrored(true, false));
        // The mirrored axis point (6 - 2) lies on the AIR cross's middle.
        QCOMPARE(view().ImgView()->pos(), QPoint(middle.x() + 2 - 6, uprightAt.y()));
        // "VH" and "HV" both flip both ways, as the engine reads either order.
        for (const char* both : {"VH", "HV"}) {
            flip->setEditText(both);
            QCOMPARE(view().picture(), upright.mirrored(true, true));
            QCOMPARE(view().ImgView()->pos(), middle + QPoint(2 - 6, 3 - 4));
        }
    }

    void removingTheFirstFrameLeavesNoCurrentFrame() {
        shown();
        openAir("[Begin Action 0]\r\n1,0, 0,0, 4\r\n1,1, 0,0, 4\r\n1,2, 0,0, 4\r\n[Begin Action 1]\r\n2,0, 0,0, 4\r\n");
        click("BitBtn20");
        QCOMPARE(doc().frameCount(0), 2);
        QCOMPARE(tab().currentFrame(), -1);
        QCOMPARE(control<QScrollBar>("SelFrame")->maximum(), 0);
        // The frame "-" then refuses; choosing the action again shows its new frame 0.
        click("BitBtn20");
        QCOMPARE(doc().frameCount(0), 2);
        control<QScrollBar>("SelAction")->setValue(1);
        control<QScrollBar>("SelAction")->setValue(0);
        QCOMPARE(tab().currentFrame(), 0);
        QCOMPARE(control<QLineEdit>("FrameImg")->text(), QString("1"));
        // Removing the first action leaves none current; the last one is never removed.
        click("BitBtn22");
        QCOMPARE(doc().actionCount(), 1);
        QCOMPARE(tab().currentAction(), -1);
        QCOMPARE(control<QLabel>("Label19")->text(), QString("0 / 0"));
        click("BitBtn21");
        QCOMPARE(doc().actionCount(), 2);
        QCOMPARE(tab().currentAction(), 1);
        click("BitBtn22");
        click("BitBtn22");
        QCOMPARE(doc().actionCount(), 1);
    }

    void fieldsAreStoredWhenLeftAndABadNumberStopsThere() {
        Messages messages;
        shown();
        showAirTab();
        control<QLineEdit>("ActionNome")->setText("");
        tab().UpdateExitAIR(control<QLineEdit>("ActionNome"));
        QCOMPARE(doc().action(0).Name, std::string("0"));
        control<QLineEdit>("FrameGrupo")->setText("5");
        control<QLineEdit>("FrameX")->setText("-");
        control<QLineEdit>("FrameTempo")->setText("9");
        tab().UpdateExitAIR(control<QLineEdit>("FrameX"));
        QCOMPARE(messages.texts, QStringList{"'-' não é um valor inteiro válido."});
        QCOMPARE(frame(0, 0).Group, 5);
        QCOMPARE(frame(0, 0).Time, 0);
    }

    void aBoxIsDrawnAroundTheSpriteCross() {
        shown();
        openSprites();
        openAir("[Begin Action 0]\r\nClsn1: 1\r\n Clsn1[0] = -10, -20, 10, 0\r\n0,0, 4,4, 4\r\n");
        const auto boxes = view().boxesTopDown();
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0]->outline(), QColor(255, 0, 0));
        // The offset moves the sprite, not the boxes.
        QCOMPARE(boxes[0]->geometry(), QRect(view().origin() - QPoint(10, 20), QSize(20, 20)));
        QCOMPARE(boxes[0]->toolTip(), QString("-10, -20, 10, 0"));
    }

    void aReversedBoxIsStoredAsReadUntilARebuild() {
        shown();
        openAir("[Begin Action 0]\r\nClsn2: 1\r\n Clsn2[0] = 10, 0, -10, -20\r\n0,0, 0,0, 4\r\n");
        ClsnShape* box = view().boxesTopDown().at(0);
        QCOMPARE(box->geometry(), QRect(view().origin() - QPoint(10, 20), QSize(20, 20)));
        QCOMPARE(frame(0, 0).Clsn2->GetRect(0), (Rect{10, 0, -10, -20}));
        sendMouse(box, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(box, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(frame(0, 0).Clsn2->GetRect(0), (Rect{-10, -20, 10, 0}));
        QVERIFY(view().selectedBox());
        compareShapesWithDocument();
    }

    void boxesAreAddedMovedResizedAndDeletedWithTheMouse() {
        shown();
        openAir("[Begin Action 0]\r\n0,0, 0,0, 4\r\n");
        click("BitBtn26");
        QCOMPARE(frame(0, 0).Clsn1->RectCount(), 1);
        const Rect added = frame(0, 0).Clsn1->GetRect(0);
        QCOMPARE(added.right - added.left, 70);
        QCOMPARE(added.bottom - added.top, 70);
        QVERIFY(!frame(0, 0).Clsn2);
        compareShapesWithDocument();
        QVERIFY(tab().animation().air().SaveToText().find("Clsn1: 1\r\n Clsn1[0] = ") != std::string::npos);

        ClsnShape* box = view().boxesTopDown().at(0);
        drag(box, {10, 10}, {6, -4});
        QCOMPARE(frame(0, 0).Clsn1->GetRect(0), (Rect{added.left + 6, added.top - 4, added.right + 6, added.bottom - 4}));
        compareShapesWithDocument();
        QVERIFY(view().selectedBox());

        drag(view().ClsnSizer(), {5, 5}, {-20, 10});
        QCOMPARE(frame(0, 0).Clsn1->GetRect(0), (Rect{added.left + 6, added.top - 4, added.left + 56, added.top + 76}));
        compareShapesWithDocument();

        click("BitBtn27");
        QCOMPARE(frame(0, 0).Clsn2->RectCount(), 1);
        compareShapesWithDocument();
        click("DelCLSNBtn");
        QVERIFY(!frame(0, 0).Clsn2);
        QCOMPARE(frame(0, 0).Clsn1->RectCount(), 1);
        // Nothing selected: deleting does nothing.
        click("DelCLSNBtn");
        QCOMPARE(frame(0, 0).Clsn1->RectCount(), 1);
        compareShapesWithDocument();
    }

    void atAZoomFramesAndBoxesAreInPicturePixels() {
        shown();
        openSprites();
        openAir("[Begin Action 0]\r\nClsn1: 1\r\n Clsn1[0] = -10, -20, 10, 0\r\n0,0, 4,4, 4\r\n");
        trigger("ZoomImagem3x");
        const QPoint mark = view().Cruz()->pos() + QPoint(7, 7);
        // The frame's offset and the sprite's axis (2, 3) are enlarged from the SFF cross.
        QCOMPARE(view().CruzAIR()->pos() + QPoint(7, 7), mark + 3 * QPoint(4, 4));
        QCOMPARE(view().ImgView()->geometry(), QRect(mark + 3 * QPoint(4 - 2, 4 - 3), QSize(18, 12)));
        ClsnShape* box = view().boxesTopDown().at(0);
        QCOMPARE(box->geometry(), QRect(mark + 3 * QPoint(-10, -20), QSize(60, 60)));
        QCOMPARE(box->area(), QRect(view().origin() + QPoint(-10, -20), QSize(20, 20)));

        drag(box, {4, 4}, {9, -6});
        QCOMPARE(frame(0, 0).Clsn1->GetRect(0), (Rect{-7, -22, 13, -2}));
        box = view().selectedBox();
        QVERIFY(box);
        QCOMPARE(box->geometry(), QRect(mark + 3 * QPoint(-7, -22), QSize(60, 60)));
        QCOMPARE(view().ClsnSizer()->pos(), mark + 3 * QPoint(13, -2) - QPoint(5, 5));
        drag(view().ClsnSizer(), {5, 5}, {6, 15});
        QCOMPARE(frame(0, 0).Clsn1->GetRect(0), (Rect{-7, -22, 15, 3}));
        QCOMPARE(view().selectedBox()->geometry().size(), QSize(66, 75));

        // The AIR cross moved by 6 screen pixels stores an offset 2 larger.
        drag(view().CruzAIR(), {7, 7}, {6, -3});
        QCOMPARE(frame(0, 0).X, std::int16_t(6));
        QCOMPARE(frame(0, 0).Y, std::int16_t(3));
        QCOMPARE(view().ImgView()->pos(), mark + 3 * QPoint(6 - 2, 3 - 3));
        // A new box is 70 x 70 picture pixels.
        click("BitBtn27");
        const Rect added = frame(0, 0).Clsn2->GetRect(0);
        QCOMPARE(QSize(added.right - added.left, added.bottom - added.top), QSize(70, 70));
        QCOMPARE(view().selectedBox()->geometry().size(), QSize(210, 210));
    }

    void hidingAttackBoxesKeepsTheirList() {
        shown();
        openAir("[Begin Action 0]\r\nClsn1: 1\r\n Clsn1[0] = 0, -30, 20, -10\r\n"
                "Clsn2: 2\r\n Clsn2[0] = -5, -5, 5, 5\r\n Clsn2[1] = -15, -40, 15, 0\r\n0,0, 0,0, 4\r\n");
        const TRectStream attack = *frame(0, 0).Clsn1;
        trigger("Clsn1Menu");
        QVERIFY(!control<QAction>("Clsn1Menu")->isChecked());
        QCOMPARE(view().boxesTopDown().size(), std::size_t(2));
        drag(view().boxesTopDown().at(0), {2, 2}, {3, 3});
        click("BitBtn27");
        QCOMPARE(frame(0, 0).Clsn2->RectCount(), 3);
        click("DelCLSNBtn");
        QCOMPARE(frame(0, 0).Clsn2->RectCount(), 2);
        QCOMPARE(*frame(0, 0).Clsn1, attack);
        compareShapesWithDocument();
        // An attack box added while they are hidden shows them and joins their list.
        click("BitBtn26");
        QVERIFY(control<QAction>("Clsn1Menu")->isChecked());
        QCOMPARE(frame(0, 0).Clsn1->RectCount(), 2);
        QCOMPARE(frame(0, 0).Clsn1->GetRect(1), attack.GetRect(0));
        compareShapesWithDocument();
        // The Default check boxes set the flags; the lists stay.
        control<QCheckBox>("FrameClsn1")->click();
        QVERIFY(frame(0, 0).Clsn1Default);
        QCOMPARE(frame(0, 0).Clsn1->RectCount(), 2);
    }

    void theDefaultCheckBoxesShowEachTheirOwnFlag() {
        shown();
        openAir("[Begin Action 0]\r\nClsn2Default: 1\r\n Clsn2[0] = 0,0,1,1\r\n0,0, 0,0, 4\r\n"
                "Clsn1Default: 1\r\n Clsn1[0] = 0,0,1,1\r\nClsn2: 0\r\n0,0, 0,0, 4\r\n0,0, 0,0, 4\r\n");
        struct Case { int frame; bool clsn1, clsn2; };
        // Frame 2 holds the defaults of both kinds, but sets neither flag itself.
        for (const Case c : {Case{0, false, true}, Case{1, true, false}, Case{2, false, false}, Case{0, false, true}}) {
            control<QScrollBar>("SelFrame")->setValue(c.frame);
            QCOMPARE(control<QCheckBox>("FrameClsn1")->isChecked(), c.clsn1);
            QCOMPARE(control<QCheckBox>("FrameClsn2")->isChecked(), c.clsn2);
            QCOMPARE(frame(0, c.frame).Clsn1Default, c.clsn1);
            QCOMPARE(frame(0, c.frame).Clsn2Default, c.clsn2);
        }
    }

    void playbackLoopsBackToTheLoopStart() {
        shown();
        openAir("[Begin Action 0]\r\n0,0, 0,0, 3\r\n0,1, 0,0, 3\r\nLoopstart\r\n0,2, 0,0, 3\r\n0,3, 0,0, 3\r\n");
        auto& player = tab().player();
        QTimer* timer = player.Timer1();
        QList<int> shownFrames;
        QElapsedTimer clock;
        clock.start();
        click("PlayBtnAIR");
        shownFrames << tab().framePosition();
        QVERIFY(timer->isActive());
        // Three ticks of 1/60 s are due 50 ms after Play.
        QVERIFY(timer->interval() <= 50 && timer->interval() >= 50 - clock.elapsed() - 1);
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        for (int i = 0; i < 5; ++i) {
            player.Timer1Timer();
            shownFrames << tab().framePosition();
        }
        QCOMPARE(shownFrames, (QList<int>{0, 1, 2, 3, 2, 3}));
        QCOMPARE(control<QScrollBar>("SelFrame")->minimum(), 2);
        click("StopBtnAIR");
        QVERIFY(!timer->isActive());
        QCOMPARE(control<QScrollBar>("SelFrame")->minimum(), 0);
        QCOMPARE(tab().framePosition(), 3);
    }

    void playbackHoldsOnTimeZeroAndEndsOnTimeMinusOne() {
        shown();
        openAir("[Begin Action 0]\r\n0,0, 0,0, 0\r\n[Begin Action 1]\r\n0,0, 0,0, 2\r\n0,1, 0,0, -1\r\n");
        auto& player = tab().player();
        click("PlayBtnAIR");
        // Time 0: Play stays down, the timer does not run.
        QVERIFY(control<QToolButton>("PlayBtnAIR")->isChecked());
        QVERIFY(!player.Timer1()->isActive());
        // Changing the action stops playback.
        control<QScrollBar>("SelAction")->setValue(1);
        QVERIFY(control<QToolButton>("StopBtnAIR")->isChecked());
        QElapsedTimer clock;
        clock.start();
        click("PlayBtnAIR");
        QVERIFY(player.Timer1()->interval() <= 33 && player.Timer1()->interval() >= 33 - clock.elapsed() - 1);
        player.Timer1Timer();
        QCOMPARE(tab().framePosition(), 1);
        QVERIFY(!player.isPlaying());
        QVERIFY(!player.Timer1()->isActive());
    }

    void findAndEditAnActionAsText() {
        Dialogs dialogs;
        shown();
        openAir(";Stand\r\n[Begin Action 0]\r\n0,0, 0,0, 4\r\n;Walk\r\n[Begin Action 20]\r\n0,0, 0,0, 4\r\n"
                ";Run\r\n[Begin Action 200]\r\n0,0, 0,0, 4\r\n");
        QString answer = "200";
        dialogs.other = [&](QDialog& d) {
            if (auto* box = qobject_cast<QInputDialog*>(&d)) {
                box->setTextValue(answer);
                return int(QDialog::Accepted);
            }
            if (auto* text = qobject_cast<TTextAction*>(&d)) {
                text->Memo1()->setPlainText(answer);
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        };
        trigger("LocalizarAction");
        QCOMPARE(tab().currentAction(), 2);
        answer = "walk";
        click("SpeedButton13");
        QCOMPARE(tab().currentAction(), 1);
        // A cleared memo leaves the document as it was.
        answer = "";
        click("BitBtn31");
        QCOMPARE(doc().actionCount(), 3);
        answer = ";Walk back\n[Begin Action 21]\n1,1, 0,0, 5\n1,2, 0,0, 5\n";
        trigger("VerTextodaAoatual1Click");
        QCOMPARE(doc().actionCount(), 3);
        QCOMPARE(doc().action(1).Number, 21);
        QCOMPARE(doc().action(1).Name, std::string("Walk back"));
        QCOMPARE(control<QLabel>("Label48")->text(), QString("2"));
        QCOMPARE(control<QLineEdit>("ActionNo")->text(), QString("21"));
    }

    void unreadableLinesAreReportedAndAFileThatFailsKeepsTheDocument() {
        Messages messages;
        shown();
        openAir("[Begin Action 3]\r\n0,0, 0,0\r\n");
        QCOMPARE(messages.texts,
                 QStringList{QString::fromUtf8("Aviso:\r\n\r\nHá um erro na linha 2.\r\nO erro será ignorado.")});
        QCOMPARE(doc().action(0).Number, 3);
        QVERIFY(!tab().OpenAIR(dir_.filePath("missing.air")));
        QCOMPARE(messages.texts.size(), 2);
        QCOMPARE(doc().action(0).Number, 3);
    }

    void savingWritesTheFileAndShowsItsName() {
        Dialogs dialogs;
        shown();
        openAir("[Begin Action 7]\r\n0,0, 0,0, 4, H\r\n");
        const QString out = dir_.filePath("out.air");
        dialogs.choose("SavAIRDlg", {out});
        trigger("Salvar5Click");
        QCOMPARE(control<QLabel>("Label8")->text(), QString("out.air"));
        TAIR back;
        back.LoadFromFile(out);
        QCOMPARE(back.Actions, doc().air().Actions);
    }

    void onionSkinShowsTheNeighboursFaintly() {
        shown();
        openSprites();
        openAir("[Begin Action 0]\r\n0,0, 0,0, 4\r\n1,0, 5,0, 4, H\r\n0,0, -3,2, 4\r\n");
        control<QScrollBar>("SelFrame")->setValue(1);
        QVERIFY(view().ghosts().empty());
        control<QCheckBox>("FrameOnion")->setChecked(true);
        const auto ghosts = view().ghosts();
        QCOMPARE(ghosts.size(), std::size_t(2));
        QCOMPARE(ghosts[0]->pos(), view().origin() - QPoint(2, 3));
        QCOMPARE(ghosts[1]->pos(), view().origin() - QPoint(2, 3) + QPoint(-3, 2));
        // Colour 0 of a ghost is left out, as the engine leaves it: the view
        // shows what lies behind. Sprite 0,0's top-left pixel is colour 0 and
        // lies outside the current picture; its right neighbour is not.
        const QImage screen = ghosts[0]->parentWidget()->grab().toImage();
        const QPoint corner = ghosts[0]->pos();
        const QRgb behind = screen.pixel(corner - QPoint(20, 20));
        QCOMPARE(screen.pixel(corner), behind);
        QVERIFY(screen.pixel(corner + QPoint(1, 0)) != behind);
        // The current frame keeps its own flip and offset; the ghosts lie under it.
        QCOMPARE(view().ImgView()->pos(), view().origin() + QPoint(5, 0) + QPoint(1 - 3, -1));
        control<QScrollBar>("SelFrame")->setValue(0);
        QCOMPARE(view().ghosts().size(), std::size_t(1));
        control<QCheckBox>("FrameOnion")->setChecked(false);
        QVERIFY(view().ghosts().empty());
    }

    void theGhostsShowThroughTheCurrentPicturesColour0() {
        shown();
        openSprites();
        // Frame 1 lies one pixel right of frame 0: its top-left pixel (colour
        // 0) covers frame 0's second pixel (colour 1).
        openAir("[Begin Action 0]\r\n0,0, 0,0, 4\r\n0,0, 1,0, 4\r\n");
        control<QScrollBar>("SelFrame")->setValue(1);
        const QPoint at = view().ImgView()->pos();
        // The crosses would stand over that pixel.
        view().Cruz()->hide();
        view().CruzAIR()->hide();
        auto screenAt = [&] { return view().ImgView()->parentWidget()->grab().toImage().pixel(at); };
        const QRgb background = view().picture().color(0);
        QCOMPARE(screenAt(), background);
        control<QCheckBox>("FrameOnion")->setChecked(true);
        QVERIFY(view().ImgView()->leavesOutColour0());
        const QRgb throughIt = screenAt();
        QVERIFY(throughIt != background);
        QVERIFY(throughIt != view().ImgView()->parentWidget()->grab().toImage().pixel(at - QPoint(30, 30)));
        // The picture itself keeps its colours.
        QCOMPARE(view().picture().pixelIndex(0, 0), 0);
        control<QCheckBox>("FrameOnion")->setChecked(false);
        QVERIFY(!view().ImgView()->leavesOutColour0());
        QCOMPARE(screenAt(), background);
    }

    void theGifIsPreviewedAndSavedAsTheViewPlacesTheFrames() {
        Dialogs dialogs;
        shown();
        openSprites();
        // The pictures lie at view positions 15 right of and 20 above each other.
        openAir("[Begin Action 0]\r\n0,0, 16,-18, 10\r\n1,0, 0,0, 5\r\n");
        const QPoint first = view().ImgView()->pos();
        const QImage firstPicture = view().picture();
        control<QScrollBar>("SelFrame")->setValue(1);
        QCOMPARE(first - view().ImgView()->pos(), QPoint(15, -20));
        const QImage secondPicture = view().picture();
        control<QScrollBar>("SelFrame")->setValue(0);
        int movieFrames = -1;
        bool accept = false;
        dialogs.other = [&](QDialog& d) {
            auto* preview = qobject_cast<TPrevGIF*>(&d);
            if (!preview) return int(QDialog::Rejected);
            movieFrames = preview->movie()->frameCount();
            return int(accept ? QDialog::Accepted : QDialog::Rejected);
        };
        const QString out = dir_.filePath("out.gif");
        dialogs.choose("SavGIF", {out});
        // "Cancelar" writes nothing; the view ends on the last frame.
        click("BitBtn23");
        QCOMPARE(movieFrames, 2);
        QVERIFY(!QFileInfo::exists(out));
        QCOMPARE(tab().framePosition(), 1);
        accept = true;
        trigger("BitBtn23Click");
        QCOMPARE(dialogs.runs, QStringList{"SavGIF"});
        const GifStructure gif = readGifStructure(readWholeFile(out));
        QCOMPARE(gif.images.size(), std::size_t(2));
        QCOMPARE(QPoint(gif.images[0].left, gif.images[0].top), QPoint(15, 0));
        QCOMPARE(QPoint(gif.images[1].left, gif.images[1].top), QPoint(0, 20));
        QCOMPARE(QSize(gif.width, gif.height), QSize(21, 25));
        // Ticks of 1/60 s as hundredths.
        QCOMPARE(gif.images[0].delay, 17);
        QCOMPARE(gif.images[1].delay, 8);
        QCOMPARE(gif.images[0].loopCount, std::optional<int>(0));
        QVERIFY(gif.images[0].comment && gif.images[0].comment->starts_with("Criado no Tessaron\r\n"));
        QVERIFY(!gif.images[1].comment);
        for (const GifImageBlocks& image : gif.images) {
            QVERIFY(image.transparent);
            QCOMPARE(image.transparentIndex, 0);
        }
        // Each picture alone on the screen, as the view shows it.
        const auto screens = readGifScreens(readWholeFile(out)).shown;
        QCOMPARE(screens.size(), std::size_t(2));
        QCOMPARE(screens[0], screenShowing({21, 25}, firstPicture, {15, 0}));
        QCOMPARE(screens[1], screenShowing({21, 25}, secondPicture, {0, 20}));
    }

    void kfmOpensWithItsSprites() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        Messages messages;
        shown();
        main_.window().openers().OpenSFF(corpusFile("kfm/kfm.sff"));
        main_.window().openers().OpenAIR(corpusFile("kfm/kfm.air"));
        QVERIFY(messages.texts.isEmpty());
        QVERIFY(doc().actionCount() > 100);
        QVERIFY(!view().picture().isNull());
        for (int i = 0; i < 20; ++i) {
            control<QScrollBar>("SelAction")->setValue(i);
            compareShapesWithDocument();
        }
    }
};

TESSARON_APP_TEST_MAIN(new AIREditorTest, makeAIRUndoTest(), makeFrameTransformTest(), makeTrueColourFrameTest())

#include "AIREditorTest.moc"
