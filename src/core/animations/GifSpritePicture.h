#pragma once

#include <QImage>
#include <QRgb>

namespace tessaron {

// A sprite's picture as an animated GIF shows it, where every pixel is
// either fully transparent or opaque: an indexed picture of at most 256
// colours, index 0 transparent, the others opaque.
//
// A pixel of alpha 0 becomes index 0; one partly transparent is blended
// over `workspace` (the colour the sprite view draws it on); an opaque one
// keeps its colour. An indexed picture keeps its indices (colour 0 stays
// transparent, whatever its alpha), its colours made opaque and the pixels
// of a colour of alpha 0 moved to index 0; one whose colours are all opaque
// is given back as it is. A true-colour picture keeps its colours where they
// are 255 or fewer; beyond that they are cut to 255 by median cut (the box
// of the widest range of one channel split at its weighted median), each
// pixel taking the mean colour of its box. A null picture stays null.
QImage GifSpritePicture(const QImage& picture, QRgb workspace);

}  // namespace tessaron
