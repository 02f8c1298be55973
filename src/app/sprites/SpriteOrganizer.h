#pragma once

#include "app/shell/TabPage.h"

class QPushButton;
class QTreeView;

namespace tessaron::app {

class SpriteListModel;

// The "SFF Organizador" tab: the sprite list at a glance, where sprites move
// up and down; selecting a row shows that sprite.
class SpriteOrganizer : public TabPage {
    Q_OBJECT
public:
    explicit SpriteOrganizer(Workspace& workspace, QWidget* parent = nullptr);

    void tabShown() override;
    Document* editedDocument() override;
    QTreeView* ListView1() const { return ListView1_; }

public slots:
    void RefreshSpriteList();
    void BitBtn17Click();
    void BitBtn18Click();
    void SpeedButton1Click();
    void ListView1SelectItem();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitColumns();
    int selectedRow() const;
    void moveSelected(int by);

    SpriteListModel* model_;
    QTreeView* ListView1_;
    QPushButton* BitBtn17_;
    QPushButton* BitBtn18_;
    QPushButton* SpeedButton1_;
};

}  // namespace tessaron::app
