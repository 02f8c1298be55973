/*
 * Checks the main window as a user meets it: menus and tabs, splitter and control scaling, colour
 * and file dialogs, status bar and about box. Most slots get a new window of a fixed size from
 * shown() and reach its controls and commands by object name, so a renamed object breaks the
 * lookup. Dialogs, started programs and opened addresses go through services(), whose functions a
 * slot replaces with lambdas that record the call and answer it at once. After each slot cleanup()
 * drops the window and resets the services.
 */
#include "TestMain.h"

#include "app/commands/TForm9.h"
#include "app/mainwindow/TForm1.h"
#include "app/mainwindow/TSobreDlg.h"
#include "app/shell/Services.h"
#include "app/shell/TNoteBook.h"
#include "app/workspace/SpriteView.h"
#include "core/common/Product.h"

#include <QAction>
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>

using namespace tessaron::app;

// Tests kept in other sources; their objects are passed to the main at the foot and run in the
// same program.
QObject* makeMenuLayoutTest();
QObject* makeModalWatchdogTest();
QObject* makePageScrollTest();

namespace {

// Drags with press, move and release on the handle, so the splitter reacts as to a mouse. A
// positive distance moves it right. Handle 1 lies between the first and second widgets; handle 0
// is one that Qt keeps hidden.
void dragSplitter(QSplitter* splitter, int by) {
    QWidget* handle = splitter->handle(1);
    const QPoint from = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QTest::mouseMove(handle, from + QPoint(by, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, from + QPoint(by, 0));
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> window_;

    // Replaces any window made before, so the reference is good only until the next call or
    // cleanup().
    TForm1& shown() {
        window_ = std::make_unique<TForm1>();
        // The height matters: tabRowsFollowTheClientHeight() expects the tabs to be in several
        // rows at this size.
        window_->resize(900, 700);
        window_->show();
        // Only a warning, because QVERIFY returns nothing and this function must return a window.
        if (!QTest::qWaitForWindowExposed(window_.get()))
            qWarning("window not exposed");
        return *window_;
    }

private slots:
    // The lambdas put into services() capture locals of the finished slot by reference, so they
    // must not stay in place for the next one.
    void cleanup() {
        window_.reset();
        resetServices();
    }

    void openingAMenuShowsItsTab() {
        TForm1& w = shown();
        QMenuBar* bar = w.menuBar();
        // The numbers are tab positions in the order that clickingATabShowsIt() pins down.
        // Arquivo1 comes last, after tab 2, so that its switch to tab 0 is a real change.
        const struct { const char* menu; int tab; } cases[] = {
            {"AIR1", 3}, {"ACT1", 1}, {"CMD1", 4}, {"DEF1", 5}, {"SND1", 2}, {"Arquivo1", 0},
        };
        for (const auto& c : cases) {
            QMenu* menu = w.findChild<QMenu*>(c.menu);
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
            QCOMPARE(w.NoteBook1()->currentIndex(), c.tab);
            // The next click must find no menu open, or it could close that one instead of opening
            // its own.
            menu->hide();
        }
        // The product menu switches nothing.
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(w.findChild<QMenu*>("Tessaron1")->menuAction()).center());
        // Still the tab that the last case above chose.
        QCOMPARE(w.NoteBook1()->currentIndex(), 0);
    }

    void everyTabButCmdCnsRestoresTheWidth() {
        TForm1& w = shown();
        auto* splitter = w.findChild<QSplitter*>("Splitter1");
        QCOMPARE(w.NoteBook1()->width(), TForm1::kNoteBookWidth);
        dragSplitter(splitter, 80);
        // A drag may land a pixel off, hence the tolerance; a width set by the window itself is
        // compared exactly.
        QVERIFY(qAbs(w.NoteBook1()->width() - (TForm1::kNoteBookWidth + 80)) <= 1);
        w.NoteBook1()->setCurrentIndex(ACTTabIndex);
        QCOMPARE(w.NoteBook1()->width(), TForm1::kNoteBookWidth);
        dragSplitter(splitter, 60);
        // The width really reached is kept, because the CMD/CNS tab must leave it as it is to the
        // pixel. The next tab then sets it back to kNoteBookWidth.
        const int dragged = w.NoteBook1()->width();
        QVERIFY(qAbs(dragged - (TForm1::kNoteBookWidth + 60)) <= 1);
        w.NoteBook1()->setCurrentIndex(CMDTabIndex);
        QCOMPARE(w.NoteBook1()->width(), dragged);
        w.NoteBook1()->setCurrentIndex(SFFOrgIndex);
        QCOMPARE(w.NoteBook1()->width(), TForm1::kNoteBookWidth);
    }

    void theTabsAreAsWideAsTheirScaledControls() {
        TForm1& w = shown();
        TNoteBook* book = w.NoteBook1();
        const QString up = "BotesGrandes1Click", down = "DiminuirControlesem101Click";
        // Each step multiplies the scale by 1.1 or 0.9, so from 1 it goes 1.1, 1.21, 1.089,
        // 0.9801, 0.88209 and 0.793881: the layout is tried both above and below its design size.
        for (const QString& action : {up, up, down, down, down, down}) {
            w.findChild<QAction*>(action)->trigger();
            // The CMD/CNS tab is left out because it keeps whatever width it finds.
            for (int tab : {SFFTabIndex, ACTTabIndex, SNDTabIndex, AIRTabIndex, DEFTabIndex, SFFOrgIndex}) {
                book->setCurrentIndex(tab);
                QVERIFY(qAbs(book->width() - TForm1::kNoteBookWidth * w.controlScale()) <= 1);
                // Each control of the page lies inside it.
                QWidget* page = book->widget(tab);
                for (QWidget* control : page->findChildren<QWidget*>()) {
                    // The search goes down through all levels, but a position can be compared with
                    // the page only for its direct children. Unnamed widgets, such as those Qt
                    // makes for itself, and hidden ones are passed over.
                    if (control->objectName().isEmpty() || control->parentWidget() != page || !control->isVisible())
                        continue;
                    // QRect::right() is the last column inside, so it must be less than the width:
                    // on a page 200 wide, a control at 190 may be 10 wide (right is 199) but not
                    // 11.
                    QVERIFY2(control->geometry().right() < page->width(),
                             qPrintable(QString("%1 at %2: %3 > %4")
                                            .arg(control->objectName())
                                            .arg(w.controlScale())
                                            .arg(control->geometry().right())
                                            .arg(page->width())));
                }
            }
        }
    }

    void clickingATabShowsIt() {
        TForm1& w = shown();
        TNoteBook* book = w.NoteBook1();
        QStringList captions;
        // Caption and page name are joined so that one comparison fixes the order of the tabs and
        // which page belongs to each.
        for (int i = 0; i < book->count(); ++i)
            captions << book->tabText(i) + '=' + book->widget(i)->objectName();
        QCOMPARE(captions, QStringList({"SFF=SFFTab", "ACT=ACTTab", "SND=SNDTab", "AIR=AIRTab", "CMD/CNS=CMDTab",
                                        "DEF=DEFTab", "SFF Organizador=SFFOrg"}));
        const QPoint at = book->tabRect(DEFTabIndex).center();
        // The click has to go to the child lying under the tab, with the point mapped into that
        // child; sent to the notebook itself it would not reach it.
        QWidget* tabs = book->childAt(at);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->mapFrom(book, at));
        QCOMPARE(book->currentIndex(), int(DEFTabIndex));
        QCOMPARE(book->currentWidget()->objectName(), QString("DEFTab"));
        // The active tab's row lies next to the page.
        for (int i = 0; i < book->count(); ++i)
            QVERIFY(book->tabRect(i).bottom() <= book->tabRect(DEFTabIndex).bottom());
    }

