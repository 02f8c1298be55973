#pragma once

#include "core/animations/Playback.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>

class QAction;
class QLabel;
class QTimer;
class QToolButton;

namespace tessaron::app {

class AIRTab;
class TPrevGIF;
class Workspace;

// Playback of the current action in the sprite view, and the animated GIF
// of it with its preview. The frame scroll bar holds the state: its position
// is the frame shown, its minimum the loop start while playing.
class AnimationPlayer : public QObject {
    Q_OBJECT
public:
    AnimationPlayer(Workspace& workspace, AIRTab& tab, QToolButton* PlayBtnAIR, QToolButton* StopBtnAIR,
                    QLabel* Label21);

    QList<QAction*> publishedActions();
    QTimer* Timer1() const { return Timer1_; }
    bool isPlaying() const;
    // What every command that changes the action or its lists runs first.
    void stopIfPlaying();
    TPrevGIF* previewDialog() const { return preview_; }

public slots:
    void PlayBtnAIRClick();
    void StopBtnAIRClick();
    void Timer1Timer();
    void BitBtn23Click();

private:
    void follow(const std::optional<PlaybackStep>& step);

    Workspace& workspace_;
    AIRTab& tab_;
    QToolButton* PlayBtnAIR_;
    QToolButton* StopBtnAIR_;
    QLabel* Label21_;
    QTimer* Timer1_;
    TPrevGIF* preview_ = nullptr;
    int tick_ = 0;  // of the frame shown, while it moves towards the next
    QElapsedTimer sinceStart_;
    PlaybackClock clock_;
};

}  // namespace tessaron::app
