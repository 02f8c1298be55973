/*
 * Checks that a save replaces its file completely or leaves the old one, for single writes and for
 * AtomicFileBatch. A batch writes at add, and its files appear under their names at commit.
 * Failures come from a callback that throws, from a small disk filled to the end and from errors
 * injected at a chosen step. After a failure the tests look at the old text and at the folder's
 * list, where no temporary may remain.
 */
#include "core/common/FileIO.h"

#include "SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

#include <sys/stat.h>

using namespace tessaron;

TEST(FileIO, AtomicWriteReplacesWholeOrNotAtAll) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.bin");
    writeFileAtomic(path, std::string("first"));
    EXPECT_EQ(readWholeTextFile(path), "first");

    // A writer that fails half-way leaves the old file whole.
    EXPECT_THROW(writeFileAtomic(path,
                                 [](QIODevice& dev) {
                                     // The error comes after bytes have gone to the device, so
                                     // they must not have gone into the target itself.
                                     dev.write("partial");
                                     throw Error("disk full");
                                 }),
                 Error);
    EXPECT_EQ(readWholeTextFile(path), "first");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.bin"}) << "no temporary left behind";
}

TEST(FileIO, ErrorsNameTheFile) {
    QTemporaryDir dir;
    try {
        readWholeFile(dir.filePath("missing.sff"));
        FAIL();
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("missing.sff"), std::string::npos);
    }
    // Missing folders on the way to the target are not created; the save fails.
    EXPECT_THROW(writeFileAtomic(dir.filePath("no/such/folder/x"), std::string("x")), Error);
}

