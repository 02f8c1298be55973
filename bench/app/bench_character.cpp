// Opening Kung Fu Man as a whole character from its DEF, as "Abrir char..."
// does: the definition, the animations, sprites, sounds, commands and
// constants in their tabs and in the CMD/CNS editor; then every tab and both
// pages of the editor shown and painted once.
#include "OffscreenMain.h"
#include "app/commands/TForm9.h"
#include "app/mainwindow/TForm1.h"
#include "app/shell/Services.h"
#include "app/shell/TNoteBook.h"

#include <QApplication>
#include <QFileInfo>
#include <QTabWidget>

#include <memory>

#include <benchmark/benchmark.h>

using namespace tessaron::app;

namespace {

QString kfmDef() { return QString::fromUtf8(TESSARON_SHARED_DIR) + "/corpus/kfm/kfm.def"; }

// The main window and the CMD/CNS editor as the program makes them. A message
// would wait for a user: it is counted instead, and spoils the run.
struct Windows {
    TForm1 window;
    TForm9 editor;
    int messages = 0;

    Windows() {
        window.setCommandEditor(&editor);
        window.resize(900, 700);
        window.show();
        services().ask = [this](QWidget*, QMessageBox::Icon, const QString&, const QString&,
                                QMessageBox::StandardButtons) {
            ++messages;
            return QMessageBox::Ok;
        };
        services().execDialog = [this](QDialog&) {
            ++messages;
            return int(QDialog::Rejected);
        };
    }
    ~Windows() { resetServices(); }

    bool open(bool showEveryTab) {
        if (!window.openers().OpenCharacter(kfmDef()) || messages > 0) return false;
        if (!showEveryTab) return true;
        for (int tab = window.NoteBook1()->count() - 1; tab >= 0; --tab) {
            window.NoteBook1()->setCurrentIndex(tab);
            window.repaint();
        }
        auto* pages = editor.findChild<QTabWidget*>("PageControl1");
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            editor.repaint();
        }
        return true;
    }
};

// Opening again in the same windows.
void openCharacter(benchmark::State& state, bool showEveryTab) {
    if (!QFileInfo::exists(kfmDef())) return state.SkipWithError("the shared corpus is not present");
    Windows w;
    for (auto _ : state)
        if (!w.open(showEveryTab)) return state.SkipWithError("kfm.def did not open without a message");
}

// The first opening after start-up: new windows each time (made untimed),
// whose file dialogs are made as the open operations preset them.
void BM_OpenCharacterFirstTime(benchmark::State& state) {
    if (!QFileInfo::exists(kfmDef())) return state.SkipWithError("the shared corpus is not present");
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Windows>();
        state.ResumeTiming();
        if (!w->open(true)) return state.SkipWithError("kfm.def did not open without a message");
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}

void BM_OpenCharacter(benchmark::State& state) { openCharacter(state, false); }
void BM_OpenCharacterEveryTabShown(benchmark::State& state) { openCharacter(state, true); }

}  // namespace

BENCHMARK(BM_OpenCharacter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCharacterEveryTabShown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCharacterFirstTime)->Unit(benchmark::kMillisecond);

TESSARON_OFFSCREEN_BENCHMARK_MAIN()
