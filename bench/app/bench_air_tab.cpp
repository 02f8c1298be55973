// One playback tick of the AIR tab on a real character: the next frame shown
// in the sprite view with its sprite, offset, flip and boxes, as the timer
// shows it every 16 ms or more; and the same with the view painted.
#include "OffscreenMain.h"
#include "app/animations/AIRTab.h"
#include "app/animations/AnimationPlayer.h"
#include "app/documents/AnimationDocument.h"
#include "app/mainwindow/TForm1.h"
#include "app/shell/TNoteBook.h"
#include "app/mainwindow/TabIndex.h"
#include "app/workspace/SpriteView.h"

#include <QApplication>
#include <QFileInfo>
#include <QScrollBar>

#include <benchmark/benchmark.h>

using namespace tessaron;
using namespace tessaron::app;

namespace {

QString corpusFile(const char* name) { return QString::fromUtf8(TESSARON_SHARED_DIR) + "/corpus/" + name; }

// The main window with KFM open on the AIR tab, at the action with the most
// boxes, playing.
struct PlayingKfm {
    TForm1 window;
    AIRTab* tab = nullptr;
    int boxes = 0;

    bool open() {
        if (!QFileInfo::exists(corpusFile("kfm/kfm.air"))) return false;
        window.resize(900, 700);
        window.show();
        window.openers().OpenSFF(corpusFile("kfm/kfm.sff"));
        window.openers().OpenAIR(corpusFile("kfm/kfm.air"));
        window.NoteBook1()->setCurrentIndex(AIRTabIndex);
        tab = window.findChild<AIRTab*>("AIRTab");
        const AnimationDocument& doc = window.workspace().animation();
        int best = 0;
        for (int a = 0; a < doc.actionCount(); ++a) {
            int n = 0;
            for (const TAIRFrame& f : doc.action(a).Frames)
                n += (f.Clsn1 ? f.Clsn1->RectCount() : 0) + (f.Clsn2 ? f.Clsn2->RectCount() : 0);
            if (n > boxes) boxes = n, best = a;
        }
        tab->findChild<QScrollBar*>("SelAction")->setValue(best);
        tab->player().PlayBtnAIRClick();
        return true;
    }
};

void tick(benchmark::State& state, bool paint) {
    PlayingKfm kfm;
    if (!kfm.open()) {
        state.SkipWithError("the shared corpus is not present");
        return;
    }
    SpriteView& view = kfm.window.workspace().view();
    std::int64_t shapes = 0;
    AnimationPlayer& player = kfm.tab->player();
    for (auto _ : state) {
        // A frame of time -1 ends playback; the next tick plays again.
        if (player.isPlaying()) player.Timer1Timer();
        else player.PlayBtnAIRClick();
        // The boxes of the frame before go as the event loop would take them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (paint) view.viewport()->repaint();
        shapes += std::int64_t(view.boxesTopDown().size());
    }
    state.counters["boxes/tick"] = benchmark::Counter(double(shapes), benchmark::Counter::kAvgIterations);
}

void BM_PlaybackTick(benchmark::State& state) { tick(state, false); }
void BM_PlaybackTickPainted(benchmark::State& state) { tick(state, true); }

}  // namespace

BENCHMARK(BM_PlaybackTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaybackTickPainted)->Unit(benchmark::kMicrosecond);

TESSARON_OFFSCREEN_BENCHMARK_MAIN()
