#include "shell/Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace tessaron::app::controls {

QLabel* caption(const char* text, int x, int y, QWidget* parent, bool bold) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    l->move(x, y);
    l->adjustSize();
    return l;
}

QLineEdit* edit(const char* name, QRect at, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(at);
    return e;
}

QPushButton* button(const char* name, const char* text, QRect at, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(name);
    b->setGeometry(at);
    return b;
}

QLabel* fileNameLabel(const char* name, QRect at, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setGeometry(at);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QToolButton* pictureButton(const char* name, const char* hint, QRect at, QStyle::StandardPixmap picture,
                           QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(QString::fromUtf8(hint));
    b->setIcon(parent->style()->standardIcon(picture));
    b->setGeometry(at);
    return b;
}

}  // namespace tessaron::app::controls
