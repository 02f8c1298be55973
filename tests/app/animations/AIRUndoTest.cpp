/*
 * Exercises undo and redo of animation edits from the main window down to the saved file. Edits
 * mostly enter through scroll bars, fields, buttons and drags, become steps on the
 * AnimationDocument's undo stack, and are checked in the document, in the step texts and in the
 * controls. Two tests call the document's setters directly, where the saved text or the memory
 * used matters rather than the controls. Each test shows a window and opens an animation before
 * editing, and cleanup() drops that window before the next test.
 */
#include "AllocatedBytes.h"
#include "AppTesting.h"
#include "Corpus.h"
#include "MainWindowTesting.h"

#include "app/animations/AIRTab.h"
#include "app/animations/TTextAction.h"
#include "app/documents/AnimationDocument.h"
#include "app/workspace/SpriteView.h"
#include "core/common/FileIO.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

using namespace tessaron;
using namespace tessaron::app;
using namespace tessaron::testing;

namespace {

// Action 0 has three frames, a default Clsn2 box and its loop start before frame 2; action 20 has
// two frames, the first with one Clsn1 box. The tests rely on these numbers: the box at (0, -30,
// 20, -10), the names taken from the ";" lines, and index 1 standing for action number 20.
constexpr const char* kTwoActions =
    ";Stand\r\n[Begin Action 0]\r\nClsn2Default: 1\r\n Clsn2[0] = -10, 0, 10, -60\r\n"
    "0,0, 0,0, 5\r\n0,1, 0,0, 5\r\nLoopstart\r\n0,2, 2,0, 5, H\r\n\r\n"
    ";Walk\r\n[Begin Action 20]\r\nClsn1: 1\r\n Clsn1[0] = 0, -30, 20, -10\r\n20,0, 0,0, 4\r\n20,1, 0,0, 4\r\n";

}  // namespace

class AIRUndoTest : public QObject {
    Q_OBJECT

    MainWindowUnderTest main_;
    // Lives as long as the test object, so files written by one test are still there for the next
    // ones.
    QTemporaryDir dir_;

