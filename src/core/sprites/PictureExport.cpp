#include "sprites/PictureExport.h"

#include "common/FileIO.h"
#include "sprites/PCX.h"
#include "sprites/PictureFiles.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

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
    std::atomic<std::size_t> next{0};
    std::atomic<int> added{0};
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            PictureJob& job = jobs[i];
            try {
                TPCX pcx;
                if (!pcx.LoadFromBytes(job.format == PictureFormat::Pcx ? job.pcx : std::move(job.pcx))) {
                    const std::lock_guard lock(mutex);
                    report.undecodable.push_back(job.index);
                    continue;
                }
                if (job.format == PictureFormat::Pcx) batch.add(job.path, job.pcx);
                else batch.add(job.path, encodePicture(pcx.toQImage(), job.format == PictureFormat::Png ? "png" : "bmp"));
                ++added;
            } catch (const Error& e) {
                const std::lock_guard lock(mutex);
                report.errors.push_back(e.what());
            }
        }
    };
    const std::size_t threads =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, std::max<std::size_t>(jobs.size(), 1));
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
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
        if (format == PictureFormat::Pcx) data = SpriteDataWithPalette(s, state);
        if (!data) continue;
        jobs.push_back({n, chosenName + "0" + QString::number(n) + PictureExtension(format), std::move(*data), format});
    }
    return jobs;
}

}  // namespace tessaron
