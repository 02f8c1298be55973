#pragma once

#include <QRect>
#include <QStyle>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

// Controls placed at fixed positions, as the windows lay them out.
namespace tessaron::app::controls {

QLabel* caption(const char* text, int x, int y, QWidget* parent, bool bold = false);
QLineEdit* edit(const char* name, QRect at, QWidget* parent);
QPushButton* button(const char* name, const char* text, QRect at, QWidget* parent);
// A sunken static text that shows a file's full name.
QLabel* fileNameLabel(const char* name, QRect at, QWidget* parent);
// A button that shows a picture and says what it does in its hint.
QToolButton* pictureButton(const char* name, const char* hint, QRect at, QStyle::StandardPixmap picture,
                           QWidget* parent);

}  // namespace tessaron::app::controls
