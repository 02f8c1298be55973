#pragma once

#include <stdexcept>
#include <string>

namespace tessaron {

// The one error type of the core. Its text is meant for the user: the window
// shows it in a message box, the command line prints it.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& text) : std::runtime_error(text) {}
};

}  // namespace tessaron
