#include "sprites/SpriteView.h"

#include <QLabel>

namespace tessaron::app {

SpriteView::SpriteView(QWidget* parent) : QScrollArea(parent), canvas_(new QWidget), imgView_(new QLabel(canvas_)) {
    setObjectName("ScrollBox1");
    imgView_->setObjectName("ImgView");
    canvas_->resize(16, 16);
    setWidget(canvas_);
    setWidgetResizable(true);
    setBackgroundColour(QColor(192, 192, 192));
}

QColor SpriteView::backgroundColour() const { return canvas_->palette().color(QPalette::Window); }

void SpriteView::setBackgroundColour(const QColor& colour) {
    QPalette palette = canvas_->palette();
    palette.setColor(QPalette::Window, colour);
    canvas_->setPalette(palette);
    canvas_->setAutoFillBackground(true);
    viewport()->setPalette(palette);
    viewport()->setAutoFillBackground(true);
}

void SpriteView::Reposicionarimagem1Click() {
    // Nothing to place until the view draws sprites and their crosses.
}

}  // namespace tessaron::app
