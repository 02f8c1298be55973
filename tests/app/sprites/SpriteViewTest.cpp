/*
 * Checks the sprite workspace through its widgets: where crosses, picture, collision boxes and
 * ghost images land after centring, dragging, selecting and zooming, plus the magnifier's source
 * rectangle. Tests that need a workspace build a fresh one of fixed size, so expected positions
 * can be written as plain numbers and no state passes between tests. The usual path is to centre
 * the crosses, place a picture by its axis, act through mouse events or setters, then read widget
 * geometry back. Nearly all the numbers rest on the sprite cross's mark lying 7 pixels in from its
 * widget's corner.
 */
#include "AppTesting.h"

#include "app/workspace/SpriteView.h"
#include "app/workspace/TZoom.h"

#include <QSignalSpy>

using namespace tessaron::app;
using namespace tessaron::testing;

class SpriteViewTest : public QObject {
    Q_OBJECT

    // A view whose workspace is exactly w x h.
    static std::unique_ptr<SpriteView> viewOf(int w, int h) {
        auto view = std::make_unique<SpriteView>();
        // A frame would take pixels from the viewport, and the expected positions assume the
        // viewport is the full w x h.
        view->setFrameShape(QFrame::NoFrame);
        view->resize(w, h);
        // Qt reports a child as visible only when its ancestors are shown, so the isVisible()
        // checks depend on this.
        view->show();
        return view;
    }

    // Centred, a red 40 x 40 picture with its axis at (10, 20), the AIR cross at (3, -4) from the SFF cross.
    static QImage showSquare(SpriteView& view) {
        view.Reposicionarimagem1Click();
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::red);
        view.setPicture(picture);
        view.placePicture(QPoint(10, 20));
        view.setAirOffset(QPoint(3, -4));
        return picture;
    }

