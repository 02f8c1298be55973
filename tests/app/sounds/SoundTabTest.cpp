/*
 * Drives the sound tab through its named controls and actions, as a user would, and checks the
 * document, labels, undo history and files that result. Most tests write a small sound file with
 * soundFile(), load it with open(), pick a sound with select() and then trigger an action.
 * Messages and Dialogs stand in for message boxes and file choosers, so answers and chosen files
 * must be set before the action that needs them. The window is dropped after each test, while the
 * temporary folder is shared by all of them.
 */
#include "AppTesting.h"
#include "Corpus.h"
#include "MainWindowTesting.h"
#include "RiffTesting.h"
#include "TestMain.h"

#include "app/documents/SoundDocument.h"
#include "app/mainwindow/TForm1.h"
#include "app/shell/TNoteBook.h"
#include "app/sounds/SNDTab.h"
#include "app/sounds/SoundPlayer.h"
#include "app/sounds/SoundWaveform.h"
#include "app/workspace/Workspace.h"
#include "core/common/FileIO.h"
#include "core/sounds/WaveformImage.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSoundEffect>
#include <QToolButton>
#include <QUndoStack>

using namespace tessaron;
using namespace tessaron::app;
using namespace tessaron::testing;

namespace {

// A WAV file of PCM (format 1) or another encoding, with the samples given.
Bytes wavOf(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, const Bytes& samples,
            std::uint16_t format = 1) {
    Bytes fmt;
    ByteWriter o(fmt);
    // The WAV format fixes the order and width of these fields, so the writes may not be
    // rearranged.
    o.u16(format);
    o.u16(channels);
    o.u32(rate);
    // Bytes per second, then bytes per frame. Stereo at 22050 Hz with 16 bits gives 22050 * 2 * 2
    // = 88200 and 2 * 2 = 4.
    o.u32(rate * channels * bits / 8);
    o.u16(std::uint16_t(channels * bits / 8));
    o.u16(bits);
    return riffFile("WAVE", {{"fmt ", fmt}, {"data", samples}});
}

// Fills bytes with a pattern that depends on the seed and wraps at 256: seed 1 gives 1, 14, 27 and
// so on. Sounds with different seeds differ from their first byte, so mixed-up data shows in a
// comparison.
Bytes tone(std::size_t bytes, std::uint8_t seed) {
    Bytes b(bytes);
    for (std::size_t i = 0; i < bytes; ++i) b[i] = std::uint8_t(i * 13 + seed);
    return b;
}

// Taken from the default colours, so the pixel checks hold as long as the widget draws with those
// defaults.
const QRgb kWave = WaveformColours().wave;
const QRgb kBackground = WaveformColours().background;

}  // namespace

class SoundTabTest : public QObject {
    Q_OBJECT

    MainWindowUnderTest main_;
    // Lives as long as the test object, so files stay from one test to the next and a repeated
    // name is written over.
    QTemporaryDir dir_;

    TForm1& shown() { return main_.show(); }
    Workspace& ws() { return main_.ws(); }
    template <class T = QWidget>
    T* control(const char* name) {
        return main_.control<T>(name);
    }
    void trigger(const char* action) { control<QAction>(action)->trigger(); }

    SoundDocument& doc() { return ws().sounds(); }
    SNDTab* tab() { return control<SNDTab>("SNDTab"); }
    QString text(const char* label) { return control<QLabel>(label)->text(); }
    // Goes through the scroll bar, which signals a change only when its value differs; selecting
    // the index already shown does nothing.
    void select(int index) { control<QScrollBar>("SelSom")->setValue(index); }

