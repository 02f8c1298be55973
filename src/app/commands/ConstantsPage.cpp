#include "app/commands/ConstantsPage.h"

#include "app/documents/ConstantItems.h"
#include "app/documents/ConstantsDocument.h"
#include "app/shell/Controls.h"
#include "app/shell/DocumentFiles.h"
#include "app/shell/FieldExit.h"
#include "app/shell/Languages.h"
#include "app/shell/Memo.h"
#include "app/shell/NumberFields.h"
#include "app/shell/RecordLevel.h"
#include "app/shell/Services.h"
#include "core/common/Text8.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tessaron::app {

using namespace controls;

ConstantsPage::ConstantsPage(ConstantsDocument& document, FileDialogs& dialogs, QWidget* parent)
    : EditorPage(document, dialogs, {"TabSheet2", "NovoButtonCNS", "SpeedButton5", "SpeedButton6", "FullFileNameCNS"},
                 parent),
      doc_(document) {
    buildControls();
    setLevels(nullptr, statedefs_, states_);
    connect(&doc_, &ConstantsDocument::constantChanged, this, [this](int item) {
        if (item == shownConstant_) ConstBoxChange();
    });
    connect(&doc_, &ConstantsDocument::constantRequested, this, [this](int item) {
        ConstBox_->setCurrentIndex(item);
        ConstBoxChange();
    });
    connect(&doc_, &ConstantsDocument::hasConstantsChanged, this, [this](bool has) {
        CheckBox1_->setChecked(has);
        showConstantsSwitch();
    });
}

void ConstantsPage::buildControls() {

    CheckBox1_ = new QCheckBox(this);
    CheckBox1_->setObjectName("CheckBox1");
    CheckBox1_->setGeometry(8, 44, 17, 17);
    Label12_ = caption("Constantes:", 28, 45, this, true);
    Label12_->setObjectName("Label12");
    ConstBox_ = new QComboBox(this);
    ConstBox_->setObjectName("ConstBox");
    // The names of the constants are the file's own keys, in every language.
    ConstBox_->setProperty(kUntranslated, true);
    ConstBox_->setGeometry(116, 42, 200, 22);
    ConstBox_->setMaxVisibleItems(20);
    for (const ConstantItem& item : constantItems()) ConstBox_->addItem(item.caption);
    Label13_ = caption("Valor:", 328, 45, this);
    Label13_->setObjectName("Label13");
    ValorEd_ = edit("ValorEd", QRect(368, 42, 100, 21), this);
    ValorEd_->setMaxLength(9);

    caption("States:", 8, 80, this, true);
    caption("State Def:", 8, 104, this, true);
    statedefs_ = new RecordLevel(this, {"SelSTDef2", "Label16", "BitBtn5", "BitBtn6"}, 80, 102, [this] { SelSTDef2Change(); });
    caption("Numero:", 8, 130, this);
    Edit6_ = edit("Edit6", QRect(8, 146, 100, 21), this);
    caption("Tipo:", 116, 130, this);
    Edit10_ = edit("Edit10", QRect(116, 146, 200, 21), this);
    caption("Triggers:", 8, 174, this);
    Memo3_ = new Memo("Memo3", this);
    Memo3_->setGeometry(8, 190, 628, 90);
    caption("State:", 8, 292, this, true);
    states_ = new RecordLevel(this, {"SelST2", "Label19", "BitBtn7", "BitBtn8"}, 80, 290, [this] { SelST2Change(); });
    caption("Numero:", 8, 318, this);
    Edit7_ = edit("Edit7", QRect(8, 334, 100, 21), this);
    caption("Tipo:", 116, 318, this);
    Edit8_ = edit("Edit8", QRect(116, 334, 200, 21), this);
    caption("Triggers:", 8, 362, this);
    Memo2_ = new Memo("Memo2", this);
    Memo2_->setGeometry(8, 378, 628, 110);

    GrupoKeyPress(Edit6_);  // EditKeyPress
    // clicked comes only from the user; the window runs CheckBox1Click itself otherwise.
    connect(CheckBox1_, &QCheckBox::clicked, this, &ConstantsPage::CheckBox1Click);
    connect(ConstBox_, &QComboBox::activated, this, &ConstantsPage::ConstBoxChange);
    connect(statedefs_->add, &QPushButton::clicked, this, &ConstantsPage::BitBtn5Click);
    connect(statedefs_->remove, &QPushButton::clicked, this, &ConstantsPage::BitBtn6Click);
    connect(states_->add, &QPushButton::clicked, this, &ConstantsPage::BitBtn7Click);
    connect(states_->remove, &QPushButton::clicked, this, &ConstantsPage::BitBtn8Click);
    onFieldExit(ValorEd_, [this] { ValorEdExit(); });
    onFieldExit(Edit6_, [this] { Edit6Exit(); });
    onFieldExit(Edit10_, [this] { Edit10Exit(); });
    onFieldExit(Memo3_, [this] { Memo3Exit(); });
    onFieldExit(Edit7_, [this] { Edit7Exit(); });
    onFieldExit(Edit8_, [this] { Edit8Exit(); });
    onFieldExit(Memo2_, [this] { Memo2Exit(); });
}

