#pragma once

#include <QString>

class QLineEdit;

namespace tessaron::app {

// GrupoKeyPress: the key filter of every number field of the SFF, SND and
// AIR tabs. Only digits, "-" and backspace type; editing keys still work.
void GrupoKeyPress(QLineEdit* edit);

// The field's text as a whole number; throws Error with the message the user
// sees for text that is not one (a lone "-", "1-2").
int wholeNumber(const QString& text);

}  // namespace tessaron::app
