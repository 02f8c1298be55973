#pragma once

#include "core/sprites/SFF.h"

#include <QImage>

#include <memory>

// True-colour pictures going into a sprite list. Of the versions a list
// saves as, SFF 2.01 alone keeps a picture's own colours with their alpha
// (as PNG32); the others take pictures of at most 256 colours.
namespace tessaron {

// Whether the list keeps the true-colour pictures given to it: one of SFF 2.01.
bool keepsTrueColour(const TSFF& sff);

// Whether a picture read from a file is true colour: neither indexed nor
// plain grey, both of which go in as 8 bits with their colours.
bool isTrueColourPicture(const QImage& picture);

// The picture as an SFF 2.01 sprite stores it: its colours and alpha as
// PNG32 after the 4-byte size of its pixels, in the literal block, as a
// save stores a changed true-colour sprite. The picture is at least 1 x 1
// and at most 65535 on a side (std::invalid_argument otherwise).
std::shared_ptr<const Sff2Data> storedPng32(const QImage& picture);

}  // namespace tessaron
