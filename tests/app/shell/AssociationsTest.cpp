/*
 * Tests how the program registers itself as the handler of its file kinds on an XDG desktop. The
 * question to the user is replaced by a recorder with a fixed answer; the tests then read back the
 * MIME package, desktop entry, icons and mimeapps.list found below XDG_DATA_HOME and
 * XDG_CONFIG_HOME. Both variables must name throwaway folders, because the data folder and
 * mimeapps.list are deleted before each test. The last two tests feed the text helpers directly
 * and need no files.
 */
#include "TestMain.h"

#include "app/mainwindow/Associations.h"
#include "app/mainwindow/XdgEntries.h"
#include "app/shell/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

using namespace tessaron::app;

namespace {

// A file that cannot be opened reads as empty text, so a missing file surfaces as a failed
// contains() or comparison in the caller.
QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class AssociationsTest : public QObject {
    Q_OBJECT

    int questions_ = 0;
    // These hold the latest question only, while questions_ counts all of them.
    QString caption_, text_;
    QMessageBox::Icon icon_ = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons_;

    void answerWith(QMessageBox::StandardButton answer) {
        // The lambda writes into this object, so it must not stay installed beyond the object's
        // life; cleanup() resets the services after each test.
        services().ask = [this, answer](QWidget*, QMessageBox::Icon icon, const QString& caption, const QString& text,
                                        QMessageBox::StandardButtons buttons) {
            ++questions_;
            icon_ = icon;
            caption_ = caption;
            text_ = text;
            buttons_ = buttons;
            return answer;
        };
    }
    // Read from the environment on each call and without the usual fallback below the home folder,
    // so the variable has to be set.
    QString data() const { return qEnvironmentVariable("XDG_DATA_HOME"); }
    QString config() const { return qEnvironmentVariable("XDG_CONFIG_HOME"); }

private slots:
    void init() {
        // Qt Test runs all the functions on one object, so the count would otherwise carry over.
        questions_ = 0;
        // Forgets an earlier acceptance. With it still stored, askToAssociateFiles() would return
        // AlreadyAccepted without asking.
        QSettings("Tessaron", "Tessaron").remove("AssFilesQ");
        QDir(data()).removeRecursively();
        // This call removes a folder of that name and the next one a plain file; each leaves the
        // other kind alone.
        QDir(config() + "/mimeapps.list").removeRecursively();
        QFile::remove(config() + "/mimeapps.list");
    }
    void cleanup() { resetServices(); }

    void noLeavesEverythingAndAsksAgain() {
        answerWith(QMessageBox::No);
        QCOMPARE(askToAssociateFiles(nullptr), AssociationOutcome::Declined);
        QCOMPARE(caption_, QString("Atenção"));
        QCOMPARE(text_, QString("Voce deseja associar os arquivos SFF, SND, AIR, CMD, CNS, PAL e DEF ao Tessaron?"));
        QCOMPARE(icon_, QMessageBox::Question);
        QCOMPARE(buttons_, QMessageBox::Yes | QMessageBox::No);
        // Declining must not even create the data folder.
        QVERIFY(!QFileInfo::exists(data()));
        QVERIFY(!QFileInfo::exists(config() + "/mimeapps.list"));
        QVERIFY(!associationsAccepted());
        QCOMPARE(askToAssociateFiles(nullptr), AssociationOutcome::Declined);
        // A No is not remembered: the second call asks again, unlike a Yes.
        QCOMPARE(questions_, 2);
    }

    void yesWritesTheSevenKindsOnce() {
        // What the user had chosen for other types stays.
        QDir().mkpath(config());
        QFile list(config() + "/mimeapps.list");
        QVERIFY(list.open(QIODevice::WriteOnly));
        // The seeded list already gives SFF files to another program, so the test covers replacing
        // a default as well as adding new ones.
        list.write("[Added Associations]\ntext/plain=editor.desktop;\n\n[Default Applications]\n"
                   "text/plain=editor.desktop\napplication/x-mugen-sff=other.desktop\n");
        // Closing flushes the text to disk before the code under test reads the file.
        list.close();

        answerWith(QMessageBox::Yes);
        QCOMPARE(askToAssociateFiles(nullptr), AssociationOutcome::Written);
        QVERIFY(associationsAccepted());

        const QString package = readText(data() + "/mime/packages/tessaron.xml");
        const QString entry = readText(data() + "/applications/tessaron.desktop");
        const QString defaults = readText(config() + "/mimeapps.list");
        // The question speaks of PAL, but the kind registered is "act"; the check after the loop
        // makes sure that "pal" appears nowhere in the package.
        for (const char* kind : {"sff", "snd", "air", "act", "cmd", "cns", "def"}) {
            const QString type = QString("application/x-mugen-") + kind;
            QVERIFY2(package.contains(QString("<glob pattern=\"*.%1\"/>").arg(kind)), kind);
            // The semicolon ends the type in the entry's list, so a longer type with the same
            // beginning does not match.
            QVERIFY2(entry.contains(type + ';'), kind);
            QVERIFY2(defaults.contains(type + "=tessaron.desktop\n"), kind);
            QVERIFY2(QFileInfo::exists(data() + "/icons/hicolor/64x64/mimetypes/application-x-mugen-" + kind + ".png"),
                     kind);
        }
        QVERIFY(!package.contains("pal") && !package.contains("*.st\""));
        // %f stands outside the quotes, since a field code inside a quoted argument is not
        // expanded reliably. The path is compared unescaped, which holds while the test's own path
        // has no character that needs escaping.
        QVERIFY(entry.contains("\nExec=\"" + QCoreApplication::applicationFilePath() + "\" %f\n"));
        QVERIFY(QFileInfo::exists(data() + "/icons/hicolor/64x64/apps/tessaron.png"));
        // The seeded lines keep their places and the SFF default is replaced where it stood; the
        // remaining kinds may only come after it.
        QVERIFY(defaults.startsWith("[Added Associations]\ntext/plain=editor.desktop;\n\n[Default Applications]\n"
                                    "text/plain=editor.desktop\napplication/x-mugen-sff=tessaron.desktop\n"));
        QVERIFY(!defaults.contains("other.desktop"));

        QCOMPARE(askToAssociateFiles(nullptr), AssociationOutcome::AlreadyAccepted);
        // The second call is answered from the stored flag, without a question.
        QCOMPARE(questions_, 1);
    }

    void aFailedWriteLeavesTheFlagUnset() {
        // A file where the data folder should be: nothing can be written below it.
        QDir().mkpath(QFileInfo(data()).absolutePath());
        QFile blocker(data());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        answerWith(QMessageBox::Yes);
        QCOMPARE(askToAssociateFiles(nullptr), AssociationOutcome::Failed);
        // The flag is kept for a registration that succeeded, so after a failure the user can be
        // asked again.
        QVERIFY(!associationsAccepted());
        // init() clears the data path only as a folder, so the file put in its place has to be
        // removed here.
        QFile::remove(data());
    }

    void registeringKindsOneByOneGathersThem() {
        const XdgPlaces places{data(), config()};
        RegisterFileKind("SFF", 5, "/opt/t/tessaron", places);
        RegisterFileKind("ACT", 4, "/opt/t/tessaron", places);
        // SFF is registered a second time on purpose: the package must still hold two types, and
        // the order stays that of first registration.
        RegisterFileKind("SFF", 5, "/opt/t/tessaron", places);
        const QString package = readText(data() + "/mime/packages/tessaron.xml");
        QCOMPARE(package.count("<mime-type "), 2);
        QCOMPARE(xdg::kindsIn(readText(data() + "/applications/tessaron.desktop")), QStringList({"SFF", "ACT"}));
        // When the file is new, the section heading comes first, with no blank line before it.
        QCOMPARE(readText(config() + "/mimeapps.list"),
                 QString("[Default Applications]\napplication/x-mugen-sff=tessaron.desktop\n"
                         "application/x-mugen-act=tessaron.desktop\n"));
    }

    void execArgumentsAreQuotedAndEscaped_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "/usr/bin/tessaron" << "\"/usr/bin/tessaron\"";
        QTest::newRow("blank") << "/home/a b/tessaron" << "\"/home/a b/tessaron\"";
        // Two layers of escaping add up. Quoting the argument turns the quote into backslash and
        // quote, then the desktop file's string rule doubles that backslash, so two backslashes
        // precede the quote.
        QTest::newRow("quote") << "/x/a\"b" << "\"/x/a\\\\\"b\"";
        QTest::newRow("dollar and backtick") << "/x/$HOME`id`" << "\"/x/\\\\$HOME\\\\`id\\\\`\"";
        // By the same two layers one backslash becomes two and then four.
        QTest::newRow("backslash") << "/x/a\\b" << "\"/x/a\\\\\\\\b\"";
        // A doubled percent sign keeps %f in a path from being taken for a field code.
        QTest::newRow("percent") << "/x/100%f" << "\"/x/100%%f\"";
        // A newline is escaped once only, as backslash and n, because an entry's value must stay
        // on one line.
        QTest::newRow("newline") << "/x/a\nb" << "\"/x/a\\nb\"";
    }
    void execArgumentsAreQuotedAndEscaped() {
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(xdg::quotedExecArgument(path), written);
    }

