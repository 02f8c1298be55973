#include "core/character/CharacterCheck.h"

#include "core/character/CheckContext.h"
#include "core/definition/DocumentKind.h"

#include <QFileInfo>

// The rules, in the order their findings come:
//  1. every file the DEF names exists (found as opening a character finds
//     it) and reads; each line its reader cannot read is a warning;
//  2. a frame names a sprite (group, image) that the SFF does not hold, -1
//     aside (error); two actions have one number (error);
//  3. two sprites of the SFF, or two sounds of the SND, have one pair (warning);
//  4. in the character's own state files (not the common states file, which
//     the engine's own characters share): "anim =" of a statedef and the
//     value of ChangeAnim / ChangeAnim2 name an action the AIR does not hold;
//     PlaySnd names a sound of the character (no "F" or "S" prefix) that the
//     SND does not hold; ChangeState / SelfState name a state no state file
//     defines; a trigger's command = "name" names a command the CMD does not
//     define (errors). Only literal values are checked: an expression is
//     not evaluated and gives no finding;
//  5. an action the engine requires is missing from the AIR (warning); a
//     sprite that no frame uses, outside the groups the engine shows by
//     itself (note).
namespace tessaron {

namespace check {

std::string Context::nameOf(CharacterFileKind kind) const {
    using K = CharacterFileKind;
    if (kind == K::Definition) return QFileInfo(c.defFile).fileName().toStdString();  // a path: UTF-8 already
    const TDefinition* d = c.definition;
    const std::string* name = nullptr;
    if (d) {
        switch (kind) {
        case K::Animations: name = &d->anim; break;
        case K::Sprites: name = &d->sprite; break;
        case K::Sounds: name = &d->sound; break;
        case K::Commands: name = &d->cmd; break;
        case K::Constants: name = &d->cns; break;
        case K::States: name = &d->st; break;
        case K::CommonStates: name = &d->stcommon; break;
        default: break;
        }
    }
    // A file the DEF leaves unnamed is called after its kind.
    return name && !name->empty() ? utf8(*name) : std::string(documentKindRow(documentKindOf(kind)).name);
}

std::string utf8(std::string_view fileText) { return textOfName(fileText).toStdString(); }

std::string actionText(std::int32_t number) {
    return said(Mensagens::tr("ação %1", "character.actionItem").arg(number));
}

std::string spriteText(long group, long number) {
    return said(Mensagens::tr("sprite %1,%2", "character.spriteItem").arg(group).arg(number));
}

std::string soundText(long group, long number) {
    return said(Mensagens::tr("som %1,%2", "character.soundItem").arg(group).arg(number));
}

namespace {

using K = CharacterFileKind;

// Without these the engine cannot load the character.
bool isRequiredKind(K kind) { return kind != K::CommonStates && kind != K::Palette && kind != K::Storyboard; }

}  // namespace

void checkFiles(Context& ctx) {
    for (const OpenedFile& f : ctx.c.files) {
        const FindingLevel level = isRequiredKind(f.file.kind) ? FindingLevel::Error : FindingLevel::Warning;
        const QString key = arg8(f.file.key);
        const QString path = f.file.path;
        if (f.outcome == OpenedFile::Outcome::Failed) {
            QString message;
            // A name that is there but cannot be read (a folder, a device) is
            // said to be what it is by the reader's error.
            if (!QFileInfo::exists(f.file.path))
                message = f.file.kind == K::CommonStates
                              ? Mensagens::tr("o arquivo que \"%1\" indica não existe (procurado em %2, ao lado do "
                                              "char e na pasta de dados do engine)",
                                              "character.commonStatesMissing")
                                    .arg(key, path)
                              : Mensagens::tr("o arquivo que \"%1\" indica não existe (procurado em %2)",
                                              "character.fileMissing")
                                    .arg(key, path);
            else
                message = Mensagens::tr("o arquivo não pôde ser lido: %1", "character.unreadable").arg(arg8(f.error));
            ctx.add(level, f.file.kind, utf8(f.file.name), 0, {}, said(message));
        }
        for (int line : f.warnings)
            ctx.add(FindingLevel::Warning, f.file.kind, utf8(f.file.name), line, {},
                    said(Mensagens::tr("a linha não pôde ser lida e foi ignorada", "character.lineSkipped")));
    }
}

}  // namespace check

std::vector<Finding> checkCharacter(const CharacterDocuments& character) {
    check::Context ctx(character);
    check::checkFiles(ctx);
    check::checkAnimations(ctx);
    check::checkPairs(ctx);
    check::checkStates(ctx);
    check::checkEngineNeeds(ctx);
    return std::move(ctx.findings);
}

CharacterDocuments documentsOf(const OpenedCharacter& c) {
    CharacterDocuments d;
    d.defFile = c.defFile;
    d.definition = &c.definition;
    d.files = c.files;
    if (c.opened(CharacterFileKind::Animations)) {
        d.air = &c.air;
        d.airLines = &c.airLines;
    }
    if (c.opened(CharacterFileKind::Sprites)) d.sff = &c.sff;
    if (c.opened(CharacterFileKind::Sounds)) d.snd = &c.snd;
    if (c.opened(CharacterFileKind::Commands)) {
        d.cmd = &c.cmd;
        d.cmdLines = &c.cmdLines;
    }
    if (c.opened(CharacterFileKind::Constants)) d.cns = {&c.cns, &c.cnsLines};
    for (const StatesFile& s : c.states) d.states.push_back({{&s.doc, &s.lines}, s.name});
    if (c.opened(CharacterFileKind::CommonStates)) d.common = {&c.common, &c.commonLines};
    return d;
}

std::vector<Finding> checkCharacterFiles(const QString& defFile) {
    const OpenedCharacter c = openCharacter(defFile, OpenMode::EveryFile);
    return checkCharacter(documentsOf(c));
}

const char* levelName(FindingLevel level) {
    switch (level) {
    case FindingLevel::Error: return "error";
    case FindingLevel::Warning: return "warning";
    case FindingLevel::Note: return "note";
    }
    return "";
}

QString levelText(FindingLevel level) {
    switch (level) {
    case FindingLevel::Error: return Mensagens::tr("erro", "check.error");
    case FindingLevel::Warning: return Mensagens::tr("aviso", "check.warning");
    case FindingLevel::Note: return Mensagens::tr("nota", "check.note");
    }
    return {};
}

std::string findingLine(const Finding& f) {
    std::string out = levelText(f.level).toStdString() + ": " + f.file;
    if (f.line > 0) out += ":" + std::to_string(f.line);
    out += ": ";
    if (!f.item.text.empty()) out += f.item.text + ": ";
    return out + f.message;
}

}  // namespace tessaron
