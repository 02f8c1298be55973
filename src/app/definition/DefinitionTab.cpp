#include "definition/DefinitionTab.h"

#include "common/Text8.h"
#include "definition/DefinitionDocument.h"
#include "shell/FieldExit.h"
#include "shell/FileLabel.h"
#include "shell/FileDialogs.h"
#include "shell/Memo.h"
#include "shell/PublishedActions.h"
#include "shell/Services.h"
#include "shell/UnsavedChanges.h"
#include "shell/Workspace.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tessaron::app {

namespace {

// The name of each key's field: the member of TDefinition it fills.
struct FieldName {
    std::string TDefinition::*field;
    const char* name;
};
constexpr FieldName kFieldNames[] = {
    {&TDefinition::Edit1, "Edit1"},   {&TDefinition::Edit2, "Edit2"},   {&TDefinition::DataPicker, "DataPicker"},
    {&TDefinition::ComboBox1, "ComboBox1"}, {&TDefinition::Edit3, "Edit3"}, {&TDefinition::Edit4, "Edit4"},
    {&TDefinition::Edit5, "Edit5"},   {&TDefinition::Edit6, "Edit6"},   {&TDefinition::Edit7, "Edit7"},
    {&TDefinition::Edit8, "Edit8"},   {&TDefinition::Edit9, "Edit9"},   {&TDefinition::Edit10, "Edit10"},
    {&TDefinition::Edit11, "Edit11"}, {&TDefinition::Edit12, "Edit12"}, {&TDefinition::Edit13, "Edit13"},
    {&TDefinition::st0, "st0"},       {&TDefinition::st1, "st1"},       {&TDefinition::st2, "st2"},
    {&TDefinition::st3, "st3"},       {&TDefinition::st4, "st4"},       {&TDefinition::st5, "st5"},
    {&TDefinition::st6, "st6"},       {&TDefinition::st7, "st7"},       {&TDefinition::st8, "st8"},
    {&TDefinition::st9, "st9"},
};

const char* fieldName(std::string TDefinition::*field) {
    for (const FieldName& f : kFieldNames)
        if (f.field == field) return f.name;
    return "";
}

// A caption that wraps, so that the column keeps the tab's width.
QLabel* caption(const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

DefinitionTab::DefinitionTab(Workspace& workspace, QWidget* parent) : TabPage(workspace, "DEFTab", parent) {
    buildControls();
    DefinitionDocument& doc = workspace.definition();
    connect(&doc, &DefinitionDocument::reset, this, &DefinitionTab::showAll);
    connect(&doc, &DefinitionDocument::textChanged, this, &DefinitionTab::showText);
    connect(&doc, &DefinitionDocument::palettesChanged, this, &DefinitionTab::showPalettes);
    connect(&doc, &DefinitionDocument::currentRequested, this, &DefinitionTab::showField);
    // "Salvar..." offers the file read or saved last, in its folder.
    connect(&doc, &Document::fileNameChanged, this, [this](const QString& fileName) {
        FileDialogs& dialogs = *this->workspace().fileDialogs;
        if (fileName.isEmpty()) dialogs.forgetFile("SavDEF");
        else dialogs.presetFile("SavDEF", fileName);
    });
    showAll();
}

void DefinitionTab::buildControls() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 0, 0);
    auto* head = new QLabel(QString::fromUtf8("Definições:"), this);
    QFont bold = head->font();
    bold.setBold(true);
    head->setFont(bold);
    new FileLabel(head, workspace().definition(), head->text());
    column->addWidget(head);
    // The fields do not fit the tab's height: they scroll.
    auto* scroll = scroll_ = new QScrollArea(this);
    scroll->setObjectName("DEFFields");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(scroll, 1);
    auto* inside = new QWidget;
    auto* form = new QVBoxLayout(inside);
    form->setContentsMargins(0, 0, 8, 8);
    form->setSpacing(2);
    const auto& keys = definitionKeys();
    DefinitionDocument& doc = workspace().definition();
    // The keys shown as rows stand in one block of short captions and fields.
    QGridLayout* rows = nullptr;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const int key = int(k);
        if (keys[k].row && !rows) {
            form->addWidget(caption(kMoreStatesCaption, inside));
            rows = new QGridLayout;
            rows->setContentsMargins(0, 0, 0, 0);
            rows->setHorizontalSpacing(4);
            rows->setVerticalSpacing(2);
            form->addLayout(rows);
        } else if (!keys[k].row && rows) {
            form->addSpacing(4);
            rows = nullptr;
        }
        if (!rows) form->addWidget(caption(keys[k].caption, inside));
        QWidget* field;
        if (keys[k].field == &TDefinition::ComboBox1) {
            ComboBox1_ = new QComboBox(inside);
            ComboBox1_->setEditable(true);
            ComboBox1_->setInsertPolicy(QComboBox::NoInsert);
            for (const char* version : mugenVersions()) ComboBox1_->addItem(version);
            field = ComboBox1_;
        } else {
            field = new QLineEdit(inside);
        }
        field->setObjectName(fieldName(keys[k].field));
        onFieldExit(field, [this, key, &doc] { doc.setText(key, text8::fromQString(fieldText(key))); });
        fields_.push_back(field);
        if (rows) {
            const int row = rows->rowCount();
            rows->addWidget(new QLabel(QString::fromUtf8(keys[k].caption), inside), row, 0);
            rows->addWidget(field, row, 1);
            continue;
        }
        form->addWidget(field);
        form->addSpacing(4);
        // The palette files follow the files of [Files].
        if (keys[k].field == &TDefinition::Edit11) {
            form->addWidget(caption(kPaletasACTCaption, inside));
            PaletasACT_ = new Memo("PaletasACT", inside);
            PaletasACT_->setMinimumHeight(120);
            onFieldExit(PaletasACT_, [this, &doc] {
                std::vector<std::string> palettes;
                for (const QString& line : memoLines(PaletasACT_)) palettes.push_back(text8::fromQString(line));
                doc.setPalettes(std::move(palettes));
            });
            form->addWidget(PaletasACT_);
            form->addSpacing(4);
        }
    }
    form->addStretch(1);
    scroll->setWidget(inside);
}

