#include "app/sounds/SoundPlayer.h"

#include "app/workspace/Workspace.h"
#include "core/common/FileIO.h"

#include <QSoundEffect>
#include <QUrl>

namespace tessaron::app {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() { stop(); }

void SoundPlayer::stop() {
    if (effect_) effect_->stop();
}

void SoundPlayer::play(const Bytes& wav, bool loop) {
    stop();
    // The sound output keeps a loaded sample by its file's address while an
    // effect holds it: the old effect lets go of it before the file is written
    // again, so that the new one reads the file as it is now.
    delete effect_;
    effect_ = nullptr;
    writeFileAtomic(Workspace::temporarySample(), wav);
    effect_ = new QSoundEffect(this);
    effect_->setSource(QUrl::fromLocalFile(Workspace::temporarySample()));
    effect_->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    effect_->play();
}

}  // namespace tessaron::app
