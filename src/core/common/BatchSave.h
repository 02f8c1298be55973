#pragma once

#include "core/common/Bytes.h"

#include <QString>

#include <functional>
#include <span>
#include <vector>

namespace tessaron {

// One file of an export: where it goes and its bytes, either given (the
// caller keeps them alive until saveBatch returns) or made by `make`, which
// may run on any thread and may throw Error.
struct BatchFile {
    QString path;
    std::span<const std::uint8_t> bytes;
    std::function<Bytes()> make;
};

// Saves many files as one AtomicFileBatch (common/FileIO.h): each through its
// temporary file, then the renames (the files that replace others flushed
// to the disk first). Large
// batches, and files whose bytes must still be made, are written on several
// threads. All or nothing: when any file cannot be made or written (a full
// disk above all), no target is touched and Error names the first failure.
// A failed rename at the end is reported as the batch reports it. The paths
// are meant to be distinct.
void saveBatch(const std::vector<BatchFile>& files);
// The same on exactly this many threads (at least one); for measuring.
void saveBatch(const std::vector<BatchFile>& files, unsigned threads);

// How many threads saveBatch uses for these files: one for small batches,
// where starting threads costs more than it saves.
unsigned batchThreads(const std::vector<BatchFile>& files);

}  // namespace tessaron