    QString file(const QString& name, const Bytes& bytes) {
        const QString path = dir_.filePath(name);
        writeFileAtomic(path, bytes);
        return path;
    }
    // A sound file of n sounds whose sound i has group i, sample 10 + i and
    // its own short mono sample; the sounds listed in `empty` have no data.
    QString soundFile(int n, std::initializer_list<int> empty = {}) {
        // For i = 2 the sound has group 2, sample 12 and 22 data bytes, so position, numbers and
        // contents can each be told from those of its neighbours.
        TSND snd;
        for (int i = 0; i < n; ++i) {
            TSNDSound s;
            s.Group = i;
            s.Sample = 10 + i;
            // A sound listed as empty keeps its Data unset, which is not the same as a WAV file
            // without samples.
            if (std::find(empty.begin(), empty.end(), i) == empty.end())
                s.Data = wavOf(1, 11025, 8, tone(20 + std::size_t(i), std::uint8_t(i)));
            snd.Sounds.push_back(std::move(s));
        }
        // Named by the count alone: soundFile(3) is sounds3.snd every time, a name that the
        // question about unsaved changes is later compared with.
        const QString path = dir_.filePath(QString("sounds%1.snd").arg(n));
        snd.SaveToFile(path);
        return path;
    }
    // A failed check here returns from this helper only. The test is marked as failed but carries
    // on with whatever is loaded.
    void open(const QString& path) { QVERIFY(main_.window().openers().OpenSND(path)); }
    // setText bypasses the keyboard, so texts that could not be typed can be tried as well. The
    // Return key then makes the field store its value.
    void enter(const char* field, const QString& value) {
        auto* edit = control<QLineEdit>(field);
        edit->setText(value);
        QTest::keyClick(edit, Qt::Key_Return);
    }

private slots:
    void cleanup() {
        main_.reset();
        resetServices();
    }

    void startsWithOneSoundWithoutData() {
        shown();
        QCOMPARE(doc().count(), 1);
        QVERIFY(!doc().sound(0).HasData());
        QCOMPARE(text("ArqNomeSND"), QString("Sons:"));
        // The label shows the current position and the last one, both counted from 0, so a list of
        // one sound reads "0 / 0".
        QCOMPARE(text("Label10"), QString("0 / 0"));
        QCOMPARE(text("Label16"), QString());
        QCOMPARE(control<QLineEdit>("GrupoNoSnd")->text(), QString("0"));
        QCOMPARE(control<QGroupBox>("GroupBox1")->title(), QString::fromUtf8(" Informações sobre o Som: "));
        QCOMPARE(control<QToolButton>("BitBtn14")->toolTip(), QString("Novo Som"));
        QCOMPARE(control<QPushButton>("BitBtn28")->text(), QString("Tocar com Loop"));
        QVERIFY(control<SoundWaveform>("Waveform")->picture().isNull());
    }

    void showsAKfmSoundsDescription() {
        // The shared sound files are optional; without them the test is skipped, not failed.
        if (!haveCorpus()) QSKIP("shared corpus not present");
        TForm1& w = shown();
        const QString kfm = corpusFile("kfm/kfm.snd");
        // Opens through the command-line dispatch and not through open(), so the switch to the
        // sound tab is covered too.
        QCOMPARE(OpenCommandLineFile({kfm}, w.openers()), DocumentKind::SND);
        QCOMPARE(w.NoteBook1()->currentIndex(), int(SNDTabIndex));
        QCOMPARE(text("ArqNomeSND"), QString("kfm.snd"));
        QVERIFY(doc().count() > 10);
        QCOMPARE(control<QScrollBar>("SelSom")->maximum(), doc().count() - 1);
        QCOMPARE(text("Label10"), QString("0 / %1").arg(doc().count() - 1));
        // Sound 0: 1,042 bytes of mono 8-bit sound at 8000 Hz, 0.12475 seconds.
        QCOMPARE(tab()->description(),
                 QString::fromUtf8("Som Mono.\n\r\n\rFrequência: 8000 hz.\n\r\n\rSom: 8 bit(s).\n\r\n\rDuração: 0.12 sec."));
        // Label16 shows each "\n\r" as one line end, so no line starts with a blank.
        QCOMPARE(text("Label16"),
                 QString::fromUtf8("Som Mono.\n\nFrequência: 8000 hz.\n\nSom: 8 bit(s).\n\nDuração: 0.12 sec."));
        select(3);
        QCOMPARE(tab()->description(), QString::fromUtf8(
                                      "Som Mono.\n\r\n\rFrequência: 22050 hz.\n\r\n\rSom: 8 bit(s).\n\r\n\rDuração: 0.30 sec."));
        QCOMPARE(text("Label10"), QString("3 / %1").arg(doc().count() - 1));
        QCOMPARE(control<QLineEdit>("SampleNo")->text(), QString::number(doc().sound(3).Sample));
        // Each sound's waveform is drawn as the selector steps through them.
        for (int i = 0; i < doc().count(); ++i) {
            select(i);
            QVERIFY2(!control<SoundWaveform>("Waveform")->picture().isNull(), qPrintable(QString::number(i)));
        }
    }

