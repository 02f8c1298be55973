#include "Kinds.h"

namespace tessaron::cli {

namespace {

int run(const std::string& verb, const Args&, Io&) {
    throw UsageError("def: no verb \"" + verb + "\" yet");
}

}  // namespace

const Kind kDefKind = {"def", {}, run};

}  // namespace tessaron::cli
