#include "AppTesting.h"
#include "Corpus.h"
#include "MainWindowTesting.h"
#include "Sff2Builder.h"
#include "SpriteTesting.h"

#include "app/documents/SpriteDocument.h"
#include "app/mainwindow/TForm1.h"
#include "app/sprites/TSFFFormatOpt.h"
#include "app/workspace/Workspace.h"
#include "core/common/FileIO.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

using namespace tessaron;
using namespace tessaron::app;
using namespace tessaron::testing;

namespace {

// Every record with its picture as it is held: the same fields, the same
// PCX data, the same stored bytes with the same palette table entry.
bool heldAlike(const TSFF& a, const TSFF& b) {
    if (a.count() != b.count() || a.FileHeader != b.FileHeader || a.V2Palettes.size() != b.V2Palettes.size())
        return false;
    for (int i = 0; i < a.count(); ++i) {
        const TSFFSprite &x = a.sprite(i), &y = b.sprite(i);
        if (x.Group != y.Group || x.ImageNo != y.ImageNo || x.AxisX != y.AxisX || x.AxisY != y.AxisY ||
            x.LinkIndex != y.LinkIndex || x.SamePalette != y.SamePalette || x.comment() != y.comment() ||
            x.PcxData != y.PcxData || x.isStored() != y.isStored() || x.V2Palette != y.V2Palette ||
            (x.V2Data && y.V2Data && x.V2Data->Stored != y.V2Data->Stored))
            return false;
    }
    for (std::size_t e = 0; e < a.V2Palettes.size(); ++e)
        if (a.V2Palettes[e].Data != b.V2Palettes[e].Data) return false;
    return true;
}

SffVersion versionNamed(const QString& text) {
    for (const SffVersion v : {SffVersion::V101, SffVersion::V200, SffVersion::V201})
        if (text == sffVersionText(v)) return v;
    qFatal("no version %s", qPrintable(text));
}

}  // namespace

class SpriteSaveTest : public QObject {
    Q_OBJECT

    MainWindowUnderTest main_;
    QTemporaryDir dir_;

    template <class T = QWidget>
    T* control(const char* name) {
        return main_.control<T>(name);
    }
    SpriteDocument& doc() { return main_.ws().sprites(); }
    QString label() { return control<QLabel>("ArqNome")->text(); }
    void open(const QString& file) { main_.window().openers().OpenSFF(file); }

    // A 2.01 file whose sprite 1 (7,8) is true colour with alpha.
    QString trueColourFile() {
        QImage rgba(2, 1, QImage::Format_RGBA8888);
        rgba.setPixel(0, 0, qRgba(10, 20, 30, 40));
        rgba.setPixel(1, 0, qRgba(50, 60, 70, 255));
        Sff2Builder b;
        b.palettes = {Sff2Builder::ramp(4, 1)};
        b.sprites = {Sff2Builder::sprite(Sff2Format::Raw, 1, 1, {1}),
                     Sff2Builder::sprite(Sff2Format::Png32, 2, 1, Sff2Builder::sized(pngBytes(rgba), 0), 0, 7, 8)};
        const QString file = dir_.filePath("true-colour.sff");
        writeFileAtomic(file, b.build());
        return file;
    }

