#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Names that are there but are no regular files, made for a test, and the
// helpers that show that nothing waits on them.
namespace tessaron::testing {

class OddNames {
public:
    // A folder, a FIFO and a socket in folder, each named as a file the
    // program reads, and the system's zero device.
    explicit OddNames(const QString& folder)
        : folder_(folder + "/folder.sff"), fifo_(folder + "/pipe.air"), socket_(folder + "/socket.cmd") {
        QDir().mkpath(folder_);
        ::mkfifo(QFile::encodeName(fifo_).constData(), 0600);
        socketFd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(socket_);
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", name.constData());
        ::bind(socketFd_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    ~OddNames() {
        if (releaseFd_ >= 0) ::close(releaseFd_);
        if (socketFd_ >= 0) ::close(socketFd_);
    }
    OddNames(const OddNames&) = delete;
    OddNames& operator=(const OddNames&) = delete;

    QString folder() const { return folder_; }
    QString fifo() const { return fifo_; }
    QString socket() const { return socket_; }
    static QString device() { return "/dev/zero"; }

    // Each name with what the program says it is.
    std::vector<std::pair<QString, std::string>> all() const {
        return {{folder_, "é uma pasta"}, {device(), "é um dispositivo"}, {fifo_, "é um FIFO (pipe)"},
                {socket_, "é um socket"}};
    }

    // Opens the FIFO at both ends, so that an open of it that waits for the
    // other end returns.
    void releaseWaiters() const {
        if (releaseFd_ < 0) releaseFd_ = ::open(QFile::encodeName(fifo_).constData(), O_RDWR | O_NONBLOCK);
    }

    bool stillOdd() const {
        struct stat st {};
        auto is = [&st](const QString& p, mode_t type) {
            return ::lstat(QFile::encodeName(p).constData(), &st) == 0 && (st.st_mode & S_IFMT) == type;
        };
        return is(folder_, S_IFDIR) && is(fifo_, S_IFIFO) && is(socket_, S_IFSOCK) && is(device(), S_IFCHR);
    }

private:
    QString folder_, fifo_, socket_;
    int socketFd_ = -1;
    mutable int releaseFd_ = -1;
};

// Runs f and fails the test when it has not returned within the time; then
// release() is to make it return.
inline void finishesWithin(int seconds, const std::function<void()>& f, const std::function<void()>& release) {
    auto done = std::async(std::launch::async, f);
    if (done.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) {
        ADD_FAILURE() << "still waiting after " << seconds << " s";
        release();
    }
    done.get();
}

// A file of that size that takes no room on the disk.
inline bool makeSparseFile(const QString& path, std::uint64_t size) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const bool ok = ::ftruncate(fd, off_t(size)) == 0;
    ::close(fd);
    return ok;
}

}  // namespace tessaron::testing
