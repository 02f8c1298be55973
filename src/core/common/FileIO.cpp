#include "common/FileIO.h"

#include <QFile>
#include <QSaveFile>

namespace tessaron {

namespace {

std::string local(const QString& s) { return s.toStdString(); }

[[noreturn]] void cannotOpen(const QString& path) {
    throw Error("Não foi possível abrir o arquivo \"" + local(path) + "\".");
}

template <class Buffer>
Buffer readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) cannotOpen(path);
    const qint64 size = f.size();
    Buffer out;
    if (size > 0) {
        out.resize(std::size_t(size));
        qint64 got = 0;
        while (got < size) {
            qint64 n = f.read(reinterpret_cast<char*>(out.data()) + got, size - got);
            if (n <= 0) break;
            got += n;
        }
        if (got != size) throw Error("Erro ao ler o arquivo \"" + local(path) + "\".");
    } else {
        // Files that report no size (pipes, /proc) are read to their end.
        QByteArray all = f.readAll();
        out.assign(all.begin(), all.end());
    }
    return out;
}

}  // namespace

Bytes readWholeFile(const QString& path) { return readAll<Bytes>(path); }
std::string readWholeTextFile(const QString& path) { return readAll<std::string>(path); }

void writeAll(QIODevice& dev, std::span<const std::uint8_t> data) {
    std::size_t done = 0;
    while (done < data.size()) {
        qint64 n = dev.write(reinterpret_cast<const char*>(data.data()) + done, qint64(data.size() - done));
        if (n <= 0) throw Error("Erro ao gravar: " + dev.errorString().toStdString());
        done += std::size_t(n);
    }
}

void writeFileAtomic(const QString& path, const std::function<void(QIODevice&)>& writer) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        throw Error("Não foi possível criar o arquivo \"" + local(path) + "\": " + f.errorString().toStdString());
    try {
        writer(f);
    } catch (...) {
        f.cancelWriting();
        throw;
    }
    if (!f.commit())
        throw Error("Não foi possível gravar o arquivo \"" + local(path) + "\": " + f.errorString().toStdString());
}

void writeFileAtomic(const QString& path, std::span<const std::uint8_t> data) {
    writeFileAtomic(path, [&](QIODevice& dev) { writeAll(dev, data); });
}

void writeFileAtomic(const QString& path, const std::string& text) {
    writeFileAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace tessaron
