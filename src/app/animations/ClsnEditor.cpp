#include "app/animations/ClsnEditor.h"

#include "app/animations/AIRTab.h"
#include "app/documents/AnimationDocument.h"
#include "app/workspace/SpriteView.h"
#include "app/workspace/Workspace.h"
#include "core/animations/BoxGeometry.h"

#include <QAction>
#include <QCheckBox>

namespace tessaron::app {

namespace {

QAction* displaySwitch(const char* name, QObject* owner) {
    auto* action = new QAction(owner);
    action->setObjectName(name);
    action->setCheckable(true);
    return action;
}

}  // namespace

ClsnEditor::ClsnEditor(Workspace& workspace, AIRTab& tab, QCheckBox* FrameClsn1, QCheckBox* FrameClsn2)
    : QObject(&tab),
      workspace_(workspace),
      tab_(tab),
      FrameClsn1_(FrameClsn1),
      FrameClsn2_(FrameClsn2),
      Clsn1Menu_(displaySwitch("Clsn1Menu", this)),
      Clsn2Menu_(displaySwitch("Clsn2Menu", this)) {
    for (QAction* menu : {Clsn1Menu_, Clsn2Menu_})
        connect(menu, &QAction::triggered, this, &ClsnEditor::ExibirOcultarClsnMnuClick);
    SpriteView* view = &workspace.view();
    connect(view, &SpriteView::boxReleased, this, [this](ClsnShape* box) {
        if (tab_.isActive()) ClsnFocMouseUp(box);
    });
    connect(view, &SpriteView::sizerReleased, this, [this] {
        if (tab_.isActive()) ClsnSizerMouseUp();
    });
    connect(&workspace.animation(), &AnimationDocument::boxesChanged, this, &ClsnEditor::drawKeepingSelection);
}

QList<QAction*> ClsnEditor::publishedActions() {
    QList<QAction*> actions;
    for (auto [name, slot] : {std::pair{"BitBtn26Click", &ClsnEditor::BitBtn26Click},
                              std::pair{"BitBtn27Click", &ClsnEditor::BitBtn27Click},
                              std::pair{"DelCLSNBtnClick", &ClsnEditor::DelCLSNBtnClick}}) {
        auto* action = new QAction(this);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, slot);
        actions << action;
    }
    actions << Clsn1Menu_ << Clsn2Menu_;
    return actions;
}

ClsnShape* ClsnEditor::SelectedBox() const { return workspace_.view().selectedBox(); }

void ClsnEditor::showKinds(bool shown) {
    Clsn1Menu_->setChecked(shown);
    Clsn2Menu_->setChecked(shown);
}

void ClsnEditor::DrawBoxes() {
    SpriteView& view = workspace_.view();
    view.clearBoxes();
    if (tab_.currentFrame() < 0) return;
    const TAIRFrame& f = tab_.animation().frame(tab_.currentAction(), tab_.currentFrame());
    const QPoint origin = view.origin();
    auto draw = [&](const std::optional<TRectStream>& list, ClsnShape::Kind kind, const QAction* shown) {
        if (!list || !shown->isChecked()) return;
        // Drawn from the last box up, so that the first box lies on top and
        // a rebuild that changes nothing keeps the order of the list.
        for (int i = list->RectCount() - 1; i >= 0; --i) {
            const Rect box = list->GetRect(i);
            ClsnShape* shape = view.addBox(kind, BoxToScreen(box, origin));
            shape->setToolTip(QString::fromStdString(BoxHint(NormalizeRect(box))));
        }
    };
    draw(f.Clsn1, ClsnShape::Kind::Clsn1, Clsn1Menu_);
    draw(f.Clsn2, ClsnShape::Kind::Clsn2, Clsn2Menu_);
}

void ClsnEditor::drawKeepingSelection(int action, int frame) {
    if (!tab_.isActive() || action != tab_.currentAction() || frame != tab_.currentFrame()) return;
    SpriteView& view = workspace_.view();
    const ClsnShape* selected = view.selectedBox();
    const bool wasSelected = selected != nullptr;
    const ClsnShape::Kind kind = wasSelected ? selected->kind() : ClsnShape::Kind::Clsn1;
    const QRect rect = wasSelected ? selected->area() : QRect();
    DrawBoxes();
    if (!wasSelected) return;
    for (ClsnShape* shape : view.boxesTopDown())
        if (shape->kind() == kind && shape->area() == rect) {
            view.selectBox(shape);
            return;
        }
}

void ClsnEditor::CollectBoxes(AnimationDocument::BoxEdit edit) {
    if (tab_.currentFrame() < 0) return;
    SpriteView& view = workspace_.view();
    const QPoint origin = view.origin();
    std::vector<BoxShape> shapes;
    for (ClsnShape* shape : view.boxesTopDown()) {
        shapes.push_back({BoxKindOfOutline(shape->outline().rgb()), shape->area()});
        shape->setToolTip(QString::fromStdString(BoxHint(ScreenToBox(shape->area(), origin))));
    }
    AnimationDocument& doc = tab_.animation();
    TAIRFrame rebuilt = doc.frame(tab_.currentAction(), tab_.currentFrame());
    tessaron::CollectBoxes(rebuilt, shapes, Clsn1Menu_->isChecked(), Clsn2Menu_->isChecked(), origin);
    doc.setBoxes(edit, tab_.currentAction(), tab_.currentFrame(), std::move(rebuilt.Clsn1), std::move(rebuilt.Clsn2));
}

void ClsnEditor::addBox(ClsnShape::Kind kind) {
    if (tab_.currentFrame() < 0) return;
    // A box joins a hidden kind's list only with the kind shown, so that the
    // boxes already in that list are rebuilt with it and none is lost.
    QAction* shown = kind == ClsnShape::Kind::Clsn1 ? Clsn1Menu_ : Clsn2Menu_;
    if (!shown->isChecked()) {
        shown->setChecked(true);
        DrawBoxes();
    }
    SpriteView& view = workspace_.view();
    ClsnShape* box = view.addBox(kind, NewBoxShape(view.visibleTopLeft()));
    view.selectBox(box);
    CollectBoxes(AnimationDocument::BoxEdit::Add);
}

void ClsnEditor::BitBtn26Click() { addBox(ClsnShape::Kind::Clsn1); }
void ClsnEditor::BitBtn27Click() { addBox(ClsnShape::Kind::Clsn2); }

void ClsnEditor::DelCLSNBtnClick() {
    SpriteView& view = workspace_.view();
    if (!view.selectedBox()) return;
    view.removeBox(view.selectedBox());
    CollectBoxes(AnimationDocument::BoxEdit::Remove);
}

void ClsnEditor::ClsnFocMouseUp(ClsnShape* box) {
    workspace_.view().selectBox(box);
    CollectBoxes(AnimationDocument::BoxEdit::Move);
}

void ClsnEditor::ClsnSizerMouseUp() {
    workspace_.view().placeSizer();
    CollectBoxes(AnimationDocument::BoxEdit::Resize);
}

void ClsnEditor::ExibirOcultarClsnMnuClick() { DrawBoxes(); }

void ClsnEditor::FrameClsnClick() {
    if (tab_.currentFrame() < 0) return;
    tab_.animation().setDefaults(tab_.currentAction(), tab_.currentFrame(), FrameClsn1_->isChecked(),
                                FrameClsn2_->isChecked());
    tab_.ShowFrame(std::uint16_t(tab_.currentFrame()));
}

}  // namespace tessaron::app
