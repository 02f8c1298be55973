/*
 * Drives the sprite editor through its main window, and now and then straight through the
 * document, to check that edits become undo steps which can be taken back and redone. Most cases
 * open a small six-sprite file made on the spot, edit it through fields, scroll bars and actions
 * found by object name, then compare the document's list with a snapshot or a fresh load of the
 * file. Others use a corpus file for linked sprites and for the memory a step costs, and skip when
 * it isn't there. Window, document and undo stack are shared through the helpers, so a case must
 * show the window and open a file before it edits.
 */
#include "AllocatedBytes.h"
#include "AppTesting.h"
#include "Corpus.h"
#include "MainWindowTesting.h"
#include "SpriteTesting.h"

#include "app/documents/SpriteDocument.h"
#include "app/mainwindow/TForm1.h"
#include "app/shell/TNoteBook.h"
#include "app/sprites/SpriteBatchCommands.h"
#include "app/sprites/SpriteTab.h"
#include "app/workspace/SpriteView.h"
#include "app/workspace/Workspace.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>
#include <map>

using namespace tessaron;
using namespace tessaron::app;
using namespace tessaron::testing;

namespace {

// Two lists are the same when they have equal length and each pair at the same index agrees in
// numbers, axis, link, palette flag, comment and PCX data. Order counts, so a moved sprite makes
// the lists differ. The file header is not compared.
bool sameList(const TSFF& a, const TSFF& b) {
    if (a.count() != b.count()) return false;
    for (int i = 0; i < a.count(); ++i) {
        const TSFFSprite &x = *a.Sprites[std::size_t(i)], &y = *b.Sprites[std::size_t(i)];
        if (x.Group != y.Group || x.ImageNo != y.ImageNo || x.AxisX != y.AxisX || x.AxisY != y.AxisY ||
            x.LinkIndex != y.LinkIndex || x.SamePalette != y.SamePalette || x.comment() != y.comment() ||
            x.PcxData != y.PcxData)
            return false;
    }
    return true;
}

// A snapshot with records of its own: the document's list is live, so undo and redo would change a
// mere reference to it along with the document. It takes the header and the sprites, which is what
// the version 1 fixture needs.
TSFF copyOf(const TSFF& sff) {
    TSFF copy;
    copy.FileHeader = sff.FileHeader;
    for (const auto& s : sff.Sprites) copy.Sprites.push_back(std::make_unique<TSFFSprite>(*s));
    return copy;
}

}  // namespace

class SpriteUndoTest : public QObject {
    Q_OBJECT

    MainWindowUnderTest main_;
    // One directory serves all the test functions of this object, as cleanup() does not empty it.
    // Files with the same name, such as undo.sff or A.pcx, are written over by the next helper
    // call.
    QTemporaryDir dir_;

    TForm1& shown() { return main_.show(); }
    template <class T = QWidget>
    T* control(const char* name) {
        return main_.control<T>(name);
    }
    Workspace& ws() { return main_.ws(); }
    SpriteDocument& doc() { return ws().sprites(); }
    QUndoStack& history() { return *doc().undoStack(); }