    // What "Salvar..." to `out` came across: the version the format dialog
    // offered, whether its palette choice could be changed before and after
    // `version` was clicked, and the loss question's text and lines.
    struct Run {
        std::optional<SffVersion> offered;
        bool paletteEnabled = false, paletteEnabledAfter = false;
        QString question, losses;
    };
    // Clicks `version` and OK in the format dialog (Cancelar when
    // `formatOk` is false), then the loss question's Salvar (or Cancelar).
    Run save(const QString& out, SffVersion version, bool formatOk = true, bool lossesOk = true) {
        Run run;
        Dialogs dialogs;
        dialogs.choose("SavSFFDlg", {out});
        dialogs.other = [&](QDialog& d) {
            d.show();
            QTest::qWait(0);
            if (auto* format = qobject_cast<TSFFFormatOpt*>(&d)) {
                for (const SffVersion v : {SffVersion::V101, SffVersion::V200, SffVersion::V201})
                    if (format->OptVersion(v)->isChecked()) run.offered = v;
                run.paletteEnabled = controlOf<QRadioButton>(&d, "OptGlobal")->isEnabled();
                const QString name = "OptVersion" + QString(sffVersionText(version)).remove('.');
                QTest::mouseClick(controlOf<QRadioButton>(&d, name.toUtf8().constData()), Qt::LeftButton);
                run.paletteEnabledAfter = controlOf<QRadioButton>(&d, "OptIndividual")->isEnabled();
                QTest::mouseClick(controlOf<QPushButton>(&d, formatOk ? "OKBtn" : "CancelBtn"), Qt::LeftButton);
            } else {
                run.question = controlOf<QLabel>(&d, "WarningQuestion")->text();
                run.losses = controlOf<QPlainTextEdit>(&d, "WarningText")->toPlainText();
                QTest::mouseClick(controlOf<QPushButton>(&d, lossesOk ? "OKBtn" : "CancelBtn"), Qt::LeftButton);
            }
            return d.result();
        };
        control<QAction>("SalvarSFFClick")->trigger();
        return run;
    }

private slots:
    void cleanup() {
        main_.reset();
        resetServices();
    }

