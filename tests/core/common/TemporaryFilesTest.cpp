/*
 * Checks what becomes of the temporaries of saves that end early. A save or batch is run in a
 * forked child and killed midway; the parent then looks at the folder with and without hidden
 * names. Later saves into the same folder do the clearing, and leftovers go only when they are
 * over a day old, carry a name of the known form and are not locked by a running save. The tests
 * turn file times back instead of waiting.
 */
#include "core/common/FileIO.h"
#include "core/common/TemporaryFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tessaron;

namespace {

QStringList everything(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Leaves out dot names, which is what a user sees; everything lists those too.
QStringList visible(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// Makes a name look untouched for two days.
void age(const QString& path) {
    // Two days are 172800 seconds, well past the one-day limit. Both access and modification time
    // are set, and a link would be aged itself, not its target.
    const std::time_t then = std::time(nullptr) - 2 * 24 * 3600;
    const timespec times[2] = {{then, 0}, {then, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// Runs work in a child process that tells when it is under way and is then
// killed with SIGKILL, as a save the system ends would be.
void killedWhileRunning(const std::function<void(int tell)>& work) {
    // The pipe carries one byte from child to parent, which fixes the moment of the kill without
    // sleeping. A failed ASSERT here returns from this helper only, and the test that called it
    // goes on.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child has a copy of the test's objects, the QTemporaryDir among them. It ends by the
    // signal or by _exit, neither of which runs their destructors, so the folder stays for the
    // parent.
    if (child == 0) {
        ::close(pipeFds[0]);
        work(pipeFds[1]);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    char c = 0;
    // Blocks until the child reports. The parent has closed its own write end, so if the child
    // dies early the read returns 0 instead of waiting forever.
    ASSERT_EQ(::read(pipeFds[0], &c, 1), 1) << "the child never got under way";
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);
    // Confirms that the child was ended by the signal and did not finish its work and exit.
    EXPECT_TRUE(WIFSIGNALED(status));
}

void tellAndWait(int tell) {
    const char c = 1;
    (void)::write(tell, &c, 1);
    // The loop is needed because pause returns once a signal handler has run.
    for (;;) ::pause();
}

}  // namespace

TEST(TemporaryFiles, NamesAreKnownAgainAndOthersAreNot) {
    const QByteArray beside = temporary::fileBeside("/x/kfm.sff");
    EXPECT_TRUE(beside.startsWith("/x/.kfm.sff.tessaron-")) << beside.constData();
    EXPECT_TRUE(temporary::isTemporaryFileName(beside.mid(3).toStdString()));
    // The path before the file name has 17 characters: 3 for "/x/", 13 for the folder
    // ".tessaron-abc" and 1 for the slash.
    EXPECT_TRUE(temporary::isTemporaryFileName(temporary::fileIn("/x/.tessaron-abc").mid(17).toStdString()));
    EXPECT_TRUE(temporary::isBatchFolderName(temporary::batchFolderIn("/x").mid(3).toStdString()));
    // A user's own files, and the names of other programs, are never taken for ours.
    for (const char* name : {"kfm.sff.abc123.tmp", ".kfm.sff.tessaron-ABC.tmp", ".tessaron-x.tmp.bak", "kfm.sff",
                             ".kfm.sff.tessaron-.tmp", "x.tessaron-abc.tmp"})
        EXPECT_FALSE(temporary::isTemporaryFileName(name)) << name;
    // Rejected in turn for having nothing after the dash, capital letters, no leading dot, and a
    // further extension.
    for (const char* name : {".tessaron-", ".tessaron-ABC", "tessaron-abc", ".tessaron-abc.d"})
        EXPECT_FALSE(temporary::isBatchFolderName(name)) << name;
    // However long the target's name, the temporary's stays a name the disk takes.
    EXPECT_LE(temporary::fileBeside("/x/" + QByteArray(255, 'a')).size() - 3, 255);
}

TEST(TemporaryFiles, AKilledSaveLeavesAHiddenTemporaryThatALaterSaveRemovesADayLater) {
    QTemporaryDir dir;
    const QString target = dir.filePath("kfm.sff");
    writeFileAtomic(target, std::string("old"));
    killedWhileRunning([&](int tell) {
        writeFileAtomic(target, [&](QIODevice& dev) {
            // These 3 MiB are written before the child reports, so the kill comes with data on its
            // way but before the writer returns, and the target still holds "old".
            writeAll(dev, Bytes(std::size_t(3) << 20, 'n'));
            tellAndWait(tell);
        });
    });
    EXPECT_EQ(readWholeTextFile(target), "old");
    EXPECT_EQ(visible(dir.path()), QStringList{"kfm.sff"}) << "nothing of the killed save in sight";
    const QStringList left = everything(dir.path());
    ASSERT_EQ(left.size(), 2);
    // The listing is sorted by name and a dot sorts before "k", so the temporary comes first.
    const QString temp = dir.filePath(left.front());
    EXPECT_TRUE(temporary::isTemporaryFileName(left.front().toStdString())) << left.front().toStdString();

    // Younger than a day it may belong to a save still running elsewhere.
    writeFileAtomic(dir.filePath("other.air"), std::string("a"));
    EXPECT_TRUE(QFile::exists(temp));
    age(temp);
    writeFileAtomic(dir.filePath("other.air"), std::string("b"));
    EXPECT_FALSE(QFile::exists(temp));
    EXPECT_EQ(everything(dir.path()), (QStringList{"kfm.sff", "other.air"}));
}

TEST(TemporaryFiles, ATemporaryThatARunningSaveHoldsStays) {
    QTemporaryDir dir;
    const QByteArray held = temporary::fileBeside(QFile::encodeName(dir.filePath("long.sff")));
    const int fd = temporary::createLocked(held, 0600);
    ASSERT_GE(fd, 0);
    // Made old on purpose, so that the lock alone keeps it. Closing fd below drops the lock, and
    // the next save into the folder removes it.
    age(QFile::decodeName(held));
    // Files that only look alike are the user's own.
    const QString own = dir.filePath("kfm.sff.abc123.tmp");
    writeFileAtomic(own, std::string("mine"));
    age(own);

    writeFileAtomic(dir.filePath("kfm.air"), std::string("a"));
    EXPECT_TRUE(QFile::exists(QFile::decodeName(held))) << "its save still runs";
    ::close(fd);
    writeFileAtomic(dir.filePath("kfm.air"), std::string("b"));
    EXPECT_FALSE(QFile::exists(QFile::decodeName(held)));
    EXPECT_TRUE(QFile::exists(own));
}

TEST(TemporaryFiles, AKilledBatchLeavesNothingInSightAndALaterBatchClearsIt) {
    QTemporaryDir dir;
    const QString out = dir.filePath("pictures");
    ASSERT_TRUE(QDir().mkpath(out));
    killedWhileRunning([&](int tell) {
        AtomicFileBatch batch;
        // add already writes the picture into the batch's hidden folder, which is why 50 files are
        // found there although commit was never reached.
        for (int i = 0; i < 50; ++i) batch.add(out + QString("/0-%1.png").arg(i), Bytes(100, 'p'));
        tellAndWait(tell);
    });
    EXPECT_EQ(visible(out), QStringList()) << "no picture of the killed batch in sight";
    const QStringList left = everything(out);
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(temporary::isBatchFolderName(left.front().toStdString()));
    EXPECT_EQ(everything(out + "/" + left.front()).size(), 50);

    // A batch folder that also holds something not ours keeps that.
    const QString abandoned = out + "/" + left.front();
    QDir().mkpath(out + "/.tessaron-zzz");
    writeFileAtomic(out + "/.tessaron-zzz/notes.txt", std::string("mine"));
    // Aged after the note is written, since creating an entry renews the folder's modification
    // time.
    age(out + "/.tessaron-zzz");

    AtomicFileBatch young;
    young.add(out + "/1-0.png", Bytes(1, 'a'));
    young.commit();
    EXPECT_TRUE(QFile::exists(abandoned)) << "younger than a day";
    age(abandoned);
    AtomicFileBatch later;
    later.add(out + "/1-0.png", Bytes(1, 'b'));
    later.commit();
    // The abandoned folder is gone with its 50 pictures. The other one has a matching name and is
    // old enough, yet stays because of the note in it.
    EXPECT_EQ(everything(out), (QStringList{".tessaron-zzz", "1-0.png"}));
    EXPECT_EQ(everything(out + "/.tessaron-zzz"), QStringList{"notes.txt"});
}
