/*
 * Saves files by writing the new contents beside the old and swapping them in with a rename. A
 * single save resolves the target, creates a locked temporary, lets a writer stream into it
 * through FdDevice, flushes it and renames it. A batch splits the same path: add writes, commit
 * flushes and renames. The low-level steps hand errno values back through an int&, and the outer
 * functions turn them into a SaveError once the temporary is removed. The switches in gInjected
 * can fail the write, flush and rename steps of both kinds of save.
 */
#include "core/common/FileIO.h"

#include "core/common/FileReasons.h"
#include "core/common/Messages.h"
#include "core/common/Parallel.h"
#include "core/common/TemporaryFiles.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaron {

namespace {

// One errno per fileio_testing::Step, indexed by its value, so the size has to follow the enum;
// zero means no failure. Atomic because batches write and flush on several threads.
std::atomic<int> gInjected[3];

int injected(fileio_testing::Step step) { return gInjected[int(step)].load(); }

[[noreturn]] void refuseSave(const QString& path, const QString& reason) {
    throw SaveError(Mensagens::tr("Não foi possível gravar o arquivo \"%1\": %2.", "files.cannotSave").arg(path, reason),
                    reason);
}

[[noreturn]] void failSave(const QString& path, int err) { refuseSave(path, errnoText(err)); }

[[noreturn]] void failCreate(const QString& path, int err) {
    throw SaveError(Mensagens::tr("Não foi possível criar o arquivo \"%1\": %2.", "files.cannotCreate").arg(path, errnoText(err)),
                    errnoText(err));
}

// Loops because write may take fewer bytes than asked: if 4 of 10 are taken, the next round starts
// at p + 4 with n = 6. The injected failure comes before the loop, so it also hits an empty file.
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

// EINTR counts as closed: on Linux the descriptor is already released by then, and a second close
// could hit one that another thread has just been given.
bool closeFd(int fd, int& err) {
    if (::close(fd) == 0 || errno == EINTR) return true;
    err = errno;
    return false;
}

// The output of a save: bytes gathered into large writes of the file.
class FdDevice final : public QIODevice {
public:
    // Unbuffered keeps QIODevice from adding a buffer above buf_. The descriptor stays the
    // caller's to close, and destruction flushes nothing, so flushBuffer has to follow the last
    // write.
    explicit FdDevice(int fd) : fd_(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    int error() const { return err_; }
    bool flushBuffer() {
        // An error sticks: even if a writer ignores a failed write, the final flush still reports
        // it and the rename is not reached.
        if (err_ != 0) return false;
        if (!writeFd(fd_, buf_.data(), buf_.size(), err_)) return false;
        buf_.clear();
        return true;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 n) override {
        const auto* p = reinterpret_cast<const std::uint8_t*>(data);
        // Held bytes go out first to keep their order. With 600000 held and 600000 more coming,
        // the sum passes 1048576, so the first lot is written and the second kept. A piece of
        // kChunk or more bypasses the buffer, which is empty by then.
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
        setErrorString(errnoText(err_));
        return -1;
    }
    static constexpr std::size_t kChunk = 1 << 20;
    int fd_;
    int err_ = 0;
    Bytes buf_;
};

// Where a save goes: a new file or a regular one, written through a temporary.
struct Target {
    QByteArray path;  // symbolic links resolved
    bool existed = false;
    mode_t mode = 0;
};

Target resolveTarget(const QString& path) {
    Target t;
    t.path = QFile::encodeName(path);
    struct stat st {};
    if (::stat(t.path.constData(), &st) != 0) {
        // Only a missing name counts as a new file; any other stat failure ends the save before a
        // temporary exists.
        if (errno != ENOENT) failSave(path, errno);
        return t;
    }
    if (!S_ISREG(st.st_mode)) refuseSave(path, notRegularText(st.st_mode));
    // A file its owner made read-only stays as it is, though its folder would allow replacing it.
    if (::access(t.path.constData(), W_OK) != 0) failSave(path, errno);
    t.existed = true;
    // Drops the file type and keeps the permission bits, so 0100644 becomes 0644. createTemporary
    // applies them, since the rename puts a new file in the old one's place.
    t.mode = st.st_mode & 07777;
    if (char* real = ::realpath(t.path.constData(), nullptr)) {
        t.path = real;
        std::free(real);
    }
    return t;
}

// "a.txt" gives ".", "/a.txt" gives "/" and "/x/a.txt" gives "/x".
QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// A new file at temp, readable as a new file of the user would be, locked
// while the save runs.
int createTemporary(const Target& t, QByteArray& temp, int& err, const QByteArray& batchFolder = {}) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = batchFolder.isEmpty() ? temporary::fileBeside(t.path) : temporary::fileIn(batchFolder);
        const int fd = temporary::createLocked(temp, 0666);
        if (fd >= 0) {
            if (t.existed) (void)::fchmod(fd, t.mode);
            return fd;
        }
        // Only a name already taken is worth another try; after 100 of those the caller gets
        // EEXIST.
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

}  // namespace

void writeAll(QIODevice& dev, std::span<const std::uint8_t> data) {
    std::size_t done = 0;
    while (done < data.size()) {
        qint64 n = dev.write(reinterpret_cast<const char*>(data.data()) + done, qint64(data.size() - done));
        // Zero counts as failure too, or a device that takes nothing would keep the loop running
        // forever.
        if (n <= 0) throw Error(Mensagens::tr("Erro ao gravar: %1", "files.writeError").arg(dev.errorString()));
        done += std::size_t(n);
    }
}

void writeFileAtomic(const QString& path, const std::function<void(QIODevice&)>& writer) {
    const Target t = resolveTarget(path);
    temporary::removeAbandoned(folderOf(t.path));
    QByteArray temp;
    int err = 0;
    const int fd = createTemporary(t, temp, err);
    if (fd < 0) failCreate(path, err);
    FdDevice dev(fd);
    auto abandon = [&] {
        ::close(fd);
        ::unlink(temp.constData());
    };
    try {
        writer(dev);
    } catch (...) {
        abandon();
        // The errno kept by the device is the real cause, so it replaces what the writer threw; an
        // exception of the writer's own passes on unchanged.
        if (dev.error() != 0) failSave(path, dev.error());
        throw;
    }
    // The last partial buffer has to reach the file before the sync. Either step leaves its errno
    // in err, which is tested next.
    if (!dev.flushBuffer()) err = dev.error();
    else syncFd(fd, err);
    if (err != 0) {
        abandon();
        failSave(path, err);
    }
    // The rename is not waited on: the file system makes it last with its
    // next commit, and until then the old file stands whole, as with a copy.
    if (!closeFd(fd, err) || !renameOver(temp, t.path, err)) {
        ::unlink(temp.constData());
        failSave(path, err);
    }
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
    bool replaces = false;  // a file stood at the target when it was added
};

AtomicFileBatch::AtomicFileBatch() = default;

AtomicFileBatch::~AtomicFileBatch() {
    // Files go before folders because rmdir refuses a folder that is not empty. After a commit
    // both lists are empty and nothing happens here.
    for (const auto& p : pending_) ::unlink(p->temp.constData());
    removeTemporaryFolders();
}

QByteArray AtomicFileBatch::temporaryFolder(const QByteArray& targetFolder) {
    const std::lock_guard lock(mutex_);
    if (swept_.insert(targetFolder).second) temporary::removeAbandoned(targetFolder);
    // Keyed by folder and thread: a thread's first add into a target folder makes the entry and
    // later ones find it. If no folder could be made, the entry stays with an empty path, so the
    // attempt is not repeated.
    auto [at, made] = folders_.try_emplace({targetFolder, std::this_thread::get_id()});
    Folder& folder = at->second;
    if (made) {
        for (int attempt = 0; attempt < 100 && folder.lock < 0; ++attempt) {
            folder.path = temporary::batchFolderIn(targetFolder);
            folder.lock = temporary::makeLockedFolder(folder.path);
            if (folder.lock < 0 && errno != EEXIST) break;
        }
        // Without a folder of its own the temporaries go beside their targets.
        if (folder.lock < 0) folder.path.clear();
    }
    return folder.path;
}

void AtomicFileBatch::removeTemporaryFolders() {
    for (const auto& [key, folder] : folders_) {
        // A negative lock means no folder was made. Otherwise the folder is removed before its
        // lock is closed, so it stays locked for as long as it exists.
        if (folder.lock < 0) continue;
        ::rmdir(folder.path.constData());
        ::close(folder.lock);
    }
    folders_.clear();
}

// The mutex is held only inside temporaryFolder and for the final push, so threads write their
// files in parallel. An entry joins pending_ only once its file is written and closed.
void AtomicFileBatch::add(const QString& path, std::span<const std::uint8_t> data) {
    const Target t = resolveTarget(path);
    auto p = std::make_unique<Pending>();
    p->path = path;
    p->target = t.path;
    p->replaces = t.existed;
    int err = 0;
    const QByteArray folder = temporaryFolder(folderOf(t.path));
    const int fd = createTemporary(t, p->temp, err, folder);
    if (fd < 0) failCreate(path, err);
    if (!writeFd(fd, data.data(), data.size(), err) || !closeFd(fd, err)) {
        ::unlink(p->temp.constData());
        failSave(path, err);
    }
    const std::lock_guard lock(mutex_);
    pending_.push_back(std::move(p));
}

void AtomicFileBatch::commit() {
    std::vector<const Pending*> replacing;
    std::set<QByteArray> replacedIn;
    for (const auto& p : pending_)
        if (p->replaces) replacing.push_back(p.get()), replacedIn.insert(folderOf(p->target));
    int err = 0;
    QString failedPath;
    // Concurrent flushes let the file system gather them into few journal commits.
    std::mutex failure;
    forEachOnThreads(replacing.size(), threadsFor(replacing.size()), [&](std::size_t i) {
        int e = 0;
        // add has closed its descriptor, so the file is opened anew; the flush covers the file's
        // data whichever descriptor wrote it.
        const int fd = ::open(replacing[i]->temp.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) e = errno;
        else syncFd(fd, e), ::close(fd);
        if (e == 0) return;
        const std::lock_guard lock(failure);
        if (err == 0) err = e, failedPath = replacing[i]->path;
    });
    // No rename has happened yet, so one failed flush drops the whole batch and the targets stay
    // as they were.
    if (err != 0) {
        for (const auto& p : pending_) ::unlink(p->temp.constData());
        pending_.clear();
        removeTemporaryFolders();
        failSave(failedPath, err);
    }
    // From here one failure no longer stops the rest: if the second of three renames fails, the
    // first and third still land and the second's error is thrown at the end.
    for (const auto& p : pending_) {
        int e = 0;
        if (renameOver(p->temp, p->target, e)) continue;
        ::unlink(p->temp.constData());
        if (err == 0) err = e, failedPath = p->path;
    }
    pending_.clear();
    removeTemporaryFolders();
    for (const QByteArray& folder : replacedIn) syncFolder(folder);
    if (err != 0) failSave(failedPath, err);
}

namespace fileio_testing {
void injectFailure(Step step, int err) { gInjected[int(step)] = err; }
}  // namespace fileio_testing

}  // namespace tessaron
