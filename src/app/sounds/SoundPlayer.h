#pragma once

#include "core/common/Bytes.h"

#include <QObject>
#include <QString>

class QSoundEffect;

namespace tessaron::app {

// Plays a sample through the desktop's sound output: the bytes are written to
// the temporary sample and played from there, once or until stopped. A new
// play stops the one before, before the file is written again. Without an
// audio device nothing is heard and nothing is said.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Throws Error when the temporary sample cannot be written.
    void play(const Bytes& wav, bool loop);
    void stop();

    // The effect in use, made on the first play; null before.
    QSoundEffect* effect() const { return effect_; }

private:
    QSoundEffect* effect_ = nullptr;
};

}  // namespace tessaron::app
