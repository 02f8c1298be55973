/*
 * Runs the program's start-up and checks which opener a command-line name reaches, and in what
 * order splash, question, windows and file reading come. Startup::begin does that work with a
 * chosen splash time. Meanwhile the tests replace services().ask, so each message reaches a lambda
 * that records the state at that moment and returns an answer. LateFirstExpose watches the
 * splash's events from outside during one of these runs. The saved setting AssFilesQ carries over
 * between runs, so tests that depend on it remove or set it before begin.
 */
#include "AppTesting.h"
#include "SpriteTesting.h"
#include "TestMain.h"

#include "app/commands/TForm9.h"
#include "app/mainwindow/Artwork.h"
#include "app/mainwindow/Startup.h"
#include "app/mainwindow/TForm1.h"
#include "app/mainwindow/TSobreDlg.h"
#include "app/shell/CommandLine.h"
#include "app/shell/Services.h"
#include "app/shell/TNoteBook.h"
#include "app/workspace/SpriteView.h"
#include "app/workspace/Workspace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tessaron;
using namespace tessaron::app;

// Lets the QVariant behind a test table hold a DocumentKind. The macro specialises a Qt template,
// so it stands outside the namespaces and ahead of the first column that uses the type.
Q_DECLARE_METATYPE(tessaron::DocumentKind)

QObject* makeAssociationsTest();

namespace {

// Searches the top-level widgets afresh on each call, so no pointer outlives the splash. A null
// result is how the tests learn that the splash is gone.
QWidget* splash() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "TForm4")
            return w;
    return nullptr;
}

// Hands the splash its first expose a little late, as a window manager does
// that maps a window only after a round trip, and notes when the splash's
// picture was last painted.
class LateFirstExpose : public QObject {
public:
    // Invalid until the first paint and restarted by each later one, so it measures from the
    // latest paint.
    QElapsedTimer sincePaint;
    // How long before the splash went its picture was last painted; -1 when never.
    qint64 paintedAgoAtEnd = -1;

protected:
    // Installed on the application, so it sees the events of every object in the main thread;
    // returning true keeps an event from its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Expose events go to the native QWindow and not to the widget, hence the comparison with
        // windowHandle(). The flag is set before the event is sent again, so the second delivery
        // passes through.
        if (event->type() == QEvent::Expose && !heldBack_ && splash() && watched == splash()->windowHandle()) {
            heldBack_ = true;
            // The age of the paint is read at the moment of destruction, because begin may go on
            // working after the splash has gone. A splash that was not painted leaves the value at
            // -1.
            connect(splash(), &QObject::destroyed, this, [this] {
                if (sincePaint.isValid()) paintedAgoAtEnd = sincePaint.elapsed();
            });
            auto* window = static_cast<QWindow*>(watched);
            // The window is the timer's context: if it is destroyed within the 20 ms, the lambda
            // is dropped and its captured pointer is not used.
            QTimer::singleShot(20, window, [window] {
                QExposeEvent expose(QRect(QPoint(), window->size()));
                QCoreApplication::sendEvent(window, &expose);
            });
            return true;
        }
        // The picture is a child widget with its own paint events; the parent test keeps out an
        // Image1 belonging to another window.
        if (event->type() == QEvent::Paint && watched->objectName() == "Image1" && watched->parent() == splash())
            sincePaint.start();
        return false;
    }

private:
    bool heldBack_ = false;
};

}  // namespace


