#pragma once

#include "app/commands/EditorPage.h"


namespace tessaron::app {

class CommandsDocument;
class Memo;
class RecordLevel;

// The "CMD" page of the CMD/CNS editor (TabSheet1): the commands, and the
// statedefs with their states, one record of each at a time.
class CommandsPage : public EditorPage {
    Q_OBJECT
public:
    CommandsPage(CommandsDocument& document, FileDialogs& dialogs, QWidget* parent = nullptr);

    // False when the file could not be read; the open document then stays.
    bool OpenCMD(const QString& fileName);
    void RefreshCMD();

public slots:
    void SelCMDChange();
    void BitBtn32Click();
    void BitBtn33Click();
    void Edit14Exit();
    void Edit15Exit();
    void Edit16Exit();
    void SelSTDefChange();
    void BitBtn1Click();
    void BitBtn2Click();
    void Edit1Exit();
    void SelSTChange();
    void BitBtn3Click();
    void BitBtn4Click();
    void Edit2Exit();
    void Edit3Exit();
    void Edit4Exit();
    void Memo1Exit();

protected:
    void showFields(Level level) override;
    void showDocument() override { RefreshCMD(); }

private:
    void buildControls();
    int command() const;

    CommandsDocument& doc_;
    RecordLevel* commands_;
    RecordLevel* statedefs_;
    RecordLevel* states_;
    QLineEdit* Edit14_;
    QLineEdit* Edit15_;
    QLineEdit* Edit16_;
    QLineEdit* Edit1_;
    QLineEdit* Edit2_;
    QLineEdit* Edit3_;
    QLineEdit* Edit4_;
    Memo* Memo1_;
};

}  // namespace tessaron::app
