#pragma once

#include <QRect>
#include <QString>
#include <QStyle>

class QCheckBox;
class QIcon;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;
class QWidget;

// Controls placed at fixed positions, as the windows lay them out.
namespace tessaron::app::controls {

QLabel* caption(const char* text, int x, int y, QWidget* parent, bool bold = false);
QLabel* label(const char* name, const QString& text, QRect at, QWidget* parent);
// A static text centred in its place, such as a list's "0 / 0".
QLabel* centredLabel(const char* name, const char* text, QRect at, QWidget* parent);
QLineEdit* edit(const char* name, QRect at, QWidget* parent, const char* text = "");
QPushButton* button(const char* name, const char* text, QRect at, QWidget* parent);
QPushButton* flatButton(const char* name, const char* text, QRect at, QWidget* parent);
QCheckBox* checkBox(const char* name, const char* text, QRect at, QWidget* parent);
// The horizontal bar that steps through a list, empty until the list is set.
// It takes the focus, so that a field being edited stores its value before
// the bar moves on to another item.
QScrollBar* listBar(const char* name, QRect at, QWidget* parent);
// A sunken static text that shows a file's full name.
QLabel* fileNameLabel(const char* name, QRect at, QWidget* parent);
// A button that shows a picture and says what it does in its hint.
QToolButton* pictureButton(const char* name, const char* hint, QRect at, QStyle::StandardPixmap picture,
                           QWidget* parent);
QToolButton* pictureButton(const char* name, const char* hint, QRect at, const QIcon& picture, QWidget* parent);

}  // namespace tessaron::app::controls
