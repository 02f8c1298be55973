#include "Kinds.h"

namespace tessaron::cli {

namespace {

int run(const std::string& verb, const Args&, Io&) {
    throw UsageError("pal: no verb \"" + verb + "\" yet");
}

}  // namespace

const Kind kPalKind = {"pal", {}, run};

}  // namespace tessaron::cli
