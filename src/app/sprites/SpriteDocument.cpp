#include "sprites/SpriteDocument.h"

#include "sprites/SpriteCrop.h"

#include <algorithm>

namespace tessaron::app {

SpriteDocument::SpriteDocument(QObject* parent) : QObject(parent) { sff_.reset(); }

void SpriteDocument::setModified(bool modified) {
    if (modified_ == modified) return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

void SpriteDocument::changed(int index) {
    setModified(true);
    emit spriteChanged(index);
}

void SpriteDocument::newList() {
    sff_.reset();
    fileName_.clear();
    setModified(false);
    emit fileNameChanged(fileName_);
    emit reset();
}

bool SpriteDocument::load(const QString& fileName, const std::function<void(const std::string&)>& warn) {
    TSFF read;
    read.Load(fileName, warn);
    const bool hasSprites = !read.Sprites.empty();
    if (hasSprites) {
        sff_ = std::move(read);
        fileName_ = fileName;
    } else {
        sff_.reset();
        fileName_.clear();
    }
    setModified(false);
    emit fileNameChanged(fileName_);
    emit reset();
    return hasSprites;
}

void SpriteDocument::save(const QString& fileName, PaletteType type) {
    const PaletteType before = sff_.paletteType();
    sff_.setPaletteType(type);
    try {
        sff_.Save(fileName);
    } catch (...) {
        sff_.setPaletteType(before);
        throw;
    }
    fileName_ = fileName;
    setModified(false);
    emit fileNameChanged(fileName_);
}

int SpriteDocument::insertSprite(int currentPosition, const QString& pictureFile) {
    const int at = std::clamp(currentPosition + 1, 0, count());
    sff_.InsertSprite(currentPosition, pictureFile);
    setModified(true);
    emit spritesInserted(at, 1);
    return at;
}

int SpriteDocument::duplicateSprite(int index, DuplicateMode mode) {
    sff_.DuplicateSprite(index, mode);
    setModified(true);
    emit spritesInserted(index + 1, 1);
    return index + 1;
}

void SpriteDocument::deleteSprite(int index) {
    sff_.DeleteSprite(index);
    setModified(true);
    emit spritesRemoved(index, 1);
}

void SpriteDocument::moveSprite(int from, int to) {
    sff_.MoveSprite(from, to);
    setModified(true);
    emit spriteMoved(from, to);
}

void SpriteDocument::setNumbers(int index, const Numbers& n) {
    TSFFSprite& s = sff_.sprite(index);
    if (s.Group == n.group && s.ImageNo == n.image && s.AxisX == n.axisX && s.AxisY == n.axisY) return;
    s.Group = n.group;
    s.ImageNo = n.image;
    s.AxisX = n.axisX;
    s.AxisY = n.axisY;
    changed(index);
}

void SpriteDocument::setComment(int index, const std::string& comment) {
    TSFFSprite& s = sff_.sprite(index);
    if (s.comment() == comment.substr(0, 12)) return;
    s.setComment(comment);
    changed(index);
}

void SpriteDocument::setSamePalette(int index, bool same, const Bytes& shownPalette) {
    TSFFSprite& s = sff_.sprite(index);
    s.SamePalette = same ? 1 : 0;
    if (s.PcxData) {
        Bytes& d = *s.PcxData;
        if (same)
            d.resize(d.size() - std::min(d.size(), kPaletteBytes));
        else
            d.insert(d.end(), shownPalette.begin(), shownPalette.end());
    }
    changed(index);
}

void SpriteDocument::setPicture(int index, Bytes pcxData) {
    TSFFSprite& s = sff_.sprite(index);
    s.PcxData = std::move(pcxData);
    s.LinkIndex = 0;
    changed(index);
}

void SpriteDocument::replaceSprite(int index, const TSFFSprite& sprite) {
    sff_.sprite(index) = sprite;
    changed(index);
}

bool SpriteDocument::cropSprite(int index, TSpriteDisplayState& display) {
    if (!CropSprite(sff_, index, display)) return false;
    changed(index);
    return true;
}

int SpriteDocument::cropAll(TSpriteDisplayState& display) {
    const int cropped = CropAllSprites(sff_, display);
    if (cropped > 0) {
        setModified(true);
        emit allSpritesChanged();
    }
    return cropped;
}

bool SpriteDocument::stripPalettes(std::uint32_t& removedBytes) {
    const bool any = sff_.StripPalettes(removedBytes);
    if (removedBytes > 0) {
        setModified(true);
        emit allSpritesChanged();
    }
    return any;
}

}  // namespace tessaron::app
