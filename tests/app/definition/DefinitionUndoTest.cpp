/*
 * Checks the undo history of the definition and the questions asked before a changed definition is
 * lost. shownWithFixture() writes a short DEF, opens it through the tab's own action and leaves
 * the DEF tab in front, so that tests begin from known, unchanged content. Edits then go through
 * the fields, because what is tested is also when a field's text becomes a step of the history: on
 * Return, when the focus leaves, or when a menu or action needs it.
 */
#include "AppTesting.h"
#include "MainWindowTesting.h"

#include "app/documents/DefinitionDocument.h"
#include "app/shell/TNoteBook.h"
#include "core/common/FileIO.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QUndoStack>

using namespace tessaron;
using namespace tessaron::app;
using namespace tessaron::testing;

class DefinitionUndoTest : public QObject {
    Q_OBJECT

    MainWindowUnderTest main_;
    QTemporaryDir dir_;

    template <class T = QWidget>
    T* control(const char* name) {
        return main_.control<T>(name);
    }
    DefinitionDocument& doc() { return main_.ws().definition(); }
    QUndoStack& history() { return *doc().undoStack(); }
    void trigger(const char* action) { control<QAction>(action)->trigger(); }
    // Replaces the whole text and ends it with Return, so one call makes one step of the history.
    void enter(const char* field, const QString& text) {
        auto* edit = control<QLineEdit>(field);
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Writes the file anew on every call with the same content, so a test may call it again just
    // to get the path.
    QString fixtureFile() {
        const QString path = dir_.filePath("t.def");
        writeFileAtomic(path, std::string("[Info]\r\nname = \"Tester\"\r\nauthor = \"Me\"\r\n[Files]\r\n"
                                          "sprite = t.sff\r\nanim = t.air\r\npal1 = t1.act\r\npal2 = t2.act\r\n"));
        return path;
    }
    // The texts of all labels on the tab; the heading among them ends in " *" while the definition
    // is changed.
    QStringList heads() {
        QStringList texts;
        for (const QLabel* l : control("DEFTab")->findChildren<QLabel*>()) texts << l->text();
        return texts;
    }
    // The caller owns the Dialogs object, since its answers are still needed by actions triggered
    // later in the test.
    TForm1& shownWithFixture(Dialogs& dialogs) {
        TForm1& w = main_.show();
        w.NoteBook1()->setCurrentIndex(DEFTabIndex);
        dialogs.choose("AbrDEF", {fixtureFile()});
        trigger("Abrir6Click");
        return w;
    }

private slots:
    void cleanup() {
        main_.reset();
        resetServices();
    }

    void editsUndoBackToTheFileAndRedoForward() {
        Dialogs dialogs;
        shownWithFixture(dialogs);
        TDefinition read;
        // Reads the same file directly, apart from the window, to have something to compare the
        // document with.
        OpenDEF(read, fixtureFile());
        QCOMPARE(doc().definition(), read);
        enter("Edit1", "Outro");
        enter("Edit5", "outro.sff");
        auto* version = control<QComboBox>("ComboBox1");
        version->setCurrentIndex(7);
        emit version->activated(7);
        auto* palettes = control<QPlainTextEdit>("PaletasACT");
        palettes->setFocus();
        palettes->setPlainText("a.act");
        // Moving the focus away from the memo is what stores the palettes.
        control<QLineEdit>("Edit1")->setFocus();
        // One step each for the name, the sprite file, the version and the palettes.
        QCOMPARE(history().count(), 4);
        QCOMPARE(control<QAction>("Desfazer1")->text(), QString("Desfazer alterar paletas"));
        QVERIFY(heads().contains(QString::fromUtf8("Definições: *")));
        QCOMPARE(main_.window().windowTitle(), QString("Tessaron *"));
        // A copy, not a reference: the document's own definition changes with every undo below.
        const TDefinition edited = doc().definition();
        // Without this check the comparison after the undo would also pass if no edit had been
        // stored.
        QVERIFY(!(edited == read));
        while (history().canUndo()) history().undo();
        QCOMPARE(doc().definition(), read);
        QVERIFY(!doc().isModified());
        QVERIFY(heads().contains(QString::fromUtf8("Definições:")));
        QCOMPARE(main_.window().windowTitle(), QString("Tessaron"));
        QCOMPARE(control<QLineEdit>("Edit1")->text(), QString("Tester"));
        // Two palettes and ten empty lines: the memo is padded to its twelve lines again after the
        // undo.
        QCOMPARE(palettes->toPlainText(), QString("t1.act\nt2.act\n\n\n\n\n\n\n\n\n\n"));
        while (history().canRedo()) history().redo();
        QCOMPARE(doc().definition(), edited);
        QCOMPARE(control<QLineEdit>("Edit5")->text(), QString("outro.sff"));
    }

    void openingTheEditMenuStoresWhatIsBeingTyped() {
        Dialogs dialogs;
        shownWithFixture(dialogs);
        auto* name = control<QLineEdit>("Edit1");
        name->setFocus();
        name->setText("Outro");
        // The signal is sent without opening the menu, which would wait for a user. The field
        // keeps its focus, so only the menu can have stored the text.
        emit control<QMenu>("Editar1")->aboutToShow();
        QCOMPARE(control<QAction>("Desfazer1")->text(), QString::fromUtf8("Desfazer alterar definição"));
        QCOMPARE(doc().definition().name, std::string("Outro"));
    }

    void aChangedDefinitionIsAskedAboutBeforeItIsLost() {
        Messages messages;
        Dialogs dialogs;
        TForm1& w = shownWithFixture(dialogs);
        // An unchanged definition is replaced without a question, by "Novo" here and by an opening
        // just below.
        trigger("NovoDEF");
        QVERIFY(messages.texts.isEmpty());
        dialogs.choose("AbrDEF", {fixtureFile()});
        trigger("Abrir6Click");
        QVERIFY(messages.texts.isEmpty());
        // Typed and still focused when the menu is chosen: that is a change too.
        auto* name = control<QLineEdit>("Edit1");
        name->setFocus();
        name->setText("Outro");
        messages.answer = QMessageBox::Cancel;
        trigger("NovoDEF");
        const QString question = QString::fromUtf8("Salvar as alterações em t.def?");
        QCOMPARE(messages.texts, QStringList({question}));
        QCOMPARE(doc().definition().name, std::string("Outro"));
        // Closing the window asks too and is stopped by the same answer, which makes this the
        // second question.
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        // Não lets the changes go.
        messages.answer = QMessageBox::No;
        // The path chosen for the open dialog further up still holds, so after Não the fixture is
        // read again.
        trigger("Abrir6Click");
        QCOMPARE(messages.texts.size(), 3);
        QCOMPARE(doc().definition().name, std::string("Tester"));
        // The definition has just been read and is unchanged, so the count of questions stays at
        // three.
        QVERIFY(w.close());
        QCOMPARE(messages.texts.size(), 3);
    }
};

// Called by the main in DefinitionTabTest.cpp, which has no access to the class itself.
QObject* makeDefinitionUndoTest() { return new DefinitionUndoTest; }

#include "DefinitionUndoTest.moc"