private slots:
    void centringPutsTheCrossInTheMiddleAndThePictureUnderIt() {
        auto view = viewOf(400, 300);
        QCOMPARE(view->viewport()->size(), QSize(400, 300));
        QSignalSpy centred(view.get(), &SpriteView::centred);
        view->Reposicionarimagem1Click();
        QCOMPARE(centred.count(), 1);
        QCOMPARE(view->Cruz()->pos(), QPoint(200, 150));
        // The cross widget's corner goes to half of 400 x 300, and the origin is its mark: 200 + 7
        // and 150 + 7.
        QCOMPARE(view->origin(), QPoint(207, 157));
        QImage picture(60, 120, QImage::Format_Indexed8);
        // An Indexed8 image starts without a colour table, so it gets one before its pixels are
        // filled with index 0.
        picture.setColorCount(256);
        picture.fill(0);
        view->setPicture(picture);
        view->placePicture(QPoint(30, 100));
        // The axis lies on the origin: 207 - 30 = 177 and 157 - 100 = 57.
        QCOMPARE(view->ImgView()->pos(), QPoint(177, 57));
        QCOMPARE(view->ImgView()->size(), QSize(60, 120));
    }

    void crossesAreDrawnWithTheirMarkInTheMiddle() {
        const QImage sff = CrossMark::artwork(CrossMark::Style::Sprite);
        const QImage air = CrossMark::artwork(CrossMark::Style::Animation);
        QCOMPARE(sff.size(), QSize(15, 15));
        QCOMPARE(sff.pixelColor(7, 7).alpha(), 0);  // the middle stays open
        QCOMPARE(sff.pixelColor(7, 3), QColor(Qt::black));
        QCOMPARE(sff.pixelColor(6, 3), QColor(Qt::white));
        QCOMPARE(sff.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(air.pixelColor(7, 7), QColor(Qt::black));
        QCOMPARE(air.pixelColor(3, 7), QColor(Qt::white));
        QCOMPARE(air.pixelColor(3, 6), QColor(Qt::blue));
    }

    void onlyTheLeftButtonAloneDrags() {
        auto view = viewOf(400, 300);
        view->Reposicionarimagem1Click();
        // Starting with the axis at (0, 0) makes the axis read at the end equal to the drag
        // distance itself.
        view->placePicture(QPoint(0, 0));
        QSignalSpy dragged(view.get(), &SpriteView::crossDragged);
        const QPoint start = view->Cruz()->pos();
        drag(view->Cruz(), {7, 7}, {5, 2}, 1, Qt::ShiftModifier);
        drag(view->Cruz(), {7, 7}, {5, 2}, 1, Qt::ControlModifier);
        drag(view->Cruz(), {7, 7}, {5, 2}, 1, Qt::NoModifier, Qt::RightButton);
        QCOMPARE(view->Cruz()->pos(), start);
        QCOMPARE(dragged.count(), 0);
        drag(view->Cruz(), {7, 7}, {5, 2}, 4);
        QCOMPARE(view->Cruz()->pos(), start + QPoint(5, 2));
        QCOMPARE(view->axis(), QPoint(5, 2));
    }

    void draggingThePictureKeepsTheAxisAndMovesTheCrosses() {
        auto view = viewOf(400, 300);
        showSquare(*view);
        drag(view->ImgView(), {1, 1}, {-30, 12}, 3);
        QCOMPARE(view->axis(), QPoint(10, 20));
        // The picture starts at (197, 137); moved by (-30, 12) it is at (167, 149), which puts the
        // sprite cross at (170, 162) and the AIR cross at (173, 158).
        QCOMPARE(view->Cruz()->pos(), view->ImgView()->pos() + QPoint(10 - 7, 20 - 7));
        QCOMPARE(view->CruzAIR()->pos(), view->Cruz()->pos() + QPoint(3, -4));
    }

    void theAirCrossComesAboveTheSpriteCrossWhileShownAndGoesAwayUnderIt() {
        auto view = viewOf(400, 300);
        showSquare(*view);
        // With no offset both crosses cover the same spot, so childAt(), which skips hidden
        // widgets, tells which one is on top.
        view->setAirOffset(QPoint(0, 0));
        QWidget* canvas = view->widget();
        const QPoint mark = view->Cruz()->geometry().center();
        view->showAirCross();
        QVERIFY(view->CruzAIR()->isVisible());
        QCOMPARE(canvas->childAt(mark), view->CruzAIR());
        view->setAirCrossVisible(false);
        QCOMPARE(canvas->childAt(mark), view->Cruz());
        view->setAirCrossVisible(true);
        QCOMPARE(canvas->childAt(mark), view->CruzAIR());
        view->hideAirCross();
        QVERIFY(!view->CruzAIR()->isVisible());
        // A bare show() does not change the stacking, so this reveals the order hideAirCross()
        // left behind.
        view->CruzAIR()->show();  // the sprite cross stays above it
        QCOMPARE(canvas->childAt(mark), view->Cruz());
    }

    void boxesSelectMoveAndResize() {
        auto view = viewOf(400, 300);
        ClsnShape* box = view->addBox(ClsnShape::Kind::Clsn1, QRect(100, 100, 20, 30));
        ClsnShape* other = view->addBox(ClsnShape::Kind::Clsn2, QRect(10, 10, 5, 5));
        // The box added last is on top until a press raises another.
        QCOMPARE(view->boxesTopDown(), (std::vector<ClsnShape*>{other, box}));
        sendMouse(box, QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(view->selectedBox(), box);
        QVERIFY(box->hatched());
        QVERIFY(view->ClsnSizer()->isVisible());
        // The handle's point (5, 5) sits on the box's far corner: 100 + 20 - 5 = 115 and 100 + 30
        // - 5 = 125.
        QCOMPARE(view->ClsnSizer()->pos(), QPoint(115, 125));
        QCOMPARE(view->boxesTopDown().front(), box);
        // Ends the first press without movement, so the drag below starts from the box's original
        // place.
        sendMouse(box, QEvent::MouseButtonRelease, {2, 2}, Qt::LeftButton, Qt::NoButton);
        drag(box, {2, 2}, {10, -5});
        QCOMPARE(box->geometry(), QRect(110, 95, 20, 30));
        QCOMPARE(view->ClsnSizer()->pos(), QPoint(125, 120));
        // The handle dragged past the box's corner gives the positive distance.
        drag(view->ClsnSizer(), {5, 5}, {-30, 10});
        // The handle goes from (125, 120) to (95, 130), its point (5, 5) to (100, 135). Width is
        // |100 - 110| = 10, height 135 - 95 = 40, and the box's top left stays put.
        QCOMPARE(box->geometry(), QRect(110, 95, std::abs(95 - 110 + 5), 40));
        // A click on the empty workspace clears the hatching but keeps the selection.
        sendMouse(view->widget(), QEvent::MouseButtonPress, {300, 250}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(view->widget(), QEvent::MouseButtonRelease, {300, 250}, Qt::LeftButton, Qt::NoButton);
        QVERIFY(!box->hatched());
        QVERIFY(!view->ClsnSizer()->isVisible());
        QCOMPARE(view->selectedBox(), box);
        view->clearBoxes();
        QVERIFY(view->boxesTopDown().empty());
        QCOMPARE(view->selectedBox(), nullptr);
    }

    void aZoomKeepsEveryObjectOnItsPicturePixel() {
        auto view = viewOf(400, 300);
        const QImage picture = showSquare(*view);
        ClsnShape* box = view->addBox(ClsnShape::Kind::Clsn2, QRect(view->origin() + QPoint(-5, -6), QSize(8, 9)));
        view->selectBox(box);
        view->setGhosts({{picture, view->pictureTopLeft() + QPoint(1, 2)}});
        QSignalSpy changed(view.get(), &SpriteView::zoomChanged);
        // The refused factor must emit nothing, which is why one zoomChanged is expected after two
        // calls.
        view->setZoom(5);  // not a factor of the view
        view->setZoom(2);
        QCOMPARE(changed.count(), 1);
        const QPoint mark(207, 157);
        // The sprite cross's mark is the fixed point of the zoom. Crosses and handle keep their
        // size and only their distance from the mark doubles, while picture, boxes and ghosts
        // scale in size too.
        QCOMPARE(view->Cruz()->pos(), QPoint(200, 150));
        QCOMPARE(view->CruzAIR()->pos(), mark + 2 * QPoint(3, -4) - QPoint(7, 7));
        QCOMPARE(view->ImgView()->geometry(), QRect(mark - 2 * QPoint(10, 20), QSize(80, 80)));
        QCOMPARE(box->geometry(), QRect(mark + 2 * QPoint(-5, -6), QSize(16, 18)));
        // The box's far corner is (-5 + 8, -6 + 9) = (3, 3) from the origin, so the handle lands
        // at (207 + 6 - 5, 157 + 6 - 5) = (208, 158).
        QCOMPARE(view->ClsnSizer()->pos(), mark + 2 * QPoint(3, 3) - QPoint(5, 5));
        // The ghost was given one right and two down from the picture's corner at (-10, -20),
        // hence (-9, -18).
        QCOMPARE(view->ghosts().at(0)->geometry(), QRect(mark + 2 * QPoint(-9, -18), QSize(80, 80)));
        // What the view gives back stays in picture pixels.
        QCOMPARE(box->area().topLeft() - view->origin(), QPoint(-5, -6));
        QCOMPARE(view->pictureTopLeft() - view->origin(), QPoint(-10, -20));
        QCOMPARE(view->axis(), QPoint(10, 20));
        QCOMPARE(view->airOffset(), QPoint(3, -4));
    }

    // The first expected corner is the pointer less half the size: 500 - 11 = 489 and 400 - 6 =
    // 394.
    void magnifierSourceRectangle() {
        // Factor 10 on a 222 x 136 control: 22 x 12 screen pixels around the pointer.
        QCOMPARE(TZoom::sourceRect({500, 400}, {222, 136}, 10, {1280, 800}), QRect(QPoint(489, 394), QSize(22, 12)));
        // At the screen's left edge the source starts at 0.
        QCOMPARE(TZoom::sourceRect({0, 400}, {222, 136}, 10, {1280, 800}).left(), 0);
        // QRect's bottom right is inclusive, so on a 1280 x 800 screen the source ends at the last
        // pixel, not beyond it.
        QCOMPARE(TZoom::sourceRect({1279, 799}, {222, 136}, 10, {1280, 800}).bottomRight(), QPoint(1279, 799));
        TZoom zoom;
        zoom.setZoom(0);
        // A factor of 0 does not stick; the magnifier reports 3 instead.
        QCOMPARE(zoom.Zoom(), 3);
    }
};

// The class is defined only in this source file, so other code obtains the test through this
// function as a plain QObject without a parent.
QObject* makeSpriteViewTest() { return new SpriteViewTest; }

#include "SpriteViewTest.moc"
