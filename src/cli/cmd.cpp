#include "Kinds.h"

namespace tessaron::cli {

namespace {

int run(const std::string& verb, const Args&, Io&) {
    throw UsageError("cmd: no verb \"" + verb + "\" yet");
}

}  // namespace

const Kind kCmdKind = {"cmd", {}, run};

}  // namespace tessaron::cli
