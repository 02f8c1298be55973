/*
 * Follows a WAV file from its chunks to a drawn waveform. FindPcmSamples picks out the sample
 * frames, SummarizeWaveform reduces them to a lowest and highest value per column and channel, and
 * WaveformImage paints those ranges. The helpers at the top assemble format chunks with chosen
 * faults and turn a picture into rows of characters, so that expected images can be read in the
 * source. A corpus test closes the file by running real sounds through the summary.
 */
#include "Corpus.h"
#include "RiffTesting.h"
#include "SoundTesting.h"
#include "core/sounds/PcmSamples.h"
#include "core/sounds/WAVfile.h"
#include "core/sounds/Waveform.h"
#include "core/sounds/WaveformImage.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

struct Format {
    std::uint16_t code = 1;
    std::uint16_t channels = 1;
    std::uint16_t bits = 8;
    // A test sets this to contradict the other fields, as in the case with a wrong block size,
    // where mono 16-bit claims 4 bytes instead of 2.
    int blockAlign = -1;  // -1: channels × bytes per sample
    Bytes extra;          // behind the 16 plain bytes
};

Bytes fmtChunk(const Format& f) {
    Bytes body;
    ByteWriter o(body);
    o.u16(f.code);
    o.u16(f.channels);
    // The sample rate is fixed because none of the tests here depend on it.
    o.u32(22050);
    o.u32(22050u * f.channels * f.bits / 8);
    o.u16(std::uint16_t(f.blockAlign < 0 ? f.channels * f.bits / 8 : f.blockAlign));
    o.u16(f.bits);
    o.bytes(f.extra);
    return body;
}

// The extensible format's tail: size, valid bits, channel mask, then the GUID
// whose first two bytes name the encoding.
Bytes extensible(std::uint16_t bits, std::uint16_t encoding) {
    Bytes b;
    ByteWriter o(b);
    // The size counts what follows it: 2 bytes of valid bits, 4 of channel mask and 16 of GUID.
    o.u16(22);
    o.u16(bits);
    o.u32(3);
    // Only these two bytes differ between the PCM and the float case below; the remaining 14 bytes
    // complete the GUID.
    o.u16(encoding);
    for (std::uint8_t v : {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}) o.u8(v);
    return b;
}

Bytes wav(const Format& f, const Bytes& samples) { return riffFile("WAVE", {{"fmt ", fmtChunk(f)}, {"data", samples}}); }

Bytes samples16(std::initializer_list<int> values) {
    Bytes b;
    ByteWriter o(b);
    for (int v : values) o.i16(std::int16_t(v));
    return b;
}

