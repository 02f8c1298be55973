#include "common/Messages.h"
#include "sprites/SFF.h"

#include "common/FileIO.h"
#include "sprites/PictureFiles.h"

#include <QFileInfo>

namespace tessaron {

namespace {

void checkIndex(const TSFF& sff, int index) {
    if (index < 0 || index >= sff.count()) throw Error(kNotFoundText.text());
}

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
        if (index == 0 || s.hasData()) return index;
        index = s.LinkIndex;
    }
    return -1;
}

TSFFSprite& TSFF::InsertSprite(int currentPosition, const QString& pictureFile) {
    auto s = std::make_unique<TSFFSprite>();
    if (!pictureFile.isEmpty()) {
        s->PcxData = SpriteDataFromPictureFile(pictureFile);
        const bool taken = s->PcxData.has_value();
        // Data of no bytes would be saved as a linked sprite.
        if (s->PcxData && s->PcxData->empty()) s->PcxData.reset();
        if (taken) s->setComment(QFileInfo(pictureFile).fileName().toLatin1().toStdString());
    }
    const int at = std::clamp(currentPosition + 1, 0, count());
    return **Sprites.insert(Sprites.begin() + at, std::move(s));
}

void TSFF::DeleteSprite(int index) {
    checkIndex(*this, index);
    Sprites.erase(Sprites.begin() + index);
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
    }
    return **Sprites.insert(Sprites.begin() + index + 1, std::move(copy));
}

void TSFF::MoveSprite(int from, int to) {
    checkIndex(*this, from);
    checkIndex(*this, to);
    auto s = std::move(Sprites[std::size_t(from)]);
    Sprites.erase(Sprites.begin() + from);
    Sprites.insert(Sprites.begin() + to, std::move(s));
}

void TSFF::reset() {
    FileHeader.fill(0);
    Sprites.clear();
    V2Palettes.clear();
    Sprites.push_back(std::make_unique<TSFFSprite>());
}

}  // namespace tessaron
