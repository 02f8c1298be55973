/*
 * Places the tab control and an outer scroll bar side by side and ties that bar to the PageScroll
 * of the current page. A change of tab runs follow, which drops the old page's connection and
 * makes the new one; each rangeChanged then runs showRange, which copies the range and shows or
 * hides the bar. Movement of the bar goes the other way, into the page's own scroll bar.
 */
#include "app/shell/TabColumn.h"

#include "app/shell/PageScroll.h"
#include "app/shell/TNoteBook.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tessaron::app {

TabColumn::TabColumn(TNoteBook& book, QWidget* parent)
    : QWidget(parent), book_(book), bar_(new QScrollBar(Qt::Vertical, this)), barSide_(new QVBoxLayout) {
    bar_->setObjectName("PageScrollBar");
    bar_->hide();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The layout makes the tab control a child of this widget.
    row->addWidget(&book, 1);
    barSide_->setContentsMargins(0, 0, 0, 0);
    barSide_->addWidget(bar_);
    row->addLayout(barSide_);
    // The bar stands beside the page, below the tabs, whose rows come and go.
    book.pageArea()->installEventFilter(this);
    connect(&book, &TNoteBook::currentChanged, this, &TabColumn::follow);
    connect(bar_, &QScrollBar::valueChanged, this, [this](int value) {
        if (scroll_) scroll_->verticalScrollBar()->setValue(value);
    });
    // currentChanged reports later changes only, so the page already current is taken up here.
    follow(book.currentIndex());
}

// isVisibleTo tells whether the bar is meant to show even before the window itself is on screen,
// where isVisible would still be false.
int TabColumn::barWidth() const { return bar_->isVisibleTo(this) ? bar_->sizeHint().width() : 0; }

bool TabColumn::eventFilter(QObject* watched, QEvent* event) {
    // The top margin equals the page area's y, so the bar starts level with the page when tab rows
    // are added or removed. The event is only observed and goes on to its receiver.
    if (watched == book_.pageArea() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        barSide_->setContentsMargins(0, book_.pageArea()->y(), 0, 0);
    return QWidget::eventFilter(watched, event);
}

// A page without a PageScroll leaves scroll_ null, and showRange then hides the bar.
void TabColumn::follow(int index) {
    if (scroll_) disconnect(scroll_, nullptr, this, nullptr);
    scroll_ = book_.pageScroll(index);
    if (scroll_) connect(scroll_, &PageScroll::rangeChanged, this, &TabColumn::showRange);
    showRange();
}

void TabColumn::showRange() {
    const QScrollBar* range = scroll_ ? scroll_->verticalScrollBar() : nullptr;
    const bool needed = range && range->maximum() > range->minimum();
    if (needed) {
        bar_->setRange(range->minimum(), range->maximum());
        bar_->setPageStep(range->pageStep());
        bar_->setSingleStep(range->singleStep());
        bar_->setValue(range->value());
    }
    // Emits barShownChanged only when the bar really appears or goes, not on each change of range.
    if (needed == bar_->isVisibleTo(this)) return;
    bar_->setVisible(needed);
    emit barShownChanged();
}

}  // namespace tessaron::app
