#pragma once

#include "app/shell/TabPage.h"

#include <QSize>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tessaron::app {

class FileLabel;
class RecordLevel;
class SpriteBatchCommands;
class TDuplicarSprDlg;

// The SFF tab: browses the sprite list one sprite at a time, shows the
// current sprite's numbers, axis, comment and palette flag, and adds,
// replaces, exports, duplicates and deletes sprites.
class SpriteTab : public TabPage {
    Q_OBJECT
public:
    explicit SpriteTab(Workspace& workspace, QWidget* parent = nullptr);
    ~SpriteTab() override;

    QList<QAction*> publishedActions() override;
    Document* editedDocument() override;
    DocumentFiles* documentFiles() override { return files_; }
    QAbstractSlider* browsedList(bool withCtrl) override;

    // The current position: the position of SelImg.
    int position() const;
    // Puts SelImg at index and shows that sprite, also when it stood there already.
    void showAt(int index);
    // SelImg's range follows the number of sprites; the position is not shown again.
    void syncRange();
    void setFileLabel(const QString& text);
    QString fileLabel() const;

    SpriteBatchCommands& batchCommands() { return *batch_; }

public slots:
    void SelImgChange();
    void BitBtn6Click();
    void AbrImgClick();
    void BitBtn8Click();
    void BitBtn10Click();
    void BitBtn9Click();
    void UpdateExit();
    void ComentarioExit();
    void PrevPaletteClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    void showSpriteTexts();
    void buildControls();
    void spriteShown(int index, bool decoded);

    FileLabel* fileLabel_;
    QLabel* ArqNome_;
    // What showSpriteTexts writes out: the shown sprite's link and picture size.
    int shownLink_ = -1;
    QSize shownSize_;
    RecordLevel* SelImg_;
    QToolButton* BitBtn6_;
    QToolButton* BitBtn7_;
    QToolButton* BitBtn8_;
    QToolButton* BitBtn10_;
    QToolButton* BitBtn9_;
    QLineEdit* Comentario_;
    QLineEdit* Grupo_;
    QLineEdit* Imagem_;
    QLineEdit* Xaxis_;
    QLineEdit* Yaxis_;
    QCheckBox* PrevPalette_;
    QCheckBox* LnkSpr_;
    QLabel* TamBmp_;
    QPushButton* SpeedButton11_;
    QPushButton* SpeedButton10_;
    QPushButton* SpeedButton12_;
    QPushButton* SpeedButton2_;
    TDuplicarSprDlg* duplicateDialog_ = nullptr;
    DocumentFiles* files_;
    SpriteBatchCommands* batch_;
};

}  // namespace tessaron::app
