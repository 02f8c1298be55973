#include "sprites/Sff2Reader.h"

#include "common/Messages.h"
#include "sprites/Image.h"
#include "sprites/PCXEncoder.h"
#include "sprites/PcxHeader.h"
#include "sprites/SpriteCodecs.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <exception>
#include <map>
#include <thread>

namespace tessaron {

namespace {

constexpr char kSignature[] = "ElecbyteSpr";
// A PNG stream gives at most about 1032 bytes of image data per byte, and
// a byte of image data at most 8 pixels.
constexpr std::uint64_t kMaxPngPixelsPerByte = 8 * 1040;
// Below this many pixels in all, threads cost more than they save.
constexpr std::uint64_t kParallelPixels = 1 << 18;
constexpr std::uint64_t kPixelsPerThread = 1 << 17;

using Colours = std::array<std::uint8_t, kPaletteBytes>;  // red, green, blue per colour

struct Header {
    std::uint32_t spriteOffset, spriteCount, paletteOffset, paletteCount;
    std::uint32_t literalOffset, literalLength, translatedOffset, translatedLength;
};

bool within(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    return offset <= size && length <= size - offset;
}

[[noreturn]] void damaged(const QString& what) {
    throw Error(Mensagens::tr("O arquivo SFF está danificado: %1.", "sprites.sff2Damaged").arg(what));
}

// "%1 (%2,%3)": the number of a sprite or palette, then its group and item.
QString nodeName(std::size_t index, long group, long item) {
    return QString("%1 (%2,%3)").arg(index).arg(group).arg(item);
}

QString spriteName(std::size_t index, const Sff2SpriteNode& n) { return nodeName(index, n.Group, n.Image); }
QString paletteName(std::size_t index, const Sff2PaletteNode& n) { return nodeName(index, n.Group, n.Item); }

Header readHeader(std::span<const std::uint8_t> file) {
    ByteReader r(file, Mensagens::tr("O arquivo SFF está incompleto: falta o cabeçalho.", "sprites.noHeader").toStdString());
    r.seek(36);
    Header h{};
    h.spriteOffset = r.u32();
    h.spriteCount = r.u32();
    h.paletteOffset = r.u32();
    h.paletteCount = r.u32();
    h.literalOffset = r.u32();
    h.literalLength = r.u32();
    h.translatedOffset = r.u32();
    h.translatedLength = r.u32();
    const std::uint64_t size = file.size();
    if (!within(h.spriteOffset, std::uint64_t(h.spriteCount) * kSff2SpriteNodeSize, size))
        damaged(Mensagens::tr("a lista de sprites passa do fim do arquivo", "sprites.sff2SpriteList"));
    if (!within(h.paletteOffset, std::uint64_t(h.paletteCount) * kSff2PaletteNodeSize, size))
        damaged(Mensagens::tr("a lista de paletas passa do fim do arquivo", "sprites.sff2PaletteList"));
    if (!within(h.literalOffset, h.literalLength, size) || !within(h.translatedOffset, h.translatedLength, size))
        damaged(Mensagens::tr("um bloco de dados passa do fim do arquivo", "sprites.sff2Block"));
    return h;
}

Sff2SpriteNode spriteNode(std::span<const std::uint8_t> file, const Header& h, std::size_t i) {
    ByteReader r(file.subspan(h.spriteOffset + i * kSff2SpriteNodeSize, kSff2SpriteNodeSize), "");
    Sff2SpriteNode n;
    n.Group = r.u16();
    n.Image = r.u16();
    n.Width = r.u16();
    n.Height = r.u16();
    n.AxisX = r.i16();
    n.AxisY = r.i16();
    n.LinkIndex = r.u16();
    n.Format = r.u8();
    n.Depth = r.u8();
    n.Offset = r.u32();
    n.Length = r.u32();
    n.Palette = r.u16();
    n.Flags = r.u16();
    return n;
}

Sff2PaletteNode paletteNode(std::span<const std::uint8_t> file, const Header& h, std::size_t i) {
    ByteReader r(file.subspan(h.paletteOffset + i * kSff2PaletteNodeSize, kSff2PaletteNodeSize), "");
    Sff2PaletteNode n;
    n.Group = r.u16();
    n.Item = r.u16();
    n.Colours = r.u16();
    n.LinkIndex = r.u16();
    n.Offset = r.u32();
    n.Length = r.u32();
    return n;
}

// Where a chain of links from index ends: the first record with data, or
// none when the chain leaves the list or loops.
template <class Node>
std::optional<std::size_t> followLinks(const std::vector<Node>& nodes, std::size_t index) {
    for (std::size_t steps = 0; steps <= nodes.size(); ++steps) {
        if (index >= nodes.size()) return std::nullopt;
        if (nodes[index].Length != 0) return index;
        index = nodes[index].LinkIndex;
    }
    return std::nullopt;
}

// The distinct colour sets of the file's palettes, and which set each
// palette node shows. The last set, the grey ramp, stands for palettes that
// cannot be found.
struct PaletteTable {
    std::vector<Colours> sets;
    std::vector<std::size_t> ofNode;
    std::size_t grey = 0;
};

PaletteTable readPalettes(std::span<const std::uint8_t> file, const Header& h,
                          const std::vector<Sff2PaletteNode>& nodes, std::vector<std::string>& warnings) {
    const auto block = file.subspan(h.literalOffset, h.literalLength);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].Length != 0 && !within(nodes[i].Offset, nodes[i].Length, block.size()))
            damaged(Mensagens::tr("os dados da paleta %1 ficam fora do bloco de dados", "sprites.sff2PaletteData")
                        .arg(paletteName(i, nodes[i])));

