/*
 * Checks how sprites become picture files in two steps. SaveAllImagesJobs turns the sprites into
 * jobs holding a path, PCX data and a format, with the display palette added where a sprite lacks
 * its own. WritePictures then takes over such a list, writes the files and reports the number
 * written, the jobs that do not decode and the write errors. Both are run for several formats, and
 * the second also with a disk that refuses writes.
 */
#include "SpriteTesting.h"

#include "core/common/FileIO.h"
#include "core/sprites/PictureExport.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cerrno>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

// Thirteen sprites: 0 and 12 with their own palettes, 1 sharing it, 2 linked.
TSFF thirteen() {
    TSFF sff;
    sff.Sprites.push_back(spriteWith(pcx8(4, 3, 1)));
    sff.Sprites.push_back(spriteWith(withoutPalette(pcx8(5, 2, 2)), 0, 1, 1));
    sff.Sprites.push_back(spriteWith(std::nullopt));
    // The width 2 + i and the seed i differ from sprite to sprite, and numbering on to 12 brings
    // in file names with two-digit positions.
    for (int i = 3; i <= 12; ++i) sff.Sprites.push_back(spriteWith(pcx8(2 + i, 2, std::uint8_t(i)), 1, std::uint16_t(i)));
    return sff;
}

// Hidden files are listed too, so a temporary file left behind would be counted.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

}  // namespace

TEST(PictureExport, SaveAllImagesNamesFilesByPositionAndSkipsLinkedSprites) {
    TSFF sff = thirteen();
    TSpriteDisplayState state;
    state.HoldDisplayPalette = false;
    const auto jobs = SaveAllImagesJobs(sff, state, "/out/spr", PictureFormat::Pcx);
    ASSERT_EQ(jobs.size(), 12u);
    EXPECT_EQ(jobs[0].path, "/out/spr00.pcx");
    EXPECT_EQ(jobs[1].path, "/out/spr01.pcx");
    EXPECT_EQ(jobs[2].path, "/out/spr03.pcx") << "sprite 2 is linked";
    // The name is the base path, a 0 and the position without further padding, so sprite 12 gives
    // 012. It is job 11, as the linked sprite has none.
    EXPECT_EQ(jobs[11].path, "/out/spr012.pcx");
    EXPECT_EQ(jobs[0].pcx, pcx8(4, 3, 1)) << "own data unchanged";
    const Bytes first = pcx8(4, 3, 1);
    Bytes shared = withoutPalette(pcx8(5, 2, 2));
    // Only the 768 colour bytes of sprite 0 are expected at the end of sprite 1's own data.
    shared.insert(shared.end(), first.end() - 768, first.end());
    EXPECT_EQ(jobs[1].pcx, shared) << "the display palette appended";

    // A fresh state keeps the palette shown during the first call from influencing this one.
    TSpriteDisplayState again;
    again.HoldDisplayPalette = false;
    const auto png = SaveAllImagesJobs(sff, again, "/out/spr", PictureFormat::Png);
    ASSERT_EQ(png.size(), 12u);
    EXPECT_EQ(png[11].path, "/out/spr012.png");
}

TEST(PictureExport, WritesEveryPictureAndReportsTheRest) {
    QTemporaryDir dir;
    for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Bmp, PictureFormat::Pcx}) {
        std::vector<PictureJob> jobs;
        for (int i = 0; i < 300; ++i)
            jobs.push_back({i, dir.filePath(QString("p%1").arg(i) + PictureExtension(format)), pcx8(1 + i % 40, 3), format});
        // Forty bytes are fewer than a PCX header has, so this job cannot decode. It must be
        // reported by its number, 300, without stopping the other 300 or leaving a file.
        jobs.push_back({300, dir.filePath(QString("bad") + PictureExtension(format)), Bytes(40, 1), format});
        const ExportReport r = WritePictures(std::move(jobs));
        EXPECT_EQ(r.written, 300);
        EXPECT_EQ(r.undecodable, std::vector<int>{300});
        EXPECT_TRUE(r.errors.empty());
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QString("bad") + PictureExtension(format))));
        if (format != PictureFormat::Pcx) {
            const QImage img(dir.filePath(QString("p299") + PictureExtension(format)));
            // Job 299 has the width 1 + 299 % 40 = 20, which ties the file to its own job and not
            // to a neighbour's.
            EXPECT_EQ(img.size(), QSize(1 + 299 % 40, 3));
            EXPECT_EQ(img.format(), QImage::Format_Indexed8);
        } else {
            EXPECT_EQ(readWholeFile(dir.filePath("p7.pcx")), pcx8(8, 3));
        }
    }
    // Three formats with 300 files each; the different extensions keep them from overwriting one
    // another.
    EXPECT_EQ(filesIn(dir.path()).size(), 900);

    QTemporaryDir failing;
    // The failure is set for the whole process, so it is cleared again before the results are
    // checked.
    fileio_testing::injectFailure(fileio_testing::Step::Write, ENOSPC);
    std::vector<PictureJob> jobs;
    for (int i = 0; i < 20; ++i) jobs.push_back({i, failing.filePath(QString("f%1.png").arg(i)), pcx8(3, 3), PictureFormat::Png});
    const ExportReport r = WritePictures(std::move(jobs));
    fileio_testing::injectFailure(fileio_testing::Step::Write, 0);
    EXPECT_EQ(r.written, 0);
    // One error for each job shows that a failed write does not end the run early.
    EXPECT_EQ(r.errors.size(), 20u);
    EXPECT_TRUE(filesIn(failing.path()).isEmpty()) << "no empty pictures";
}
