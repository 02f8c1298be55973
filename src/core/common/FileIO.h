#pragma once

#include "common/Bytes.h"

#include <QIODevice>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

class QFile;

namespace tessaron {

// The text of every file that cannot be opened: "Não foi possível abrir o
// arquivo "path"."
std::string cannotOpenText(const QString& path);
// Opens the file for reading or throws Error with cannotOpenText.
void openForReading(QFile& file, QIODevice::OpenMode extra = {});
// Reads exactly n bytes; false when the device ended or failed first.
bool readExact(QIODevice& dev, void* into, std::size_t n);

// The whole file in memory. Throws Error when it cannot be opened or read.
Bytes readWholeFile(const QString& path);
std::string readWholeTextFile(const QString& path);

// Saves write a temporary file beside the target, flush it to the disk and
// rename it over the target only once everything reached the disk: a failed
// save (a full disk included) leaves the old file whole and throws Error
// naming the file and the reason. A target that is a character device or a
// FIFO is written into directly, never replaced; other targets that are not
// plain files are refused. A symbolic link keeps pointing at its file.
void writeFileAtomic(const QString& path, std::span<const std::uint8_t> data);
void writeFileAtomic(const QString& path, const std::string& text);
// For large files: the writer streams into the temporary file.
void writeFileAtomic(const QString& path, const std::function<void(QIODevice&)>& writer);

// Writes all of data to dev or throws Error.
void writeAll(QIODevice& dev, std::span<const std::uint8_t> data);

// Many files written as one: each goes to its temporary file at once (add
// may be called from several threads), and commit flushes them all to the
// disk in one step before renaming them over their targets. A file whose
// write failed is reported and leaves nothing behind; the others still land.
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
    // folder's lock; they are renamed into place at commit.
    QByteArray temporaryFolder(const QByteArray& targetFolder);
    void removeTemporaryFolders();

    std::mutex mutex_;
    std::vector<std::unique_ptr<Pending>> pending_;
    std::map<std::pair<QByteArray, std::thread::id>, QByteArray> folders_;
};

// How the files of a batch reach the disk: one flush of their file system,
// or each file's data flushed at commit (by several threads at once).
// Measured in the benchmarks.
enum class BatchFlush { FileSystem, EachFile };
void setBatchFlush(BatchFlush how);

// Tests make one step of every save fail with the given errno (0: none).
namespace fileio_testing {
enum class Step { Write, Flush, Rename };
void injectFailure(Step step, int err);
}  // namespace fileio_testing

}  // namespace tessaron
