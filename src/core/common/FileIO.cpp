#include "common/FileIO.h"

#include "common/Messages.h"
#include "common/Parallel.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaron {

namespace {

std::string local(const QString& s) { return s.toStdString(); }

std::atomic<int> gInjected[3];
std::atomic<BatchFlush> gBatchFlush{BatchFlush::FileSystem};

int injected(fileio_testing::Step step) { return gInjected[int(step)].load(); }

std::string reasonText(int err) {
    switch (err) {
    case ENOSPC: return Mensagens::tr("não há espaço livre no disco", "files.noSpace").toStdString();
    case EDQUOT: return Mensagens::tr("a cota de disco acabou", "files.quota").toStdString();
    case EACCES:
    case EPERM: return Mensagens::tr("permissão negada", "files.denied").toStdString();
    case EROFS: return Mensagens::tr("o sistema de arquivos é somente leitura", "files.readOnly").toStdString();
    case EIO: return Mensagens::tr("erro de entrada e saída", "files.io").toStdString();
    case ENOENT: return Mensagens::tr("a pasta não existe", "files.noFolder").toStdString();
    case EISDIR: return Mensagens::tr("é uma pasta", "files.isFolder").toStdString();
    default: return std::strerror(err);
    }
}

[[noreturn]] void failSave(const QString& path, int err) {
    throw Error(Mensagens::tr("Não foi possível gravar o arquivo \"%1\": %2.", "files.cannotSave").arg(path, arg8(reasonText(err))));
}

bool writeFd(int fd, const std::uint8_t* p, std::size_t n, int& err) {
    if (const int e = injected(fileio_testing::Step::Write)) {
        err = e;
        return false;
    }
    while (n > 0) {
        const ssize_t k = ::write(fd, p, n);
        if (k < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        p += k;
        n -= std::size_t(k);
    }
    return true;
}

// Flushes one file's data to the disk; devices that cannot be flushed are fine.
bool syncFd(int fd, int& err) {
    if (const int e = injected(fileio_testing::Step::Flush)) {
        err = e;
        return false;
    }
    if (::fdatasync(fd) == 0 || errno == EINVAL) return true;
    err = errno;
    return false;
}

bool closeFd(int fd, int& err) {
    if (::close(fd) == 0 || errno == EINTR) return true;
    err = errno;
    return false;
}

// The output of a save: bytes gathered into large writes of the file.
class FdDevice final : public QIODevice {
public:
    explicit FdDevice(int fd) : fd_(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    int error() const { return err_; }
    bool flushBuffer() {
        if (err_ != 0) return false;
        if (!writeFd(fd_, buf_.data(), buf_.size(), err_)) return false;
        buf_.clear();
        return true;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 n) override {
        const auto* p = reinterpret_cast<const std::uint8_t*>(data);
        if (buf_.size() + std::size_t(n) > kChunk && !flushBuffer()) return failed();
        if (std::size_t(n) >= kChunk) {
            if (!writeFd(fd_, p, std::size_t(n), err_)) return failed();
        } else {
            buf_.insert(buf_.end(), p, p + n);
        }
        return n;
    }

private:
    qint64 failed() {
        setErrorString(QString::fromStdString(reasonText(err_)));
        return -1;
    }
    static constexpr std::size_t kChunk = 1 << 20;
    int fd_;
    int err_ = 0;
    Bytes buf_;
};

// Where a save goes: a new or plain file (written through a temporary), or a
// device or FIFO written into directly.
struct Target {
    QByteArray path;  // symbolic links resolved
    bool direct = false;
    bool existed = false;
    mode_t mode = 0;
};

Target resolveTarget(const QString& path) {
    Target t;
    t.path = QFile::encodeName(path);
    struct stat st {};
    if (::stat(t.path.constData(), &st) != 0) {
        if (errno != ENOENT) failSave(path, errno);
        return t;
    }
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) {
        t.direct = true;
        return t;
    }
    if (S_ISDIR(st.st_mode)) failSave(path, EISDIR);
    if (!S_ISREG(st.st_mode))
        throw Error(Mensagens::tr("Não foi possível gravar o arquivo \"%1\": não é um arquivo comum.", "files.notRegular").arg(path));
    // A file its owner made read-only stays as it is, though its folder would allow replacing it.
    if (::access(t.path.constData(), W_OK) != 0) failSave(path, errno);
    t.existed = true;
    t.mode = st.st_mode & 07777;
    if (char* real = ::realpath(t.path.constData(), nullptr)) {
        t.path = real;
        std::free(real);
    }
    return t;
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// A new file beside the target, readable as a new file of the user would be.
// The temporary's name is base + a random part; base is the target's own
// name unless told.
int createTemporary(const Target& t, QByteArray& temp, int& err, const QByteArray& base = {}) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = (base.isEmpty() ? t.path : base) + "." + QByteArray::number(qulonglong(random() & 0xFFFFFFFFFFull), 36) +
               ".tmp";
        const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (t.existed) (void)::fchmod(fd, t.mode);
            return fd;
        }
        if (errno != EEXIST) break;
    }
    err = errno;
    return -1;
}

