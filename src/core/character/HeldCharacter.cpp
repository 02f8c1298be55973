#include "core/character/CharacterCheck.h"

// The check of a character as the windows hold it: which of their documents
// are the character's, and the reading of the rest.
namespace tessaron {

namespace {

using K = CharacterFileKind;

// The file of the held document that may stand for a file of that kind;
// nullptr where no window holds one.
const QString* heldFileOf(const HeldDocuments& h, K kind) {
    switch (kind) {
    case K::Animations: return h.air ? &h.airFile : nullptr;
    case K::Sprites: return h.sff ? &h.sffFile : nullptr;
    case K::Sounds: return h.snd ? &h.sndFile : nullptr;
    case K::Commands: return h.cmd ? &h.cmdFile : nullptr;
    case K::Constants:
    case K::States: return h.cns ? &h.cnsFile : nullptr;
    case K::Palette: return &h.paletteFile;
    default: return nullptr;
    }
}

}  // namespace

bool holdsCharacterFile(const QString& documentFile, const CharacterFile& file, const QString& openedFrom) {
    if (documentFile.isEmpty()) return false;
    if (sameFile(documentFile, file.path)) return true;
    return !openedFrom.isEmpty() && sameFile(documentFile, findCharacterFile(openedFrom, file.name));
}

std::vector<Finding> checkHeldCharacter(const QString& defFile, const TDefinition& definition,
                                        const HeldDocuments& held) {
    auto holds = [&held](const CharacterFile& file) {
        const QString* heldFile = heldFileOf(held, file.kind);
        return heldFile && holdsCharacterFile(*heldFile, file, held.openedFrom);
    };
    const OpenedCharacter read = openNamedFiles(defFile, definition, holds);
    CharacterDocuments d = documentsOf(read);
    d.definition = &definition;
    // A held document takes the place of the empty one of its entry.
    bool statesHeld = false;
    for (const OpenedFile& f : read.files) {
        if (!holds(f.file)) continue;
        switch (f.file.kind) {
        case K::Animations:
            d.air = held.air;
            d.airLines = held.airLines;
            break;
        case K::Sprites: d.sff = held.sff; break;
        case K::Sounds: d.snd = held.snd; break;
        case K::Commands:
            d.cmd = held.cmd;
            d.cmdLines = held.cmdLines;
            break;
        case K::Constants:
            d.cns = {held.cns, held.cnsLines};
            statesHeld = true;
            break;
        case K::States:
            // The constants window's file named as a state file, but not as "cns".
            if (!statesHeld) d.states.push_back({{held.cns, held.cnsLines}, f.file.name});
            statesHeld = true;
            break;
        default: break;
        }
    }
    return checkCharacter(d);
}

}  // namespace tessaron
