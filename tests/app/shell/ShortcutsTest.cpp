/*
 * Presses keys as a user would and checks where they lead: the sprite and animation scroll bars,
 * the file dialogs of the active tab's kind, the help page, and the command editor's buttons. Most
 * tests show a main window, open small files made in a temporary folder, set the focus and then
 * press, since the focus decides who gets the key. File dialogs are mostly recorded by name
 * instead of being answered; one test works a real one. The program also runs three other test
 * classes, made by functions defined elsewhere.
 */
#include "AppTesting.h"
#include "SpriteTesting.h"
#include "TestMain.h"

#include "app/animations/AIRTab.h"
#include "app/animations/AnimationPlayer.h"
#include "app/commands/TForm9.h"
#include "app/documents/AnimationDocument.h"
#include "app/documents/SpriteDocument.h"
#include "app/mainwindow/TForm1.h"
#include "app/shell/TNoteBook.h"
#include "app/mainwindow/TabIndex.h"
#include "app/workspace/SpriteView.h"
#include "app/workspace/Workspace.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

using namespace tessaron;
using namespace tessaron::app;
using namespace tessaron::testing;

class ShortcutsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> window_;
    // Shared by the tests of this object, so files stay until it is destroyed. "three.sff" is
    // written anew by each test that needs it; "other.sff" must not exist yet, as QFile::copy
    // doesn't overwrite.
    QTemporaryDir dir_;

    // Replaces the window of an earlier call. control() and openThreeSprites() use window_ without
    // a check, so this has to come first in a test.
    TForm1& shown() {
        window_ = shownWindow<TForm1>(QSize(900, 700));
        return *window_;
    }
    template <class T = QWidget>
    T* control(const char* name) {
        return controlOf<T>(window_.get(), name);
    }
    // A key pressed where the focus is, as the keyboard sends it.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // A failed QVERIFY returns from press() alone: the test is marked as failed, but its next
        // lines still run.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key(key), modifiers);
    }
    // Tells two cases apart: an empty string is an entry without a shortcut, "missing" is a
    // caption the menu doesn't have.
    QString shortcutOf(const char* menu, const char* caption) {
        for (const QAction* action : control<QMenu>(menu)->actions())
            if (action->text() == QString::fromUtf8(caption)) return action->shortcut().toString();
        return "missing";
    }
    // Three sprites of groups 10, 11 and 12.
    void openThreeSprites() {
        // The group is always 10 more than the position, so the group field alone shows which
        // sprite is current.
        TSFF sff;
        for (std::uint16_t g : {10, 11, 12})
            sff.Sprites.push_back(spriteWith(pcx8(4, 4), g, 0));
        const QString path = dir_.filePath("three.sff");
        sff.Save(path);
        QVERIFY(window_->openers().OpenSFF(path));
    }

