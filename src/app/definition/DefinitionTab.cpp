/*
 * Lays out one edit widget per definition key in a scrolling column and keeps these widgets in
 * step with the workspace's definition document. Edits travel outward through the handlers given
 * to onFieldExit, which pass the widget's text to the document. Changes travel back through the
 * document's signals, which end in showText and showPalettes. Both directions address a field by
 * its key, the position shared by definitionKeys() and fields_, so the two must keep the same
 * order. The widgets have to exist before any of the show methods runs.
 */
#include "app/definition/DefinitionTab.h"

#include "app/definition/DefinitionFields.h"
#include "app/documents/DefinitionDocument.h"
#include "app/shell/DocumentFiles.h"
#include "app/shell/FieldExit.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/FileLabel.h"
#include "app/shell/Memo.h"
#include "app/workspace/Workspace.h"
#include "core/common/Text8.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tessaron::app {

namespace {

// A caption that wraps, so that the column keeps the tab's width.
QLabel* caption(const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

DefinitionTab::DefinitionTab(Workspace& workspace, QWidget* parent) : TabPage(workspace, "DEFTab", parent) {
    // The widgets come first: the slots connected below and the final showAll index fields_ and
    // fill PaletasACT_.
    buildControls();
    DefinitionDocument& doc = workspace.definition();
    connect(&doc, &DefinitionDocument::reset, this, &DefinitionTab::showAll);
    connect(&doc, &DefinitionDocument::textChanged, this, &DefinitionTab::showText);
    connect(&doc, &DefinitionDocument::palettesChanged, this, &DefinitionTab::showPalettes);
    connect(&doc, &DefinitionDocument::currentRequested, this, &DefinitionTab::showField);
    // "Salvar..." offers the file read or saved last, in its folder.
    connect(&doc, &Document::fileNameChanged, this, [this, &doc](const QString& fileName) {
        // Written with this-> because the constructor's parameter of the same name hides the
        // member function here.
        FileDialogs& dialogs = *this->workspace().fileDialogs;
        const char* save = doc.dialogNames().save;
        if (fileName.isEmpty()) dialogs.forgetFile(save);
        else dialogs.presetFile(save, fileName);
    });
    DocumentFiles::Hooks hooks;
    hooks.fieldsArea = this;
    files_ = new DocumentFiles(doc, *workspace.fileDialogs, *this, std::move(hooks), DocumentFiles::Offer::Nothing);
    // What the document already holds was set before the connections above, so no signal will
    // bring it; it is shown once by hand.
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
    // The inner widget follows the width of the viewport, so long captions wrap instead of needing
    // the horizontal bar that is switched off below.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(scroll, 1);
    // Made without a parent, since scroll takes ownership in setWidget once the column is
    // complete.
    auto* inside = new QWidget;
    auto* form = new QVBoxLayout(inside);
    form->setContentsMargins(0, 0, 8, 8);
    form->setSpacing(2);
    const auto& keys = definitionKeys();
    DefinitionDocument& doc = workspace().definition();
    // The keys shown as rows stand in one block of short captions and fields.
    QGridLayout* rows = nullptr;
    // Each pass appends exactly one widget to fields_, which is what makes fields_[key] the field
    // of keys[key].
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const int key = int(k);
        const DefinitionField& shown = definitionField(keys[k].field);
        // Consecutive row keys share one grid under one heading caption. A key that is not a row
        // ends the block, and a later run of rows would open a new grid with the heading repeated.
        if (shown.row && !rows) {
            form->addWidget(caption(kMoreStatesCaption, inside));
            rows = new QGridLayout;
            rows->setContentsMargins(0, 0, 0, 0);
            rows->setHorizontalSpacing(4);
            rows->setVerticalSpacing(2);
            form->addLayout(rows);
        } else if (!shown.row && rows) {
            form->addSpacing(4);
            rows = nullptr;
        }
        if (!rows) form->addWidget(caption(shown.caption, inside));
        QWidget* field;
        if (keys[k].field == &TDefinition::mugenversion) {
            ComboBox1_ = new QComboBox(inside);
            ComboBox1_->setEditable(true);
            // A version typed by hand stays in the edit line only and does not join the list of
            // choices.
            ComboBox1_->setInsertPolicy(QComboBox::NoInsert);
            for (const char* version : mugenVersions()) ComboBox1_->addItem(version);
            field = ComboBox1_;
        } else {
            field = new QLineEdit(inside);
        }
        field->setObjectName(shown.objectName);
        // The key is captured by value, as the loop moves on; doc refers to the workspace's
        // document, which outlives this function. The text is read when the handler runs, not now.
        onFieldExit(field, [this, key, &doc] { doc.setText(key, text8::fromQString(fieldText(key))); });
        fields_.push_back(field);
        if (rows) {
            // An empty QGridLayout already counts one row, so the first field lands in row 1, the
            // next in row 2, and row 0 stays empty.
            const int row = rows->rowCount();
            rows->addWidget(new QLabel(QString::fromUtf8(shown.caption), inside), row, 0);
            rows->addWidget(field, row, 1);
            // Row keys skip the rest of the pass, including the palette memo. The stcommon key
            // therefore must not be a row, or PaletasACT_ would stay null for showPalettes and
            // showField.
            continue;
        }
        form->addWidget(field);
        form->addSpacing(4);
        // The palette files follow the files of [Files].
        if (keys[k].field == &TDefinition::stcommon) {
            form->addWidget(caption(kPaletasACTCaption, inside));
            PaletasACT_ = new Memo("PaletasACT", inside);
            PaletasACT_->setMinimumHeight(120);
            onFieldExit(PaletasACT_, [this, &doc] {
                // The memo is handed over as a whole list, one palette per line, replacing the
                // previous one.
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
    return files_->publishedActions("NovoDEF", "Abrir6Click", "Salvar6Click");
}

Document* DefinitionTab::editedDocument() { return &workspace().definition(); }


// Any negative key means the palettes; other keys index fields_ unchecked and must be below its
// size.
void DefinitionTab::showField(int key) {
    scroll_->ensureWidgetVisible(key < 0 ? static_cast<QWidget*>(PaletasACT_) : fields_[std::size_t(key)]);
}

// Comparing with ComboBox1_ tells the two kinds of widget apart. The cast holds only while
// buildControls puts nothing but line edits beside that combo box in fields_.
QString DefinitionTab::fieldText(int key) const {
    QWidget* field = fields_[std::size_t(key)];
    if (field == ComboBox1_) return ComboBox1_->currentText();
    return static_cast<QLineEdit*>(field)->text();
}

void DefinitionTab::showText(int key) {
    const QString text = text8::toQString(workspace().definition().text(key));
    // Equal text is left alone, because setting it again would move the cursor and drop the line
    // edit's own undo history. This matters when the document answers an edit that came from this
    // very field.
    if (fieldText(key) == text) return;
    QWidget* field = fields_[std::size_t(key)];
    if (field == ComboBox1_) ComboBox1_->setEditText(text);
    else static_cast<QLineEdit*>(field)->setText(text);
}

void DefinitionTab::showPalettes() {
    QStringList lines;
    for (const std::string& p : workspace().definition().definition().pal) lines << text8::toQString(p);
    setMemoLines(PaletasACT_, lines);
}

void DefinitionTab::showAll() {
    for (int key = 0; key < int(fields_.size()); ++key) showText(key);
    showPalettes();
}

}  // namespace tessaron::app
