#pragma once

#include "app/commands/EditorPage.h"

class QCheckBox;
class QComboBox;

namespace tessaron::app {

class ConstantsDocument;
class Memo;

// The "CNS" page of the CMD/CNS editor (TabSheet2): the constants, and the
// statedefs with their states, one record of each at a time.
class ConstantsPage : public EditorPage {
    Q_OBJECT
public:
    ConstantsPage(ConstantsDocument& document, FileDialogs& dialogs, QWidget* parent = nullptr);

    // False when the file could not be read; the open document then stays.
    bool OpenCNS(const QString& fileName);
    void RefreshCNS();

public slots:
    void CheckBox1Click();
    void ConstBoxChange();
    void ValorEdExit();
    void SelSTDef2Change();
    void BitBtn5Click();
    void BitBtn6Click();
    void Edit6Exit();
    void Edit10Exit();
    void Memo3Exit();
    void SelST2Change();
    void BitBtn7Click();
    void BitBtn8Click();
    void Edit7Exit();
    void Edit8Exit();
    void Memo2Exit();

protected:
    void showFields(Level level) override;
    // Back to "[Data]" and the first records.
    void showDocument() override;

private:
    void buildControls();
    // What "Novo" and an open do after the document is new.
    // The controls of the constants as the check box says.
    void showConstantsSwitch();

    ConstantsDocument& doc_;
    QCheckBox* CheckBox1_;
    QLabel* Label12_;
    QComboBox* ConstBox_;
    QLabel* Label13_;
    QLineEdit* ValorEd_;
    int shownConstant_ = 0;  // the entry whose value ValorEd shows
    RecordLevel* statedefs_;
    RecordLevel* states_;
    QLineEdit* Edit6_;
    QLineEdit* Edit10_;
    Memo* Memo3_;
    QLineEdit* Edit7_;
    QLineEdit* Edit8_;
    Memo* Memo2_;
};

}  // namespace tessaron::app
