#include "Cli.h"
#include "core/common/LanguageModules.h"
#include "core/common/QtMessages.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    tessaron::silenceQtMessages();
    // Messages in the user's language when a module of it exists; Portuguese
    // otherwise. JSON keys and usage lines stay as they are.
    tessaron::LoadLanguageModule(tessaron::messagesLocale());
    tessaron::cli::Args args(argv + 1, argv + argc);
    tessaron::cli::Io io{std::cout, std::cerr};
    return tessaron::cli::runCli(args, io);
}
