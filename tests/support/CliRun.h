#pragma once

#include "Kinds.h"
#include "core/common/Error.h"

#include <sstream>
#include <string>

namespace tessaron::testing {

struct CliRun {
    int code;
    std::string out, err;
};

// Runs one verb of a kind in-process; a refused call gives code 1 and its
// one-line message (without the line end) on err, as tessaron-cli prints it.
inline CliRun runKind(const cli::Kind& kind, const std::string& verb, const cli::Args& args) {
    std::ostringstream out, err;
    cli::Io io{out, err};
    int code = 1;
    try {
        code = kind.run(verb, args, io);
    } catch (const std::exception& e) {
        err << e.what();
    }
    return {code, out.str(), err.str()};
}

}  // namespace tessaron::testing
