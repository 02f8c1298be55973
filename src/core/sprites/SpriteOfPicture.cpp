#include "core/sprites/SpriteOfPicture.h"

#include "core/sprites/PictureFiles.h"

#include <QFileInfo>

namespace tessaron {

TSFFSprite SpriteOfPicture(const QString& pictureFile) {
    TSFFSprite sprite;
    if (pictureFile.isEmpty()) return sprite;
    sprite.PcxData = SpriteDataFromPictureFile(pictureFile);
    // Data of no bytes would be saved as a linked sprite.
    if (sprite.PcxData && sprite.PcxData->empty()) sprite.PcxData.reset();
    if (sprite.PcxData) sprite.setComment(QFileInfo(pictureFile).fileName().toLatin1().toStdString());
    return sprite;
}

}  // namespace tessaron
