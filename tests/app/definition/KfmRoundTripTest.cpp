/*
 * Compares two full saves of one character, with a long round of edits and their undoing in
 * between, to show that undo leaves no trace in any of the five files. saveAll() writes the SFF,
 * AIR, DEF, CMD and CNS under a prefix, editEveryTab() changes every one of these documents
 * through the controls of both windows, and undoAll() empties the history of the tab or page in
 * front. The order is fixed: save, edit, undo tab by tab, save again. The test needs the KFM
 * character of the shared corpus and is skipped without it.
 */
#include "AppTesting.h"
#include "Corpus.h"

#include "app/commands/TForm9.h"
#include "app/documents/AnimationDocument.h"
#include "app/documents/CommandsDocument.h"
#include "app/documents/ConstantsDocument.h"
#include "app/documents/DefinitionDocument.h"
#include "app/documents/Document.h"
#include "app/documents/SpriteDocument.h"
#include "app/mainwindow/TForm1.h"
#include "app/shell/TNoteBook.h"
#include "app/mainwindow/TabIndex.h"
#include "app/workspace/SpriteView.h"
#include "app/workspace/Workspace.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

using namespace tessaron;
using namespace tessaron::app;
using namespace tessaron::testing;

namespace {

// Gives an empty array when the file can't be opened, so a caller must rule out emptiness before
// it takes two results as equal.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// KFM in the whole editor: every file opened and saved once, edited in every
// tab, the edits undone and every file saved again: the second saves are the
// first ones, byte for byte.
class KfmRoundTripTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> window_;
    // The window is given a plain pointer to it; the test owns both.
    std::unique_ptr<TForm9> editor_;
    QTemporaryDir dir_;

    // Both windows have fields of the same names: each is looked for in its own.
    template <class T = QWidget>
    T* control(const char* name) {
        return controlOf<T>(window_.get(), name);
    }
    template <class T = QWidget>
    T* editorControl(const char* name) {
        return controlOf<T>(editor_.get(), name);
    }
    // Sets the text at once and stores it with Return, in the main window.
    void enter(const char* field, const QString& text) {
        auto* edit = control<QLineEdit>(field);
        edit->setFocus();
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Types into a field of the CMD/CNS window and leaves it, as a user does.
    void type(const char* field, const QString& text) {
        QWidget* w = editorControl(field);
        w->setFocus();
        // Ctrl+A selects the old text, so the first key typed replaces it. It works for line edits
        // and memos alike.
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, text);
        // The text is stored when the focus leaves, and only a control on the visible page can
        // take the focus. The field's parent tells the page: on TabSheet1 the focus goes to
        // SelCMD, otherwise to SelSTDef2.
        editorControl(w->parentWidget()->objectName() == "TabSheet1" ? "SelCMD" : "SelSTDef2")->setFocus();
        QVERIFY2(!w->hasFocus(), field);
    }
    void showTab(int index) { window_->NoteBook1()->setCurrentIndex(index); }
    void showPage(int index) { editorControl<QTabWidget>("PageControl1")->setCurrentIndex(index); }
    // Relies on the action being disabled once nothing is left to undo. The action follows the tab
    // or page in front, so the caller has to show each one first.
    static void undoAll(QWidget* window) {
        QAction* undo = controlOf<QAction>(window, "Desfazer1");
        while (undo->isEnabled()) undo->trigger();
    }

    // Every file of the character, saved under the prefix through its tab's "Salvar...".
    QStringList saveAll(Dialogs& dialogs, const QString& prefix) {
        // The prefix "first" gives first.sff, first.air and so on. Both calls return the names in
        // the same order, so they can be compared by index.
        const QString base = dir_.filePath(prefix);
        const QStringList files{base + ".sff", base + ".air", base + ".def", base + ".cmd", base + ".cns"};
        // All answers are set before the first save, since each dialog comes up while its action
        // runs.
        dialogs.choose("SavSFFDlg", {files[0]});
        dialogs.choose("SavAIRDlg", {files[1]});
        dialogs.choose("SavDEF", {files[2]});
        dialogs.choose("SavCMD", {files[3]});
        dialogs.choose("SavCNS", {files[4]});
        for (const char* save : {"SalvarSFFClick", "Salvar5Click", "Salvar6Click"})
            control<QAction>(save)->trigger();
        // The commands and the constants are saved from buttons of the editor window, not from
        // actions of the main one.
        editorControl<QPushButton>("SpeedButton3")->click();
        editorControl<QPushButton>("SpeedButton6")->click();
        return files;
    }
    // The documents of the character that the tabs edit.
    std::vector<Document*> documents() {
        // The sounds are left out, as editEveryTab() does not touch them and saveAll() does not
        // write them.
        Workspace& ws = window_->workspace();
        return {&ws.sprites(), &ws.animation(), &ws.definition(), &editor_->commands(), &editor_->constants()};
    }
    bool anyModified() {
        for (Document* d : documents())
            if (d->isModified()) return true;
        return false;
    }

