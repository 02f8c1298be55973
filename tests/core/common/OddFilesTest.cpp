/*
 * Drives the readers and savers with names that are not regular files, with links and with files
 * over their size bound. A refused call throws, and errorOf turns the exception into text that the
 * tests search for the path and the reason. Calls on the odd names run inside finishesWithin, with
 * releaseWaiters as its second callback, because opening a FIFO can block. Save tests also compare
 * the folder's listing, so that a refused save is shown to leave nothing behind.
 */
#include "core/common/FileIO.h"

#include "OddFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

// Gives a fixed text when nothing is thrown, so a later search for a path or reason fails with a
// readable message. Exceptions other than Error pass through.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Error& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace

TEST(OddFiles, ReadersRefuseWhatIsNoRegularFileAndSayWhatItIs) {
    QTemporaryDir dir;
    const OddNames names(dir.path());
    for (const auto& [path, what] : names.all()) {
        SCOPED_TRACE(path.toStdString());
        // A FIFO without a writer would keep any open waiting: none may wait.
        std::string whole, text, opened;
        // The three results are declared outside the lambda so that the expectations can run after
        // the timed part.
        finishesWithin(10, [&] {
            whole = errorOf([&] { readWholeFile(path, SizeClass::Sprites); });
            text = errorOf([&] { readWholeTextFile(path); });
            opened = errorOf([&] {
                QFile f(path);
                openForReading(f, SizeClass::Sounds);
            });
        }, [&] { names.releaseWaiters(); });
        for (const std::string& e : {whole, text, opened}) {
            EXPECT_NE(e.find(path.toStdString()), std::string::npos) << e;
            EXPECT_NE(e.find(what), std::string::npos) << e;
        }
        EXPECT_EQ(notRegularReason(path).toStdString(), what);
    }
    // An empty reason means there is nothing to refuse. A missing name gives it as well as a
    // regular file, so callers cannot use it to test that a file exists.
    EXPECT_EQ(notRegularReason(dir.filePath("missing")), QString()) << "a missing name is not a special file";
}

TEST(OddFiles, ALinkToARegularFileIsRead) {
    QTemporaryDir dir;
    const QString real = dir.filePath("kfm.air"), link = dir.filePath("link.air");
    writeFileAtomic(real, std::string("[Begin Action 0]\r\n"));
    // The reason is judged on the link's target and not on the link, so a link to a regular file
    // reads like the file.
    ASSERT_TRUE(QFile::link(real, link));
    EXPECT_EQ(readWholeTextFile(link), "[Begin Action 0]\r\n");
    EXPECT_EQ(notRegularReason(link), QString());
}

TEST(OddFiles, FilesBeyondTheirKindsBoundAreRefusedUnread) {
    QTemporaryDir dir;
    // Sparse: they take no disk, and reading them whole would take gigabytes.
    const struct {
        SizeClass sizeClass;
        std::uint64_t size;
    } cases[] = {
        {SizeClass::Text, maxFileSize(SizeClass::Text) + 1},
        {SizeClass::Picture, maxFileSize(SizeClass::Picture) + 1},
        {SizeClass::Sprites, std::uint64_t(3) << 30},
        {SizeClass::Sounds, std::uint64_t(3) << 30},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath("big");
        // The same name serves each round, so the file of the round before goes first; in the
        // first round there is none and the result does not matter.
        QFile::remove(path);
        ASSERT_TRUE(makeSparseFile(path, c.size));
        const std::string e = errorOf([&] { readWholeFile(path, c.sizeClass); });
        EXPECT_NE(e.find("grande demais"), std::string::npos) << e;
        EXPECT_NE(e.find(path.toStdString()), std::string::npos) << e;
        EXPECT_NE(errorOf([&] {
                      QFile f(path);
                      openForReading(f, c.sizeClass);
                  }).find("grande demais"),
                  std::string::npos);
    }
    // The file left by the last round is still 3 GiB long, and the text reader names its own bound
    // in the message.
    EXPECT_NE(errorOf([&] { readWholeTextFile(dir.filePath("big")); }).find("64 MB"), std::string::npos);
    // Within the bound the same file reads.
    const QString small = dir.filePath("small.air");
    ASSERT_TRUE(makeSparseFile(small, 4096));
    // A hole in a sparse file reads as zero bytes, so the expected string is built with an
    // explicit length.
    EXPECT_EQ(readWholeTextFile(small), std::string(4096, '\0'));
}

TEST(OddFiles, SavesRefuseWhatIsNoRegularFileBeforeWritingAnything) {
    QTemporaryDir dir;
    const OddNames names(dir.path());
    for (const auto& [path, what] : names.all()) {
        SCOPED_TRACE(path.toStdString());
        // Hidden brings dot names such as temporaries into the listing, and System brings FIFOs
        // and sockets; without them a leftover or a replaced special file would go unnoticed.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        std::string single, batch, streamed;
        bool writerRan = false;
        finishesWithin(10, [&] {
            single = errorOf([&] { writeFileAtomic(path, std::string("x")); });
            streamed = errorOf([&] { writeFileAtomic(path, [&](QIODevice&) { writerRan = true; }); });
            // The batch may refuse in add or in commit; both lie inside errorOf, so either one
            // counts.
            batch = errorOf([&] {
                AtomicFileBatch b;
                b.add(path, Bytes(1, 'x'));
                b.commit();
            });
        }, [&] { names.releaseWaiters(); });
        for (const std::string& e : {single, streamed, batch}) {
            EXPECT_NE(e.find(path.toStdString()), std::string::npos) << e;
            EXPECT_NE(e.find(what), std::string::npos) << e;
        }
        EXPECT_FALSE(writerRan) << "nothing was to be written";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), before)
            << "the name stays what it was, with nothing beside it";
    }
    EXPECT_TRUE(names.stillOdd());
}

TEST(OddFiles, ABatchLandsItsRegularFilesBesideARefusedFifo) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("0-1.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    AtomicFileBatch batch;
    // A refused add must leave the batch usable: the next file goes into the same batch and is
    // committed.
    EXPECT_THROW(batch.add(fifo, Bytes(3, 'a')), Error);
    batch.add(dir.filePath("0-0.png"), Bytes(3, 'b'));
    batch.commit();
    EXPECT_EQ(readWholeFile(dir.filePath("0-0.png")), Bytes(3, 'b'));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"0-0.png", "0-1.png"}));
}
