#pragma once

#include <QString>

#include <stdexcept>
#include <string>

namespace tessaron {

// The one error type of the core. Its text is meant for the user: the window
// shows it in a message box, the command line prints it. Texts come from
// Messages (common/Messages.h), so they speak the language in use.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& text) : std::runtime_error(text) {}
    explicit Error(const char* text) : std::runtime_error(text) {}
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()) {}
};

}  // namespace tessaron
