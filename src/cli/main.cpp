#include "Cli.h"
#include "common/QtMessages.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    tessaron::silenceQtMessages();
    tessaron::cli::Args args(argv + 1, argv + argc);
    tessaron::cli::Io io{std::cout, std::cerr};
    return tessaron::cli::runCli(args, io);
}
