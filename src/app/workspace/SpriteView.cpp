#include "app/workspace/SpriteView.h"

#include "app/shell/ControlScaler.h"
#include "core/sprites/SpriteDisplay.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <cstdlib>

namespace tessaron::app {

namespace {
constexpr int kMid = CrossMark::kMiddle;
const QPoint kMark(kMid, kMid);
const QPoint kSizerHalf(SizerHandle::kHalf, SizerHandle::kHalf);
}

SpriteView::SpriteView(QWidget* parent)
    : QScrollArea(parent),
      canvas_(new QWidget),
      imgView_(new ViewPicture(canvas_)),
      cruz_(new CrossMark(CrossMark::Style::Sprite, canvas_)),
      cruzAir_(new CrossMark(CrossMark::Style::Animation, canvas_)),
      sizer_(new SizerHandle(canvas_)) {
    setObjectName("ScrollBox1");
    canvas_->setObjectName("ScrollBox1Canvas");
    // The crosses and boxes stand on picture pixels, which scaling the controls leaves as they are.
    ControlScaler::keepUnscaled(canvas_);
    setWidget(canvas_);
    setWidgetResizable(true);
    setFrameShape(QFrame::StyledPanel);
    cruzAir_->hide();
    for (QWidget* object : {static_cast<QWidget*>(imgView_), static_cast<QWidget*>(cruz_),
                            static_cast<QWidget*>(cruzAir_), static_cast<QWidget*>(sizer_)})
        track(object);
    canvas_->installEventFilter(this);
    setBackgroundColour(QColor::fromRgb(kDefaultWorkspaceColour));
}

void SpriteView::track(QWidget* object) { object->installEventFilter(this); }

QColor SpriteView::backgroundColour() const { return canvas_->palette().color(QPalette::Window); }

void SpriteView::setBackgroundColour(const QColor& colour) {
    QPalette palette = canvas_->palette();
    palette.setColor(QPalette::Window, colour);
    canvas_->setPalette(palette);
    canvas_->setAutoFillBackground(true);
    viewport()->setPalette(palette);
    viewport()->setAutoFillBackground(true);
}

void SpriteView::placePictureWidget() {
    imgView_->move(zoom_.toScreen(pictureAt_));
    updateCanvasExtent();
}

void SpriteView::placeCrosses() {
    // The marks, not the corners, land on the enlarged points.
    cruz_->move(zoom_.toScreen(crossAt_ + kMark) - kMark);
    cruzAir_->move(zoom_.toScreen(crossAt_ + airOffset_ + kMark) - kMark);
}

void SpriteView::placeBox(ClsnShape* box) { box->setGeometry(zoom_.toScreen(box->area())); }

void SpriteView::placeSizerWidget() { sizer_->move(zoom_.toScreen(sizerAt_) - kSizerHalf); }

void SpriteView::placeGhost(GhostPicture* ghost) {
    ghost->setZoom(zoom_.factor);
    ghost->move(zoom_.toScreen(ghost->at()));
}

void SpriteView::setPicture(const QImage& picture) {
    imgView_->setImage(picture);
    updateCanvasExtent();
}

void SpriteView::placePicture(QPoint axis) {
    axis_ = axis;
    pictureAt_ = crossAt_ - axis + kMark;
    placePictureWidget();
}

void SpriteView::moveCrossToAxis(QPoint axis) {
    axis_ = axis;
    crossAt_ = pictureAt_ + axis - kMark;
    placeCrosses();
}

QPoint SpriteView::origin() const { return crossAt_ + kMark; }

QPoint SpriteView::visibleTopLeft() const {
    return zoom_.toView(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()));
}

void SpriteView::movePictureBy(QPoint distance) {
    pictureAt_ += distance;
    placePictureWidget();
}

void SpriteView::setAirOffset(QPoint offset) {
    airOffset_ = offset;
    placeCrosses();
}

void SpriteView::setGhosts(const std::vector<Ghost>& ghosts) {
    for (GhostPicture* old : this->ghosts())
        delete old;
    for (const Ghost& g : ghosts) {
        auto* ghost = new GhostPicture(g.picture, g.at, canvas_);
        placeGhost(ghost);
        ghost->stackUnder(imgView_);
        ghost->show();
    }
    // The ghosts show through the picture's background, as the engine would
    // draw the frames one over the other.
    imgView_->setLeavesOutColour0(!ghosts.empty());
}

