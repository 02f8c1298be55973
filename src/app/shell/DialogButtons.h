#pragma once

#include <utility>

class QDialog;
class QPushButton;
class QString;
class QWidget;

namespace tessaron::app {

// Lays a resizable dialog out as its content over a row of two buttons at
// the right: "OKBtn" (the default, accepts) and "CancelBtn" (rejects).
void placeOverOkAndCancel(QDialog* dialog, QWidget* content, const QString& okText, const QString& cancelText);

// For a dialog laid out by hand: "OKBtn" (the default, accepts) and
// "CancelBtn" (rejects), made in the dialog.
std::pair<QPushButton*, QPushButton*> makeOkAndCancel(QDialog* dialog, const QString& okText, const QString& cancelText);
// Places the two side by side, centred in a dialog of that width, with their
// top at y, each as wide as the wider text needs (75 pixels at least);
// returns the bottom of the row.
int placeButtonRow(QPushButton* ok, QPushButton* cancel, int dialogWidth, int y);

}  // namespace tessaron::app
