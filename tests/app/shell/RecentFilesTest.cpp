/*
 * Follows the recent files from opening a document to the menu that lists it and back to opening
 * it from there. The lists live in QSettings, so init() clears them before each test and a window
 * made later in the same test still finds them. Menus are read by emitting aboutToShow, as if the
 * user had opened them, and entries are known by the path in their data. The tests cover order,
 * duplicates, vanished files, the length limit, characters and the question about unsaved changes.
 */
#include "AppTesting.h"
#include "ChangedDocuments.h"
#include "Corpus.h"
#include "MainWindowTesting.h"

#include "app/commands/TForm9.h"
#include "app/documents/AnimationDocument.h"
#include "app/documents/DefinitionDocument.h"
#include "app/shell/RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

using namespace tessaron::app;
using namespace tessaron::testing;

class RecentFilesTest : public QObject {
    Q_OBJECT

    MainWindowUnderTest main_;
    // Owned here; the main window is handed a plain pointer to it. cleanup() destroys the editor
    // first, then the window, then resets the services.
    std::unique_ptr<TForm9> editor_;
    QTemporaryDir dir_;

    // Writes the smallest animation the tests need, one action with one frame. The path is
    // absolute because the lists are compared as strings. QVERIFY can't be used in a function that
    // returns a value, hence qFatal, which ends the run.
    QString animationFile(const QString& name) {
        const QString path = QDir(dir_.path()).absoluteFilePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
        file.write("[Begin Action 0]\r\n0,0, 0,0, 4\r\n");
        return path;
    }
    // The files a menu lists as it opens (the menu it is in opens with it).
    QList<QAction*> entriesOf(const char* menuName) {
        auto* menu = main_.control<QMenu>(menuName);
        // The parent must itself be a QMenu, which holds for the recent lists but not for the Char
        // menu on the bar.
        emit qobject_cast<QMenu*>(menu->parent())->aboutToShow();
        QList<QAction*> entries;
        // Entries without a path in their data are passed over, so an empty list comes back empty
        // whatever else the menu holds.
        for (QAction* action : menu->actions())
            if (!action->data().toString().isEmpty()) entries << action;
        return entries;
    }
    QStringList filesOf(const char* menuName) {
        QStringList files;
        for (const QAction* entry : entriesOf(menuName)) files << entry->data().toString();
        return files;
    }

private slots:
    void init() { QSettings("Tessaron", "Tessaron").remove("RecentFiles"); }
    void cleanup() {
        editor_.reset();
        main_.reset();
        resetServices();
    }

    void opensListNewestFirstAndAMissingFileLeavesWithAMessage() {
        main_.show();
        auto* submenu = main_.control<QMenu>("ArquivosrecentesAIR");
        QCOMPARE(filesOf("ArquivosrecentesAIR"), QStringList());
        // Checked after filesOf(), which has just opened the parent menu.
        QVERIFY(!submenu->menuAction()->isEnabled());
        const QString a = animationFile("a.air"), b = animationFile("b.air"), c = animationFile("c.air");
        // Opening a twice moves it and doesn't list it twice: a, then b a, then c b a, then a c b.
        for (const QString& file : {a, b, c, a})
            QVERIFY(main_.window().openers().OpenAIR(file));
        QCOMPARE(filesOf("ArquivosrecentesAIR"), QStringList({a, c, b}));
        QVERIFY(submenu->menuAction()->isEnabled());
        // The number follows the position and the ampersand makes it the entry's access key.
        QCOMPARE(entriesOf("ArquivosrecentesAIR").first()->text(), "&1 " + a);
        // Another kind's list holds none of them.
        QCOMPARE(filesOf("ArquivosrecentesSFF"), QStringList());

        // An entry opens its file and puts it first.
        entriesOf("ArquivosrecentesAIR").at(2)->trigger();
        // Index 2 of {a, c, b} was b, so b is now the open document and heads the list.
        QCOMPARE(main_.ws().animation().fileName(), b);
        QCOMPARE(filesOf("ArquivosrecentesAIR"), QStringList({b, a, c}));

        Messages messages;
        QVERIFY(QFile::remove(a));
        // Index 1 of {b, a, c} is a, just deleted from disk. One message names it, the open
        // document stays b, and the entry is dropped from the list.
        entriesOf("ArquivosrecentesAIR").at(1)->trigger();
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts.first().contains(a));
        QCOMPARE(main_.ws().animation().fileName(), b);
        QCOMPARE(filesOf("ArquivosrecentesAIR"), QStringList({b, c}));

