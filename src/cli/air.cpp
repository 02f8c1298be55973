#include "Kinds.h"

namespace tessaron::cli {

namespace {

int run(const std::string& verb, const Args&, Io&) {
    throw UsageError("air: no verb \"" + verb + "\" yet");
}

}  // namespace

const Kind kAirKind = {"air", {}, run};

}  // namespace tessaron::cli
