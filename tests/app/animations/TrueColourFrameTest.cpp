// Frames of an SFF 2.01 list on the AIR tab: a true-colour sprite drawn with
// its alpha over the workspace colour, as the sprite view draws it, however
// the frame mirrors or scales it; its neighbours in the onion skin keep
// their alpha too.
#include "AlphaPictures.h"
#include "AppTesting.h"
#include "MainWindowTesting.h"
#include "../../core/animations/GifScreens.h"

#include "app/animations/TPrevGIF.h"
#include "app/mainwindow/TForm1.h"
#include "app/mainwindow/TabIndex.h"
#include "app/shell/TNoteBook.h"
#include "app/workspace/SpriteView.h"
#include "app/workspace/Workspace.h"
#include "core/common/FileIO.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QScrollBar>
#include <QToolButton>

#include <functional>

using namespace tessaron;
using namespace tessaron::app;
using namespace tessaron::testing;

class TrueColourFrameTest : public QObject {
    Q_OBJECT

    MainWindowUnderTest main_;
    QTemporaryDir dir_;

    SpriteView& view() { return main_.ws().view(); }

    template <class Content>
    QString written(const char* name, const Content& bytes) {
        const QString path = dir_.filePath(name);
        writeFileAtomic(path, bytes);
        return path;
    }
    void openBoth(const QString& air) {
        main_.window().openers().OpenSFF(written("alpha.sff", alphaFile201(variedAlpha())));
        main_.window().openers().OpenAIR(written("alpha.air", air.toStdString()));
        main_.window().NoteBook1()->setCurrentIndex(AIRTabIndex);
    }
    void showFrame(int frame) { main_.control<QScrollBar>("SelFrame")->setValue(frame); }

    // "Cor de fundo" set to colour, then the workspace under the picture as the screen shows it.
    QImage viewOver(const QColor& colour) {
        Dialogs dialogs;
        dialogs.other = [&](QDialog& d) {
            dynamic_cast<QColorDialog&>(d).setCurrentColor(colour);
            return int(QDialog::Accepted);
        };
        main_.control<QAction>("Cordefundo1Click")->trigger();
        QWidget* canvas = view().findChild<QWidget*>("ScrollBox1Canvas");
        return canvas->grab(QRect(view().ImgView()->pos(), view().ImgView()->size())).toImage();
    }

private slots:
    void cleanup() {
        main_.reset();
        resetServices();
    }

    // Each pixel of the frame shows the sprite's pixel it comes from blended
    // over the workspace colour, for two colours.
    void aTrueColourFrameIsDrawnWithItsAlpha() {
        const QImage picture = variedAlpha();
        const int w = picture.width();
        struct Case {
            const char* frame;
            QSize shown;
            std::function<QPoint(int, int)> from;  // the sprite's pixel a pixel shown comes from
        } cases[] = {
            {"6,0, 0,0, 4", picture.size(), [](int x, int y) { return QPoint(x, y); }},
            {"6,0, 3,-2, 4, H", picture.size(), [w](int x, int y) { return QPoint(w - 1 - x, y); }},
            {"6,0, 0,0, 4, , , 2,2", picture.size() * 2, [](int x, int y) { return QPoint(x / 2, y / 2); }},
        };
        main_.show();
        for (const Case& c : cases) {
            openBoth(QString("[Begin Action 0]\r\n%1\r\n").arg(c.frame));
            showFrame(0);
            for (const QColor under : {QColor(255, 255, 255), QColor(0, 90, 40)}) {
                const QImage seen = viewOver(under);
                QCOMPARE(seen.size(), c.shown);
                for (int y = 0; y < seen.height(); ++y)
                    for (int x = 0; x < seen.width(); ++x)
                        QVERIFY2(blendsTo(picture.pixel(c.from(x, y)), under, seen.pixel(x, y)),
                                 qPrintable(QString("%1 at %2,%3 over %4: %5")
                                                .arg(c.frame)
                                                .arg(x)
                                                .arg(y)
                                                .arg(under.name())
                                                .arg(seen.pixel(x, y), 8, 16)));
            }
        }
    }

    // A palettised sprite of the same list shows its colour 0 (alpha 0 in
    // its palette table entry) as the workspace colour, its others opaque.
    void aPalettisedFrameShowsItsPalettesAlpha() {
        main_.show();
        openBoth("[Begin Action 0]\r\n5,0, 0,0, 4\r\n");
        showFrame(0);
        for (const QColor under : {QColor(255, 255, 255), QColor(0, 90, 40)}) {
            const QImage seen = viewOver(under);
            QCOMPARE(seen.size(), QSize(4, 1));
            QCOMPARE(QColor(seen.pixel(0, 0)), under);
            for (int x = 1; x < 4; ++x) QCOMPARE(seen.pixel(x, 0), view().picture().color(x) | 0xFF000000u);
        }
    }

    // The onion skin's neighbour of a true-colour sprite is its picture with
    // its alpha, and the current frame lets it show through its own.
    void theOnionSkinKeepsTheNeighboursAlpha() {
        main_.show();
        openBoth("[Begin Action 0]\r\n5,0, 0,0, 4\r\n6,0, 0,0, 4\r\n");
        showFrame(0);
        main_.control<QCheckBox>("FrameOnion")->setChecked(true);
        const auto ghosts = view().ghosts();
        QCOMPARE(ghosts.size(), std::size_t(1));
        QCOMPARE(ghosts[0]->image().convertToFormat(QImage::Format_ARGB32), variedAlpha());
    }

    // The GIF saved from the preview blends the partial alpha over the
    // workspace colour the view shows, and leaves alpha 0 transparent.
    void theGifBlendsOverTheWorkspaceColourOfTheView() {
        main_.show();
        openBoth("[Begin Action 0]\r\n6,0, 0,0, 4\r\n");
        showFrame(0);
        const QColor under(0, 90, 40);
        viewOver(under);
        Dialogs dialogs;
        dialogs.other = [](QDialog& d) { return int(qobject_cast<TPrevGIF*>(&d) ? QDialog::Accepted : QDialog::Rejected); };
        const QString out = dir_.filePath("out.gif");
        dialogs.choose("SavGIF", {out});
        main_.control<QToolButton>("BitBtn23")->click();
        const auto screens = readGifScreens(readWholeFile(out)).shown;
        QCOMPARE(screens.size(), std::size_t(1));
        const QImage picture = variedAlpha();
        QCOMPARE(screens[0].size(), picture.size());
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb shown = screens[0].pixel(x, y);
                if (qAlpha(picture.pixel(x, y)) == 0)
                    QCOMPARE(shown, 0u);
                else
                    QVERIFY2(blendsTo(picture.pixel(x, y), under, shown),
                             qPrintable(QString("%1,%2: %3").arg(x).arg(y).arg(shown, 8, 16)));
            }
    }
};

QObject* makeTrueColourFrameTest() { return new TrueColourFrameTest; }

#include "TrueColourFrameTest.moc"
