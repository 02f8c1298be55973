#include "commands/RecordLevel.h"

#include "shell/Controls.h"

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
    connect(bar, &QScrollBar::valueChanged, this, [this] { change_(); });
}

int RecordLevel::position() const { return bar->value(); }

void RecordLevel::setCount(int count) {
    const QSignalBlocker quiet(bar);
    bar->setMaximum(std::max(0, count - 1));
}

void RecordLevel::showAt(int index) {
    if (bar->value() == index) change_();
    else bar->setValue(index);
}

void RecordLevel::showCounter() { counter->setText(QString("%1 / %2").arg(bar->value() + 1).arg(bar->maximum() + 1)); }

}  // namespace tessaron::app
