/*
 * Lets the user pick the program's language from those that have a module and switches to it at
 * once. FormCreate fills the list, and the main window calls it again before each showing, because
 * the choices depend on the module in use. After a successful switch Button3Click reloads the
 * forms and ends the dialog with reject; the main window takes that as the sign to show it again,
 * until OK accepts it.
 */
#include "app/mainwindow/TForm5.h"

#include "app/shell/Controls.h"
#include "app/shell/Languages.h"
#include "app/shell/Services.h"
#include "core/common/LanguageModules.h"
#include "core/common/Messages.h"
#include "core/common/Product.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tessaron::app {

namespace {

// Listing and choosing both compare against this text, so they have to get it from the same place.
QString ownLanguageName() { return QLocale::languageToString(QLocale::Portuguese); }

}  // namespace

TForm5::TForm5(QWidget* parent)
    // A fixed dialog frame: a title and a close box, no size buttons.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("TForm5");
    setWindowTitle("Idiomas/Languages");
    // Positions are fixed, with no layout: both columns and the list end at 322, which leaves the
    // same margin of 8 as on the left.
    setFixedSize(330, 290);

    Label1_ = controls::label("Label1", "Selecione um Idioma:", QRect(8, 8, 150, 16), this);
    Label2_ = controls::label("Label2", "Select one Language:", QRect(172, 8, 150, 16), this);
    Label2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ListBox1_ = new QListWidget(this);
    ListBox1_->setObjectName("ListBox1");
    ListBox1_->setGeometry(8, 28, 314, 130);
    // The names of the languages are no texts of the window.
    ListBox1_->setProperty(kUntranslated, true);
    Button3_ = controls::button("Button3", "Selecionar/Select", QRect(8, 166, 150, 25), this);
    Button1_ = controls::button("Button1", "OK", QRect(172, 166, 150, 25), this);
    auto* line = new QFrame(this);
    line->setObjectName("Bevel1");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(8, 198, 314, 4);
    Label3_ = controls::label("Label3", QString::fromUtf8("Idioma atual: Português(Brasileiro)."),
                              QRect(8, 208, 314, 16), this);
    QFont bold = Label3_->font();
    bold.setBold(true);
    Label3_->setFont(bold);
    Label4_ = controls::label("Label4", "Traduzido por " + QString::fromUtf8(product::kTranslatorName),
                              QRect(8, 228, 314, 16), this);
    Label5_ = controls::label("Label5", "E-mail: " + QString::fromUtf8(product::kAuthorEmail), QRect(8, 246, 314, 16),
                              this);
    Label6_ = controls::label("Label6", "Home Page: " + QString::fromUtf8(product::kWebAddress),
                              QRect(8, 264, 314, 16), this);

    connect(Button3_, &QPushButton::clicked, this, &TForm5::Button3Click);
    connect(Button1_, &QPushButton::clicked, this, &QDialog::accept);
    // Needs ListBox1_, so it comes after the controls are made.
    FormCreate();
}

int TForm5::exec() {
    // Centres the dialog on its owner at each showing, as the owner may have moved. With the
    // owner's centre at (600, 400), half of 330 by 290 puts the corner at (436, 256). Without a
    // parent the position is left alone.
    if (QWidget* owner = parentWidget())
        move(owner->window()->geometry().center() - rect().center());
    return QDialog::exec();
}

void TForm5::FormCreate() {
    // Emptied first, since this runs once for each showing and would otherwise list the names
    // again.
    ListBox1_->clear();
    QStringList names;
    for (const InstalledLanguage& language : installedLanguages())
        if (!listedLanguageModule(language.locale).isEmpty()) names << language.name;
    // With a module in use, the program's own language is the way back.
    if (currentLanguageModule() && !names.contains(ownLanguageName())) names << ownLanguageName();
    // Sorting breaks the link between row and installed language, so Button3Click searches by name
    // and not by row number.
    names.sort(Qt::CaseInsensitive);
    ListBox1_->addItems(names);
}

void TForm5::Button3Click() {
    const QListWidgetItem* item = ListBox1_->currentItem();
    // With no row chosen, the button does nothing and the dialog stays open.
    if (!item) return;
    // Tested before the installed languages, because going back to the program's own language
    // means dropping the module, not loading one.
    if (item->text() == ownLanguageName() && currentLanguageModule()) {
        useOwnLanguage();
        ReloadAllForms();
        reject();
        return;
    }
    for (const InstalledLanguage& language : installedLanguages()) {
        if (language.name != item->text()) continue;
        // The forms are reloaded only after a successful switch. A failed one leaves the loop for
        // the message below and keeps the dialog open for another choice.
        if (switchLanguage(language.locale)) {
            ReloadAllForms();
            reject();
            return;
        }
        break;
    }
    showMessage(this, Mensagens::tr("Este idioma não está disponivel.\r\nFaça o dowload de novos idiomas em: %1.",
                                   "languages.unavailable")
                          .arg(QString::fromUtf8(product::kLanguagesAddress)));
}

}  // namespace tessaron::app
