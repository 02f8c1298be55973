#include "core/sprites/SFF.h"

#include "core/common/FileIO.h"
#include "core/common/Messages.h"
#include "core/common/Product.h"
#include "core/sprites/Sff2Reader.h"
#include "core/sprites/Sff2Writer.h"
#include "core/sprites/SffVersions.h"
#include "core/sprites/StoredPictures.h"

#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <limits>

namespace tessaron {

namespace {

constexpr char kSignature[] = "ElecbyteSpr";

std::string spriteText(const QString& what, std::size_t index) {
    return Mensagens::tr("%1 (sprite %2).", "sprites.whichSprite").arg(what).arg(index).toStdString();
}

// Reads exactly n bytes or reports where the file ended.
void readOrFail(QIODevice& dev, void* into, std::size_t n, const std::string& shortText) {
    if (!readExact(dev, into, n)) throw Error(shortText);
}

void fillHeader(std::array<std::uint8_t, kSffHeaderSize>& h, std::size_t spriteCount) {
    std::fill(h.begin(), h.begin() + 12, 0);
    std::memcpy(h.data(), kSignature, sizeof kSignature - 1);
    h[12] = 0; h[13] = 1; h[14] = 0; h[15] = 1;
    putU32At(h, 16, 0);
    putU32At(h, 20, std::uint32_t(spriteCount));
    putU32At(h, 24, kSffHeaderSize);
    putU32At(h, 28, kSubfileHeaderSize);
    // Bytes 32 to 35 (palette type and blank) are written as they stand.
    const std::string comment = std::string("Tessaron - ") + product::kWebAddress + " - " + product::kAuthorEmail;
    std::fill(h.begin() + 36, h.end(), 0);
    std::memcpy(&h[36], comment.data(), std::min(comment.size(), kSffHeaderSize - 36));
}

std::array<std::uint8_t, kSubfileHeaderSize> subfileHeader(const TSFFSprite& s) {
    std::array<std::uint8_t, kSubfileHeaderSize> b{};
    Bytes out;
    ByteWriter w(out);
    w.i32(s.NextOffset);
    w.i32(s.DataLength);
    w.i16(s.AxisX);
    w.i16(s.AxisY);
    w.u16(s.Group);
    w.u16(s.ImageNo);
    w.u16(s.LinkIndex);
    w.u8(s.SamePalette);
    w.u8(s.CommentLength);
    w.bytes(s.CommentChars);
    std::copy(out.begin(), out.end(), b.begin());
    return b;
}

// Gathers the many small pieces of a save into large writes.
class StagedWriter {
public:
    explicit StagedWriter(QIODevice& dev) : dev_(dev) { buf_.reserve(kChunk); }
    void put(std::span<const std::uint8_t> b) {
        if (buf_.size() + b.size() > kChunk) flush();
        if (b.size() >= kChunk) writeAll(dev_, b);
        else buf_.insert(buf_.end(), b.begin(), b.end());
    }
    void flush() {
        writeAll(dev_, buf_);
        buf_.clear();
    }

private:
    static constexpr std::size_t kChunk = 1 << 20;
    QIODevice& dev_;
    Bytes buf_;
};

void readSubfileHeader(const std::uint8_t* raw, TSFFSprite& s) {
    ByteReader r({raw, kSubfileHeaderSize}, "");
    s.NextOffset = r.i32();
    s.DataLength = r.i32();
    s.AxisX = r.i16();
    s.AxisY = r.i16();
    s.Group = r.u16();
    s.ImageNo = r.u16();
    s.LinkIndex = r.u16();
    s.SamePalette = r.u8();
    s.CommentLength = r.u8();
    auto chars = r.bytes(12);
    std::copy(chars.begin(), chars.end(), s.CommentChars.begin());
}

}  // namespace

std::string TSFFSprite::comment() const {
    const std::size_t n = std::min<std::size_t>(CommentLength, CommentChars.size());
    return std::string(reinterpret_cast<const char*>(CommentChars.data()), n);
}

void TSFFSprite::setComment(std::string_view text) {
    const std::size_t n = std::min(text.size(), CommentChars.size());
    std::memcpy(CommentChars.data(), text.data(), n);
    CommentLength = std::uint8_t(n);
}

TSFF::TSFF() : Decoded(std::make_shared<StoredPictures>()) {}
TSFF::~TSFF() = default;
TSFF::TSFF(TSFF&&) noexcept = default;
TSFF& TSFF::operator=(TSFF&&) noexcept = default;

TSFF TSFF::copy() const {
    TSFF c;
    c.FileHeader = FileHeader;
    c.Sprites.reserve(Sprites.size());
    for (const auto& s : Sprites) c.Sprites.push_back(std::make_unique<TSFFSprite>(*s));
    c.V2Palettes = V2Palettes;
    c.Decoded = Decoded;
    return c;
}

void TSFF::Load(const QString& fileName) { Load(fileName, {}); }

void TSFF::Load(const QString& fileName, const SffWarningHandler& warn) {
    Sprites.clear();
    QFile f(fileName);
    openForReading(f, SizeClass::Sprites);
    readingFile(fileName, [&] { Load(f, warn); });
}

bool TSFF::hasSignature() const { return std::memcmp(FileHeader.data(), kSignature, sizeof kSignature) == 0; }

std::string notSpriteFileText(const QString& path) {
    return Mensagens::tr("O arquivo \"%1\" não é um arquivo de sprites (SFF): falta a assinatura \"ElecbyteSpr\".",
                         "sprites.notSff")
        .arg(path)
        .toStdString();
}

void TSFF::Load(QIODevice& dev) { Load(dev, {}); }

void TSFF::Load(QIODevice& dev, const SffWarningHandler& warn) {
    Sprites.clear();
    V2Palettes.clear();
    Decoded = std::make_shared<StoredPictures>();
    const qint64 fileSize = dev.size();
    if (!dev.seek(0)) throw Error(Mensagens::tr("Erro ao ler o arquivo SFF.", "sprites.readErrorAll"));
    // A short file is an incomplete sprite file only when it begins as one.
    FileHeader.fill(0);
    std::size_t got = 0;
    for (qint64 n; got < kSffHeaderSize && (n = dev.read(reinterpret_cast<char*>(FileHeader.data()) + got,
                                                         qint64(kSffHeaderSize - got))) > 0;)
        got += std::size_t(n);
    if (!hasSignature()) return;  // the signature includes its zero byte
    if (got < kSffHeaderSize)
        throw Error(Mensagens::tr("O arquivo SFF está incompleto: falta o cabeçalho.", "sprites.noHeader"));
    if (isSff2Header(FileHeader)) return readSff2(dev, *this, warn);

    const std::uint32_t images = u32At(FileHeader, 20);
    qint64 pos = kSffHeaderSize;
    std::array<std::uint8_t, kSubfileHeaderSize> raw;
    // Every subfile takes at least its header's 32 bytes of the file, so a
    // header announcing more images than fit ends at the file's end below.
    for (std::uint32_t i = 0; i < images; ++i) {
        if (fileSize - pos < qint64(kSubfileHeaderSize))
            throw Error(spriteText(Mensagens::tr("O arquivo SFF termina antes do fim da lista de sprites", "sprites.listEnd"), i));
        readOrFail(dev, raw.data(), kSubfileHeaderSize, spriteText(Mensagens::tr("Erro ao ler o arquivo SFF", "sprites.readError"), i));
        pos += kSubfileHeaderSize;
        auto s = std::make_unique<TSFFSprite>();
        readSubfileHeader(raw.data(), *s);
        if (s->DataLength != 0) {
            // The length field only tells whether there is data; its amount is
            // bounded by the next offset, which must lie past this header.
            const qint64 next = qint64(std::uint32_t(s->NextOffset));
            if (next <= pos)
                throw Error(spriteText(Mensagens::tr("O arquivo SFF está danificado: os dados de um sprite não têm tamanho válido", "sprites.dataSize"), i));
            if (next > fileSize)
                throw Error(spriteText(Mensagens::tr("O arquivo SFF termina antes dos dados de um sprite", "sprites.dataEnd"), i));
            s->PcxData.emplace(std::size_t(next - pos));
            readOrFail(dev, s->PcxData->data(), std::size_t(next - pos), spriteText(Mensagens::tr("Erro ao ler o arquivo SFF", "sprites.readError"), i));
            pos = next;
        }
        Sprites.push_back(std::move(s));
    }
}

void TSFF::Save(const QString& fileName) {
    // A failed save leaves the list as read, also its version.
    const auto header = FileHeader;
    try {
        writeFileAtomic(fileName, [this](QIODevice& dev) { Save(dev); });
    } catch (...) {
        FileHeader = header;
        throw;
    }
}

void TSFF::Save(QIODevice& dev) {
    if (isFromV2()) return writeSff2(*this, dev);
    // Pictures still as an SFF v2 file stores them become PCX data first.
    if (std::any_of(Sprites.begin(), Sprites.end(), [](const auto& s) { return s->isStored(); }))
        ConvertSprites(*this, SffVersion::V101, {});
    const bool global = paletteType() == PaletteType::Global;
    // Check the whole layout first, so that an oversized list writes nothing.
    std::uint64_t end = kSffHeaderSize;
    for (const auto& s : Sprites) end += kSubfileHeaderSize + (s->PcxData ? s->PcxData->size() : 0);
    if (end > std::uint64_t(std::numeric_limits<std::int32_t>::max()))
        throw Error(Mensagens::tr("A lista de sprites é grande demais para um arquivo SFF.", "sprites.tooMany"));

    fillHeader(FileHeader, Sprites.size());
    StagedWriter out(dev);
    out.put(FileHeader);
    std::uint32_t pos = kSffHeaderSize;
    for (const auto& s : Sprites) {
        const std::uint32_t size = s->PcxData ? std::uint32_t(s->PcxData->size()) : 0;
        s->NextOffset = std::int32_t(pos + kSubfileHeaderSize + size);
        // A global file's length leaves out a sprite's own palette; where that
        // would leave nothing the full size is kept, since a length of 0 reads
        // back as a sprite without data.
        s->DataLength = std::int32_t(global && s->SamePalette == 0 && size > kPaletteBytes ? size - kPaletteBytes
                                                                                           : size);
        out.put(subfileHeader(*s));
        if (s->DataLength != 0) out.put(*s->PcxData);
        pos = std::uint32_t(s->NextOffset);
    }
    out.flush();
}

std::string TSFF::versionText() const {
    if (std::memcmp(FileHeader.data(), kSignature, sizeof kSignature) != 0) return {};
    return std::to_string(FileHeader[15]) + "." + std::to_string(FileHeader[14]) + std::to_string(FileHeader[13]);
}

bool TSFF::isFromV2() const { return isSff2Header(FileHeader); }

bool TSFF::StripPalettes(std::uint32_t& removedBytes) {
    removedBytes = 0;
    const bool individual = paletteType() == PaletteType::Individual;
    for (auto& s : Sprites) {
        if (!s->PcxData || s->Group == kPortraitGroup || s->SamePalette != 0) continue;
        if (individual && s->ImageNo == 0) continue;
        // Data too short to hold a palette has none to remove.
        if (s->PcxData->size() < kPaletteBytes) continue;
        s->PcxData->resize(s->PcxData->size() - kPaletteBytes);
        removedBytes += kPaletteBytes;
        s->SamePalette = 1;
    }
    return !Sprites.empty();
}

}  // namespace tessaron
