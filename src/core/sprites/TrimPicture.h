#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>

namespace tessaron {

// Cuts the picture down to the pixels whose colour differs from palette
// entry 0 and returns how many columns and rows were cut at the left and top.
// A picture without a palette, or with no such pixel, is left as it is and
// gives (0, 0).
QPoint TrimPicture(QImage& bitmap);

// The rectangle of those pixels; none for a picture without a palette or
// without such a pixel.
std::optional<QRect> PictureContent(const QImage& bitmap);

}  // namespace tessaron
