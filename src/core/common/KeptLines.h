#pragma once

#include <string>
#include <vector>

namespace tessaron::text {

// Lines a reader does not model (unknown sections and keys, comments, lines it
// cannot read), each as it stood in the file, without its line end. A record
// keeps those that followed it, so that the writer puts them back in place.
using KeptLines = std::vector<std::string>;

}  // namespace tessaron::text