        // The lists outlive the window.
        main_.reset();
        main_.show();
        QCOMPARE(filesOf("ArquivosrecentesAIR"), QStringList({b, c}));
    }

    void aListKeepsTheLastEight() {
        QStringList opened;
        for (int i = 0; i < 10; ++i) {
            // Prepending keeps the expected list newest first, as the menu shows it: 9.air at the
            // front, 0.air at the end.
            opened.prepend(animationFile(QString("%1.air").arg(i)));
            // Adds to the stored list directly, before a window exists, so nothing has to be
            // opened ten times.
            addRecentFile("AIR", opened.first());
        }
        main_.show();
        // With room for eight, 9.air down to 2.air stay, while 1.air and 0.air fall off the end.
        QCOMPARE(filesOf("ArquivosrecentesAIR"), opened.mid(0, kRecentLimit));
    }

    void aCharacterJoinsTheCharMenu() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        const QString def = QFileInfo(corpusFile("kfm/kfm.def")).absoluteFilePath();
        main_.show();
        QVERIFY(main_.window().openers().OpenCharacter(def));
        auto* charMenu = main_.control<QMenu>("Char1");
        emit charMenu->aboutToShow();
        // The character is the last action of the Char menu itself, below the fixed entries, not
        // in a submenu.
        QCOMPARE(charMenu->actions().last()->data().toString(), def);
        // Each file it opened heads its kind's list.
        const struct { const char* menu; const char* file; } kinds[] = {
            {"ArquivosrecentesDEF", "kfm.def"}, {"ArquivosrecentesAIR", "kfm.air"},
            {"ArquivosrecentesSFF", "kfm.sff"}, {"ArquivosrecentesSND", "kfm.snd"},
        };
        for (const auto& kind : kinds)
            QCOMPARE(filesOf(kind.menu), QStringList({QFileInfo(corpusFile(QString("kfm/") + kind.file)).absoluteFilePath()}));
        // Opened again from the menu, it opens whole.
        main_.ws().definition().newDocument();
        // The definition was replaced by a new one just before, so the name found afterwards comes
        // from this click and not from the first opening.
        charMenu->actions().last()->trigger();
        QCOMPARE(main_.ws().definition().fileName(), def);
    }

    void anEntryAsksAboutUnsavedChangesFirst() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        TForm1& w = main_.show();
        editor_ = std::make_unique<TForm9>();
        w.setCommandEditor(editor_.get());
        checkAskedBeforeReplacing(w, *editor_, [](const ChangedKind&) { return false; }, [this](const ChangedKind& kind) {
            // The list's name leads to the menu: "AIR" gives "ArquivosrecentesAIR", "CNS" gives
            // "ArquivosrecentesCMD", and "Char" gives "Char1".
            const QString list(kind.list);
            // CNS files are listed in the CMD/CNS menu; characters in the Char menu itself.
            const QByteArray menu = list == "Char" ? "Char1" : "Arquivosrecentes" + (list == "CNS" ? "CMD" : list).toLatin1();
            auto* into = main_.control<QMenu>(menu.constData());
            // Null for the Char menu, whose parent is no QMenu; its own aboutToShow is emitted
            // then.
            auto* shownWith = qobject_cast<QMenu*>(into->parent());
            emit (shownWith ? shownWith : into)->aboutToShow();
            QAction* entry = nullptr;
            // The path alone isn't enough: CMD and CNS files share one menu, so the object name,
            // such as "RecenteCNS", has to match the list too.
            for (QAction* action : into->actions())
                if (action->objectName() == "Recente" + list && action->data().toString() == kind.path()) entry = action;
            // Leaves just this lambda on failure, before the null entry is triggered.
            QVERIFY2(entry, kind.file);
            entry->trigger();
        });
    }
};

QObject* makeRecentFilesTest() { return new RecentFilesTest; }

#include "RecentFilesTest.moc"
