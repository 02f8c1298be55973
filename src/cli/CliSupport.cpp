#include "Cli.h"

#include "core/common/Error.h"
#include "core/common/Messages.h"

#include <ostream>

namespace tessaron::cli {

int Kind::run(const std::string& verb, const Args& args, Io& io) const {
    for (const Verb& v : verbs)
        if (verb == v.name) return v.run(args, io);
    throw UsageError(std::string(name) + ": unknown verb \"" + verb + "\"; see --help");
}

QString path(const std::string& arg) { return QString::fromLocal8Bit(arg.data(), qsizetype(arg.size())); }

void expectArgs(const Args& args, std::size_t min, std::size_t max, const char* usage) {
    if (args.size() < min || args.size() > max) throw UsageError(std::string("usage: tessaron-cli ") + usage);
}

text::WarningHandler warningPrinter(Io& io) {
    return [&io](int line) { io.err << "warning: line " << line << '\n'; };
}

void printJson(Io& io, const Json& value) { value.write(io.out, 2); }

QDir outputFolder(const std::string& arg) {
    const QDir dir(path(arg));
    if (!QDir().mkpath(dir.path())) throw Error(Mensagens::tr("Não foi possível criar a pasta \"%1\".", "cli.cannotMakeFolder").arg(arg8(arg)));
    return dir;
}

std::string ExportNames::next(long group, long number, std::size_t index) {
    std::string name = std::to_string(group) + "-" + std::to_string(number);
    if (!given_.insert({group, number}).second) name += "-" + std::to_string(index);
    return name;
}

}  // namespace tessaron::cli
