#include "core/definition/CharacterFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace tessaron {

namespace {

using K = CharacterFileKind;

struct FileKey {
    const char* key;
    K kind;
    std::string TDefinition::*field;
};

// The order in which a whole character is opened.
constexpr FileKey kOpened[] = {
    {"anim", K::Animations, &TDefinition::anim},  {"sprite", K::Sprites, &TDefinition::sprite},
    {"sound", K::Sounds, &TDefinition::sound},     {"cmd", K::Commands, &TDefinition::cmd},
    {"cns", K::Constants, &TDefinition::cns},
};

// The state files, in the order the engine reads them.
constexpr FileKey kStates[] = {
    {"st", K::States, &TDefinition::st}, {"st0", K::States, &TDefinition::st0},
    {"st1", K::States, &TDefinition::st1},   {"st2", K::States, &TDefinition::st2},
    {"st3", K::States, &TDefinition::st3},   {"st4", K::States, &TDefinition::st4},
    {"st5", K::States, &TDefinition::st5},   {"st6", K::States, &TDefinition::st6},
    {"st7", K::States, &TDefinition::st7},   {"st8", K::States, &TDefinition::st8},
    {"st9", K::States, &TDefinition::st9},
};

QString joined(const QString& folder, const QString& part) {
    if (folder.isEmpty()) return part;
    return folder.endsWith('/') ? folder + part : folder + '/' + part;
}

// The entry of folder whose name equals part but for letter case; the first
// in name order when there are several.
QString entryIgnoringCase(const QString& folder, const QString& part) {
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& e : entries)
        if (e.compare(part, Qt::CaseInsensitive) == 0) return e;
    return {};
}

// The folder that holds at, by name: "a/b" gives "a/", "b" gives "".
QString lexicalParent(QString at) {
    if (at.endsWith('/') && at.size() > 1) at.chop(1);
    return at.left(at.lastIndexOf('/') + 1);
}

CharacterFile located(const FileKey& k, const TDefinition& def, const QString& defFile) {
    const std::string& name = def.*k.field;
    return {k.key, k.kind, name, findCharacterFile(defFile, name)};
}

}  // namespace

QString textOfName(std::string_view name) {
    const QByteArrayView bytes(name.data(), qsizetype(name.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString out = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : out;
}

QString findCharacterFile(const QString& defFile, std::string_view name) {
    QString rel = textOfName(name);
    rel.replace('\\', '/');
    // The folder D of the DEF, empty when its name has no folder.
    const qsizetype slash = defFile.lastIndexOf('/');
    QString at = rel.startsWith('/') ? QStringLiteral("/") : (slash < 0 ? QString() : defFile.left(slash + 1));
    for (const QString& part : rel.split('/', Qt::SkipEmptyParts)) {
        // The engine goes up by name: "sub\..\x" is "x" even where there is
        // no "sub" for the system to go through.
        if (part == ".." && !at.isEmpty() && !QFileInfo::exists(at)) {
            at = lexicalParent(at);
            continue;
        }
        const QString exact = joined(at, part);
        if (part == "." || part == ".." || QFileInfo::exists(exact)) {
            at = exact;
            continue;
        }
        const QString match = entryIgnoringCase(at, part);
        at = match.isEmpty() ? exact : joined(at, match);
    }
    return at;
}

bool sameFile(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty()) return false;
    const QFileInfo ia(a), ib(b);
    const QString ca = ia.canonicalFilePath(), cb = ib.canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty()) return ca == cb;
    return QDir::cleanPath(ia.absoluteFilePath()) == QDir::cleanPath(ib.absoluteFilePath());
}

QString findCommonStatesFile(const QString& defFile, std::string_view name) {
    const QString beside = findCharacterFile(defFile, name);
    if (QFileInfo(beside).isFile()) return beside;
    // chars/<character>/x.def → data/
    const QString dataDef = QFileInfo(defFile).absolutePath() + "/../../data/x.def";
    const QString inData = findCharacterFile(QDir::cleanPath(dataDef), name);
    return QFileInfo(inData).isFile() ? inData : beside;
}

std::vector<CharacterFile> filesToOpen(const TDefinition& def, const QString& defFile) {
    std::vector<CharacterFile> out;
    for (const FileKey& k : kOpened)
        if (!(def.*k.field).empty()) out.push_back(located(k, def, defFile));
    return out;
}

std::vector<CharacterFile> namedFiles(const TDefinition& def, const QString& defFile) {
    std::vector<CharacterFile> out = filesToOpen(def, defFile);
    for (const FileKey& k : kStates)
        if (!(def.*k.field).empty()) out.push_back(located(k, def, defFile));
    if (!def.stcommon.empty())
        out.push_back({"stcommon", K::CommonStates, def.stcommon, findCommonStatesFile(defFile, def.stcommon)});
    for (std::size_t n = 0; n < def.pal.size(); ++n) {
        const std::string& name = def.pal[n];
        if (!name.empty())
            out.push_back({"pal" + std::to_string(n + 1), K::Palette, name, findCharacterFile(defFile, name)});
    }
    if (!def.intro_storyboard.empty())
        out.push_back(located({"intro.storyboard", K::Storyboard, &TDefinition::intro_storyboard}, def, defFile));
    if (!def.ending_storyboard.empty())
        out.push_back(located({"ending.storyboard", K::Storyboard, &TDefinition::ending_storyboard}, def, defFile));
    return out;
}

}  // namespace tessaron
