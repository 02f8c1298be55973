/*
 * Drives the CMD/CNS editor window the way a user does, then compares what the fields show with
 * what the commands and constants documents hold and with the bytes that are saved. Text typed
 * into a field reaches the document when the field loses the focus or on saving, so most tests
 * type, leave the field and then read the document. The answer for a file dialog has to be set
 * before the click that opens it. The two documents have separate undo stacks and modified states,
 * while the window, the services and the temporary directory are shared by a whole test.
 */
#include "AppTesting.h"
#include "CommandEditorTesting.h"
#include "Corpus.h"
#include "TestMain.h"

#include "app/commands/TForm9.h"
#include "app/documents/CommandsDocument.h"
#include "app/documents/ConstantsDocument.h"
#include "core/common/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QUndoStack>

using namespace tessaron;
using namespace tessaron::app;
using namespace tessaron::testing;

namespace {

// A file that cannot be opened reads as empty, so a check that some text is in it fails instead of
// stopping the program.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed open or a short write ends the whole test program through qFatal: a test that went on
// with half an input file would fail later for a misleading reason.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
}

}  // namespace

// Qt runs the private slots as tests, and a slot named with _data supplies the rows for the test
// it is named after. The helpers above the slots only shorten calls to the editor under test,
// which shows its window when shown() is called.
class CommandsEditorTest : public QObject {
    Q_OBJECT

    CommandEditorUnderTest editor_;
    // Lives as long as the test object, not one test, so a name used twice, such as long.cns, is
    // the same file written over.
    QTemporaryDir dir_;

    TForm9& shown() { return editor_.show(); }
    // Without a type given the control comes back as a plain QWidget, which is enough to set or
    // query the focus.
    template <class T = QWidget>
    T* control(const char* name) {
        return editor_.control<T>(name);
    }
    QString text(const char* name) { return editor_.text(name); }
    void click(const char* button) { editor_.click(button); }
    void type(const char* field, const QString& typed, bool replace = true) { editor_.type(field, typed, replace); }
    // A QVERIFY2 that fails here returns from this helper alone: the test is marked as failed,
    // with the field's name as the message, but its next lines still run.
    void leave(const char* field) { QVERIFY2(editor_.leave(field), field); }
    // Writes the file only when content is given. The default is a null array, so
    // file("missing.cmd") is just a path to a file that does not exist, and file("life.cns") after
    // the file was written gives its path again without touching it.
    QString file(const char* name, const QByteArray& content = {}) {
        const QString path = dir_.filePath(name);
        if (!content.isNull()) writeAll(path, content);
        return path;
    }
    CommandsDocument& cmd() { return editor_.window().commands(); }
    ConstantsDocument& cns() { return editor_.window().constants(); }

private slots:
    // Qt calls this after each test and after each data row, so every one starts with a new editor
    // and with services in their first state.
    void cleanup() {
        editor_.reset();
        resetServices();
    }

    void startsWithOneEmptyRecordOnEveryLevel() {
        TForm9& w = shown();
        QCOMPARE(w.windowTitle(), QString("CMD/CNS Editor"));
        QCOMPARE(w.size(), QSize(652, 549));
        QCOMPARE(control<QTabWidget>("PageControl1")->tabText(0), QString("CMD"));
        QCOMPARE(control<QTabWidget>("PageControl1")->tabText(1), QString("CNS"));
        // In the order of this list the counters belong to the commands, the CMD statedefs, their
        // states, the CNS statedefs and their states.
        for (const char* counter : {"Label17", "Label2", "Label6", "Label16", "Label19"})
            QCOMPARE(text(counter), QString("1 / 1"));
        for (const char* empty : {"Edit14", "Edit15", "Edit16", "Edit2", "Edit3", "Memo1", "FullFileNameCMD", "Edit10",
                                  "Memo3", "Edit7", "Edit8", "Memo2", "FullFileNameCNS", "ValorEd"})
            QVERIFY2(text(empty).isEmpty(), empty);
        for (const char* zero : {"Edit1", "Edit4", "Edit6"}) QCOMPARE(text(zero), QString("0"));
        QVERIFY(!control<QCheckBox>("CheckBox1")->isChecked());
        QCOMPARE(control<QComboBox>("ConstBox")->currentText(), QString("[Data]"));
        QVERIFY(!control<QComboBox>("ConstBox")->isEnabled());
        QVERIFY(!control<QLabel>("Label12")->isEnabled());
        QVERIFY(!control<QLineEdit>("ValorEd")->isEnabled());
        QVERIFY(!cns().cns().HasConstants);
        // The document itself holds the one empty record the counters show, equal to a
        // default-constructed one; it is not something the window makes up.
        QCOMPARE(cmd().cmd().Comandos, std::vector<TComando>{TComando{}});
        QCOMPARE(cmd().statedef(0).States.size(), std::size_t(1));
        QCOMPARE(cns().statedef(0).States.size(), std::size_t(1));
        QVERIFY(!cmd().isModified() && !cns().isModified());
    }