    void tabRowsFollowTheClientHeight() {
        TForm1& w = shown();
        QVERIFY(w.NoteBook1()->multiLine());
        // Several rows being allowed doesn't prove that the tabs wrapped, so the rows are counted
        // as well.
        QVERIFY(w.NoteBook1()->rowCount() > 1);
        w.resize(900, 480);
        // The switch may come only once the resize has been worked through, hence the wait. The
        // limit lies somewhere between heights of 480 and 640.
        QTRY_VERIFY(!w.NoteBook1()->multiLine());
        QCOMPARE(w.NoteBook1()->rowCount(), 1);
        w.resize(900, 640);
        QTRY_VERIFY(w.NoteBook1()->multiLine());
    }

    void scalingMultiplies() {
        TForm1& w = shown();
        auto* button = w.findChild<QPushButton*>("BitBtn32");
        QCOMPARE(button->geometry(), QRect(24, 16, 161, 25));
        QVERIFY(button->font().bold());
        const double points = w.font().pointSizeF();
        // A control with a size of its own keeps its proportion to the others.
        auto* big = new QLabel("20 pt", w.NoteBook1()->widget(CMDTabIndex));
        big->setObjectName("Big");
        // Twenty points differs from the window's own font, so a scaling that gave each control
        // the window's size would show up here.
        QFont font = big->font();
        font.setPointSizeF(20);
        big->setFont(font);
        w.findChild<QAction*>("BotesGrandes1Click")->trigger();
        // Each number is multiplied by 1.1 and rounded: 26.4, 17.6, 177.1 and 27.5 become 26, 18,
        // 177 and 28.
        QCOMPARE(button->geometry(), QRect(26, 18, 177, 28));
        w.findChild<QAction*>("DiminuirControlesem101Click")->trigger();
        QCOMPARE(w.controlScale(), 0.99);
        // The scale is now 1.1 x 0.9 = 0.99 and must be applied to unrounded values: 24 x 0.99 =
        // 23.76 gives 24, whereas shrinking the rounded 26 by 0.9 would give 23.4 and so 23.
        // Rounded sizes must not build up over repeated scalings.
        QCOMPARE(button->geometry(), QRect(24, 16, 159, 25));
        QCOMPARE(w.font().pointSizeF(), points * 0.99);
        QCOMPARE(button->font().pointSizeF(), points * 0.99);
        QCOMPARE(big->font().pointSizeF(), 19.8);
        // Scaling changes the size of a control's font and must keep its other attributes.
        QVERIFY(button->font().bold());
    }

