/*
 * Drops files on a live main window through made-up drag events and checks which document takes
 * them, what is asked or reported and which tab comes up. Each test goes through dropOn(), which
 * finds the receiving widget and sends it the enter and the drop. The window takes the files only
 * after the drop event has returned, so the tests wait with QTRY_COMPARE or process events before
 * they look at a document. QtTest calls cleanup() after each slot, so window, editor and services
 * start afresh, while the temporary folder is shared by the whole run.
 */
#include "AppTesting.h"
#include "ChangedDocuments.h"
#include "Corpus.h"
#include "MainWindowTesting.h"
#include "RiffTesting.h"
#include "SpriteTesting.h"

#include "app/commands/TForm9.h"
#include "app/documents/AnimationDocument.h"
#include "app/documents/DefinitionDocument.h"
#include "app/documents/PaletteDocument.h"
#include "app/documents/SoundDocument.h"
#include "app/documents/SpriteDocument.h"
#include "app/shell/TNoteBook.h"
#include "app/workspace/SpriteView.h"

#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QTemporaryDir>

#include <memory>

using namespace tessaron;
using namespace tessaron::app;
using namespace tessaron::testing;

class DropTest : public QObject {
    Q_OBJECT

    MainWindowUnderTest main_;
    // Made only by the test that needs the CMD and CNS documents, which live in the editor and not
    // in the window's workspace.
    std::unique_ptr<TForm9> editor_;
    QTemporaryDir dir_;

    // Gives back the path of a file holding exactly these bytes; a file of that name from an
    // earlier test is overwritten. The QFile closes as it goes out of scope, so the data is on
    // disk before the caller drops it. A failure ends the run with qFatal, since QVERIFY can't be
    // used in a function that returns a value.
    QString fileOf(const char* name, const Bytes& data) {
        QFile file(dir_.filePath(name));
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", name);
        file.write(reinterpret_cast<const char*>(data.data()), qint64(data.size()));
        return file.fileName();
    }
    QString pictureFile(const char* name) { return fileOf(name, pcx8(3, 2)); }
    // The files dragged over the widget and let go at its middle, as a file
    // manager does: the events go to the first widget up from there that takes drops.
    void dropOn(QWidget* widget, const QStringList& files) {
        // Lives on the stack, and the events hold only a pointer to it: a receiver that acts later
        // must have copied the paths out before this function returns.
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& file : files) urls << QUrl::fromLocalFile(file);
        data.setUrls(urls);
        // The paths are also given as plain text, so a text field would have something to insert
        // if it handled the drop itself.
        data.setText(files.join('\n'));
        // The search begins with the widget itself and stops at the window even if that takes no
        // drops, so it can't run off the top of the parents.
        QWidget* receiver = widget;
        while (!receiver->acceptDrops() && !receiver->isWindow()) receiver = receiver->parentWidget();
        // Both points are taken to window coordinates and subtracted, which gives the widget's
        // middle as the receiver sees it. A widget of 100 x 40 at (30, 50) in the receiver has its
        // centre at (49, 19), so the drop lands at (79, 69).
        const QPoint at = widget->mapTo(receiver->window(), widget->rect().center()) - receiver->mapTo(receiver->window(), QPoint());
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(receiver, &enter);
        // A refused enter ends the helper here, since a drop only follows an accepted one. The
        // failure is recorded, but the calling test goes on to its next line.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(receiver, &drop);
        QVERIFY(drop.isAccepted());
    }

