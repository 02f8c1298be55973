#include "animations/AnimationPlayer.h"

#include "animations/AIRTab.h"
#include "animations/AnimationDocument.h"
#include "animations/Playback.h"
#include "animations/TPrevGIF.h"
#include "shell/PublishedActions.h"
#include "shell/Workspace.h"

#include <QLabel>
#include <QScrollBar>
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
    connect(Timer1_, &QTimer::timeout, this, &AnimationPlayer::Timer1Timer);
}

QList<QAction*> AnimationPlayer::publishedActions() {
    return publishActions<AnimationPlayer>(this, {
        {"PlayBtnAIRClick", &AnimationPlayer::PlayBtnAIRClick},
        {"StopBtnAIRClick", &AnimationPlayer::StopBtnAIRClick},
    });
}

bool AnimationPlayer::isPlaying() const { return PlayBtnAIR_->isChecked(); }

void AnimationPlayer::stopIfPlaying() {
    if (isPlaying()) StopBtnAIRClick();
}

void AnimationPlayer::PlayBtnAIRClick() {
    PlayBtnAIR_->setChecked(true);
    const int action = tab_.currentAction();
    follow(action < 0 ? std::nullopt : PlaybackStart(tab_.document().action(action)));
}

void AnimationPlayer::Timer1Timer() {
    const int action = tab_.currentAction();
    if (!isPlaying() || action < 0) {
        StopBtnAIRClick();
        return;
    }
    follow(PlaybackTick(tab_.document().action(action), tab_.framePosition(), tab_.SelFrame()->minimum()));
}

void AnimationPlayer::follow(const std::optional<PlaybackStep>& step) {
    // No frame to show: playback stops.
    if (!step || !tab_.ShowFrame(std::uint16_t(step->frame))) {
        StopBtnAIRClick();
        return;
    }
    Label21_->setText(QString::number(tab_.framePosition()));
    tab_.setLoopStart(step->loopStart);
    switch (step->wait) {
    case PlaybackWait::Stop: StopBtnAIRClick(); break;
    // A timer with interval 0 would fire without end: the frame holds until Stop.
    case PlaybackWait::Halt: Timer1_->stop(); break;
    case PlaybackWait::Interval: Timer1_->start(step->intervalMs); break;
    }
}

void AnimationPlayer::StopBtnAIRClick() {
    StopBtnAIR_->setChecked(true);
    Timer1_->stop();
    tab_.setLoopStart(0);
}

void AnimationPlayer::BitBtn23Click() {
    stopIfPlaying();
    // The GIF is built once the writer is there.
}

}  // namespace tessaron::app
