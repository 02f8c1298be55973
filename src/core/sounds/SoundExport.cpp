#include "core/sounds/SoundExport.h"

#include "core/common/BatchSave.h"
#include "core/common/FileIO.h"
#include "core/common/FileNames.h"

namespace tessaron {

std::vector<QString> ExportSounds(const TSND& snd, const SoundFileName& fileName) {
    std::vector<BatchFile> batch;
    std::vector<QString> written;
    for (std::size_t i = 0; i < snd.Sounds.size(); ++i) {
        const TSNDSound& s = snd.Sounds[i];
        if (!s.HasData()) continue;
        written.push_back(fileName(i, s));
        batch.push_back({written.back(), *s.Data, {}});
    }
    saveBatch(batch);
    return written;
}

QString SaveAllSoundsName(const QString& chosen, std::size_t index) {
    return chosen + "0" + QString::number(index) + ".wav";
}

std::vector<QString> SaveAllSounds(const TSND& snd, const QString& chosen) {
    return ExportSounds(snd, [&](std::size_t i, const TSNDSound&) { return SaveAllSoundsName(chosen, i); });
}

QString SaveSoundName(const QString& chosen) { return withExtension(chosen, ".wav"); }

bool SaveSound(const TSNDSound& sound, const QString& chosen) {
    if (!sound.HasData()) return false;
    writeFileAtomic(SaveSoundName(chosen), *sound.Data);
    return true;
}

}  // namespace tessaron
