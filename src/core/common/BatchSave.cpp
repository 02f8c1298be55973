#include "core/common/BatchSave.h"

#include "core/common/FileIO.h"
#include "core/common/Messages.h"
#include "core/common/Parallel.h"

#include <algorithm>
#include <atomic>
#include <string>

namespace tessaron {

namespace {

// Files whose bytes are given are written on the calling thread up to these
// sizes, and on at most kMaxCopyThreads threads beyond: copying into the page
// cache and creating files in one folder gain little from more (on a RAM
// disk, 400 files of 20 KB took 12.6 ms on one thread, 9.3 ms on four and
// 17 ms on fifteen; 40 such files 1.1 ms on one and 4 ms on two; see
// bench_sound_export). Bytes still to be made are shared out over all cores.
constexpr std::size_t kFilesPerThread = 128;
constexpr std::size_t kBytesPerThread = std::size_t(4) << 20;
constexpr std::size_t kMaxCopyThreads = 4;

// Makes and adds one file; returns what went wrong, empty when nothing did.
std::string addOne(AtomicFileBatch& batch, const BatchFile& f) {
    Bytes made;
    std::span<const std::uint8_t> data = f.bytes;
    try {
        if (f.make) {
            made = f.make();
            data = made;
        }
    } catch (const std::exception& e) {
        return Mensagens::tr("O arquivo \"%1\" não foi gravado: %2", "files.notWritten")
            .arg(f.path, QString::fromUtf8(e.what()))
            .toStdString();
    }
    try {
        batch.add(f.path, data);  // its errors name the file
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

}  // namespace

unsigned batchThreads(const std::vector<BatchFile>& files) {
    std::size_t bytes = 0;
    bool making = false;
    for (const BatchFile& f : files) {
        bytes += f.bytes.size();
        making = making || bool(f.make);
    }
    if (making) return threadsFor(files.size());
    return threadsFor(std::min({files.size() / kFilesPerThread + bytes / kBytesPerThread, kMaxCopyThreads, files.size()}));
}

void saveBatch(const std::vector<BatchFile>& files) { saveBatch(files, batchThreads(files)); }

void saveBatch(const std::vector<BatchFile>& files, unsigned threads) {
    if (files.empty()) return;
    AtomicFileBatch batch;
    std::vector<std::string> failures(files.size());
    std::atomic<bool> failed{false};
    forEachOnThreads(files.size(), threads, [&](std::size_t i) {
        if (failed) return;  // nothing of the batch will land: the rest need not be written
        failures[i] = addOne(batch, files[i]);
        if (!failures[i].empty()) failed = true;
    });
    if (failed) {
        // The first failure in list order; the uncommitted batch removes its temporaries.
        const auto first = std::find_if(failures.begin(), failures.end(), [](const std::string& f) { return !f.empty(); });
        throw Error(Mensagens::tr("Nenhum arquivo foi gravado. %1", "files.noneWritten").arg(arg8(*first)));
    }
    batch.commit();
}

}  // namespace tessaron
