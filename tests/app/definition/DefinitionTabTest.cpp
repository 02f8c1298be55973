/*
 * Works the DEF tab of the main window as a user would, by typing into fields, choosing versions
 * and triggering the open, save and new actions, and checks the definition document, the texts
 * shown and the bytes written. shown() brings up a window with that tab in front, and the other
 * helpers look up their controls in it by object name. File dialogs are answered in advance
 * through a Dialogs object, which also records the name and folder they offered. The main of the
 * test program stands at the end and takes in the tests of the other sources through their make
 * functions.
 */
#include "AppTesting.h"
#include "Corpus.h"
#include "TestMain.h"

#include "app/definition/DefinitionFields.h"
#include "app/documents/DefinitionDocument.h"
#include "app/mainwindow/TForm1.h"
#include "app/shell/TNoteBook.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUndoStack>

using namespace tessaron;
using namespace tessaron::app;
using namespace tessaron::testing;

class DefinitionTabTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> window_;
    // Shared by the tests of this object, which therefore use different names where a file left by
    // another could mislead them.
    QTemporaryDir dir_;

    TForm1& shown() {
        window_ = shownWindow<TForm1>({900, 700});
        // A field on a hidden tab can't take the keyboard focus, and the typing tests depend on
        // focus to have their text stored.
        window_->NoteBook1()->setCurrentIndex(DEFTabIndex);
        return *window_;
    }
    // The default type is enough where only the place or size of a control matters; a caller that
    // needs its text or signals names the class.
    template <class T = QWidget>
    T* control(const char* name) {
        return controlOf<T>(window_.get(), name);
    }
    // Reads a field whatever its class. findChild() gives null when no combo box or memo has the
    // name, and only then is it taken for a line edit.
    QString text(const char* name) {
        if (auto* combo = window_->findChild<QComboBox*>(name)) return combo->currentText();
        if (auto* memo = window_->findChild<QPlainTextEdit*>(name)) return memo->toPlainText();
        return control<QLineEdit>(name)->text();
    }
    void trigger(const char* action) { control<QAction>(action)->trigger(); }
    DefinitionDocument& doc() { return window_->workspace().definition(); }
    // Answers the save dialog, saves, and reads the result back without text mode so that "\r\n"
    // can be checked. A file that was not written gives an empty array, which makes the caller's
    // contains() checks fail.
    QByteArray saved(Dialogs& dialogs, const QString& name) {
        const QString path = dir_.filePath(name);
        dialogs.choose("SavDEF", {path});
        trigger("Salvar6Click");
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    // The window goes before the services that it may still use while closing.
    void cleanup() {
        window_.reset();
        resetServices();
    }

    void startsWithTheFieldsOfItsLayout() {
        shown();
        QWidget* tab = control("DEFTab");
        QStringList captions;
        for (const QLabel* l : tab->findChildren<QLabel*>()) captions << l->text();
        QVERIFY(captions.contains(QString::fromUtf8("Definições:")));
        QVERIFY(captions.contains(QString::fromUtf8(kPaletasACTCaption)));
        // Goes through the program's own table of keys, so a key that gets no label on the tab is
        // caught here without a change to the test.
        for (const DefinitionKey& key : definitionKeys()) {
            const char* caption = definitionField(key.field).caption;
            QVERIFY2(captions.contains(QString::fromUtf8(caption)), caption);
        }
        QVERIFY(captions.contains(QString::fromUtf8(kMoreStatesCaption)));
        // Everything in this list starts blank. The version and the fifth field below are the ones
        // checked for preset values.
        for (const char* empty : {"Edit1", "Edit2", "DataPicker", "Edit3", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9",
                                  "Edit10", "st0", "st5", "st9", "Edit11", "Edit12", "Edit13", "PaletasACT"})
            QVERIFY2(text(empty).isEmpty(), empty);
        QCOMPARE(text("ComboBox1"), QString("04,14,2001"));
        QCOMPARE(text("Edit4"), QString("1,2,3,4,5"));
        auto* versions = control<QComboBox>("ComboBox1");
        QVERIFY(versions->isEditable());
        QStringList list;
        for (int i = 0; i < versions->count(); ++i) list << versions->itemText(i);
        // The order counts, not only the content: other tests choose the entry at index 7 and
        // expect "06,27,9X".
        QCOMPARE(list, QStringList({"11,01,2001", "04,14,2001", "01,01,2001", "11,29,2000", "07,31,2000", "06,27,2000",
                                    "09,12,9X", "06,27,9X"}));
        // "Novo" dates the definition today.
        trigger("NovoDEF");
        // The date was empty in the new window and is filled by "Novo", while the version keeps
        // its preset value.
        QCOMPARE(text("DataPicker"), QString::fromStdString(todayShortDate()));
        QCOMPARE(text("ComboBox1"), QString("04,14,2001"));
    }

    void opensAndSavesTheFieldsTyped() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        Dialogs dialogs;
        Messages messages;
        TForm1& w = shown();
        // Another tab is put in front on purpose: opening just the DEF must leave it there,
        // whereas opening a whole character brings tabs forward.
        w.NoteBook1()->setCurrentIndex(SFFTabIndex);
        dialogs.choose("AbrDEF", {corpusFile("kfm/kfm.def")});
        trigger("Abrir6Click");
        QCOMPARE(w.NoteBook1()->currentIndex(), int(SFFTabIndex));
        QCOMPARE(text("Edit1"), QString("Kung Fu Man"));
        // This version is not among the entries of the list; the combo box can show it because it
        // is editable.
        QCOMPARE(text("ComboBox1").trimmed(), QString("04,14,2002"));
        QCOMPARE(text("Edit5"), QString("kfm.sff"));
        QCOMPARE(text("Edit12"), QString("intro.def"));
        QCOMPARE(doc().definition().pal.size(), std::size_t(12));
        // The memo has one line for each of the twelve palettes: six names, then six empty lines,
        // which makes eleven line breaks.
        QCOMPARE(text("PaletasACT"), QString("kfm6.act\nkfm4.act\nkfm2.act\nkfm5.act\nkfm3.act\nkfm.act\n\n\n\n\n\n"));
        w.NoteBook1()->setCurrentIndex(DEFTabIndex);
        // Typed and still focused: saving stores it first.
        auto* name = control<QLineEdit>("Edit1");
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, "KFM");
        auto* palettes = control<QPlainTextEdit>("PaletasACT");
        palettes->setFocus();
        palettes->selectAll();
        QTest::keyClicks(palettes, "a.act");
        QTest::keyClick(palettes, Qt::Key_Return);
        QTest::keyClicks(palettes, "b.act");
        // Return only adds a line in the memo, so its text is stored when the focus leaves it.
        name->setFocus();
        // The list shrinks from twelve entries to the two typed; no empty ones are kept behind
        // them.
        QCOMPARE(doc().definition().pal, (std::vector<std::string>{"a.act", "b.act"}));
        name->selectAll();
        QTest::keyClicks(name, "Kung Fu Man 2");
        const QByteArray file = saved(dialogs, "kfm.def");
        // Saved elsewhere, the file keeps the lines of kfm.def, comments included.
        QVERIFY(file.startsWith("; Definition file for Kung Fu Man\r\n"));
        // Only the value between the quotes is new. The spaces and the comment after it are those
        // of the original line.
        QVERIFY(file.contains("name=\"Kung Fu Man 2\"        ;Name of character\r\n"));
        // pal1 keeps its comment although its value changed, and the lines from pal3 on go away
        // with their palettes.
        QVERIFY(file.contains("pal1=a.act  ;Palettes (can have up to 12)\r\npal2=b.act\r\n"));
        QVERIFY(!file.contains("pal3"));
        QVERIFY(file.contains("sprite=kfm.sff   ;Sprite\r\n"));
        // Saving under another name also makes the definition count as saved.
        QVERIFY(!doc().isModified());
        QVERIFY(messages.texts.isEmpty());
    }

    void stateFilesAreEditedBesideSt() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        Dialogs dialogs;
        Messages messages;
        shown();
        dialogs.choose("AbrDEF", {corpusFile("modern/Anko Mitarashi/Anko Mitarashi.def")});
        trigger("Abrir6Click");
        QCOMPARE(text("Edit10"), QString("AnkoMitarashi.cns"));
        QCOMPARE(text("st1"), QString("AnkoMitarashiA.cns"));
        QVERIFY(text("st0").isEmpty());
        // The block of state files stands between "st" and "stcommon", inside the tab's width.
        QWidget* fields = control("DEFFields");
        // Positions are mapped to the common container, since y() alone is relative to each
        // control's own parent and could not be compared.
        auto top = [fields](QWidget* w) { return w->mapTo(fields, QPoint(0, 0)).y(); };
        QWidget* st = control("Edit10");
        QWidget* common = control("Edit11");
        int previous = top(st);
        // Each field must lie below the one before it, beginning under "st", and its right edge
        // must stay inside the container.
        for (const char* name : {"st0", "st1", "st2", "st3", "st4", "st5", "st6", "st7", "st8", "st9"}) {
            QWidget* field = control(name);
            QVERIFY2(top(field) > previous, name);
            QVERIFY2(field->mapTo(fields, QPoint(field->width(), 0)).x() <= fields->width(), name);
            previous = top(field);
        }
        QVERIFY(top(common) > previous);

        auto* st3 = control<QLineEdit>("st3");
        st3->setFocus();
        QTest::keyClicks(st3, "more.cns");
        QTest::keyClick(st3, Qt::Key_Return);
        QCOMPARE(doc().definition().st3, std::string("more.cns"));
        const QByteArray file = saved(dialogs, "anko.def");
        // The file had no st3 line, so a new one is put in after the nearest lower number, st1,
        // and not at the end of the section.
        QVERIFY(file.contains("\r\nst1=AnkoMitarashiA.cns\r\nst3=more.cns\r\n"));
        // Saving does not clear the history: the edit made before it can still be undone.
        doc().undoStack()->undo();
        QVERIFY(text("st3").isEmpty());
        QVERIFY(messages.texts.isEmpty());
    }

    void editsAreStepsOfTheHistory() {
        shown();
        auto* author = control<QLineEdit>("Edit3");
        author->setFocus();
        QTest::keyClicks(author, "Elecbyte");
        QTest::keyClick(author, Qt::Key_Return);
        QCOMPARE(doc().definition().author, std::string("Elecbyte"));
        auto* version = control<QComboBox>("ComboBox1");
        version->setCurrentIndex(7);
        // Qt sends activated() only when a user picks an entry, not for setCurrentIndex(), so the
        // test sends it to have the choice stored.
        emit version->activated(7);
        QCOMPARE(doc().definition().mugenversion, std::string("06,27,9X"));
        // Undone in reverse: first the version returns to its preset, then the author is empty
        // again.
        doc().undoStack()->undo();
        QCOMPARE(text("ComboBox1"), QString("04,14,2001"));
        doc().undoStack()->undo();
        QVERIFY(text("Edit3").isEmpty());
        // With every step undone the history is back at its starting point, which counts as
        // unchanged.
        QVERIFY(!doc().isModified());
    }

    // "Salvar..." offers the name of the DEF read or last saved; after "Novo" none.
    void theSaveDialogOffersTheDefinitionsOwnName() {
        Messages messages;
        Dialogs dialogs;
        shown();
        const QString def = dir_.filePath("mine.def");
        QFile f(def);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("[Info]\r\nname = \"M\"\r\n") > 0);
        // Closed before the program opens it, as the text may still sit in the buffer of QFile
        // until then.
        f.close();
        dialogs.choose("AbrDEF", {def});
        trigger("Abrir6Click");
        trigger("Salvar6Click");  // answered with Cancelar: nothing chosen
        QCOMPARE(dialogs.offeredFile["SavDEF"], def);
        // The folder is offered as well as the name, taken from where the DEF was read.
        QCOMPARE(dialogs.offeredFolder["SavDEF"], dir_.path());
        saved(dialogs, "other.def");
        // An empty choice cancels the dialog, so the name offered next can only come from the save
        // before it.
        dialogs.choose("SavDEF", {});
        trigger("Salvar6Click");
        QCOMPARE(dialogs.offeredFile["SavDEF"], dir_.filePath("other.def"));
        trigger("NovoDEF");
        trigger("Salvar6Click");
        QVERIFY2(!dialogs.offeredFile["SavDEF"].endsWith(".def"), qPrintable(dialogs.offeredFile["SavDEF"]));
        QVERIFY(messages.texts.isEmpty());
    }

    void aSaveThatIsRefusedSaysSo() {
        Dialogs dialogs;
        Messages messages;
        shown();
        // A folder of that name stands where the file would go.
        const QString nowhere = dir_.filePath("folder.def");
        // The folder must exist beforehand: it is what makes the writing fail, on any system and
        // for any user.
        QVERIFY(QDir().mkpath(nowhere));
        dialogs.choose("SavDEF", {nowhere});
        trigger("Salvar6Click");
        QCOMPARE(messages.texts, QStringList{QString::fromUtf8("Não foi possível gravar em ") + nowhere +
                                             QString::fromUtf8(": é uma pasta.")});
    }
};

// Declared here by hand, so each line has to match the function defined in its own source. A name
// that differs shows up only when the program is linked.
QObject* makeCharacterOpeningTest();
QObject* makeDefinitionUndoTest();
QObject* makeKfmRoundTripTest();
QObject* makeCharacterCheckWindowTest();

// One program for all these tests; a new test class of this folder is run only when its make
// function is added here.
TESSARON_APP_TEST_MAIN(new DefinitionTabTest, makeCharacterOpeningTest(), makeDefinitionUndoTest(), makeKfmRoundTripTest(),
                       makeCharacterCheckWindowTest())
#include "DefinitionTabTest.moc"
