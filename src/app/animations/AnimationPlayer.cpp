#include "app/animations/AnimationPlayer.h"

#include "app/animations/AIRTab.h"
#include "app/animations/TPrevGIF.h"
#include "app/documents/AnimationDocument.h"
#include "app/documents/SpriteDocument.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/PublishedActions.h"
#include "app/shell/Services.h"
#include "app/workspace/SpriteView.h"
#include "app/workspace/Workspace.h"
#include "core/animations/ActionGif.h"
#include "core/animations/Playback.h"
#include "core/common/Error.h"
#include "core/common/FileIO.h"

#include <QDir>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QTimer>
#include <QToolButton>

namespace tessaron::app {

AnimationPlayer::AnimationPlayer(Workspace& workspace, AIRTab& tab, QToolButton* PlayBtnAIR, QToolButton* StopBtnAIR,
                                 QLabel* Label21)
    : QObject(&tab),
      workspace_(workspace),
      tab_(tab),
      PlayBtnAIR_(PlayBtnAIR),
      StopBtnAIR_(StopBtnAIR),
      Label21_(Label21),
      Timer1_(new QTimer(this)) {
    Timer1_->setObjectName("Timer1");
    // The engine's ticks of 1/60 s need a timer to the millisecond.
    Timer1_->setTimerType(Qt::PreciseTimer);
    sinceStart_.start();
    connect(Timer1_, &QTimer::timeout, this, &AnimationPlayer::Timer1Timer);
}

QList<QAction*> AnimationPlayer::publishedActions() {
    return publishActions<AnimationPlayer>(this, {
        {"PlayBtnAIRClick", &AnimationPlayer::PlayBtnAIRClick},
        {"StopBtnAIRClick", &AnimationPlayer::StopBtnAIRClick},
        {"BitBtn23Click", &AnimationPlayer::BitBtn23Click},
    });
}

bool AnimationPlayer::isPlaying() const { return PlayBtnAIR_->isChecked(); }

void AnimationPlayer::stopIfPlaying() {
    if (isPlaying()) StopBtnAIRClick();
}

void AnimationPlayer::PlayBtnAIRClick() {
    PlayBtnAIR_->setChecked(true);
    clock_.start(sinceStart_.elapsed());
    const int action = tab_.currentAction();
    follow(action < 0 ? std::nullopt : PlaybackStart(tab_.animation().action(action)));
}

void AnimationPlayer::Timer1Timer() {
    const int action = tab_.currentAction();
    if (!isPlaying() || action < 0) {
        StopBtnAIRClick();
        return;
    }
    follow(PlaybackTick(tab_.animation().action(action), tab_.framePosition(), tab_.SelFrame()->minimum(), tick_));
}

void AnimationPlayer::follow(const std::optional<PlaybackStep>& step) {
    // No frame to show: playback stops.
    if (!step) {
        StopBtnAIRClick();
        return;
    }
    tab_.setLoopStart(step->loopStart);
    tick_ = step->tick;
    if (!tab_.ShowFrameAt(std::uint16_t(step->frame), step->tick)) {
        StopBtnAIRClick();
        return;
    }
    Label21_->setText(QString::number(tab_.framePosition()));
    switch (step->wait) {
    case PlaybackWait::Stop: StopBtnAIRClick(); break;
    // A timer with interval 0 would fire without end: the frame holds until Stop.
    case PlaybackWait::Halt: Timer1_->stop(); break;
    case PlaybackWait::Interval: Timer1_->start(clock_.wait(step->ticks, sinceStart_.elapsed())); break;
    }
}

void AnimationPlayer::StopBtnAIRClick() {
    StopBtnAIR_->setChecked(true);
    Timer1_->stop();
    tab_.setLoopStart(0);
    tick_ = 0;
}

void AnimationPlayer::BitBtn23Click() {
    stopIfPlaying();
    const int a = tab_.currentAction();
    if (a < 0 || tab_.currentFrame() < 0) return;
    const TAIRAction& action = tab_.animation().action(a);
    // The view shows every frame in turn, as the GIF takes them, and ends on the last.
    for (std::size_t i = 0; i < action.Frames.size(); ++i)
        tab_.ShowFrame(std::uint16_t(i));
    // The GIF goes to a file of its own as it is made, the preview plays it
    // from there and "Salvar" copies it: its frames are never all in memory.
    QTemporaryFile gif(QDir::tempPath() + "/tessaron-gif-XXXXXX.gif");
    try {
        if (!gif.open()) throw Error(cannotOpenText(gif.fileTemplate()));
        const QRgb colour = workspace_.view().backgroundColour().rgb();
        workspace_.display().update(
            [&](TSpriteDisplayState& state) { WriteActionGif(action, workspace_.sprites().sff(), state, gif, colour); });
        gif.close();
    } catch (const std::exception& e) {
        showError(tab_.window(), e);
        return;
    }
    if (!preview_) preview_ = new TPrevGIF(tab_.window());
    if (!preview_->preview(gif.fileName())) return;
    const QString file = workspace_.fileDialogs->run("SavGIF");
    if (file.isEmpty()) return;
    try {
        writeFileAtomic(file, [&](QIODevice& out) { copyFileInto(gif.fileName(), out); });
    } catch (const std::exception& e) {
        showError(tab_.window(), e);
    }
}

}  // namespace tessaron::app