bool renameOver(const QByteArray& temp, const QByteArray& target, int& err) {
    if (const int e = injected(fileio_testing::Step::Rename)) {
        err = e;
        return false;
    }
    if (::rename(temp.constData(), target.constData()) == 0) return true;
    err = errno;
    return false;
}

// Makes the renames in a folder last; a folder that cannot be flushed is no error.
void syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

void writeDirect(const QString& path, const Target& t, const std::function<void(QIODevice&)>& writer) {
    const int fd = ::open(t.path.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) failSave(path, errno);
    FdDevice dev(fd);
    int err = 0;
    try {
        writer(dev);
    } catch (...) {
        ::close(fd);
        if (dev.error() != 0) failSave(path, dev.error());
        throw;
    }
    if (!dev.flushBuffer()) err = dev.error();
    if (!closeFd(fd, err) || err != 0) failSave(path, err);
}

template <class Buffer>
Buffer readAll(const QString& path) {
    QFile f(path);
    openForReading(f);
    const qint64 size = f.size();
    Buffer out;
    if (size > 0) {
        out.resize(std::size_t(size));
        if (!readExact(f, out.data(), out.size()))
            throw Error(Mensagens::tr("Erro ao ler o arquivo \"%1\".", "files.readError").arg(path));
    } else {
        // Files that report no size (pipes, /proc) are read to their end.
        QByteArray all = f.readAll();
        out.assign(all.begin(), all.end());
    }
    return out;
}

}  // namespace

std::string cannotOpenText(const QString& path) {
    return Mensagens::tr("Não foi possível abrir o arquivo \"%1\".", "files.cannotOpen").arg(path).toStdString();
}

void openForReading(QFile& file, QIODevice::OpenMode extra) {
    if (!file.open(QIODevice::ReadOnly | extra)) throw Error(cannotOpenText(file.fileName()));
}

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

Bytes readWholeFile(const QString& path) { return readAll<Bytes>(path); }
std::string readWholeTextFile(const QString& path) { return readAll<std::string>(path); }

void writeAll(QIODevice& dev, std::span<const std::uint8_t> data) {
    std::size_t done = 0;
    while (done < data.size()) {
        qint64 n = dev.write(reinterpret_cast<const char*>(data.data()) + done, qint64(data.size() - done));
        if (n <= 0) throw Error(Mensagens::tr("Erro ao gravar: %1", "files.writeError").arg(dev.errorString()));
        done += std::size_t(n);
    }
}

void writeFileAtomic(const QString& path, const std::function<void(QIODevice&)>& writer) {
    const Target t = resolveTarget(path);
    if (t.direct) return writeDirect(path, t, writer);
    QByteArray temp;
    int err = 0;
    const int fd = createTemporary(t, temp, err);
    if (fd < 0) throw Error(Mensagens::tr("Não foi possível criar o arquivo \"%1\": %2.", "files.cannotCreate").arg(path, arg8(reasonText(err))));
    FdDevice dev(fd);
    auto abandon = [&] {
        ::close(fd);
        ::unlink(temp.constData());
    };
    try {
        writer(dev);
    } catch (...) {
        abandon();
        if (dev.error() != 0) failSave(path, dev.error());
        throw;
    }
    if (!dev.flushBuffer()) err = dev.error();
    else syncFd(fd, err);
    if (err != 0) {
        abandon();
        failSave(path, err);
    }
    if (!closeFd(fd, err) || !renameOver(temp, t.path, err)) {
        ::unlink(temp.constData());
        failSave(path, err);
    }
    syncFolder(folderOf(t.path));
}

void writeFileAtomic(const QString& path, std::span<const std::uint8_t> data) {
    writeFileAtomic(path, [&](QIODevice& dev) { writeAll(dev, data); });
}

