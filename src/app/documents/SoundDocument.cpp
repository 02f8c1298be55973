/*
 * Changes to a list of sounds become steps. Each method hands step a redo action, an undo action
 * and one that tells the views which sound to show. The redo action also makes the change the
 * first time. Redo and undo change snd_ first and signal afterwards, so a view that reads the list
 * on a signal finds it up to date. New sounds go through insertStep, changed ones through
 * replaceStep and put. The actions find their sounds by index, which holds only while steps are
 * undone and redone in order.
 */
#include "app/documents/SoundDocument.h"

#include "core/common/Error.h"

#include <algorithm>

namespace tessaron::app {

// The list starts with one default sound, as newDocument makes it, but no signal is sent, since
// nothing can be connected yet.
SoundDocument::SoundDocument(QObject* parent) : Document(parent) { snd_.Sounds.emplace_back(); }

void SoundDocument::newDocument() {
    snd_ = TSND();
    snd_.Sounds.emplace_back();
    started({});
    emit reset();
}

void SoundDocument::load(const QString& fileName, const ReadWarnings&) {
    TSND read;
    if (!read.LoadFromFile(fileName))
        throw Error(notSoundFileText(fileName));
    snd_ = std::move(read);
    // Comes after the move, so a file that fails to read changes neither the list nor the name and
    // history kept with it.
    started(fileName);
    emit reset();
}

void SoundDocument::save(const QString& fileName, const SaveOptions&) {
    snd_.SaveToFile(fileName);
    saved(fileName);
}

void SoundDocument::insertStep(StepName name, int at, std::vector<TSNDSound> sounds, bool showInserted) {
    const int n = int(sounds.size());
    // Without this an empty choice of sounds would leave a step in the history that changes
    // nothing.
    if (n == 0) return;
    step(
        std::move(name),
        [this, at, sounds] {
            snd_.Sounds.insert(snd_.Sounds.begin() + at, sounds.begin(), sounds.end());
            emit soundsInserted(at, int(sounds.size()));
        },
        [this, at, n] {
            snd_.Sounds.erase(snd_.Sounds.begin() + at, snd_.Sounds.begin() + at + n);
            emit soundsRemoved(at, n);
        },
        [this, at, showInserted](bool undone) {
            // With at 3, a redo shows sound 3, or sound 2 without showInserted; an undo shows 2.
            // With at 0 the max keeps the index from becoming -1.
            emit currentRequested(!undone && showInserted ? at : std::max(at - 1, 0));
        });
}

int SoundDocument::addSound(int current, std::optional<Bytes> data) {
    // In a list of 5, current 2 gives 3, current -1 gives 0 and current 9 gives 5, so at is a
    // place where insert may put a sound, the end included.
    const int at = std::clamp(current + 1, 0, count());
    TSNDSound s;
    s.Data = std::move(data);
    insertStep([] { return tr("novo som"); }, at, {std::move(s)});
    return at;
}

void SoundDocument::addSounds(int current, const std::vector<Bytes>& samples) {
    const int at = std::clamp(current + 1, 0, count());
    // Each one goes in before the one added before it.
    std::vector<TSNDSound> sounds(samples.size());
    // Filled from the back: samples A, B, C end up as C, B, A.
    for (std::size_t i = 0; i < samples.size(); ++i) sounds[samples.size() - 1 - i].Data = samples[i];
    insertStep([] { return tr("inserir sons"); }, at, std::move(sounds), false);
}

int SoundDocument::duplicateSound(int index) {
    // No clamp is needed: sound throws for a bad index before insertStep is entered, and after a
    // good one index + 1 is at most count().
    insertStep([] { return tr("duplicar som"); }, index + 1, {sound(index)});
    return index + 1;
}

void SoundDocument::deleteSound(int index) {
    if (!contains(index)) return;
    TSNDSound removed = sound(index);
    // After a redo the sound that moved into the gap is shown, or the new last one: deleting 4 of
    // 0 to 4 shows 3. Deleting the only sound asks for -1.
    step(
        [] { return tr("excluir som"); },
        [this, index] {
            snd_.Sounds.erase(snd_.Sounds.begin() + index);
            emit soundsRemoved(index, 1);
        },
        [this, index, removed] {
            snd_.Sounds.insert(snd_.Sounds.begin() + index, removed);
            emit soundsInserted(index, 1);
        },
        [this, index](bool undone) { emit currentRequested(undone ? index : std::min(index, count() - 1)); });
}

void SoundDocument::put(int index, const TSNDSound& sound, bool withData) {
    TSNDSound& s = snd_.Sounds.at(std::size_t(index));
    if (withData) {
        s = sound;
    } else {
        // The data in the list is set aside while the record is overwritten, because the record
        // kept by the step has none and would wipe it.
        std::optional<Bytes> data = std::move(s.Data);
        s = sound;
        s.Data = std::move(data);
    }
    emit soundChanged(index);
}

void SoundDocument::replaceStep(StepName name, int index, TSNDSound after) {
    TSNDSound before = sound(index);
    if (before.Group == after.Group && before.Sample == after.Sample && before.Data == after.Data) return;
    // An edit of the numbers alone keeps no copy of the sample.
    const bool withData = before.Data != after.Data;
    // The comma puts both resets under the one if. Data left out on both sides tells put, through
    // withData, to keep what the list holds.
    if (!withData) before.Data.reset(), after.Data.reset();
    step(
        std::move(name), [this, index, after, withData] { put(index, after, withData); },
        [this, index, before, withData] { put(index, before, withData); },
        [this, index](bool) { emit currentRequested(index); });
}

void SoundDocument::setNumbers(int index, std::int32_t group, std::int32_t sample) {
    // Edits are made on a copy; the list changes only when the step runs, so replaceStep can still
    // read the old record from it.
    TSNDSound after = sound(index);
    after.Group = group;
    after.Sample = sample;
    replaceStep([] { return tr("alterar som"); }, index, std::move(after));
}

void SoundDocument::setData(int index, Bytes data) {
    TSNDSound after = sound(index);
    after.Data = std::move(data);
    replaceStep([] { return tr("trocar som"); }, index, std::move(after));
}

}  // namespace tessaron::app
