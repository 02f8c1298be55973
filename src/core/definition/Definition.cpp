#include "definition/Definition.h"

#include "common/Product.h"
#include "definition/IniFile.h"

#include <QDate>
#include <QLocale>

#include <string_view>

namespace tessaron {

namespace {

constexpr const char* kInfo = "Info";
constexpr const char* kFiles = "Files";
constexpr const char* kArcade = "Arcade";

std::string paletteKey(std::size_t n) { return "pal" + std::to_string(n); }

std::string_view trimRight(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

// A value as the definition takes it: cut before its first ";", and, for the
// keys written without quotes, without trailing blanks: a save could not keep
// them (the next reading trims the line), so the value would change between
// the first save and the second. Quoted keys keep them inside the quotes,
// where they survive. A value whose quotes close
// before a comment ("Kung Fu Man"   ;Name) is taken as the text inside them,
// so that writing it back gives one pair of quotes, not two.
std::string definitionValue(const IniFile& ini, const char* section, const std::string& key, bool trimTrailing,
                            const std::string& fallback) {
    auto read = ini.value(section, key);
    if (!read) return fallback;
    std::string_view v = *read;
    if (auto semi = v.find(';'); semi != std::string_view::npos) {
        v = v.substr(0, semi);
        std::string_view quoted = trimRight(v);
        if (quoted.size() >= 2 && (quoted[0] == '"' || quoted[0] == '\'') && quoted.back() == quoted[0])
            return std::string(quoted.substr(1, quoted.size() - 2));
    }
    return std::string(trimTrailing ? trimRight(v) : v);
}

}  // namespace

const std::array<DefinitionKey, 15>& definitionKeys() {
    static const std::array<DefinitionKey, 15> keys = {{
        {kInfo, "name", &TDefinition::Edit1, "Nome do char:", "", "", true},
        {kInfo, "displayname", &TDefinition::Edit2, "Nome do char para mostrar no jogo:", "", "", true},
        {kInfo, "versiondate", &TDefinition::DataPicker, "Data de criação do char:", nullptr, nullptr, false},
        {kInfo, "mugenversion", &TDefinition::ComboBox1, "Versão do Mugen:", "04,14,2001", "", false},
        {kInfo, "author", &TDefinition::Edit3, "Nome do autor:", "", "", true},
        {kInfo, "pal.defaults", &TDefinition::Edit4, "Padrão de ordem das paletas:", "1,2,3,4,5", "1,2,3,4,5",
         false},
        {kFiles, "sprite", &TDefinition::Edit5, "Nome do arquivo SFF:", "", "", false},
        {kFiles, "sound", &TDefinition::Edit6, "Nome do arquivo SND:", "", "", false},
        {kFiles, "anim", &TDefinition::Edit7, "Nome do arquivo AIR:", "", "", false},
        {kFiles, "cmd", &TDefinition::Edit8, "Nome do arquivo CMD:", "", "", false},
        {kFiles, "cns", &TDefinition::Edit9, "Nome do arquivo CNS(Constants):", "", "", false},
        {kFiles, "st", &TDefinition::Edit10, "Nome do arquivo CNS(States):", "", "", false},
        {kFiles, "stcommon", &TDefinition::Edit11, "Nome do arquivo CNS(Common):", "", "", false},
        {kArcade, "intro.storyboard", &TDefinition::Edit12, "Nome do arquivo de introdução DEF:", "", "", false},
        {kArcade, "ending.storyboard", &TDefinition::Edit13, "Nome do arquivo de finalização DEF:", "", "",
         false},
    }};
    return keys;
}

const std::array<const char*, 8>& mugenVersions() {
    static const std::array<const char*, 8> list = {"11,01,2001", "04,14,2001", "01,01,2001", "11,29,2000",
                                                    "07,31,2000", "06,27,2000", "09,12,9X",   "06,27,9X"};
    return list;
}

std::string todayShortDate() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

void NovoDEF(TDefinition& def, const std::string& today) {
    for (const auto& k : definitionKeys()) def.*k.field = k.novoDefault ? k.novoDefault : today;
    def.PaletasACT.clear();
}

void readDefinition(TDefinition& def, const IniFile& ini, const std::string& today) {
    for (const auto& k : definitionKeys()) {
        const std::string fallback = k.missingDefault ? k.missingDefault : today;
        def.*k.field = definitionValue(ini, k.section, k.key, !k.quoted, fallback);
        if (k.field == &TDefinition::Edit11) {
            def.PaletasACT.clear();
            for (std::size_t n = 1; n <= kReadPalettes; ++n)
                def.PaletasACT.push_back(definitionValue(ini, kFiles, paletteKey(n), true, ""));
        }
    }
}

void OpenDEF(TDefinition& def, const QString& fileName, const std::string& today) {
    readDefinition(def, IniFile::load(fileName), today);
}

void writeDefinition(const TDefinition& def, IniFile& ini) {
    const std::string header = std::string("Criado no ") + product::kName;
    ini.writeString(header, "Home Page", product::kWebAddress);
    ini.writeString(header, "E-mail", product::kAuthorEmail);
    for (const auto& k : definitionKeys()) {
        const std::string& v = def.*k.field;
        ini.writeString(k.section, k.key, k.quoted ? "\"" + v + "\"" : v);
        if (k.field == &TDefinition::Edit11)
            for (std::size_t n = 1; n <= def.PaletasACT.size(); ++n)
                ini.writeString(kFiles, paletteKey(n), def.PaletasACT[n - 1]);
    }
}

void WriteDEF(const TDefinition& def, const QString& fileName) {
    IniFile ini = IniFile::loadForUpdate(fileName);
    writeDefinition(def, ini);
    ini.save(fileName);
}

}  // namespace tessaron
