#include "commands/RecordLevel.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace tessaron::app {

RecordLevel::RecordLevel(QWidget* page, const Names& names, int x, int y, const std::function<void()>& change)
    : QObject(page), change_(change) {
    bar = new QScrollBar(Qt::Horizontal, page);
    bar->setObjectName(names.bar);
    bar->setGeometry(x, y, 161, 19);
    bar->setRange(0, 0);
    bar->setPageStep(0);
    // Taking the focus makes a field being edited store its value before the
    // scroll bar moves on to another record.
    bar->setFocusPolicy(Qt::StrongFocus);
    counter = new QLabel("0 / 0", page);
    counter->setObjectName(names.counter);
    counter->setAlignment(Qt::AlignCenter);
    counter->setGeometry(x + 165, y + 2, 61, 15);
    add = new QPushButton("+", page);
    add->setObjectName(names.add);
    add->setGeometry(x + 230, y - 2, 25, 23);
    remove = new QPushButton("-", page);
    remove->setObjectName(names.remove);
    remove->setGeometry(x + 258, y - 2, 25, 23);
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
