// From the program's start to the first sprite of Kung Fu Man's sprite file
// on screen, as `tessaron kfm.sff` starts: the splash and its second, the
// windows, the file named on the command line, then the main window shown
// and painted with the sprite. Run with the splash's real second and with
// none, which leaves the start-up work alone.
#include "app/mainwindow/Startup.h"
#include "app/mainwindow/TForm1.h"
#include "app/shell/Services.h"
#include "app/workspace/Workspace.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWindow>

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

using namespace tessaron::app;

namespace {

QString kfmSff() { return QString::fromUtf8(TESSARON_SHARED_DIR) + "/corpus/kfm/kfm.sff"; }

void BM_TimeToFirstSprite(benchmark::State& state) {
    if (!QFileInfo::exists(kfmSff())) return state.SkipWithError("the shared corpus is not present");
    const std::chrono::milliseconds splash(state.range(0));
    // The association question is answered No, so that nothing is written;
    // any other message or dialog spoils the run.
    int messages = 0;
    services().ask = [&messages](QWidget*, QMessageBox::Icon icon, const QString&, const QString&,
                                 QMessageBox::StandardButtons) {
        if (icon != QMessageBox::Question) ++messages;
        return QMessageBox::No;
    };
    services().execDialog = [&messages](QDialog&) {
        ++messages;
        return int(QDialog::Rejected);
    };
    for (auto _ : state) {
        auto startup = std::make_unique<Startup>();
        startup->begin({kfmSff()}, splash);
        TForm1* window = startup->mainWindow();
        window->showMaximized();
        while (!window->windowHandle()->isExposed()) QCoreApplication::processEvents();
        window->repaint();
        if (messages > 0 || window->workspace().display().currentSprite() != 0)
            return state.SkipWithError("kfm.sff did not open without a message");
        state.PauseTiming();
        startup.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    resetServices();
}

}  // namespace

BENCHMARK(BM_TimeToFirstSprite)->Arg(1000)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);

// The settings and recent files the windows keep go to a folder of their own.
int main(int argc, char** argv) {
    QTemporaryDir home;
    for (const char* kind : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(kind, (home.path() + '/' + kind).toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
