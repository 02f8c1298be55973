#pragma once

#include <string>
#include <vector>

namespace tessaron {

// Gathers the messages Qt raises on this thread while it lives, so that a
// reader can tell that Qt complained about a file instead of letting the
// complaint reach stderr. Warnings and worse are kept, notes are dropped.
// Catchers nest; the innermost one gets the messages.
class QtMessageCatcher {
public:
    QtMessageCatcher();
    ~QtMessageCatcher();
    QtMessageCatcher(const QtMessageCatcher&) = delete;
    QtMessageCatcher& operator=(const QtMessageCatcher&) = delete;

    bool any() const { return !messages_.empty(); }
    const std::vector<std::string>& messages() const { return messages_; }
    void add(std::string message) { messages_.push_back(std::move(message)); }

private:
    QtMessageCatcher* outer_;
    std::vector<std::string> messages_;
};

// For the command line: Qt's messages outside any catcher are dropped, so
// that every refusal stays the one line the program prints.
void silenceQtMessages();

}  // namespace tessaron