    void newDuplicateAndDelete() {
        Messages messages;
        shown();
        open(soundFile(3));
        select(1);
        trigger("BitBtn14Click");
        QCOMPARE(doc().count(), 4);
        // The new sound goes in right after the current one, at 1 + 1 = 2, and becomes current.
        // Four sounds make 3 the last position.
        QCOMPARE(tab()->currentSound(), 2);
        QVERIFY(!doc().sound(2).HasData());
        QCOMPARE(text("Label10"), QString("2 / 3"));
        QCOMPARE(text("Label16"), QString());
        // Duplicating keeps the duplicated sound as the current one.
        select(0);
        control<QToolButton>("BitBtn11")->click();
        QCOMPARE(doc().count(), 5);
        // The copy lands at 1, behind its source, with the same numbers and data.
        QCOMPARE(tab()->currentSound(), 0);
        QCOMPARE(*doc().sound(1).Data, *doc().sound(0).Data);
        QCOMPARE(doc().sound(1).Group, 0);
        QCOMPARE(doc().sound(1).Sample, 10);
        QCOMPARE(text("Label10"), QString("0 / 4"));
        // Deleting asks; deleting the last sound selects the new last one.
        select(4);
        messages.answer = QMessageBox::No;
        trigger("BitBtn5Click");
        QCOMPARE(doc().count(), 5);
        QCOMPARE(messages.captions, QStringList({"Excluir?"}));
        QCOMPARE(messages.texts, QStringList({QString::fromUtf8("Você está certo disso?\n\rPosso excluir?")}));
        QCOMPARE(messages.icons.first(), QMessageBox::Question);
        messages.answer = QMessageBox::Yes;
        trigger("BitBtn5Click");
        QCOMPARE(doc().count(), 4);
        // With position 4 deleted there is nothing behind it to move up, so the selection falls
        // back to 3.
        QCOMPARE(control<QScrollBar>("SelSom")->value(), 3);
        QCOMPARE(tab()->currentSound(), 3);
        QCOMPARE(text("Label10"), QString("3 / 3"));
        // Three more deletions take the list from four sounds to one.
        for (int i = 0; i < 3; ++i) trigger("BitBtn5Click");
        QCOMPARE(doc().count(), 1);
        // The last sound is kept, and nothing is asked.
        const int asked = messages.texts.size();
        trigger("BitBtn5Click");
        QCOMPARE(doc().count(), 1);
        // An unchanged count of messages shows that the refusal comes before the question.
        QCOMPARE(messages.texts.size(), asked);
        QVERIFY(doc().isModified());
    }

    void everyEditIsOneUndoableStep() {
        Messages messages;
        shown();
        open(soundFile(3));
        // The reference is kept through the whole test, while edits are pushed and undone on the
        // same stack.
        QUndoStack& history = *doc().undoStack();
        QCOMPARE(history.count(), 0);
        QVERIFY(!doc().isModified());
        select(1);
        enter("GrupoNoSnd", "42");
        trigger("BitBtn5Click");
        QCOMPARE(doc().count(), 2);
        // The changed number and the deletion are two steps, which the two undos below take back
        // one by one.
        QCOMPARE(history.count(), 2);
        QVERIFY(doc().isModified());
        // Undoing the delete brings the sound back and shows it.
        select(0);
        // Another sound was selected first, so the undo itself has to move the selection back to
        // 1.
        history.undo();
        QCOMPARE(doc().count(), 3);
        QCOMPARE(doc().sound(1).Group, 42);
        QCOMPARE(tab()->currentSound(), 1);
        QCOMPARE(control<QLineEdit>("GrupoNoSnd")->text(), QString("42"));
        history.undo();
        QCOMPARE(doc().sound(1).Group, 1);
        QCOMPARE(control<QLineEdit>("GrupoNoSnd")->text(), QString("1"));
        // The document follows the history here: with every step undone it counts as unmodified
        // again.
        QVERIFY(!doc().isModified());
        history.redo();
        QCOMPARE(doc().sound(1).Group, 42);
        // A new sound, undone, goes again and the one before it is shown.
        select(2);
        trigger("BitBtn14Click");
        QCOMPARE(tab()->currentSound(), 3);
        history.undo();
        QCOMPARE(doc().count(), 3);
        // The sound at 3 no longer exists after the undo, so the selection has to leave it and the
        // scroll bar's range shrinks with the list.
        QCOMPARE(tab()->currentSound(), 2);
        QCOMPARE(control<QScrollBar>("SelSom")->maximum(), 2);
    }