    PaletteTable t;
    std::map<Colours, std::size_t> known;
    auto add = [&](const Colours& c) { return known.try_emplace(c, t.sets.size()).first->second; };
    std::vector<std::size_t> ofData(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Sff2PaletteNode& n = nodes[i];
        if (n.Length == 0) continue;
        const std::size_t count = std::min<std::size_t>({n.Colours, n.Length / 4, 256});
        if (n.Colours > 256 || std::size_t(n.Colours) * 4 > n.Length)
            warnings.push_back(Mensagens::tr("A paleta %1 não tem as %2 cores que diz ter; ficam %3.",
                                            "sprites.sff2PaletteColours")
                                   .arg(paletteName(i, n))
                                   .arg(n.Colours)
                                   .arg(count)
                                   .toStdString());
        Colours c{};
        const std::uint8_t* src = block.data() + n.Offset;
        for (std::size_t k = 0; k < count; ++k) std::memcpy(&c[3 * k], src + 4 * k, 3);
        const std::size_t id = add(c);
        if (id == t.sets.size()) t.sets.push_back(c);
        ofData[i] = id;
    }
    Colours grey{};
    for (int k = 0; k < 256; ++k) {
        const QRgb g = missingPaletteColor(k);
        grey[3 * k] = std::uint8_t(qRed(g));
        grey[3 * k + 1] = std::uint8_t(qGreen(g));
        grey[3 * k + 2] = std::uint8_t(qBlue(g));
    }
    t.grey = add(grey);
    if (t.grey == t.sets.size()) t.sets.push_back(grey);

    t.ofNode.resize(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto end = followLinks(nodes, i);
        if (!end) warnings.push_back(Mensagens::tr("A paleta %1 está ligada a uma paleta que não existe.", "sprites.sff2PaletteLink")
                                           .arg(paletteName(i, nodes[i]))
                                           .toStdString());
        t.ofNode[i] = end ? ofData[*end] : t.grey;
    }
    return t;
}

// One sprite with data, converted: its PCX data, the colour set it shows
// (none for true colour) and what went wrong.
struct Converted {
    Bytes pcx;
    std::optional<std::size_t> colours;
    std::vector<std::string> warnings;
    bool alphaDropped = false;
};

Bytes encodePcx8(const Bytes& pixels, int w, int h, const Colours& colours) {
    TImage img;
    img.allocate(w, h, 8);
    for (int k = 0; k < 256; ++k) img.setColor(k, colours[3 * k], colours[3 * k + 1], colours[3 * k + 2]);
    for (int y = 0; y < h; ++y) std::memcpy(img.line(y), pixels.data() + std::size_t(y) * std::size_t(w), std::size_t(w));
    TPCXEncoder e;
    e.Encode(img);
    return std::move(e.Output);
}

class SpriteConverter {
public:
    SpriteConverter(const PaletteTable& palettes, std::size_t index, const Sff2SpriteNode& node,
                    std::span<const std::uint8_t> data, Converted& out)
        : palettes_(palettes), index_(index), node_(node), data_(data), out_(out) {}

