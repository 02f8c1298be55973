#pragma once

#include "core/sprites/PictureFiles.h"
#include "core/sprites/SFF.h"

#include <QString>

#include <memory>
#include <optional>

namespace tessaron {

// A picture file as the picture of a sprite: PCX data, or a stored picture
// of an SFF v2 file.
struct SpritePicture {
    std::optional<Bytes> pcx;
    std::shared_ptr<const Sff2Data> stored;
};

// What the picture file becomes as a sprite's picture: PCX data as
// SpriteDataFromPictureFile gives it (others as it takes them), unless
// keepTrueColour (the list keepsTrueColour) and the file is a true-colour
// PNG (isTrueColourPicture): then its colours and alpha as a stored PNG32
// picture (storedPng32). Throws Error when the file cannot be read or is
// refused.
SpritePicture SpritePictureFromFile(const QString& fileName, bool keepTrueColour,
                                    OtherPictureFiles others = OtherPictureFiles::Skip);

// The sprite shows the picture from now on: PCX data takes the place of the
// PCX data it held; a stored picture that of any picture it held, with no
// palette of its own (true colour is marked as sharing the previous one, as
// a list read from an SFF v2 file marks it, so that the palette rules pass
// over it). A picture of neither kind leaves the sprite as it was.
void TakePicture(TSFFSprite& sprite, SpritePicture picture);

// A new sprite of group 0 and image 0 with the picture of the file
// (SpritePictureFromFile) and the file's name as its comment. No file, a
// file of another kind or an empty one: a sprite without data or comment.
// Throws Error when the file cannot be read or is refused.
TSFFSprite SpriteOfPicture(const QString& pictureFile, bool keepTrueColour = false);

}  // namespace tessaron
