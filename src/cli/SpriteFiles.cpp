#include "SpriteFiles.h"

#include "core/common/Error.h"
#include "core/palettes/PaletteFile.h"

#include <ostream>

namespace tessaron::cli {

TSFF loadSprites(const std::string& file, Io& io) {
    TSFF sff;
    sff.Load(path(file), [&io](const std::string& text) { io.err << "warning: " << text << '\n'; });
    if (sff.Sprites.empty()) throw Error(kNoSpritesText.text());
    return sff;
}

bool openedState(const TSFF& sff, const std::string& paletteFile, TSpriteDisplayState& opened) {
    const bool asked = TakeOpeningPalette(sff, opened);
    if (asked && !paletteFile.empty()) {
        PaletteBlock block{};
        palette::LoadFromFile(block, path(paletteFile));
        opened.setDisplayPalette(block);
    }
    return asked;
}

}  // namespace tessaron::cli
