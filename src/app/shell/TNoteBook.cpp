/*
 * Keeps one set of pages under two tab bars that hold the same captions: rows_, which wraps its
 * tabs, and row_, which scrolls them on one line. setMultiLine picks the bar that is seen, while
 * caption and selection changes go to both, so switching needs no rebuilding. A click in either
 * bar ends in setCurrentIndex, which moves the pages, brings both bars into step and then emits
 * currentChanged. TabRows keeps no selection logic of its own: it reports clicks and works out its
 * rows again in layoutTabs after each change of captions, selection, width or font.
 */
#include "app/shell/TNoteBook.h"

#include "app/shell/PageScroll.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QTabBar>
#include <QStyleOptionTab>
#include <QVBoxLayout>

#include <algorithm>

namespace tessaron::app {

TNoteBook::TNoteBook(QWidget* parent)
    : QWidget(parent), rows_(new TabRows(this)), row_(new QTabBar(this)), pages_(new QStackedWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(rows_);
    layout->addWidget(row_);
    layout->addWidget(pages_, 1);
    // Hidden to match the multiLine_ of false that TabRows starts with; row_ is the bar seen until
    // setMultiLine(true).
    rows_->hide();
    row_->setUsesScrollButtons(true);
    row_->setElideMode(Qt::ElideNone);
    row_->setExpanding(false);
    row_->setDrawBase(false);
    pages_->setFrameShape(QFrame::StyledPanel);
    connect(rows_, &TabRows::clicked, this, &TNoteBook::setCurrentIndex);
    connect(row_, &QTabBar::currentChanged, this, &TNoteBook::setCurrentIndex);
}

// A page needs its layout before it is added, since that decides here whether it goes into a
// PageScroll. The page goes in before the captions, so count() already includes it. Adding the
// first tab selects it without emitting currentChanged.
int TNoteBook::addTab(QWidget* page, const QString& caption) {
    pages_->addWidget(page->layout() ? page : new PageScroll(page));
    rows_->addTab(caption);
    // Keeps the selection that QTabBar makes for its first tab from coming back through
    // setCurrentIndex.
    const QSignalBlocker quiet(row_);
    row_->addTab(caption);
    if (count() == 1)
        rows_->setCurrent(0);
    return count() - 1;
}

int TNoteBook::count() const { return pages_->count(); }
int TNoteBook::currentIndex() const { return pages_->currentIndex(); }
// An index outside the pages gives null, as QStackedWidget returns null for it and the cast passes
// that on.
QWidget* TNoteBook::widget(int index) const {
    QWidget* shown = pages_->widget(index);
    auto* scroll = qobject_cast<PageScroll*>(shown);
    return scroll ? scroll->widget() : shown;
}

QWidget* TNoteBook::currentWidget() const { return widget(currentIndex()); }
PageScroll* TNoteBook::pageScroll(int index) const { return qobject_cast<PageScroll*>(pages_->widget(index)); }
QWidget* TNoteBook::pageArea() const { return pages_; }
QString TNoteBook::tabText(int index) const { return rows_->caption(index); }

// rows_ goes first: its checked access throws on a bad index before row_ has been touched.
void TNoteBook::setTabText(int index, const QString& caption) {
    rows_->setCaption(index, caption);
    row_->setTabText(index, caption);
}
bool TNoteBook::multiLine() const { return rows_->multiLine(); }
// rows_ goes on wrapping its tabs while hidden, so its own count may be above 1 when the single
// bar is shown.
int TNoteBook::rowCount() const { return multiLine() ? rows_->rowCount() : 1; }

void TNoteBook::setMultiLine(bool on) {
    rows_->setMultiLine(on);
    rows_->setVisible(on);
    row_->setVisible(!on);
}

// Both bars give rectangles in their own coordinates; adding the position of the bar makes them
// relative to this widget.
QRect TNoteBook::tabRect(int index) const {
    return multiLine() ? rows_->tabRect(index).translated(rows_->pos()) : row_->tabRect(index).translated(row_->pos());
}

// Choosing the current page again does nothing, which also ends the round trip when a bar reports
// a change made here. Listeners of currentChanged find the pages and both bars already at the new
// index.
void TNoteBook::setCurrentIndex(int index) {
    if (index < 0 || index >= count() || index == currentIndex())
        return;
    pages_->setCurrentIndex(index);
    rows_->setCurrent(index);
    const QSignalBlocker quiet(row_);
    row_->setCurrentIndex(index);
    emit currentChanged(index);
}

TabRows::TabRows(QWidget* parent) : QWidget(parent) {
    // The width is whatever the parent gives, whatever the captions need; the height is set from
    // the number of rows.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(rowHeight());
}

void TabRows::addTab(const QString& caption) {
    captions_.push_back(caption);
    layoutTabs();
}

void TabRows::setCaption(int index, const QString& caption) {
    captions_.at(std::size_t(index)) = caption;
    layoutTabs();
}

void TabRows::setCurrent(int index) {
    current_ = index;
    layoutTabs();
}

void TabRows::setMultiLine(bool on) {
    if (multiLine_ == on)
        return;
    multiLine_ = on;
    layoutTabs();
}

int TabRows::rowHeight() const { return fontMetrics().height() + 10; }

// The width of a tab before any stretching: its caption plus 20 pixels of padding.
int TabRows::naturalWidth(int index) const {
    return fontMetrics().horizontalAdvance(captions_[std::size_t(index)]) + 20;
}

QSize TabRows::sizeHint() const { return {200, rows_ * rowHeight()}; }
QSize TabRows::minimumSizeHint() const { return {0, rows_ * rowHeight()}; }

// Fills the rows greedily from left to right, moves the active row to the bottom, then turns the
// rows into rectangles. With a width of 200 and tabs of 90, 80 and 60, the first two use 170 and
// the third starts a second row.
void TabRows::layoutTabs() {
    const int n = count();
    const int width = std::max(1, this->width());
    rects_.assign(std::size_t(n), QRect());
    rowOf_.assign(std::size_t(n), 0);
    std::vector<std::vector<int>> rows(1);
    int used = 0;
    for (int i = 0; i < n; ++i) {
        const int w = naturalWidth(i);
        // A tab wider than the whole widget still gets a row of its own; without the test for
        // used, an empty row would come before it.
        if (used > 0 && used + w > width) {
            rows.emplace_back();
            used = 0;
        }
        rows.back().push_back(i);
        used += w;
    }
    // The row holding the active tab sits next to the page.
    for (std::size_t r = 0; r + 1 < rows.size(); ++r)
        if (std::find(rows[r].begin(), rows[r].end(), current_) != rows[r].end()) {
            // Only two rows trade places, the others stay. With rows A, B, C and the active tab in
            // A, the order becomes C, B, A.
            std::swap(rows[r], rows.back());
            break;
        }
    const int h = rowHeight();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        int natural = 0;
        for (int i : rows[r])
            natural += naturalWidth(i);
        // Rows are justified once there are several.
        const bool stretch = rows.size() > 1;
        int x = 0;
        for (std::size_t k = 0; k < rows[r].size(); ++k) {
            const int i = rows[r][k];
            int w = stretch ? naturalWidth(i) * width / std::max(1, natural) : naturalWidth(i);
            // The last tab takes what integer division left over, so the row ends exactly at the
            // edge. Tabs of 90 and 80 in a width of 200 become 105 and 95.
            if (stretch && k + 1 == rows[r].size())
                w = width - x;
            rects_[std::size_t(i)] = QRect(x, int(r) * h, w, h);
            rowOf_[std::size_t(i)] = int(r);
            x += w;
        }
    }
    rows_ = int(rows.size());
    // A new height brings a resizeEvent, which calls layoutTabs again; the comparison ends that
    // recursion once the height fits.
    if (height() != rows_ * h)
        setFixedHeight(rows_ * h);
    update();
}

