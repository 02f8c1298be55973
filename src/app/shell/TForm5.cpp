#include "shell/TForm5.h"

#include "common/LanguageModules.h"
#include "common/Messages.h"
#include "common/Product.h"
#include "shell/Languages.h"
#include "shell/Services.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tessaron::app {

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(place);
    return l;
}

QString ownLanguageName() { return QLocale::languageToString(QLocale::Portuguese); }

}  // namespace

TForm5::TForm5(QWidget* parent)
    // A fixed dialog frame: a title and a close box, no size buttons.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("TForm5");
    setWindowTitle("Idiomas/Languages");
    setFixedSize(330, 290);

    Label1_ = label(this, "Label1", "Selecione um Idioma:", {8, 8, 150, 16});
    Label2_ = label(this, "Label2", "Select one Language:", {172, 8, 150, 16});
    Label2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ListBox1_ = new QListWidget(this);
    ListBox1_->setObjectName("ListBox1");
    ListBox1_->setGeometry(8, 28, 314, 130);
    // The names of the languages are no texts of the window.
    ListBox1_->setProperty(kUntranslated, true);
    Button3_ = new QPushButton("Selecionar/Select", this);
    Button3_->setObjectName("Button3");
    Button3_->setGeometry(8, 166, 150, 25);
    Button1_ = new QPushButton("OK", this);
    Button1_->setObjectName("Button1");
    Button1_->setGeometry(172, 166, 150, 25);
    auto* line = new QFrame(this);
    line->setObjectName("Bevel1");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(8, 198, 314, 4);
    Label3_ = label(this, "Label3", QString::fromUtf8("Idioma atual: Português(Brasileiro)."), {8, 208, 314, 16});
    QFont bold = Label3_->font();
    bold.setBold(true);
    Label3_->setFont(bold);
    Label4_ = label(this, "Label4", "Traduzido por " + QString::fromUtf8(product::kTranslatorName), {8, 228, 314, 16});
    Label5_ = label(this, "Label5", "E-mail: " + QString::fromUtf8(product::kAuthorEmail), {8, 246, 314, 16});
    Label6_ = label(this, "Label6", "Home Page: " + QString::fromUtf8(product::kWebAddress), {8, 264, 314, 16});

    connect(Button3_, &QPushButton::clicked, this, &TForm5::Button3Click);
    connect(Button1_, &QPushButton::clicked, this, &QDialog::accept);
    FormCreate();
}

int TForm5::exec() {
    if (QWidget* owner = parentWidget())
        move(owner->window()->geometry().center() - rect().center());
    return QDialog::exec();
}

void TForm5::FormCreate() {
    ListBox1_->clear();
    QStringList names;
    for (const InstalledLanguage& language : installedLanguages())
        if (!listedLanguageModule(language.locale).isEmpty()) names << language.name;
    // With a module in use, the program's own language is the way back.
    if (currentLanguageModule() && !names.contains(ownLanguageName())) names << ownLanguageName();
    names.sort(Qt::CaseInsensitive);
    ListBox1_->addItems(names);
}

void TForm5::Button3Click() {
    const QListWidgetItem* item = ListBox1_->currentItem();
    if (!item) return;
    if (item->text() == ownLanguageName() && currentLanguageModule()) {
        useOwnLanguage();
        ReloadAllForms();
        reject();
        return;
    }
    for (const InstalledLanguage& language : installedLanguages()) {
        if (language.name != item->text()) continue;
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
