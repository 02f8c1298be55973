#pragma once

#include "core/character/CharacterCheck.h"
#include "core/common/Messages.h"

#include <cstdint>

#include <string>
#include <string_view>
#include <vector>

// What the rules of the character check share.
namespace tessaron::check {

class Context {
public:
    explicit Context(const CharacterDocuments& character) : c(character) {}

    const CharacterDocuments& c;
    std::vector<Finding> findings;

    void add(FindingLevel level, CharacterFileKind kind, std::string file, int line, FindingItem item,
             std::string message) {
        findings.push_back({level, kind, std::move(file), line, std::move(item), std::move(message)});
    }
    // In the document of that kind, which the DEF names once.
    void add(FindingLevel level, CharacterFileKind kind, int line, FindingItem item, std::string message) {
        add(level, kind, nameOf(kind), line, std::move(item), std::move(message));
    }
    // The file's name as the DEF gives it ("kfm.air").
    std::string nameOf(CharacterFileKind kind) const;
};

// The rules, each over the documents it needs; a rule whose documents are
// not given finds nothing.
void checkFiles(Context& ctx);          // every named file exists and reads; parse warnings
void checkAnimations(Context& ctx);     // frames' sprites, actions of one number twice
void checkPairs(Context& ctx);          // sprite and sound pairs that occur twice
void checkStates(Context& ctx);         // anim, ChangeAnim, PlaySnd, ChangeState, SelfState, command
void checkEngineNeeds(Context& ctx);    // required actions; sprites that no frame uses

// Findings hold UTF-8 text; names taken from the files are 8-bit text.
std::string utf8(std::string_view fileText);

// A message of a finding, in the language in use, as the UTF-8 a finding holds.
inline std::string said(const QString& message) { return message.toStdString(); }

// Texts of items.
std::string actionText(std::int32_t number);       // "ação 200"
std::string spriteText(long group, long number);  // "sprite 200,9"
std::string soundText(long group, long number);   // "som 5,0"

}  // namespace tessaron::check
