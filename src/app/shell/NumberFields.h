#pragma once

#include <QString>

class QLineEdit;

namespace tessaron::app {

// GrupoKeyPress: the key filter of every whole-number field (the SFF, SND and
// AIR tabs, and EditKeyPress of the CMD/CNS editor). Only digits, "-" and
// backspace type; editing keys still work.
void GrupoKeyPress(QLineEdit* edit);
// EditKeyPressFloat: the decimal filter; "." types as well, once per text.
// Either call replaces the field's filter, so one field can switch kinds.
void EditKeyPressFloat(QLineEdit* edit);

// The field's text as a whole number; throws Error with the message the user
// sees for text that is not one (a lone "-", "1-2").
int wholeNumber(const QString& text);
// The field's text as a decimal number with "." as its point; throws Error
// likewise.
double decimalNumber(const QString& text);

}  // namespace tessaron::app
