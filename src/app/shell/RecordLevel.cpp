#include "app/shell/RecordLevel.h"

#include "app/shell/Controls.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace tessaron::app {

RecordLevel::RecordLevel(QWidget* page, const Names& names, int x, int y, const std::function<void()>& change)
    : QObject(page), change_(change) {
    bar = controls::listBar(names.bar, QRect(x, y, 161, 19), page);
    counter = controls::centredLabel(names.counter, "0 / 0", QRect(x + 165, y + 2, 61, 15), page);
    add = controls::button(names.add, "+", QRect(x + 230, y - 2, 25, 23), page);
    remove = controls::button(names.remove, "-", QRect(x + 258, y - 2, 25, 23), page);
    followBar();
}

RecordLevel::RecordLevel(QWidget* page, const char* barName, QRect barAt, const char* counterName, QRect counterAt,
                         Counting counting, const std::function<void()>& change)
    : QObject(page), counting_(counting), change_(change) {
    counter = controls::centredLabel(counterName, "0 / 0", counterAt, page);
    bar = controls::listBar(barName, barAt, page);
    followBar();
}

void RecordLevel::followBar() { connect(bar, &QScrollBar::valueChanged, this, [this] { change_(); }); }

int RecordLevel::position() const { return bar->value(); }

void RecordLevel::setCount(int count) {
    const QSignalBlocker quiet(bar);
    bar->setMaximum(std::max(0, count - 1));
}

void RecordLevel::showAt(int index) {
    if (bar->value() == index) change_();
    else bar->setValue(index);
}

void RecordLevel::moveTo(int index) {
    {
        const QSignalBlocker quiet(bar);
        bar->setValue(index);
    }
    showCounter();
}

void RecordLevel::showCounter() {
    const int shift = counting_ == Counting::FromOne ? 1 : 0;
    counter->setText(QString("%1 / %2").arg(bar->value() + shift).arg(bar->maximum() + shift));
}

}  // namespace tessaron::app
