#include "core/sounds/SND.h"

#include "core/common/FileIO.h"
#include "core/common/Messages.h"
#include "core/common/Product.h"

#include <QFile>

#include <cstring>
#include <limits>
#include <string>

namespace tessaron {

namespace {

constexpr char kSignature[] = "ElecbyteSnd";
constexpr std::size_t kSignatureField = 12;
constexpr std::size_t kCommentAt = 24;

std::string damaged(const QString& why) {
    return Mensagens::tr("O arquivo de sons está danificado: %1", "sounds.damaged").arg(why).toStdString();
}

// Where the loader reads from: a file read piece by piece (each sound's bytes
// go straight into its own buffer) or bytes already in memory.
class Source {
public:
    virtual ~Source() = default;
    virtual std::uint64_t size() const = 0;
    // Reads exactly n bytes at pos, which the caller has checked lie in the file.
    virtual void read(std::uint64_t pos, std::uint8_t* to, std::size_t n) = 0;
};

class MemorySource final : public Source {
public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    void read(std::uint64_t pos, std::uint8_t* to, std::size_t n) override {
        if (n) std::memcpy(to, bytes_.data() + pos, n);
    }

private:
    std::span<const std::uint8_t> bytes_;
};

class FileSource final : public Source {
public:
    explicit FileSource(const QString& path) : file_(path), path_(path.toStdString()) {
        openForReading(file_, SizeClass::Sounds, QIODevice::Unbuffered);
        size_ = std::uint64_t(std::max<qint64>(file_.size(), 0));
    }
    std::uint64_t size() const override { return size_; }
    void read(std::uint64_t pos, std::uint8_t* to, std::size_t n) override {
        if (qint64(pos) != file_.pos() && !file_.seek(qint64(pos))) fail();
        if (!readExact(file_, to, n)) fail();
    }

private:
    [[noreturn]] void fail() { throw Error(Mensagens::tr("Erro ao ler o arquivo \"%1\".", "files.readError").arg(arg8(path_))); }

