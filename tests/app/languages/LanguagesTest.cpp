/*
 * Switches the language of real windows and checks the texts they show afterwards, in menus,
 * labels, file dialogs, messages and undo histories. A typical test copies the English module
 * beside the program, makes the windows, picks a language in the language dialog and reads
 * controls by object name. The module goes in before the windows, so that the dialog can list it.
 * The language in use and the copied files outlast a single test, so cleanup resets both after
 * each one.
 */
#include "AppTesting.h"
#include "Corpus.h"
#include "ModuleCompletenessTest.h"
#include "TestMain.h"

#include "app/commands/TForm9.h"
#include "app/documents/DefinitionDocument.h"
#include "app/documents/PaletteDocument.h"
#include "app/documents/SoundDocument.h"
#include "app/documents/SpriteDocument.h"
#include "app/mainwindow/TForm1.h"
#include "app/mainwindow/TForm5.h"
#include "app/shell/Languages.h"
#include "app/shell/TNoteBook.h"
#include "app/mainwindow/TabIndex.h"
#include "app/sprites/TDuplicarSprDlg.h"
#include "app/workspace/Workspace.h"
#include "core/common/Error.h"
#include "core/common/LanguageModules.h"
#include "core/palettes/JascPalette.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QUndoStack>
#include <QUndoView>

#include <memory>

using namespace tessaron;
using namespace tessaron::testing;