void TabRows::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        option.initFrom(this);
        option.rect = rects_[std::size_t(i)];
        option.shape = QTabBar::RoundedNorth;
        option.position = QStyleOptionTab::Middle;
        if (i == current_)
            option.state |= QStyle::State_Selected;
        else
            option.state &= ~QStyle::State_Selected;
        style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, this);
        // Stretched or not, a caption is cut with dots at its tab's width less 4 pixels.
        style()->drawItemText(&painter, option.rect, Qt::AlignCenter, palette(),
                              true, fontMetrics().elidedText(caption(i), Qt::ElideRight, option.rect.width() - 4),
                              QPalette::WindowText);
    }
}

void TabRows::resizeEvent(QResizeEvent*) { layoutTabs(); }

// Row height and tab widths both come from the font metrics, so a new font can change the wrapping
// as well.
void TabRows::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        layoutTabs();
        if (height() != rows_ * rowHeight())
            setFixedHeight(rows_ * rowHeight());
    }
    QWidget::changeEvent(event);
}

void TabRows::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    for (int i = 0; i < count(); ++i)
        if (rects_[std::size_t(i)].contains(event->position().toPoint())) {
            // The selection is not changed here. TNoteBook answers the signal with setCurrent,
            // which may move the clicked row to the bottom.
            emit clicked(i);
            return;
        }
}

}  // namespace tessaron::app
