#include "app/mainwindow/WindowState.h"

#include "app/commands/TForm9.h"
#include "app/mainwindow/TForm1.h"
#include "app/workspace/SpriteView.h"
#include "app/workspace/TZoom.h"

#include <QSettings>
#include <QSplitter>

namespace tessaron::app {

namespace {

const char* const kSplitters[] = {"Splitter1", "Splitter2"};

}  // namespace

void saveWindowState(const TForm1& main, const TForm9& editor) {
    QSettings kept("Tessaron", "Tessaron");
    kept.beginGroup("Window");
    kept.setValue("Main", main.saveGeometry());
    kept.setValue("CMDCNS", editor.saveGeometry());
    for (const char* name : kSplitters)
        if (const auto* splitter = main.findChild<QSplitter*>(name)) kept.setValue(name, splitter->saveState());
    kept.setValue("Zoom", main.ScrollBox1()->zoom());
    kept.setValue("Magnifier", main.Zoom1()->Zoom());
}

bool restoreWindowState(TForm1& main, TForm9& editor) {
    QSettings kept("Tessaron", "Tessaron");
    kept.beginGroup("Window");
    editor.restoreGeometry(kept.value("CMDCNS").toByteArray());
    for (const char* name : kSplitters)
        if (auto* splitter = main.findChild<QSplitter*>(name)) splitter->restoreState(kept.value(name).toByteArray());
    // A factor that is not one of the view's is passed over by the view.
    if (kept.contains("Zoom")) main.ScrollBox1()->setZoom(kept.value("Zoom").toInt());
    // The magnifier's menu goes up to 10x; a larger factor is no one's choice.
    if (const int factor = kept.value("Magnifier").toInt(); factor >= 1 && factor <= 10) main.Zoom1()->setZoom(factor);
    return main.restoreGeometry(kept.value("Main").toByteArray());
}

}  // namespace tessaron::app
