#pragma once

#include "Json.h"
#include "core/common/TextLines.h"

#include <QDir>
#include <QString>

#include <iosfwd>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessaron::cli {

// What a verb is given: its arguments (after KIND VERB) and where to print.
struct Io {
    std::ostream& out;
    std::ostream& err;
};

using Args = std::vector<std::string>;

// A wrong call: printed as a one-line message, exit code 1.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One VERB of a kind: its name, the line --help prints for it
// ("sff info FILE") and the function that runs it with its ARGS….
struct Verb {
    const char* name;
    const char* usage;
    int (*run)(const Args& args, Io& io);
};

// One KIND of tessaron-cli: its name and its verbs, in the order --help
// lists them.
struct Kind {
    const char* name;
    std::vector<Verb> verbs;

    // Runs the verb of that name; any other name is a UsageError.
    int run(const std::string& verb, const Args& args, Io& io) const;
};

// Every kind, in the order --help lists them.
const std::vector<const Kind*>& allKinds();

// Runs tessaron-cli with argv[1..] as args; returns the exit code.
int runCli(const Args& args, Io& io);

// Helpers shared by the verbs.
QString path(const std::string& arg);
void expectArgs(const Args& args, std::size_t min, std::size_t max, const char* usage);
// Prints parse warnings as "warning: line N".
text::WarningHandler warningPrinter(Io& io);
void printJson(Io& io, const Json& value);

// The folder a verb writes into, made with its parents if missing.
QDir outputFolder(const std::string& arg);

// File names of exported items: "<group>-<number>", and for a pair already
// given out "<group>-<number>-<index>", so that no item overwrites another.
class ExportNames {
public:
    std::string next(long group, long number, std::size_t index);

private:
    std::set<std::pair<long, long>> given_;
};

}  // namespace tessaron::cli
