#pragma once

#include "Cli.h"

namespace tessaron::cli {

// Each is defined in the file of its name.
extern const Kind kSffKind;
extern const Kind kPcxKind;
extern const Kind kPalKind;
extern const Kind kSndKind;
extern const Kind kAirKind;
extern const Kind kCmdKind;
extern const Kind kCnsKind;
extern const Kind kDefKind;
extern const Kind kCharKind;

}  // namespace tessaron::cli
