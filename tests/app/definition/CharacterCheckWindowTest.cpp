#include "AppTesting.h"
#include "SpriteTesting.h"

#include "app/animations/AIRTab.h"
#include "app/commands/TForm9.h"
#include "app/documents/AnimationDocument.h"
#include "app/documents/CommandsDocument.h"
#include "app/documents/ConstantsDocument.h"
#include "app/documents/DefinitionDocument.h"
#include "app/documents/SpriteDocument.h"
#include "app/mainwindow/TForm1.h"
#include "app/mainwindow/VerificarCharDlg.h"
#include "app/shell/TNoteBook.h"
#include "core/character/CharacterCheck.h"
#include "core/common/FileIO.h"
#include "core/sounds/SND.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>

using namespace tessaron;
using namespace tessaron::app;
using namespace tessaron::testing;

class CharacterCheckWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> window_;
    std::unique_ptr<TForm9> editor_;
    QTemporaryDir dir_;

    QString path(const QString& name) { return dir_.filePath(name); }

    // A small character whose references hold: two actions, the second of two
    // frames; two sprites, the second shown by no frame; two sounds of one
    // pair; a command file whose two states go to the constants file's statedef.
    TForm1& opened() {
        writeFileAtomic(path("c.air"), "[Begin Action 5]\r\n0,0, 0,0, 10\r\n\r\n"
                                 "[Begin Action 200]\r\n0,0, 0,0, 5\r\n0,0, 0,0, 5\r\n");
        TSFF sff;
        sff.Sprites.push_back(spriteWith(pcx8(4, 3, 9)));
        sff.Sprites.push_back(spriteWith(pcx8(4, 3, 9), 3, 0));
        sff.Save(path("c.sff"));
        // Two sounds of one pair.
        TSND snd;
        snd.Sounds.push_back({0, 0, 5, 0, std::nullopt});
        snd.Sounds.push_back({0, 0, 5, 0, std::nullopt});
        snd.SaveToFile(path("c.snd"));
        writeFileAtomic(path("c.cmd"), "[Command]\r\nname = \"x\"\r\ncommand = x\r\n\r\n[Statedef -1]\r\n"
                                 "[State -1, a]\r\ntype = ChangeState\r\nvalue = 200\r\ntrigger1 = command = \"x\"\r\n"
                                 "[State -1, b]\r\ntype = ChangeState\r\nvalue = 200\r\ntrigger1 = command = \"x\"\r\n");
        writeFileAtomic(path("c.cns"), "[Statedef 200]\r\ntype = S\r\nanim = 200\r\n");
        writeFileAtomic(path("c.def"), "[Info]\r\nname = \"C\"\r\n[Files]\r\nsprite = c.sff\r\nsound = c.snd\r\nanim = c.air\r\n"
                                 "cmd = c.cmd\r\ncns = c.cns\r\nst = c.cns\r\n");
        window_ = shownWindow<TForm1>({900, 700});
        editor_ = std::make_unique<TForm9>();
        window_->setCommandEditor(editor_.get());
        if (!window_->openers().OpenCharacter(path("c.def"))) qFatal("the character does not open");
        editor_->hide();
        return *window_;
    }

    // Runs "Verificar char..." and gives its list window.
    VerificarCharDlg* check() {
        controlOf<QAction>(window_.get(), "Verificarchar1Click")->trigger();
        auto* dialog = controlOf<VerificarCharDlg>(window_.get(), "VerificarCharDlg");
        if (!QTest::qWaitForWindowExposed(dialog)) qFatal("the list window is not shown");
        return dialog;
    }

    // The row of the list whose item and message are these; nullptr when none is.
    static QTreeWidgetItem* row(VerificarCharDlg* dialog, const QString& item, const QString& message) {
        QTreeWidget* list = controlOf<QTreeWidget>(dialog, "Findings");
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* r = list->topLevelItem(i);
            if (r->text(3) == item && r->text(4) == message) return r;
        }
        return nullptr;
    }

    static void doubleClick(VerificarCharDlg* dialog, QTreeWidgetItem* r) {
        QTreeWidget* list = controlOf<QTreeWidget>(dialog, "Findings");
        list->scrollToItem(r);
        // A double click is a click and then the second press.
        const QPoint at = list->visualItemRect(r).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    // The list's rows as findingLine writes a finding.
    static QStringList lines(VerificarCharDlg* dialog) {
        QTreeWidget* list = controlOf<QTreeWidget>(dialog, "Findings");
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* r = list->topLevelItem(i);
            QString line = r->text(0) + ": " + r->text(1);
            if (!r->text(2).isEmpty()) line += ":" + r->text(2);
            line += ": ";
            if (!r->text(3).isEmpty()) line += r->text(3) + ": ";
            out << line + r->text(4);
        }
        return out;
    }

    static QStringList linesOnDisk(const QString& defFile) {
        QStringList out;
        for (const Finding& f : checkCharacterFiles(defFile)) out << QString::fromStdString(findingLine(f));
        return out;
    }

