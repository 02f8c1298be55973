#pragma once

#include "core/common/BudgetedCache.h"
#include "core/sprites/SFF.h"
#include "core/sprites/SpriteDisplay.h"

#include <QImage>

#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>

namespace tessaron {

// The pictures ShowSprite shows (SpriteViewPicture), each decoded once for
// as long as it is asked for again: a sprite shown with the same palette
// gives the same picture, shared, never decoded anew. For the frames of an
// animation, which show a few sprites many times. A `finish` given makes
// each picture what the caller draws (a GIF's colours) once, before it is
// kept.
//
// Memory: the pictures of the sprites asked for, at most `budget` bytes of
// them (the least recently asked for are dropped first; a picture larger
// than the budget is decoded each time and kept only while the caller holds
// it). The sprite list must not change while the cache is used.
class SpritePictures {
public:
    static constexpr std::size_t kDefaultBudget = std::size_t(64) << 20;
    using Finish = std::function<QImage(const QImage&)>;
    explicit SpritePictures(const TSFF& sff, std::size_t budget = kDefaultBudget, Finish finish = {});

    // SpriteViewPicture(sff, index, state) finished, the same picture; a
    // null image for a sprite that shows none.
    QImage picture(int index, TSpriteDisplayState& state);

    // How many pictures were decoded.
    std::size_t decodes() const { return decodes_; }

private:
    using Key = std::tuple<int, std::size_t, Bytes>;  // sprite shown, its bytes used, the palette after them
    struct SizeOf {
        std::size_t operator()(const QImage& picture) const;
    };

    const TSFF& sff_;
    const Finish finish_;
    std::size_t decodes_ = 0;
    BudgetedCache<Key, QImage, SizeOf> cache_;
};

}  // namespace tessaron
