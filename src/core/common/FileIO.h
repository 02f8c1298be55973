#pragma once

#include "common/Bytes.h"

#include <QString>

#include <functional>
#include <span>
#include <string>

class QIODevice;

namespace tessaron {

// The whole file in memory. Throws Error when it cannot be opened or read.
Bytes readWholeFile(const QString& path);
std::string readWholeTextFile(const QString& path);

// Saves write a temporary file beside the target and rename it over the
// target only once everything was written: a failed save leaves the old file
// whole. Throws Error naming the file on failure.
void writeFileAtomic(const QString& path, std::span<const std::uint8_t> data);
void writeFileAtomic(const QString& path, const std::string& text);
// For large files: the writer streams into the temporary file.
void writeFileAtomic(const QString& path, const std::function<void(QIODevice&)>& writer);

// Writes all of data to dev or throws Error.
void writeAll(QIODevice& dev, std::span<const std::uint8_t> data);

}  // namespace tessaron
