/*
 * Finds, loads and installs the translation file for a locale, and works out which locale the
 * environment asks for. A module is looked up by language code through an ordered list of folders,
 * read into memory and handed to a QTranslator. At most one is installed at a time; current()
 * holds it, and loading or releasing replaces or clears it there.
 */
#include "core/common/LanguageModules.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTranslator>

#include <memory>

namespace tessaron {

namespace {

// A module loaded from its bytes: the translator reads from them for as long
// as it lives, and nothing else of the file is looked at.
struct LoadedModule {
    // Declared before the translator so that it is destroyed after it, since the translator reads
    // from these bytes.
    QByteArray bytes;
    QTranslator translator;
};

std::unique_ptr<LoadedModule>& current() {
    static std::unique_ptr<LoadedModule> module;
    return module;
}

// Gives null for a file that is missing, empty or not a translation. The module lives on the heap,
// so moving the pointer leaves the translator's address unchanged.
std::unique_ptr<LoadedModule> readModule(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    auto module = std::make_unique<LoadedModule>();
    module->bytes = file.readAll();
    if (module->bytes.isEmpty() ||
        !module->translator.load(reinterpret_cast<const uchar*>(module->bytes.constData()),
                                 int(module->bytes.size())))
        return nullptr;
    return module;
}

}  // namespace

const std::vector<InstalledLanguage>& installedLanguages() {
    // Built on the first call and kept, so the reference stays valid and later calls cost nothing.
    static const std::vector<InstalledLanguage> languages = [] {
        std::vector<InstalledLanguage> all;
        // Starts past C, which also skips AnyLanguage, as neither is a real language.
        for (int l = QLocale::C + 1; l <= QLocale::LastLanguage; ++l) {
            const auto language = QLocale::Language(l);
            const QLocale locale(language);
            // A language without locale data falls back to another locale.
            if (locale.language() != language) continue;
            all.push_back({QLocale::languageToString(language), locale,
                           QLocale::languageToCode(language, QLocale::ISO639Part2)});
        }
        return all;
    }();
    return languages;
}

QString languageModuleName(const QString& abbreviation) { return "tessaron." + abbreviation; }

// The order is the search order: the program's own folder, the share folder next to it, then the
// system's data folders. findLanguageModule takes the first hit.
QStringList languageModuleFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    QStringList folders;
    if (!program.isEmpty()) folders << program << program + "/../share/tessaron";
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << data + "/tessaron";
    return folders;
}

QString findLanguageModule(const QString& abbreviation) {
    if (abbreviation.isEmpty()) return {};
    for (const QString& folder : languageModuleFolders()) {
        const QFileInfo file(folder + '/' + languageModuleName(abbreviation));
        if (file.isFile()) return file.absoluteFilePath();
    }
    return {};
}

QString listedLanguageModule(const QLocale& locale) {
    return findLanguageModule(QLocale::languageToCode(locale.language(), QLocale::ISO639Part2));
}

const QTranslator* LoadLanguageModule(const QLocale& locale) {
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) return nullptr;
    std::unique_ptr<LoadedModule> module;
    // For Portuguese this tries "por" and then "pt". A file that is found but does not load does
    // not end the search; the next code still gets its turn.
    for (const auto code : {QLocale::ISO639Part2, QLocale::ISO639Part1}) {
        const QString path = findLanguageModule(QLocale::languageToCode(locale.language(), code));
        if (!path.isEmpty() && (module = readModule(path))) break;
    }
    // Returning here leaves the module already installed in use.
    if (!module) return nullptr;
    QCoreApplication::installTranslator(&module->translator);
    // The previous module goes only once the new one is in place.
    releaseLanguageModule();
    current() = std::move(module);
    return &current()->translator;
}

void releaseLanguageModule() {
    if (!current()) return;
    QCoreApplication::removeTranslator(&current()->translator);
    current().reset();
}

// The pointer holds only until the next successful load or release, which destroys the translator.
const QTranslator* currentLanguageModule() { return current() ? &current()->translator : nullptr; }

QLocale messagesLocale() {
    // The order follows POSIX: LC_ALL overrides LC_MESSAGES, which overrides LANG. The first one
    // that is not empty decides, even if it names the C locale.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (value.isEmpty()) continue;
        if (value == "C" || value == "POSIX" || value.startsWith("C.")) return QLocale::c();
        // Cuts the encoding and the modifier: "pt_BR.UTF-8" becomes "pt_BR" and "de_DE@euro"
        // becomes "de_DE".
        return QLocale(value.section('.', 0, 0).section('@', 0, 0));
    }
    return QLocale::c();
}

}  // namespace tessaron
