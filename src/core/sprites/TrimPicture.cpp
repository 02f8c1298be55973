#include "core/sprites/TrimPicture.h"

#include <algorithm>
#include <array>

namespace tessaron {

QPoint TrimPicture(QImage& bitmap) {
    const auto content = PictureContent(bitmap);
    if (!content) return {0, 0};
    bitmap = bitmap.copy(*content);
    return content->topLeft();
}

std::optional<QRect> PictureContent(const QImage& bitmap) {
    if (bitmap.isNull() || bitmap.colorCount() == 0) return std::nullopt;
    const QImage indexed = bitmap.format() == QImage::Format_Indexed8
                               ? bitmap
                               : bitmap.convertToFormat(QImage::Format_Indexed8);
    // Empty by colour, whatever the index: a table decides each index once.
    const QList<QRgb> table = indexed.colorTable();
    const QRgb background = table[0] & RGB_MASK;
    std::array<bool, 256> empty{};
    for (int i = 0; i < 256; ++i) empty[std::size_t(i)] = i >= table.size() || (table[i] & RGB_MASK) == background;

    int left = indexed.width(), top = indexed.height(), right = -1, bottom = -1;
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* row = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x) {
            if (empty[row[x]]) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    return QRect(left, top, right - left + 1, bottom - top + 1);
}

}  // namespace tessaron