class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function, also after one that a failed check left early.
    // The ask lambdas hold references to locals of the finished test, so they must not stay
    // installed.
    void cleanup() { resetServices(); }

    void dispatchByExtension_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<DocumentKind>("kind");
        using K = DocumentKind;
        // Covers two rules in one row: letter case does not matter, and backslashes in the path do
        // not disturb finding the extension.
        QTest::newRow("capitals, Windows path") << QStringList{"C:\\x\\KFM.SFF"} << K::SFF;
        QTest::newRow("sff") << QStringList{"/chars/kfm/kfm.sff"} << K::SFF;
        QTest::newRow("snd") << QStringList{"kfm.Snd"} << K::SND;
        QTest::newRow("act") << QStringList{"pal1.act"} << K::ACT;
        QTest::newRow("air") << QStringList{"kfm.AIR"} << K::AIR;
        QTest::newRow("def") << QStringList{"kfm.def"} << K::DEF;
        QTest::newRow("cmd") << QStringList{"kfm.cmd"} << K::CMD;
        QTest::newRow("cns") << QStringList{"kfm.CNS"} << K::CNS;
        QTest::newRow("pal is no palette kind") << QStringList{"kfm.pal"} << K::None;
        QTest::newRow("st") << QStringList{"kfm.st"} << K::None;
        // The text after the last dot decides: here that is bak, which no opener takes, although
        // sff stands before it.
        QTest::newRow("only the last extension") << QStringList{"kfm.sff.bak"} << K::None;
        QTest::newRow("a dot before the extension") << QStringList{"kfm.v2.sff"} << K::SFF;
        QTest::newRow("a dot in a folder's name") << QStringList{"/chars/kfm.1/kfm.air"} << K::AIR;
        // A bare name equal to an extension has no dot, so it counts as having no extension.
        QTest::newRow("no extension") << QStringList{"sff"} << K::None;
        QTest::newRow("no argument") << QStringList{} << K::None;
        // The first argument decides alone. notes.txt gives None and the search does not move on
        // to kfm.sff.
        QTest::newRow("only the first argument") << QStringList{"notes.txt", "kfm.sff"} << K::None;
        QTest::newRow("further arguments ignored") << QStringList{"kfm.air", "kfm.sff"} << K::AIR;
    }
    void dispatchByExtension() {
        QFETCH(QStringList, arguments);
        QFETCH(DocumentKind, kind);
        QStringList opened;
        // Builds an opener that writes down its own name and the file it was given, then reports
        // success. One list shared by all seven shows a wrong opener as well as a second call.
        auto record = [&opened](const char* by) {
            return [&opened, by](const QString& file) {
                opened << QString(by) + ':' + file;
                return true;
            };
        };
        // The openers are filled by position, so this order must match the members of
        // CommandLineOpeners; a swap would send a file to the wrong one.
        const CommandLineOpeners openers{record("OpenSFF"), record("OpenSND"),       record("OpenPalette"),
                                         record("OpenAIR"), record("OpenCharacter"), record("OpenCMD"),
                                         record("OpenCNS")};
        QCOMPARE(OpenCommandLineFile(arguments, openers), kind);
        // Indexed by the numeric value of the kind, so the names must stand in enumerator order
        // with None at 0. For kfm.Snd the kind is SND, by[2] is OpenSND, and the expected entry is
        // "OpenSND:kfm.Snd".
        static const char* const by[] = {"", "OpenSFF", "OpenSND", "OpenPalette", "OpenAIR",
                                         "OpenCharacter", "OpenCMD", "OpenCNS"};
        if (kind == DocumentKind::None)
            QVERIFY(opened.isEmpty());
        else
            QCOMPARE(opened, QStringList{QString(by[int(kind)]) + ':' + arguments.first()});
    }

    // The kind comes from the name alone, so it is still SFF when no opener is set for it. The one
    // opener that is set must not be used in its place.
    void aRowWithoutItsOperationOpensNothing() {
        CommandLineOpeners openers;
        int calls = 0;
        openers.OpenSND = [&calls](const QString&) {
            ++calls;
            return true;
        };
        QCOMPARE(OpenCommandLineFile({"kfm.sff"}, openers), DocumentKind::SFF);
        QCOMPARE(calls, 0);
    }

    void startUpAsksOnceAndOpensOnTheSffTab() {
        // Without a saved answer the start-up has to ask, which the count below relies on.
        QSettings("Tessaron", "Tessaron").remove("AssFilesQ");
        int questions = 0;
        QStringList windowsAtQuestion;
        // Called from inside begin, so it can look at the windows halfway through the start-up,
        // which is not possible once begin has returned.
        services().ask = [&](QWidget*, QMessageBox::Icon icon, const QString&, const QString&,
                             QMessageBox::StandardButtons) {
            // The named file does not exist; that report is no question.
            if (icon != QMessageBox::Question) return QMessageBox::Ok;
            ++questions;
            // Visible named windows are noted with a plus sign. A hidden one is left out unless it
            // is the main window, so "TForm1" means made but not yet shown, and "TForm4+" means
            // the splash is up.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (!w->objectName().isEmpty() && (w->isVisible() || w->objectName() == "TForm1"))
                    windowsAtQuestion << w->objectName() + (w->isVisible() ? "+" : "");
            // topLevelWidgets() promises no order, so the names are sorted before the comparison.
            windowsAtQuestion.sort();
            return QMessageBox::No;
        };
        Startup startup;
        startup.begin({"C:\\chars\\KFM.SFF", "ignored.air"}, std::chrono::milliseconds(0));
        QCOMPARE(questions, 1);
        // Asked over the splash, once the main window exists and before the CMD/CNS editor does.
        QCOMPARE(windowsAtQuestion, QStringList({"TForm1", "TForm4+"}));
        QVERIFY(startup.mainWindow());
        QCOMPARE(startup.mainWindow()->windowTitle(), QString("Tessaron"));
        QCOMPARE(startup.mainWindow()->NoteBook1()->currentIndex(), 0);
        QVERIFY(startup.aboutBox());
        QVERIFY(startup.commandEditor()->isVisible());
        QCOMPARE(startup.commandEditor()->windowTitle(), QString("CMD/CNS Editor"));
        // The kind is kept although the file could not be opened, and the second argument, an air
        // file, has no influence on it.
        QCOMPARE(startup.commandLineKind(), DocumentKind::SFF);
        // The splash is gone once the command-line file was handled.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(w->objectName() != "TForm4");
    }

    // The splash is on screen from the start of the start-up work, and goes
    // its time after it was painted, with no event handled in between.
    void theSplashIsPaintedBeforeItsWait() {
        // The question must come up in this test, because the screen is grabbed while it is being
        // asked.
        QSettings("Tessaron", "Tessaron").remove("AssFilesQ");
        LateFirstExpose late;
        // Must be in place before begin, or the first expose would pass unseen.
        qApp->installEventFilter(&late);
        const std::chrono::milliseconds splashTime(100);
        QImage onScreen;
        services().ask = [&](QWidget*, QMessageBox::Icon, const QString&, const QString&,
                             QMessageBox::StandardButtons) {
            // Grabs the screen itself. If no question came, the image would stay null and the last
            // comparison would fail.
            if (QWidget* s = splash())
                onScreen = s->screen()->grabWindow(s->winId()).toImage();
            return QMessageBox::No;
        };
        Startup startup;
        startup.begin({}, splashTime);
        qApp->removeEventFilter(&late);
        // Also fails for a splash that was not painted at all, since -1 is below 100.
        QVERIFY2(late.paintedAgoAtEnd >= splashTime.count(),
                 qPrintable(QString("painted %1 ms before the splash went").arg(late.paintedAgoAtEnd)));
        // What the screen holds where the splash is, not only what was painted.
        QCOMPARE(onScreen.convertToFormat(QImage::Format_RGB32),
                 Artwork::logo().convertToFormat(QImage::Format_RGB32));
    }

    // The windows are made and the command-line file is read while the
    // splash shows; the splash still stays its time.
    void theCommandLineFileIsReadWhileTheSplashShows() {
        QSettings("Tessaron", "Tessaron").setValue("AssFilesQ", true);
        // Long enough that making the windows and trying the file should fit well inside it, so
        // the two time checks cannot be met by chance.
        const std::chrono::milliseconds splashTime(2000);
        QElapsedTimer started;
        qint64 readAt = -1;
        bool splashShown = false;
        // The file is not there: its open says so.
        services().ask = [&](QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                             QMessageBox::StandardButtons) {
            // The report about the missing file marks the moment of the read. Other messages are
            // answered without touching the time.
            if (text.contains("absent.sff")) {
                readAt = started.elapsed();
                splashShown = splash() && splash()->isVisible();
            }
            return QMessageBox::Ok;
        };
        started.start();
        Startup startup;
        startup.begin({QDir::temp().filePath("absent.sff")}, splashTime);
        // Taken as soon as begin returns. A read at 300 ms and an end at 2010 ms would pass; an
        // end at 1900 ms would mean the splash was cut short.
        const qint64 ended = started.elapsed();
        QVERIFY(readAt >= 0);
        QVERIFY(splashShown);
        QVERIFY2(readAt < splashTime.count(), qPrintable(QString("read after %1 ms").arg(readAt)));
        QVERIFY2(ended >= splashTime.count(), qPrintable(QString("the splash went after %1 ms").arg(ended)));
        QVERIFY(!splash());
    }

    // A sprite file read before the main window first shows, as the command
    // line reads it: once the window stands (at its own size, as a window
    // manager that maximises nothing leaves it), the sprite sits under the
    // cross in the middle of the view.
    void theFirstSpriteIsInTheMiddleOfTheViewWhenTheWindowFirstShows() {
        QTemporaryDir dir;
        tessaron::TSFF sff;
        // One sprite of 6 by 4 pixels, saved to a real file so that it comes in through the same
        // opener as a command-line file.
        sff.Sprites.push_back(tessaron::testing::spriteWith(tessaron::testing::pcx8(6, 4, 9)));
        sff.Save(dir.filePath("one.sff"));
        TForm1 window;
        QVERIFY(window.openers().OpenSFF(dir.filePath("one.sff")));
        window.show();
        // The viewport gets its final size when the window is laid out and shown, so measuring
        // earlier would compare with the wrong middle.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QWidget* viewport = window.ScrollBox1()->viewport();
        const auto* picture = tessaron::testing::controlOf<QWidget>(&window, "ImgView");
        const QPoint at = picture->mapTo(viewport, QPoint());
        const QPoint middle(viewport->width() / 2, viewport->height() / 2);
        // The distance is the sum of both offsets. In a view of 400 x 300 the middle is 200,150; a
        // picture at 195,146 is 5 + 4 = 9 away and passes.
        QVERIFY2((at - middle).manhattanLength() <= 16,
                 qPrintable(QString("the sprite at %1,%2 in a view of %3 x %4")
                                .arg(at.x()).arg(at.y()).arg(viewport->width()).arg(viewport->height())));
    }

    // A FIFO named on the command line is refused at once, saying what it
    // is, whatever kind its name gives; nothing waits for a writer.
    void aFifoOnTheCommandLineIsRefusedWithoutWaiting() {
        QSettings("Tessaron", "Tessaron").setValue("AssFilesQ", true);
        QTemporaryDir dir;
        for (const char* name : {"pipe.sff", "pipe.air", "pipe.def", "pipe.snd", "pipe.cmd", "pipe.act"}) {
            const QString fifo = dir.filePath(name);
            QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
            QStringList texts;
            services().ask = [&](QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                 QMessageBox::StandardButtons) {
                texts << text;
                return QMessageBox::Ok;
            };
            // Should the open wait on the FIFO, a writer comes after 20 s and the test fails.
            std::atomic<bool> done{false};
            // No check may stand between here and the join: a failed one returns from the
            // function, and destroying a thread that is still joinable ends the program.
            std::thread release([&] {
                // Up to 200 naps of 100 ms make the 20 s. Checking the flag at each nap lets the
                // thread end soon after begin returns.
                for (int i = 0; i < 200 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
                // Opening for reading and writing without blocking succeeds at once on a FIFO and
                // gives a waiting reader its writer, so a stuck open comes back and the test can
                // report failure.
                if (!done) ::close(::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK));
            });
            QElapsedTimer took;
            took.start();
            {
                Startup startup;
                startup.begin({fifo}, std::chrono::milliseconds(0));
            }
            // Set before the join, which would otherwise last the full 20 s for each of the six
            // names.
            done = true;
            release.join();
            QVERIFY2(took.elapsed() < 20000, name);
            // The texts are joined because other messages may come too; one of them has to name
            // the FIFO.
            QVERIFY2(texts.join('|').contains("é um FIFO (pipe)"), qPrintable(texts.join('|')));
        }
    }

    void aStaleSampleGoesAtTheEnd() {
        QVERIFY(QDir().mkpath(Workspace::temporaryFolder()));
        QFile::remove(Workspace::temporarySample());
        // The window is made before the stale file is written, so the file's removal can be
        // credited to the window's end and not to its start.
        auto window = std::make_unique<TForm1>();
        QVERIFY(QFileInfo(Workspace::temporaryFolder()).isDir());
        QFile stale(Workspace::temporarySample());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("RIFF");
        stale.close();
        window->close();
        window.reset();
        QVERIFY(!QFileInfo::exists(Workspace::temporarySample()));
        QVERIFY(QFileInfo(Workspace::temporaryFolder()).isDir());
        // Keeps the test inside its own home folder, away from the user's real cache.
        QVERIFY(Workspace::temporaryFolder().startsWith(testHome() + "/cache/"));
    }

    void theTemporaryFolderIsMadeWithItsParents() {
        // Takes away the parent folder as well, so the constructor has to create the whole path.
        QDir(testHome() + "/cache").removeRecursively();
        TForm1 window;
        QVERIFY(QFileInfo(Workspace::temporaryFolder()).isDir());
        // A new window's palette is empty and yet counts as held; the two states are separate.
        QVERIFY(window.workspace().display().palette().empty());
        QVERIFY(window.workspace().display().paletteHeld());
    }
};


// Both test objects run in one program, this class and the one made by makeAssociationsTest().
TESSARON_APP_TEST_MAIN(new StartupTest, makeAssociationsTest())

#include "StartupTest.moc"
