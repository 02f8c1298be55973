/*
 * Drives the command and constants editor through its named controls, as a user would, and
 * compares the documents behind it with what was read from disk. The window holds two documents,
 * each with its own undo stack, and the page shown decides which stack the menu, the keys and the
 * history act on. A typical test shows the window, opens or types something, steps back and
 * forward, and checks both the data and what the controls display. The last test covers the
 * question about unsaved changes when a document is replaced or the window closes.
 */
#include "AppTesting.h"
#include "CommandEditorTesting.h"

#include "app/commands/TForm9.h"
#include "app/documents/CommandsDocument.h"
#include "app/documents/ConstantItems.h"
#include "app/documents/ConstantsDocument.h"
#include "core/common/FileIO.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QUndoStack>
#include <QUndoView>

using namespace tessaron;
using namespace tessaron::app;
using namespace tessaron::testing;

namespace {

// Two commands, the second with a time line, and one statedef with one state: enough for a command
// to be deleted and for a position label to read "1 / 2".
constexpr const char* kCmd =
    "[Command]\r\nname = \"a\"\r\ncommand = x\r\n\r\n[Command]\r\nname = \"b\"\r\ncommand = ~D, F, y\r\ntime = 15\r\n\r\n"
    "[Statedef -1]\r\n\r\n[State -1, 1]\r\ntype = ChangeState\r\nvalue = 200\r\ntriggerall = command = \"a\"\r\n";
constexpr const char* kCns =
    "[Data]\r\nlife = 900\r\n[Size]\r\n[Velocity]\r\n[Movement]\r\n\r\n"
    "[Statedef 0]\r\ntype = S\r\n\r\n[State 0, 1]\r\ntype = VelSet\r\nx = 0\r\n";

}  // namespace

// Qt Test runs the private slots as tests, with cleanup() after each one, so editor_ starts fresh
// every time while dir_ lives as long as the test object.
class CommandsUndoTest : public QObject {
    Q_OBJECT

    CommandEditorUnderTest editor_;
    // Shared by the tests, which is why they write under different file names.
    QTemporaryDir dir_;

    TForm9& shown() { return editor_.show(); }
    template <class T = QWidget>
    T* control(const char* name) {
        return editor_.control<T>(name);
    }
    QString text(const char* name) { return editor_.text(name); }
    void click(const char* button) { editor_.click(button); }
    // Types into a field and leaves it.
    void type(const char* field, const QString& typed) {
        // An edit becomes a step once the field is left, so one call here adds one step to the
        // undo stack.
        editor_.type(field, typed);
        editor_.leave(field);
    }
    void showPage(int index) { control<QTabWidget>("PageControl1")->setCurrentIndex(index); }
    QAction* undo() { return control<QAction>("Desfazer1"); }
    QAction* redo() { return control<QAction>("Refazer1"); }
    void undoAll() {
        while (undo()->isEnabled()) undo()->trigger();
    }
    // Like undoAll(), this goes by the action's enabled state, so it runs to the end of the stack
    // of the page shown and leaves the other document alone.
    void redoAll() {
        while (redo()->isEnabled()) redo()->trigger();
    }
    QString file(const char* name, const char* content) {
        const QString path = dir_.filePath(name);
        writeFileAtomic(path, std::string(content));
        return path;
    }
    CommandsDocument& cmd() { return editor_.window().commands(); }
    ConstantsDocument& cns() { return editor_.window().constants(); }

private slots:
    // The editor is destroyed first, so no window is alive when the services are reset.
    void cleanup() {
        editor_.reset();
        resetServices();
    }