    template <class T = QWidget>
    T* control(const char* name) {
        return main_.control<T>(name);
    }
    SpriteView& view() { return main_.ws().view(); }
    AnimationDocument& doc() { return main_.ws().animation(); }
    QUndoStack& history() { return *doc().undoStack(); }
    AIRTab& tab() { return *control<AIRTab>("AIRTab"); }
    void click(const char* button) { control<QToolButton>(button)->click(); }
    // QLineEdit::setText alone does not count as the user finishing an edit; the Return key emits
    // the signals that do.
    void enter(const char* field, const QString& text) {
        auto* edit = control<QLineEdit>(field);
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Both values are zero-based indexes, not action numbers: goTo(1, 0) selects the first frame
    // of action number 20. The action is set first because the frame index counts within it.
    void goTo(int action, int frame) {
        control<QScrollBar>("SelAction")->setValue(action);
        control<QScrollBar>("SelFrame")->setValue(frame);
    }
    // The frame part is -1 when no frame is current, as after removing frame 0.
    AnimationDocument::Place place() { return {tab().currentAction(), tab().currentFrame()}; }

    // Writes the fixture afresh on each call, so a test starts from the same text whatever an
    // earlier one did with undo.air.
    QString fixtureFile() {
        const QString path = dir_.filePath("undo.air");
        writeFileAtomic(path, std::string(kTwoActions));
        return path;
    }

private slots:
    // Qt Test runs this after each test function. All of them share one test object, so the window
    // and its document have to be dropped here or their state would reach the next test.
    void cleanup() {
        main_.reset();
        resetServices();
    }

    void everyEditUndoesBackToTheFileAndRedoesForward() {
        Messages messages;
        Dialogs dialogs;
        // Accepts only the action text dialog, after replacing its text with an action numbered 1
        // that has two frames; any other dialog passed here is rejected.
        dialogs.other = [](QDialog& d) {
            if (auto* text = qobject_cast<TTextAction*>(&d)) {
                text->Memo1()->setPlainText("; Stand again\n[Begin Action 1]\n3,0, 0,0, 6\n3,1, 0,0, 6\n");
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        };
        TForm1& window = main_.show();
        const QString file = fixtureFile();
        window.openers().OpenAIR(file);
        // A separate reading of the file is the baseline for the undo check, so it can't change
        // along with the open document.
        TAIR read;
        read.LoadFromFile(file);
        QVERIFY(!doc().isModified());

        goTo(1, 1);
        enter("FrameGrupo", "7");
        enter("ActionNome", "Andar");
        control<QCheckBox>("FrameLoop")->click();
        click("BitBtn19");  // a frame after 1
        click("BitBtn26");  // an attack box on it
        drag(view().boxesTopDown().at(0), {10, 10}, {5, 5}, 4);
        control<QCheckBox>("FrameClsn2")->click();
        // Moving to another frame is not an edit: the expected list below has twelve entries, one
        // for each change, and none for goTo.
        goTo(0, 2);
        click("BitBtn20");  // frame 2 of action 0 goes
        click("BitBtn21");  // an action after 0
        click("BitBtn22");  // and away again
        click("BitBtn31");  // action 0 as text
        drag(view().CruzAIR(), {7, 7}, {3, -4}, 5);
        QCOMPARE(messages.texts, QStringList());

        const QStringList expected = {"alterar frame",      "alterar ação", "alterar LoopStart",
                                      "adicionar frame",    "adicionar Clsn", "mover Clsn",
                                      QString::fromUtf8("alterar Clsn padrão"), "excluir frame",
                                      QString::fromUtf8("adicionar ação"), QString::fromUtf8("excluir ação"),
                                      QString::fromUtf8("editar texto da ação"), "alterar frame"};
        QStringList steps;
        for (int i = 0; i < history().count(); ++i) steps << history().text(i);
        QCOMPARE(steps, expected);
        QVERIFY(doc().isModified());
        // Copied before anything is undone, as the redo check needs the fully edited state to
        // compare with.
        const TAIR edited = doc().air();
        const AnimationDocument::Place last = place();
        QCOMPARE(last, (AnimationDocument::Place{0, 0}));

        while (history().canUndo()) history().undo();
        QCOMPARE(doc().air().Actions, read.Actions);
        QVERIFY(!doc().isModified());
        // The tab is back where the first edit was made, its fields as the file has them.
        QCOMPARE(place(), (AnimationDocument::Place{1, 1}));
        QCOMPARE(control<QLineEdit>("FrameGrupo")->text(), QString("20"));
        // The first edits were made at action 1, frame 1, so these are that frame's group, 20, and
        // that action's name from the file.
        QCOMPARE(control<QLineEdit>("ActionNome")->text(), QString("Walk"));
        QVERIFY(!control<QCheckBox>("FrameLoop")->isChecked());

        while (history().canRedo()) history().redo();
        QCOMPARE(doc().air().Actions, edited.Actions);
        QCOMPARE(place(), last);
        // The number 1 comes from the text given to the dialog, so the field follows a redone text
        // edit too.
        QCOMPARE(control<QLineEdit>("ActionNo")->text(), QString("1"));
    }

    void aCrossDragAndABoxDragAreOneStepEach() {
        TForm1& window = main_.show();
        window.openers().OpenAIR(fixtureFile());
        goTo(1, 0);
        // The drag takes X from 0 to 20 through many mouse moves, yet the history must grow by one
        // step, or a single undo would take back only part of the movement.
        drag(view().CruzAIR(), {7, 7}, {20, -20}, 20);
        QCOMPARE(doc().frame(1, 0).X, std::int16_t(20));
        QCOMPARE(history().count(), 1);
        ClsnShape* box = view().boxesTopDown().at(0);
        const QRect before = box->geometry();
        drag(box, {5, 5}, {-20, 20}, 20);
        QCOMPARE(history().count(), 2);
        QCOMPARE(history().undoText(), QString("mover Clsn"));
        // Leaves the edited frame on purpose: the undo that follows has to bring the tab back to
        // action 1, frame 0 as well as restore the box.
        goTo(0, 2);
        history().undo();
        QCOMPARE(place(), (AnimationDocument::Place{1, 0}));
        QCOMPARE(view().boxesTopDown().at(0)->geometry(), before);
        QCOMPARE(doc().frame(1, 0).Clsn1->GetRect(0), (Rect{0, -30, 20, -10}));
        history().undo();
        QCOMPARE(doc().frame(1, 0).X, std::int16_t(0));
        QCOMPARE(control<QLineEdit>("FrameX")->text(), QString("0"));
        // With the offset at 0, 0 again, the animation cross lies exactly on the sprite cross.
        QCOMPARE(view().CruzAIR()->pos(), view().Cruz()->pos());
        QVERIFY(!doc().isModified());
    }

    void anUndoneActionNumberComesBackInTheDocumentAndItsField() {
        TForm1& window = main_.show();
        window.openers().OpenAIR(fixtureFile());
        goTo(1, 0);
        enter("ActionNo", "300");
        QCOMPARE(doc().action(1).Number, 300);
        QCOMPARE(history().undoText(), QString::fromUtf8("alterar ação"));
        history().undo();
        QCOMPARE(doc().action(1).Number, 20);
        // Undoing the number must leave the rest of the action alone, its name included.
        QCOMPARE(doc().action(1).Name, std::string("Walk"));
        QCOMPARE(control<QLineEdit>("ActionNo")->text(), QString("20"));
        history().redo();
        QCOMPARE(doc().action(1).Number, 300);
        QCOMPARE(control<QLineEdit>("ActionNo")->text(), QString("300"));
    }

    void editedDefaultsAndBoxesAreSavedAsEditedWhereTheFileSpeltThemOtherwise() {
        // A Clsn1 header over Clsn2 boxes, and a box line spelt with a leading zero:
        // both are kept as read until the frame's flags or boxes change.
        Messages messages;
        TForm1& window = main_.show();
        const QString file = dir_.filePath("spelt.air");
        writeFileAtomic(file, std::string("[Begin Action 1]\r\nClsn1: 1\r\n Clsn2[0] = 1,2,3,4\r\n0,0, 0,0, 5\r\n"
                                          "Clsn1: 1\r\n Clsn1[0] = 05,6,7,8\r\n0,1, 0,0, 5\r\n"));
        window.openers().OpenAIR(file);
        QCOMPARE(messages.texts, QStringList());
        const QString out = dir_.filePath("out.air");
        // Saved before any edit, to show that the odd spellings survive a plain save.
        doc().save(out);
        const QByteArray asRead = QByteArray::fromStdString(readWholeTextFile(out));
        QVERIFY(asRead.contains("Clsn1: 1\r\n Clsn2[0]") && asRead.contains(" Clsn1[0] = 05,6,7,8\r\n"));

        // Touches one frame each way: the default flag on frame 0 and the box on frame 1. Writing
        // either frame's kept text again would lose the edit, for example by bringing back 5,6,7,8
        // instead of -5,-6,7,8.
        doc().setDefaults(0, 0, false, true);
        TRectStream moved;
        moved.AddRect({-5, -6, 7, 8});
        doc().setBoxes(AnimationDocument::BoxEdit::Move, 0, 1, moved, std::nullopt);
        doc().save(out);
        TAIR back;
        back.LoadFromFile(out);
        QCOMPARE(back.Actions[0].Frames[0].Clsn2Default, true);
        QCOMPARE(back.Actions[0].Frames[0].Clsn2->GetRect(0), (Rect{1, 2, 3, 4}));
        QCOMPARE(back.Actions[0].Frames[1].Clsn1->GetRect(0), (Rect{-5, -6, 7, 8}));
    }

    void anUndoneRemovalOfTheFirstFrameGoesBackToIt() {
        TForm1& window = main_.show();
        window.openers().OpenAIR(fixtureFile());
        click("BitBtn20");  // frame 0: no frame is current after it
        QCOMPARE(place(), (AnimationDocument::Place{0, -1}));
        history().undo();
        QCOMPARE(place(), (AnimationDocument::Place{0, 0}));
        QCOMPARE(doc().frameCount(0), 3);
        QCOMPARE(control<QLineEdit>("FrameImg")->text(), QString("0"));
        // Redo has to repeat the selection as well as the removal: three frames become two and no
        // frame is current.
        history().redo();
        QCOMPARE(place(), (AnimationDocument::Place{0, -1}));
        QCOMPARE(doc().frameCount(0), 2);
    }

    void aChangedAnimationIsAskedAboutBeforeItIsLost() {
        Messages messages;
        Dialogs dialogs;
        TForm1& window = main_.show();
        const QString file = fixtureFile();
        window.openers().OpenAIR(file);
        // Without changes nothing is asked.
        control<QAction>("NovoAIR")->trigger();
        QVERIFY(messages.texts.isEmpty());
        // The new animation took the place of the fixture, so it is opened again before the edit.
        window.openers().OpenAIR(file);
        enter("FrameTempo", "9");
        QCOMPARE(control<QAction>("Desfazer1")->text(), QString("Desfazer alterar frame"));
        QCOMPARE(control<QLabel>("Label8")->text(), QString("undo.air *"));
        QCOMPARE(window.windowTitle(), QString("Tessaron *"));
        // Cancel must stop the command itself: both actions ask, no file dialog runs, and the
        // edited time of 9 stays.
        messages.answer = QMessageBox::Cancel;
        control<QAction>("NovoAIR")->trigger();
        control<QAction>("Abrir5Click")->trigger();
        const QString question = QString::fromUtf8("Salvar as alterações em undo.air?");
        QCOMPARE(messages.texts, QStringList({question, question}));
        QVERIFY(dialogs.runs.isEmpty());
        QCOMPARE(doc().frame(0, 0).Time, 9);
        // Closing asks too, and Cancel keeps the window open.
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        // Undone back to the file: nothing to ask about.
        history().undo();
        QCOMPARE(control<QLabel>("Label8")->text(), QString("undo.air"));
        QCOMPARE(window.windowTitle(), QString("Tessaron"));
        messages.texts.clear();
        // The redo makes the document modified again; without it the close below would have
        // nothing to ask about.
        history().redo();
        // Sim saves through the save dialog; the saved file is what the editor holds.
        messages.answer = QMessageBox::Yes;
        const QString out = dir_.filePath("kept.air");
        // The file choice is set up before close(), which runs the save dialog before it returns.
        dialogs.choose("SavAIRDlg", {out});
        QVERIFY(window.close());
        QCOMPARE(messages.texts, QStringList({question}));
        TAIR back;
        back.LoadFromFile(out);
        QCOMPARE(back.Actions[0].Frames[0].Time, 9);
    }

    void frameEditsKeepNoCopyOfTheActions() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        TForm1& window = main_.show();
        window.openers().OpenAIR(corpusFile("kfm/kfm.air"));
        std::size_t start = allocatedBytes();
        // Held until the end of the test, so its size is measured while it exists and it is
        // already part of the second starting count.
        const TAIR copy = doc().air();
        const std::ptrdiff_t copyBytes = allocatedSince(start);
        start = allocatedBytes();
        for (int i = 0; i < 100; ++i) {
            auto v = AnimationDocument::valuesOf(doc().frame(i, 0));
            // Changing the time by one gives each step a real difference, and the file needs at
            // least 100 actions with a first frame for the loop.
            v.time += 1;
            doc().setFrameValues(i, 0, v);
        }
        QCOMPARE(history().count(), 100);
        const std::ptrdiff_t grown = allocatedSince(start);
        // Steps that copied an action each would come to many copies of the whole list here.
        QVERIFY2(grown < copyBytes, qPrintable(QString("%1 bytes for 100 steps over actions of %2").arg(grown).arg(copyBytes)));
    }
};

// The new object has no parent, so the caller takes ownership. The moc include below is needed
// because a Q_OBJECT class is defined in a .cpp file.
QObject* makeAIRUndoTest() { return new AIRUndoTest; }

#include "AIRUndoTest.moc"
