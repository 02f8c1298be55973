/*
 * Checks that window places, splitter sizes and zooms last from one run of the program to the
 * next. Each run is a full Startup made by started(), and the saved settings under "Window" are
 * what links two runs. A test therefore clears that group first, then either closes a changed
 * first run or writes values by hand before it starts the run it examines.
 */
#include "AppTesting.h"

#include "app/commands/TForm9.h"
#include "app/mainwindow/Startup.h"
#include "app/mainwindow/TForm1.h"
#include "app/workspace/SpriteView.h"
#include "app/workspace/TZoom.h"

#include <QSettings>
#include <QSplitter>

#include <chrono>

using namespace tessaron::app;
using namespace tessaron::testing;

class WindowStateTest : public QObject {
    Q_OBJECT

    // A start of the program up to its event loop; the file question is answered No.
    static std::unique_ptr<Startup> started() {
        // Captures nothing, so it can stay installed after this function returns, until cleanup()
        // resets it.
        services().ask = [](QWidget*, QMessageBox::Icon, const QString&, const QString&, QMessageBox::StandardButtons) {
            return QMessageBox::No;
        };
        auto startup = std::make_unique<Startup>();
        startup->begin({}, std::chrono::milliseconds(0));
        showActive(*startup->mainWindow());
        return startup;
    }
    static QSplitter* splitter(const Startup& s, const char* name) { return controlOf<QSplitter>(s.mainWindow(), name); }

private slots:
    void cleanup() { resetServices(); }

    void theWindowsComeBackAsTheyWereLeft() {
        QSettings("Tessaron", "Tessaron").remove("Window");
        const QRect mainPlace(40, 30, 700, 520), editorPlace(120, 90, 560, 430);
        QList<int> notebook, view;
        {
            auto first = started();
            // The first time there is nothing to restore: the program's own start.
            QCOMPARE(first->mainWindow()->ScrollBox1()->zoom(), 1);
            first->mainWindow()->setGeometry(mainPlace);
            first->commandEditor()->setGeometry(editorPlace);
            splitter(*first, "Splitter1")->setSizes({300, 400});
            splitter(*first, "Splitter2")->setSizes({350, 150});
            // A splitter may adjust the sizes it is asked for to fit its width and minimum sizes,
            // so the sizes it really took are the ones expected later.
            notebook = splitter(*first, "Splitter1")->sizes();
            view = splitter(*first, "Splitter2")->sizes();
            first->mainWindow()->ScrollBox1()->setZoom(4);
            first->mainWindow()->Zoom1()->setZoom(7);
            // The first run is closed and then destroyed at the end of this block, so the second
            // cannot take anything from its live windows.
            QVERIFY(first->mainWindow()->close());
        }
        auto second = started();
        QCOMPARE(second->mainWindow()->geometry(), mainPlace);
        QCOMPARE(second->commandEditor()->geometry(), editorPlace);
        QCOMPARE(splitter(*second, "Splitter1")->sizes(), notebook);
        QCOMPARE(splitter(*second, "Splitter2")->sizes(), view);
        QCOMPARE(second->mainWindow()->ScrollBox1()->zoom(), 4);
        QCOMPARE(second->mainWindow()->Zoom1()->Zoom(), 7);
    }

    void keptValuesOutOfRangeArePassedOver() {
        QSettings kept("Tessaron", "Tessaron");
        kept.remove("Window");
        // A zoom of 4 is restored in the test above, but 5 is passed over and the start value 1
        // stays. The magnifier likewise stays at 3.
        kept.setValue("Window/Zoom", 5);
        kept.setValue("Window/Magnifier", 5000);
        kept.setValue("Window/Main", QByteArray("not a geometry"));
        // Writes the values out before the program reads them through its own settings object.
        kept.sync();
        auto start = started();
        QCOMPARE(start->mainWindow()->ScrollBox1()->zoom(), 1);
        QCOMPARE(start->mainWindow()->Zoom1()->Zoom(), 3);
    }
};

// The caller takes over the new object.
QObject* makeWindowStateTest() { return new WindowStateTest; }

#include "WindowStateTest.moc"
