#include "Kinds.h"

namespace tessaron::cli {

namespace {

int run(const std::string& verb, const Args&, Io&) {
    throw UsageError("sff: no verb \"" + verb + "\" yet");
}

}  // namespace

const Kind kSffKind = {"sff", {}, run};

}  // namespace tessaron::cli
