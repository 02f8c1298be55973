#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>

namespace tessaron {

// The texts of the program's messages. Each has an identifier and its
// Portuguese text; the language module in use replaces the text:
//     Mensagens::tr("O arquivo \"%1\" está danificado.", "files.damaged").arg(name)
// The identifier goes second so that the translation tools read every call
// as it is written (context "Mensagens", identifier as disambiguation). The
// arguments are put in after the lookup, so a module sees the template.
// Without an application or a module the Portuguese text is used, so the core
// needs nothing set up to speak.
class Mensagens {
    Q_DECLARE_TR_FUNCTIONS(Mensagens)
};

// A message text kept as data (a table, a constant) and looked up where it is
// shown: declare it with QT_TRANSLATE_NOOP3("Mensagens", text, identifier).
struct MessageText {
    const char* source;
    const char* id;
    QString text() const { return Mensagens::tr(source, id); }
};

// The 8-bit and UTF-8 strings of the core, as arguments of a message.
inline QString arg8(const std::string& s) { return QString::fromStdString(s); }

}  // namespace tessaron
