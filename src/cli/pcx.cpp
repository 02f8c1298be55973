#include "Kinds.h"

namespace tessaron::cli {

namespace {

int run(const std::string& verb, const Args&, Io&) {
    throw UsageError("pcx: no verb \"" + verb + "\" yet");
}

}  // namespace

const Kind kPcxKind = {"pcx", {}, run};

}  // namespace tessaron::cli