    // Every corpus file of each version saved as each version: the dialog
    // offers the file's own, the file written reads back as the version
    // chosen showing the same pictures, and the document becomes that
    // version as one step that an undo takes back to the list as read.
    void savesAsTheVersionChosen_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("loses");
        for (const char* file : {"kfm/kfm.sff", "mugen10/kfm/kfm.sff", "sffv2/stage1.sff"})
            for (const char* version : {"1.01", "2.00", "2.01"})
                QTest::addRow("%s as %s", file, version)
                    << QString(file) << QString(version) << (QString(file) == "mugen10/kfm/kfm.sff" && QString(version) == "1.01");
    }
    void savesAsTheVersionChosen() {
        if (!haveCorpus()) QSKIP("shared corpus not present");
        QFETCH(QString, file);
        QFETCH(QString, chosen);
        QFETCH(bool, loses);
        Messages messages;
        main_.show();
        open(corpusFile(file));
        TSFF read;
        read.Load(corpusFile(file));
        const SffVersion own = sffVersionOf(read), version = versionNamed(chosen);
        const QString out = dir_.filePath("out.sff");

        const Run run = save(out, version);
        QCOMPARE(run.offered, std::optional(own));
        QCOMPARE(run.paletteEnabled, own == SffVersion::V101);
        QCOMPARE(run.paletteEnabledAfter, version == SffVersion::V101);
        QCOMPARE(!run.losses.isEmpty(), loses);
        if (loses) QVERIFY2(run.losses.contains("não são usadas"), qPrintable(run.losses));
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join('\n')));

        TSFF back;
        back.Load(out);
        QCOMPARE(back.versionText(), std::string(sffVersionText(version)));
        QVERIFY(shownSprites(back) == shownSprites(read));
        QCOMPARE(doc().version(), version);
        QCOMPARE(label(), version == SffVersion::V101 ? QString("out.sff") : "out.sff (SFF v" + chosen + ")");
        QVERIFY(!doc().isModified());
        QUndoStack& history = *doc().undoStack();
        if (version == own) {
            QCOMPARE(history.count(), 0);
            return;
        }
        QCOMPARE(history.count(), 1);
        QCOMPARE(history.undoText(), "converter para SFF v" + chosen);
        // Saved again, the document writes the same bytes.
        const QString again = dir_.filePath("again.sff");
        save(again, version);
        QCOMPARE(readWholeFile(again), readWholeFile(out));

        history.undo();
        QCOMPARE(doc().version(), own);
        QVERIFY(doc().isModified());
        QVERIFY(label().endsWith(" *"));
        QVERIFY(heldAlike(doc().sff(), read));
        history.redo();
        QCOMPARE(doc().version(), version);
        QVERIFY(!doc().isModified());
    }

    void aNewListIsOfferedAsV1() {
        main_.show();
        const Run run = save(dir_.filePath("new.sff"), SffVersion::V101, false);
        QCOMPARE(run.offered, std::optional(SffVersion::V101));
        QVERIFY(run.paletteEnabled);
        QVERIFY(!QFileInfo::exists(dir_.filePath("new.sff")));
        // Saved as 2.01 with a picture in it, it reads back as such.
        doc().setPicture(0, pcx8(3, 2, 4));
        const QString out = dir_.filePath("new.sff");
        save(out, SffVersion::V201);
        TSFF back;
        back.Load(out);
        QCOMPARE(back.versionText(), std::string("2.01"));
        QVERIFY(shownSprites(back) == shownSprites(doc().sff()));
        QCOMPARE(doc().version(), SffVersion::V201);
        QVERIFY(!doc().isModified());
    }

    // Cancelar in the format dialog or in the loss question: nothing
    // written, the document as it was.
    void aCancelledSaveWritesAndChangesNothing_data() {
        QTest::addColumn<bool>("formatOk");
        QTest::addRow("in the format dialog") << false;
        QTest::addRow("in the loss question") << true;
    }
    void aCancelledSaveWritesAndChangesNothing() {
        QFETCH(bool, formatOk);
        Messages messages;
        main_.show();
        const QString file = trueColourFile();
        open(file);
        const QString out = dir_.filePath("kept.sff");
        writeFileAtomic(out, Bytes{1, 2, 3});
        const Run run = save(out, SffVersion::V101, formatOk, false);
        QCOMPARE(readWholeFile(out), (Bytes{1, 2, 3}));
        TSFF read;
        read.Load(file);
        QVERIFY(heldAlike(doc().sff(), read));
        QCOMPARE(doc().undoStack()->count(), 0);
        QVERIFY(!doc().isModified());
        QCOMPARE(label(), QString("true-colour.sff (SFF v2.01)"));
        QVERIFY(messages.texts.isEmpty());
        if (!formatOk) return;
        // The question tells each kind of loss, one a line.
        QVERIFY2(run.question.contains("SFF v1.01"), qPrintable(run.question));
        const QStringList lines = run.losses.split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].contains("transparência"), qPrintable(lines[0]));
        QVERIFY2(lines[1].contains("24 bits"), qPrintable(lines[1]));
    }

    // A save that fails says why and leaves the document, its version, its
    // history and its modified state as they were.
    void aFailedSaveChangesNothing_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("toFolder");
        QTest::addColumn<QString>("said");
        QTest::addRow("2.00 with true colour") << "2.00" << false << "1 (7,8)";
        QTest::addRow("1.01 to a folder") << "1.01" << true << "";
        QTest::addRow("2.01 to a folder") << "2.01" << true << "";
    }
    void aFailedSaveChangesNothing() {
        QFETCH(QString, chosen);
        QFETCH(bool, toFolder);
        QFETCH(QString, said);
        Messages messages;
        main_.show();
        const QString file = trueColourFile();
        open(file);
        // An edit first: the history and the modified state are to stay.
        doc().setComment(0, "editado");
        TSFF before = doc().sff().copy();
        const QString out = toFolder ? dir_.filePath("folder.sff") : dir_.filePath("refused.sff");
        if (toFolder) QVERIFY(QDir(dir_.path()).mkpath("folder.sff"));
        save(out, versionNamed(chosen));
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts[0].contains(said), qPrintable(messages.texts[0]));
        QVERIFY(toFolder ? QFileInfo(out).isDir() : !QFileInfo::exists(out));
        QCOMPARE(doc().version(), SffVersion::V201);
        QVERIFY(heldAlike(doc().sff(), before));
        QVERIFY(doc().sprite(1).isStored());
        QCOMPARE(doc().undoStack()->count(), 1);
        QVERIFY(doc().isModified());
        QCOMPARE(label(), QString("true-colour.sff (SFF v2.01) *"));
        // Undone, the list is the file's again.
        doc().undoStack()->undo();
        TSFF read;
        read.Load(file);
        QVERIFY(heldAlike(doc().sff(), read));
        QVERIFY(!doc().isModified());
    }
};

QObject* makeSpriteSaveTest() { return new SpriteSaveTest; }

#include "SpriteSaveTest.moc"
