#include "core/sprites/PictureExport.h"

#include "core/common/FileIO.h"
#include "core/common/Parallel.h"
#include "core/sprites/PCX.h"
#include "core/sprites/PictureFiles.h"
#include "core/sprites/StoredPictures.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace tessaron {

const char* PictureExtension(PictureFormat format) {
    switch (format) {
    case PictureFormat::Pcx: return ".pcx";
    case PictureFormat::Bmp: return ".bmp";
    case PictureFormat::Png: return ".png";
    }
    return "";
}

ExportReport WritePictures(std::vector<PictureJob> jobs) {
    ExportReport report;
    AtomicFileBatch batch;
    std::mutex mutex;
    std::atomic<int> added{0};
    forEachOnThreads(jobs.size(), threadsFor(jobs.size()), [&](std::size_t i) {
        PictureJob& job = jobs[i];
        try {
            if (!job.picture.isNull() && job.format != PictureFormat::Pcx) {
                batch.add(job.path, encodePicture(job.picture, job.format == PictureFormat::Png ? "png" : "bmp"));
                ++added;
                return;
            }
            TPCX pcx;
            if (!pcx.LoadFromBytes(job.format == PictureFormat::Pcx ? job.pcx : std::move(job.pcx))) {
                const std::lock_guard lock(mutex);
                report.undecodable.push_back(job.index);
                return;
            }
            if (job.format == PictureFormat::Pcx) batch.add(job.path, job.pcx);
            else batch.add(job.path, encodePicture(pcx.toQImage(), job.format == PictureFormat::Png ? "png" : "bmp"));
            ++added;
        } catch (const Error& e) {
            const std::lock_guard lock(mutex);
            report.errors.push_back(e.what());
        }
    });
    try {
        batch.commit();
        report.written = added;
    } catch (const Error& e) {
        report.errors.push_back(e.what());
    }
    std::sort(report.undecodable.begin(), report.undecodable.end());
    return report;
}

std::vector<PictureJob> SaveAllImagesJobs(const TSFF& sff, TSpriteDisplayState& state, const QString& chosenName,
                                          PictureFormat format) {
    std::vector<PictureJob> jobs;
    for (int n = 0; n < sff.count(); ++n) {
        auto data = ShownSpriteData(sff, n, state);  // as ShowSprite, which may fetch the display palette
        const TSFFSprite& s = *sff.Sprites[std::size_t(n)];
        if (!s.hasData()) continue;
        if (format == PictureFormat::Pcx) data = SpriteDataWithPalette(sff, n, state);
        if (!data) continue;
        jobs.push_back({n, chosenName + "0" + QString::number(n) + PictureExtension(format), std::move(*data), format,
                        StoredTrueColour(sff, ShownSpriteIndex(sff, n))});
    }
    return jobs;
}

QImage PictureToSave(const QImage& shown) {
    if (shown.colorCount() == 0) return shown;
    QImage opaque = shown;
    QList<QRgb> colours = opaque.colorTable();
    for (QRgb& c : colours) c |= 0xFF000000u;
    opaque.setColorTable(colours);
    return opaque;
}

}  // namespace tessaron
