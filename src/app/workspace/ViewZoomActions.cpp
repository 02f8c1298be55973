/*
 * The actions pass zoom requests to the view, and the check marks follow its zoomChanged signal,
 * so a zoom changed by other means is shown as well.
 */
#include "app/workspace/ViewZoomActions.h"

#include "app/shell/PublishedActions.h"
#include "app/workspace/SpriteView.h"

#include <QActionGroup>

namespace tessaron::app {

ViewZoomActions::ViewZoomActions(SpriteView& view, QObject* parent) : QObject(parent), view_(view) {
    actions_ = publishActions<ViewZoomActions>(this, {
        {"AumentarZoomImagemClick", &ViewZoomActions::AumentarZoomImagemClick},
        {"DiminuirZoomImagemClick", &ViewZoomActions::DiminuirZoomImagemClick},
    });
    auto* group = new QActionGroup(this);
    for (int factor : kViewZoomFactors) {
        auto* action = new QAction(group);
        action->setObjectName(QString("ZoomImagem%1x").arg(factor));
        action->setCheckable(true);
        // triggered comes from choosing the action and not from setChecked, so updating the marks
        // in showFactor does not set the zoom again.
        connect(action, &QAction::triggered, this, [this, factor] { view_.setZoom(factor); });
        factors_ << action;
    }
    actions_ << factors_;
    connect(&view, &SpriteView::zoomChanged, this, &ViewZoomActions::showFactor);
    showFactor(view.zoom());
}

void ViewZoomActions::AumentarZoomImagemClick() { view_.zoomIn(); }
void ViewZoomActions::DiminuirZoomImagemClick() { view_.zoomOut(); }

void ViewZoomActions::showFactor(int factor) {
    // factors_ was filled in the order of kViewZoomFactors, so one index serves both.
    for (std::size_t i = 0; i < kViewZoomFactors.size(); ++i)
        factors_[qsizetype(i)]->setChecked(kViewZoomFactors[i] == factor);
}

}  // namespace tessaron::app