private slots:
    void cleanup() {
        editor_.reset();
        window_.reset();
        resetServices();
    }

    // The check takes the animation as it stands, an unsaved edit included,
    // and a double click on its finding shows that frame on the AIR tab.
    void theListJumpsToAFrameOfTheDocumentAsItStands() {
        Messages messages;
        TForm1& w = opened();
        AnimationDocument& air = w.workspace().animation();
        AnimationDocument::FrameValues values = AnimationDocument::valuesOf(air.frame(1, 1));
        values.image = 7;
        air.setFrameValues(1, 1, values);
        const std::string onDisk = readWholeTextFile(path("c.air"));
        w.NoteBook1()->setCurrentIndex(DEFTabIndex);

        VerificarCharDlg* dialog = check();
        // Frame 1 as the AIR tab counts (from 0).
        QTreeWidgetItem* r = row(dialog, "ação 200 frame 1", "o sprite 0,7 não está em c.sff");
        QVERIFY(r);
        QCOMPARE(r->text(0), QString("erro"));
        QCOMPARE(r->text(1), QString("c.air"));
        QCOMPARE(r->text(2), QString());  // an edited document has no lines
        doubleClick(dialog, r);
        QCOMPARE(w.NoteBook1()->currentIndex(), int(AIRTabIndex));
        auto* airTab = controlOf<AIRTab>(&w, "AIRTab");
        QCOMPARE(airTab->currentAction(), 1);
        QCOMPARE(airTab->currentFrame(), 1);
        QCOMPARE(controlOf<QLabel>(&w, "Label21")->text(), QString("1"));
        QCOMPARE(controlOf<QLineEdit>(&w, "FrameImg")->text(), QString("7"));
        QCOMPARE(readWholeTextFile(path("c.air")), onDisk);
        QVERIFY(messages.texts.isEmpty());
    }

    // A sprite on the SFF tab, a sound on the SND tab; a state of the command
    // file on the CMD page, after checking again.
    void theListJumpsToASpriteASoundAndAState() {
        Messages messages;
        TForm1& w = opened();
        w.NoteBook1()->setCurrentIndex(DEFTabIndex);
        VerificarCharDlg* dialog = check();
        QVERIFY(!row(dialog, "estado -1, b", "o estado 300 não está definido em nenhum arquivo de estados"));
        QTreeWidgetItem* sprite = row(dialog, "sprite 3,0", "nenhum frame de c.air o mostra");
        QVERIFY(sprite);
        doubleClick(dialog, sprite);
        QCOMPARE(w.NoteBook1()->currentIndex(), int(SFFTabIndex));
        QCOMPARE(controlOf<QScrollBar>(&w, "SelImg")->value(), 1);
        QTreeWidgetItem* sound =
            row(dialog, "som 5,0", "o som no índice 0 tem o mesmo par; o engine encontra só um deles");
        QVERIFY(sound);
        doubleClick(dialog, sound);
        QCOMPARE(w.NoteBook1()->currentIndex(), int(SNDTabIndex));
        QCOMPARE(controlOf<QScrollBar>(&w, "SelSom")->value(), 1);

        editor_->commands().setStateValue(0, 1, 300);
        controlOf<QPushButton>(dialog, "VerificarDeNovo")->click();
        QTreeWidgetItem* state = row(dialog, "estado -1, b", "o estado 300 não está definido em nenhum arquivo de estados");
        QVERIFY(state);
        doubleClick(dialog, state);
        QVERIFY(editor_->isVisible());
        QCOMPARE(controlOf<QTabWidget>(editor_.get(), "PageControl1")->currentIndex(), 0);
        QCOMPARE(controlOf<QScrollBar>(editor_.get(), "SelSTDef")->value(), 0);
        QCOMPARE(controlOf<QScrollBar>(editor_.get(), "SelST")->value(), 1);
        QVERIFY(messages.texts.isEmpty());
    }

    // A document not edited since it was read gives the lines of its file;
    // the first edit takes them away.
    void linesAreGivenUntilTheFirstEdit() {
        Messages messages;
        TForm1& w = opened();
        writeFileAtomic(path("c.cns"), "[Statedef 200]\r\ntype = S\r\nanim = 201\r\n");
        QVERIFY(editor_->OpenCNS(path("c.cns")));
        VerificarCharDlg* dialog = check();
        const QString missing = "a ação 201 não está em c.air";
        QTreeWidgetItem* r = row(dialog, "statedef 200", missing);
        QVERIFY(r);
        QCOMPARE(r->text(1), QString("c.cns"));
        QCOMPARE(r->text(2), QString("3"));

        editor_->constants().setStatedefType(0, "C");
        controlOf<QPushButton>(dialog, "VerificarDeNovo")->click();
        r = row(dialog, "statedef 200", missing);
        QVERIFY(r);
        QCOMPARE(r->text(2), QString());
        QCOMPARE(w.workspace().animation().isModified(), false);
        QVERIFY(messages.texts.isEmpty());
    }

    // "Abrir char..." of a character whose states go on in "st1": the check
    // reads that file too, and finds the state there.
    void theStatesOfEveryStateFileAreFound() {
        Messages messages;
        opened();
        writeFileAtomic(path("c.cns"), "[Statedef 200]\r\ntype = S\r\nanim = 200\r\n"
                                 "[State 200, on]\r\ntype = ChangeState\r\ntrigger1 = 1\r\nvalue = 300\r\n");
        writeFileAtomic(path("more.cns"), "[Statedef 300]\r\n[State 300, back]\r\ntype = ChangeState\r\n"
                                    "trigger1 = 1\r\nvalue = 200\r\n");
        writeFileAtomic(path("c.def"), readWholeTextFile(path("c.def")) + "st1 = more.cns\r\n");
        QVERIFY(window_->openers().OpenCharacter(path("c.def")));
        QTreeWidget* list = controlOf<QTreeWidget>(check(), "Findings");
        QVERIFY(list->topLevelItemCount() > 0);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            QVERIFY2(!list->topLevelItem(i)->text(4).contains(QString::fromUtf8("não está definido")),
                     qPrintable(list->topLevelItem(i)->text(4)));

        // Without st1 the state is nowhere.
        std::string def = readWholeTextFile(path("c.def"));
        def.erase(def.find("st1 = more.cns"));
        writeFileAtomic(path("c.def"), def);
        QVERIFY(window_->openers().OpenCharacter(path("c.def")));
        QVERIFY(row(check(), QString::fromUtf8("estado 200, on"),
                    QString::fromUtf8("o estado 300 não está definido em nenhum arquivo de estados")));
        QVERIFY(messages.texts.isEmpty());
    }

    // An opening that stops at a missing sprite file leaves the sprites,
    // commands and constants of the character before in the windows: the
    // check of the new one reads its own files instead, as the command line does.
    void afterAnOpeningThatStoppedTheCheckFindsWhatTheCommandLineFinds() {
        Messages messages;
        TForm1& w = opened();
        QVERIFY(QDir(dir_.path()).mkdir("next"));
        writeFileAtomic(path("next/n.air"), "[Begin Action 5]\r\n9,9, 0,0, 10\r\n");
        writeFileAtomic(path("next/n.cmd"), "[Command]\r\nname = \"y\"\r\ncommand = y\r\n");
        writeFileAtomic(path("next/n.def"), "[Info]\r\nname = \"N\"\r\n[Files]\r\nanim = n.air\r\n"
                                            "sprite = missing.sff\r\ncmd = n.cmd\r\n");
        QVERIFY(!w.openers().OpenCharacter(path("next/n.def")));
        QCOMPARE(messages.texts.size(), 1);
        QCOMPARE(w.workspace().sprites().fileName(), path("c.sff"));
        const QStringList found = lines(check());
        QCOMPARE(found, linesOnDisk(path("next/n.def")));
        QVERIFY(found.contains(QString::fromUtf8("erro: missing.sff: o arquivo que \"sprite\" indica não existe (procurado em %1)")
                                   .arg(path("next/missing.sff"))));
    }

    // "Salvar..." of the DEF into another folder: the files open in the
    // windows are still the character's, and the check finds what it found.
    void theDefinitionSavedElsewhereKeepsTheDocumentsOfTheWindows() {
        Messages messages;
        Dialogs dialogs;
        TForm1& w = opened();
        const QStringList before = lines(check());
        QVERIFY(QDir(dir_.path()).mkdir("elsewhere"));
        dialogs.choose("SavDEF", {path("elsewhere/c.def")});
        w.NoteBook1()->setCurrentIndex(DEFTabIndex);
        controlOf<QAction>(&w, "Salvar6Click")->trigger();
        QVERIFY(QFileInfo(path("elsewhere/c.def")).isFile());
        QCOMPARE(w.workspace().definition().fileName(), path("elsewhere/c.def"));
        QCOMPARE(lines(check()), before);
        QVERIFY(messages.texts.isEmpty());
    }

    void aDefinitionNeverSavedIsNotChecked() {
        Messages messages;
        window_ = shownWindow<TForm1>({900, 700});
        controlOf<QAction>(window_.get(), "Verificarchar1Click")->trigger();
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(!window_->findChild<VerificarCharDlg*>("VerificarCharDlg"));
    }
};

QObject* makeCharacterCheckWindowTest() { return new CharacterCheckWindowTest; }
#include "CharacterCheckWindowTest.moc"