private slots:
    void cleanup() {
        editor_.reset();
        main_.reset();
        resetServices();
    }

    void aDroppedDefinitionOpensTheWholeCharacter() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        Messages messages;
        main_.show();
        const QString def = corpusFile("kfm/kfm.def");
        dropOn(main_.window().NoteBook1(), {def});
        // Only this check waits. Those below look at once, so they rely on the character's other
        // files being loaded in the same step as the definition.
        QTRY_COMPARE(main_.ws().definition().fileName(), def);
        QVERIFY(main_.ws().animation().fileName().endsWith("kfm.air"));
        QVERIFY(main_.ws().sprites().fileName().endsWith("kfm.sff"));
        QVERIFY(main_.ws().sprites().count() > 100);
    }

    void picturesDroppedOnTheViewAreInsertedAndOtherFilesRefused() {
        Messages messages;
        main_.show();
        const int before = main_.ws().sprites().count();
        const QStringList pictures{pictureFile("A.pcx"), pictureFile("B.pcx")};
        dropOn(main_.window().ScrollBox1(), pictures);
        // A single message for two files shows that they are inserted as one batch.
        QTRY_COMPARE(messages.texts, QStringList({"Foram adicionados 2 novos sprites."}));
        QCOMPARE(main_.ws().sprites().count(), before + 2);

        // Pictures anywhere else, and a file of no kind, are not taken.
        messages.texts.clear();
        // Only the path is dropped; no such file is written.
        const QString text = dir_.filePath("notes.txt");
        dropOn(main_.window().NoteBook1(), {pictures.first(), text});
        // Both refused files must be named in one message, not in one each.
        QTRY_COMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts.first().contains(text));
        QVERIFY(messages.texts.first().contains(pictures.first()));
        QCOMPARE(main_.ws().sprites().count(), before + 2);
    }

    void soundsDroppedOnTheSoundTabAreInsertedAndPagedThrough() {
        Messages messages;
        main_.show();
        // The page has to be showing before its scroll bar can take the focus and the keys.
        main_.window().NoteBook1()->setCurrentIndex(SNDTabIndex);
        QStringList sounds;
        // Each data chunk is six bytes of the name's first letter, 65 for A, so the three sounds
        // differ. B.WAV checks that the extension is matched in capitals too.
        for (const char* name : {"A.wav", "B.WAV", "C.wav"})
            sounds << fileOf(name, riffFile("WAVE", {{"fmt ", Bytes(16, 0)}, {"data", Bytes(6, std::uint8_t(name[0]))}}));
        const int before = main_.ws().sounds().count();
        dropOn(main_.control("SNDTab"), sounds);
        QTRY_COMPARE(messages.texts, QStringList({"Foram adicionados 3 novos sons."}));
        QCOMPARE(main_.ws().sounds().count(), before + 3);
        auto* selector = main_.control<QScrollBar>("SelSom");
        selector->setFocus();
        // Page Down must move by exactly one sound, and End must reach the last: with one sound
        // before, there are four now and End gives 3.
        const struct { Qt::Key key; int position; } steps[] = {
            {Qt::Key_Home, 0}, {Qt::Key_PageDown, 1}, {Qt::Key_PageDown, 2}, {Qt::Key_End, before + 2}};
        for (const auto& step : steps) {
            QTest::keyClick(selector, step.key);
            QCOMPARE(selector->value(), step.position);
        }
    }

    void aDroppedAnimationOpensAsFromTheCommandLine() {
        main_.show();
        const QString air = dir_.filePath("walk.air");
        QFile file(air);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Begin Action 7]\r\n0,0, 0,0, 4\r\n");
        // This QFile is still in scope during the drop, so without closing it the text could still
        // be in its buffer when the window reads the file.
        file.close();
        // Also on a field that takes dropped text: the file is opened, not typed in.
        auto* group = main_.control<QLineEdit>("Grupo");
        // Makes sure dropOn() stops at the field itself; otherwise the drop would go to a parent
        // and the check of the typed text would prove nothing.
        QVERIFY(group->acceptDrops());
        const QString typed = group->text();
        dropOn(group, {air});
        QTRY_COMPARE(main_.ws().animation().fileName(), air);
        QCOMPARE(main_.window().NoteBook1()->currentIndex(), int(AIRTabIndex));
        QCOMPARE(group->text(), typed);
    }

    void droppedFilesAskAboutUnsavedChangesFirst() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        TForm1& w = main_.show();
        editor_ = std::make_unique<TForm9>();
        // Needed before the CMD and CNS rows run, as their documents are read from this editor.
        w.setCommandEditor(editor_.get());
        // A dropped DEF opens the whole character (the "Char" row).
        checkAskedBeforeReplacing(w, *editor_, [](const ChangedKind& kind) { return kind.list == QLatin1String("DEF"); },
                                  [this](const ChangedKind& kind) {
                                      // The shared check compares the messages straight after this
                                      // returns, without waiting, so the drop has to be fully
                                      // dealt with here.
                                      dropOn(main_.window().NoteBook1(), {kind.path()});
                                      // The files are taken once the drop is over.
                                      QCoreApplication::processEvents();
                                  });
    }

    void paletteFilesDroppedOnThePaletteTabOpenAsAbrirDoes() {
        Messages messages;
        main_.show();
        Bytes grey(768);
        // Entry n becomes the grey (n, n, n): bytes 0 to 2 are 0 and bytes 765 to 767 are 255.
        for (std::size_t i = 0; i < grey.size(); ++i) grey[i] = std::uint8_t(i / 3);
        const QString act = fileOf("grey.act", grey);
        std::string jasc = "JASC-PAL\r\n0100\r\n256\r\n";
        for (int i = 0; i < 256; ++i) jasc += std::to_string(255 - i) + " 0 0\r\n";
        const QString pal = fileOf("red.pal", Bytes(jasc.begin(), jasc.end()));
        const QString pcx = fileOf("picture.pcx", pcx8(3, 2));
        // An ACT dropped anywhere on the window opens on the palette tab.
        dropOn(main_.window().ScrollBox1(), {act});
        QTRY_COMPARE(main_.ws().palette().fileName(), act);
        QCOMPARE(main_.window().NoteBook1()->currentIndex(), int(ACTTabIndex));
        // On the tab, each palette file opens as Abrir... opens it (a picture gives its palette).
        const struct { QString file; QString shown; } drops[] = {{pal, "red.pal"}, {pcx, "picture.pcx"}, {act, "grey.act"}};
        // The ACT comes last so that grey.act is the open palette when the question below names
        // it.
        for (const auto& drop : drops) {
            dropOn(main_.control("ACTTab"), {drop.file});
            QTRY_COMPARE(main_.ws().palette().fileName(), drop.file);
            QCOMPARE(main_.control<QLabel>("Label7")->text(), drop.shown);
        }
        QCOMPARE(main_.ws().sprites().count(), 1);  // the picture is not inserted as a sprite
        QCOMPARE(messages.texts, QStringList());
        // Over a changed palette it asks as Abrir... does; Cancelar opens nothing, Não opens the file.
        main_.ws().palette().setEntry(1, {9, 9, 9});
        messages.answer = QMessageBox::Cancel;
        dropOn(main_.control("ACTTab"), {pal});
        // Waits for the question and not for the file name, which is grey.act already and would
        // match before the drop was taken.
        QTRY_COMPARE(messages.texts, QStringList({QString::fromUtf8("Salvar as alterações em grey.act?")}));
        QCOMPARE(main_.ws().palette().fileName(), act);
        QVERIFY(main_.ws().palette().isModified());
        messages.answer = QMessageBox::No;
        dropOn(main_.control("ACTTab"), {pal});
        QTRY_COMPARE(main_.ws().palette().fileName(), pal);
        QVERIFY(!main_.ws().palette().isModified());
    }
};

// The class is known only in this file, so the test's main gets the object through this function.
QObject* makeDropTest() { return new DropTest; }

#include "DropTest.moc"
