#pragma once

#include <QByteArray>

#include <chrono>
#include <string_view>

// The temporary files of saves. A save writes beside its target, so a save
// that is killed (or a machine that goes down) leaves its temporary there.
// Each carries a name the program knows again and a lock held while its
// save runs; a later save into the same folder removes those left behind.
namespace tessaron::temporary {

// A temporary left alone this long, and locked by nobody, was abandoned.
inline constexpr std::chrono::hours kAbandonedAfter{24};

// Hidden, so that an abandoned one does not show among the user's files:
// ".<target's name>.tessaron-<random>.tmp" beside the target, or inside a
// batch folder "<folder>/f.tessaron-<random>.tmp".
QByteArray fileBeside(const QByteArray& targetPath);
QByteArray fileIn(const QByteArray& folder);
// The folder of one writing thread of a batch: "<folder>/.tessaron-<random>".
QByteArray batchFolderIn(const QByteArray& folder);

bool isTemporaryFileName(std::string_view name);
bool isBatchFolderName(std::string_view name);

// Creates the file (it must not exist) for writing and locks it for as long
// as the descriptor stays open; -1 with errno set when it cannot be created.
// A file system without locks leaves the file unlocked, and such files are
// never taken for abandoned.
int createLocked(const QByteArray& path, int mode);
// Makes the folder and returns a descriptor that holds its lock; -1 with
// errno set when it cannot be made.
int makeLockedFolder(const QByteArray& path);

// Removes the temporaries and batch folders of folder that were abandoned:
// untouched for kAbandonedAfter and locked by no running program. Anything
// else, and whatever cannot be removed, stays as it is.
void removeAbandoned(const QByteArray& folder);

}  // namespace tessaron::temporary
