#pragma once

class QDialog;
class QString;
class QWidget;

namespace tessaron::app {

// Lays a resizable dialog out as its content over a row of two buttons at
// the right: "OKBtn" (the default, accepts) and "CancelBtn" (rejects).
void placeOverOkAndCancel(QDialog* dialog, QWidget* content, const QString& okText, const QString& cancelText);

}  // namespace tessaron::app