namespace {

using tessaron::testing::SmallDisk;

std::string textOf(const QString& path) { return readWholeTextFile(path); }

QStringList filesIn(const QString& folder) {
    // Hidden and system entries are included, so a temporary whose name begins with a dot is seen
    // as well.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A failed save leaves the old file and nothing else.
void expectOldFileOnly(const QString& target, const std::string& old, const QStringList& others = {}) {
    EXPECT_EQ(textOf(target), old);
    // The caller names in others the files that may stand beside the target. The list is sorted
    // because entryList gives its names in order.
    QStringList expected = others;
    expected << QFileInfo(target).fileName();
    expected.sort();
    EXPECT_EQ(filesIn(QFileInfo(target).path()), expected) << "no temporary left behind";
}

// Makes one step of a save fail for as long as the object lives. The destructor sets the error
// back to 0, so an early return or an exception cannot carry the failure into the next test.
struct Injected {
    Injected(fileio_testing::Step step, int err) : step_(step) { fileio_testing::injectFailure(step, err); }
    ~Injected() { fileio_testing::injectFailure(step_, 0); }
    fileio_testing::Step step_;
};

}  // namespace

TEST(FileIO, SaveOntoAFullDiskFailsWithTheReasonAndKeepsTheOldFile) {
    SmallDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << "no right to mount a small file system here";
    const QString target = disk.filePath("kfm.cmd");
    writeFileAtomic(target, std::string("old text"));
    ASSERT_TRUE(disk.fill());
    // A short text may wait in a buffer until late in the save and a long one reaches the disk
    // earlier; both must report the full disk.
    for (const std::string& text : {std::string("a small new text"), std::string(200000, 'x')}) {
        try {
            writeFileAtomic(target, text);
            ADD_FAILURE() << "a save onto a full disk reported success";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find("kfm.cmd"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("não há espaço livre no disco"), std::string::npos) << e.what();
        }
        // The hidden .filler is what takes up the space, so it is the one other file expected.
        expectOldFileOnly(target, "old text", {".filler"});
    }

    AtomicFileBatch batch;
    // The bytes are written at add, so the full disk shows there. The refused file is not part of
    // the batch, and the commit after it has nothing to do and must not throw.
    EXPECT_THROW(batch.add(disk.filePath("a.png"), Bytes(100, 1)), Error);
    EXPECT_NO_THROW(batch.commit());
    expectOldFileOnly(target, "old text", {".filler"});
}

TEST(FileIO, EveryFailingStepOfASaveKeepsTheOldFile) {
    using Step = fileio_testing::Step;
    for (const Step step : {Step::Write, Step::Flush, Step::Rename}) {
        QTemporaryDir dir;
        const QString target = dir.filePath("out.sff");
        writeFileAtomic(target, std::string("old"));
        {
            // The inner block bounds the failure: it must be over before the last save of the
            // round, which has to succeed.
            const Injected failing(step, EIO);
            EXPECT_THROW(writeFileAtomic(target, std::string("new")), Error) << int(step);
            expectOldFileOnly(target, "old");

            // In a batch the write fails at once, the flush and the renames at commit.
            AtomicFileBatch batch;
            // Add and commit share one try because the step decides which of them throws.
            try {
                batch.add(target, Bytes(3, 'n'));
                batch.commit();
                ADD_FAILURE() << "a failing batch reported success";
            } catch (const Error& e) {
                EXPECT_NE(std::string(e.what()).find("out.sff"), std::string::npos) << e.what();
            }
            // The batch still exists here, so the folder must be back in order before its
            // destructor runs.
            expectOldFileOnly(target, "old");
        }
        writeFileAtomic(target, std::string("new"));
        EXPECT_EQ(textOf(target), "new");
    }
}

TEST(FileIO, BatchWritesLandOnlyAtCommit) {
    QTemporaryDir dir;
    const QString a = dir.filePath("a.pcx"), b = dir.filePath("b.pcx");
    writeFileAtomic(a, std::string("old"));
    {
        // Destroyed without a commit, the batch drops what was added to it.
        AtomicFileBatch abandoned;
        abandoned.add(a, Bytes(5, 'x'));
    }
    expectOldFileOnly(a, "old");
    AtomicFileBatch batch;
    batch.add(a, Bytes(2, 'a'));
    batch.add(b, Bytes(3, 'b'));
    // Between add and commit the target still has its old contents.
    EXPECT_EQ(textOf(a), "old");
    batch.commit();
    EXPECT_EQ(textOf(a), "aa");
    EXPECT_EQ(textOf(b), "bbb");
    // Folders are listed here too, unlike in filesIn, so a temporary folder left by the batch
    // would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"a.pcx", "b.pcx"}))
        << "no temporary folder left";
}

// A batch flushes to the disk only the files that replace one: a flush that
// fails stops a batch that replaces a file and no other.
TEST(FileIO, BatchFlushesOnlyTheFilesThatReplaceOne) {
    QTemporaryDir dir;
    const QString old = dir.filePath("old.pcx");
    writeFileAtomic(old, std::string("old"));
    // Each flush fails from here until the error is set back to 0, so a commit that succeeds in
    // between cannot have flushed.
    fileio_testing::injectFailure(fileio_testing::Step::Flush, EIO);
    ASSERT_TRUE(QDir().mkpath(dir.filePath("new")));
    AtomicFileBatch fresh;
    fresh.add(dir.filePath("new/n1.pcx"), Bytes(2, 'n'));
    fresh.add(dir.filePath("new/n2.pcx"), Bytes(2, 'm'));
    EXPECT_NO_THROW(fresh.commit());
    AtomicFileBatch replacing;
    // The new file goes in ahead of the replacing one. When the flush stops the commit, it must
    // not appear either.
    replacing.add(dir.filePath("n3.pcx"), Bytes(2, 'o'));
    replacing.add(old, Bytes(2, 'x'));
    EXPECT_THROW(replacing.commit(), Error);
    fileio_testing::injectFailure(fileio_testing::Step::Flush, 0);
    EXPECT_EQ(textOf(dir.filePath("new/n1.pcx")), "nn");
    EXPECT_EQ(textOf(dir.filePath("new/n2.pcx")), "mm");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("n3.pcx")));
    QFile::remove(dir.filePath("new/n1.pcx")), QFile::remove(dir.filePath("new/n2.pcx")), QDir().rmdir(dir.filePath("new"));
    expectOldFileOnly(old, "old");
}

TEST(FileIO, SaveKeepsLinksAndPermissions) {
    QTemporaryDir dir;
    const QString real = dir.filePath("real.air"), link = dir.filePath("link.air");
    writeFileAtomic(real, std::string("old"));
    // Set before the save, so the new contents must take over the permissions of the file they
    // replace.
    ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_TRUE(QFile::link(real, link));
    // Saving through the link must replace the file it points to; the link itself must not turn
    // into a plain file.
    writeFileAtomic(link, std::string("new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(textOf(real), "new");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &st), 0);
    // The mask removes the file type bits. What remains is 0640: read and write for the owner,
    // read for the group, nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}
