/*
 * Reads and writes PCX data through a QImage. A save builds a fresh header from Bitmap and codes
 * the picture line by line. A load parses the header, picks Mode from the bits and planes, checks
 * the layout and then fills Bitmap row by row. Header and Mode are set before those checks, so
 * after a load that throws they may describe other data than Bitmap holds.
 */
#include "core/sprites/PCXFile.h"

#include "core/common/FileIO.h"
#include "core/common/Messages.h"
#include "core/sprites/Image.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace tessaron {

void TPCXFile::AssignBitmap(const QImage& bitmap) {
    const QImage::Format f = bitmap.format();
    if (f == QImage::Format_Indexed8) {
        Bitmap = bitmap;
        QList<QRgb> table = Bitmap.colorTable();
        table.resize(256, qRgb(0, 0, 0));
        Bitmap.setColorTable(table);
    } else if (f == QImage::Format_Mono || f == QImage::Format_MonoLSB) {
        // The converted copy is Indexed8, so the second call takes the first branch and also pads
        // the table to 256 colours.
        AssignBitmap(bitmap.convertToFormat(QImage::Format_Indexed8));
    } else {
        Bitmap = bitmap.convertToFormat(QImage::Format_RGB888);
    }
}

void TPCXFile::SaveToStream(QIODevice& stream) {
    const Bytes out = SaveToBytes();
    stream.seek(0);
    writeAll(stream, out);
}

Bytes TPCXFile::SaveToBytes() {
    const int w = Bitmap.width(), h = Bitmap.height();
    const bool indexed = Bitmap.format() == QImage::Format_Indexed8;
    Header = PcxHeader{};
    Header.XMax = std::uint16_t(w - 1);
    Header.YMax = std::uint16_t(h - 1);
    Header.HRes = std::uint16_t(w);
    Header.VRes = std::uint16_t(h);
    const QList<QRgb> table = Bitmap.colorTable();
    for (int i = 0; i < 16 && i < table.size(); ++i) {
        Header.Palette16[3 * i] = std::uint8_t(qRed(table[i]));
        Header.Palette16[3 * i + 1] = std::uint8_t(qGreen(table[i]));
        Header.Palette16[3 * i + 2] = std::uint8_t(qBlue(table[i]));
    }
    Header.BitsPerPixel = 8;
    Header.Planes = indexed ? 1 : 3;
    Header.BytesPerLine = std::uint16_t(w);
    Mode = indexed ? 1 : 2;

    Bytes out;
    const auto hb = Header.bytes();
    out.insert(out.end(), hb.begin(), hb.end());
    // A null bitmap gives the header alone; there are no scan lines to read.
    if (Bitmap.isNull()) return out;
    Bytes lineBuffer(std::size_t(w) * Header.Planes);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* src = Bitmap.constScanLine(y);
        if (indexed) {
            encodeLine(out, src, std::size_t(w));
            continue;
        }
        // Splits the pixels into planes: with w = 2, R1 G1 B1 R2 G2 B2 becomes R1 R2 G1 G2 B1 B2.
        // Each plane is then coded by its own call, so no run crosses from one into the next.
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) lineBuffer[std::size_t(c) * w + x] = src[3 * x + c];
        for (int c = 0; c < 3; ++c) encodeLine(out, lineBuffer.data() + std::size_t(c) * w, std::size_t(w));
    }
    out.push_back(kPcxPaletteMarker);
    if (indexed) {
        for (int i = 0; i < 256; ++i) {
            const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
            out.push_back(std::uint8_t(qRed(c)));
            out.push_back(std::uint8_t(qGreen(c)));
            out.push_back(std::uint8_t(qBlue(c)));
        }
    }
    return out;
}

void TPCXFile::encodeLine(Bytes& out, const std::uint8_t* line, std::size_t n) const {
    std::size_t i = 0;
    while (i < n) {
        const std::uint8_t v = line[i];
        std::size_t run = 1;
        while (run < 63 && i + run < n && line[i + run] == v) ++run;
        // A lone byte from 0xC0 up would read back as a count, so it gets a count of 1: 0xC5 is
        // written as 0xC1 0xC5. Three bytes of 5 become 0xC3 0x05, and a lone 5 stays as it is.
        if (run > 1 || v >= 0xC0) out.push_back(std::uint8_t(0xC0 + run));
        out.push_back(v);
        i += run;
    }
}

void TPCXFile::LoadFromStream(QIODevice& stream) {
    stream.seek(0);
    const QByteArray all = stream.readAll();
    LoadFromBytes({reinterpret_cast<const std::uint8_t*>(all.constData()), std::size_t(all.size())});
}

