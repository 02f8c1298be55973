/*
 * Pins down the SND file layout by saving, loading and comparing TSND objects. The first tests
 * build sounds in memory and check the bytes at fixed offsets; the next ones load hand-made files
 * whose offsets, lengths or signature are odd. The corpus tests then repeat the round trip on real
 * files. Throughout, a subfile is a 16-byte header (next offset, length, group, sample) followed
 * by its data, and the first one starts at 512.
 */
#include "Corpus.h"
#include "SoundTesting.h"
#include "core/common/Product.h"
#include "core/sounds/SND.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <climits>

using namespace tessaron;
using namespace tessaron::testing;

TEST(SND, OneSoundWithoutDataSavesAs528Bytes) {
    TSND snd;
    snd.Sounds.push_back(sound(0, 0, std::nullopt));
    const Bytes file = snd.SaveToBytes();
    ASSERT_EQ(file.size(), 528u);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 12), std::string("ElecbyteSnd\0", 12));
    EXPECT_EQ(Bytes(file.begin() + 12, file.begin() + 16), (Bytes{0, 1, 0, 1}));
    EXPECT_EQ(u32At(file, 16), 1u);
    EXPECT_EQ(u32At(file, 20), 512u);
    const std::string comment = std::string(product::kName) + " - " + product::kWebAddress + " - " +
                                product::kAuthorEmail;
    // Read as a C string, so it ends at the first zero byte; the next check makes sure that zeros
    // fill the rest of the header up to 512.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data() + 24)), comment);
    EXPECT_TRUE(std::all_of(file.begin() + 24 + long(comment.size()), file.begin() + 512, [](auto b) { return b == 0; }));
    EXPECT_EQ(u32At(file, 512), 528u);
    EXPECT_EQ(u32At(file, 516), 0u);
    EXPECT_EQ(u32At(file, 520), 0u);
    EXPECT_EQ(u32At(file, 524), 0u);
    // Saving also updates the object, so Header must match what was written without a reload.
    EXPECT_TRUE(std::equal(snd.Header.begin(), snd.Header.end(), file.begin())) << "the header is kept";
}

TEST(SND, SavingRecomputesOffsetsAndLengths) {
    TSND snd;
    snd.Sounds.push_back(sound(1, 2, Bytes(100, 'a')));
    snd.Sounds.push_back(sound(3, 4, Bytes(200, 'b')));
    // Stale values, as left behind when data is replaced after a load. The save must ignore them
    // and also correct them in the object.
    snd.Sounds[0].NextOffset = 12345, snd.Sounds[0].Length = 7;
    const Bytes file = snd.SaveToBytes();
    // The first subfile ends at 512 + 16 + 100 = 628, where the second begins, and that one ends
    // at 628 + 16 + 200 = 844. The last sound's next offset is therefore the file size, not 0.
    ASSERT_EQ(file.size(), 844u);
    EXPECT_EQ(u32At(file, 512), 628u);
    EXPECT_EQ(u32At(file, 516), 100u);
    EXPECT_EQ(u32At(file, 628), 844u);
    EXPECT_EQ(u32At(file, 632), 200u);
    EXPECT_EQ(snd.Sounds[0].NextOffset, 628u);
    EXPECT_EQ(snd.Sounds[1].Length, 200u);
}

TEST(SND, SaveAndLoadKeepSoundsAndBytes) {
    TSND snd;
    // Group and sample are signed 32-bit fields, so the extremes and -1 have to come back
    // unchanged. The repeated 5,5 pair shows that duplicates are neither merged nor dropped.
    snd.Sounds.push_back(sound(-1, INT_MAX, makeWav({})));
    snd.Sounds.push_back(sound(INT_MIN, -1, std::nullopt));
    snd.Sounds.push_back(sound(5, 5, Bytes{}));  // data, but empty
    snd.Sounds.push_back(sound(5, 5, makeWav({2, 44100, 16, 8})));
    const Bytes file = snd.SaveToBytes();

    TSND back;
    ASSERT_TRUE(back.LoadFromBytes(file));
    TSND expected = snd;
    expected.Sounds[2].Data.reset();  // empty data saves with length 0 and reads back as none
    EXPECT_EQ(describe(back), describe(expected));
    EXPECT_EQ(back.Sounds[0].Group, -1);
    EXPECT_EQ(back.Sounds[0].Sample, INT_MAX);
    EXPECT_EQ(back.Sounds[1].Group, INT_MIN);
    EXPECT_EQ(back.SaveToBytes(), file) << "a file of ours saves back byte for byte";

    QTemporaryDir dir;
    snd.SaveToFile(dir.filePath("a.snd"));
    EXPECT_EQ(readFile(dir.filePath("a.snd")), file);
    TSND fromFile;
    ASSERT_TRUE(fromFile.LoadFromFile(dir.filePath("a.snd")));
    EXPECT_EQ(describe(fromFile), describe(back));
}

