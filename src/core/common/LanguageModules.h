#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

class QTranslator;

namespace tessaron {

// A language the system has locale data for: its name (Qt's English name of
// the language, "English"), a locale of it, and its three-letter abbreviation
// (ISO 639-2, "eng").
struct InstalledLanguage {
    QString name;
    QLocale locale;
    QString abbreviation;
};

// Every installed language once, in the system's order.
const std::vector<InstalledLanguage>& installedLanguages();

// An interface language module is a Qt translation file named "tessaron."
// plus the language's abbreviation. It is looked for beside the program
// first, then in the installed data folder.
QString languageModuleName(const QString& abbreviation);
QStringList languageModuleFolders();
// The first existing module under that abbreviation; empty when none.
QString findLanguageModule(const QString& abbreviation);
// The module the language dialog lists for a language: the three-letter
// name only.
QString listedLanguageModule(const QLocale& locale);

// Finds the module of the locale (three-letter name, then the two-letter one),
// loads it and makes it the source of every text; the module in use before is
// released. Returns the module, or nullptr when none was found or it could not
// be read (the texts then stay as they were).
const QTranslator* LoadLanguageModule(const QLocale& locale);
// Back to the program's own Portuguese texts.
void releaseLanguageModule();
// The module in use, or nullptr.
const QTranslator* currentLanguageModule();

// The user's language for messages, as the environment names it (LC_ALL,
// LC_MESSAGES, LANG, the first one set); the C locale when none is or it is
// "C" / "POSIX".
QLocale messagesLocale();

}  // namespace tessaron
