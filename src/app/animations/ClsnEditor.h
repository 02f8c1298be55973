#pragma once

#include "app/documents/AnimationDocument.h"
#include "app/workspace/ViewObjects.h"

#include <QList>
#include <QObject>

class QAction;
class QCheckBox;

namespace tessaron::app {

class AIRTab;
class Workspace;

// The collision boxes of the current frame on the sprite view: drawn from the
// frame's lists, edited with the mouse and the box commands, and written back
// through the animation document after every edit. Whenever the document's
// lists change the shapes are drawn again from them, so the view always
// shows what the document holds.
class ClsnEditor : public QObject {
    Q_OBJECT
public:
    ClsnEditor(Workspace& workspace, AIRTab& tab, QCheckBox* FrameClsn1, QCheckBox* FrameClsn2);

    QList<QAction*> publishedActions();
    QAction* Clsn1Menu() const { return Clsn1Menu_; }
    QAction* Clsn2Menu() const { return Clsn2Menu_; }
    ClsnShape* SelectedBox() const;
    // Entering the AIR tab shows both kinds, leaving it hides both.
    void showKinds(bool shown);

public slots:
    // The shapes of the current frame's shown kinds, none selected; no frame: none.
    void DrawBoxes();
    // The current frame's lists of the shown kinds, from the shapes: one
    // step named after the edit.
    void CollectBoxes(AnimationDocument::BoxEdit edit);
    void BitBtn26Click();
    void BitBtn27Click();
    void DelCLSNBtnClick();
    void ClsnFocMouseUp(ClsnShape* box);
    void ClsnSizerMouseUp();
    void ExibirOcultarClsnMnuClick();
    void FrameClsnClick();

private:
    void addBox(ClsnShape::Kind kind);
    void drawKeepingSelection(int action, int frame);

    Workspace& workspace_;
    AIRTab& tab_;
    QCheckBox* FrameClsn1_;
    QCheckBox* FrameClsn2_;
    QAction* Clsn1Menu_;
    QAction* Clsn2Menu_;
};

}  // namespace tessaron::app