    void theEditMenuUndoesBackToTheOpenedFileAndRedoes() {
        Messages messages;
        TForm1& w = shown();
        // Sound 2 has no data, so undoing its deletion must bring back the absence of data too.
        const QString path = soundFile(4, {2});
        open(path);
        TSND read;
        // A second, independent reading of the file serves as the reference; comparing the
        // document with itself would prove nothing.
        QVERIFY(read.LoadFromFile(path));
        auto* undo = control<QAction>("Desfazer1");
        auto* redo = control<QAction>("Refazer1");
        QVERIFY(!undo->isEnabled());
        // A field, a new sound, a duplicate, a delete and a replaced sample.
        select(1);
        // Trace of the list, with n new and 0' the copy: 0 1 2 3, then 0 1 n 2 3, then 0 0' 1 n 2
        // 3. Deleting position 4 removes the old 2 and leaves 0 0' 1 n 3. Position 2 is then the
        // old sound 1, whose sample is replaced.
        enter("SampleNo", "-5");
        trigger("BitBtn14Click");
        select(0);
        trigger("BitBtn11Click");
        select(4);
        trigger("BitBtn5Click");
        Dialogs dialogs;
        dialogs.choose("AbrWAVDlg", {file("new.wav", wavOf(2, 22050, 16, Bytes(40, 3)))});
        select(2);
        trigger("BitBtn13Click");
        // A copy taken before any undo, to compare with the list after everything is redone.
        const TSND edited = doc().snd();
        // The menu text names the latest step, the one that would be undone next.
        QCOMPARE(undo->text(), QString("Desfazer trocar som"));
        QCOMPARE(text("ArqNomeSND"), QFileInfo(path).fileName() + " *");
        QCOMPARE(w.windowTitle(), QString("Tessaron *"));
        main_.undoAll();
        QCOMPARE(doc().count(), int(read.Sounds.size()));
        for (int i = 0; i < doc().count(); ++i) {
            QCOMPARE(doc().sound(i).Group, read.Sounds[std::size_t(i)].Group);
            QCOMPARE(doc().sound(i).Sample, read.Sounds[std::size_t(i)].Sample);
            QCOMPARE(doc().sound(i).Data, read.Sounds[std::size_t(i)].Data);
        }
        // The first step's sound is shown again, with its number as read.
        QCOMPARE(tab()->currentSound(), 1);
        // Sample 10 + 1 as soundFile wrote it, in place of the -5 entered.
        QCOMPARE(control<QLineEdit>("SampleNo")->text(), QString("11"));
        QCOMPARE(text("ArqNomeSND"), QFileInfo(path).fileName());
        QCOMPARE(w.windowTitle(), QString("Tessaron"));
        // With everything undone, the next step to redo is the first one made, the changed number.
        QCOMPARE(redo->text(), QString("Refazer alterar som"));
        main_.redoAll();
        QCOMPARE(doc().count(), int(edited.Sounds.size()));
        for (int i = 0; i < doc().count(); ++i) {
            QCOMPARE(doc().sound(i).Sample, edited.Sounds[std::size_t(i)].Sample);
            QCOMPARE(doc().sound(i).Data, edited.Sounds[std::size_t(i)].Data);
        }
        // Redoing ends on the sound of the last step, the replaced sample at position 2.
        QCOMPARE(tab()->currentSound(), 2);
        QCOMPARE(tab()->description().left(11), QString("Som Stereo."));
    }