    QFile file_;
    std::string path_;
    std::uint64_t size_ = 0;
};

bool hasSignature(const std::array<std::uint8_t, TSND::kHeaderSize>& header) {
    std::size_t n = 0;
    while (n < kSignatureField && header[n] != 0) ++n;
    return n == std::strlen(kSignature) && std::memcmp(header.data(), kSignature, n) == 0;
}

bool load(TSND& snd, Source& src) {
    snd.Sounds.clear();
    snd.Header.fill(0);
    const std::uint64_t size = src.size();
    src.read(0, snd.Header.data(), std::size_t(std::min<std::uint64_t>(size, TSND::kHeaderSize)));
    if (!hasSignature(snd.Header)) return false;
    if (size < TSND::kHeaderSize) throw Error(damaged(Mensagens::tr("o cabeçalho está incompleto.", "sounds.header")));

    const std::uint32_t count = u32At(snd.Header, 16);
    std::uint64_t pos = TSND::kHeaderSize;
    for (std::uint32_t i = 0; i < count; ++i) {
        // why: a message of sound %1.
        auto refuse = [i](const QString& why) { throw Error(damaged(why.arg(i))); };
        if (size - pos < TSND::kSubfileHeaderSize) refuse(Mensagens::tr("o cabeçalho do som %1 passa do fim do arquivo.", "sounds.headerEnd"));
        std::array<std::uint8_t, TSND::kSubfileHeaderSize> head;
        src.read(pos, head.data(), head.size());
        TSNDSound sound;
        sound.NextOffset = u32At(head, 0);
        sound.Length = u32At(head, 4);
        sound.Group = std::int32_t(u32At(head, 8));
        sound.Sample = std::int32_t(u32At(head, 12));
        pos += TSND::kSubfileHeaderSize;
        if (sound.Length != 0) {
            // The data runs to the next subfile. A next offset that points back
            // into this subfile (0 in the last one of some files) says nothing,
            // so the length field bounds the data instead.
            std::uint64_t end = sound.NextOffset;
            if (end < pos) {
                if (sound.Length > size - pos)
                    refuse(Mensagens::tr("o som %1 não aponta para o próximo e seu tamanho passa do fim do arquivo.", "sounds.noNext"));
                end = pos + sound.Length;
            } else if (end > size) {
                refuse(Mensagens::tr("o som %1 termina além do fim do arquivo.", "sounds.pastEnd"));
            }
            Bytes data(std::size_t(end - pos));
            src.read(pos, data.data(), data.size());
            sound.Data = std::move(data);
            pos = end;
        }
        snd.Sounds.push_back(std::move(sound));
    }
    return true;
}

// Fills the header and every sound's next offset and length for the file to
// be written, in list order from offset 512.
void prepareSave(TSND& snd) {
    snd.Header.fill(0);
    std::memcpy(snd.Header.data(), kSignature, sizeof kSignature);
    const std::uint8_t version[4] = {0, 1, 0, 1};
    std::memcpy(snd.Header.data() + 12, version, 4);
    if (snd.Sounds.size() > std::numeric_limits<std::uint32_t>::max())
        throw Error(Mensagens::tr("Há sons demais para um arquivo de sons.", "sounds.tooMany"));
    putU32At(snd.Header, 16, std::uint32_t(snd.Sounds.size()));
    putU32At(snd.Header, 20, TSND::kHeaderSize);
    const std::string comment = std::string(product::kName) + " - " + product::kWebAddress + " - " +
                                product::kAuthorEmail;
    std::memcpy(snd.Header.data() + kCommentAt, comment.data(),
                std::min(comment.size(), TSND::kHeaderSize - kCommentAt));

    std::uint64_t pos = TSND::kHeaderSize;
    for (TSNDSound& s : snd.Sounds) {
        const std::uint64_t dataSize = s.HasData() ? s.Data->size() : 0;
        const std::uint64_t next = pos + TSND::kSubfileHeaderSize + dataSize;
        if (next > std::numeric_limits<std::uint32_t>::max())
            throw Error(Mensagens::tr("Os sons não cabem num arquivo de sons: ele passaria de 4 GB.", "sounds.tooBig"));
        s.NextOffset = std::uint32_t(next);
        s.Length = std::uint32_t(dataSize);
        pos = next;
    }
}

template <class Put>
void writeSounds(const TSND& snd, Put put) {
    put(std::span<const std::uint8_t>(snd.Header));
    for (const TSNDSound& s : snd.Sounds) {
        std::array<std::uint8_t, TSND::kSubfileHeaderSize> head;
        putU32At(head, 0, s.NextOffset);
        putU32At(head, 4, s.Length);
        putU32At(head, 8, std::uint32_t(s.Group));
        putU32At(head, 12, std::uint32_t(s.Sample));
        put(std::span<const std::uint8_t>(head));
        if (s.HasData()) put(std::span<const std::uint8_t>(*s.Data));
    }
}

}  // namespace

bool TSND::LoadFromFile(const QString& path) {
    return readingFile(path, [&] {
        FileSource src(path);
        return load(*this, src);
    });
}

std::string notSoundFileText(const QString& path) {
    return Mensagens::tr("O arquivo \"%1\" não é um arquivo de sons (SND): falta a assinatura \"ElecbyteSnd\".",
                         "sounds.notSnd")
        .arg(path)
        .toStdString();
}

bool TSND::LoadFromBytes(std::span<const std::uint8_t> file) {
    MemorySource src(file);
    return load(*this, src);
}

void TSND::SaveToFile(const QString& path) {
    prepareSave(*this);
    writeFileAtomic(path, [this](QIODevice& dev) {
        writeSounds(*this, [&](std::span<const std::uint8_t> b) { writeAll(dev, b); });
    });
}

Bytes TSND::SaveToBytes() {
    prepareSave(*this);
    Bytes out(Sounds.empty() ? kHeaderSize : Sounds.back().NextOffset);
    std::size_t at = 0;
    writeSounds(*this, [&](std::span<const std::uint8_t> b) {
        if (!b.empty()) std::memcpy(out.data() + at, b.data(), b.size());
        at += b.size();
    });
    return out;
}

}  // namespace tessaron
