#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace tessaron::testing {

// A file system of a few KB on a temporary folder, for saves onto a full
// disk. Mounting needs the right to mount; tests skip when it is missing.
class SmallDisk {
public:
    explicit SmallDisk(int kilobytes = 64) {
        if (!dir_.isValid()) return;
        const std::string options = "size=" + std::to_string(kilobytes) + "k";
        mounted_ = ::mount("tessaron-test", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0,
                           options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    QString path() const { return dir_.path(); }

    // Takes every free byte with a filler file; true once the disk is full.
    bool fill() {
        const int fd = ::open(QFile::encodeName(filePath(".filler")).constData(), O_WRONLY | O_CREAT, 0644);
        if (fd < 0) return false;
        const QByteArray block(512, 'f');
        bool full = false;
        for (int i = 0; i < 100000 && !full; ++i) full = ::write(fd, block.constData(), block.size()) < 0 && errno == ENOSPC;
        ::close(fd);
        return full;
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

}  // namespace tessaron::testing
