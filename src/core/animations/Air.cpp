/*
 * Turns an animation document into text and back. Loading passes the text to air::readActions and
 * appends the result to Actions and Preamble, so a second load adds to the first. Saving runs an
 * air::ActionWriter whose callback gathers the lines in one string; ActionText runs the same
 * writer with a callback that fills a vector, and InsertActionText reads such lines back in.
 */
#include "core/animations/Air.h"

#include "core/animations/AirReader.h"
#include "core/animations/AirWriter.h"
#include "core/common/Error.h"
#include "core/common/FileIO.h"
#include "core/common/Messages.h"
#include "core/common/Numbers.h"

#include <algorithm>
#include <iterator>

namespace tessaron {

namespace {
// The items of from at the end of to; into an empty list they move whole.
template <class List>
void appendMoved(List& to, List& from) {
    if (to.empty())
        to = std::move(from);
    else
        to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}
}  // namespace

void TAIR::LoadFromFile(const QString& path, const text::WarningHandler& warn, AirLines* lines) {
    LoadFromText(readWholeTextFile(path), warn, lines);
}

void TAIR::LoadFromText(std::string_view text, const text::WarningHandler& warn, AirLines* lines) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.starts_with(bom)) {
        text.remove_prefix(bom.size());
        // Tested before the appends below, while the lists still show the state before this load:
        // a marked file added to a document with content leaves its flag alone.
        if (Actions.empty() && Preamble.empty()) ByteOrderMark = true;
    }
    auto read = air::readActions(text::TextLines(text), warn, lines);
    // A file we wrote begins with our header, which is no comment of its first action.
    if (!read.actions.empty()) read.actions.front().Comment = text::withoutOwnHeader(read.actions.front().Comment);
    // Appended only after the header is stripped, since the first action read need not be the
    // first of Actions afterwards.
    appendMoved(Actions, read.actions);
    appendMoved(Preamble, read.preamble);
}

void TAIR::SaveToFile(const QString& path) const { writeFileAtomic(path, SaveToText()); }

namespace {
// The writer hands its target back untyped, so each callback must be paired with the type it casts
// to: a string here, a vector in pushLine.
void appendLine(void* to, std::string_view line) {
    auto* out = static_cast<std::string*>(to);
    out->append(line);
    out->append(text::kLineEnd);
}
void pushLine(void* to, std::string_view line) { static_cast<std::vector<std::string>*>(to)->emplace_back(line); }
}  // namespace

std::string TAIR::SaveToText() const {
    std::string out = ByteOrderMark ? "\xEF\xBB\xBF" : "";
    out += text::fileHeader();
    air::ActionWriter writer(appendLine, &out);
    writer.lines(Preamble);
    for (const TAIRAction& a : Actions) writer.action(a);
    appendLine(&out, {});
    return out;
}

int TAIR::FindAction(std::string_view text) const {
    // -32768 marks a text that is no number, so that text is searched as a name.
    const auto number = numbers::parseInt32AfterSpaces(text);
    // A number that no action has gives 0 without a search of the names. 0 is also the index of a
    // real first match and the result for an empty list, so check Actions before indexing with it.
    if (number && *number != -32768) {
        for (std::size_t i = 0; i < Actions.size(); ++i)
            if (Actions[i].Number == *number) return int(i);
        return 0;
    }
    const std::string needle = text::toLowerAscii(text);
    for (std::size_t i = 0; i < Actions.size(); ++i)
        if (text::toLowerAscii(Actions[i].Name).find(needle) != std::string::npos) return int(i);
    return 0;
}

namespace {
[[noreturn]] void outOfRange(int index) {
    throw Error(Mensagens::tr("Índice de lista fora dos limites (%1).", "animations.index").arg(index));
}
}  // namespace

std::vector<std::string> TAIR::ActionText(int index) const {
    if (index < 0 || std::size_t(index) >= Actions.size()) outOfRange(index);
    std::vector<std::string> lines;
    air::ActionWriter writer(pushLine, &lines);
    writer.action(Actions[std::size_t(index)]);
    lines.emplace_back();
    return lines;
}

int TAIR::InsertActionText(int index, const std::vector<std::string>& lines, const text::WarningHandler& warn) {
    // An index equal to the size is valid here, unlike in ActionText, and appends.
    if (index < 0 || std::size_t(index) > Actions.size()) outOfRange(index);
    // Lines that hold line ends count as the lines they show as.
    std::string text;
    for (const std::string& l : lines) text.append(l).append(text::kLineEnd);
    auto read = air::readActions(text::TextLines(text), warn).actions;
    // Reading A, B, C for index 2 puts C, B, A at 2, 3, 4, and the action that stood at 2 moves to
    // 5.
    std::reverse(read.begin(), read.end());
    Actions.insert(Actions.begin() + index, std::make_move_iterator(read.begin()),
                   std::make_move_iterator(read.end()));
    return int(read.size());
}

}  // namespace tessaron
