#pragma once

#include <QString>

#include <string>
#include <string_view>

// The files' 8-bit text is Windows-1252. The core keeps the bytes as they are;
// these turn them into the text a window shows and back.
namespace tessaron::text8 {

// The Unicode character of one Windows-1252 byte (bytes without a character
// of their own map to the same code point, as Latin-1).
char16_t toUnicode(unsigned char byte);

QString toQString(std::string_view bytes);
// Characters that Windows-1252 cannot hold become "?".
std::string fromQString(const QString& text);

}  // namespace tessaron::text8