    void commandEditsUndoBackToTheFileAndRedoForward() {
        shown();
        const QString path = file("undo.cmd", kCmd);
        QVERIFY(editor_.window().OpenCMD(path));
        // Read separately from the same file, this is the reference the document must equal once
        // everything is undone.
        TCMD read;
        read.LoadFromFile(path);
        type("Edit14", "c");
        control<QScrollBar>("SelCMD")->setValue(1);
        type("Edit16", "");  // no time line
        click("BitBtn33");  // command b goes
        click("BitBtn1");   // a new statedef
        type("Edit1", "300");
        click("BitBtn3");   // a second state of it
        type("Memo1", "trigger1 = time > 2");
        // Moves the selection away from the new statedef, so that redo has to bring it back by
        // itself for the labels at the end to read "2 / 2".
        control<QScrollBar>("SelSTDef")->setValue(0);
        // Seven steps: name, time, deletion, new statedef, its number, second state, triggers.
        // Moving the scroll bars changes only what is shown and adds none.
        QCOMPARE(cmd().undoStack()->count(), 7);
        QCOMPARE(undo()->text(), QString("Desfazer alterar triggers"));
        QCOMPARE(editor_.window().windowTitle(), QString("CMD/CNS Editor *"));
        QCOMPARE(control<QTabWidget>("PageControl1")->tabText(0), QString("CMD *"));
        QCOMPARE(control<QTabWidget>("PageControl1")->tabText(1), QString("CNS"));
        QCOMPARE(text("FullFileNameCMD"), path);
        // A copy, since the document itself is about to be changed by the undo steps.
        const TCMD edited = cmd().cmd();

        undoAll();
        QVERIFY(cmd().cmd() == read);
        QVERIFY(!cmd().isModified());
        QCOMPARE(editor_.window().windowTitle(), QString("CMD/CNS Editor"));
        QCOMPARE(control<QTabWidget>("PageControl1")->tabText(0), QString("CMD"));
        // The window shows the first command, as it was read.
        QCOMPARE(text("Label17"), QString("1 / 2"));
        QCOMPARE(text("Edit14"), QString("a"));
        redoAll();
        QVERIFY(cmd().cmd() == edited);
        // The last step was the new state's triggers: its statedef and state are shown.
        QCOMPARE(text("Label2"), QString("2 / 2"));
        QCOMPARE(text("Label6"), QString("2 / 2"));
        QCOMPARE(text("Memo1"), QString("trigger1 = time > 2"));
    }

    void constantsEditsUndoBackToTheFileAndRedoForward() {
        shown();
        const QString path = file("undo.cns", kCns);
        QVERIFY(editor_.window().OpenCNS(path));
        TCNS read;
        read.LoadFromFile(path);
        auto* box = control<QComboBox>("ConstBox");
        const int life = box->findText("life");
        // Rules out both -1, when the text is not found, and 0, because index 0 is used below as
        // the entry to move away to.
        QVERIFY(life > 0);
        box->setCurrentIndex(life);
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the
        // signal is sent by hand.
        emit box->activated(life);
        type("ValorEd", "1200");
        type("Edit10", "A");
        click("BitBtn8");  // the only state is made new
        QTest::mouseClick(control<QCheckBox>("CheckBox1"), Qt::LeftButton);  // constants not written
        // Value, statedef type, replaced state and check box make four; choosing a constant in the
        // list is not a step.
        QCOMPARE(cns().undoStack()->count(), 4);
        const TCNS edited = cns().cns();
        // The value's step brings its constant back into the list when undone.
        box->setCurrentIndex(0);
        undoAll();
        QVERIFY(cns().cns() == read);
        QVERIFY(!cns().isModified());
        QCOMPARE(box->currentIndex(), life);
        QCOMPARE(text("ValorEd"), QString("900"));
        QCOMPARE(text("Edit10"), QString("S"));
        QCOMPARE(text("Edit8"), QString("VelSet"));
        redoAll();
        QVERIFY(cns().cns() == edited);
        QVERIFY(!control<QCheckBox>("CheckBox1")->isChecked());
    }