    void run() {
        const auto format = Sff2Format(node_.Format);
        switch (format) {
        case Sff2Format::Raw:
            if (node_.Depth > 8) return unreadable(Mensagens::tr("sua profundidade de cor não é lida", "sprites.sff2Depth"));
            return palettised(format, data_);
        case Sff2Format::Rle8:
        case Sff2Format::Rle5:
        case Sff2Format::Lz5:
            if (data_.size() < 4) return unreadable(Mensagens::tr("seus dados estão incompletos", "sprites.sff2Incomplete"));
            return palettised(format, data_.subspan(4));
        case Sff2Format::Png8:
        case Sff2Format::Png24:
        case Sff2Format::Png32:
            if (data_.size() < 4) return unreadable(Mensagens::tr("seus dados estão incompletos", "sprites.sff2Incomplete"));
            return png(data_.subspan(4));
        }
        unreadable(Mensagens::tr("seu formato (%1) é desconhecido", "sprites.sff2Format").arg(node_.Format));
    }

private:
    std::size_t paletteId() {
        if (node_.Palette < palettes_.ofNode.size()) return palettes_.ofNode[node_.Palette];
        warn(Mensagens::tr("O sprite %1 usa a paleta %2, que não existe.", "sprites.sff2NoPalette").arg(sprite()).arg(node_.Palette));
        return palettes_.grey;
    }

    QString sprite() const { return spriteName(index_, node_); }
    void warn(const QString& text) { out_.warnings.push_back(text.toStdString()); }

    bool sizeFits(std::uint64_t w, std::uint64_t h, std::uint64_t maxPixels) {
        if (w == 0 || h == 0 || w > std::uint64_t(kMaxPcxSide) || h > std::uint64_t(kMaxPcxSide)) {
            unreadable(Mensagens::tr("tem um tamanho que não é lido (%1x%2)", "sprites.sff2Size").arg(w).arg(h));
            return false;
        }
        if (w * h > maxPixels) {
            unreadable(Mensagens::tr("tem dados curtos demais para o seu tamanho", "sprites.sff2TooShort"));
            return false;
        }
        return true;
    }

    // What cannot be read becomes a picture of one transparent pixel, so
    // that the sprite keeps its place and fields.
    void unreadable(const QString& why) {
        warn(Mensagens::tr("O sprite %1 não pôde ser lido: %2; fica com uma figura vazia.", "sprites.sff2Unreadable").arg(sprite(), why));
        const std::size_t id = paletteId();
        out_.colours = id;
        out_.pcx = encodePcx8(Bytes(1, 0), 1, 1, palettes_.sets[id]);
    }

    void palettised(Sff2Format format, std::span<const std::uint8_t> stream) {
        const int w = node_.Width, h = node_.Height;
        if (!sizeFits(std::uint64_t(w), std::uint64_t(h), maxStreamPixels(format, stream.size()))) return;
        Bytes pixels(std::size_t(w) * std::size_t(h), 0);
        StreamEnd end = StreamEnd::Complete;
        switch (format) {
        case Sff2Format::Raw: end = decodeRaw(stream, pixels); break;
        case Sff2Format::Rle8: end = decodeRle8(stream, pixels); break;
        case Sff2Format::Rle5: end = decodeRle5(stream, pixels); break;
        default: end = decodeLz5(stream, pixels); break;
        }
        if (end == StreamEnd::Short) warn(Mensagens::tr("O sprite %1 tem dados que terminam antes do fim da figura; o resto fica transparente.", "sprites.sff2Short").arg(sprite()));
        if (end == StreamEnd::Overrun) warn(Mensagens::tr("O sprite %1 tem dados que passam do fim da figura; o excesso foi ignorado.", "sprites.sff2Overrun").arg(sprite()));
        if (end == StreamEnd::Damaged)
            warn(Mensagens::tr("O sprite %1 tem dados danificados; a figura fica transparente a partir do dano.", "sprites.sff2Damage").arg(sprite()));
        const std::size_t id = paletteId();
        out_.colours = id;
        out_.pcx = encodePcx8(pixels, w, h, palettes_.sets[id]);
    }

