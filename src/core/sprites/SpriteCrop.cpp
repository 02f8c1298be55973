#include "core/sprites/SpriteCrop.h"

#include "core/sprites/PCXFile.h"
#include "core/sprites/TrimPicture.h"

namespace tessaron {

namespace {

// Cuts 16-bit axis values as the sprite file holds them.
std::int16_t moved(std::int16_t axis, int by) { return axis > 0 ? std::int16_t(axis - by) : axis; }

}  // namespace

bool CropSprite(TSFF& sff, int index, TSpriteDisplayState& state) {
    TSFFSprite& s = sff.sprite(index);
    if (!s.hasData()) return false;
    const QImage shown = ShownSpritePicture(sff, index, state);
    // Only pictures with a palette have a background colour to cut.
    if (shown.format() != QImage::Format_Indexed8 && shown.format() != QImage::Format_Mono) return false;
    const auto content = PictureContent(shown);
    if (!content) return false;

    TPCXFile writer;
    writer.AssignBitmap(shown.copy(*content));
    Bytes data = writer.SaveToBytes();
    // A stored picture shows its own colours, which its PCX data keeps.
    if (s.isStored()) s.SamePalette = 0;
    if (s.SamePalette != 0) data.resize(data.size() - kPaletteBytes);
    s.PcxData = std::move(data);
    s.V2Data.reset();
    s.AxisX = moved(s.AxisX, content->left());
    s.AxisY = moved(s.AxisY, content->top());
    s.LinkIndex = 0;
    return true;
}

int CropAllSprites(TSFF& sff, TSpriteDisplayState& state) {
    int changed = 0;
    for (int i = 0; i < sff.count(); ++i) {
        const TSFFSprite& s = *sff.Sprites[std::size_t(i)];
        if (s.hasData() && s.Group != kPortraitGroup) changed += CropSprite(sff, i, state) ? 1 : 0;
        else ShownSpriteData(sff, i, state);  // showing it may take its palette as the display palette
    }
    return changed;
}

}  // namespace tessaron
