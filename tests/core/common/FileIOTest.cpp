#include "common/FileIO.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;

TEST(FileIO, AtomicWriteReplacesWholeOrNotAtAll) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.bin");
    writeFileAtomic(path, std::string("first"));
    EXPECT_EQ(readWholeTextFile(path), "first");

    // A writer that fails half-way leaves the old file whole.
    EXPECT_THROW(writeFileAtomic(path,
                                 [](QIODevice& dev) {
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
    EXPECT_THROW(writeFileAtomic(dir.filePath("no/such/folder/x"), std::string("x")), Error);
}