    void kfmSavesTheSameBytesOnceItsEditsAreUndone() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        Messages messages;
        shown();
        open(corpusFile("kfm/kfm.snd"));
        const QString first = dir_.filePath("first.snd"), second = dir_.filePath("second.snd");
        // The reference is the program's own save before any edit and not the file it read, so the
        // test claims only that undone edits leave no trace in the output.
        doc().save(first);
        select(3);
        enter("GrupoNoSnd", "77");
        trigger("BitBtn11Click");
        trigger("BitBtn5Click");
        trigger("BitBtn14Click");
        // Number, duplicate, delete and new sound: one step each.
        QCOMPARE(doc().undoStack()->count(), 4);
        main_.undoAll();
        QVERIFY(!doc().isModified());
        doc().save(second);
        QCOMPARE(readWholeFile(second), readWholeFile(first));
    }

    void changesAreAskedAboutBeforeTheyAreLost() {
        Messages messages;
        TForm1& w = shown();
        const QString path = soundFile(3);
        open(path);
        // An unchanged list is replaced without a question, so the file has to be opened again
        // before the real test.
        trigger("NovoSND");
        QVERIFY(messages.texts.isEmpty());
        open(path);
        enter("GrupoNoSnd", "9");
        messages.answer = QMessageBox::Cancel;
        Dialogs dialogs;
        trigger("NovoSND");
        trigger("Abrir2Click");
        const QString question = QString::fromUtf8("Salvar as alterações em sounds3.snd?");
        QCOMPARE(messages.texts, QStringList({question, question}));
        // The cancelled question stops the open before a file is asked for.
        QVERIFY(dialogs.runs.isEmpty());
        QCOMPARE(doc().sound(0).Group, 9);
        // close() returns false because the window refuses the close event after Cancel.
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        // Não lets the changes go.
        messages.answer = QMessageBox::No;
        trigger("NovoSND");
        QCOMPARE(doc().count(), 1);
        QCOMPARE(text("ArqNomeSND"), QString("Sons:"));
        // A new list, changed, is asked about by the tab's name; Sim saves it.
        trigger("BitBtn14Click");
        messages.answer = QMessageBox::Yes;
        const QString out = dir_.filePath("kept.snd");
        // This list has no file of its own, so saving it has to ask for a name.
        dialogs.choose("SavSNDDlg", {out});
        QVERIFY(w.close());
        QCOMPARE(messages.texts.last(), QString::fromUtf8("Salvar as alterações em SND?"));
        TSND back;
        QVERIFY(back.LoadFromFile(out));
        // The sound that a new list starts with, plus the one added.
        QCOMPARE(back.Sounds.size(), std::size_t(2));
    }

    void pageKeysBrowseTheSounds() {
        shown();
        open(soundFile(5));
        auto* bar = control<QScrollBar>("SelSom");
        bar->setFocus();
        // A page is one sound: from 4, PageUp goes to 3. The group field equals the position
        // because soundFile gives sound i the group i.
        for (const auto& [key, position] : {std::pair{Qt::Key_End, 4}, {Qt::Key_PageUp, 3}, {Qt::Key_Home, 0}}) {
            // The key goes to whichever widget holds the focus, so the test fails if the scroll
            // bar did not take it.
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(tab()->currentSound(), position);
            QCOMPARE(control<QLineEdit>("GrupoNoSnd")->text(), QString::number(position));
        }
    }

    void importsManySamplesInReverseOrderAfterTheCurrent() {
        Messages messages;
        shown();
        open(soundFile(3));
        QStringList files;
        // Each file's samples repeat the code of its letter, 65 for A and 66 for B, which makes
        // the three contents distinct.
        for (const char* name : {"A.wav", "B.wav", "C.wav"})
            files << file(name, wavOf(1, 8000, 8, Bytes(10, std::uint8_t(name[0]))));
        Dialogs dialogs;
        dialogs.choose("AbrWAVDlg", files);
        select(2);
        trigger("Inserirvriossons1Click");
        QCOMPARE(doc().count(), 6);
        // Every file is put directly behind the current sound, pushing the earlier ones back: A is
        // at 3, then B takes 3, then C. The end result is C at 3, B at 4 and A at 5.
        QCOMPARE(*doc().sound(3).Data, readWholeFile(files[2]));
        QCOMPARE(*doc().sound(4).Data, readWholeFile(files[1]));
        QCOMPARE(*doc().sound(5).Data, readWholeFile(files[0]));
        // An imported sound starts with group 0 and does not copy the current sound's group.
        QCOMPARE(doc().sound(4).Group, 0);
        QCOMPARE(messages.texts, QStringList({"Foram adicionados 3 novos sons."}));
        // The current sound stays; the selector reaches the new ones.
        QCOMPARE(tab()->currentSound(), 2);
        QCOMPARE(control<QScrollBar>("SelSom")->value(), 2);
        QCOMPARE(control<QScrollBar>("SelSom")->maximum(), 5);
        // The import is one step: undone, the three go, and the current sound is still shown.
        QCOMPARE(doc().undoStack()->count(), 1);
        QCOMPARE(doc().undoStack()->undoText(), QString("inserir sons"));
        doc().undoStack()->undo();
        QCOMPARE(doc().count(), 3);
        QCOMPARE(tab()->currentSound(), 2);
        QCOMPARE(control<QScrollBar>("SelSom")->maximum(), 2);
        doc().undoStack()->redo();
        QCOMPARE(*doc().sound(5).Data, readWholeFile(files[0]));
        QCOMPARE(tab()->currentSound(), 2);
        // A file that cannot be read (gone since it was dropped) is said; the ones before it are added.
        select(0);
        tab()->insertDropped({files[0], dir_.filePath("missing.wav"), files[1]});
        // Six sounds plus the first file make seven. The import stops at the missing file, so the
        // readable one after it is not added.
        QCOMPARE(doc().count(), 7);
        QCOMPARE(*doc().sound(1).Data, readWholeFile(files[0]));
        // The note of the first import and the error just given; this partly done import adds no
        // count of its own.
        QCOMPARE(messages.texts.size(), 2);
        QVERIFY(messages.texts.last().contains("missing.wav"));
    }

    void exportsAllSoundsWithTheirPositions() {
        Messages messages;
        shown();
        open(soundFile(12, {4}));
        Dialogs dialogs;
        dialogs.choose("SavWAVDlg", {dir_.filePath("N")});
        trigger("Salvartodosossons1Click");
        // The name is the chosen one, a 0 and then the position, with no padding to a fixed width:
        // position 9 gives N09 and position 10 gives N010.
        for (const char* name : {"N00.wav", "N01.wav", "N09.wav", "N010.wav", "N011.wav"})
            QVERIFY2(QFile::exists(dir_.filePath(name)), name);
        QCOMPARE(readWholeFile(dir_.filePath("N010.wav")), *doc().sound(10).Data);
        // A sound without data writes nothing, and its number is not reused.
        QVERIFY(!QFile::exists(dir_.filePath("N04.wav")));
        // The last of twelve sounds is at position 11, so a file numbered 12 would mean counting
        // from 1.
        QVERIFY(!QFile::exists(dir_.filePath("N012.wav")));
        QVERIFY(messages.texts.isEmpty());
    }

    void exportingOneSampleAppendsWavOnce() {
        shown();
        open(soundFile(2, {1}));
        Dialogs dialogs;
        dialogs.choose("SavWAVDlg", {dir_.filePath("a.wav")});
        trigger("BitBtn12Click");
        QCOMPARE(readWholeFile(dir_.filePath("a.wav")), *doc().sound(0).Data);
        QVERIFY(!QFile::exists(dir_.filePath("a.wav.wav")));
        // A name without the ending gets it: snd14 becomes snd14.wav, while a.wav above is left as
        // it is.
        dialogs.choose("SavWAVDlg", {dir_.filePath("snd14")});
        trigger("BitBtn12Click");
        QCOMPARE(readWholeFile(dir_.filePath("snd14.wav")), *doc().sound(0).Data);
        // A sound without data asks for no name.
        select(1);
        // Forgets the two earlier dialogs, so that a new entry could come only from the next
        // click.
        dialogs.runs.clear();
        control<QToolButton>("BitBtn12")->click();
        QVERIFY(dialogs.runs.isEmpty());
    }

    void replacesTheSampleAndKeepsTheNumbers() {
        shown();
        open(soundFile(2));
        // Two channels of two bytes at 44100 Hz use 176400 bytes a second, exactly the length
        // given, so the description must say 1.00 sec.
        const Bytes stereo = wavOf(2, 44100, 16, Bytes(44100 * 4, 0));
        Dialogs dialogs;
        dialogs.choose("AbrWAVDlg", {file("stereo.wav", stereo)});
        select(1);
        control<QToolButton>("BitBtn13")->click();
        QCOMPARE(*doc().sound(1).Data, stereo);
        // Only the data is exchanged; group 1 and sample 11 are those the file was written with.
        QCOMPARE(doc().sound(1).Group, 1);
        QCOMPARE(doc().sound(1).Sample, 11);
        QCOMPARE(tab()->description(), QString::fromUtf8(
                                      "Som Stereo.\n\r\n\rFrequência: 44100 hz.\n\r\n\rSom: 16 bit(s).\n\r\n\rDuração: 1.00 sec."));
    }

    void numberFieldsStoreWhenLeft() {
        Messages messages;
        shown();
        open(soundFile(2));
        select(1);
        enter("GrupoNoSnd", "-5");
        QCOMPARE(doc().sound(1).Group, -5);
        QCOMPARE(doc().sound(1).Sample, 11);
        // The largest signed 32-bit value has to be stored without being cut or wrapped.
        enter("SampleNo", "2147483647");
        QCOMPARE(doc().sound(1).Sample, 2147483647);
        // An emptied field becomes 0; a text that is not a whole number is refused.
        enter("GrupoNoSnd", "");
        QCOMPARE(control<QLineEdit>("GrupoNoSnd")->text(), QString("0"));
        QCOMPARE(doc().sound(1).Group, 0);
        enter("SampleNo", "1-2");
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts.first().contains("1-2"));
        // A refused text leaves the stored number as it was.
        QCOMPARE(doc().sound(1).Sample, 2147483647);
        QCOMPARE(doc().sound(0).Group, 0);
        // The key filter lets only digits and the minus sign type.
        auto* group = control<QLineEdit>("GrupoNoSnd");
        group->setFocus();
        group->clear();
        // Sent as single key presses, because the filter works on typing. The letters and the dot
        // are dropped, and 4-2 remains: the filter judges keys, not whether the whole is a number.
        QTest::keyClicks(group, "4a-2.x");
        QCOMPARE(group->text(), QString("4-2"));
    }

    void opensAndSavesSoundFiles() {
        Messages messages;
        shown();
        const QString path = soundFile(3);
        Dialogs dialogs;
        dialogs.choose("AbrSNDDlg", {path});
        trigger("Abrir2Click");
        QCOMPARE(doc().count(), 3);
        QCOMPARE(text("ArqNomeSND"), QFileInfo(path).fileName());
        enter("GrupoNoSnd", "77");
        const QString out = dir_.filePath("out.snd");
        dialogs.choose("SavSNDDlg", {out});
        trigger("Salvar2Click");
        // Saving under another name makes that the document's name, and the star for changes is
        // gone.
        QCOMPARE(text("ArqNomeSND"), QString("out.snd"));
        QVERIFY(!doc().isModified());
        TSND back;
        QVERIFY(back.LoadFromFile(out));
        QCOMPARE(back.Sounds.size(), std::size_t(3));
        QCOMPARE(back.Sounds[0].Group, 77);
        QCOMPARE(*back.Sounds[2].Data, *doc().sound(2).Data);
        // A file that is no sound file is reported and the open list stays.
        const QString junk = file("junk.snd", Bytes(600, 'x'));
        // The opener reports failure by returning false. The 600 bytes of x are rejected before
        // the open list is touched, as the next checks show.
        QVERIFY(!main_.window().openers().OpenSND(junk));
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts.first().contains("junk.snd"));
        QCOMPARE(doc().count(), 3);
        QCOMPARE(text("ArqNomeSND"), QString("out.snd"));
        trigger("NovoSND");
        QCOMPARE(doc().count(), 1);
        QCOMPARE(text("ArqNomeSND"), QString("Sons:"));
        QCOMPARE(text("Label10"), QString("0 / 0"));
    }

    void playsThroughTheTemporarySample() {
        Messages messages;
        shown();
        // A sample left by an earlier run would make the check for no file fail.
        QFile::remove(Workspace::temporarySample());
        open(soundFile(2, {1}));
        // A sound without data plays nothing.
        select(1);
        trigger("BitBtn15Click");
        QVERIFY(!QFile::exists(Workspace::temporarySample()));
        // The effect does not exist before the first real play, so trying to play a sound without
        // data leaves it null.
        QCOMPARE(tab()->player().effect(), nullptr);
        select(0);
        control<QPushButton>("BitBtn15")->click();
        // The player reads from a file, so the sound's bytes are written out unchanged first.
        QCOMPARE(readWholeFile(Workspace::temporarySample()), *doc().sound(0).Data);
        QSoundEffect* effect = tab()->player().effect();
        QVERIFY(effect);
        QCOMPARE(effect->source(), QUrl::fromLocalFile(Workspace::temporarySample()));
        QCOMPARE(effect->loopCount(), 1);
        // A looped play of another sample rewrites the file for a new effect.
        enter("GrupoNoSnd", "3");
        Dialogs dialogs;
        const Bytes other = wavOf(1, 8000, 8, Bytes(50, 200));
        dialogs.choose("AbrWAVDlg", {file("other.wav", other)});
        trigger("BitBtn13Click");
        control<QPushButton>("BitBtn28")->click();
        QCOMPARE(readWholeFile(Workspace::temporarySample()), other);
        // effect() is asked again here because a new play brings a new effect; the pointer taken
        // earlier must not be used any more.
        QCOMPARE(tab()->player().effect()->loopCount(), int(QSoundEffect::Infinite));
        control<QPushButton>("BitBtn16")->click();
        QVERIFY(!tab()->player().effect()->isPlaying());
        // With or without a sound device, nothing is said.
        QVERIFY(messages.texts.isEmpty());
        // Closing the window removes the sample.
        main_.window().close();
        // The window is destroyed as well as closed before the check, so whichever of the two
        // removes the sample, it must be gone by now.
        main_.reset();
        QVERIFY(!QFile::exists(Workspace::temporarySample()));
    }

    void drawsTheWaveformOfMonoAndStereoSamples() {
        Messages messages;
        shown();
        auto* wave = control<SoundWaveform>("Waveform");
        QCOMPARE(wave->size(), QSize(193, 96));
        // Mono 8-bit: the first half swings from one end to the other, the second is silence.
        Bytes mono;
        // 192 swinging samples and 194 silent ones make 386, two for each of the 193 columns.
        // Column 20 covers samples 40 and 41, one at each extreme; column 150 covers 300 and 301,
        // both silent.
        for (int i = 0; i < 192; ++i) mono.push_back(i % 2 ? 0 : 255);
        // Eight-bit PCM is unsigned, so silence is 128 and not 0.
        mono.insert(mono.end(), 194, 128);
        // Stereo 16-bit: the left channel swings fully, the right is silent.
        Bytes stereo;
        ByteWriter o(stereo);
        // 400 frames over 193 columns give a little more than two each, so neighbouring frames at
        // both extremes fall into a column.
        for (int i = 0; i < 400; ++i) {
            o.i16(i % 2 ? std::int16_t(-32768) : std::int16_t(32767));
            o.i16(0);
        }
        // An encoding other than PCM is only described.
        const Bytes adpcm = wavOf(1, 8000, 4, Bytes(100, 7), 2);
        Dialogs dialogs;
        dialogs.choose("AbrWAVDlg",
                       {file("mono.wav", wavOf(1, 8000, 8, mono)), file("stereo.wav", wavOf(2, 8000, 16, stereo)),
                        file("adpcm.wav", adpcm)});
        // The three are put behind the one empty sound that the window starts with, which stays at
        // 0.
        trigger("Inserirvriossons1Click");
        // In reverse: 1 adpcm, 2 stereo, 3 mono.
        select(3);
        QImage shown = wave->picture();
        QCOMPARE(shown.size(), QSize(193, 96));
        // The swing covers the column from the top row to the bottom one, so rows at both edges
        // and between them have the wave's colour.
        for (int y : {0, 30, 47, 70, 95}) QCOMPARE(shown.pixel(20, y), kWave);
        QCOMPARE(shown.pixel(150, 47), kWave);  // silence: the zero row only
        QCOMPARE(shown.pixel(150, 10), kBackground);
        QCOMPARE(shown.pixel(150, 90), kBackground);
        // What is drawn is what the widget shows.
        const QImage screen = wave->grab().toImage();
        QCOMPARE(screen.pixel(20, 5), kWave);
        QCOMPARE(screen.pixel(150, 10), kBackground);

        select(2);
        shown = wave->picture();
        // The left channel fills the top band, the right one sits on its zero row.
        for (int y : {0, 20, 47}) QCOMPARE(shown.pixel(100, y), kWave);
        // Stereo splits the 96 rows into two bands of 48. The right one covers rows 48 to 95, and
        // its zero row is 71, just as 47 is for the whole height.
        QCOMPARE(shown.pixel(100, 71), kWave);
        QCOMPARE(shown.pixel(100, 55), kBackground);
        QCOMPARE(shown.pixel(100, 90), kBackground);

        select(1);
        // The sound does have data, but it is not decoded: no picture is made and the label shows
        // a dash.
        QVERIFY(wave->picture().isNull());
        QCOMPARE(text("Label16"), QString("-"));
    }
};

TESSARON_APP_TEST_MAIN(new SoundTabTest)

#include "SoundTabTest.moc"
