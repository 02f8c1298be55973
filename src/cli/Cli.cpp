#include "Cli.h"

#include "Kinds.h"
#include "core/common/Error.h"
#include "core/common/Messages.h"

#include <QStringList>

#include <new>
#include <ostream>

namespace tessaron::cli {

const std::vector<const Kind*>& allKinds() {
    static const std::vector<const Kind*> kinds = {&kSffKind, &kPcxKind, &kPalKind, &kSndKind,
                                                   &kAirKind, &kCmdKind, &kCnsKind, &kDefKind, &kCharKind};
    return kinds;
}

namespace {

void printHelp(std::ostream& out) {
    out << "Usage: tessaron-cli KIND VERB ARGS...\n\n"
           "Runs the Tessaron editor's own readers and writers from scripts.\n"
           "Exit code 0 on success, 1 with a message on stderr otherwise.\n\n";
    for (const Kind* k : allKinds())
        for (const Verb& verb : k->verbs) out << "  tessaron-cli " << verb.usage << '\n';
}

// Every refusal is one line, whatever line ends its text holds.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    std::string out;
    for (const char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Memory that ran out where no reader could name its file: the command line
// names the files.
std::string noMemoryText(const Args& args) {
    QStringList words;
    for (const std::string& a : args) words << QString::fromLocal8Bit(a.data(), qsizetype(a.size()));
    return Mensagens::tr("Não há memória para concluir \"%1\".", "cli.noMemory").arg(words.join(' ')).toStdString();
}

}  // namespace

int runCli(const Args& args, Io& io) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        printHelp(args.empty() ? io.err : io.out);
        return args.empty() ? 1 : 0;
    }
    for (const Kind* k : allKinds()) {
        if (args[0] != k->name) continue;
        if (args.size() < 2) {
            io.err << "tessaron-cli: " << k->name << " needs a verb; see --help\n";
            return 1;
        }
        try {
            return k->run(args[1], Args(args.begin() + 2, args.end()), io);
        } catch (const std::bad_alloc&) {
            io.err << "tessaron-cli: " << oneLine(noMemoryText(args)) << '\n';
        } catch (const std::exception& e) {
            io.err << "tessaron-cli: " << oneLine(e.what()) << '\n';
        }
        return 1;
    }
    io.err << "tessaron-cli: unknown kind \"" << args[0] << "\"; see --help\n";
    return 1;
}

}  // namespace tessaron::cli