    // Each row names the two buttons, the counter and one field of a level, a text to type there,
    // and what the field shows for a new record: "0" for the statedef's number, nothing for the
    // text fields.
    void plusAndMinusOnEachLevel_data() {
        QTest::addColumn<QString>("plus");
        QTest::addColumn<QString>("minus");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("fresh");
        QTest::newRow("command") << "BitBtn32" << "BitBtn33" << "Label17" << "Edit14" << "QCF_x" << "";
        QTest::newRow("CMD statedef") << "BitBtn1" << "BitBtn2" << "Label2" << "Edit1" << "-1" << "0";
        QTest::newRow("CMD state") << "BitBtn3" << "BitBtn4" << "Label6" << "Edit3" << "ChangeState" << "";
        QTest::newRow("CNS statedef") << "BitBtn5" << "BitBtn6" << "Label16" << "Edit10" << "S" << "";
        QTest::newRow("CNS state") << "BitBtn7" << "BitBtn8" << "Label19" << "Edit7" << "2" << "";
    }
    // For the command row: "QCF_x" is typed, plus gives an empty record at 2 / 2, minus returns to
    // 1 / 1 with "QCF_x" back in the field, and a second minus empties the field while the counter
    // stays at 1 / 1.
    void plusAndMinusOnEachLevel() {
        QFETCH(QString, plus);
        QFETCH(QString, minus);
        QFETCH(QString, counter);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, fresh);
        shown();
        // The field's parent is its page of the tab control. The page has to be in front before
        // typing, since a widget on a hidden page cannot take the focus.
        control<QTabWidget>("PageControl1")->setCurrentWidget(control(qPrintable(field))->parentWidget());
        // Keeps the Latin-1 bytes alive for all the calls below; the pointer qPrintable gives is
        // good only within its own expression.
        const QByteArray f = field.toLatin1();
        type(f, typed);
        // "+" takes the focus, so the field stores what was typed first.
        click(qPrintable(plus));
        QCOMPARE(text(qPrintable(counter)), QString("2 / 2"));
        QCOMPARE(text(f), fresh);
        click(qPrintable(minus));
        QCOMPARE(text(qPrintable(counter)), QString("1 / 1"));
        QCOMPARE(text(f), typed);
        // The only record is cleared, not removed.
        click(qPrintable(minus));
        QCOMPARE(text(qPrintable(counter)), QString("1 / 1"));
        QCOMPARE(text(f), fresh);
    }

    // With "a" and "c" in the list and "a" shown, plus puts the new record at index 1, so "b"
    // lands between them and not at the end.
    void theNewRecordStandsAfterTheCurrentOne() {
        shown();
        type("Edit14", "a");
        click("BitBtn32");
        type("Edit14", "c");
        leave("Edit14");
        // The scroll bar counts from 0 and the counter from 1: value 0 is the record shown as 1 /
        // n.
        control<QScrollBar>("SelCMD")->setValue(0);
        click("BitBtn32");
        type("Edit14", "b");
        leave("Edit14");
        QCOMPARE(text("Label17"), QString("2 / 3"));
        std::vector<std::string> names;
        // The order is read from the document, as the fields show just one record at a time.
        for (const TComando& c : cmd().cmd().Comandos) names.push_back(c.Nome);
        QCOMPARE(names, (std::vector<std::string>{"a", "b", "c"}));
        // Removing the first shows the new first one.
        control<QScrollBar>("SelCMD")->setValue(0);
        click("BitBtn33");
        QCOMPARE(text("Label17"), QString("1 / 2"));
        QCOMPARE(text("Edit14"), QString("b"));
    }

    void theOnlyStateIsClearedWithItsTriggers() {
        shown();
        type("Edit2", "Run");
        type("Edit3", "ChangeState");
        type("Edit4", "100");
        type("Memo1", "trigger1 = command = \"FF\"\nvalue = 100");
        leave("Memo1");
        // The memo's line feeds are stored as CR LF, and the last line gets an ending too,
        // although none was typed.
        QCOMPARE(cmd().state(0, 0).Triggers, std::string("trigger1 = command = \"FF\"\r\nvalue = 100\r\n"));
        QCOMPARE(cmd().state(0, 0).Valor, 100);
        click("BitBtn4");
        // Compares the whole state, so a member that has no field here would also have to be back
        // at its default.
        QCOMPARE(cmd().state(0, 0), TST{});
        for (const char* empty : {"Edit2", "Edit3", "Memo1"}) QVERIFY2(text(empty).isEmpty(), empty);
        QCOMPARE(text("Edit4"), QString("0"));
        // A new statedef comes with one new state.
        type("Edit1", "-1");
        click("BitBtn1");
        QCOMPARE(text("Label2"), QString("2 / 2"));
        QCOMPARE(text("Label6"), QString("1 / 1"));
        QCOMPARE(cmd().statedef(1).States.size(), std::size_t(1));
        QCOMPARE(cmd().statedef(0).Numero, -1);
    }

    // The commands' stack holds four steps: the number -1, the new statedef, the name "second" and
    // the new state. They are undone one by one, and each time the window has to move to the
    // record concerned.
    void undoShowsTheRecordItWasAbout() {
        shown();
        type("Edit1", "-1");
        click("BitBtn1");  // statedef 2 / 2
        type("Edit2", "second");
        click("BitBtn3");  // its state 2 / 2
        // Moves the window to statedef 1 / 2, so the first undo has to bring back 2 / 2 by itself;
        // without this the check would pass with no move at all.
        control<QScrollBar>("SelSTDef")->setValue(0);
        QVERIFY(cmd().isModified());
        QUndoStack& history = *cmd().undoStack();
        history.undo();  // the new state goes, and the window shows its statedef
        QCOMPARE(text("Label2"), QString("2 / 2"));
        QCOMPARE(text("Label6"), QString("1 / 1"));
        QCOMPARE(text("Edit2"), QString("second"));
        history.undo();
        QVERIFY(text("Edit2").isEmpty());
        history.undo();  // the statedef goes
        QCOMPARE(text("Label2"), QString("1 / 1"));
        QCOMPARE(text("Edit1"), QString("-1"));
        // The fourth undo takes back the number typed first. The stack is then where it began,
        // which is why the document no longer counts as modified.
        history.undo();
        QCOMPARE(text("Edit1"), QString("0"));
        QVERIFY(!cmd().isModified());
        history.redo();
        QCOMPARE(text("Edit1"), QString("-1"));
        // Undoing the tick unticks the box and shuts the list.
        QTest::mouseClick(control<QCheckBox>("CheckBox1"), Qt::LeftButton);
        // The tick belongs to the constants document, so it is undone on that document's stack;
        // the commands' steps above are not affected.
        cns().undoStack()->undo();
        QVERIFY(!control<QCheckBox>("CheckBox1")->isChecked());
        QVERIFY(!control<QComboBox>("ConstBox")->isEnabled());
        QVERIFY(!cns().cns().HasConstants);
    }

    void anEmptiedTimeWritesNoTimeLine() {
        Dialogs dialogs;
        shown();
        type("Edit14", "x");
        type("Edit15", "~D, DF, F, x");
        type("Edit16", "20");
        leave("Edit16");
        QCOMPARE(cmd().command(0).Tempo, 20);
        type("Edit16", "");
        leave("Edit16");
        // An emptied time is stored as NoTime, not as 0, and that is what lets the writer leave
        // the line out.
        QCOMPARE(cmd().command(0).Tempo, NoTime);
        // The field being typed in is stored by saving, although the button leaves it the focus.
        type("Edit15", "a");
        const QString saved = file("notime.cmd");
        dialogs.choose("SavCMD", {saved});
        click("SpeedButton3");
        QVERIFY(control<QLineEdit>("Edit15")->hasFocus());
        const QByteArray written = readAll(saved);
        // The blank line follows the command line directly, which shows that no time line was
        // written between them.
        QVERIFY(written.contains("[Command]\r\nname = \"x\"\r\ncommand = a\r\n\r\n"));
        QVERIFY(!written.contains("time"));
        QCOMPARE(text("FullFileNameCMD"), saved);
        QVERIFY(!cmd().isModified());
        // What was saved is offered by the open dialog, until "Novo".
        click("SpeedButton2");
        QCOMPARE(dialogs.offeredFile.value("AbrCMD"), saved);
        click("NovoButtonCMD");
        QVERIFY(text("FullFileNameCMD").isEmpty());
        // With no file chosen for saving and the path cleared, neither dialog may still offer the
        // name from before "Novo"; the document is back to its one empty command.
        dialogs.choose("SavCMD", {});
        click("SpeedButton2");
        click("SpeedButton3");
        QVERIFY(!dialogs.offeredFile.value("AbrCMD").endsWith(".cmd"));
        QVERIFY(!dialogs.offeredFile.value("SavCMD").endsWith(".cmd"));
        QCOMPARE(cmd().cmd().Comandos, std::vector<TComando>{TComando{}});
    }

    // The check has two stages: keys that cannot be part of a whole number are dropped while
    // typing, and the finished text is tested when the field is left. A refused text gives a
    // message and the document keeps its value.
    void numberFieldsRefuseWhatIsNoNumber() {
        Messages messages;
        shown();
        control<QLineEdit>("Edit4")->end(false);  // after the 0 shown, where a click there puts it
        // "a" and "." are dropped and "1" and "2" go in behind the 0, giving "012".
        QTest::keyClicks(control<QLineEdit>("Edit4"), "1a.2");
        QCOMPARE(text("Edit4"), QString("012"));
        // The minus passes the key filter even behind a digit, so "1-" gets into the field and is
        // refused only on leaving it.
        type("Edit4", "1-");
        leave("Edit4");
        QCOMPARE(messages.texts, QStringList{QString::fromUtf8("'1-' não é um valor inteiro válido.")});
        QCOMPARE(cmd().state(0, 0).Valor, 0);
        // Empty is refused here as well, with a second message, unlike the time field Edit16,
        // where empty has a meaning of its own.
        type("Edit1", "");
        leave("Edit1");
        QCOMPARE(messages.texts.size(), 2);
        QCOMPARE(cmd().statedef(0).Numero, 0);
    }

    // Section names and the empty separators are entries too and count in the index. Other tests
    // pick by these positions, such as 1 for life, 37 for run fwd y and 60 for yaccel, so a change
    // to the list moves those numbers.
    void constBoxListsEveryConstant() {
        shown();
        const QStringList expected = {
            "[Data]", "life", "attack", "defence", "fall defence up", "liedown time", "airjuggle", "sparkno",
            "guard sparkno", "KO echo", "volume", "IntPersistIndex", "FloatPersistIndex", "", "[Size]", "xscale",
            "yscale", "ground back", "ground front", "air back", "air front", "height", "attack dist",
            "proj attack dist", "proj doscale", "head pos x", "head pos y", "mid pos x", "mid pos y", "shadowoffset",
            "draw offset x", "draw offset y", "", "[Velocity]", "walk fwd", "walk back", "run fwd x", "run fwd y",
            "run back x", "run back y", "jump neu x", "jump neu y", "jump back x", "jump back y", "jump fwd x",
            "jump fwd y", "runjump back x", "runjump back y", "runjump fwd x", "runjump fwd y", "airjump neu x",
            "airjump neu y", "airjump back x", "airjump back y", "airjump fwd x", "airjump fwd y", "", "[Movement]",
            "airjump num", "airjump height", "yaccel", "stand friction", "crouch friction"};
        auto* box = control<QComboBox>("ConstBox");
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        QCOMPARE(items, expected);
        QVERIFY(!box->isEditable());
    }

    void constantValuesAndTheDecimalFilter() {
        shown();
        control<QTabWidget>("PageControl1")->setCurrentIndex(1);
        QTest::mouseClick(control<QCheckBox>("CheckBox1"), Qt::LeftButton);
        QVERIFY(cns().cns().HasConstants);
        auto* box = control<QComboBox>("ConstBox");
        auto* valor = control<QLineEdit>("ValorEd");
        QVERIFY(box->isEnabled() && !valor->isEnabled());
        // setCurrentIndex does not emit activated, which Qt sends only for a choice made by the
        // user, so the signal is emitted by hand. The focus goes to the box first, as it would
        // with a click.
        auto pick = [&](int index) {
            box->setFocus();
            box->setCurrentIndex(index);
            emit box->activated(index);
        };
        pick(37);  // run fwd y
        QVERIFY(valor->isEnabled() && control<QLabel>("Label13")->isEnabled());
        QCOMPARE(valor->text(), QString::fromStdString(numbers::formatDouble(cns().cns().Velocity.RunFwdY)));
        // A decimal entry takes one point; the second is dropped, which turns "-1.5.2" into
        // "-1.52".
        type("ValorEd", "-1.5.2");
        QCOMPARE(valor->text(), QString("-1.52"));
        leave("ValorEd");
        QCOMPARE(cns().cns().Velocity.RunFwdY, -1.52);
        // The neighbouring x value must still be its default: an index that is off by one would
        // store the number there.
        QCOMPARE(cns().cns().Velocity.RunFwdX, TCNSVelocity{}.RunFwdX);
        // Unlike the whole-number fields of the other page, an emptied constant becomes 0, both in
        // the field and in the document.
        type("ValorEd", "");
        leave("ValorEd");
        QCOMPARE(valor->text(), QString("0"));
        QCOMPARE(cns().cns().Velocity.RunFwdY, 0.0);
        // A whole-number entry takes no point.
        pick(1);  // life
        QCOMPARE(valor->text(), QString("1000"));
        // The same field now filters for a whole number, so the point is lost and "9.5" becomes
        // 95, not 9 or 10.
        type("ValorEd", "9.5");
        QCOMPARE(valor->text(), QString("95"));
        leave("ValorEd");
        QCOMPARE(cns().cns().Data.Life, 95);
        QCOMPARE(valor->maxLength(), 9);
        // A section's name shows no value.
        pick(14);
        QVERIFY(!valor->isEnabled() && valor->text().isEmpty());
        pick(60);  // yaccel
        QCOMPARE(valor->text(), QString("0.44"));
        // The scales are decimals: a character drawn at half size stays so.
        pick(15);  // xscale
        type("ValorEd", "0.5");
        leave("ValorEd");
        QCOMPARE(cns().cns().Size.Xscale, 0.5);
    }

    // Leaving the value field without typing stores nothing: a value longer
    // than the field's nine characters, shown cut, keeps all its digits.
    void leavingTheValueFieldUntypedKeepsTheValue() {
        shown();
        QVERIFY(editor_.window().OpenCNS(file("long.cns", "[Movement]\r\nyaccel = 0.444444444444\r\n")));
        auto* box = control<QComboBox>("ConstBox");
        box->setFocus();
        box->setCurrentIndex(60);  // yaccel
        emit box->activated(60);
        // Nine characters are "0." and seven digits, while the file's value has twelve.
        QCOMPARE(text("ValorEd"), QString("0.4444444"));
        control("ValorEd")->setFocus();
        QVERIFY(control("ValorEd")->hasFocus());
        leave("ValorEd");
        QCOMPARE(cns().cns().Movement.Yaccel, 0.444444444444);
        QVERIFY(!cns().isModified());
        // The modified state alone could hide a step that stored an equal value, so the stack has
        // to be empty too.
        QCOMPARE(cns().undoStack()->count(), 0);
        // Typed, the value is stored as it stands.
        type("ValorEd", "0.5");
        leave("ValorEd");
        QCOMPARE(cns().cns().Movement.Yaccel, 0.5);
    }

    // A state whose value line is an expression shows 0 and keeps the
    // expression through a pass over the field; a number typed replaces it,
    // and undo brings it back.
    void aValueTypedReplacesAnExpressionUntilUndone() {
        Dialogs dialogs;
        Messages messages;
        shown();
        QVERIFY(editor_.window().OpenCMD(file("cond.cmd", "[Statedef -1]\r\n[State -1, a]\r\ntype = ChangeState\r\n"
                                                          "value = Cond(random < 300,218,200)\r\ntrigger1 = ctrl\r\n")));
        QCOMPARE(messages.texts.size(), 1);  // the line that is no whole number
        QCOMPARE(text("Edit4"), QString("0"));
        const QString saved = file("saved.cmd");
        // Sets the dialog's answer again for each save and returns the bytes just written, so the
        // same file can be compared before the edit, after it and after the undo.
        auto save = [&] {
            dialogs.choose("SavCMD", {saved});
            click("SpeedButton3");
            return readAll(saved);
        };
        // Focus in and out with no typing: the 0 shown must not be stored over the expression.
        control("Edit4")->setFocus();
        leave("Edit4");
        QVERIFY(save().contains("type = ChangeState\r\nvalue = Cond(random < 300,218,200)\r\ntrigger1 = ctrl\r\n"));
        type("Edit4", "5");
        leave("Edit4");
        QByteArray written = save();
        // The number takes the place of the expression on the same line, and the lines before and
        // after it keep their order.
        QVERIFY(written.contains("type = ChangeState\r\nvalue = 5\r\ntrigger1 = ctrl\r\n"));
        QVERIFY(!written.contains("Cond("));
        cmd().undoStack()->undo();
        QCOMPARE(text("Edit4"), QString("0"));
        QVERIFY(save().contains("value = Cond(random < 300,218,200)\r\n"));
    }

    // A value wider than its field is shown from its start, on both pages,
    // when a file is opened and when another record is shown.
    void longValuesShowTheirStart() {
        shown();
        const QByteArray command = "~D, DF, F, D, DF, F, D, DF, F, D, DF, F, D, DF, F, D, DF, F, x+y+z+a+b+c";
        const QByteArray type = "ChangeStateChangeStateChangeStateChangeStateChangeState";
        QVERIFY(editor_.window().OpenCMD(file("long.cmd", "[Command]\r\nname = \"a\"\r\ncommand = " + command +
                                                             "\r\n[Command]\r\nname = \"b\"\r\ncommand = x, " +
                                                             command + "\r\n[Statedef -1]\r\n[State -1, a]\r\ntype = " +
                                                             type + "\r\nvalue = 1\r\n")));
        QVERIFY(editor_.window().OpenCNS(file("long.cns", "[Statedef 0]\r\ntype = " + type + "\r\n[State 0, a]\r\ntype = " +
                                                             type + "\r\n")));
        auto showsItsStart = [&](const char* name) {
            auto* field = control<QLineEdit>(name);
            // Makes sure the text really is wider than the field. In a wider field the start would
            // be visible anyway and the test would prove nothing.
            QVERIFY2(field->fontMetrics().horizontalAdvance(field->text()) > field->width(), name);
            QVERIFY2(field->cursorPosition() == 0, name);
        };
        for (const char* name : {"Edit15", "Edit3", "Edit10", "Edit8"}) showsItsStart(name);
        control<QTabWidget>("PageControl1")->setCurrentIndex(0);
        // Shows the second command by the scroll bar, the other way a long text gets into the
        // field besides opening a file.
        control<QScrollBar>("SelCMD")->setValue(1);
        QCOMPARE(text("Edit14"), QString("b"));
        showsItsStart("Edit15");
    }

    // Unticking leaves the four constant sections out of the saved file but keeps their values in
    // the document, so ticking the box again brings back life = 900 and not the default 1000.
    void untickingTheConstantsSavesWithoutThem() {
        Dialogs dialogs;
        shown();
        const QString source = file("c.cns", "[Data]\r\nlife = 900\r\n[Size]\r\n[Velocity]\r\n[Movement]\r\nyaccel = .5\r\n\r\n"
                                             "[Statedef 0]\r\ntype = S\r\n\r\n[State 0, 1]\r\ntype = VelSet\r\nx = 0\r\n");
        QVERIFY(editor_.window().OpenCNS(source));
        QVERIFY(control<QCheckBox>("CheckBox1")->isChecked());
        QTest::mouseClick(control<QCheckBox>("CheckBox1"), Qt::LeftButton);
        QVERIFY(!control<QComboBox>("ConstBox")->isEnabled());
        const QString without = file("without.cns");
        dialogs.choose("SavCNS", {without});
        click("SpeedButton6");
        const QByteArray written = readAll(without);
        for (const char* section : {"[Data]", "[Size]", "[Velocity]", "[Movement]", "life"})
            QVERIFY2(!written.contains(section), section);
        QVERIFY(written.contains("[Statedef 0]\r\ntype = S\r\n"));
        // Ticked again, they come back with their values.
        QTest::mouseClick(control<QCheckBox>("CheckBox1"), Qt::LeftButton);
        const QString with = file("with.cns");
        dialogs.choose("SavCNS", {with});
        click("SpeedButton6");
        const QByteArray again = readAll(with);
        QVERIFY(again.contains("[Data]\r\nlife = 900\r\n"));
        // The source has ".5"; a number is written in its normal form, with the 0 before the
        // point.
        QVERIFY(again.contains("yaccel = 0.5\r\n"));
    }

    void openingReturnsTheListToItsFirstEntry() {
        shown();
        control<QTabWidget>("PageControl1")->setCurrentIndex(0);
        QTest::mouseClick(control<QCheckBox>("CheckBox1"), Qt::LeftButton);
        auto* box = control<QComboBox>("ConstBox");
        box->setCurrentIndex(1);
        emit box->activated(1);
        QCOMPARE(text("ValorEd"), QString("1000"));
        // Hidden so that opening a file has to show the window again. Each open also turns to its
        // own page: index 1 for a CNS file, index 0 for a CMD file.
        editor_.window().hide();
        QVERIFY(editor_.window().OpenCNS(file("life.cns", "[Data]\r\nlife = 700\r\n")));
        // With the list back on "[Data]", a section name, the value field is empty and disabled,
        // so the 1000 shown for the old document cannot stay in view.
        QCOMPARE(box->currentIndex(), 0);
        QVERIFY(text("ValorEd").isEmpty() && !control<QLineEdit>("ValorEd")->isEnabled());
        QVERIFY(editor_.window().isVisible());
        QCOMPARE(control<QTabWidget>("PageControl1")->currentIndex(), 1);
        QCOMPARE(text("FullFileNameCNS"), file("life.cns"));
        QVERIFY(editor_.window().OpenCMD(file("one.cmd", "[Command]\r\nname = \"a\"\r\ncommand = x\r\n")));
        QCOMPARE(control<QTabWidget>("PageControl1")->currentIndex(), 0);
    }

    void aFileWithEmptyLevelsIsShownWithOneEmptyRecordThatIsNotWritten() {
        Dialogs dialogs;
        shown();
        // Constants only, and a statedef without states.
        QVERIFY(editor_.window().OpenCNS(file("only.cns", "[Data]\r\nlife = 800\r\n")));
        QCOMPARE(text("Label16"), QString("1 / 1"));
        QCOMPARE(text("Label19"), QString("1 / 1"));
        QVERIFY(editor_.window().OpenCMD(file("nocmd.cmd", "[Statedef -1]\r\n")));
        QCOMPARE(text("Label17"), QString("1 / 1"));
        QCOMPARE(text("Label6"), QString("1 / 1"));
        QVERIFY(text("Edit14").isEmpty());
        const QString cmdOut = file("nocmd.out.cmd");
        dialogs.choose("SavCMD", {cmdOut});
        click("SpeedButton3");
        QVERIFY(!readAll(cmdOut).contains("[Command]"));
        // The space after "State" matters: without it the text would also match "[Statedef -1]",
        // which has to be in the file.
        QVERIFY(!readAll(cmdOut).contains("[State "));
        QVERIFY(readAll(cmdOut).contains("[Statedef -1]"));
        const QString cnsOut = file("only.out.cns");
        dialogs.choose("SavCNS", {cnsOut});
        click("SpeedButton6");
        QVERIFY(readAll(cnsOut).contains("life = 800"));
        QVERIFY(!readAll(cnsOut).contains("[Statedef"));
        // Once it holds something, it is written.
        control<QTabWidget>("PageControl1")->setCurrentIndex(1);
        type("Edit10", "S");
        click("SpeedButton6");
        // The record shown for the empty level has number 0, and that number heads the statedef
        // once its type is filled in.
        QVERIFY(readAll(cnsOut).contains("[Statedef 0]\r\ntype = S\r\n"));
    }

    // A failed open returns false and gives one message. The unsaved name "kept" must survive it,
    // and the path label must not take the name of the missing file.
    void aFileThatCannotBeReadLeavesTheDocument() {
        Messages messages;
        shown();
        type("Edit14", "kept");
        leave("Edit14");
        QVERIFY(!editor_.window().OpenCMD(file("missing.cmd")));
        QCOMPARE(messages.texts.size(), 1);
        QCOMPARE(text("Edit14"), QString("kept"));
        QVERIFY(text("FullFileNameCMD").isEmpty());
        QVERIFY(!editor_.window().OpenCNS(file("missing.cns")));
        QCOMPARE(messages.texts.size(), 2);
    }

    void linesThatCannotBeReadAreReportedByNumber() {
        Messages messages;
        shown();
        // "soon" is no number, yet the open succeeds: such a line is reported and skipped, it does
        // not make the file unreadable.
        QVERIFY(editor_.window().OpenCMD(file("bad.cmd", "[Command]\r\nname = \"a\"\r\ncommand = x\r\ntime = soon\r\n"
                                                 "[Command]\r\nname = \"b\"\r\ncommand = y\r\n")));
        QCOMPARE(messages.texts,
                 QStringList{QString::fromUtf8("Aviso:\r\n\r\nHá um erro na linha 1.\r\nO erro será ignorado.")});
        QCOMPARE(text("Edit14"), QString("b"));
    }

    // Every command and constants file of the corpus, opened in its tab and
    // saved with "Salvar..." untouched, is written as its document writes it:
    // nothing the tab shows (the empty record of an empty level, a field
    // shown cut) changes what is saved.
    void everyCorpusFileSavesFromItsTabAsItsDocumentWritesIt() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        Messages messages;
        Dialogs dialogs;
        shown();
        const QStringList files = corpusFilesDeep({"*.cmd", "*.cns", "*.st"});
        // Guards against a search that finds few files or none, in which case the loop would pass
        // without checking much.
        QVERIFY(files.size() >= 8);
        for (const QString& source : files) {
            // Files ending in .st are opened, saved and compared as constants files, like the .cns
            // ones.
            const bool commands = source.endsWith(".cmd");
            QVERIFY2(commands ? editor_.window().OpenCMD(source) : editor_.window().OpenCNS(source), qPrintable(source));
            // The first field of each page has the focus, as after a click into it.
            control(commands ? "Edit15" : "ValorEd")->setFocus();
            const QString saved = file(commands ? "saved.cmd" : "saved.cns");
            dialogs.choose(commands ? "SavCMD" : "SavCNS", {saved});
            click(commands ? "SpeedButton3" : "SpeedButton6");
            // The expected text comes from a fresh document that never saw the window. The source
            // itself would not do, since saving normalises it, for example ".5" to "0.5".
            const std::string text = readAll(source).toStdString();
            std::string written;
            if (commands) {
                TCMD doc;
                doc.LoadFromText(text);
                written = doc.SaveToText();
            } else {
                TCNS doc;
                doc.LoadFromText(text);
                written = doc.SaveToText();
            }
            // Compared whole, with the file's path as the message; a failure ends the test at the
            // first file that differs.
            QVERIFY2(readAll(saved).toStdString() == written, qPrintable(source));
        }
    }

    void kfmReadsBackAsItWasSaved() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        Messages messages;
        Dialogs dialogs;
        shown();
        QVERIFY(editor_.window().OpenCMD(corpusFile("kfm/kfm.cmd")));
        QVERIFY(editor_.window().OpenCNS(corpusFile("kfm/kfm.cns")));
        QCOMPARE(text("Label17"), QString("1 / %1").arg(cmd().cmd().Comandos.size()));
        // These are copies, not references: opening the saved files below replaces what the
        // documents hold.
        const TCMD openedCmd = cmd().cmd();
        const TCNS openedCns = cns().cns();
        dialogs.choose("SavCMD", {file("kfm.cmd")});
        dialogs.choose("SavCNS", {file("kfm.cns")});
        click("SpeedButton3");
        click("SpeedButton6");
        QVERIFY(editor_.window().OpenCMD(file("kfm.cmd")));
        QVERIFY(editor_.window().OpenCNS(file("kfm.cns")));
        QVERIFY(messages.texts.isEmpty());
        // Our header lines become the first block's comment; the rest is as it was.
        TCMD cmdAgain = cmd().cmd();
        TCNS cnsAgain = cns().cns();
        // Puts the first read's comment back into the second read's first command, and likewise
        // for the Data section, so that the comparisons below can cover all the rest of both
        // documents.
        cmdAgain.Comandos[0].Comentario = openedCmd.Comandos[0].Comentario;
        cnsAgain.Data.Comentario = openedCns.Data.Comentario;
        QVERIFY(cmdAgain == openedCmd);
        QVERIFY(cnsAgain == openedCns);
    }
};

QObject* makeCommandsUndoTest();

// Gives this program its main function, which runs the tests of both objects.
TESSARON_APP_TEST_MAIN(new CommandsEditorTest, makeCommandsUndoTest())
#include "CommandsEditorTest.moc"
