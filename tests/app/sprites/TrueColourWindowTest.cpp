#include "AlphaPictures.h"
#include "AppTesting.h"
#include "CliRun.h"
#include "MainWindowTesting.h"
#include "Pillow.h"
#include "Sff2Builder.h"
#include "SpriteTesting.h"

#include "app/documents/SpriteDocument.h"
#include "app/workspace/SpriteView.h"
#include "core/common/FileIO.h"
#include "core/sprites/PngEncoders.h"
#include "core/sprites/SffVersions.h"
#include "core/sprites/StoredPictures.h"

#include <QAction>
#include <QColorDialog>
#include <QDir>
#include <QProcess>
#include <QScrollBar>
#include <QToolButton>

using namespace tessaron;
using namespace tessaron::app;
using namespace tessaron::testing;

namespace {

QByteArray rgbaHex(const QImage& image) {
    const Bytes rgba = rgbaOf(image);
    return QByteArray(reinterpret_cast<const char*>(rgba.data()), qsizetype(rgba.size())).toHex();
}

// Pillow's mode and pixels of each PNG file, or of the PNG picture of
// sprite N of an SFF v2 file named FILE#N, read from the file's own
// sprite list by these few lines.
QStringList pillowRead(const QString& python, const QStringList& names) {
    QProcess py;
    py.start(python, QStringList{"-c",
                                 "import io, struct, sys\n"
                                 "from PIL import Image\n"
                                 "for arg in sys.argv[1:]:\n"
                                 "    path, _, n = arg.partition('#')\n"
                                 "    data = open(path, 'rb').read()\n"
                                 "    if n:\n"
                                 "        at = struct.unpack_from('<I', data, 36)[0] + 28 * int(n)\n"
                                 "        f = struct.unpack_from('<HHHHhhHBBIIHH', data, at)\n"
                                 "        base = struct.unpack_from('<I', data, 60 if f[12] & 1 else 52)[0]\n"
                                 "        data = data[base + f[9] + 4: base + f[9] + f[10]]\n"
                                 "    im = Image.open(io.BytesIO(data)); im.load()\n"
                                 "    print(im.mode, im.tobytes().hex())\n"} +
                         names);
    if (!py.waitForFinished(60000) || py.exitCode() != 0) {
        qWarning("%s", py.readAllStandardError().constData());
        return {};
    }
    return QString::fromLatin1(py.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

}  // namespace

class TrueColourWindowTest : public QObject {
    Q_OBJECT

    MainWindowUnderTest main_;
    QTemporaryDir dir_;

    Workspace& ws() { return main_.ws(); }
    SpriteDocument& doc() { return ws().sprites(); }
    void trigger(const char* action) { main_.control<QAction>(action)->trigger(); }
    void click(const char* button) { main_.control<QToolButton>(button)->click(); }
    void open(const QString& file) { main_.window().openers().OpenSFF(file); }
    void show(int index) { main_.control<QScrollBar>("SelImg")->setValue(index); }

    QString written(const char* name, const Bytes& bytes) {
        const QString path = dir_.filePath(name);
        writeFileAtomic(path, bytes);
        return path;
    }

    // "Cor de fundo" set to colour, then the workspace under the picture as the screen shows it.
    QImage viewOver(const QColor& colour) {
        Dialogs dialogs;
        dialogs.other = [&](QDialog& d) {
            dynamic_cast<QColorDialog&>(d).setCurrentColor(colour);
            return int(QDialog::Accepted);
        };
        trigger("Cordefundo1Click");
        SpriteView& view = ws().view();
        QWidget* canvas = view.findChild<QWidget*>("ScrollBox1Canvas");
        return canvas->grab(QRect(view.ImgView()->pos(), view.ImgView()->size())).toImage();
    }

    // "Salvar imagem..." as PNG of the sprite shown.
    QImage savedPng(const char* name) {
        Dialogs dialogs;
        dialogs.choose("SavPCXDlg", {dir_.filePath(name)}, 2);
        click("BitBtn8");
        return QImage(dir_.filePath(QString(name) + ".png"));
    }

private slots:
    void cleanup() {
        main_.reset();
        resetServices();
    }

    // A PNG32 goes into a 2.01 file by "Nova Imagem" and "Abrir imagem", and
    // by "Inserir várias imagens...", is saved, read again and exported by
    // "Salvar imagem..." and tessaron-cli sff export: every picture has the
    // PNG's colours and alpha, read by Qt and by Pillow.
    void aPng32KeepsItsAlphaFromInsertToExport() {
        Messages messages;
        main_.show();
        const QImage picture = variedAlpha();
        const QString png = dir_.filePath("alpha.png");
        QVERIFY(picture.save(png));
        open(written("in.sff", alphaFile201()));
        click("BitBtn6");
        Dialogs dialogs;
        dialogs.choose("AbrPCXDlg", {png});
        click("BitBtn7");
        trigger("Inserirvriasimagens1Click");
        QCOMPARE(doc().count(), 3);
        for (int i : {1, 2}) {
            QVERIFY(doc().sprite(i).isStored());
            QCOMPARE(doc().sprite(i).comment(), std::string("alpha.png"));
        }
        show(1);
        QCOMPARE(rgbaHex(ws().view().picture()), rgbaHex(picture));

        const QString saved = dir_.filePath("saved.sff");
        doc().save(saved);  // as the version it was read as
        TSFF back;
        back.Load(saved);
        QCOMPARE(back.versionText(), std::string("2.01"));
        for (int i : {1, 2}) {
            QCOMPARE(back.sprite(i).V2Data->Format, std::uint8_t(Sff2Format::Png32));
            QCOMPARE(rgbaHex(StoredTrueColour(back, i)), rgbaHex(picture));
        }

        open(saved);
        show(1);
        const QImage one = savedPng("one");
        QCOMPARE(one.format(), QImage::Format_ARGB32);
        QCOMPARE(rgbaHex(one), rgbaHex(picture));
        const QString exported = dir_.filePath("exported");
        const CliRun run = runKind(cli::kSffKind, "export", {saved.toStdString(), exported.toStdString()});
        QCOMPARE(run.code, 0);
        const QStringList pngs = QDir(exported).entryList({"0-0*.png"}, QDir::Files, QDir::Name);
        QCOMPARE(pngs.size(), 2);
        for (const QString& name : pngs) QCOMPARE(rgbaHex(QImage(QDir(exported).filePath(name))), rgbaHex(picture));
        QCOMPARE(messages.texts, QStringList{"Foram adicionados 1 novos sprites."});

        const QString python = pythonWithPillow("PngImagePlugin");
        if (python.isEmpty()) QSKIP("python3 with Pillow not present");
        QStringList names = {saved + "#1", saved + "#2", dir_.filePath("one.png")};
        for (const QString& name : pngs) names << QDir(exported).filePath(name);
        const QStringList read = pillowRead(python, names);
        QCOMPARE(read.size(), names.size());
        for (const QString& line : read) QCOMPARE(line, QString("RGBA " + rgbaHex(picture)));
    }

    // Into a file of 2.00 the same PNG goes in as 8 bits, as into SFF v1.
    void aPngGoesInWithAPaletteInto200() {
        Messages messages;
        main_.show();
        QImage opaque = variedAlpha().convertToFormat(QImage::Format_RGB32);
        const QString png = dir_.filePath("opaque.png");
        QVERIFY(opaque.save(png));
        TSFF sff;
        loadFromBytes(sff, alphaFile201());
        ConvertSprites(sff, SffVersion::V200, {});
        open(written("old.sff", saveToBytes(sff)));
        QCOMPARE(doc().versionText(), QString("2.00"));
        click("BitBtn6");
        Dialogs dialogs;
        dialogs.choose("AbrPCXDlg", {png});
        click("BitBtn7");
        QVERIFY(!doc().sprite(1).isStored());
        QCOMPARE(ws().view().picture().format(), QImage::Format_Indexed8);
        QCOMPARE(rgbaHex(ws().view().picture()), rgbaHex(opaque));
    }

    // "Abrir imagem" of a true-colour PNG over a stored picture, palettised
    // or true colour, is one step that undoes to the picture before.
    void openingATrueColourPictureIsUndone() {
        main_.show();
        open(written("both.sff", alphaFile201(variedAlpha())));
        QImage other(3, 2, QImage::Format_ARGB32);
        other.fill(qRgba(9, 8, 7, 100));
        const QString png = dir_.filePath("other.png");
        QVERIFY(other.save(png));
        for (int i : {0, 1}) {
            show(i);
            const TSFFSprite before = doc().sprite(i);
            const QByteArray shownBefore = rgbaHex(ws().view().picture());
            Dialogs dialogs;
            dialogs.choose("AbrPCXDlg", {png});
            click("BitBtn7");
            QCOMPARE(rgbaHex(StoredTrueColour(doc().sff(), i)), rgbaHex(other));
            QCOMPARE(rgbaHex(ws().view().picture()), rgbaHex(other));
            main_.undoAll();
            QVERIFY(doc().sprite(i).V2Data == before.V2Data);
            QVERIFY(!doc().sprite(i).PcxData);
            QCOMPARE(doc().sprite(i).SamePalette, before.SamePalette);
            QCOMPARE(rgbaHex(ws().view().picture()), shownBefore);
            main_.redoAll();
            QCOMPARE(rgbaHex(StoredTrueColour(doc().sff(), i)), rgbaHex(other));
            main_.undoAll();
        }
    }

    // The view draws true colour with its alpha over the workspace colour,
    // and the palettised sprite of a 2.01 file with its palette's alpha:
    // colour 0 shows the workspace.
    void theViewBlendsAlphaOverTheWorkspaceColour() {
        main_.show();
        const QImage picture = variedAlpha();
        open(written("both.sff", alphaFile201(picture)));
        for (const QColor under : {QColor(255, 255, 255), QColor(0, 90, 40)}) {
            show(1);
            const QImage seen = viewOver(under);
            QCOMPARE(seen.size(), picture.size());
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    QVERIFY2(blendsTo(picture.pixel(x, y), under, seen.pixel(x, y)),
                             qPrintable(QString("%1,%2 over %3: %4").arg(x).arg(y).arg(under.name()).arg(seen.pixel(x, y), 8, 16)));
            show(0);
            const QImage palettised = viewOver(under);
            QCOMPARE(QColor(palettised.pixel(0, 0)), under);
            QCOMPARE(palettised.pixel(1, 0), ws().view().picture().color(1));
        }
    }

    // "Salvar imagem..." of a palettised 2.01 sprite writes its colours
    // opaque, as it did before the view drew their alpha.
    void aPalettisedPictureIsSavedWithOpaqueColours() {
        main_.show();
        open(written("one.sff", alphaFile201()));
        show(0);
        QCOMPARE(qAlpha(ws().view().picture().color(0)), 0);
        const QImage saved = savedPng("palettised");
        QCOMPARE(saved.format(), QImage::Format_Indexed8);
        for (int x = 0; x < 4; ++x) QCOMPARE(qAlpha(saved.pixel(x, 0)), 255);
        QCOMPARE(saved.pixel(2, 0), ws().view().picture().color(2));
    }
};

QObject* makeTrueColourWindowTest() { return new TrueColourWindowTest; }

#include "TrueColourWindowTest.moc"
