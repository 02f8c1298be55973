#include "Kinds.h"

namespace tessaron::cli {

namespace {

int run(const std::string& verb, const Args&, Io&) {
    throw UsageError("cns: no verb \"" + verb + "\" yet");
}

}  // namespace

const Kind kCnsKind = {"cns", {}, run};

}  // namespace tessaron::cli
