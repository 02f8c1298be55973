/*
 * Decodes PCX data into the inherited picture and keeps the loaded bytes so that they can be saved
 * again. The loads clear the object, put the bytes in Data and hand over to Decode. Decode checks
 * the header, allocates the picture, sets its colours and then expands the runs. That order
 * matters, because the colour and pixel steps read the size and depth that are set by then.
 */
#include "core/sprites/PCX.h"

#include "core/common/FileIO.h"
#include "core/sprites/PCXEncoder.h"

#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace tessaron {

namespace {

// bitCount is the total over all planes: 3 planes of 8 bits arrive as 24, 4 planes of 1 bit as 4.
// decodePixels relies on this list, since it treats any plane count other than 1 or 3 as four
// 1-bit planes.
bool acceptedLayout(int bitCount, int planes) {
    return (planes == 1 && (bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24)) ||
           (planes == 4 && bitCount == 4) || (planes == 3 && bitCount == 24);
}

}  // namespace

bool TPCX::LoadFromStream(QIODevice& stream) {
    const qint64 pos = stream.pos();
    Clear();
    stream.seek(0);
    QByteArray all = stream.readAll();
    stream.seek(pos);
    Data.assign(all.begin(), all.end());
    return Decode();
}

bool TPCX::LoadFromFile(const QString& fileName) {
    // Clearing comes before the read, so when readWholeFile throws the picture is left empty
    // instead of showing the old one.
    Clear();
    Data = readWholeFile(fileName, SizeClass::Picture);
    return Decode();
}

// The bytes arrive by value, so Clear cannot empty them even when a caller passes this object's
// own Data.
bool TPCX::LoadFromBytes(Bytes data) {
    Clear();
    Data = std::move(data);
    return Decode();
}

void TPCX::SaveToStream(QIODevice& stream) const { writeAll(stream, Data); }

void TPCX::SaveToFile(const QString& fileName) const { writeFileAtomic(fileName, Data); }

bool TPCX::IsPCXFile(const QString& fileName) {
    QFile f(fileName);
    try {
        openForReading(f, SizeClass::Picture);
    } catch (const Error&) {
        return false;
    }
    const QByteArray head = f.read(kPcxHeaderSize);
    return head.size() == qsizetype(kPcxHeaderSize) && std::uint8_t(head[0]) == 10;
}

void TPCX::Clear() {
    freeImage();
    Data.clear();
    Planes = 0;
    BytesPerLine = 0;
    Header.fill(0);
    HasOwnPalette = false;
}

void TPCX::Assign(const TImage& bitmap) {
    TPCXEncoder encoder;
    encoder.Encode(bitmap);
    LoadFromBytes(std::move(encoder.Output));
}

void TPCX::AssignTo(QImage& image) const {
    if (!empty()) image = toQImage();
}

bool TPCX::Decode() {
    const auto h = PcxHeader::parse(Data);
    if (!h || h->Manufacturer != 10) return false;
    std::copy(Data.begin(), Data.begin() + kPcxHeaderSize, Header.begin());
    Planes = h->Planes;
    BytesPerLine = h->BytesPerLine;
    try {
        const int bitCount = int(h->BitsPerPixel) * h->Planes;
        if (!acceptedLayout(bitCount, h->Planes)) throw EUnsupportedImage();
        // A header is not trusted with the size of what it makes us allocate.
        if (!pcxPictureFitsData(*h, Data.size())) throw EUnsupportedImage();
        allocate(h->width(), h->height(), bitCount);
    } catch (const EUnsupportedImage&) {
        // Only the picture goes; Data, Header, Planes and BytesPerLine keep what was loaded.
        freeImage();
        return false;
    }
    choosePalette(*h);
    decodePixels();
    return true;
}

void TPCX::choosePalette(const PcxHeader& h) {
    if (BitCount == 8) {
        const auto tail = pcxTailPalette(Data, 770);
        HasOwnPalette = tail.has_value();
        for (int i = 0; i < 256; ++i) {
            if (tail) {
                const std::uint8_t* e = Data.data() + *tail + 3 * i;
                setColor(i, e[0], e[1], e[2]);
            } else {
                const QRgb c = missingPaletteColor(i);
                setColor(i, std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c)));
            }
        }
    } else if (BitCount <= 4) {
        const std::uint8_t* e = h.Palette16.data();
        // Version 3, or entries that are all zero, count as having no palette, and the built-in
        // colours are used. Only the entries this depth can use are looked at, 48 bytes for 16
        // colours.
        HasOwnPalette = h.Version != 3 &&
                        std::any_of(e, e + 3 * ColorCount, [](std::uint8_t v) { return v != 0; });
        for (int i = 0; i < ColorCount; ++i) {
            if (HasOwnPalette) {
                setColor(i, e[3 * i], e[3 * i + 1], e[3 * i + 2]);
            } else {
                const QRgb c = builtInColor(BitCount, i);
                setColor(i, std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c)));
            }
        }
    }
}

