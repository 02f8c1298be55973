#include "app/commands/CommandsPage.h"

#include "app/documents/CommandsDocument.h"
#include "app/shell/Controls.h"
#include "app/shell/DocumentFiles.h"
#include "app/shell/FieldExit.h"
#include "app/shell/Memo.h"
#include "app/shell/NumberFields.h"
#include "app/shell/RecordLevel.h"
#include "core/common/Text8.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tessaron::app {

using namespace controls;

CommandsPage::CommandsPage(CommandsDocument& document, FileDialogs& dialogs, QWidget* parent)
    : EditorPage(document, dialogs, {"TabSheet1", "NovoButtonCMD", "SpeedButton2", "SpeedButton3", "FullFileNameCMD"},
                 parent),
      doc_(document) {
    buildControls();
    setLevels(commands_, statedefs_, states_);
}

void CommandsPage::buildControls() {

    // Named apart from the field's caption below: its English text is shorter,
    // clear of the record scroll bar beside it.
    caption("Comando:", 8, 44, this, true)->setObjectName("CommandsCaption");
    commands_ = new RecordLevel(this, {"SelCMD", "Label17", "BitBtn32", "BitBtn33"}, 80, 42, [this] { SelCMDChange(); });
    caption("Nome:", 8, 70, this);
    Edit14_ = edit("Edit14", QRect(8, 86, 200, 21), this);
    caption("Comando:", 216, 70, this);
    Edit15_ = edit("Edit15", QRect(216, 86, 330, 21), this);
    caption("Tempo:", 554, 70, this);
    Edit16_ = edit("Edit16", QRect(554, 86, 82, 21), this);

    caption("States:", 8, 122, this, true);
    caption("State Def:", 8, 146, this, true);
    statedefs_ = new RecordLevel(this, {"SelSTDef", "Label2", "BitBtn1", "BitBtn2"}, 80, 144, [this] { SelSTDefChange(); });
    caption("Numero:", 400, 146, this);
    Edit1_ = edit("Edit1", QRect(456, 144, 100, 21), this);
    caption("State:", 8, 178, this, true);
    states_ = new RecordLevel(this, {"SelST", "Label6", "BitBtn3", "BitBtn4"}, 80, 176, [this] { SelSTChange(); });
    caption("Nome:", 8, 204, this);
    Edit2_ = edit("Edit2", QRect(8, 220, 200, 21), this);
    caption("Tipo:", 216, 204, this);
    Edit3_ = edit("Edit3", QRect(216, 220, 330, 21), this);
    caption("Valor:", 554, 204, this);
    Edit4_ = edit("Edit4", QRect(554, 220, 82, 21), this);
    caption("Triggers:", 8, 250, this);
    Memo1_ = new Memo("Memo1", this);
    Memo1_->setGeometry(8, 266, 628, 224);

    // EditKeyPress: the whole-number filter.
    for (QLineEdit* e : {Edit16_, Edit1_, Edit4_}) GrupoKeyPress(e);
    connect(commands_->add, &QPushButton::clicked, this, &CommandsPage::BitBtn32Click);
    connect(commands_->remove, &QPushButton::clicked, this, &CommandsPage::BitBtn33Click);
    connect(statedefs_->add, &QPushButton::clicked, this, &CommandsPage::BitBtn1Click);
    connect(statedefs_->remove, &QPushButton::clicked, this, &CommandsPage::BitBtn2Click);
    connect(states_->add, &QPushButton::clicked, this, &CommandsPage::BitBtn3Click);
    connect(states_->remove, &QPushButton::clicked, this, &CommandsPage::BitBtn4Click);
    onFieldExit(Edit14_, [this] { Edit14Exit(); });
    onFieldExit(Edit15_, [this] { Edit15Exit(); });
    onFieldExit(Edit16_, [this] { Edit16Exit(); });
    onFieldExit(Edit1_, [this] { Edit1Exit(); });
    onFieldExit(Edit2_, [this] { Edit2Exit(); });
    onFieldExit(Edit3_, [this] { Edit3Exit(); });
    onFieldExit(Edit4_, [this] { Edit4Exit(); });
    onFieldExit(Memo1_, [this] { Memo1Exit(); });
}

int CommandsPage::command() const { return commands_->position(); }

void CommandsPage::showFields(Level l) {
    switch (l) {
    case Level::Command: {
        const TComando& c = doc_.command(command());
        showText(Edit14_, text8::toQString(c.Nome));
        showText(Edit15_, text8::toQString(c.Comando));
        showText(Edit16_, c.Tempo == NoTime ? QString() : QString::number(c.Tempo));
        break;
    }
    case Level::Statedef: showText(Edit1_, QString::number(doc_.statedef(statedef()).Numero)); break;
    case Level::State: {
        const TST& s = doc_.state(statedef(), state());
        showText(Edit2_, text8::toQString(s.Nome));
        showText(Edit3_, text8::toQString(s.Tipo));
        showText(Edit4_, QString::number(s.Valor));
        setMemoLines(Memo1_, linesOfText8(s.Triggers));
        break;
    }
    }
    level(l)->showCounter();
}

void CommandsPage::RefreshCMD() {
    commands_->setCount(doc_.count(Level::Command, -1));
    commands_->showAt(0);
    statedefs_->setCount(doc_.count(Level::Statedef, -1));
    statedefs_->showAt(0);
}

bool CommandsPage::OpenCMD(const QString& fileName) { return files().open(fileName); }

void CommandsPage::SelCMDChange() { showFields(Level::Command); }

void CommandsPage::BitBtn32Click() { doc_.insertCommand(command()); }
void CommandsPage::BitBtn33Click() { doc_.removeCommand(command()); }

void CommandsPage::Edit14Exit() { doc_.setCommandName(command(), text8::fromQString(Edit14_->text())); }
void CommandsPage::Edit15Exit() { doc_.setCommandText(command(), text8::fromQString(Edit15_->text())); }

void CommandsPage::Edit16Exit() {
    const int at = command();
    if (Edit16_->text().isEmpty()) doc_.setCommandTime(at, NoTime);
    else storeWholeNumber(Edit16_, [this, at](int time) { doc_.setCommandTime(at, time); });
}

void CommandsPage::SelSTDefChange() { showStatedefAndFirstState(); }

void CommandsPage::BitBtn1Click() { doc_.insertStatedef(statedef()); }
void CommandsPage::BitBtn2Click() { doc_.removeStatedef(statedef()); }

void CommandsPage::Edit1Exit() {
    storeWholeNumber(Edit1_, [this, at = statedef()](int number) { doc_.setStatedefNumber(at, number); });
}

void CommandsPage::SelSTChange() { showFields(Level::State); }

void CommandsPage::BitBtn3Click() { doc_.insertState(statedef(), state()); }
void CommandsPage::BitBtn4Click() { doc_.removeState(statedef(), state()); }

void CommandsPage::Edit2Exit() { doc_.setStateName(statedef(), state(), text8::fromQString(Edit2_->text())); }
void CommandsPage::Edit3Exit() { doc_.setStateType(statedef(), state(), text8::fromQString(Edit3_->text())); }

void CommandsPage::Edit4Exit() {
    storeWholeNumber(Edit4_, [this, d = statedef(), at = state()](int value) { doc_.setStateValue(d, at, value); });
}

void CommandsPage::Memo1Exit() { doc_.setStateTriggers(statedef(), state(), text8OfLines(memoLines(Memo1_))); }

}  // namespace tessaron::app