void TPCXFile::LoadFromBytes(std::span<const std::uint8_t> data) {
    const auto h = PcxHeader::parse(data);
    if (!h) throw EGraphicFormat(kPcxErrorText);
    Header = *h;
    bool known = true;
    if (h->BitsPerPixel == 8 && h->Planes == 3) Mode = 2;
    else if (h->BitsPerPixel == 1 && h->Planes == 4) Mode = 0;
    else if (h->BitsPerPixel == 8 && h->Planes == 1) Mode = 1;
    else known = false, Mode = 0;
    // Checked before the layout, so data that fails both reports the version.
    if (h->Version != 5) throw EGraphicFormat(kPcxVersionText.text());
    // Other layouts have no decoder here: refused rather than given as a blank picture.
    if (!known || !pcxPictureFitsData(*h, data.size())) throw EGraphicFormat(kPcxErrorText);

    const int w = h->width(), ht = h->height();
    Bitmap = QImage(w, ht, Mode == 2 ? QImage::Format_RGB888 : QImage::Format_Indexed8);
    // Rows not reached before an error stay at zero.
    Bitmap.fill(0);
    QList<QRgb> table;
    if (Mode == 1) {
        const auto tail = pcxTailPalette(data, 769);
        for (int i = 0; i < 256; ++i) {
            if (!tail) {
                table.push_back(missingPaletteColor(i));
                continue;
            }
            const std::uint8_t* e = data.data() + *tail + 3 * i;
            table.push_back(qRgb(e[0], e[1], e[2]));
        }
    } else if (Mode == 0) {
        for (int i = 0; i < 16; ++i)
            table.push_back(qRgb(h->Palette16[3 * i], h->Palette16[3 * i + 1], h->Palette16[3 * i + 2]));
    }
    if (!table.isEmpty()) Bitmap.setColorTable(table);

    const std::size_t bpl = h->BytesPerLine;
    const std::size_t lineBytes = bpl * h->Planes;
    Bytes lineBuffer(lineBytes);
    std::size_t in = kPcxHeaderSize;
    for (int y = 0; y < ht; ++y) {
        std::fill(lineBuffer.begin(), lineBuffer.end(), 0);
        // Bytes a run gives beyond one plane go on into the next; beyond the
        // last they are dropped, so runs do not cross lines here.
        std::size_t at = 0;
        for (std::size_t plane = 1; plane <= h->Planes; ++plane) {
            while (at < plane * bpl) {
                // Short data is an error here, where TPCX keeps a partly decoded picture.
                if (in >= data.size()) throw EGraphicFormat(kPcxErrorText);
                std::uint8_t v = data[in++];
                std::size_t count = 1;
                if (v >= 0xC0) {
                    if (in >= data.size()) throw EGraphicFormat(kPcxErrorText);
                    count = v & 0x3F;
                    v = data[in++];
                }
                // at moves by the full count while only n bytes are stored. With bpl 4 and 3
                // planes, a run of 5 at 11 stores 1 byte and takes at to 16, which ends the line;
                // a run of 3 at 3 also fills the first 2 bytes of the second plane.
                const std::size_t n = std::min(count, lineBytes - std::min(at, lineBytes));
                std::memset(lineBuffer.data() + at, v, n);
                at += count;
            }
        }
        std::uint8_t* dst = Bitmap.scanLine(y);
        const std::uint8_t* src = lineBuffer.data();
        if (Mode == 1) {
            // bpl may be larger than w; only the pixels are copied and the padding is dropped.
            std::memcpy(dst, src, std::size_t(w));
        } else if (Mode == 2) {
            for (int x = 0; x < w; ++x) {
                // RGB888 stores red first, the same order as the planes, so nothing is reversed.
                dst[3 * x] = src[x];
                dst[3 * x + 1] = src[bpl + x];
                dst[3 * x + 2] = src[2 * bpl + x];
            }
        } else {
            for (int x = 0; x < w; ++x) {
                // For x = 10 the mask is 0x20 in byte 1 of each plane. Plane p supplies bit p of
                // the colour index, so set bits in planes 0 and 2 give 5.
                const int bit = 0x80 >> (x & 7);
                int v = 0;
                for (int p = 0; p < 4; ++p)
                    if (src[std::size_t(p) * bpl + x / 8] & bit) v |= 1 << p;
                dst[x] = std::uint8_t(v);
            }
        }
    }
}

}  // namespace tessaron