    void defaultsKeepOtherLines_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QString entry = "application/x-mugen-snd=tessaron.desktop";
        QTest::newRow("empty") << "" << "[Default Applications]\n" + entry + "\n";
        // A missing section is appended after a blank line, and the text before it stays as it
        // was.
        QTest::newRow("other section") << "[Added Associations]\na/b=c.desktop;\n"
                                       << "[Added Associations]\na/b=c.desktop;\n\n[Default Applications]\n" + entry +
                                              "\n";
        // The new line goes after the section's last entry and before the blank line, so it does
        // not fall into the next section.
        QTest::newRow("before next section")
            << "[Default Applications]\na/b=c.desktop\n\n[Removed Associations]\nx/y=z.desktop\n"
            << "[Default Applications]\na/b=c.desktop\n" + entry + "\n\n[Removed Associations]\nx/y=z.desktop\n";
        // An existing default is overwritten in its own place, and the comment below it survives.
        QTest::newRow("replaced") << "[Default Applications]\napplication/x-mugen-snd=old.desktop\n# note\n"
                                  << "[Default Applications]\n" + entry + "\n# note\n";
        // The whole key up to the equals sign has to match: x-mugen-snd2 begins like x-mugen-snd
        // but is another type, so it stays and a new line is added.
        QTest::newRow("longer type not confused")
            << "[Default Applications]\napplication/x-mugen-snd2=x.desktop\n"
            << "[Default Applications]\napplication/x-mugen-snd2=x.desktop\n" + entry + "\n";
    }
    void defaultsKeepOtherLines() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QCOMPARE(xdg::withDefaultApplication(before, "application/x-mugen-snd", "tessaron.desktop"), after);
    }
};


// The object is created without a parent, so its lifetime is in the caller's hands.
QObject* makeAssociationsTest() { return new AssociationsTest; }

#include "AssociationsTest.moc"