    // Writes six sprites numbered 1,0 to 1,5 with axes (10,5) to (15,5). All but sprite 3 carry a
    // 12x12 picture whose left 2 columns and top 3 rows are colour 0, so a crop has a border to
    // take off and an axis to shift.
    QString fixtureFile() {
        TSFF sff;
        const Bytes bordered = encode(picture8(12, 12, [](int x, int y) { return x >= 2 && y >= 3 ? 4 : 0; }));
        for (int i = 0; i < 6; ++i) {
            sff.Sprites.push_back(spriteWith(i == 3 ? pcx8(3, 3, 5) : bordered, 1, std::uint16_t(i)));
            sff.Sprites.back()->AxisX = std::int16_t(10 + i);
            sff.Sprites.back()->AxisY = 5;
        }
        const QString path = dir_.filePath("undo.sff");
        sff.Save(path);
        return path;
    }
    // Writes one PCX per name and returns the full paths in the same order. The first size
    // argument is the number of files written so far plus one, so three names give 1, 2 and 3 and
    // no two pictures of one call are alike.
    QStringList pictureFiles(const QStringList& names) {
        QStringList files;
        for (const QString& name : names) {
            QFile f(dir_.filePath(name));
            if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(name));
            const Bytes data = pcx8(int(files.size()) + 1, 2);
            f.write(reinterpret_cast<const char*>(data.data()), qint64(data.size()));
            files << f.fileName();
        }
        return files;
    }
    // The window shown with the fixture open; the list as read from its file.
    TSFF openedFixture() {
        shown();
        const QString file = fixtureFile();
        main_.window().openers().OpenSFF(file);
        TSFF read;
        read.Load(file);
        return read;
    }
    // The fixture open in the window shown active, 77 typed over Grupo's
    // value and the field left with that key.
    QLineEdit* typedInActiveWindow(Qt::Key leaving) {
        TForm1& w = shown();
        showActive(w);
        w.openers().OpenSFF(fixtureFile());
        auto* grupo = control<QLineEdit>("Grupo");
        grupo->setFocus();
        grupo->selectAll();
        QTest::keyClicks(grupo, "77");
        QTest::keyClick(grupo, leaving);
        return grupo;
    }
    // Replaces the field's text and confirms it with Return. setText also clears the line edit's
    // own undo history, so this does not suit a test of Ctrl+Z on typed keys; those use
    // QTest::keyClicks.
    void enter(const char* field, const QString& text) {
        auto* edit = control<QLineEdit>(field);
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

private slots:
    // Qt Test runs this after each test function, also after one that failed or was skipped, so a
    // case does not inherit the window, the open list or the replaced dialog handlers of the one
    // before.
    void cleanup() {
        main_.reset();
        resetServices();
    }

    // Makes eight different kinds of edit, then walks the whole history back and forward. The
    // undone list must equal the file as read and the redone one the snapshot taken after the last
    // edit.
    void everyEditUndoesBackToTheFileAndRedoesForward() {
        Messages messages;
        const TSFF read = openedFixture();
        QVERIFY(!doc().isModified());
        auto* selImg = control<QScrollBar>("SelImg");
        selImg->setValue(2);
        enter("Grupo", "77");
        enter("Xaxis", "-4");
        control<QLineEdit>("Comentario")->setText("novo nome");
        QTest::keyClick(control<QLineEdit>("Comentario"), Qt::Key_Return);
        main_.window().findChild<QAction*>("CortarClick")->trigger();
        main_.window().findChild<QAction*>("BitBtn6Click")->trigger();  // a new sprite after 2
        // With the new sprite at 3, the list has seven entries and index 5 is the sprite that was
        // 4 in the file. Its removal brings the count back to six.
        selImg->setValue(5);
        main_.window().findChild<QAction*>("BitBtn9Click")->trigger();  // deleted, after the question
        main_.window().findChild<QAction*>("CortarTodosClick")->trigger();
        ws().showTab(WorkspaceTab::SpriteOrganizer);
        auto* list = control<QTreeView>("ListView1");
        list->setCurrentIndex(list->model()->index(1, 0));
        control<QPushButton>("BitBtn18")->click();
        QVERIFY(doc().isModified());
        // Taken before the first undo, since the redo below is checked against it. The check after
        // it makes sure the edits did change something; otherwise both comparisons would pass on a
        // history that does nothing.
        const TSFF edited = copyOf(doc().sff());
        QVERIFY(!sameList(edited, read));
        const int steps = history().count();
        QCOMPARE(steps, 8);  // each edit above is one step
        QCOMPARE(history().undoText(), QString("mover sprite"));
        while (history().canUndo()) history().undo();
        QVERIFY(sameList(doc().sff(), read));
        QVERIFY(!doc().isModified());
        // The view shows the sprite the first step was about.
        QCOMPARE(ws().display().currentSprite(), 2);
        QCOMPARE(control<QLineEdit>("Grupo")->text(), QString("1"));
        while (history().canRedo()) history().redo();
        QVERIFY(sameList(doc().sff(), edited));
        QCOMPARE(ws().display().currentSprite(), 2);  // the sprite moved down to 2 in the organiser
        QCOMPARE(messages.texts.size(), 1);  // the one question of the delete
    }

    // A drag sends many mouse moves, yet the history must hold one step for the whole gesture, so
    // a single undo returns the cross to where the drag began.
    void aCrossDragIsOneStep() {
        shown();
        main_.window().openers().OpenSFF(fixtureFile());
        control<QScrollBar>("SelImg")->setValue(1);
        drag(ws().view().Cruz(), {7, 7}, {20, -20}, 20);
        QCOMPARE(doc().sprite(1).AxisX, std::int16_t(11 + 20));
        QCOMPARE(history().count(), 1);
        // Moves the view away from the edited sprite, so the undo has to bring sprite 1 back
        // itself for the checks on the display and the field to hold.
        control<QScrollBar>("SelImg")->setValue(4);
        history().undo();
        QCOMPARE(doc().sprite(1).AxisX, std::int16_t(11));
        QCOMPARE(doc().sprite(1).AxisY, std::int16_t(5));
        QCOMPARE(ws().display().currentSprite(), 1);
        QCOMPARE(control<QLineEdit>("Xaxis")->text(), QString("11"));
        // The cross sits with its centre 7 pixels in from its corner. For the restored axis (11,5)
        // its corner is therefore at (4,-2) from the picture's.
        QCOMPARE(ws().view().Cruz()->pos(), ws().view().ImgView()->pos() + QPoint(11 - 7, 5 - 7));
        QVERIFY(!doc().isModified());
    }

    void cropAllIsOneStep() {
        shown();
        main_.window().openers().OpenSFF(fixtureFile());
        const TSFF before = copyOf(doc().sff());
        main_.window().findChild<QAction*>("CortarTodosClick")->trigger();
        QCOMPARE(history().count(), 1);
        QCOMPARE(history().undoText(), QString("cortar todos"));
        history().undo();
        QVERIFY(sameList(doc().sff(), before));
        history().redo();
        // The crop takes 2 empty columns off the left, so the axis moves with the picture from 10
        // to 8 and the sprite stays in place on screen.
        QCOMPARE(doc().sprite(0).AxisX, std::int16_t(8));
    }

    // Inserts several files at once, first through the action and its file dialog, then through
    // the batch command, and expects one step for each batch whatever the number of files.
    void insertingManyPicturesIsOneStep() {
        Messages messages;
        const TSFF read = openedFixture();
        auto* selImg = control<QScrollBar>("SelImg");
        selImg->setValue(2);
        Dialogs dialogs;
        dialogs.choose("AbrPCXDlg", pictureFiles({"A.pcx", "B.pcx", "C.pcx"}));
        main_.window().findChild<QAction*>("Inserirvriasimagens1Click")->trigger();
        QCOMPARE(doc().count(), 9);
        QCOMPARE(history().count(), 1);
        auto* undo = control<QAction>("Desfazer1");
        QCOMPARE(undo->text(), QString("Desfazer inserir imagens"));
        // Undone from another sprite, the three go and the sprite shown before comes back.
        selImg->setValue(4);
        undo->trigger();
        QVERIFY(sameList(doc().sff(), read));
        QVERIFY(!doc().isModified());
        QCOMPARE(ws().display().currentSprite(), 2);
        QCOMPARE(selImg->value(), 2);
        // The scroll bar's maximum is the last index, so it must follow the count: 5 for six
        // sprites here, 8 for nine after the redo.
        QCOMPARE(selImg->maximum(), 5);
        control<QAction>("Refazer1")->trigger();
        QCOMPARE(doc().count(), 9);
        // The batch stands after sprite 2 in reverse order of the names given: C.pcx at 3 and
        // A.pcx at 5.
        QCOMPARE(doc().sprite(3).comment(), std::string("C.pcx"));
        QCOMPARE(doc().sprite(5).comment(), std::string("A.pcx"));
        QCOMPARE(ws().display().currentSprite(), 2);
        QCOMPARE(selImg->maximum(), 8);
        // Pictures dropped on the view are the same one step; a file gone since is said, the ones before it go in.
        const QStringList more = pictureFiles({"D.pcx", "E.pcx"});
        // The path stays in the list while its file is gone, so D.pcx goes in and E.pcx fails: one
        // message, and the count rises from 9 to 10 rather than 11.
        QVERIFY(QFile::remove(more.last()));
        messages.texts.clear();
        main_.window().findChild<SpriteTab*>()->batchCommands().insertPictures(more);
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts.first().contains("E.pcx"));
        QCOMPARE(doc().count(), 10);
        QCOMPARE(history().count(), 2);
        undo->trigger();
        QCOMPARE(doc().count(), 9);
    }

    // Ctrl+Z has two meanings in a field: first it takes back typing not yet stored, then it goes
    // to the document's history. The window must be active, since the case depends on real
    // keyboard focus.
    void ctrlZInAFieldTakesBackItsTypingThenTheHistory() {
        QLineEdit* grupo = typedInActiveWindow(Qt::Key_Tab);
        QCOMPARE(doc().sprite(0).Group, std::uint16_t(77));
        // Typing not yet stored is the field's own to take back.
        auto* imagem = control<QLineEdit>("Imagem");
        QVERIFY(imagem->hasFocus());
        imagem->selectAll();
        QTest::keyClicks(imagem, "42");
        QTest::keyClick(imagem, Qt::Key_Z, Qt::ControlModifier);
        // The field is back at the image number of sprite 0, while the group stored earlier is
        // still 77: this key press did not reach the document.
        QCOMPARE(imagem->text(), QString("0"));
        QCOMPARE(doc().sprite(0).Group, std::uint16_t(77));
        // With nothing of its own left, the key takes back the stored edit.
        QTest::keyClick(imagem, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(doc().sprite(0).Group, std::uint16_t(1));
        QCOMPARE(grupo->text(), QString("1"));
        QVERIFY(!doc().isModified());
        QTest::keyClick(imagem, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(doc().sprite(0).Group, std::uint16_t(77));
        // A value confirmed with Return is stored: Ctrl+Z then takes the step back.
        grupo->setFocus();
        grupo->selectAll();
        QTest::keyClicks(grupo, "5");
        QTest::keyClick(grupo, Qt::Key_Return);
        QCOMPARE(doc().sprite(0).Group, std::uint16_t(5));
        QTest::keyClick(grupo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(doc().sprite(0).Group, std::uint16_t(77));
        QCOMPARE(grupo->text(), QString("77"));
        // Undoing moves the stack's position but removes nothing, so the step to 77 and the undone
        // step to 5 both still count.
        QCOMPARE(history().count(), 2);
    }

    // A line edit reports its editing as finished when it loses focus, which happens as a dialog
    // opens. If that stored the value again as a new edit after an undo, the stack would drop the
    // step waiting to be redone.
    void aSaveAfterAnUndoKeepsTheHistory() {
        QLineEdit* grupo = typedInActiveWindow(Qt::Key_Return);
        QTest::keyClick(grupo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(doc().sprite(0).Group, std::uint16_t(1));
        // The save dialog takes the focus from the field, as the real one does.
        Dialogs dialogs;
        dialogs.choose("SavSFFDlg", {dir_.filePath("after-undo.sff")});
        dialogs.other = [](QDialog&) { return int(QDialog::Accepted); };
        // Keeps the handler in place at this point and wraps it, so the wrapper must come after
        // the Dialogs object and its answers are set up. It clears the focus first and then lets
        // the kept handler answer.
        const auto answer = services().execDialog;
        services().execDialog = [answer](QDialog& dialog) {
            if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
            return answer(dialog);
        };
        main_.window().findChild<QAction*>("SalvarSFFClick")->trigger();
        QVERIFY(QFileInfo::exists(dir_.filePath("after-undo.sff")));
        QCOMPARE(history().count(), 1);
        // The count alone would not tell: a new step pushed here would replace the undone one and
        // leave the count at 1. Being able to redo shows that the original step survived.
        QVERIFY(history().canRedo());
        QVERIFY(!doc().isModified());
        QCOMPARE(control<QLabel>("ArqNome")->text(), QString("after-undo.sff"));
    }

    // Linked sprites hold no picture data and name another sprite by index, so inserting, deleting
    // and moving must all adjust those indexes. The case compares the pictures shown, not the
    // indexes.
    void linkedSpritesKeepTheirPicturesThroughEditsAndUndo() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        Messages messages;
        shown();
        const QString file = corpusFile("kfm/kfm.sff");
        main_.window().openers().OpenSFF(file);
        TSFF read;
        read.Load(file);
        // The picture each linked sprite shows, by its record.
        auto linkedPictures = [this] {
            std::map<const TSFFSprite*, QImage> pictures;
            for (int i = 1; i < doc().count(); ++i)
                if (!doc().sprite(i).hasData() && ws().ShowSprite(i)) pictures[&doc().sprite(i)] = ws().view().picture();
            return pictures;
        };
        // Keyed by the record's address, because the edits below change positions. Calling the
        // lambda also leaves the view on another sprite, so the scroll bar is set again before the
        // next edit. The size check keeps the later loop from passing on an empty map.
        const auto before = linkedPictures();
        QVERIFY(before.size() > 40);
        const TSFFSprite* fists = &doc().sprite(doc().sff().FindSprite(5001, 0));
        QVERIFY(before.count(fists));

        control<QScrollBar>("SelImg")->setValue(4);
        Dialogs dialogs;
        dialogs.choose("AbrPCXDlg", pictureFiles({"A.pcx", "B.pcx", "C.pcx"}));
        main_.window().findChild<QAction*>("Inserirvriasimagens1Click")->trigger();
        // A sprite that others show goes; the first of them takes its picture.
        const int target = doc().sprite(doc().sff().FindSprite(5001, 0)).LinkIndex;
        const int dependents = int(doc().sff().LinkedTo(target).size());
        QVERIFY(dependents >= 1);
        control<QScrollBar>("SelImg")->setValue(target);
        main_.window().findChild<QAction*>("BitBtn9Click")->trigger();
        ws().showTab(WorkspaceTab::SpriteOrganizer);
        auto* list = control<QTreeView>("ListView1");
        list->setCurrentIndex(list->model()->index(2, 0));
        control<QPushButton>("BitBtn18")->click();
        QCOMPARE(history().count(), 3);
        // One fewer: the deleted one was linked, or the first that showed it has its data now.
        QCOMPARE(linkedPictures().size(), before.size() - 1);
        // Each record still without data must have been linked before and show the picture it
        // showed then. One that has received data is left out of this map, which is why 5001,0 is
        // checked on its own below.
        for (const auto& [sprite, picture] : linkedPictures()) {
            QVERIFY(before.count(sprite));
            QCOMPARE(picture, before.at(sprite));
        }
        // Looks the sprite up again, since the edits have shifted it. The index holds once more
        // after the redo, because the list is then back in this same order.
        const int at = int(std::find_if(doc().sff().Sprites.begin(), doc().sff().Sprites.end(),
                                        [](const auto& s) { return s->Group == 5001 && s->ImageNo == 0; }) -
                           doc().sff().Sprites.begin());
        QVERIFY(ws().ShowSprite(at));
        QCOMPARE(ws().view().picture(), before.at(fists));
        main_.undoAll();
        QVERIFY(sameList(doc().sff(), read));
        main_.redoAll();
        QVERIFY(ws().ShowSprite(at));
        QCOMPARE(ws().view().picture(), before.at(fists));
    }

    void insertedPicturesKeepNoCopyOfTheList() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        shown();
        main_.window().openers().OpenSFF(corpusFile("kfm/kfm.sff"));
        // Adds up the PCX data of the whole list as a yardstick: growth must stay below a quarter
        // of it. For a list of 4 MB that allows 1 MB, enough for small pictures but not for a
        // second copy of the list.
        std::size_t listBytes = 0;
        for (const auto& s : doc().sff().Sprites) listBytes += s->PcxData ? s->PcxData->size() : 0;
        const QStringList files = pictureFiles({"A.pcx", "B.pcx", "C.pcx"});
        // The files are written before this reading so that making them is not counted. The growth
        // is signed, as memory may also be freed in between.
        const std::size_t start = allocatedBytes();
        doc().insertPictures(10, files);
        QCOMPARE(history().count(), 1);
        const std::ptrdiff_t grown = allocatedSince(start);
        QVERIFY2(grown < std::ptrdiff_t(listBytes / 4), qPrintable(QString("%1 bytes for the history of a list of %2").arg(grown).arg(listBytes)));
    }

    void theEditMenuFollowsTheActiveTab() {
        TForm1& w = shown();
        w.openers().OpenSFF(fixtureFile());
        auto* undo = control<QAction>("Desfazer1");
        auto* redo = control<QAction>("Refazer1");
        QCOMPARE(undo->shortcut(), QKeySequence("Ctrl+Z"));
        QCOMPARE(redo->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
        QVERIFY(!undo->isEnabled());
        enter("Yaxis", "9");
        QCOMPARE(undo->text(), QString("Desfazer alterar sprite"));
        QCOMPARE(w.windowTitle(), QString("Tessaron *"));
        QCOMPARE(control<QLabel>("ArqNome")->text(), QString("undo.sff *"));
        // Tabs without a history of their own leave the menu with nothing to undo.
        w.NoteBook1()->setCurrentIndex(CMDTabIndex);
        QVERIFY(!undo->isEnabled());
        w.NoteBook1()->setCurrentIndex(SFFTabIndex);
        // Triggering a disabled action does nothing, so the axis going from 9 back to 5 also shows
        // that returning to the sprite tab enabled the entry again.
        undo->trigger();
        QCOMPARE(doc().sprite(0).AxisY, std::int16_t(5));
        QCOMPARE(w.windowTitle(), QString("Tessaron"));
        QCOMPARE(control<QLabel>("ArqNome")->text(), QString("undo.sff"));
        QCOMPARE(redo->text(), QString("Refazer alterar sprite"));
    }

    // Covers the answers to the save question in turn: Cancel keeps list and window, Yes with a
    // cancelled file dialog keeps the window too, and Yes with a file chosen saves and lets it
    // close.
    void changesAreAskedAboutBeforeTheyAreLost() {
        Messages messages;
        TForm1& w = shown();
        w.openers().OpenSFF(fixtureFile());
        // Without changes nothing is asked.
        main_.window().findChild<QAction*>("NovoSFF")->trigger();
        QVERIFY(messages.texts.isEmpty());
        w.openers().OpenSFF(fixtureFile());
        enter("Grupo", "3");
        messages.answer = QMessageBox::Cancel;
        main_.window().findChild<QAction*>("NovoSFF")->trigger();
        QCOMPARE(messages.texts, QStringList({QString::fromUtf8("Salvar as alterações em undo.sff?")}));
        QCOMPARE(doc().count(), 6);
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        // Sim saves through the save dialog; a cancelled save keeps the window.
        messages.answer = QMessageBox::Yes;
        Dialogs dialogs;
        QVERIFY(!w.close());
        // No file has been chosen for this dialog yet, so it counts as cancelled. The recorded run
        // shows that Yes did lead to it and that the window stayed open for that reason.
        QCOMPARE(dialogs.runs, QStringList({"SavSFFDlg"}));
        const QString out = dir_.filePath("kept.sff");
        dialogs.choose("SavSFFDlg", {out});
        dialogs.other = [](QDialog&) { return int(QDialog::Accepted); };
        QVERIFY(w.close());
        TSFF back;
        back.Load(out);
        // Reads the edit from the written file, since a window that merely closed would not show
        // that the change was saved.
        QCOMPARE(back.Sprites[0]->Group, std::uint16_t(3));
    }

    void axisEditsKeepNoCopyOfTheList() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        shown();
        main_.window().openers().OpenSFF(corpusFile("kfm/kfm.sff"));
        std::size_t listBytes = 0;
        for (const auto& s : doc().sff().Sprites) listBytes += s->PcxData ? s->PcxData->size() : 0;
        const std::size_t start = allocatedBytes();
        // One edit on each of the first 100 sprites gives 100 separate steps. Only the horizontal
        // axis changes, by one; the cast is needed because the sum is an int and braces do not
        // allow narrowing it.
        for (int i = 0; i < 100; ++i) {
            const TSFFSprite& s = doc().sprite(i);
            doc().setNumbers(i, {s.Group, s.ImageNo, std::int16_t(s.AxisX + 1), s.AxisY});
        }
        QCOMPARE(history().count(), 100);
        const std::ptrdiff_t grown = allocatedSince(start);
        // A step that copied the sprite's picture would come to about a whole list here.
        QVERIFY2(grown < std::ptrdiff_t(listBytes / 4), qPrintable(QString("%1 bytes for the history of a list of %2").arg(grown).arg(listBytes)));
    }
};

// The class is local to this source file, so others get the test as a plain QObject from here. It
// has no parent, which leaves its ownership to the caller.
QObject* makeSpriteUndoTest() { return new SpriteUndoTest; }

#include "SpriteUndoTest.moc"
