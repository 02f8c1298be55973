#pragma once

#include "core/common/Bytes.h"
#include "core/sprites/Image.h"

namespace tessaron {

// Writes PCX data from a bitmap: plane lines of the row's pixels rounded up
// to an even number of bytes (the stored row's padding, or zeros), each
// coded on its own (no run goes on past its line's end), 8-bit pictures with
// the palette tail. Output has the capacity of its size.
class TPCXEncoder {
public:
    std::uint8_t RunByte = 0;
    std::uint8_t RunLength = 0;
    std::int32_t BitCount = 0;
    std::uint32_t RowSize = 0;
    std::int32_t ColorCount = 0;
    Bytes Output;

    // Throws EUnsupportedImage for depths other than 1, 4, 8 and 24 bits and
    // for sides above kMaxPcxSide.
    void Encode(const TImage& bitmap);

private:
    void feed(const std::uint8_t* bytes, std::size_t n);
    void flush();
};

}  // namespace tessaron