    void captionsSizedToTheirTextKeepItWholeAtEveryScale() {
        TForm1& w = shown();
        QList<QLabel*> fitted;
        // Gathered before any scaling: the labels whose size is exactly what their text asks for.
        // The same ones are then followed through each scale, even when they no longer match
        // exactly.
        for (QLabel* label : w.findChildren<QLabel*>())
            if (!label->objectName().isEmpty() && !label->wordWrap() && label->size() == label->sizeHint()) fitted << label;
        // An empty or nearly empty list would let the loop below pass without testing anything.
        QVERIFY2(fitted.size() > 3, qPrintable(QString::number(fitted.size())));
        QVERIFY(fitted.contains(w.findChild<QLabel*>("Label6")));
        for (const char* action : {"BotesGrandes1Click", "BotesGrandes1Click", "DiminuirControlesem101Click",
                                   "DiminuirControlesem101Click", "DiminuirControlesem101Click"}) {
            w.findChild<QAction*>(action)->trigger();
            // Text doesn't grow in strict proportion to its font size, so a width that is merely
            // multiplied could cut it off. The label may be wider than its text but not narrower.
            for (QLabel* label : fitted)
                QVERIFY2(label->width() >= label->sizeHint().width(),
                         qPrintable(QString("%1 at %2").arg(label->objectName()).arg(w.controlScale())));
        }
    }

