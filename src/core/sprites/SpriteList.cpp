/*
 * Edits the sprite list while keeping links, which are stored as list positions, pointing at the
 * same sprites. Insertions renumber the links before the new records go in, so the newcomers' own
 * links stay as given; removals and moves renumber afterwards. A link counts only in a sprite
 * without data, and sprite 0 ends every chain. Sprites are held by pointer, so shifting the list
 * does not move the sprites themselves.
 */
#include "core/common/Messages.h"
#include "core/sprites/SFF.h"

#include "core/common/FileIO.h"
#include "core/sprites/SpriteOfPicture.h"
#include "core/sprites/TrueColourSprites.h"
#include "core/sprites/StoredPictures.h"

#include <algorithm>
#include <iterator>

namespace tessaron {

namespace {

void checkIndex(const TSFF& sff, int index) {
    if (index < 0 || index >= sff.count()) throw Error(kNotFoundText.text());
}

// Leaves out the picture data and V2Palette; DuplicateSprite adds them when the copy is to have
// its own picture.
std::unique_ptr<TSFFSprite> headerCopy(const TSFFSprite& s) {
    auto copy = std::make_unique<TSFFSprite>();
    copy->NextOffset = s.NextOffset;
    copy->DataLength = s.DataLength;
    copy->AxisX = s.AxisX;
    copy->AxisY = s.AxisY;
    copy->Group = s.Group;
    copy->ImageNo = s.ImageNo;
    copy->LinkIndex = s.LinkIndex;
    copy->SamePalette = s.SamePalette;
    copy->CommentLength = s.CommentLength;
    copy->CommentChars = s.CommentChars;
    return copy;
}

// Every sprite without data whose link names a position that moves gets the
// sprite's new position.
template <class NewPosition>
void renumberLinks(std::vector<std::unique_ptr<TSFFSprite>>& sprites, NewPosition newPosition) {
    for (auto& s : sprites) {
        if (s->hasData()) continue;
        // The wider type lets a position pass 65535 without wrapping; a result that does not fit
        // 16 bits leaves the link as it was.
        const long long to = newPosition(s->LinkIndex);
        if (to >= 0 && to <= 0xFFFF) s->LinkIndex = std::uint16_t(to);
    }
}

void makeRoomForLinks(std::vector<std::unique_ptr<TSFFSprite>>& sprites, int at, int n) {
    // With at 3 and n 2, a link to 3 becomes 5 and a link to 2 stays.
    renumberLinks(sprites, [at, n](long long link) { return link >= at ? link + n : link; });
}

}  // namespace

TSFFSprite& TSFF::sprite(int index) {
    checkIndex(*this, index);
    return *Sprites[std::size_t(index)];
}

const TSFFSprite& TSFF::sprite(int index) const {
    checkIndex(*this, index);
    return *Sprites[std::size_t(index)];
}

int TSFF::FindSprite(std::uint16_t group, std::uint16_t image) const {
    for (std::size_t i = 0; i < Sprites.size(); ++i)
        if (Sprites[i]->Group == group && Sprites[i]->ImageNo == image) return int(i);
    return -1;
}

int TSFF::ResolveLink(int index) const {
    // A chain longer than the list has visited some sprite twice.
    for (int steps = 0; steps <= count(); ++steps) {
        if (index < 0 || index >= count()) return -1;
        const TSFFSprite& s = *Sprites[std::size_t(index)];
        // Sprite 0 is returned even without data, so callers have to check. A dataless sprite 4
        // linking to itself uses up the steps and gives -1.
        if (index == 0 || s.hasData()) return index;
        index = s.LinkIndex;
    }
    return -1;
}

TSFFSprite& TSFF::InsertSprite(int currentPosition, const QString& pictureFile) {
    // The picture is made before any link changes, so an exception here leaves the list as it was.
    auto s = std::make_unique<TSFFSprite>(SpriteOfPicture(pictureFile, keepsTrueColour(*this)));
    // Position -1 inserts at the front; one past the end appends.
    const int at = std::clamp(currentPosition + 1, 0, count());
    makeRoomForLinks(Sprites, at, 1);
    return **Sprites.insert(Sprites.begin() + at, std::move(s));
}

void TSFF::InsertSprites(int at, std::vector<TSFFSprite> sprites) {
    if (at < 0 || at > count()) throw Error(kNotFoundText.text());
    const int n = int(sprites.size());
    makeRoomForLinks(Sprites, at, n);
    std::vector<std::unique_ptr<TSFFSprite>> records;
    records.reserve(sprites.size());
    for (TSFFSprite& s : sprites) records.push_back(std::make_unique<TSFFSprite>(std::move(s)));
    Sprites.insert(Sprites.begin() + at, std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
}

void TSFF::RemoveSprites(int at, int n) {
    if (n <= 0) return;
    checkIndex(*this, at);
    // Checking both ends covers the whole range before anything is erased.
    checkIndex(*this, at + n - 1);
    Sprites.erase(Sprites.begin() + at, Sprites.begin() + at + n);
    // After removing 3 sprites at 2, a link to 7 becomes 4.
    renumberLinks(Sprites, [at, n](long long link) { return link >= at + n ? link - n : link; });
}

std::vector<int> TSFF::LinkedTo(int index) const {
    std::vector<int> linked;
    // Starts at 1 because the link of sprite 0 is not followed. Only direct links count, not
    // longer chains.
    for (int i = 1; i < count(); ++i) {
        const TSFFSprite& s = *Sprites[std::size_t(i)];
        if (i != index && !s.hasData() && s.LinkIndex == index) linked.push_back(i);
    }
    return linked;
}

void TSFF::DeleteSprite(int index) {
    checkIndex(*this, index);
    // Collected before the erase, while links still carry the old numbers; these positions are old
    // ones too, which is why they go through after() below.
    const std::vector<int> linked = LinkedTo(index);
    const std::unique_ptr<TSFFSprite> removed = std::move(Sprites[std::size_t(index)]);
    Sprites.erase(Sprites.begin() + index);
    renumberLinks(Sprites, [index](long long link) { return link > index ? link - 1 : link; });
    if (linked.empty()) return;
    auto after = [index](int i) { return i > index ? i - 1 : i; };
    // Sprite 0 ends every chain: a chain that ended at the deleted one goes on to the new sprite 0.
    int link = 0;
    if (removed->hasData()) {
        // The first linked sprite inherits the picture and the others link to it. Deleting 2,
        // linked from 4 and 6, gives the data to old 4, now 3; old 6, now 5, links to 3.
        TSFFSprite& heir = *Sprites[std::size_t(after(linked.front()))];
        heir.PcxData = removed->PcxData;
        heir.V2Data = removed->V2Data;
        heir.V2Palette = removed->V2Palette;
        // Goes with the data, since it tells whether that data carries its own palette.
        heir.SamePalette = removed->SamePalette;
        heir.LinkIndex = 0;
        link = after(linked.front());
    } else if (index != 0 && removed->LinkIndex != index) {
        // The removed sprite was out of the list during the renumbering, so its link still needs
        // the shift. Passing it on keeps the chain joined; a link to itself falls back to 0.
        link = removed->LinkIndex > index ? removed->LinkIndex - 1 : removed->LinkIndex;
    }
    for (int i : linked) {
        TSFFSprite& s = *Sprites[std::size_t(after(i))];
        // The heir has data by now and is skipped, so it does not link to itself.
        if (!s.hasData() && link <= 0xFFFF) s.LinkIndex = std::uint16_t(link);
    }
}

TSFFSprite& TSFF::DuplicateSprite(int index, DuplicateMode mode) {
    const TSFFSprite& source = sprite(index);
    auto copy = headerCopy(source);
    if (mode == DuplicateMode::Linked) {
        // A link is a 16-bit index; a sprite beyond it cannot be linked to.
        if (index > 0xFFFF) throw Error(kCannotDuplicateText.text());
        copy->LinkIndex = std::uint16_t(index);
    } else {
        if (!source.hasData()) throw Error(kCannotDuplicateText.text());
        copy->PcxData = source.PcxData;
        copy->V2Data = source.V2Data;
        copy->V2Palette = source.V2Palette;
    }
    // Runs after the checks that throw, so a refused duplicate changes nothing. Links to the
    // source keep their number, and those past it rise by one.
    makeRoomForLinks(Sprites, index + 1, 1);
    return **Sprites.insert(Sprites.begin() + index + 1, std::move(copy));
}

void TSFF::MoveSprite(int from, int to) {
    checkIndex(*this, from);
    checkIndex(*this, to);
    auto s = std::move(Sprites[std::size_t(from)]);
    Sprites.erase(Sprites.begin() + from);
    // The target is the position in the finished list, so it needs no correction for the erase.
    Sprites.insert(Sprites.begin() + to, std::move(s));
    renumberLinks(Sprites, [from, to](long long link) {
        // Moving 1 to 4 turns link 1 into 4 and links 2 to 4 into 1 to 3; moving back does the
        // reverse. The cast gives every return the same type, which the lambda needs.
        if (link == from) return (long long)to;
        if (from < to && link > from && link <= to) return link - 1;
        if (to < from && link >= to && link < from) return link + 1;
        return link;
    });
}

void TSFF::reset() {
    FileHeader.fill(0);
    Sprites.clear();
    V2Palettes.clear();
    // A new object rather than a cleared one: another holder of the old pointer keeps its
    // contents.
    Decoded = std::make_shared<StoredPictures>();
    // The list starts over with one default sprite, so position 0 exists.
    Sprites.push_back(std::make_unique<TSFFSprite>());
}

}  // namespace tessaron