    void png(std::span<const std::uint8_t> stream) {
        const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(stream.data()),
                                                         qsizetype(stream.size()));
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        const QSize size = reader.size();
        if (!size.isValid()) return unreadable(Mensagens::tr("sua figura PNG está danificada", "sprites.sff2Png"));
        if (!sizeFits(std::uint64_t(size.width()), std::uint64_t(size.height()), kMaxPngPixelsPerByte * stream.size()))
            return;
        QImage image;
        if (!reader.read(&image) || image.size() != size) return unreadable(Mensagens::tr("sua figura PNG está danificada", "sprites.sff2Png"));
        const bool indexed = image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono ||
                             image.format() == QImage::Format_MonoLSB || image.format() == QImage::Format_Grayscale8;
        if (Sff2Format(node_.Format) == Sff2Format::Png8 && indexed) return pngIndices(image);
        trueColour(image);
    }

    // The picture's own colours are not used: the sprite's palette is.
    void pngIndices(QImage image) {
        if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB)
            image = image.convertToFormat(QImage::Format_Indexed8);
        const int w = image.width(), h = image.height();
        Bytes pixels(std::size_t(w) * std::size_t(h));
        for (int y = 0; y < h; ++y)
            std::memcpy(pixels.data() + std::size_t(y) * std::size_t(w), image.constScanLine(y), std::size_t(w));
        const std::size_t id = paletteId();
        out_.colours = id;
        out_.pcx = encodePcx8(pixels, w, h, palettes_.sets[id]);
    }

    // Colours as stored, whatever their alpha: not blended with anything.
    void trueColour(const QImage& image) {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        TImage img;
        img.allocate(argb.width(), argb.height(), 24);
        for (int y = 0; y < img.Height; ++y) {
            const QRgb* src = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            std::uint8_t* dst = img.line(y);
            for (int x = 0; x < img.Width; ++x) {
                dst[3 * x] = std::uint8_t(qBlue(src[x]));
                dst[3 * x + 1] = std::uint8_t(qGreen(src[x]));
                dst[3 * x + 2] = std::uint8_t(qRed(src[x]));
                out_.alphaDropped = out_.alphaDropped || qAlpha(src[x]) != 255;
            }
        }
        TPCXEncoder e;
        e.Encode(img);
        out_.pcx = std::move(e.Output);
    }

    const PaletteTable& palettes_;
    std::size_t index_;
    const Sff2SpriteNode& node_;
    std::span<const std::uint8_t> data_;
    Converted& out_;
};

// Runs job(i) for every i below n, on several threads when the work is
// large enough to pay for them. The first exception is passed on.
template <class Job>
void forEachSprite(std::size_t n, std::uint64_t pixels, unsigned maxThreads, const Job& job) {
    const std::uint64_t wanted = pixels < kParallelPixels ? 1 : pixels / kPixelsPerThread;
    const unsigned most = maxThreads != 0 ? maxThreads : std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads = std::size_t(std::min<std::uint64_t>({wanted, most, std::uint64_t(n)}));
    if (threads <= 1) {
        for (std::size_t i = 0; i < n; ++i) job(i);
        return;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr error;
    auto work = [&] {
        for (std::size_t i; !failed && (i = next++) < n;) {
            try {
                job(i);
            } catch (...) {
                if (!failed.exchange(true)) error = std::current_exception();
            }
        }
    };
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    if (error) std::rethrow_exception(error);
}

// "Same palette" where a palettised sprite shows the colours the sprite tab
// would take for it anyway: those of the nearest sprite before it with data
// and a palette of its own; such data loses its palette, as in files the
// engine writes. True-colour data is marked too, so that the tab's palette
// rules pass over it and leave its end alone.
// The tab shows a linked sprite with the palette found from the link's own
// place: where that is not its target's, the sprite gets a copy of the
// target's data instead of the link (sprite 0 always, since it shows only
// data of its own).
void settlePalettes(TSFF& sff, const std::vector<Sff2SpriteNode>& nodes,
                    std::vector<std::optional<std::size_t>>& colours) {
    const std::size_t n = sff.Sprites.size();
    std::optional<std::size_t> shown;
    for (std::size_t i = 0; i < n; ++i) {
        TSFFSprite& s = *sff.Sprites[i];
        if (!s.hasData()) {
            const auto target = followLinks(nodes, i);
            if (!target || (i != 0 && (!colours[*target] || colours[*target] == shown))) continue;
            s.PcxData = sff.Sprites[*target]->PcxData;
            colours[i] = colours[*target];
        }
        const bool same = !colours[i] || (shown && *shown == *colours[i]);
        s.SamePalette = same ? 1 : 0;
        if (!same) shown = colours[i];
    }
    for (std::size_t i = 0; i < n; ++i) {
        TSFFSprite& s = *sff.Sprites[i];
        if (s.hasData() && s.SamePalette != 0 && colours[i]) s.PcxData->resize(s.PcxData->size() - kPaletteBytes);
    }
}

}  // namespace

