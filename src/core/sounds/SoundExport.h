#pragma once

#include "core/sounds/SND.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

// Writing the sounds of a sound file out as WAV files, unchanged.
namespace tessaron {

// Gives the file a sound at a list position goes to.
using SoundFileName = std::function<QString(std::size_t index, const TSNDSound& sound)>;

// Writes every sound with data to the file `fileName` gives it, as one batch
// (common/BatchSave.h): all or, when a file cannot be written, none of them.
// `fileName` is called once per sound with data, in list order, before
// anything is written. Returns the files written, in list order.
std::vector<QString> ExportSounds(const TSND& snd, const SoundFileName& fileName);

// "Salvar todos os sons...": the sound at list position i goes to the name
// the user gave followed by "0", i and ".wav" (N00.wav … N09.wav, N010.wav).
QString SaveAllSoundsName(const QString& chosen, std::size_t index);
std::vector<QString> SaveAllSounds(const TSND& snd, const QString& chosen);

// "Salvar som...": ".wav" follows the name the user gave unless it ends so
// already (a and a.wav both write a.wav). A sound without data writes
// nothing; returns whether a file was written.
QString SaveSoundName(const QString& chosen);
bool SaveSound(const TSNDSound& sound, const QString& chosen);

}  // namespace tessaron
