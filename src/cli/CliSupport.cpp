#include "Cli.h"

#include <ostream>

namespace tessaron::cli {

QString path(const std::string& arg) { return QString::fromLocal8Bit(arg.data(), qsizetype(arg.size())); }

void expectArgs(const Args& args, std::size_t min, std::size_t max, const char* usage) {
    if (args.size() < min || args.size() > max) throw UsageError(std::string("usage: tessaron-cli ") + usage);
}

text::WarningHandler warningPrinter(Io& io) {
    return [&io](int line) { io.err << "warning: line " << line << '\n'; };
}

void printJson(Io& io, const Json& value) { value.write(io.out, 2); }

}  // namespace tessaron::cli