bool isSff2Header(std::span<const std::uint8_t> header) {
    return header.size() >= 16 && std::memcmp(header.data(), kSignature, sizeof kSignature) == 0 && header[15] == 2;
}

void readSff2(std::span<const std::uint8_t> file, TSFF& sff, const SffWarningHandler& warn, unsigned maxThreads) {
    sff.Sprites.clear();
    sff.V2Palettes.clear();
    const Header h = readHeader(file);
    // The list keeps the file's version bytes, and individual palettes.
    sff.FileHeader.fill(0);
    std::copy(file.begin(), file.begin() + 16, sff.FileHeader.begin());

    std::vector<std::string> warnings;
    std::vector<Sff2PaletteNode> paletteNodes(h.paletteCount);
    for (std::size_t i = 0; i < paletteNodes.size(); ++i) paletteNodes[i] = paletteNode(file, h, i);
    const PaletteTable palettes = readPalettes(file, h, paletteNodes, warnings);

    // Sprites up to the first whose data lies outside its block.
    std::vector<Sff2SpriteNode> nodes;
    nodes.reserve(h.spriteCount);
    std::optional<std::size_t> damage;
    for (std::size_t i = 0; i < h.spriteCount && !damage; ++i) {
        const Sff2SpriteNode n = spriteNode(file, h, i);
        const std::uint32_t blockLength = n.inTranslatedBlock() ? h.translatedLength : h.literalLength;
        if (n.Length != 0 && !within(n.Offset, n.Length, blockLength)) damage = i;
        else nodes.push_back(n);
    }

    std::vector<std::size_t> withData;
    std::uint64_t pixels = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].Length == 0) continue;
        withData.push_back(i);
        pixels += std::uint64_t(nodes[i].Width) * nodes[i].Height;
    }
    std::vector<Converted> converted(nodes.size());
    forEachSprite(withData.size(), pixels, maxThreads, [&](std::size_t k) {
        const std::size_t i = withData[k];
        const Sff2SpriteNode& n = nodes[i];
        const std::uint32_t blockOffset = n.inTranslatedBlock() ? h.translatedOffset : h.literalOffset;
        SpriteConverter(palettes, i, n, file.subspan(std::size_t(blockOffset) + n.Offset, n.Length), converted[i]).run();
    });

    std::vector<std::optional<std::size_t>> colours(nodes.size());
    bool alphaDropped = false;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Sff2SpriteNode& n = nodes[i];
        auto s = std::make_unique<TSFFSprite>();
        s->AxisX = n.AxisX;
        s->AxisY = n.AxisY;
        s->Group = n.Group;
        s->ImageNo = n.Image;
        s->LinkIndex = n.LinkIndex;
        s->V2Node = n;
        if (n.Length != 0) {
            s->PcxData = std::move(converted[i].pcx);
            colours[i] = converted[i].colours;
            alphaDropped = alphaDropped || converted[i].alphaDropped;
            warnings.insert(warnings.end(), converted[i].warnings.begin(), converted[i].warnings.end());
        } else if (!followLinks(nodes, i) && !(damage && n.LinkIndex >= *damage)) {
            warnings.push_back(Mensagens::tr("O sprite %1 está ligado a um sprite que não existe.", "sprites.sff2Link")
                                   .arg(spriteName(i, n))
                                   .toStdString());
        }
        sff.Sprites.push_back(std::move(s));
    }
    // Sprite 0 shows only data of its own: without a target it shows an
    // empty picture.
    if (!sff.Sprites.empty() && !followLinks(nodes, 0)) {
        const std::size_t id = nodes[0].Palette < palettes.ofNode.size() ? palettes.ofNode[nodes[0].Palette]
                                                                          : palettes.grey;
        sff.Sprites[0]->PcxData = encodePcx8(Bytes(1, 0), 1, 1, palettes.sets[id]);
        colours[0] = id;
    }
    settlePalettes(sff, nodes, colours);
    sff.V2Palettes = std::move(paletteNodes);
    if (alphaDropped)
        warnings.push_back(Mensagens::tr("A transparência das figuras em cores reais foi descartada: o SFF v1 não a guarda.",
                                        "sprites.sff2Alpha")
                               .toStdString());
    if (warn)
        for (const std::string& w : warnings) warn(w);
    if (damage) damaged(Mensagens::tr("os dados do sprite %1 ficam fora do bloco de dados", "sprites.sff2SpriteData").arg(*damage));
}

}  // namespace tessaron
