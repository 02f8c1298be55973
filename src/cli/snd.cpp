#include "Kinds.h"

namespace tessaron::cli {

namespace {

int run(const std::string& verb, const Args&, Io&) {
    throw UsageError("snd: no verb \"" + verb + "\" yet");
}

}  // namespace

const Kind kSndKind = {"snd", {}, run};

}  // namespace tessaron::cli