void writeFileAtomic(const QString& path, const std::string& text) {
    writeFileAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

struct AtomicFileBatch::Pending {
    QString path;
    QByteArray target, temp;
};

AtomicFileBatch::AtomicFileBatch() = default;

AtomicFileBatch::~AtomicFileBatch() {
    for (const auto& p : pending_) ::unlink(p->temp.constData());
    removeTemporaryFolders();
}

QByteArray AtomicFileBatch::temporaryFolder(const QByteArray& targetFolder) {
    const std::lock_guard lock(mutex_);
    QByteArray& folder = folders_[{targetFolder, std::this_thread::get_id()}];
    if (folder.isEmpty()) {
        thread_local std::mt19937_64 random{std::random_device{}()};
        for (int attempt = 0; attempt < 100 && folder.isEmpty(); ++attempt) {
            const QByteArray name = targetFolder + "/.tessaron-" +
                                    QByteArray::number(qulonglong(random() & 0xFFFFFFFFFFull), 36);
            if (::mkdir(name.constData(), 0700) == 0) folder = name;
            else if (errno != EEXIST) break;
        }
        // Without a folder of its own the temporaries go beside their targets.
        if (folder.isEmpty()) folder = "-";
    }
    return folder == "-" ? QByteArray() : folder + "/f";
}

void AtomicFileBatch::removeTemporaryFolders() {
    for (const auto& [key, folder] : folders_)
        if (folder != "-") ::rmdir(folder.constData());
    folders_.clear();
}

void AtomicFileBatch::add(const QString& path, std::span<const std::uint8_t> data) {
    const Target t = resolveTarget(path);
    auto write = [&](QIODevice& dev) { writeAll(dev, data); };
    if (t.direct) return writeDirect(path, t, write);
    auto p = std::make_unique<Pending>();
    p->path = path;
    p->target = t.path;
    int err = 0;
    const int fd = createTemporary(t, p->temp, err, temporaryFolder(folderOf(t.path)));
    if (fd < 0) throw Error(Mensagens::tr("Não foi possível criar o arquivo \"%1\": %2.", "files.cannotCreate").arg(path, arg8(reasonText(err))));
    if (!writeFd(fd, data.data(), data.size(), err) || !closeFd(fd, err)) {
        ::unlink(p->temp.constData());
        failSave(path, err);
    }
    const std::lock_guard lock(mutex_);
    pending_.push_back(std::move(p));
}

void AtomicFileBatch::commit() {
    std::set<QByteArray> folders;
    for (const auto& p : pending_) folders.insert(folderOf(p->target));
    int err = 0;
    QString failedPath;
    if (gBatchFlush.load() == BatchFlush::FileSystem) {
        for (const QByteArray& folder : folders) {
            const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0) continue;
            if (const int e = injected(fileio_testing::Step::Flush)) err = e;
            else if (::syncfs(fd) != 0) err = errno;
            ::close(fd);
            if (err != 0) break;
        }
        if (err != 0 && !pending_.empty()) failedPath = pending_.front()->path;
    } else {
        // Concurrent flushes let the file system gather them into few journal commits.
        std::mutex failure;
        forEachOnThreads(pending_.size(), threadsFor(pending_.size()), [&](std::size_t i) {
            int e = 0;
            const int fd = ::open(pending_[i]->temp.constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) e = errno;
            else syncFd(fd, e), ::close(fd);
            if (e == 0) return;
            const std::lock_guard lock(failure);
            if (err == 0) err = e, failedPath = pending_[i]->path;
        });
    }
    if (err != 0) {
        for (const auto& p : pending_) ::unlink(p->temp.constData());
        pending_.clear();
        removeTemporaryFolders();
        failSave(failedPath, err);
    }
    for (const auto& p : pending_) {
        int e = 0;
        if (renameOver(p->temp, p->target, e)) continue;
        ::unlink(p->temp.constData());
        if (err == 0) err = e, failedPath = p->path;
    }
    pending_.clear();
    removeTemporaryFolders();
    for (const QByteArray& folder : folders) syncFolder(folder);
    if (err != 0) failSave(failedPath, err);
}

void setBatchFlush(BatchFlush how) { gBatchFlush = how; }

namespace fileio_testing {
void injectFailure(Step step, int err) { gInjected[int(step)] = err; }
}  // namespace fileio_testing

}  // namespace tessaron
