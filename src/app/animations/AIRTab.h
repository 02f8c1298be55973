#pragma once

#include "app/shell/TabPage.h"

#include <QString>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QToolButton;

namespace tessaron::app {

class AnimationDocument;
class AnimationPlayer;
class ClsnEditor;
class FileLabel;
class FrameTransformFields;
class RecordLevel;
class TTextAction;

// The AIR tab: steps through the actions and frames of the animation
// document, edits their fields, and shows the current frame in the sprite
// view (its sprite moved by the offset and flipped, the AIR cross on its axis,
// its boxes on top). The boxes, the playback and the GIF have their own classes.
class AIRTab : public TabPage {
    Q_OBJECT
public:
    explicit AIRTab(Workspace& workspace, QWidget* parent = nullptr);
    ~AIRTab() override;

    QList<QAction*> publishedActions() override;
    void tabShown() override { AIRTabShow(); }
    void tabHidden() override { AIRTabHide(); }
    void windowClosing() override;
    Document* editedDocument() override;
    DocumentFiles* documentFiles() override { return files_; }
    QAbstractSlider* browsedList(bool withCtrl) override;
    bool togglePlayback() override;

    // CurrentAction and CurrentFrame as positions; -1 for none.
    int currentAction() const { return currentAction_; }
    int currentFrame() const { return currentFrame_; }
    bool isActive() const { return active_; }
    AnimationDocument& animation();

    // Indices are unsigned 16-bit: one before the first (0 - 1) is 65535,
    // beyond every list.
    void ShowAction(std::uint16_t index);
    // False when no frame became current.
    bool ShowFrame(std::uint16_t index) { return ShowFrameAt(index, 0); }
    // The frame at a tick of its time, moved towards the next where that one
    // interpolates (playback shows a moving frame at every tick).
    bool ShowFrameAt(std::uint16_t index, int tick);
    // The position of SelFrame, and the loop start playback keeps as its minimum.
    int framePosition() const;
    void setLoopStart(int minimum);

    QScrollBar* SelFrame() const { return SelFrame_; }
    ClsnEditor& boxes() { return *boxes_; }
    AnimationPlayer& player() { return *player_; }

public slots:
    // False when the file could not be read; the open document then stays.
    bool OpenAIR(const QString& fileName);
    void SelActionChange();
    void SelFrameChange();
    void BitBtn21Click();
    void BitBtn22Click();
    void BitBtn19Click();
    void BitBtn20Click();
    void FrameLoopClick();
    void ExibirOcultarCruzAIR1Click();
    void LocalizarAction();
    void VerTextodaAoatual1Click();
    void AIRTabShow();
    void AIRTabHide();
    // sender: the control that lost the focus, or none.
    void UpdateExitAIR(QObject* sender = nullptr);
    void DrawFlip(const QString& flip);

private:
    void buildControls();
    // "Novo", "Abrir..." and "Salvar..." of the animation: playback stops
    // before either replaces it.
    DocumentFiles* makeFiles();
    void warnAt(int line);
    void setCurrent(int action, int frame);
    // After an undo or redo: the action and frame the step was about.
    void showPlace(int action, int frame);
    void showFrameAgain();
    void showOnionSkin();
    void setFrameMaximum(int maximum);

    QLabel* Label8_;
    RecordLevel* SelAction_;
    QToolButton* BitBtn21_;
    QToolButton* BitBtn22_;
    QLineEdit* ActionNome_;
    QLineEdit* ActionNo_;
    QToolButton* SpeedButton13_;
    QToolButton* BitBtn31_;
    QToolButton* BitBtn23_;
    QToolButton* PlayBtnAIR_;
    QToolButton* StopBtnAIR_;
    QScrollBar* SelFrame_;
    QLabel* Label21_;
    QLabel* Label48_;
    QToolButton* BitBtn19_;
    QToolButton* BitBtn20_;
    QLineEdit* FrameGrupo_;
    QLineEdit* FrameImg_;
    QLineEdit* FrameX_;
    QLineEdit* FrameY_;
    QLineEdit* FrameTempo_;
    QComboBox* FrameEfeitos_;
    QLineEdit* FrameCor_;
    QCheckBox* FrameLoop_;
    QCheckBox* FrameClsn1_;
    QCheckBox* FrameClsn2_;
    QToolButton* BitBtn26_;
    QToolButton* BitBtn27_;
    QToolButton* DelCLSNBtn_;
    QCheckBox* FrameOnion_;
    QAction* ExibirOcultarCruzAIR1_;

    FileLabel* fileLabel_;
    TTextAction* textDialog_ = nullptr;
    ClsnEditor* boxes_ = nullptr;
    FrameTransformFields* transform_ = nullptr;
    AnimationPlayer* player_ = nullptr;
    DocumentFiles* files_ = nullptr;
    int currentAction_ = -1;
    int currentFrame_ = -1;
    int tick_ = 0;  // of the frame shown
    bool active_ = false;
};

}  // namespace tessaron::app
