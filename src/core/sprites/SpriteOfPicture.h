#pragma once

#include "core/sprites/SFF.h"

#include <QString>

namespace tessaron {

// A new sprite of group 0 and image 0 with the picture of the file as its
// data (SpriteDataFromPictureFile) and the file's name as its comment. No
// file, a file of another kind or an empty one: a sprite without data or
// comment. Throws Error when the file cannot be read or is refused.
TSFFSprite SpriteOfPicture(const QString& pictureFile);

}  // namespace tessaron
