#pragma once

#include "core/common/Bytes.h"
#include "core/common/FileLimits.h"

#include <QIODevice>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <new>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <vector>

class QFile;

namespace tessaron {

// The text of every file that cannot be opened: "Não foi possível abrir o
// arquivo "path"."
std::string cannotOpenText(const QString& path);
// The same with its reason: "Não foi possível abrir o arquivo "path": reason."
std::string cannotOpenText(const QString& path, const QString& reason);
// What a name that is there but is no regular file is, as a reason: "é uma
// pasta", "é um dispositivo", "é um FIFO (pipe)"…; empty for a regular file
// and for a name that is not there. Links are followed.
QString notRegularReason(const QString& path);

// Files are read only when they are regular files (or links to one) no
// larger than their size class's bound (common/FileLimits.h): a folder, device,
// FIFO or socket is refused with a message that says what the name is, and
// never waited on. Both throw Error.
// Opens the file for reading.
void openForReading(QFile& file, SizeClass sizeClass, QIODevice::OpenMode extra = {});
// Reads exactly n bytes; false when the device ended or failed first.
bool readExact(QIODevice& dev, void* into, std::size_t n);

// The whole file in memory: at most its size class's bound, plus the file itself.
Bytes readWholeFile(const QString& path, SizeClass sizeClass);
// A file of any kind, within the largest bound.
Bytes readWholeFile(const QString& path);
std::string readWholeTextFile(const QString& path);  // SizeClass::Text
// The file written to out as it is read, 64 KiB at a time, within the
// largest bound. Throws Error.
void copyFileInto(const QString& path, QIODevice& out);

// "Não há memória para ler o arquivo "path"."
std::string noMemoryText(const QString& path);
// Runs read; memory running out while it runs becomes Error(noMemoryText),
// so that the user learns which file was too much and nothing else changes.
template <class Read>
decltype(auto) readingFile(const QString& path, Read&& read) {
    try {
        return read();
    } catch (const std::bad_alloc&) {
        throw Error(noMemoryText(path));
    }
}

// The error of a save: its text names the file and gives the reason, which
// it also keeps apart ("permissão negada") for messages of their own.
class SaveError : public Error {
public:
    SaveError(const QString& text, const QString& reason) : Error(text), reason_(reason) {}
    const QString& reason() const { return reason_; }

private:
    QString reason_;
};

// Saves write a temporary file beside the target, flush it to the disk and
// rename it over the target only once everything reached the disk: a failed
// save (a full disk included) leaves the old file whole, and so does a system
// that goes down before the file system's next commit made the rename last
// (which a save does not wait for, as a copy of a file does not). A failed save
// throws Error (SaveError) naming the file and the reason. A target that is
// there but is no regular file (a folder, a device, a FIFO) is refused before
// anything is written, so that no save waits on a FIFO without a reader. A
// symbolic link keeps pointing at its file. The temporary carries a name the
// program knows again and a lock (common/TemporaryFiles.h); each save first
// removes the temporaries that earlier saves into the folder left behind.
void writeFileAtomic(const QString& path, std::span<const std::uint8_t> data);
void writeFileAtomic(const QString& path, const std::string& text);
// For large files: the writer streams into the temporary file.
void writeFileAtomic(const QString& path, const std::function<void(QIODevice&)>& writer);

// Writes all of data to dev or throws Error.
void writeAll(QIODevice& dev, std::span<const std::uint8_t> data);

// Many files written as one: each goes to its temporary file at once (add
// may be called from several threads), and commit renames them over their
// targets. Only the data of files that replace an existing one is flushed to
// the disk before (on several threads at once), and their folders after: a
// new file has nothing to lose, and a flush of the whole file system would
// wait on every other program's writes. A file whose write failed is
// reported and leaves nothing behind; the others still land.
class AtomicFileBatch {
public:
    AtomicFileBatch();
    ~AtomicFileBatch();  // removes the temporaries of an uncommitted batch
    AtomicFileBatch(const AtomicFileBatch&) = delete;
    AtomicFileBatch& operator=(const AtomicFileBatch&) = delete;

    // Throws Error naming the file; nothing of it is left behind then.
    void add(const QString& path, std::span<const std::uint8_t> data);
    // The flush and the renames; throws Error for the first failure, after
    // the temporaries of every file that could not land were removed.
    void commit();

    struct Pending;

private:
    // Temporaries go to a hidden folder of each writing thread inside the
    // target's folder, so that threads creating files do not wait on one
    // folder's lock; they are renamed into place at commit. A batch that is
    // killed leaves nothing in sight, and later saves remove its folders.
    struct Folder {
        QByteArray path;  // empty: the temporaries go beside their targets
        int lock = -1;
    };
    QByteArray temporaryFolder(const QByteArray& targetFolder);
    void removeTemporaryFolders();

    std::mutex mutex_;
    std::vector<std::unique_ptr<Pending>> pending_;
    std::map<std::pair<QByteArray, std::thread::id>, Folder> folders_;
    std::set<QByteArray> swept_;  // the target folders cleared of earlier temporaries
};

// Tests make one step of every save fail with the given errno (0: none).
namespace fileio_testing {
enum class Step { Write, Flush, Rename };
void injectFailure(Step step, int err);
}  // namespace fileio_testing

}  // namespace tessaron
