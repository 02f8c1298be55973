/*
 * Feeds the SND reader files that break off or misstate their sizes and checks what survives. A
 * damage case starts from two intact sounds, appends a bad tail and loads the result from memory
 * and again from disk; both loads must throw Error yet leave the first two sounds in the object.
 * The remaining tests cover a header cut short and a path with no file behind it.
 */
#include "SoundTesting.h"
#include "core/sounds/SND.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

// Two good sounds followed by whatever the case adds.
Bytes twoGoodSounds(std::uint32_t count) {
    // The count is written as given, so a case can promise more subfiles than it appends. The
    // first sound ends at 531 (512 + 16 + 3) and the second is a bare header ending at 547, where
    // the tail begins.
    Bytes file = sndHeader(count);
    putSubfile(file, 512 + 16 + 3, 3, 1, 0, Bytes{'a', 'b', 'c'});
    putSubfile(file, std::uint32_t(file.size() + 16), 0, 2, 0, {});
    return file;
}

}  // namespace

TEST(SNDDamage, DamagedFilesAreRefusedKeepingTheSoundsBefore) {
    struct Case {
        const char* name;
        std::uint32_t count;
        std::function<void(Bytes&)> tail;
        const char* message;
    };
    // A tail header spans 547 to 563, so 100 bytes of data would end at 663, while the 99 supplied
    // end the file at 662. In the last case 563 + 0xFFFFFFF0 would wrap to 547 in 32 bits and seem
    // to fit.
    const Case cases[] = {
        {"count beyond the subfiles", 3, [](Bytes&) {}, "o cabeçalho do som 2 passa do fim"},
        {"huge count", 0xFFFFFFFFu, [](Bytes&) {}, "o cabeçalho do som 2 passa do fim"},
        {"header cut short", 3, [](Bytes& f) { f.insert(f.end(), 9, 0); }, "o cabeçalho do som 2 passa do fim"},
        {"next offset behind the end", 3,
         [](Bytes& f) { putSubfile(f, std::uint32_t(f.size() + 16 + 100), 100, 3, 0, Bytes(99, 'z')); },
         "o som 2 termina além do fim"},
        {"next offset inside its header, length too long", 3,
         [](Bytes& f) { putSubfile(f, std::uint32_t(f.size() + 4), 100, 3, 0, Bytes(99, 'z')); },
         "o som 2 não aponta para o próximo"},
        {"next offset 0, length too long", 3,
         [](Bytes& f) { putSubfile(f, 0, 0xFFFFFFF0u, 3, 0, Bytes(8, 'z')); }, "o som 2 não aponta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file = twoGoodSounds(c.count);
        c.tail(file);
        TSND snd;
        try {
            snd.LoadFromBytes(file);
            ADD_FAILURE() << "accepted";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
        }
        EXPECT_EQ(describe(snd), "1,0:abc|2,0:<none>|");

        // The file is read piece by piece, with the same checks.
        QTemporaryDir dir;
        writeFile(dir.filePath("d.snd"), file);
        TSND fromFile;
        EXPECT_THROW(fromFile.LoadFromFile(dir.filePath("d.snd")), Error);
        EXPECT_EQ(describe(fromFile), "1,0:abc|2,0:<none>|");
    }
}

TEST(SNDDamage, ShortHeaderWithTheSignatureIsDamaged) {
    Bytes file = sndHeader(0);
    // 11 bytes hold the signature without its closing zero and 511 lack one byte of the header.
    // Both throw, whereas a file with another signature makes the load return false.
    for (std::size_t size : {11u, 12u, 100u, 511u}) {
        TSND snd;
        EXPECT_THROW(snd.LoadFromBytes(std::span(file).first(size)), Error) << size;
    }
}

TEST(SNDDamage, MissingFileIsAnError) {
    QTemporaryDir dir;
    TSND snd;
    try {
        snd.LoadFromFile(dir.filePath("none.snd"));
        FAIL();
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("none.snd"), std::string::npos);
    }
}
