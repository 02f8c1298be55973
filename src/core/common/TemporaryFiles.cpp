#include "core/common/TemporaryFiles.h"

#include <cerrno>
#include <ctime>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaron::temporary {

namespace {

constexpr std::string_view kMark = ".tessaron-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::string_view kInBatch = "f";
// Names stay within the 255 bytes a file system allows, however long the
// target's own name.
constexpr qsizetype kMaxTargetPart = 200;

QByteArray randomPart() {
    thread_local std::mt19937_64 random{std::random_device{}()};
    return QByteArray::number(qulonglong(random() & 0xFFFFFFFFFFull), 36);
}

bool isRandomPart(std::string_view s) {
    if (s.empty() || s.size() > 12) return false;
    for (const char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

QByteArray folderPrefix(const QByteArray& folder) { return folder.isEmpty() ? QByteArray() : folder + '/'; }

bool abandonedSince(const struct stat& st, std::time_t now) {
    return now - st.st_mtime >= std::time_t(std::chrono::seconds(kAbandonedAfter).count());
}

// Whether nobody holds the lock of the open file fd; the lock is then ours
// until fd is closed.
bool unheld(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

void removeBatchFolder(int parent, const char* name) {
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    if (unheld(fd)) {
        const int listFd = ::dup(fd);
        if (DIR* inside = listFd >= 0 ? ::fdopendir(listFd) : nullptr) {
            while (const dirent* e = ::readdir(inside))
                if (isTemporaryFileName(e->d_name)) ::unlinkat(fd, e->d_name, 0);
            ::closedir(inside);
        } else if (listFd >= 0) {
            ::close(listFd);
        }
        // A folder that holds anything else stays.
        ::unlinkat(parent, name, AT_REMOVEDIR);
    }
    ::close(fd);
}

void removeFile(int parent, const char* name) {
    const int fd = ::openat(parent, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    if (unheld(fd)) ::unlinkat(parent, name, 0);
    ::close(fd);
}

}  // namespace

QByteArray fileBeside(const QByteArray& targetPath) {
    const qsizetype slash = targetPath.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray() : targetPath.left(slash + 1);
    const QByteArray name = targetPath.mid(slash + 1).left(kMaxTargetPart);
    return folder + '.' + name + QByteArray(kMark.data(), kMark.size()) + randomPart() +
           QByteArray(kSuffix.data(), kSuffix.size());
}

QByteArray fileIn(const QByteArray& folder) {
    return folderPrefix(folder) + QByteArray(kInBatch.data(), kInBatch.size()) +
           QByteArray(kMark.data(), kMark.size()) + randomPart() + QByteArray(kSuffix.data(), kSuffix.size());
}

QByteArray batchFolderIn(const QByteArray& folder) {
    return folderPrefix(folder) + QByteArray(kMark.data(), kMark.size()) + randomPart();
}

bool isTemporaryFileName(std::string_view name) {
    if (!name.ends_with(kSuffix)) return false;
    name.remove_suffix(kSuffix.size());
    const std::size_t mark = name.rfind(kMark);
    if (mark == std::string_view::npos || !isRandomPart(name.substr(mark + kMark.size()))) return false;
    const std::string_view before = name.substr(0, mark);
    return before == kInBatch || (before.size() >= 2 && before.front() == '.');
}

bool isBatchFolderName(std::string_view name) {
    return name.starts_with(kMark) && isRandomPart(name.substr(kMark.size()));
}

int createLocked(const QByteArray& path, int mode) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) (void)::flock(fd, LOCK_EX | LOCK_NB);
    return fd;
}

int makeLockedFolder(const QByteArray& path) {
    if (::mkdir(path.constData(), 0700) != 0) return -1;
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        ::rmdir(path.constData());
        errno = err;
        return -1;
    }
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    return fd;
}

void removeAbandoned(const QByteArray& folder) {
    DIR* dir = ::opendir(folder.isEmpty() ? "." : folder.constData());
    if (!dir) return;
    const int fd = ::dirfd(dir);
    const std::time_t now = std::time(nullptr);
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name = e->d_name;
        const bool file = name.starts_with('.') && isTemporaryFileName(name);
        const bool batch = !file && isBatchFolderName(name);
        if (!file && !batch) continue;
        struct stat st {};
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !abandonedSince(st, now)) continue;
        if (file && S_ISREG(st.st_mode)) removeFile(fd, e->d_name);
        if (batch && S_ISDIR(st.st_mode)) removeBatchFolder(fd, e->d_name);
    }
    ::closedir(dir);
}

}  // namespace tessaron::temporary
