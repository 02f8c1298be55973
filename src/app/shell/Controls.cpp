#include "app/shell/Controls.h"

#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace tessaron::app::controls {

namespace {

// A control that shows a text, named and placed.
template <class Control>
Control* placed(const char* name, const QString& text, QRect at, QWidget* parent) {
    auto* c = new Control(text, parent);
    c->setObjectName(name);
    c->setGeometry(at);
    return c;
}

}  // namespace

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

QLabel* label(const char* name, const QString& text, QRect at, QWidget* parent) {
    return placed<QLabel>(name, text, at, parent);
}

QLabel* centredLabel(const char* name, const char* text, QRect at, QWidget* parent) {
    auto* l = label(name, QString::fromUtf8(text), at, parent);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLineEdit* edit(const char* name, QRect at, QWidget* parent, const char* text) {
    return placed<QLineEdit>(name, QString::fromUtf8(text), at, parent);
}

QPushButton* button(const char* name, const char* text, QRect at, QWidget* parent) {
    return placed<QPushButton>(name, QString::fromUtf8(text), at, parent);
}

QPushButton* flatButton(const char* name, const char* text, QRect at, QWidget* parent) {
    QPushButton* b = button(name, text, at, parent);
    b->setFlat(true);
    return b;
}

QCheckBox* checkBox(const char* name, const char* text, QRect at, QWidget* parent) {
    return placed<QCheckBox>(name, QString::fromUtf8(text), at, parent);
}

QScrollBar* listBar(const char* name, QRect at, QWidget* parent) {
    auto* s = new QScrollBar(Qt::Horizontal, parent);
    s->setObjectName(name);
    s->setGeometry(at);
    s->setRange(0, 0);
    s->setPageStep(0);
    s->setFocusPolicy(Qt::StrongFocus);
    return s;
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
    return pictureButton(name, hint, at, parent->style()->standardIcon(picture), parent);
}

QToolButton* pictureButton(const char* name, const char* hint, QRect at, const QIcon& picture, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(QString::fromUtf8(hint));
    b->setIcon(picture);
    b->setGeometry(at);
    return b;
}

}  // namespace tessaron::app::controls
