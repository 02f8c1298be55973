/*
 * Checks that saveBatch writes a whole set of files or, when one of them fails, leaves the folder
 * as it was. A BatchFile brings its contents either as ready bytes or as a function that makes
 * them. The tests compare the folder's file list and the contents afterwards, with one thread and
 * with several, for files that cannot be made and for a disk that fills up. Replaced files are
 * written beforehand so that their old text can be looked for.
 */
#include "SmallDisk.h"
#include "core/common/BatchSave.h"
#include "core/common/FileIO.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

// Byte i is seed + 13 * i, cut to eight bits: seed 1 gives 1, 14, 27, and byte 20 is 261 - 256 =
// 5. Different seeds keep files of equal length apart.
Bytes bytesOf(std::size_t size, std::uint8_t seed) {
    Bytes b(size);
    for (std::size_t i = 0; i < size; ++i) b[i] = std::uint8_t(seed + i * 13);
    return b;
}

// Folders are not listed, so the folder.wav made in a test below does not show up in the result.
QStringList filesIn(const QString& dir) { return QDir(dir).entryList(QDir::Files, QDir::Name); }

// Gives the message of the Error, or an empty string when the save succeeds; any other exception
// passes through to the test.
std::string errorOf(const std::vector<BatchFile>& batch) {
    try {
        saveBatch(batch);
    } catch (const Error& e) {
        return e.what();
    }
    return {};
}

}  // namespace

TEST(BatchSave, WritesEveryFileOnOneOrManyThreadsAndLeavesNoTemporary) {
    for (unsigned threads : {1u, 4u}) {
        QTemporaryDir dir;
        // One of the forty targets exists already, so the batch both creates and replaces files,
        // and the count below is still 40.
        writeFileAtomic(dir.filePath("f3"), std::string("old contents"));
        std::vector<Bytes> data;
        // The sizes run from 0 to 39 * 97 = 3783 bytes, so an empty file is among them.
        for (int i = 0; i < 40; ++i) data.push_back(bytesOf(std::size_t(i * 97), std::uint8_t(i)));
        std::vector<BatchFile> batch;
        for (int i = 0; i < 40; ++i) {
            BatchFile f{dir.filePath("f" + QString::number(i)), {}, {}};
            // Odd files carry their bytes and even ones make them during the save. The functions
            // refer to data, which must stay alive and unchanged until saveBatch returns; i is
            // copied because the loop goes on changing it.
            if (i % 2)
                f.bytes = data[std::size_t(i)];
            else
                f.make = [&data, i] { return data[std::size_t(i)]; };
            batch.push_back(std::move(f));
        }
        saveBatch(batch, threads);
        EXPECT_EQ(filesIn(dir.path()).size(), 40) << filesIn(dir.path()).join(" ").toStdString();
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(readWholeFile(dir.filePath("f" + QString::number(i))), data[std::size_t(i)]) << i;
    }
}

TEST(BatchSave, AFileThatCannotBeMadeOrCreatedChangesNothing) {
    QTemporaryDir dir;
    writeFileAtomic(dir.filePath("kept"), std::string("old"));
    // A folder that bears the name of a target, so that no file can be put there.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.wav"));
    const Bytes fresh = bytesOf(100, 1);
    // Puts the bad file between two good ones, so a save that kept either of them would show in
    // the folder.
    auto between = [&](BatchFile bad) {
        return std::vector<BatchFile>{{dir.filePath("kept"), fresh, {}}, std::move(bad), {dir.filePath("new"), fresh, {}}};
    };
    const std::pair<std::vector<BatchFile>, const char*> cases[] = {
        {between({dir.filePath("no/such/folder/x.wav"), fresh, {}}), "x.wav"},
        {between({dir.filePath("folder.wav"), fresh, {}}), "folder.wav"},
        {between({dir.filePath("bad.pcx"), {}, []() -> Bytes { throw Error("too large"); }}), "bad.pcx\" não foi gravado: too large"},
    };
    for (const auto& [batch, named] : cases) {
        // The same batch is tried twice in the same folder, so the first failure must leave
        // everything ready for the second.
        for (unsigned threads : {1u, 3u}) {
            std::string err;
            try {
                saveBatch(batch, threads);
            } catch (const Error& e) {
                err = e.what();
            }
            EXPECT_NE(err.find(named), std::string::npos) << err;
            // Neither the good file named new nor a temporary may remain beside the old one.
            EXPECT_EQ(filesIn(dir.path()), QStringList{"kept"});
            EXPECT_EQ(readWholeTextFile(dir.filePath("kept")), "old");
        }
    }
}

TEST(BatchSave, ADiskThatFillsUpLeavesNoEmptyOrPartFiles) {
    SmallDisk disk(64);
    if (!disk.mounted()) GTEST_SKIP() << "no right to mount a small file system";
    writeFileAtomic(disk.filePath("a.wav"), std::string("old a"));
    const Bytes small = bytesOf(1000, 2), large = bytesOf(200000, 3);
    // Twenty new files of 1000 bytes come first and the replacement of 200000 bytes last, so new
    // files and an existing one are both at stake when space runs out.
    std::vector<BatchFile> batch;
    for (int i = 0; i < 20; ++i) batch.push_back({disk.filePath(QString("s%1.wav").arg(i)), small, {}});
    batch.push_back({disk.filePath("a.wav"), large, {}});
    const std::string err = errorOf(batch);
    // The Portuguese text says that there is no free space on the disk.
    EXPECT_NE(err.find("não há espaço livre no disco"), std::string::npos) << err;
    EXPECT_EQ(filesIn(disk.path()), QStringList{"a.wav"});
    EXPECT_EQ(readWholeTextFile(disk.filePath("a.wav")), "old a");
}
