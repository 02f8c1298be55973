#pragma once

#include "core/character/CharacterCheck.h"

namespace tessaron::testing {

// The documents of a character read from disk as the windows would hold
// them after opening it: each with the file it was read from.
inline HeldDocuments heldAsRead(const OpenedCharacter& c) {
    using K = CharacterFileKind;
    HeldDocuments held;
    for (const OpenedFile& f : c.files) {
        const QString& path = f.file.path;
        switch (f.file.kind) {
        case K::Animations:
            held.air = &c.air;
            held.airFile = path;
            break;
        case K::Sprites:
            held.sff = &c.sff;
            held.sffFile = path;
            break;
        case K::Sounds:
            held.snd = &c.snd;
            held.sndFile = path;
            break;
        case K::Commands:
            held.cmd = &c.cmd;
            held.cmdFile = path;
            break;
        case K::Constants:
            held.cns = &c.cns;
            held.cnsFile = path;
            break;
        default: break;
        }
    }
    return held;
}

}  // namespace tessaron::testing