// The picture as rows of characters: '#' wave, '-' zero line, '.' background.
std::vector<std::string> art(const QImage& image) {
    const WaveformColours colours;
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is forced to opaque so that only the colour decides. A colour outside the
            // three known ones becomes a question mark and fails the comparison instead of passing
            // as background.
            const QRgb p = image.pixel(x, y) | 0xFF000000u;
            row += p == colours.wave ? '#' : p == colours.axis ? '-' : p == colours.background ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

TEST(PcmSamples, FoundInEveryPcmLayoutAndNoneInOthers) {
    const Bytes four16 = samples16({1, 2, 3, 4});
    struct Case {
        const char* what;
        Bytes file;
        unsigned channels, bits;
        std::size_t frames;  // 0 with channels 0: none
    };
    // Six 16-bit values make 12 data bytes, three stereo frames. Cutting 3 leaves 9, which is two
    // whole frames and one stray byte, so two frames are expected even though the chunk still
    // claims 12.
    Bytes cut = wav({.channels = 2, .bits = 16}, samples16({1, 2, 3, 4, 5, 6}));
    cut.resize(cut.size() - 3);  // the data runs past the end of the file
    // The value four16 has 8 bytes, two frames in 16-bit stereo. Empty data is a success with zero
    // frames, unlike the rows with 0 channels, where nothing may be returned at all. The 18-byte
    // format and the extra chunk are accepted here although TWAVfile refuses such layouts.
    const Case cases[] = {
        {"plain header", makeWav({1, 22050, 8, 100}), 1, 8, 100},
        {"stereo 16", makeWav({2, 44100, 16, 401}), 2, 16, 100},  // the partial frame is left out
        {"18-byte format, a chunk before the data",
         riffFile("WAVE", {{"fmt ", fmtChunk({.extra = {0, 0}})}, {"LIST", Bytes(7, 'x')}, {"data", Bytes(5, 1)}}), 1, 8, 5},
        {"extensible PCM", wav({.code = 0xFFFE, .channels = 2, .bits = 16, .extra = extensible(16, 1)}, four16), 2, 16, 2},
        {"data cut by the file's end", cut, 2, 16, 2},
        {"empty data", wav({}, {}), 1, 8, 0},
        {"extensible float", wav({.code = 0xFFFE, .bits = 16, .extra = extensible(16, 3)}, four16), 0, 0, 0},
        {"extensible without its tail", wav({.code = 0xFFFE, .bits = 16}, four16), 0, 0, 0},
        {"float", wav({.code = 3, .bits = 16}, four16), 0, 0, 0},
        {"24 bits", wav({.bits = 24}, four16), 0, 0, 0},
        {"three channels", wav({.channels = 3}, four16), 0, 0, 0},
        {"wrong block size", wav({.bits = 16, .blockAlign = 4}, four16), 0, 0, 0},
        {"no data chunk", riffFile("WAVE", {{"fmt ", fmtChunk({})}}), 0, 0, 0},
        {"format chunk too short", riffFile("WAVE", {{"fmt ", Bytes(14, 1)}, {"data", four16}}), 0, 0, 0},
        {"not a WAVE", riffFile("AVI ", {{"fmt ", fmtChunk({})}, {"data", four16}}), 0, 0, 0},
        {"only a few bytes", Bytes{'R', 'I', 'F', 'F'}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto pcm = FindPcmSamples(c.file);
        // Zero channels marks a row that must be refused; zero frames would not do, as the row
        // with empty data shows.
        if (c.channels == 0) {
            EXPECT_FALSE(pcm) << c.what;
            continue;
        }
        ASSERT_TRUE(pcm) << c.what;
        EXPECT_EQ(pcm->channels, c.channels) << c.what;
        EXPECT_EQ(pcm->bits, c.bits) << c.what;
        EXPECT_EQ(pcm->frameCount(), c.frames) << c.what;
        // The size in bytes has to be whole frames only, so a reader that kept the partial frame
        // would fail here even with the right frame count.
        EXPECT_EQ(pcm->frames.size(), c.frames * pcm->frameSize()) << c.what;
    }
}

TEST(Waveform, EachColumnHoldsTheRangeOfItsStretchOfTheSample) {
    // Eight mono 8-bit frames over four columns, two frames each.
    const auto w = SummarizeWaveform(wav({}, Bytes{128, 128, 255, 0, 192, 64, 128, 255}), 4);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->channels, 1u);
    // 8-bit samples are unsigned around 128 and scaled by 256: 255 becomes 127 * 256 = 32512, 0
    // becomes -32768 and 192 becomes 16384. The lowest value stands first in a pair. The last
    // column holds 128 and 255, giving 0 to 32512.
    EXPECT_EQ(w->columns, (std::vector<WaveColumn>{{0, 0}, {-32768, 32512}, {-16384, 16384}, {0, 32512}}));

    // Fewer frames than columns: each frame fills the columns that fall on it.
    const auto spread = SummarizeWaveform(wav({.channels = 2, .bits = 16}, samples16({100, -5, -200, 7})), 4);
    ASSERT_TRUE(spread);
    // The columns of the left channel come first, then those of the right, so two channels over
    // four columns give eight entries. Two frames over four columns put each frame in two
    // neighbouring columns.
    EXPECT_EQ(spread->columns, (std::vector<WaveColumn>{{100, 100}, {100, 100}, {-200, -200}, {-200, -200},
                                                        {-5, -5}, {-5, -5}, {7, 7}, {7, 7}}));

    const auto silent = SummarizeWaveform(wav({}, {}), 3);
    ASSERT_TRUE(silent);
    // A file with no frames still yields the requested number of columns, left at their default
    // values, so a caller can draw it like any other.
    EXPECT_EQ(silent->columns, std::vector<WaveColumn>(3));

    // No columns to fill and a sample size that cannot be read both give no result, as opposed to
    // the empty sound above.
    EXPECT_FALSE(SummarizeWaveform(wav({}, Bytes(10, 1)), 0));
    EXPECT_FALSE(SummarizeWaveform(wav({.bits = 24}, Bytes(9, 1)), 10));
}

TEST(WaveformImage, MonoSampleDrawsEachColumnFromItsHighestToItsLowestSample) {
    const QImage image = WaveformImage(wav({}, Bytes{128, 128, 255, 0, 192, 64, 128, 255}), QSize(4, 9));
    ASSERT_EQ(image.size(), QSize(4, 9));
    // Nine rows put the zero line in row 4 with four rows on either side. The third column reaches
    // half of full scale, 16384 of 32768, and so covers two rows each way, 2 to 6. The first holds
    // only silence and marks just the zero line.
    EXPECT_EQ(art(image), (std::vector<std::string>{
                              ".#.#",
                              ".#.#",
                              ".###",
                              ".###",
                              "####",  // the zero line, covered by every column that reaches it
                              ".##.",
                              ".##.",
                              ".#..",
                              ".#..",
                          }));
}

TEST(WaveformImage, StereoSampleDrawsTheLeftChannelAboveTheRight) {
    // Left: full up, then down to the bottom; right: silence, then down.
    const Bytes frames = samples16({32767, 0, 32767, 0, -32768, -32768, 0, 0});
    const QImage image = WaveformImage(wav({.channels = 2, .bits = 16}, frames), QSize(2, 10));
    // Each channel gets five of the ten rows, with zero lines in rows 2 and 7. At the top left the
    // wave stays at full height, so the axis shows through in row 2; the other columns touch zero
    // and cover it.
    EXPECT_EQ(art(image), (std::vector<std::string>{
                              "#.",
                              "..",
                              "-#",
                              ".#",
                              ".#",
                              "..",
                              "..",
                              "##",
                              ".#",
                              ".#",
                          }));
    EXPECT_TRUE(WaveformImage(makeWav({1, 8000, 24, 30}), QSize(2, 10)).isNull()) << "24-bit samples are not drawn";
    // These are bare sample bytes with no RIFF header around them.
    EXPECT_TRUE(WaveformImage(frames, QSize(2, 10)).isNull()) << "no WAV file";
    EXPECT_TRUE(WaveformImage(wav({}, Bytes(4, 1)), QSize(0, 10)).isNull());
}

TEST(WaveformCorpus, EverySoundWithAPlainHeaderIsDrawn) {
    TESSARON_REQUIRE_CORPUS();
    for (const QString& file : corpusFiles({"*.snd"})) {
        TSND snd;
        ASSERT_TRUE(snd.LoadFromFile(file));
        for (std::size_t i = 0; i < snd.Sounds.size(); ++i) {
            const TSNDSound& s = snd.Sounds[i];
            if (!s.HasData()) continue;
            TWAVfile wav;
            wav.LoadFromStream(*s.Data);
            // TWAVfile serves as the filter: a plain header with 8 or 16 bits has to be
            // summarized, while for other sounds this test makes no demand.
            if (!wav.Valid || (wav.BitsPerSample != 8 && wav.BitsPerSample != 16)) continue;
            const auto w = SummarizeWaveform(*s.Data, 200);
            ASSERT_TRUE(w) << file.toStdString() << " sound " << i;
            EXPECT_EQ(w->channels, wav.Channels);
            // One column with any spread is enough. Should the samples be looked for in the wrong
            // place or come back empty, the columns would tend to be flat.
            EXPECT_TRUE(std::any_of(w->columns.begin(), w->columns.end(), [](WaveColumn c) { return c.max > c.min; }))
                << file.toStdString() << " sound " << i << " is not all silence";
        }
    }
}