    // Mixes typed values, drags, additions and removals, so that many kinds of undo step are made.
    // Each tab is shown before its controls are used, and a sprite, action or frame is selected
    // before it is edited.
    void editEveryTab() {
        showTab(SFFTabIndex);
        control<QScrollBar>("SelImg")->setValue(3);
        enter("Grupo", "77");
        enter("Xaxis", "-4");
        enter("Comentario", "outro");
        // Moves the sprite's axis cross with the mouse, which changes the same data as the typed
        // axis by another way.
        drag(window_->workspace().view().Cruz(), {7, 7}, {10, -6}, 20);
        control<QAction>("CortarClick")->trigger();
        control<QAction>("BitBtn6Click")->trigger();  // a new sprite
        control<QAction>("BitBtn9Click")->trigger();  // and away, after the question
        control<QAction>("CortarTodosClick")->trigger();
        showTab(SFFOrgIndex);
        auto* list = control<QTreeView>("ListView1");
        list->setCurrentIndex(list->model()->index(1, 0));
        control<QPushButton>("BitBtn18")->click();  // sprite 1 one down

        showTab(AIRTabIndex);
        control<QScrollBar>("SelAction")->setValue(2);
        control<QScrollBar>("SelFrame")->setValue(1);
        enter("FrameGrupo", "7");
        enter("ActionNome", "Andar");
        control<QToolButton>("BitBtn19")->click();  // a frame
        control<QToolButton>("BitBtn26")->click();  // an attack box on it
        // The box just added is the topmost, so it is found at index 0. This line depends on the
        // click before it.
        drag(window_->workspace().view().boxesTopDown().at(0), {10, 10}, {5, 5}, 4);
        control<QToolButton>("BitBtn21")->click();  // an action

        showTab(DEFTabIndex);
        enter("Edit1", "Outro");
        auto* palettes = control<QPlainTextEdit>("PaletasACT");
        palettes->setFocus();
        palettes->setPlainText("a.act");
        // Leaving the memo stores the palettes; Edit2 is only a place for the focus to go.
        control<QLineEdit>("Edit2")->setFocus();

        showPage(0);
        type("Edit14", "novo");
        editorControl<QPushButton>("BitBtn32")->click();  // a command
        type("Memo1", "trigger1 = 1");
        showPage(1);
        QTest::mouseClick(editorControl<QCheckBox>("CheckBox1"), Qt::LeftButton);
        editorControl<QPushButton>("BitBtn5")->click();  // a statedef
        type("Edit10", "A");
    }

private slots:
    void cleanup() {
        // The editor is destroyed while the window that points to it still exists.
        editor_.reset();
        window_.reset();
        resetServices();
    }

    void editsUndoneSaveAsTheyWereOpened() {
        if (!QFile::exists(corpusFile("kfm/kfm.def"))) QSKIP("KFM not in the shared corpus");
        Messages messages;
        Dialogs dialogs;
        // Any dialog other than the file dialogs is accepted with its preset values, so nothing
        // waits for a user.
        dialogs.other = [](QDialog&) { return int(QDialog::Accepted); };  // the SFF format: as it is
        window_ = shownWindow<TForm1>({900, 700});
        editor_ = std::make_unique<TForm9>();
        showActive(*editor_);
        window_->setCommandEditor(editor_.get());
        QVERIFY(window_->openers().OpenCharacter(corpusFile("kfm/kfm.def")));
        // These files and not the corpus are the reference, because saving may write a file
        // differently from the way its author did.
        const QStringList first = saveAll(dialogs, "first");
        // The save marks the state that the undo must return to; the same check is made again
        // after it.
        QVERIFY(!anyModified());

        editEveryTab();
        // A document that was not changed would pass the rest without proving anything, so each
        // one must be modified here.
        for (Document* d : documents()) QVERIFY2(d->isModified(), qPrintable(d->fileName()));

        // Each of these tabs undoes the history of its own document. The sprite moved on the
        // SFFOrg tab belongs to the sprites and is undone from the SFF tab.
        for (int tab : {SFFTabIndex, AIRTabIndex, DEFTabIndex}) {
            showTab(tab);
            undoAll(window_.get());
        }
        // The commands and the constants have separate histories, reached through page 0 and page
        // 1 of the editor.
        for (int page : {0, 1}) {
            showPage(page);
            undoAll(editor_.get());
        }
        QVERIFY(!anyModified());
        const QStringList second = saveAll(dialogs, "second");
        for (int i = 0; i < first.size(); ++i) {
            const QByteArray bytes = readAll(first[i]);
            // Two files that could not be read would both be empty and compare as equal.
            QVERIFY2(!bytes.isEmpty(), qPrintable(first[i]));
            QVERIFY2(readAll(second[i]) == bytes, qPrintable(second[i]));
        }
    }
};

// Called by the main in DefinitionTabTest.cpp to run this test along with the others.
QObject* makeKfmRoundTripTest() { return new KfmRoundTripTest; }

#include "KfmRoundTripTest.moc"
