#include "core/definition/Definition.h"

#include "core/common/Product.h"
#include "core/common/TextLines.h"
#include "core/definition/IniFile.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <string_view>

namespace tessaron {

namespace {

constexpr const char* kInfo = "Info";
constexpr const char* kFiles = "Files";
constexpr const char* kArcade = "Arcade";

// The section every save writes first, with the product's addresses.
std::string headerSection() { return std::string("Criado no ") + product::kName; }

std::string paletteKey(std::size_t n) { return "pal" + std::to_string(n); }

constexpr DefinitionKey stateKey(const char* key, std::string TDefinition::*field) {
    return {kFiles, key, field, "", "", false, true};
}

bool quotedWhole(std::string_view v) {
    return v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0];
}

std::string_view trimRight(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

// A value as the definition takes it from the profile reader's value: cut
// before its first ";", and, for the keys written without quotes, without
// trailing blanks: a save could not keep them (the next reading trims the
// line), so the value would change between the first save and the second.
// Quoted keys keep them inside the quotes, where they survive. A value whose
// quotes close before a comment ("Kung Fu Man"   ;Name) is taken as the text
// inside them, so that writing it back gives one pair of quotes, not two.
std::string valueOf(std::string_view v, bool trimTrailing) {
    if (auto semi = v.find(';'); semi != std::string_view::npos) {
        v = v.substr(0, semi);
        std::string_view quoted = trimRight(v);
        if (quotedWhole(quoted)) v = quoted.substr(1, quoted.size() - 2);
    }
    return std::string(trimTrailing ? trimRight(v) : v);
}

std::string definitionValue(const IniFile& ini, const char* section, const std::string& key, bool trimTrailing,
                            const std::string& fallback) {
    auto read = ini.value(section, key);
    return read ? valueOf(*read, trimTrailing) : fallback;
}

// A value as its line holds it: between double quotes for the keys written
// quoted, and for the others where the bare value would not read back as it
// is (blanks before it, which the reader drops, or quotes of its own around
// it, which the reader takes off).
std::string written(std::string_view v, bool quoted) {
    const bool readsBack = !quotedWhole(v) && (v.empty() || static_cast<unsigned char>(v.front()) > ' ');
    return quoted || !readsBack ? "\"" + std::string(v) + "\"" : std::string(v);
}

// The comment of a key's line: from the first ";" of its value as the reader
// cuts it (inside the quotes of a value quoted whole), with the blanks before it.
std::string_view commentOf(std::string_view lineValue) {
    if (quotedWhole(lineValue)) lineValue = lineValue.substr(1, lineValue.size() - 2);
    std::size_t at = lineValue.find(';');
    if (at == std::string_view::npos) return {};
    while (at > 0 && (lineValue[at - 1] == ' ' || lineValue[at - 1] == '\t')) --at;
    // Blanks at the end of the line go, as the reader drops them.
    return trimRight(lineValue.substr(at));
}

// The text a key's line gets: the value as written, and the comment the line
// had, so that authors keep their notes on what each file is. A comment that
// would change how the line reads (it would fall past the reader's 2047
// characters, or close the quotes the value opened) is not kept.
std::string withComment(const IniFile& ini, const char* section, const char* key, std::string value,
                        bool trimTrailing) {
    const auto line = ini.lineValue(section, key);
    if (!line) return value;
    const std::string_view comment = commentOf(*line);
    if (comment.empty()) return value;
    // After an empty value the reader takes the blanks before the comment
    // for those after the "=" and drops them: one blank stands there, which
    // every later save writes the same.
    std::string kept = value.empty() ? " " + std::string(text::trimLeft(comment)) : value + std::string(comment);
    auto reads = [trimTrailing](std::string_view lineText) {
        return valueOf(IniFile::profileValue(text::trim(lineText)), trimTrailing);
    };
    return reads(kept) == reads(value) ? kept : value;
}

}  // namespace

const std::array<DefinitionKey, kDefinitionKeys>& definitionKeys() {
    static const std::array<DefinitionKey, kDefinitionKeys> keys = {{
        {kInfo, "name", &TDefinition::name, "", "", true},
        {kInfo, "displayname", &TDefinition::displayname, "", "", true},
        {kInfo, "versiondate", &TDefinition::versiondate, nullptr, nullptr, false},
        {kInfo, "mugenversion", &TDefinition::mugenversion, "04,14,2001", "", false},
        {kInfo, "author", &TDefinition::author, "", "", true},
        {kInfo, "pal.defaults", &TDefinition::pal_defaults, "1,2,3,4,5", "1,2,3,4,5", false},
        {kFiles, "sprite", &TDefinition::sprite, "", "", false},
        {kFiles, "sound", &TDefinition::sound, "", "", false},
        {kFiles, "anim", &TDefinition::anim, "", "", false},
        {kFiles, "cmd", &TDefinition::cmd, "", "", false},
        {kFiles, "cns", &TDefinition::cns, "", "", false},
        {kFiles, "st", &TDefinition::st, "", "", false},
        stateKey("st0", &TDefinition::st0),
        stateKey("st1", &TDefinition::st1),
        stateKey("st2", &TDefinition::st2),
        stateKey("st3", &TDefinition::st3),
        stateKey("st4", &TDefinition::st4),
        stateKey("st5", &TDefinition::st5),
        stateKey("st6", &TDefinition::st6),
        stateKey("st7", &TDefinition::st7),
        stateKey("st8", &TDefinition::st8),
        stateKey("st9", &TDefinition::st9),
        {kFiles, "stcommon", &TDefinition::stcommon, "", "", false},
        {kArcade, "intro.storyboard", &TDefinition::intro_storyboard, "", "", false},
        {kArcade, "ending.storyboard", &TDefinition::ending_storyboard, "", "", false},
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
    def.pal.clear();
    def.lines = IniFile();
}

void readDefinition(TDefinition& def, IniFile lines, const std::string& today) {
    for (const auto& k : definitionKeys()) {
        const std::string fallback = k.missingDefault ? k.missingDefault : today;
        def.*k.field = definitionValue(lines, k.section, k.key, !k.quoted, fallback);
        if (k.field == &TDefinition::stcommon) {
            def.pal.clear();
            for (std::size_t n = 1; n <= kReadPalettes; ++n)
                def.pal.push_back(definitionValue(lines, kFiles, paletteKey(n), true, ""));
        }
    }
    def.lines = std::move(lines);
}

void OpenDEF(TDefinition& def, const QString& fileName, const std::string& today) {
    readDefinition(def, IniFile::load(fileName), today);
}

void writeDefinition(const TDefinition& def, IniFile& ini) {
    const std::string header = headerSection();
    ini.writeString(header, "Home Page", product::kWebAddress);
    ini.writeString(header, "E-mail", product::kAuthorEmail);
    const char* previous = nullptr;  // the key written last, in its section
    for (const auto& k : definitionKeys()) {
        const std::string& v = def.*k.field;
        if (k.onlyWhenUsed && v.empty() && !ini.value(k.section, k.key)) continue;
        IniFile::WriteOptions at;
        if (k.onlyWhenUsed && previous) at.after = previous;
        ini.writeString(k.section, k.key, withComment(ini, k.section, k.key, written(v, k.quoted), !k.quoted), at);
        previous = k.key;
        if (k.field == &TDefinition::stcommon) {
            for (std::size_t n = 1; n <= def.pal.size(); ++n) {
                const std::string key = paletteKey(n);
                ini.writeString(kFiles, key, withComment(ini, kFiles, key.c_str(), written(def.pal[n - 1], false), true));
            }
            // A palette taken out of the list is taken out of the file, which
            // would read it back otherwise.
            for (std::size_t n = def.pal.size() + 1; n <= kReadPalettes; ++n)
                ini.removeKey(kFiles, paletteKey(n));
        }
    }
}

std::string definitionText(const TDefinition& def) {
    IniFile ini = def.lines;
    writeDefinition(def, ini);
    return ini.text();
}

void WriteDEF(const TDefinition& def, const QString& fileName) {
    IniFile ini = def.lines.empty() ? IniFile::loadForUpdate(fileName) : def.lines;
    writeDefinition(def, ini);
    ini.save(fileName);
}

bool sameValues(const TDefinition& a, const TDefinition& b) {
    for (const auto& k : definitionKeys())
        if (a.*k.field != b.*k.field) return false;
    return a.pal == b.pal;
}

bool TDefinition::operator==(const TDefinition& other) const {
    return sameValues(*this, other) && (lines == other.lines || definitionText(*this) == definitionText(other));
}

std::vector<std::string> keptSections(const TDefinition& def) {
    // The first section of each of these names is the definition's own.
    std::vector<std::string> own = {kInfo, kFiles, kArcade, headerSection()};
    std::vector<std::string> kept;
    for (const std::string& name : def.lines.sectionNames()) {
        auto first = std::find_if(own.begin(), own.end(), [&](const std::string& o) { return IniFile::sameName(o, name); });
        if (first != own.end())
            own.erase(first);
        else
            kept.push_back(name);
    }
    return kept;
}

}  // namespace tessaron
