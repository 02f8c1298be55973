#include "core/sprites/SpriteOfPicture.h"

#include "core/sprites/TrueColourSprites.h"

#include <QFileInfo>

namespace tessaron {

SpritePicture SpritePictureFromFile(const QString& fileName, bool keepTrueColour, OtherPictureFiles others) {
    if (!keepTrueColour || QFileInfo(fileName).suffix().toLower() != "png")
        return {SpriteDataFromPictureFile(fileName, others), nullptr};
    const QImage picture = readPngFile(fileName);
    if (isTrueColourPicture(picture)) return {std::nullopt, storedPng32(picture)};
    return {encodePngPicture(picture, fileName), nullptr};
}

void TakePicture(TSFFSprite& sprite, SpritePicture picture) {
    if (picture.pcx) {
        sprite.PcxData = std::move(picture.pcx);
    } else if (picture.stored) {
        sprite.PcxData.reset();
        sprite.V2Data = std::move(picture.stored);
        sprite.V2Palette = 0;
        sprite.SamePalette = 1;
    }
}

TSFFSprite SpriteOfPicture(const QString& pictureFile, bool keepTrueColour) {
    TSFFSprite sprite;
    if (pictureFile.isEmpty()) return sprite;
    SpritePicture picture = SpritePictureFromFile(pictureFile, keepTrueColour);
    // Data of no bytes would be saved as a linked sprite.
    if (picture.pcx && picture.pcx->empty()) picture.pcx.reset();
    TakePicture(sprite, std::move(picture));
    if (sprite.hasData()) sprite.setComment(QFileInfo(pictureFile).fileName().toLatin1().toStdString());
    return sprite;
}

}  // namespace tessaron