namespace {

// The directory macro must be a string literal, as it is joined with the file name at compile
// time.
const QString kBuiltModule = QStringLiteral(TESSARON_LANGUAGE_DIR "/tessaron.eng");

// Needs a running application object, because applicationDirPath() depends on it; do not use it to
// initialise a global.
QString besideProgram(const QString& name) { return QCoreApplication::applicationDirPath() + '/' + name; }

// The English module put beside the program under a name.
void placeModule(const QString& name) {
    // QFile::copy refuses to overwrite, so a copy left by an interrupted run has to go first.
    QFile::remove(besideProgram(name));
    QVERIFY2(QFile::copy(kBuiltModule, besideProgram(name)), qPrintable("cannot copy " + kBuiltModule));
}

QString labelText(QWidget* window, const char* name) { return controlOf<QLabel>(window, name)->text(); }
QString buttonText(QWidget* window, const char* name) { return controlOf<QAbstractButton>(window, name)->text(); }
QString actionText(QWidget* window, const char* name) { return controlOf<QAction>(window, name)->text(); }

// Runs the call and gives the text of the Error it throws. Without an error the result is an empty
// string, which then fails the comparison with the expected message.
QString messageOf(const std::function<void()>& raise) {
    try {
        raise();
    } catch (const Error& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

}  // namespace

// QTest runs each private slot as a test, apart from cleanup, which follows every one of them, and
// the slot ending in _data, which supplies rows to the test of the same name. Windows are not made
// in advance: a test calls makeWindows once its module is in place.
class LanguagesTest : public QObject {
    Q_OBJECT

    // The windows a switch must reach: the main window with its menus and
    // tabs, the CMD/CNS editor and the language dialog itself.
    std::unique_ptr<app::TForm1> main_;
    // Owned here, while the main window is given only a plain pointer to it.
    std::unique_ptr<app::TForm9> form9_;

    // The dialog belongs to the main window, so makeWindows must have run before this is called.
    app::TForm5& dialog() { return *main_->languageDialog(); }

    void makeWindows() {
        main_ = std::make_unique<app::TForm1>();
        form9_ = std::make_unique<app::TForm9>();
        main_->setCommandEditor(form9_.get());
    }

    // Chooses a language in the dialog and presses "Selecionar/Select".
    void select(const QString& language) {
        // Exactly one match is required, so a language listed twice fails as well as one that is
        // missing.
        const auto found = dialog().ListBox1()->findItems(language, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        dialog().ListBox1()->setCurrentItem(found.first());
        // A real click, so the button's connection to the switch is tested along with the switch.
        QTest::mouseClick(controlOf<QPushButton>(&dialog(), "Button3"), Qt::LeftButton);
    }

    // A few texts of each window, by object name.
    void expectTexts(const QStringList& expected) {
        // The order is that of the two expected lists below: the second entry, for instance, is
        // "Abrir..." in one and "Open..." in the other. A control added here needs a text at the
        // same place in both.
        const QStringList shown{
            main_->windowTitle(),
            actionText(main_.get(), "AbrirSFFClick"),
            controlOf<QMenu>(main_.get(), "Arquivo1")->title(),
            buttonText(main_.get(), "LnkSpr"),
            labelText(form9_.get(), "Label12"),
            labelText(&dialog(), "Label1"),
            buttonText(&dialog(), "Button3"),
            labelText(&dialog(), "Label3"),
        };
        QCOMPARE(shown, expected);
    }

    const QStringList portuguese{"Tessaron", "Abrir...", "SFF", "Sprite linkado ao 0.", "Constantes:",
                                 "Selecione um Idioma:", "Selecionar/Select", QString::fromUtf8("Idioma atual: Português(Brasileiro).")};
    const QStringList english{"Tessaron", "Open...", "SFF", "Sprite linked to 0.", "Constants:",
                              "Select a language:", "Select", "Current language: English."};

private slots:
    // Runs after a failed test too, so a module or language left behind cannot change the next
    // one. The main window goes before the editor it points to, and the windows go before the
    // language and the services are reset.
    void cleanup() {
        main_.reset();
        form9_.reset();
        for (const QString& name : {"tessaron.eng", "tessaron.en"}) QFile::remove(besideProgram(name));
        app::useOwnLanguage();
        app::resetServices();
        qunsetenv("LANG");
    }

    void withoutModuleTheListIsEmptyAndTextsArePortuguese() {
        makeWindows();
        // With no module to switch to, not even the program's own language is offered.
        QCOMPARE(dialog().ListBox1()->count(), 0);
        expectTexts(portuguese);
    }

    void switchingTurnsEveryWindowAndTheMessagesEnglish() {
        placeModule("tessaron.eng");
        makeWindows();
        QCOMPARE(dialog().ListBox1()->count(), 1);
        QCOMPARE(dialog().ListBox1()->item(0)->text(), "English");
        // Made before the switch, so that a message raised by the switch itself would be recorded
        // and found below.
        Messages messages;
        select("English");
        // Selecting a language does not accept the dialog.
        QCOMPARE(dialog().result(), int(QDialog::Rejected));
        expectTexts(english);
        QCOMPARE(actionText(main_.get(), "Desfazer1"), "Undo");
        QVERIFY(messages.texts.isEmpty());

        // Later messages, the window's and the core's, come from the module.
        app::showParseWarning(nullptr, 7);
        // value(0) gives an empty string when no message was recorded, so the comparison fails
        // instead of the list access.
        QCOMPARE(messages.texts.value(0), "Warning:\r\n\r\nThere is an error on line 7.\r\nThe error will be ignored.");
        PaletteBlock palette;
        // This text is raised in the core, outside any window, and must still come from the same
        // module.
        QCOMPARE(messageOf([&] { palette::ReadJascPalette(palette, "not a palette"); }), "The file is not a JASC-PAL palette.");

        // A dialog made only now shows the module's texts too.
        app::TDuplicarSprDlg late(main_.get());
        late.show();
        QCOMPARE(buttonText(&late, "CancelBtn"), "Cancel");
    }

    void fileDialogsTakeTheModulesTitlesAndFiltersKeepingTheChosenFilter() {
        placeModule("tessaron.eng");
        makeWindows();
        QFileDialog& pictures = main_->fileDialogs().dialog("AbrPCXDlg");
        // Picks the second filter while the texts are still Portuguese, so that the switch has a
        // choice to keep.
        pictures.selectNameFilter(pictures.nameFilters().value(1));
        select("English");
        QFileDialog& again = main_->fileDialogs().dialog("AbrPCXDlg");
        // The switch gives the existing dialog new texts and does not replace it, so references to
        // it stay good.
        QCOMPARE(&again, &pictures);
        QCOMPARE(again.windowTitle(), "Open...");
        QCOMPARE(again.nameFilters().value(3), "All supported formats (*.pcx *.bmp *.png)");
        // The choice is compared by position, since the text of the filter itself has changed.
        QCOMPARE(again.selectedNameFilter(), again.nameFilters().value(1));
    }

    void okLeavesTheDialogAfterASwitchShowsItAgain() {
        placeModule("tessaron.eng");
        makeWindows();
        Dialogs dialogs;
        QStringList shownWith;
        // Called each time a dialog is shown. The first time it switches the language and returns,
        // and the dialog is expected to come up again; the second time it presses Button1, which
        // ends it. The label is read before either action, so the first entry is still Portuguese
        // and the second English. A third showing would add an entry and fail the comparison.
        dialogs.other = [&](QDialog& d) {
            shownWith << labelText(&d, "Label3");
            if (shownWith.size() == 1) {
                select("English");
                return d.result();
            }
            QTest::mouseClick(controlOf<QPushButton>(&d, "Button1"), Qt::LeftButton);
            return d.result();
        };
        controlOf<QAction>(main_.get(), "IdiomasLanguages1Click")->trigger();
        QCOMPARE(shownWith, (QStringList{QString::fromUtf8("Idioma atual: Português(Brasileiro)."),
                                         "Current language: English."}));
    }

    void aModuleUnderTheTwoLetterNameLoadsAtStartButIsNotListed() {
        placeModule("tessaron.en");
        // LANG has to be set before takeStartupLanguage() is called, and the module file must
        // already be there. cleanup removes both again.
        qputenv("LANG", "en_US.UTF-8");
        app::takeStartupLanguage();
        QVERIFY(currentLanguageModule());
        // Made after the language was taken, so the windows start in English without a switch.
        makeWindows();
        QVERIFY(dialog().ListBox1()->findItems("English", Qt::MatchExactly).isEmpty());
        main_->show();
        QCOMPARE(actionText(main_.get(), "AbrirSFFClick"), "Open...");
    }

    void switchingTwiceReleasesTheFirstModule() {
        placeModule("tessaron.eng");
        // Checked only for null; the pointer is not used again, because the next load puts another
        // module in its place.
        const QTranslator* first = LoadLanguageModule(QLocale(QLocale::English));
        QVERIFY(first);
        QVERIFY(LoadLanguageModule(QLocale(QLocale::English)));
        QCOMPARE(Mensagens::tr("Atenção", "shell.attention"), "Attention");
        // Only the second one is in use: releasing it brings the own texts back.
        releaseLanguageModule();
        QCOMPARE(Mensagens::tr("Atenção", "shell.attention"), QString::fromUtf8("Atenção"));
        // No German module was placed, so the load gives null.
        QVERIFY(!LoadLanguageModule(QLocale(QLocale::German)));
    }

    void theOwnLanguageIsOfferedOnceAModuleIsInUseAndBringsItsTextsBack() {
        placeModule("tessaron.eng");
        makeWindows();
        select("English");
        // Fills the list anew. The one filled before the switch holds only "English"; now that a
        // module is in use, "Portuguese" joins it and the count is 2.
        dialog().FormCreate();
        QCOMPARE(dialog().ListBox1()->count(), 2);
        select("Portuguese");
        QVERIFY(!currentLanguageModule());
        expectTexts(portuguese);
    }

    void aChangedDocumentsCaptionStaysInTheModulesLanguage() {
        placeModule("tessaron.eng");
        makeWindows();
        select("English");
        // The edit comes after the switch, so the caption with its change mark is put together
        // anew and has to start from the module's text.
        main_->workspace().definition().setText(0, "Kung Fu Man");
        QStringList captions;
        // The label is looked for by its text among all labels of the window, and a failure prints
        // every one of them.
        for (const QLabel* l : main_->findChildren<QLabel*>()) captions << l->text();
        QVERIFY2(captions.contains("Definitions: *"), qPrintable(captions.join(" | ")));
    }

    void theHistoryAndTheOrganiserSpeakTheLanguageInUse() {
        placeModule("tessaron.eng");
        makeWindows();
        // Gives the history a step. The cell read below is in the first row of the sprite list.
        main_->workspace().sprites().setComment(0, "a");
        auto* list = controlOf<QTreeView>(main_.get(), "ListView1");
        // Collects the column headers and then the fifth cell of the first row. With five columns
        // that makes six texts, the last being "Própria" or "Own".
        auto captions = [list] {
            QStringList texts;
            for (int i = 0; i < list->model()->columnCount(); ++i)
                texts << list->model()->headerData(i, Qt::Horizontal).toString();
            return texts << list->model()->index(0, 4).data().toString();
        };
        QString title, opened;
        Dialogs dialogs;
        // Stands in for the user when the history opens: it notes the title and the label for the
        // state before the first step. Both variables keep the values of the last opening, so the
        // history is opened again after each switch.
        dialogs.other = [&](QDialog& d) {
            title = d.windowTitle();
            opened = d.findChild<QUndoView*>("UndoView")->emptyLabel();
            return int(QDialog::Accepted);
        };
        const QStringList portugueseCaptions{"Nome", "Grupo No", "Imagem No.", "Linkado ao", "Paleta",
                                             QString::fromUtf8("Própria")};
        QCOMPARE(captions(), portugueseCaptions);
        select("English");
        QCOMPARE(captions(), QStringList({"Name", "Group no.", "Image no.", "Linked to", "Palette", "Own"}));
        controlOf<QAction>(main_.get(), "Historico1Click")->trigger();
        QCOMPARE(title, "History");
        QCOMPARE(opened, "<opened>");
        // Without this the list would not offer "Portuguese" for the way back.
        dialog().FormCreate();
        select("Portuguese");
        QCOMPARE(captions(), portugueseCaptions);
        controlOf<QAction>(main_.get(), "Historico1Click")->trigger();
        QCOMPARE(title, QString::fromUtf8("Histórico"));
        QCOMPARE(opened, "<aberto>");
    }

    void stepsAlreadyMadeAreNamedInTheLanguageSwitchedTo() {
        placeModule("tessaron.eng");
        makeWindows();
        app::Workspace& ws = main_->workspace();
        ws.sprites().setComment(0, "a");
        PaletteBlock other = ws.palette().palette();
        // Flipping bits with a non-zero mask cannot give the old value, so the new palette differs
        // from the one in the document.
        other[3] ^= 0xFF;
        ws.palette().setPalette(other);
        ws.sounds().addSound(-1);
        // Reads the newest step of each stack, at count() - 1, in the order sprites, palette,
        // sounds. The expected lists follow that order.
        auto lastSteps = [&ws] {
            QStringList names;
            for (QUndoStack* stack : {ws.sprites().undoStack(), ws.palette().undoStack(), ws.sounds().undoStack()})
                names << stack->text(stack->count() - 1);
            return names;
        };
        const QStringList portugueseSteps{QString::fromUtf8("alterar comentário"), "trocar paleta", "novo som"};
        QCOMPARE(lastSteps(), portugueseSteps);
        select("English");
        QCOMPARE(lastSteps(), QStringList({"change comment", "replace palette", "new sound"}));
        QCOMPARE(actionText(main_.get(), "Desfazer1"), "Undo change comment");
        // Made in English, named in Portuguese after the switch back.
        ws.sprites().setComment(0, "b");
        // Index 1 is the second step, so this also requires that two comment changes in a row stay
        // separate steps.
        QCOMPARE(ws.sprites().undoStack()->text(1), "change comment");
        dialog().FormCreate();
        select("Portuguese");
        QCOMPARE(lastSteps(), portugueseSteps);
        // The step made in English now reads Portuguese: a step's name follows the language in
        // use, not the one it was made in.
        QCOMPARE(ws.sprites().undoStack()->text(1), QString::fromUtf8("alterar comentário"));
        QCOMPARE(actionText(main_.get(), "Desfazer1"), QString::fromUtf8("Desfazer alterar comentário"));
    }

    // A step of the animations, the command file, the constants and the
    // definition, made on its page; the window's Editar menu and history.
    void stepsOfEveryDocumentAreNamedInTheLanguageSwitchedTo_data() {
        // One row for each step. An empty "typed" means that the control is a button to click;
        // otherwise it is a field that gets the text. "page" counts in the editor's or in the main
        // window's tabs, as "inEditor" says.
        QTest::addColumn<bool>("inEditor");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("portuguese");
        QTest::addColumn<QString>("english");
        QTest::newRow("AIR action") << false << int(app::AIRTabIndex) << "BitBtn21" << ""
                                    << QString::fromUtf8("adicionar ação") << "add action";
        QTest::newRow("CMD command") << true << 0 << "BitBtn32" << "" << "inserir comando" << "insert command";
        QTest::newRow("CNS statedef") << true << 1 << "BitBtn5" << "" << "inserir statedef" << "insert statedef";
        QTest::newRow("DEF name") << false << int(app::DEFTabIndex) << "Edit1" << "Outro"
                                  << QString::fromUtf8("alterar definição") << "change definition";
    }
    void stepsOfEveryDocumentAreNamedInTheLanguageSwitchedTo() {
        QFETCH(bool, inEditor);
        QFETCH(int, page);
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, portuguese);
        QFETCH(QString, english);
        placeModule("tessaron.eng");
        makeWindows();
        // The cast gives both branches one type, as the two window classes do not convert to each
        // other.
        QWidget* window = inEditor ? static_cast<QWidget*>(form9_.get()) : main_.get();
        if (inEditor) controlOf<QTabWidget>(window, "PageControl1")->setCurrentIndex(page);
        else main_->NoteBook1()->setCurrentIndex(page);
        const QByteArray name = control.toUtf8();
        if (typed.isEmpty()) {
            QTest::mouseClick(controlOf<QAbstractButton>(window, name.constData()), Qt::LeftButton);
        } else {
            auto* field = controlOf<QLineEdit>(window, name.constData());
            field->setText(typed);
            // setText alone does not count as typing, so the Return key is what hands the text
            // over to the document.
            QTest::keyClick(field, Qt::Key_Return);
        }
        QStringList history;
        Dialogs dialogs;
        // Reads the rows of the undo view: the first is the label for the untouched state,
        // followed by one for each step.
        dialogs.other = [&history](QDialog& d) {
            const QAbstractItemModel* steps = d.findChild<QUndoView*>("UndoView")->model();
            history.clear();
            for (int i = 0; i < steps->rowCount(); ++i) history << steps->index(i, 0).data().toString();
            return int(QDialog::Accepted);
        };
        QCOMPARE(actionText(window, "Desfazer1"), "Desfazer " + portuguese);
        select("English");
        // Nothing is edited after the switch, so the English name belongs to the step made in
        // Portuguese.
        QCOMPARE(actionText(window, "Desfazer1"), "Undo " + english);
        controlOf<QAction>(window, "Historico1Click")->trigger();
        // Two rows, so the click or the typed text made exactly one step.
        QCOMPARE(history, QStringList({"<opened>", english}));
    }

    void theShownSpriteIsDescribedAgainInTheNewLanguage() {
        const QString file = corpusFile("kfm/kfm.sff");
        if (!QFileInfo::exists(file)) QSKIP("no corpus");
        placeModule("tessaron.eng");
        makeWindows();
        main_->openers().OpenSFF(file);
        const QString before = labelText(main_.get(), "TamBmp");
        // Makes sure the word to be replaced is there. Without it, a label that never changed
        // would pass the last comparison.
        QVERIFY(before.startsWith("Tamanho "));
        select("English");
        // The expected text is the old label with one word exchanged, so whatever else it says
        // about the sprite must come out the same in English.
        QCOMPARE(labelText(main_.get(), "TamBmp"), QString(before).replace("Tamanho", "Size"));
    }
};

TESSARON_APP_TEST_MAIN(new LanguagesTest, new ModuleCompletenessTest)

#include "LanguagesTest.moc"