    void captionsOfTabsFirstShownAfterAScalingAreWhole() {
        TForm1& w = shown();
        // Scaled to 1.21 before the loop below goes through the tabs, so pages not yet shown get
        // their first layout at the new scale.
        w.findChild<QAction*>("BotesGrandes1Click")->trigger();
        w.findChild<QAction*>("BotesGrandes1Click")->trigger();
        TNoteBook* book = w.NoteBook1();
        for (int tab = 0; tab < book->count(); ++tab) {
            book->setCurrentIndex(tab);
            for (QLabel* label : book->widget(tab)->findChildren<QLabel*>()) {
                // Labels that wrap may be narrower than their hint, and hidden ones can't be
                // judged by their layout.
                if (label->objectName().isEmpty() || label->wordWrap() || !label->isVisible()) continue;
                QVERIFY2(label->width() >= label->sizeHint().width(),
                         qPrintable(QString("%1: %2 < %3").arg(label->objectName()).arg(label->width()).arg(label->sizeHint().width())));
            }
        }
    }

    void backgroundColourIsRemembered() {
        TForm1& w = shown();
        QList<QColor> offered;
        QColor choose = Qt::darkCyan;
        bool accept = true;
        // Answers in place of the user. It captures by reference, so changing choose and accept
        // later steers the next dialog without replacing the function again.
        services().execDialog = [&](QDialog& dialog) {
            // A cast to a reference throws if the command opens any other kind of dialog.
            auto& colours = dynamic_cast<QColorDialog&>(dialog);
            // Noted before the new colour is set, so this is the colour the dialog opened with.
            offered << colours.currentColor();
            colours.setCurrentColor(choose);
            return accept ? QDialog::Accepted : QDialog::Rejected;
        };
        QCOMPARE(w.ScrollBox1()->backgroundColour(), QColor(192, 192, 192));
        w.findChild<QAction*>("Cordefundo1Click")->trigger();
        QCOMPARE(w.ScrollBox1()->backgroundColour(), QColor(Qt::darkCyan));
        accept = false;
        choose = Qt::yellow;
        // The same choice reached through the popup menu, now turned down: the yellow must not get
        // through.
        w.PopupMenu1()->actions().first()->trigger();
        QCOMPARE(w.ScrollBox1()->backgroundColour(), QColor(Qt::darkCyan));
        accept = true;
        w.findChild<QAction*>("Cordefundo1Click")->trigger();
        // The third entry is the real proof of remembering: after the refused yellow, the dialog
        // again starts from the dark cyan accepted before.
        QCOMPARE(offered, QList<QColor>({QColor(192, 192, 192), QColor(Qt::darkCyan), QColor(Qt::darkCyan)}));
    }

