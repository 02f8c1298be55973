#pragma once

#include "Cli.h"

namespace tessaron::cli {

// The verbs the text documents share (AIR, CMD, CNS), each reading its FILE
// or IN as the editor does, with the lines passed over printed as warnings.

// "info FILE": the document as toJson gives it.
template <class Document, class ToJson>
int printDocument(const Args& args, Io& io, const char* usage, ToJson toJson) {
    expectArgs(args, 1, 1, usage);
    Document doc;
    doc.LoadFromFile(path(args[0]), warningPrinter(io));
    printJson(io, toJson(doc));
    return 0;
}

// "save IN OUT": the document written back as read.
template <class Document>
int saveAsRead(const Args& args, Io& io, const char* usage) {
    expectArgs(args, 2, 2, usage);
    Document doc;
    doc.LoadFromFile(path(args[0]), warningPrinter(io));
    doc.SaveToFile(path(args[1]));
    return 0;
}

}  // namespace tessaron::cli
