#pragma once

#include "core/commands/LineRules.h"
#include "core/common/KeptLines.h"

#include <string>
#include <vector>

namespace tessaron {

// A line a block keeps among its own written lines: it stands before the
// block's line number `before` (a line of its Triggers text, a constant key
// in the order of its table), or after all of them when `before` is past the
// last.
struct AnchoredLine {
    int before = 0;
    std::string line;

    friend bool operator==(const AnchoredLine&, const AnchoredLine&) = default;
};
using AnchoredLines = std::vector<AnchoredLine>;

}  // namespace tessaron

namespace tessaron::commands {

// The places of a read where the lines no block reads are kept: slot 0 is
// the document's own, every other slot is one block (a command, a statedef,
// a state, a constants section) that the reader numbers as it reads.
class KeptLineSlots {
public:
    static constexpr int kDocument = 0;
    static constexpr int kAfterAll = 1 << 30;

    // Opens a slot. `sectionLike`: the block ends where an unknown section
    // begins (a line that looks like a header, with the comments just above
    // it), and the section goes to the document; a state ends only where the
    // next block begins.
    int add(bool sectionLike) {
        sectionLike_.push_back(sectionLike);
        return int(sectionLike_.size()) - 1;
    }

    struct Kept {
        int line;    // index in the working lines
        int before;  // the anchor: that of the next line the slot owns, else kAfterAll
    };
    // Gives every line that no block owns and that is not blank to the slot
    // of the nearest owned line above it; returns each slot's lines in file order.
    std::vector<std::vector<Kept>> assign(const WorkingLines& lines, bool (*isComment)(std::string_view raw)) const;

private:
    std::vector<bool> sectionLike_{false};
};

// The kept lines of a slot as a block holds them.
text::KeptLines linesOf(const WorkingLines& lines, const std::vector<KeptLineSlots::Kept>& kept);
// Those of a block, by their anchors (see writeAnchored).
AnchoredLines anchoredLinesOf(const WorkingLines& lines, const std::vector<KeptLineSlots::Kept>& kept);

// Comment lines that a block would write last, with nothing of its own after
// them, would be taken by the comment walk of the next block on the next
// read. They move into the block's own comment (above its header) instead.
void foldTrailingComments(text::KeptLines& kept, std::string& comment, bool (*isComment)(std::string_view raw));
// The same for lines kept among `ownLines` own lines written as
// writeAnchored writes them; `hasBefore0` says that something is written
// between the lines anchored at 0 and the first own line.
void foldTrailingComments(AnchoredLines& kept, int ownLines, bool hasBefore0, std::string& comment,
                          bool (*isComment)(std::string_view raw));
// The trailing comment lines of the document's own kept lines, which stand
// before the first block written: they join that block's comment in front.
void foldLeadingComments(text::KeptLines& kept, std::string& comment, bool (*isComment)(std::string_view raw));

// Writes the block's own lines (CR LF ended) with its kept lines at their
// anchors: those anchored at 0, then `before0` (a state's type and value
// lines), then each own line k preceded by those anchored at k (k > 0), then
// the lines anchored past the last own line.
// How many of the document's first kept lines stood above every block: those
// before its first header, without the comment lines just above that header,
// which go with it. Written after a block, they would be read as its own.
std::size_t linesAboveEveryBlock(const text::KeptLines& kept, bool (*isComment)(std::string_view raw));

void writeAnchored(std::string& out, std::string_view ownLines, const AnchoredLines& kept,
                   const std::string& before0 = {});
void writeKept(std::string& out, const text::KeptLines& kept);

}  // namespace tessaron::commands
