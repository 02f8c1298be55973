/*
 * Reads regular files within a size bound. The functions that read by path get their descriptor
 * from openRegular, which checks kind and size, and then hand it to a QFile, load it whole through
 * readAll or pass it on piece by piece. Failures are thrown as Error with the path in the text;
 * only readExact, which works on a device already open, reports by its return value.
 */
#include "core/common/FileIO.h"

#include "core/common/FileReasons.h"
#include "core/common/Messages.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaron {

namespace {

[[noreturn]] void readFailed(const QString& path) {
    throw Error(Mensagens::tr("Erro ao ler o arquivo \"%1\".", "files.readError").arg(path));
}

// The kind is tested before the size, because st_size says nothing useful about a device or FIFO.
void checkReadable(const QString& path, const struct stat& st, SizeClass sizeClass) {
    if (!S_ISREG(st.st_mode)) throw Error(cannotOpenText(path, notRegularText(st.st_mode)));
    if (std::uint64_t(st.st_size) > maxFileSize(sizeClass))
        throw Error(tooLargeText(path, sizeClass, std::uint64_t(st.st_size)));
}

// A descriptor of the regular file at path, checked before it is opened (a
// FIFO is never opened, so nothing waits on it) and again once it is open,
// in case the name was replaced in between.
int openRegular(const QString& path, SizeClass sizeClass, std::uint64_t& size) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) throw Error(cannotOpenText(path));
    checkReadable(path, st, sizeClass);
    // Should the name have become a FIFO since the stat, O_NONBLOCK makes the open return at once
    // instead of waiting for a writer; O_NOCTTY keeps a terminal from becoming the controlling
    // one.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw Error(cannotOpenText(path));
    try {
        if (::fstat(fd, &st) != 0) throw Error(cannotOpenText(path));
        checkReadable(path, st, sizeClass);
    } catch (...) {
        ::close(fd);
        throw;
    }
    // The flag was needed only for the open. Clearing it gives later users of the descriptor
    // ordinary blocking reads, and the other flags are kept.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    size = std::uint64_t(st.st_size);
    return fd;
}

// Fills [p, p + n) from fd; the bytes read, fewer at the file's end.
std::size_t readUpTo(int fd, char* p, std::size_t n, const QString& path) {
    std::size_t done = 0;
    while (done < n) {
        const ssize_t k = ::read(fd, p + done, n - done);
        // The signal came before any byte was read, so the same range is asked for again.
        if (k < 0 && errno == EINTR) continue;
        if (k < 0) readFailed(path);
        if (k == 0) break;
        done += std::size_t(k);
    }
    return done;
}

// Buffer is Bytes or std::string; both offer the count-and-value constructor, data and insert at
// the end that are used here.
template <class Buffer>
Buffer readAll(const QString& path, SizeClass sizeClass) {
    std::uint64_t size = 0;
    const int fd = openRegular(path, sizeClass, size);
    // Closes the descriptor on every way out, including the exceptions thrown while reading.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    return readingFile(path, [&] {
        // Parentheses matter: braces could be taken as a list of two elements instead of a length
        // and a fill value.
        Buffer out(std::size_t(size), '\0');
        // Fewer bytes than fstat announced means the file shrank meanwhile, which is an error and
        // not a shorter result.
        if (readUpTo(fd, reinterpret_cast<char*>(out.data()), out.size(), path) != out.size()) readFailed(path);
        // A file that grew since (or whose size the system does not know, as
        // in /proc) is read on to its end, within the bound.
        char more[1 << 16];
        while (const std::size_t k = readUpTo(fd, more, sizeof more, path)) {
            // Tested before the buffer grows, so a file that keeps growing is stopped at the
            // bound. A size of 0 from fstat simply leaves all the reading to this loop.
            if (out.size() + k > maxFileSize(sizeClass)) throw Error(tooLargeText(path, sizeClass, out.size() + k));
            out.insert(out.end(), more, more + k);
        }
        return out;
    });
}

}  // namespace

std::string cannotOpenText(const QString& path) {
    return Mensagens::tr("Não foi possível abrir o arquivo \"%1\".", "files.cannotOpen").arg(path).toStdString();
}

std::string cannotOpenText(const QString& path, const QString& reason) {
    return Mensagens::tr("Não foi possível abrir o arquivo \"%1\": %2.", "files.cannotOpenBecause")
        .arg(path, reason)
        .toStdString();
}

std::string noMemoryText(const QString& path) {
    return Mensagens::tr("Não há memória para ler o arquivo \"%1\".", "files.noMemory").arg(path).toStdString();
}

QString notRegularReason(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    return notRegularText(st.st_mode);
}

void openForReading(QFile& file, SizeClass sizeClass, QIODevice::OpenMode extra) {
    const QString path = file.fileName();
    std::uint64_t size = 0;
    const int fd = openRegular(path, sizeClass, size);
    // AutoCloseHandle passes the descriptor to the QFile once the open succeeds; until then it
    // belongs to this function, which closes it on failure.
    if (!file.open(fd, QIODevice::ReadOnly | extra, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw Error(cannotOpenText(path));
    }
}

// Asks again after a short read. On false the start of the buffer may already be overwritten; n =
// 0 is true without a read.
bool readExact(QIODevice& dev, void* into, std::size_t n) {
    char* p = static_cast<char*>(into);
    while (n > 0) {
        const qint64 got = dev.read(p, qint64(n));
        if (got <= 0) return false;
        p += got;
        n -= std::size_t(got);
    }
    return true;
}

Bytes readWholeFile(const QString& path, SizeClass sizeClass) { return readAll<Bytes>(path, sizeClass); }
Bytes readWholeFile(const QString& path) { return readAll<Bytes>(path, SizeClass::Sprites); }
std::string readWholeTextFile(const QString& path) { return readAll<std::string>(path, SizeClass::Text); }

// Needs only one 64 KiB piece in memory. An error partway leaves the earlier pieces in out, so the
// caller has to discard them.
void copyFileInto(const QString& path, QIODevice& out) {
    std::uint64_t size = 0;
    const int fd = openRegular(path, SizeClass::Sprites, size);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    char piece[1 << 16];
    while (const std::size_t k = readUpTo(fd, piece, sizeof piece, path))
        writeAll(out, std::span(reinterpret_cast<const std::uint8_t*>(piece), k));
}

}  // namespace tessaron