    void fileDialogsAsDefined_data() {
        // One row for each dialog, with the object name also serving as the row's name. The
        // selected column is an index into that row's filters: 3 for AbrPALDlg means its fourth
        // filter, the one for all formats.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("suffix");
        const QString sff = "SFF - MUGEN Sprite File Format (*.sff)", pcx = "PCX - ZSoft PC Paintbrush (*.pcx)";
        const QString act = "MUGEN Palette File (*.act)", snd = "SND - MUGEN Sound File (*.snd)";
        const QString wav = "Som Wave (*.wav)", air = "AIR - Animação de sprites (*.air)";
        const QString def = "Arquivo de Definições - MUGEN (*.def)";
        QTest::newRow("AbrSFFDlg") << "AbrSFFDlg" << false << "Abrir..." << QStringList{sff} << 0 << "";
        QTest::newRow("SavSFFDlg") << "SavSFFDlg" << true << "Salvar" << QStringList{sff} << 0 << "sff";
        const QString png = "PNG - Portable Network Graphics (*.png)";
        QTest::newRow("AbrPCXDlg") << "AbrPCXDlg" << false << "Abrir..."
                                   << QStringList{pcx, "Bitmap (*.bmp)", png,
                                                  "Todos os formatos suportados (*.pcx *.bmp *.png)"}
                                   << 0 << "";
        QTest::newRow("SavPCXDlg") << "SavPCXDlg" << true << "Salvar" << QStringList{pcx, "Bitmap (*.bmp)", png} << 0
                                   << "";
        QTest::newRow("AbrPALDlg") << "AbrPALDlg" << false << "Abrir Paleta de cores..."
                                   << QStringList{act, pcx, "Paleta de texto (*.pal)",
                                                  "Todos os formatos suportados (*.act *.pcx *.pal)"}
                                   << 3 << "";
        QTest::newRow("SavPALDlg") << "SavPALDlg" << true << "Salvar" << QStringList{act} << 0 << "act";
        QTest::newRow("AbrSNDDlg") << "AbrSNDDlg" << false << "Abrir" << QStringList{snd} << 0 << "snd";
        QTest::newRow("SavSNDDlg") << "SavSNDDlg" << true << "Salvar" << QStringList{snd} << 0 << "snd";
        QTest::newRow("AbrWAVDlg") << "AbrWAVDlg" << false << "Abrir" << QStringList{wav} << 0 << "wav";
        QTest::newRow("SavWAVDlg") << "SavWAVDlg" << true << "Salvar" << QStringList{wav} << 0 << "";
        QTest::newRow("AbrAIRDlg") << "AbrAIRDlg" << false << "Abrir..."
                                   << QStringList{"Todos os formatos suportados (*.air *.def)", air,
                                                  "DEF - Animação de stages (*.def)"}
                                   << 0 << "";
        QTest::newRow("SavAIRDlg") << "SavAIRDlg" << true << "Salvar" << QStringList{air} << 0 << "air";
        QTest::newRow("SavGIF") << "SavGIF" << true << "Salvar" << QStringList{"GIF Imagem (*.gif)"} << 0 << "gif";
        QTest::newRow("AbrDEF") << "AbrDEF" << false << "Abrir..." << QStringList{def} << 0 << "def";
        QTest::newRow("SavDEF") << "SavDEF" << true << "Salvar..." << QStringList{def} << 0 << "def";
    }
    void fileDialogsAsDefined() {
        QFETCH(QString, name);
        QFETCH(bool, save);
        QFETCH(QString, title);
        QFETCH(QStringList, filters);
        QFETCH(int, selected);
        QFETCH(QString, suffix);
        // Never shown, so the dialogs must be available from a window that has only been
        // constructed.
        TForm1 w;
        QFileDialog& dialog = w.fileDialogs().dialog(name);
        // A second lookup must give the same object, not a new dialog.
        QCOMPARE(&w.fileDialogs().dialog(name), &dialog);
        QCOMPARE(dialog.objectName(), name);
        QCOMPARE(dialog.acceptMode() == QFileDialog::AcceptSave, save);
        QCOMPARE(dialog.windowTitle(), title);
        QCOMPARE(dialog.nameFilters(), filters);
        QCOMPARE(dialog.selectedNameFilter(), filters.at(selected));
        QCOMPARE(dialog.defaultSuffix(), suffix);
    }