TEST(SND, DataRunsToTheNextOffsetNotTheLength) {
    Bytes file = sndHeader(3);
    // This subfile runs from 512 to 538. Trusting the length would put the next header at 533, in
    // the middle of the x bytes.
    putSubfile(file, 512 + 16 + 10, 5, 1, 1, Bytes(10, 'x'));  // length says 5, the chain says 10
    // Length 0: no data, and the next header stands right behind, whatever the offset says.
    putSubfile(file, 99999, 0, 2, 2, {});
    // It starts at 554, right after the header of the sound without data. An offset of 0 cannot
    // mark the end of the data, so the four bytes come from the length.
    putSubfile(file, 0, 4, 3, 3, Bytes{'a', 'b', 'c', 'd'});  // the last one says 0: its length counts
    TSND snd;
    ASSERT_TRUE(snd.LoadFromBytes(file));
    EXPECT_EQ(describe(snd), "1,1:xxxxxxxxxx|2,2:<none>|3,3:abcd|");
    EXPECT_EQ(snd.Sounds[0].Length, 5u) << "kept as read";
    EXPECT_EQ(snd.Sounds[1].NextOffset, 99999u);
    EXPECT_EQ(snd.Sounds[2].NextOffset, 0u);
}

TEST(SND, FilesWithoutTheSignatureLoadNoSounds) {
    // The signature is compared over 12 bytes, closing zero included: the shorter entries are
    // padded with zeros below, while ElecbyteSndX and the one with a trailing blank differ only in
    // byte 12. The last entry needs an explicit size because its zero sits in the middle.
    const std::vector<std::string> starts = {
        "", "Elecbyte", "elecbyteSnd", "ElecbyteSndX", "ElecbyteSnd ", "XElecbyteSnd", std::string("Elecbyte\0Snd", 12),
    };
    for (const std::string& start : starts) {
        Bytes file = sndHeader(1);
        putSubfile(file, 528, 0, 0, 0, {});
        std::fill(file.begin(), file.begin() + 12, 0);
        std::copy(start.begin(), start.end(), file.begin());
        if (start.empty()) file.clear();
        TSND snd;
        // A sound from before the load, which has to be gone even though the load reports false.
        snd.Sounds.push_back(sound(9, 9, std::nullopt));
        EXPECT_FALSE(snd.LoadFromBytes(file)) << start;
        EXPECT_TRUE(snd.Sounds.empty()) << start;
    }
    TSND snd;
    EXPECT_TRUE(snd.LoadFromBytes(sndHeader(0)));
    EXPECT_TRUE(snd.Sounds.empty());
}

TEST(SND, FailedSaveLeavesTheOldFile) {
    QTemporaryDir dir;
    TSND snd;
    snd.Sounds.push_back(sound(1, 1, makeWav({})));
    snd.SaveToFile(dir.filePath("keep.snd"));
    const Bytes before = readFile(dir.filePath("keep.snd"));
    // Neither target can be written: the first lies in a folder that does not exist, the second is
    // the folder itself.
    EXPECT_THROW(snd.SaveToFile(dir.filePath("missing/folder/x.snd")), Error);
    EXPECT_THROW(snd.SaveToFile(dir.path()), Error);
    EXPECT_EQ(readFile(dir.filePath("keep.snd")), before);
}

TEST(SNDCorpus, EverySoundFileLoadsAndSavesBack) {
    TESSARON_REQUIRE_CORPUS();
    QTemporaryDir dir;
    const QStringList files = corpusFiles({"*.snd"});
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const Bytes original = readFile(name);
        TSND snd;
        ASSERT_TRUE(snd.LoadFromFile(name));
        // Bytes 16 to 19 hold the subfile count, so a chain that stopped early or ran on would
        // show here.
        ASSERT_EQ(snd.Sounds.size(), u32At(original, 16));
        for (const TSNDSound& s : snd.Sounds) {
            ASSERT_TRUE(s.HasData());
            EXPECT_EQ(std::string(s.Data->begin(), s.Data->begin() + 4), "RIFF");
            EXPECT_EQ(s.Data->size(), s.Length);
        }
        snd.SaveToFile(dir.filePath("copy.snd"));
        const Bytes copy = readFile(dir.filePath("copy.snd"));
        ASSERT_EQ(copy.size(), original.size());
        // The header is left out because a save puts its own comment text there. The size check
        // above has to stay an ASSERT, since this form of std::equal would otherwise read past the
        // end of the shorter buffer.
        EXPECT_TRUE(std::equal(copy.begin() + 512, copy.end(), original.begin() + 512)) << "every subfile unchanged";
        TSND back;
        ASSERT_TRUE(back.LoadFromFile(dir.filePath("copy.snd")));
        EXPECT_EQ(describe(back), describe(snd));
    }
}

TEST(SNDCorpus, KungFuManHasItsSounds) {
    TESSARON_REQUIRE_CORPUS();
    TSND snd;
    ASSERT_TRUE(snd.LoadFromFile(corpusFile("kfm/kfm.snd")));
    // Must stop the test on failure, as the lines below index up to sound 11.
    ASSERT_EQ(snd.Sounds.size(), 12u);
    EXPECT_EQ(snd.Sounds[0].Group, 0);
    EXPECT_EQ(snd.Sounds[0].Data->size(), 1042u);
    EXPECT_EQ(snd.Sounds[11].Group, 800);
    EXPECT_EQ(snd.Sounds[11].Sample, 0);
}