std::vector<GhostPicture*> SpriteView::ghosts() const {
    std::vector<GhostPicture*> found;
    for (QObject* child : canvas_->children())
        if (auto* ghost = dynamic_cast<GhostPicture*>(child)) found.push_back(ghost);
    return found;
}

void SpriteView::showAirCross() {
    cruzAir_->raise();
    cruzAir_->show();
}

void SpriteView::hideAirCross() {
    cruz_->raise();
    cruzAir_->hide();
}

void SpriteView::setAirCrossVisible(bool visible) { cruzAir_->setVisible(visible); }

void SpriteView::armPicker(bool armed) {
    pickerArmed_ = armed;
    if (armed) imgView_->setCursor(Qt::CrossCursor);
    else imgView_->unsetCursor();
}

void SpriteView::setCrossVisible(bool visible) { cruz_->setVisible(visible); }

void SpriteView::Reposicionarimagem1Click() {
    const QPoint middle(viewport()->width() / 2, viewport()->height() / 2);
    // The crosses' corners go to the middle of the screen: the zoom is
    // counted from there on.
    zoom_.fixed = middle + kMark;
    crossAt_ = middle;
    airOffset_ = {};
    placeCrosses();
    emit centred();
}

void SpriteView::setZoom(int factor) {
    if (!IsViewZoomFactor(factor) || factor == zoom_.factor) return;
    // Every view position moves by the same distance, so that the SFF
    // cross's mark has the view coordinates of the screen pixel it stands
    // on; counted from there, the zoom leaves that pixel on the same point.
    const QPoint mark = origin();
    const QPoint shift = zoom_.toScreen(mark) - mark;
    pictureAt_ += shift;
    crossAt_ += shift;
    sizerAt_ += shift;
    for (ClsnShape* box : boxesTopDown())
        box->setArea(box->area().translated(shift));
    for (GhostPicture* ghost : ghosts())
        ghost->moveAt(ghost->at() + shift);
    zoom_ = {factor, mark + shift};

    imgView_->setZoom(factor);
    placePictureWidget();
    placeCrosses();
    for (ClsnShape* box : boxesTopDown())
        placeBox(box);
    placeSizerWidget();
    for (GhostPicture* ghost : ghosts())
        placeGhost(ghost);
    emit zoomChanged(factor);
}

void SpriteView::zoomIn() { setZoom(SteppedViewZoom(zoom_.factor, 1)); }
void SpriteView::zoomOut() { setZoom(SteppedViewZoom(zoom_.factor, -1)); }

void SpriteView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
    // A step of the wheel is 120; finer wheels add up to one.
    wheelSteps_ += event->angleDelta().y();
    for (; wheelSteps_ >= 120; wheelSteps_ -= 120)
        zoomIn();
    for (; wheelSteps_ <= -120; wheelSteps_ += 120)
        zoomOut();
    event->accept();
}

ClsnShape* SpriteView::addBox(ClsnShape::Kind kind, const QRect& rect) {
    auto* box = new ClsnShape(kind, canvas_);
    box->setArea(rect);
    placeBox(box);
    track(box);
    box->show();
    return box;
}

void SpriteView::removeBox(ClsnShape* box) {
    if (!box) return;
    if (box == selected_) {
        selected_ = nullptr;
        sizer_->hide();
    }
    discard(box);
}

void SpriteView::clearBoxes() {
    for (ClsnShape* box : boxesTopDown())
        discard(box);
    selected_ = nullptr;
    sizer_->hide();
}

void SpriteView::discard(ClsnShape* box) {
    // A box may go while its own mouse event is being handled (a release that
    // rebuilds the boxes): it leaves the view at once and is deleted after.
    box->hide();
    box->removeEventFilter(this);
    box->setParent(nullptr);
    box->deleteLater();
}

std::vector<ClsnShape*> SpriteView::boxesTopDown() const {
    std::vector<ClsnShape*> boxes;
    const QObjectList& children = canvas_->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* box = dynamic_cast<ClsnShape*>(*it)) boxes.push_back(box);
    return boxes;
}