// Runs may cross plane and line ends. Each run is clipped once against the
// plane line and the picture's width, so the pixel writes need no checks.
void TPCX::decodePixels() {
    const std::uint8_t* in = Data.data() + kPcxHeaderSize;
    const std::uint8_t* const end = Data.data() + Data.size();
    const std::uint32_t bpl = BytesPerLine;
    const int planes = Planes;
    const int bitsPerPlane = BitCount / planes;
    // Bytes of a plane line that carry pixels of the picture.
    const std::uint32_t used = planes == 1 ? std::uint32_t((std::uint64_t(Width) * bitsPerPlane + 7) / 8)
                               : planes == 3 ? std::uint32_t(Width)
                                             : std::uint32_t((Width + 7) / 8);
    // used never exceeds bpl, as pcxPictureFitsData has refused shorter lines. Bytes from used up
    // to bpl are padding: they move pos but are not written.
    int lineNo = 0, plane = 0;
    std::uint32_t pos = 0;
    std::uint8_t* row = line(0);

    auto place = [&](std::uint32_t from, std::uint32_t to, std::uint8_t v) {
        if (planes == 1) {
            // Swaps the first and third byte of each pixel: k = 3, 4, 5 go to 5, 4, 3.
            for (std::uint32_t k = from; k < to; ++k) row[k - k % 3 + 2 - k % 3] = v;
        } else if (planes == 3) {
            // Planes come red, green, blue while the picture stores blue first, so plane 0 writes
            // at offset 2.
            std::uint8_t* p = row + 2 - plane;
            for (std::uint32_t k = from; k < to; ++k) p[3 * k] = v;
        } else {
            for (std::uint32_t k = from; k < to; ++k)
                for (int bit = 0; bit < 8; ++bit) {
                    const int x = int(8 * k) + bit;
                    if (x >= Width) break;
                    // Two pixels share a byte, the even one in the high half. For x = 5, plane 2
                    // sets 0x04 in row[2]. Bits are only added, so the row has to start at zero.
                    if (v & (0x80 >> bit)) row[x / 2] |= std::uint8_t((1 << plane) << ((x & 1) ? 0 : 4));
                }
        }
    };

    if (planes == 1 && bitsPerPlane <= 8) {
        // The sprites' layout, on its own loop.
        while (in < end) {
            std::uint8_t v = *in++;
            if (v < 0xC0) {
                if (pos < used) row[pos] = v;
                if (++pos == bpl) {
                    pos = 0;
                    // Stopping at the last line keeps the palette tail from being read as pixels.
                    // Data that ends sooner leaves the remaining rows as they were allocated.
                    if (++lineNo == Height) return;
                    // Rows lie bottom up in memory, so the next line down is RowSize bytes lower.
                    row -= RowSize;
                }
                continue;
            }
            if (in == end) break;
            std::uint32_t count = v & 0x3F;
            v = *in++;
            while (count > 0) {
                // With bpl 10, pos 8 and a count of 5, 2 bytes end this line and 3 start the next.
                // bpl is at least 1, so n is never 0 and the loop ends.
                const std::uint32_t n = std::min(count, bpl - pos);
                if (pos < used) {
                    const std::uint32_t m = std::min(n, used - pos);
                    std::memset(row + pos, v, m);
                }
                pos += n;
                count -= n;
                if (pos == bpl) {
                    pos = 0;
                    if (++lineNo == Height) return;
                    row -= RowSize;
                }
            }
        }
        return;
    }

    while (in < end) {
        std::uint8_t v = *in++;
        std::uint32_t count = 1;
        if (v >= 0xC0) {
            if (in == end) break;
            count = v & 0x3F;
            v = *in++;
        }
        while (count > 0) {
            const std::uint32_t n = std::min(count, bpl - pos);
            if (pos < used) place(pos, std::min(pos + n, used), v);
            pos += n;
            count -= n;
            if (pos == bpl) {
                pos = 0;
                if (++plane == planes) {
                    plane = 0;
                    if (++lineNo == Height) return;
                    row = line(lineNo);
                }
            }
        }
    }
}

}  // namespace tessaron
