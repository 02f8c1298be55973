#include "app/commands/EditorPage.h"

#include "app/shell/Controls.h"
#include "app/shell/DocumentFiles.h"
#include "app/shell/FieldExit.h"
#include "app/shell/NumberFields.h"
#include "app/shell/RecordLevel.h"
#include "app/shell/Services.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace tessaron::app {

EditorPage::EditorPage(RecordDocument& document, FileDialogs& dialogs, const Names& names, QWidget* parent)
    : QWidget(parent), document_(document) {
    setObjectName(names.page);
    novo_ = controls::button(names.novo, "Novo", QRect(8, 8, 75, 25), this);
    open_ = controls::button(names.open, "Abrir...", QRect(86, 8, 75, 25), this);
    save_ = controls::button(names.save, "Salvar...", QRect(164, 8, 75, 25), this);
    // These buttons leave the focus where it is; saving stores the focused field first.
    for (QPushButton* b : {novo_, open_, save_}) b->setFocusPolicy(Qt::NoFocus);
    // The shown page's buttons answer the keys (a hidden page's do not), as their hints say.
    const std::pair<QPushButton*, const char*> keys[] = {{novo_, "Ctrl+N"}, {open_, "Ctrl+O"}, {save_, "Ctrl+S"}};
    for (const auto& [button, key] : keys) {
        button->setShortcut(QKeySequence(key));
        button->setToolTip(key);
    }
    fileName_ = controls::fileNameLabel(names.fileName, QRect(246, 10, 390, 21), this);
    DocumentFiles::Hooks hooks;
    hooks.showFile = [this](const QString& fileName) { fileName_->setText(fileName); };
    hooks.show = [this] { showDocument(); };
    hooks.front = [this] { emit opened(); };
    hooks.fieldsArea = this;
    files_ = new DocumentFiles(document, dialogs, *this, std::move(hooks), DocumentFiles::Offer::Both);
    connect(novo_, &QPushButton::clicked, files_, &DocumentFiles::novo);
    connect(open_, &QPushButton::clicked, files_, &DocumentFiles::openChosen);
    connect(save_, &QPushButton::clicked, files_, &DocumentFiles::save);
}

bool EditorPage::mayLeave() { return files_->mayLeave(); }

void EditorPage::setLevels(RecordLevel* commands, RecordLevel* statedefs, RecordLevel* states) {
    levels_ = {commands, statedefs, states};
    follow();
}

void EditorPage::follow() {
    // A state of another statedef than the one shown is not on the page.
    auto shown = [this](Level l, int statedef) { return level(l) && (l != Level::State || statedef == this->statedef()); };
    connect(&document_, &RecordDocument::recordInserted, this, [=, this](Level l, int statedef, int index) {
        if (!shown(l, statedef)) return;
        level(l)->setCount(document_.count(l, statedef));
        level(l)->showAt(index);
    });
    connect(&document_, &RecordDocument::recordRemoved, this, [=, this](Level l, int statedef, int index) {
        if (!shown(l, statedef)) return;
        level(l)->setCount(document_.count(l, statedef));
        level(l)->showAt(std::max(0, index - 1));
    });
    connect(&document_, &RecordDocument::recordChanged, this, [=, this](Level l, int statedef, int index) {
        if (shown(l, statedef) && index == level(l)->position()) showFields(l);
    });
    connect(&document_, &RecordDocument::recordReplaced, this, [=, this](Level l, int statedef, int index) {
        if (shown(l, statedef) && index == level(l)->position()) level(l)->showAt(index);
    });
    // An undone or redone step shows what it changed, in its statedef.
    connect(&document_, &RecordDocument::currentRequested, this, &EditorPage::showRecord);
}

void EditorPage::showRecord(Level l, int statedef, int index) {
    if (!level(l)) return;
    if (l == Level::State && statedef != this->statedef()) level(Level::Statedef)->showAt(statedef);
    level(l)->setCount(document_.count(l, statedef));
    level(l)->showAt(index);
}

int EditorPage::statedef() const { return level(Level::Statedef)->position(); }
int EditorPage::state() const { return level(Level::State)->position(); }

void EditorPage::showStatedefAndFirstState() {
    showFields(Level::Statedef);
    level(Level::State)->setCount(document_.count(Level::State, statedef()));
    level(Level::State)->showAt(0);
}

void EditorPage::storeWholeNumber(const QLineEdit* field, const std::function<void(int)>& store) {
    try {
        store(wholeNumber(field->text()));
    } catch (const std::exception& e) {
        showError(window(), e);
    }
}

void EditorPage::showText(QLineEdit* field, const QString& text) {
    if (field->text() == text) return;
    field->setText(text);
    // A text wider than the field shows its start, where it is read from.
    field->setCursorPosition(0);
}

}  // namespace tessaron::app