private slots:
    void cleanup() {
        window_.reset();
        resetServices();
    }

    // Ctrl+O, the file's name typed and Return pressed while the dialog's
    // completer lists it: the list goes with the dialog, and the keys reach
    // the main window again.
    void theKeysComeBackAfterAFileDialogAcceptedWhileItsCompleterShows() {
        shown();
        openThreeSprites();
        // The test types into the file dialog and accepts it itself.
        const tessaron::testing::ModalWatchdog::AnsweredHere answered;
        const QString path = dir_.filePath("other.sff");
        QVERIFY(QFile::copy(dir_.filePath("three.sff"), path));
        // The widget that has the focus before the dialog opens, and that must have it again
        // afterwards.
        auto* bar = control<QScrollBar>("SelImg");
        bar->setFocus();
        bool listed = false;
        QTimer poll;
        poll.setInterval(20);
        // The key press that opens the dialog doesn't return until the dialog closes, so the
        // typing is done from this timer, inside the dialog's own event loop.
        connect(&poll, &QTimer::timeout, window_.get(), [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            // Stopped before the waiting below, which runs events and would let the timer start
            // the same typing again.
            poll.stop();
            // Nobody else answers the dialog: it is not left waiting.
            QTimer::singleShot(10000, dialog, &QDialog::reject);
            // The completer can list "other.sff" only when the dialog stands in the folder that
            // holds it.
            dialog->setDirectory(dir_.path());
            // The name Qt's own file dialog gives its field; a native dialog would have no such
            // child.
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            name->setFocus();
            QTest::keyClicks(name, "other.sff");
            listed = QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; });
            // Without the list showing, the case isn't put to the test. Rejecting lets the key
            // press return, and the check of listed then fails.
            if (!listed) return dialog->reject();
            // The window system gives the key to the field, the list's focus proxy.
            QTest::keyClick(name, Qt::Key_Return);
        });
        poll.start();
        // Sent to the window and not to a widget, so it takes Qt's usual path for keys, on which
        // an open pop-up comes before the focused widget. The poll must be running by now.
        QTest::keyClick(window_->windowHandle(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(listed);
        QCOMPARE(window_->workspace().sprites().fileName(), path);
        QVERIFY(!QApplication::activePopupWidget());
        // Activation comes back through the window system and may take a few events, hence the
        // retry.
        QTRY_VERIFY(window_->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), bar);
        // Proves the keys arrive again: a list left open would swallow this one and the bar would
        // stay at 0.
        QTest::keyClick(window_->windowHandle(), Qt::Key_PageDown);
        QCOMPARE(bar->value(), 1);
    }

    void pageKeysWalkThroughTheSpritesWhereNoFieldIsFocused() {
        shown();
        openThreeSprites();
        auto* bar = control<QScrollBar>("SelImg");
        auto* group = control<QLineEdit>("Grupo");
        bar->setFocus();
        // Three sprites give positions 0 to 2. The third PageDown is at the end already and must
        // stay at 2 instead of wrapping round.
        const struct { int key; int position; } steps[] = {
            {Qt::Key_PageDown, 1}, {Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 2}, {Qt::Key_PageUp, 1},
            {Qt::Key_Home, 0}, {Qt::Key_End, 2},
        };
        for (const auto& s : steps) {
            press(s.key);
            QCOMPARE(bar->value(), s.position);
            QCOMPARE(window_->workspace().display().currentSprite(), s.position);
            // Position 2 must show group 12: the bar, the view and the field move together.
            QCOMPARE(group->text(), QString::number(10 + s.position));
        }
        // Over the view too; in a number field the keys are the field's.
        window_->ScrollBox1()->setFocus();
        // The last step left the bar at 2, so reaching 0 shows that the key was taken.
        press(Qt::Key_Home);
        QCOMPARE(bar->value(), 0);
        // From 0, PageDown would lead to 1 and End to 2 if the keys still reached the bar.
        group->setFocus();
        press(Qt::Key_PageDown);
        press(Qt::Key_End);
        QCOMPARE(bar->value(), 0);
    }

    void onTheAirTabPagesStepActionsWithCtrlFramesAndSpacePlays() {
        shown();
        const QString air = dir_.filePath("walk.air");
        QFile file(air);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Action 1 has three frames and action 0 just one, so stepping frames can be seen only
        // after moving to action 1.
        file.write("[Begin Action 0]\r\n0,0, 0,0, 4\r\n[Begin Action 1]\r\n0,0, 0,0, 4\r\n0,0, 1,0, 4\r\n0,0, 2,0, 4\r\n");
        // Closing writes out what is buffered; the file is opened by its path right after.
        file.close();
        QVERIFY(window_->openers().OpenAIR(air));
        // No tab was chosen: opening the file has brought the AIR tab forward.
        QCOMPARE(window_->NoteBook1()->currentIndex(), int(AIRTabIndex));
        auto* actions = control<QScrollBar>("SelAction");
        auto* frames = control<QScrollBar>("SelFrame");
        actions->setFocus();
        press(Qt::Key_PageDown);
        QCOMPARE(actions->value(), 1);
        press(Qt::Key_PageDown, Qt::ControlModifier);
        press(Qt::Key_PageDown, Qt::ControlModifier);
        // Two presses take the frame from 0 to 2, and the action stays at 1: with Ctrl, the page
        // keys leave it alone.
        QCOMPARE(frames->value(), 2);
        QCOMPARE(actions->value(), 1);
        press(Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(frames->value(), 0);
        auto& player = control<AIRTab>("AIRTab")->player();
        press(Qt::Key_Space);
        QVERIFY(player.isPlaying());
        press(Qt::Key_Space);
        QVERIFY(!player.isPlaying());
    }

    void fileKeysBelongToTheActiveTabsKindAndShowInItsMenu() {
        Dialogs dialogs;
        shown();
        QCOMPARE(shortcutOf("Arquivo1", "Novo"), QString("Ctrl+N"));
        QCOMPARE(shortcutOf("Arquivo1", "Salvar..."), QString("Ctrl+S"));
        // Empty and not "missing": the entry is there, but its key belongs to the SFF menu while
        // that kind is active.
        QCOMPARE(shortcutOf("AIR1", "Abrir..."), QString());
        window_->NoteBook1()->setCurrentIndex(AIRTabIndex);
        QCOMPARE(shortcutOf("AIR1", "Abrir..."), QString("Ctrl+O"));
        QCOMPARE(shortcutOf("Arquivo1", "Abrir..."), QString());
        control<QScrollBar>("SelAction")->setFocus();
        press(Qt::Key_O, Qt::ControlModifier);
        press(Qt::Key_S, Qt::ControlModifier);
        // The whole list is compared, so a key that also ran another kind's dialog, or ran its own
        // twice, would fail.
        QCOMPARE(dialogs.runs, QStringList({"AbrAIRDlg", "SavAIRDlg"}));
        // The organiser's kind is SFF.
        window_->NoteBook1()->setCurrentIndex(SFFOrgIndex);
        QCOMPARE(shortcutOf("Arquivo1", "Abrir..."), QString("Ctrl+O"));
        press(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(dialogs.runs.last(), QString("AbrSFFDlg"));
        QCOMPARE(shortcutOf("Char1", "Abrir char..."), QString("Ctrl+Shift+O"));
        press(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dialogs.runs.last(), QString("AbrDEF"));
        QStringList opened;
        // Takes the place of opening a browser and reports success. It refers to the local list,
        // so it must not be called once the test has returned.
        services().openUrl = [&](const QUrl& url) {
            opened << url.fileName();
            return true;
        };
        QCOMPARE(shortcutOf("Ajuda1", "Conteúdo..."), QString("F1"));
        press(Qt::Key_F1);
        QCOMPARE(opened, QStringList({"index.html"}));
    }

    void theCommandEditorsKeysServeItsShownPage() {
        Dialogs dialogs;
        // Stands alone, with no main window, and is destroyed as the test ends.
        auto editor = shownWindow<TForm9>();
        auto* pages = controlOf<QTabWidget>(editor.get(), "PageControl1");
        // A key clicks its button as the mouse would, the button shown pressed for a moment.
        const struct { int page; Qt::Key key; const char* dialog; } steps[] = {
            {0, Qt::Key_O, "AbrCMD"}, {1, Qt::Key_O, "AbrCNS"}, {1, Qt::Key_S, "SavCNS"},
        };
        for (const auto& s : steps) {
            pages->setCurrentIndex(s.page);
            // Counted before the key, so the dialog of the step before can't pass for this one.
            const int before = dialogs.runs.size();
            QTest::keyClick(editor.get(), s.key, Qt::ControlModifier);
            // The button's click follows the key after a moment, so the dialog may not have run
            // yet when keyClick returns.
            QTRY_COMPARE(dialogs.runs.size(), before + 1);
            // The same Ctrl+O gives "AbrCMD" on page 0 and "AbrCNS" on page 1, so the page
            // decides.
            QCOMPARE(dialogs.runs.last(), QString(s.dialog));
        }
    }
};

// Declared by hand, as the classes have no headers. The signatures must match the definitions, or
// the program won't link.
QObject* makeRecentFilesTest();
QObject* makeDropTest();
QObject* makeWindowStateTest();

TESSARON_APP_TEST_MAIN(new ShortcutsTest, makeRecentFilesTest(), makeDropTest(), makeWindowStateTest())

#include "ShortcutsTest.moc"