void ConstantsPage::showFields(Level l) {
    if (l == Level::Statedef) {
        const TSTDef2& d = doc_.statedef(statedef());
        showText(Edit6_, QString::number(d.Numero));
        showText(Edit10_, text8::toQString(d.Tipo));
        setMemoLines(Memo3_, linesOfText8(d.Triggers));
    } else if (l == Level::State) {
        const TST2& s = doc_.state(statedef(), state());
        showText(Edit7_, text8::toQString(s.Nome));
        showText(Edit8_, text8::toQString(s.Tipo));
        setMemoLines(Memo2_, linesOfText8(s.Triggers));
    }
    level(l)->showCounter();
}

void ConstantsPage::RefreshCNS() {
    statedefs_->setCount(doc_.count(Level::Statedef, -1));
    statedefs_->showAt(0);
}

void ConstantsPage::showDocument() {
    CheckBox1_->setChecked(doc_.cns().HasConstants);
    CheckBox1Click();
    // Back to "[Data]", so that the value field never shows a value of the document before.
    ConstBox_->setCurrentIndex(0);
    ConstBoxChange();
    RefreshCNS();
}

bool ConstantsPage::OpenCNS(const QString& fileName) { return files().open(fileName); }

void ConstantsPage::CheckBox1Click() {
    showConstantsSwitch();
    doc_.setHasConstants(CheckBox1_->isChecked());
}

void ConstantsPage::showConstantsSwitch() {
    const bool on = CheckBox1_->isChecked();
    Label12_->setEnabled(on);
    if (!on) {
        ConstBox_->setCurrentIndex(0);
        shownConstant_ = 0;
        ValorEd_->clear();
        ValorEd_->setEnabled(false);
        Label13_->setEnabled(false);
    }
    ConstBox_->setEnabled(on);
}

void ConstantsPage::ConstBoxChange() {
    shownConstant_ = ConstBox_->currentIndex();
    const ConstantItem& item = constantItems()[std::size_t(shownConstant_)];
    ValorEd_->setEnabled(item.isValue());
    Label13_->setEnabled(item.isValue());
    if (item.kind == ConstantItem::Kind::Decimal) EditKeyPressFloat(ValorEd_);
    else GrupoKeyPress(ValorEd_);
    showText(ValorEd_, constantText(item, doc_.cns()));
}

void ConstantsPage::ValorEdExit() {
    const ConstantItem& item = constantItems()[std::size_t(shownConstant_)];
    // Only what was typed is stored: a value longer than the field's nine
    // characters is shown cut, and must not come back cut.
    if (!item.isValue() || !ValorEd_->isEnabled() || !ValorEd_->isModified()) return;
    if (ValorEd_->text().isEmpty()) ValorEd_->setText("0");
    try {
        const QString text = ValorEd_->text();
        doc_.setConstant(shownConstant_, item.kind == ConstantItem::Kind::Whole ? wholeNumber(text) : decimalNumber(text));
    } catch (const std::exception& e) {
        showError(window(), e);
    }
}

void ConstantsPage::SelSTDef2Change() { showStatedefAndFirstState(); }

void ConstantsPage::BitBtn5Click() { doc_.insertStatedef(statedef()); }
void ConstantsPage::BitBtn6Click() { doc_.removeStatedef(statedef()); }

void ConstantsPage::Edit6Exit() {
    storeWholeNumber(Edit6_, [this, at = statedef()](int number) { doc_.setStatedefNumber(at, number); });
}

void ConstantsPage::Edit10Exit() { doc_.setStatedefType(statedef(), text8::fromQString(Edit10_->text())); }
void ConstantsPage::Memo3Exit() { doc_.setStatedefTriggers(statedef(), text8OfLines(memoLines(Memo3_))); }

void ConstantsPage::SelST2Change() { showFields(Level::State); }

void ConstantsPage::BitBtn7Click() { doc_.insertState(statedef(), state()); }
void ConstantsPage::BitBtn8Click() { doc_.removeState(statedef(), state()); }

void ConstantsPage::Edit7Exit() { doc_.setStateName(statedef(), state(), text8::fromQString(Edit7_->text())); }
void ConstantsPage::Edit8Exit() { doc_.setStateType(statedef(), state(), text8::fromQString(Edit8_->text())); }
void ConstantsPage::Memo2Exit() { doc_.setStateTriggers(statedef(), state(), text8OfLines(memoLines(Memo2_))); }

}  // namespace tessaron::app