    void theEditMenuFollowsThePageShown() {
        shown();
        showPage(0);
        QCOMPARE(undo()->shortcut(), QKeySequence("Ctrl+Z"));
        QCOMPARE(redo()->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
        QVERIFY(!undo()->isEnabled());
        type("Edit15", "x");
        QCOMPARE(undo()->text(), QString("Desfazer alterar comando"));
        showPage(1);
        QVERIFY(!undo()->isEnabled());
        // Both documents now hold one step, so an action tied to the wrong stack would show the
        // other step's text.
        type("Edit7", "5");
        QCOMPARE(undo()->text(), QString::fromUtf8("Desfazer alterar número"));
        // The keys work where the window is, on the page shown.
        QTest::keySequence(&editor_.window(), QKeySequence("Ctrl+Z"));
        QVERIFY(cns().state(0, 0).Nome.empty());
        QVERIFY(!cns().isModified());
        // The command typed on the first page survives Ctrl+Z, which undid only the step of the
        // constants.
        QCOMPARE(cmd().command(0).Comando, std::string("x"));
        QTest::keySequence(&editor_.window(), QKeySequence("Ctrl+Y"));
        QCOMPARE(cns().state(0, 0).Nome, std::string("5"));
        // "Histórico..." shows the history of the page shown.
        Dialogs dialogs;
        QStringList shownSteps;
        dialogs.other = [&shownSteps](QDialog& d) {
            // A dialog without an undo view adds nothing, and the comparison below then fails.
            // Text 0 is the oldest step of the stack, which would be "alterar comando" if the
            // commands' history were shown.
            auto* view = d.findChild<QUndoView*>("UndoView");
            if (view) shownSteps << view->stack()->text(0);
            return int(QDialog::Accepted);
        };
        control<QAction>("Historico1Click")->trigger();
        QCOMPARE(shownSteps, QStringList({QString::fromUtf8("alterar número")}));
    }

    void openingTheMenuStoresWhatIsBeingTyped() {
        shown();
        type("Edit14", "kept");
        auto* name = control<QLineEdit>("Edit14");
        name->setFocus();
        // The text is set without leaving the field, so at this point "typed" is only in the
        // control; the menu's aboutToShow has to store it.
        name->setText("typed");
        emit control<QMenu>("Editar1")->aboutToShow();
        QCOMPARE(undo()->text(), QString("Desfazer alterar nome"));
        QCOMPARE(cmd().command(0).Nome, std::string("typed"));
        undo()->trigger();
        QCOMPARE(text("Edit14"), QString("kept"));
        // Undo moves the position in the stack but drops nothing, so "kept" and "typed" both still
        // count, as two separate steps.
        QCOMPARE(cmd().undoStack()->count(), 2);
    }

    void changesAreAskedAboutBeforeTheyAreLost() {
        Messages messages;
        Dialogs dialogs;
        TForm9& w = shown();
        const QString path = file("asked.cmd", kCmd);
        QVERIFY(w.OpenCMD(path));
        // Without changes nothing is asked.
        click("NovoButtonCMD");
        click("NovoButtonCNS");
        QVERIFY(w.close());
        QVERIFY(messages.texts.isEmpty());
        showActive(w);
        // The file is opened again because the New button replaced the document with an empty one.
        QVERIFY(w.OpenCMD(path));
        type("Edit14", "changed");
        showPage(1);
        type("Edit10", "A");
        showPage(0);
        messages.answer = QMessageBox::Cancel;
        click("NovoButtonCMD");
        // Both buttons ask before going further; after Cancelar no file dialog has run and the
        // edited name is still there.
        click("SpeedButton2");
        const QString aboutCmd = QString::fromUtf8("Salvar as alterações em asked.cmd?");
        QCOMPARE(messages.texts, QStringList({aboutCmd, aboutCmd}));
        QVERIFY(dialogs.runs.isEmpty());
        QCOMPARE(cmd().command(0).Nome, std::string("changed"));
        // Cancelar keeps the window open; Não for the one goes on to the other.
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        messages.answer = QMessageBox::No;
        messages.texts.clear();
        QVERIFY(w.close());
        // Closing asks about the commands first and then the constants, which have no file yet and
        // are therefore called just "CNS".
        QCOMPARE(messages.texts, QStringList({aboutCmd, QString::fromUtf8("Salvar as alterações em CNS?")}));
        QVERIFY(!w.isVisible());
        // Sim saves through the page's save dialog.
        showActive(w);
        // Answering Não closed the window but kept the edited commands in the document, so New
        // asks about asked.cmd once more.
        messages.answer = QMessageBox::Yes;
        messages.texts.clear();
        const QString kept = dir_.filePath("kept.cmd");
        dialogs.choose("SavCMD", {kept});
        click("NovoButtonCMD");
        QCOMPARE(messages.texts, QStringList({aboutCmd}));
        // A new document is not wholly empty: it has one command without a name.
        QVERIFY(cmd().cmd().Comandos.size() == 1 && cmd().command(0).Nome.empty());
        TCMD back;
        // Reading the chosen file back shows that the edit was written before the document was
        // replaced.
        back.LoadFromFile(kept);
        QCOMPARE(back.Comandos[0].Nome, std::string("changed"));
    }
};

// The object is made without a parent, so deleting it is up to the caller.
QObject* makeCommandsUndoTest() { return new CommandsUndoTest; }

#include "CommandsUndoTest.moc"