    void theWindowsOwnCommands() {
        TForm1& w = shown();
        QStringList calls;
        // Records the call and reports success, so that no second program is started during the
        // test.
        services().startDetached = [&](const QString& program, const QStringList& arguments, const QString& folder) {
            calls << "start " + program + ' ' + arguments.join(',') + " in " + folder;
            return true;
        };
        services().openUrl = [&](const QUrl& url) {
            calls << "open " + url.toString();
            return true;
        };
        w.findChild<QAction*>("Novajanela1Click")->trigger();
        w.findChild<QAction*>("Contedo1Click")->trigger();
        QCOMPARE(calls.size(), 2);
        // Two spaces before "in", because the argument list between them is empty: the new window
        // gets no arguments.
        QCOMPARE(calls[0], "start " + QCoreApplication::applicationFilePath() + "  in " +
                               QCoreApplication::applicationDirPath());
        // The middle of the address depends on where the program is installed, so only its two
        // ends are compared.
        QVERIFY2(calls[1].startsWith("open file:///") && calls[1].endsWith("/Ajuda/index.html"), qPrintable(calls[1]));

        TForm9 editor;
        w.setCommandEditor(&editor);
        // The button sits on this tab, so the page is brought up before it is clicked.
        w.NoteBook1()->setCurrentIndex(CMDTabIndex);
        QTest::mouseClick(w.findChild<QPushButton*>("BitBtn32"), Qt::LeftButton);
        QVERIFY(editor.isVisible());

        // A spy counts only from its creation, so it has to exist before the command that closes
        // the window.
        QSignalSpy closed(&w, &TForm1::closed);
        w.findChild<QAction*>("Sair1Click")->trigger();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!w.isVisible());
    }

    void theStatusBarShowsTheHintUnderTheMouse() {
        TForm1& w = shown();
        auto* button = w.findChild<QPushButton*>("BitBtn32");
        // The part after the bar is the longer hint, and only that may appear in the status bar.
        button->setToolTip("Editor|Abre o editor de CMD e CNS");
        w.NoteBook1()->widget(CMDTabIndex)->setToolTip("A aba CMD/CNS");
        // Sent by hand, so the result doesn't depend on where the real pointer is.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(button, &enter);
        QCOMPARE(w.statusBar()->currentMessage(), QString("Abre o editor de CMD e CNS"));
        // Without a hint of its own, the button must give way to that of the page it lies on.
        button->setToolTip({});
        QApplication::sendEvent(button, &enter);
        QCOMPARE(w.statusBar()->currentMessage(), QString("A aba CMD/CNS"));
    }

    void aboutBox() {
        TForm1& w = shown();
        QStringList opened;
        services().openUrl = [&](const QUrl& url) {
            opened << url.toString();
            return true;
        };
        int runs = 0;
        QString version;
        QPoint versionAt;
        QSize picture;
        QRect link;
        QString linkText;
        bool openAfterLinkClick = false;
        // Runs in place of exec(), so all that needs the open box happens in here. The values are
        // carried out and compared later, because QCOMPARE returns nothing on failure and can't
        // stand in a function returning an int.
        services().execDialog = [&](QDialog& dialog) {
            ++runs;
            auto& about = dynamic_cast<TSobreDlg&>(dialog);
            // Nothing else shows the box here, and the visibility checked after the click on the
            // link would mean nothing without it.
            about.show();
            version = about.findChild<QLabel*>("Version")->text();
            versionAt = about.findChild<QLabel*>("Version")->pos();
            picture = about.findChild<QLabel*>("ProgramIcon")->pixmap().size();
            link = about.findChild<QLabel*>("Comments")->geometry();
            linkText = about.findChild<QLabel*>("Comments")->text();
            QTest::mouseClick(about.findChild<QLabel*>("Comments"), Qt::LeftButton);
            // Read between the two clicks: the link must leave the box open, while the picture
            // closes it.
            openAfterLinkClick = about.isVisible();
            QTest::mouseClick(about.findChild<QLabel*>("ProgramIcon"), Qt::LeftButton);
            return about.result();
        };
        w.findChild<QAction*>("Sobre1Click")->trigger();
        QCOMPARE(runs, 1);
        QCOMPARE(version, QString("Versão 7.0"));
        QCOMPARE(versionAt, QPoint(5, 159));
        QCOMPARE(picture, QSize(475, 200));
        QCOMPARE(link, QRect(256, 178, 217, 23));
        // The link label has no text of its own and serves only as an area to click.
        QVERIFY(linkText.isEmpty());
        QVERIFY(openAfterLinkClick);
        QCOMPARE(opened, QStringList{QString::fromUtf8(tessaron::product::kWebAddress)});
        // A closed box remains a child of the window, so it can still be found and must be hidden.
        QVERIFY(!w.findChild<TSobreDlg*>()->isVisible());
    }
};


// MainWindowTest and the objects from the three functions declared at the top are all handed to
// the one main.
TESSARON_APP_TEST_MAIN(new MainWindowTest, makeMenuLayoutTest(), makeModalWatchdogTest(), makePageScrollTest())

#include "MainWindowTest.moc"
