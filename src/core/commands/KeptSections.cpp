#include "core/commands/KeptSections.h"

#include "core/commands/LineRules.h"

namespace tessaron {

namespace {

// The name between a header's "[" and its "]" (or the end of the line
// before its comment), blanks around it left out.
std::string sectionName(std::string_view line) {
    std::string_view inside = text::trimLeft(text::cutAtComment(line));
    inside.remove_prefix(1);
    return std::string(text::trim(inside.substr(0, inside.find(']'))));
}

// Every kept section of the document stands among its own kept lines: the
// readers give a block's lines to the document where a header ends it.
std::vector<std::string> sectionsAmong(const text::KeptLines& kept) {
    std::vector<std::string> names;
    for (const std::string& line : kept)
        if (commands::beginsWith(text::trimLeft(line), "[")) names.push_back(sectionName(line));
    return names;
}

}  // namespace

std::vector<std::string> keptSections(const TCMD& doc) { return sectionsAmong(doc.Kept); }
std::vector<std::string> keptSections(const TCNS& doc) { return sectionsAmong(doc.Kept); }

}  // namespace tessaron
