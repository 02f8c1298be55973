#include "core/character/OpenedCharacter.h"

#include "core/common/Error.h"
#include "core/common/FileIO.h"
#include "core/definition/IniFile.h"
#include "core/palettes/PaletteFile.h"

namespace tessaron {

namespace {

using K = CharacterFileKind;

void openOne(OpenedCharacter& c, OpenedFile& f) {
    const QString& path = f.file.path;
    const text::WarningHandler warn = [&f](int line) { f.warnings.push_back(line); };
    switch (f.file.kind) {
    case K::Animations: c.air.LoadFromFile(path, warn, &c.airLines); break;
    // The engine takes no sprite or sound file without its signature.
    case K::Sprites:
        c.sff.Load(path);
        if (!c.sff.hasSignature()) throw Error(notSpriteFileText(path));
        break;
    case K::Sounds:
        if (!c.snd.LoadFromFile(path)) throw Error(notSoundFileText(path));
        break;
    case K::Commands: c.cmd.LoadFromFile(path, warn, &c.cmdLines); break;
    case K::Constants: c.cns.LoadFromFile(path, warn, &c.cnsLines); break;
    case K::States: {
        // Most characters keep their states in the constants file, and some
        // name one file twice: each file is read once.
        for (const OpenedFile& before : c.files) {
            if (&before == &f) break;
            const bool states = before.file.kind == K::Constants || before.file.kind == K::States;
            if (!states || !sameFile(before.file.path, path)) continue;
            if (before.outcome == OpenedFile::Outcome::Failed) throw Error(before.error);
            return;
        }
        StatesFile read{f.file.name, {}, {}};
        read.doc.LoadFromFile(path, warn, &read.lines);
        c.states.push_back(std::move(read));
        break;
    }
    case K::CommonStates: c.common.LoadFromFile(path, warn, &c.commonLines); break;
    case K::Palette: {
        PaletteBlock palette;
        palette::LoadFromFile(palette, path);
        break;
    }
    case K::Storyboard: readWholeTextFile(path); break;
    case K::Definition: break;
    }
}

// What a file that failed had read is of no use and would only hold memory
// (all of it, when memory ran out) while the other files are read. (A
// states file that fails is not kept.)
void dropDocument(OpenedCharacter& c, CharacterFileKind kind) {
    switch (kind) {
    case K::Animations: c.air = {}, c.airLines = {}; break;
    case K::Sprites: c.sff = {}; break;
    case K::Sounds: c.snd = {}; break;
    case K::Commands: c.cmd = {}, c.cmdLines = {}; break;
    case K::Constants: c.cns = {}, c.cnsLines = {}; break;
    case K::CommonStates: c.common = {}, c.commonLines = {}; break;
    default: break;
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

bool OpenedCharacter::opened(CharacterFileKind kind) const {
    const OpenedFile* f = find(kind);
    return f && f->outcome == OpenedFile::Outcome::Opened;
}

namespace {

// Reads the files in c.files in their order; EveryFile goes on past a file
// that fails. A file that `held` says the caller holds is not read.
void openFiles(OpenedCharacter& c, bool every, const std::function<bool(const CharacterFile&)>& held) {
    for (OpenedFile& f : c.files) {
        try {
            if (!held || !held(f.file)) readingFile(f.file.path, [&] { openOne(c, f); });
            f.outcome = OpenedFile::Outcome::Opened;
        } catch (const Error& e) {
            f.outcome = OpenedFile::Outcome::Failed;
            f.error = e.what();
            dropDocument(c, f.file.kind);
            if (!every) break;
        }
    }
}

}  // namespace

OpenedCharacter openCharacter(const QString& defFile, OpenMode mode) {
    OpenedCharacter c;
    c.defFile = defFile;
    readDefinition(c.definition, IniFile(readWholeTextFile(defFile)), todayShortDate());
    const bool every = mode == OpenMode::EveryFile;
    for (CharacterFile& file : every ? namedFiles(c.definition, defFile) : filesToOpen(c.definition, defFile))
        c.files.emplace_back().file = std::move(file);
    openFiles(c, every, {});
    return c;
}

OpenedCharacter openNamedFiles(const QString& defFile, const TDefinition& definition,
                               const std::function<bool(const CharacterFile&)>& held) {
    OpenedCharacter c;
    c.defFile = defFile;
    c.definition = definition;
    for (CharacterFile& file : namedFiles(definition, defFile)) c.files.emplace_back().file = std::move(file);
    openFiles(c, true, held);
    return c;
}

}  // namespace tessaron
