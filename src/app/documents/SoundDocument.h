#pragma once

#include "app/documents/Document.h"
#include "core/common/Bytes.h"
#include "core/sounds/SND.h"

#include <QString>

#include <optional>
#include <vector>

namespace tessaron::app {

// The open sound file as the windows edit it: the sound list, its file name
// and its history. Every edit goes through a method here, which makes it one
// undoable step and announces what changed.
class SoundDocument : public Document {
    Q_OBJECT
public:
    explicit SoundDocument(QObject* parent = nullptr);

    const TSND& snd() const { return snd_; }
    int count() const { return int(snd_.Sounds.size()); }
    const TSNDSound& sound(int index) const { return snd_.Sounds.at(std::size_t(index)); }
    bool contains(int index) const { return index >= 0 && index < count(); }

    DocumentKind kind() const override { return DocumentKind::SND; }
    // "Novo": one sound without data, group 0, sample 0.
    void newDocument() override;
    // Reads the file into a fresh list and takes it only when it reads: a
    // damaged file, or one that is no sound file, throws Error and leaves the
    // open list as it was.
    void load(const QString& fileName, const ReadWarnings& warn = {}) override;
    void save(const QString& fileName, const SaveOptions& options = {}) override;

    // A sound of group 0 and sample 0 with this data, right after the sound at
    // current (at 0 in an empty list); returns where it went.
    int addSound(int current, std::optional<Bytes> data = std::nullopt);
    // "Inserir vários sons...": each sample in turn as addSound would put it
    // (so they end up in the reverse order), in one step; the current sound
    // stays the one shown after an undo or redo.
    void addSounds(int current, const std::vector<Bytes>& samples);
    // A copy of the sound right after it; returns where it went.
    int duplicateSound(int index);
    void deleteSound(int index);
    void setNumbers(int index, std::int32_t group, std::int32_t sample);
    // The sound's WAV bytes are replaced; its numbers stay.
    void setData(int index, Bytes data);

signals:
    void reset();
    void soundChanged(int index);
    void soundsInserted(int first, int count);
    void soundsRemoved(int first, int count);
    // After an undo or redo: the sound to show, the one the step was about.
    void currentRequested(int index);

private:
    // The sounds go in at at; an undo or redo then shows the first of them
    // (showInserted) or the sound before them.
    void insertStep(StepName name, int at, std::vector<TSNDSound> sounds, bool showInserted = true);
    // One step that replaces the sound at index by after.
    void replaceStep(StepName name, int index, TSNDSound after);
    void put(int index, const TSNDSound& sound, bool withData);

    TSND snd_;
};

}  // namespace tessaron::app