void SpriteView::selectBox(ClsnShape* box) {
    if (selected_ && selected_ != box) selected_->setHatched(false);
    selected_ = box;
    box->raise();
    box->setHatched(true);
    placeSizer();
    sizer_->show();
    sizer_->raise();
}

void SpriteView::placeSizer() {
    if (!selected_) return;
    const QRect r = selected_->area();
    sizerAt_ = r.topLeft() + QPoint(r.width(), r.height());
    placeSizerWidget();
}

void SpriteView::updateCanvasExtent() {
    // The workspace scrolls to reach a picture that reaches past its right or bottom edge.
    const QRect shown = imgView_->geometry();
    canvas_->setMinimumSize(std::max(0, shown.right() + 1), std::max(0, shown.bottom() + 1));
}

QPoint SpriteView::dragStart(QWidget* object) const {
    if (object == imgView_) return pictureAt_;
    if (object == cruz_) return crossAt_;
    if (object == cruzAir_) return airOffset_;
    if (object == sizer_) return sizerAt_;
    if (auto* box = dynamic_cast<ClsnShape*>(object)) return box->area().topLeft();
    return {};
}

void SpriteView::ObjDragMouseDown(QWidget* object, QPoint pointer) {
    if (auto* box = dynamic_cast<ClsnShape*>(object)) selectBox(box);
    pressPointer_ = pointer;
    pressAt_ = dragStart(object);
}

void SpriteView::ObjDragMouseMove(QWidget* object, QPoint pointer) {
    // The object follows the pointer by whole view pixels from where it was pressed.
    const QPoint at = pressAt_ + zoom_.distanceToView(pointer - pressPointer_);
    if (object == imgView_) {
        pictureAt_ = at;
        crossAt_ = pictureAt_ + axis_ - kMark;
        placePictureWidget();
        placeCrosses();
        emit pictureDragged();
    } else if (object == cruz_) {
        crossAt_ = at;
        axis_ = crossAt_ - pictureAt_ + kMark;
        placeCrosses();
        emit crossDragged(axis_);
    } else if (object == cruzAir_) {
        airOffset_ = at;
        placeCrosses();
        emit airCrossDragged(airOffset_);
    } else if (object == sizer_) {
        sizerAt_ = at;
        placeSizerWidget();
        if (selected_) {
            // The corner follows the handle; dragged past the box's top-left
            // it gives the positive distance.
            const QRect r = selected_->area();
            selected_->setArea(QRect(r.topLeft(), QSize(std::abs(at.x() - r.left()), std::abs(at.y() - r.top()))));
            placeBox(selected_);
            selected_->setToolTip({});
        }
        emit sizerDragged();
    } else if (auto* box = dynamic_cast<ClsnShape*>(object)) {
        box->setArea(QRect(at, box->area().size()));
        placeBox(box);
        if (box == selected_) placeSizer();
        box->setToolTip({});
        emit boxDragged(box);
    }
}

void SpriteView::released(QWidget* object, QPoint at) {
    if (object == imgView_) {
        if (imgView_->rect().contains(at)) emit pictureReleased(QPoint(at.x() / zoom_.factor, at.y() / zoom_.factor));
    } else if (object == cruz_) {
        emit crossReleased();
    } else if (object == cruzAir_) {
        emit airCrossReleased();
    } else if (object == sizer_) {
        emit sizerReleased();
    } else if (auto* box = dynamic_cast<ClsnShape*>(object)) {
        emit boxReleased(box);
    }
}

bool SpriteView::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QScrollArea::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == canvas_) {
        if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            if (selected_) selected_->setHatched(false);
            sizer_->hide();
            emit emptyClicked();
        }
        return false;
    }
    auto* object = static_cast<QWidget*>(watched);
    // Drags follow the pointer on the screen: the objects move under it.
    const QPoint pointer = mouse->globalPosition().toPoint();
    if (type == QEvent::MouseButtonPress) {
        ObjDragMouseDown(object, pointer);
    } else if (type == QEvent::MouseMove) {
        // Only the left button alone drags: any modifier or other button moves nothing.
        if (mouse->buttons() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier)
            ObjDragMouseMove(object, pointer);
    } else {
        released(object, mouse->position().toPoint());
    }
    return true;
}

}  // namespace tessaron::app
