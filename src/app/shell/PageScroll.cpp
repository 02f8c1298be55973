#include "app/shell/PageScroll.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>

#include <algorithm>
#include <functional>

namespace tessaron::app {

namespace {

// The area's own vertical bar, hidden, which tells of every change: a plain
// bar signals a new range before its page step is set, and nothing for a step.
class ToldBar : public QScrollBar {
public:
    ToldBar(std::function<void()> tell) : QScrollBar(Qt::Vertical), tell_(std::move(tell)) {}

protected:
    void sliderChange(SliderChange change) override {
        QScrollBar::sliderChange(change);
        tell_();
    }

private:
    std::function<void()> tell_;
};

}  // namespace

PageScroll::PageScroll(QWidget* page, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBar(new ToldBar([this] { emit rangeChanged(); }));
    setWidgetResizable(false);
    setWidget(page);
    for (QObject* child : page->children())
        follow(child);
    focusFollower_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && widget()->isAncestorOf(now)) ensureWidgetVisible(now, 0, kMargin);
    });
}

// The focus moves on as the page's controls go, before the area is gone.
PageScroll::~PageScroll() { disconnect(focusFollower_); }

void PageScroll::follow(QObject* child) {
    if (child->isWidgetType()) child->installEventFilter(this);
}

// The viewport has its new size already: the page takes it before the bars
// are set, so that they never show the old page in the new room.
void PageScroll::resizeEvent(QResizeEvent* event) {
    fit();
    QScrollArea::resizeEvent(event);
}

void PageScroll::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    fit();
}

bool PageScroll::eventFilter(QObject* watched, QEvent* event) {
    QWidget* page = widget();
    if (watched == page) {
        if (event->type() == QEvent::ChildAdded) follow(static_cast<QChildEvent*>(event)->child());
    } else if (page && watched->parent() == page) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            fit();
            break;
        default:
            break;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

void PageScroll::fit() {
    QWidget* page = widget();
    if (!page) return;
    const QSize room = viewport()->size();
    const QSize wanted(room.width(), std::max(room.height(), contentHeight()));
    if (page->size() != wanted) page->resize(wanted);
}

int PageScroll::contentHeight() const {
    const QWidget* page = widget();
    int bottom = 0;
    for (const QObject* child : page->children()) {
        if (!child->isWidgetType()) continue;
        const auto* control = static_cast<const QWidget*>(child);
        if (!control->isWindow() && control->isVisibleTo(page))
            bottom = std::max(bottom, control->geometry().bottom() + 1);
    }
    return bottom > 0 ? bottom + kMargin : 0;
}

}  // namespace tessaron::app
