#include "character/OpenedCharacter.h"

#include "common/Error.h"
#include "common/FileIO.h"
#include "definition/IniFile.h"

namespace tessaron {

namespace {

void openOne(OpenedCharacter& c, OpenedFile& f) {
    const QString& path = f.file.path;
    const text::WarningHandler warn = [&f](int line) { f.warnings.push_back(line); };
    switch (f.file.kind) {
    case CharacterFileKind::Animations: c.air.LoadFromFile(path, warn); break;
    case CharacterFileKind::Sprites: c.sff.Load(path); break;
    case CharacterFileKind::Sounds: c.snd.LoadFromFile(path); break;
    case CharacterFileKind::Commands: c.cmd.LoadFromFile(path, warn); break;
    case CharacterFileKind::Constants: c.cns.LoadFromFile(path, warn); break;
    default: break;  // opening a character opens no other kind
    }
}

}  // namespace

bool OpenedCharacter::complete() const {
    for (const OpenedFile& f : files)
        if (f.outcome != OpenedFile::Outcome::Opened) return false;
    return true;
}

const OpenedFile* OpenedCharacter::find(CharacterFileKind kind) const {
    for (const OpenedFile& f : files)
        if (f.file.kind == kind) return &f;
    return nullptr;
}

OpenedCharacter openCharacter(const QString& defFile) {
    OpenedCharacter c;
    c.defFile = defFile;
    readDefinition(c.definition, IniFile(readWholeTextFile(defFile)), todayShortDate());
    for (CharacterFile& file : filesToOpen(c.definition, defFile)) c.files.emplace_back().file = std::move(file);
    for (OpenedFile& f : c.files) {
        try {
            openOne(c, f);
            f.outcome = OpenedFile::Outcome::Opened;
        } catch (const Error& e) {
            f.outcome = OpenedFile::Outcome::Failed;
            f.error = e.what();
            break;
        }
    }
    return c;
}

}  // namespace tessaron
