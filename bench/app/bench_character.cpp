// Opening Kung Fu Man as a whole character from its DEF, as "Abrir char..."
// does: the definition, the animations, sprites, sounds, commands and
// constants in their tabs and in the CMD/CNS editor; then every tab and both
// pages of the editor shown and painted once.
#include "OffscreenMain.h"
#include "commands/TForm9.h"
#include "shell/Services.h"
#include "shell/TForm1.h"
#include "shell/TNoteBook.h"

#include <QApplication>
#include <QFileInfo>
#include <QTabWidget>

#include <benchmark/benchmark.h>

using namespace tessaron::app;

namespace {

QString kfmDef() { return QString::fromUtf8(TESSARON_SHARED_DIR) + "/corpus/kfm/kfm.def"; }

void openCharacter(benchmark::State& state, bool showEveryTab) {
    if (!QFileInfo::exists(kfmDef())) {
        state.SkipWithError("the shared corpus is not present");
        return;
    }
    TForm1 window;
    TForm9 editor;
    window.setCommandEditor(&editor);
    window.resize(900, 700);
    window.show();
    // A message would wait for a user: it is counted instead, and spoils the run.
    int messages = 0;
    services().ask = [&messages](QWidget*, QMessageBox::Icon, const QString&, const QString&,
                                 QMessageBox::StandardButtons) {
        ++messages;
        return QMessageBox::Ok;
    };
    services().execDialog = [&messages](QDialog&) {
        ++messages;
        return int(QDialog::Rejected);
    };
    auto* pages = editor.findChild<QTabWidget*>("PageControl1");
    const FileOpener open = window.openers().OpenCharacter;
    for (auto _ : state) {
        if (!open(kfmDef()) || messages > 0) {
            state.SkipWithError("kfm.def did not open without a message");
            break;
        }
        if (!showEveryTab) continue;
        for (int tab = window.NoteBook1()->count() - 1; tab >= 0; --tab) {
            window.NoteBook1()->setCurrentIndex(tab);
            window.repaint();
        }
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            editor.repaint();
        }
    }
    resetServices();
}

void BM_OpenCharacter(benchmark::State& state) { openCharacter(state, false); }
void BM_OpenCharacterEveryTabShown(benchmark::State& state) { openCharacter(state, true); }

}  // namespace

BENCHMARK(BM_OpenCharacter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCharacterEveryTabShown)->Unit(benchmark::kMillisecond);

TESSARON_OFFSCREEN_BENCHMARK_MAIN()
