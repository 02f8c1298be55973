#include "sprites/SpriteView.h"

#include <QMouseEvent>

namespace tessaron::app {

namespace {
constexpr int kMid = CrossMark::kMiddle;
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
    setWidget(canvas_);
    setWidgetResizable(true);
    setFrameShape(QFrame::StyledPanel);
    cruzAir_->hide();
    for (QWidget* object : {static_cast<QWidget*>(imgView_), static_cast<QWidget*>(cruz_),
                            static_cast<QWidget*>(cruzAir_), static_cast<QWidget*>(sizer_)})
        track(object);
    canvas_->installEventFilter(this);
    setBackgroundColour(QColor(192, 192, 192));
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

void SpriteView::setPicture(const QImage& picture) {
    imgView_->setImage(picture);
    updateCanvasExtent();
}

void SpriteView::placePicture(QPoint axis) {
    axis_ = axis;
    imgView_->move(cruz_->pos() - axis + QPoint(kMid, kMid));
    updateCanvasExtent();
}

void SpriteView::moveCrossToAxis(QPoint axis) {
    axis_ = axis;
    cruz_->move(imgView_->pos() + axis - QPoint(kMid, kMid));
    cruzAir_->move(cruz_->pos() + airOffset_);
}

QPoint SpriteView::origin() const { return cruz_->pos() + QPoint(kMid, kMid); }

void SpriteView::movePictureBy(QPoint distance) {
    imgView_->move(imgView_->pos() + distance);
    updateCanvasExtent();
}

void SpriteView::setAirOffset(QPoint offset) {
    airOffset_ = offset;
    cruzAir_->move(cruz_->pos() + offset);
}

void SpriteView::setGhosts(const std::vector<Ghost>& ghosts) {
    for (GhostPicture* old : this->ghosts())
        delete old;
    for (const Ghost& g : ghosts) {
        auto* ghost = new GhostPicture(g.picture, canvas_);
        ghost->move(g.at);
        ghost->stackUnder(imgView_);
        ghost->show();
    }
}

std::vector<GhostPicture*> SpriteView::ghosts() const {
    std::vector<GhostPicture*> found;
    for (QObject* child : canvas_->children())
        if (auto* ghost = dynamic_cast<GhostPicture*>(child)) found.push_back(ghost);
    return found;
}

void SpriteView::raiseCross() { cruz_->raise(); }
void SpriteView::raiseAirCross() { cruzAir_->raise(); }

void SpriteView::setCrossVisible(bool visible) { cruz_->setVisible(visible); }

void SpriteView::Reposicionarimagem1Click() {
    const QPoint middle(viewport()->width() / 2, viewport()->height() / 2);
    cruz_->move(middle);
    cruzAir_->move(middle);
    emit centred();
}

ClsnShape* SpriteView::addBox(ClsnShape::Kind kind, const QRect& rect) {
    auto* box = new ClsnShape(kind, canvas_);
    box->setGeometry(rect);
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
    const QRect r = selected_->geometry();
    sizer_->move(r.left() + r.width() - SizerHandle::kHalf, r.top() + r.height() - SizerHandle::kHalf);
}

void SpriteView::followCross() { cruzAir_->move(cruz_->pos() + airOffset_); }

void SpriteView::updateCanvasExtent() {
    // The workspace scrolls to reach a picture that reaches past its right or bottom edge.
    const QRect shown = imgView_->geometry();
    canvas_->setMinimumSize(std::max(0, shown.right() + 1), std::max(0, shown.bottom() + 1));
}

void SpriteView::ObjDragMouseDown(QWidget* object, QPoint at) {
    if (auto* box = dynamic_cast<ClsnShape*>(object)) selectBox(box);
    pressPoint_ = at;
}

void SpriteView::ObjDragMouseMove(QWidget* object, QPoint at) {
    object->move(object->pos() + at - pressPoint_);
    if (object == imgView_) {
        cruz_->move(imgView_->pos() + axis_ - QPoint(kMid, kMid));
        followCross();
        updateCanvasExtent();
        emit pictureDragged();
    } else if (object == cruz_) {
        axis_ = cruz_->pos() - imgView_->pos() + QPoint(kMid, kMid);
        followCross();
        emit crossDragged(axis_);
    } else if (object == cruzAir_) {
        airOffset_ = cruzAir_->pos() - cruz_->pos();
        emit airCrossDragged(airOffset_);
    } else if (object == sizer_) {
        if (selected_) {
            const QRect r = selected_->geometry();
            selected_->resize(std::abs(sizer_->x() - r.left() + SizerHandle::kHalf),
                              std::abs(sizer_->y() - r.top() + SizerHandle::kHalf));
            selected_->setToolTip({});
        }
        emit sizerDragged();
    } else if (auto* box = dynamic_cast<ClsnShape*>(object)) {
        if (box == selected_) placeSizer();
        box->setToolTip({});
        emit boxDragged(box);
    }
}

void SpriteView::released(QWidget* object, QPoint at) {
    if (object == imgView_) {
        if (imgView_->rect().contains(at)) emit pictureReleased(at);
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
    const QPoint at = mouse->position().toPoint();
    if (watched == canvas_) {
        if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            if (selected_) selected_->setHatched(false);
            sizer_->hide();
            emit emptyClicked();
        }
        return false;
    }
    auto* object = static_cast<QWidget*>(watched);
    if (type == QEvent::MouseButtonPress) {
        ObjDragMouseDown(object, at);
    } else if (type == QEvent::MouseMove) {
        // Only the left button alone drags: any modifier or other button moves nothing.
        if (mouse->buttons() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier)
            ObjDragMouseMove(object, at);
    } else {
        released(object, at);
    }
    return true;
}

}  // namespace tessaron::app