QList<QAction*> DefinitionTab::publishedActions() {
    return publishActions<DefinitionTab>(this, {
        {"NovoDEF", &DefinitionTab::NovoDEFClick},
        {"Abrir6Click", &DefinitionTab::Abrir6Click},
        {"Salvar6Click", &DefinitionTab::saveFromMenu},
    });
}

Document* DefinitionTab::editedDocument() { return &workspace().definition(); }

bool DefinitionTab::mayClose() { return mayLeave(); }

bool DefinitionTab::mayLeave() {
    return app::mayLeave(workspace().definition(), "DEF", window(), [this] { return Salvar6Click(); });
}

void DefinitionTab::showField(int key) {
    scroll_->ensureWidgetVisible(key < 0 ? static_cast<QWidget*>(PaletasACT_) : fields_[std::size_t(key)]);
}

QString DefinitionTab::fieldText(int key) const {
    QWidget* field = fields_[std::size_t(key)];
    if (field == ComboBox1_) return ComboBox1_->currentText();
    return static_cast<QLineEdit*>(field)->text();
}

void DefinitionTab::showText(int key) {
    const QString text = text8::toQString(workspace().definition().text(key));
    if (fieldText(key) == text) return;
    QWidget* field = fields_[std::size_t(key)];
    if (field == ComboBox1_) ComboBox1_->setEditText(text);
    else static_cast<QLineEdit*>(field)->setText(text);
}

void DefinitionTab::showPalettes() {
    QStringList lines;
    for (const std::string& p : workspace().definition().definition().PaletasACT) lines << text8::toQString(p);
    setMemoLines(PaletasACT_, lines);
}

void DefinitionTab::showAll() {
    for (int key = 0; key < int(fields_.size()); ++key) showText(key);
    showPalettes();
}

void DefinitionTab::NovoDEFClick() {
    if (mayLeave()) NovoDEF();
}

void DefinitionTab::NovoDEF() { workspace().definition().newDefinition(); }

void DefinitionTab::Abrir6Click() {
    if (!mayLeave()) return;
    const QString file = workspace().fileDialogs->run("AbrDEF");
    if (!file.isEmpty()) OpenDEF(file);
}

void DefinitionTab::OpenDEF(const QString& fileName) { workspace().definition().open(fileName); }

void DefinitionTab::saveFromMenu() { Salvar6Click(); }

bool DefinitionTab::Salvar6Click() {
    // The menu leaves the focus in the field being typed in: it is stored first.
    commitFocusedField(this);
    const QString file = workspace().fileDialogs->run("SavDEF");
    if (file.isEmpty()) return false;
    try {
        workspace().definition().save(file);
    } catch (const std::exception& e) {
        showMessage(window(), QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

}  // namespace tessaron::app
