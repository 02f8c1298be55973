/*
 * Exports sounds as .wav files into a temporary folder and checks the names and bytes that appear.
 * SaveAllSounds builds names from a chosen prefix and the position in the list, while SaveSound
 * takes one typed name and adds the suffix if needed. Comparing the whole folder listing also
 * catches files that should not be there.
 */
#include "SoundTesting.h"
#include "core/sounds/SoundExport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace tessaron;
using namespace tessaron::testing;

TEST(SoundExport, SaveAllNamesEachSoundByItsListPosition) {
    QTemporaryDir dir;
    TSND snd;
    // Sound i holds i + 1 bytes of value i, so a file's content tells which sound it came from;
    // number 4 has no data.
    for (int i = 0; i < 12; ++i)
        snd.Sounds.push_back(sound(0, i, i == 4 ? std::nullopt : std::optional(Bytes(std::size_t(i + 1), std::uint8_t(i)))));
    const QString chosen = dir.filePath("N");
    const std::vector<QString> written = SaveAllSounds(snd, chosen);

    // The 0 is a fixed prefix, not padding, so position 10 gives N010. Sorted by name, that comes
    // before N02.
    const QStringList expected = {"N00.wav", "N01.wav", "N010.wav", "N011.wav", "N02.wav", "N03.wav",
                                  "N05.wav", "N06.wav", "N07.wav", "N08.wav", "N09.wav"};
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
    ASSERT_EQ(written.size(), 11u);
    EXPECT_EQ(written[4], chosen + "05.wav");  // the sound without data keeps its number unused
    EXPECT_EQ(readFile(chosen + "010.wav"), Bytes(11, 10));

    // A name that already ends in .wav still gets the suffix.
    SaveAllSounds(snd, dir.filePath("x.wav"));
    EXPECT_EQ(readFile(dir.filePath("x.wav03.wav")), Bytes(4, 3));
}

TEST(SoundExport, SaveSoundAppendsWavOnceAndSkipsASoundWithoutData) {
    QTemporaryDir dir;
    // The suffix test ignores case, looks only at the end of the name, and treats a bare .wav as a
    // name still lacking its suffix.
    for (const char* typed : {"a", "b.wav", "c.WAV", "d.wav.x", ".wav"})
        EXPECT_TRUE(SaveSound(sound(1, 1, makeWav({})), dir.filePath(typed)));
    EXPECT_EQ(readFile(dir.filePath("b.wav")), makeWav({}));
    EXPECT_FALSE(SaveSound(sound(1, 1, std::nullopt), dir.filePath("e")));
    const QStringList expected = {".wav.wav", "a.wav", "b.wav", "c.WAV", "d.wav.x.wav"};
    // QDir::Hidden is needed to list .wav.wav where a leading dot hides a file. The list also
    // proves that the sound without data left no file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

TEST(SoundExport, AFolderThatIsMissingWritesNothing) {
    QTemporaryDir dir;
    TSND snd;
    snd.Sounds.push_back(sound(0, 0, Bytes{1, 2, 3}));
    EXPECT_THROW(SaveAllSounds(snd, dir.filePath("missing/N")), Error);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}
