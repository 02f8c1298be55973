/*
 * Keeps the list of animation actions and turns edits into undoable steps. A public edit method
 * checks its positions, then hands placedStep a pair of functions that apply and revert the
 * change; those functions modify air_ and emit the matching signal. Edits of a single frame take a
 * longer path: editFrame changes a copy, frameStep drops it if nothing differs, and putFrame
 * stores it. The functions keep positions and copies rather than references, so they rely on steps
 * being undone and redone strictly in order. Loading and starting anew replace the contents
 * outside the steps and emit reset.
 */
#include "app/documents/AnimationDocument.h"

namespace tessaron::app {

namespace {

std::string cut(const std::string& s) { return s.substr(0, TAIRFrame::kTextMax); }

// Box lists are compared apart from the other fields because they have a signal of their own,
// boxesChanged.
bool sameBoxes(const TAIRFrame& a, const TAIRFrame& b) { return a.Clsn1 == b.Clsn1 && a.Clsn2 == b.Clsn2; }

}  // namespace

AnimationDocument::AnimationDocument(QObject* parent) : Document(parent) { air_.Actions.push_back(newAction()); }

// A position outside the list counts as an action with no frames, so hasFrame can be asked about
// any pair of numbers without a check beforehand.
int AnimationDocument::frameCount(int action) const {
    return action >= 0 && action < actionCount() ? int(air_.Actions[std::size_t(action)].Frames.size()) : 0;
}

// Both lookups use at(), so a wrong position throws std::out_of_range; callers that are unsure ask
// hasFrame first.
const TAIRFrame& AnimationDocument::frame(int action, int frame) const {
    return air_.Actions.at(std::size_t(action)).Frames.at(std::size_t(frame));
}

TAIRFrame& AnimationDocument::frameAt(int action, int frame) {
    return air_.Actions.at(std::size_t(action)).Frames.at(std::size_t(frame));
}

TAIRAction AnimationDocument::newAction() {
    TAIRAction a;
    a.Frames.emplace_back();
    return a;
}

void AnimationDocument::newDocument() {
    air_ = TAIR();
    air_.Actions.push_back(newAction());
    lines_ = {};
    // The new contents are in place before started and reset, so whoever reacts to them reads the
    // new list and not the old one.
    started({});
    emit reset();
}

void AnimationDocument::load(const QString& fileName, const ReadWarnings& warn) {
    TAIR read;
    AirLines lines;
    read.LoadFromFile(fileName, warn.line, &lines);
    // Reached only when LoadFromFile returned normally. Until here the file went into locals, so
    // an exception leaves air_ and lines_ as they were.
    air_ = std::move(read);
    lines_ = std::move(lines);
    started(fileName);
    emit reset();
}

void AnimationDocument::save(const QString& fileName, const SaveOptions&) {
    air_.SaveToFile(fileName);
    // An exception from SaveToFile skips this call, and the document is then not marked as saved.
    saved(fileName);
}

void AnimationDocument::placedStep(StepName name, std::function<void()> apply, std::function<void()> revert,
                                   Place after) {
    // Copied now, since place_ will have moved on by the time of an undo. With the user at frame 1
    // of action 2 and a frame inserted at 3, undo asks for (2, 1) and redo for (2, 3).
    const Place before = place_;
    step(std::move(name), std::move(apply), std::move(revert), [this, before, after](bool undone) {
        const Place p = undone ? before : after;
        emit placeRequested(p.action, p.frame);
    });
}

// The index may run from 0 to the size of the list and is not checked here. Inserting can move the
// whole vector, so references to actions do not survive it, and the actions passed must not lie in
// air_ itself. The signal follows the change, so listeners find the new rows.
void AnimationDocument::insertActions(int index, const std::vector<TAIRAction>& actions) {
    air_.Actions.insert(air_.Actions.begin() + index, actions.begin(), actions.end());
    emit actionsInserted(index, int(actions.size()));
}

// The range from index to index + count must lie inside the list; the callers see to that.
void AnimationDocument::eraseActions(int index, int count) {
    air_.Actions.erase(air_.Actions.begin() + index, air_.Actions.begin() + index + count);
    emit actionsRemoved(index, count);
}

void AnimationDocument::insertAction(int index) {
    // An index equal to the count is allowed and appends.
    if (index < 0 || index > actionCount()) return;
    placedStep(
        [] { return tr("adicionar ação"); }, [this, index] { insertActions(index, {newAction()}); },
        [this, index] { eraseActions(index, 1); }, {index, 0});
}

void AnimationDocument::removeAction(int index) {
    if (index < 0 || index >= actionCount()) return;
    // The tab shows the action before; before the first, none.
    const Place after = index > 0 ? Place{index - 1, 0} : Place{};
    // The lambda's copy of the removed action is made before placedStep is entered, so it is taken
    // while the action still exists. Removing action 2 leads to (1, 0), removing action 0 to (-1,
    // -1).
    placedStep(
        [] { return tr("excluir ação"); }, [this, index] { eraseActions(index, 1); },
        [this, index, removed = action(index)] { insertActions(index, {removed}); }, after);
}

int AnimationDocument::replaceActionWithText(int index, const std::vector<std::string>& lines,
                                             const text::WarningHandler& warn) {
    if (index < 0 || index >= actionCount()) return 0;
    // Read aside first, so that a text without actions leaves the list untouched.
    TAIR read;
    const int count = read.InsertActionText(0, lines, warn);
    if (count == 0) return 0;
    // One action gives way to count actions, and the undo mirrors that. If the text at index 2
    // holds three actions, applying erases one and inserts three there; reverting erases three and
    // inserts the old one. The lambdas keep their lists and insert copies, so the step can be
    // redone repeatedly.
    placedStep(
        [] { return tr("editar texto da ação"); },
        [this, index, read = std::move(read.Actions)] {
            eraseActions(index, 1);
            insertActions(index, read);
        },
        [this, index, count, old = action(index)] {
            eraseActions(index, count);
            insertActions(index, {old});
        },
        {index, 0});
    return count;
}

void AnimationDocument::setActionHeader(int index, const std::string& name, std::int32_t number) {
    if (index < 0 || index >= actionCount()) return;
    const TAIRAction& a = air_.Actions[std::size_t(index)];
    if (a.Name == name && a.Number == number) return;
    // The action is looked up by index on each call, because the reference taken above may no
    // longer be valid when an undo runs after other steps.
    auto put = [this, index](const std::string& name, std::int32_t number) {
        TAIRAction& a = air_.Actions[std::size_t(index)];
        a.Name = name;
        a.Number = number;
        emit actionChanged(index);
    };
    // The place after the step is the present one: changing a header does not move the user.
    placedStep(
        [] { return tr("alterar ação"); }, [put, name, number] { put(name, number); },
        [put, oldName = a.Name, oldNumber = a.Number] { put(oldName, oldNumber); }, place_);
}

// Positions are used unchecked here and in eraseFrameAt; insertFrame and removeFrame test them
// before making the step.
void AnimationDocument::insertFrameAt(int action, int index, const TAIRFrame& f) {
    auto& frames = air_.Actions[std::size_t(action)].Frames;
    frames.insert(frames.begin() + index, f);
    emit framesInserted(action, index, 1);
}

void AnimationDocument::eraseFrameAt(int action, int index) {
    auto& frames = air_.Actions[std::size_t(action)].Frames;
    frames.erase(frames.begin() + index);
    emit framesRemoved(action, index, 1);
}

void AnimationDocument::insertFrame(int action, int index) {
    // The frame index may equal the frame count, which appends.
    if (action < 0 || action >= actionCount() || index < 0 || index > frameCount(action)) return;
    placedStep(
        [] { return tr("adicionar frame"); }, [this, action, index] { insertFrameAt(action, index, TAIRFrame()); },
        [this, action, index] { eraseFrameAt(action, index); }, {action, index});
}

// Removing frame 0 gives the place (action, -1): the action stays current, with no frame chosen.
void AnimationDocument::removeFrame(int action, int index) {
    if (!hasFrame(action, index)) return;
    // The tab shows the frame before; before the first, none.
    placedStep(
        [] { return tr("excluir frame"); }, [this, action, index] { eraseFrameAt(action, index); },
        [this, action, index, removed = frame(action, index)] { insertFrameAt(action, index, removed); },
        {action, index - 1});
}

void AnimationDocument::putFrame(int action, int frame, const TAIRFrame& f) {
    TAIRFrame& at = frameAt(action, frame);
    const bool boxes = !sameBoxes(at, f);
    // The old frame with the new boxes put in: if it still differs from f, some other field has
    // changed. Changing only X leaves boxes false and others true, so frameChanged is emitted
    // alone.
    TAIRFrame fields = at;
    fields.Clsn1 = f.Clsn1;
    fields.Clsn2 = f.Clsn2;
    const bool others = !(fields == f);
    // Both comparisons need the old frame, so the assignment comes after them and before the
    // signals.
    at = f;
    if (others) emit frameChanged(action, frame);
    if (boxes) emit boxesChanged(action, frame);
}

void AnimationDocument::frameStep(StepName name, int action, int frame, TAIRFrame edited) {
    if (frameAt(action, frame) == edited) return;
    // One frame before and after: a few numbers and its boxes.
    placedStep(
        std::move(name), [this, action, frame, edited] { putFrame(action, frame, edited); },
        [this, action, frame, before = frameAt(action, frame)] { putFrame(action, frame, before); },
        {action, frame});
}

AnimationDocument::FrameValues AnimationDocument::valuesOf(const TAIRFrame& f) {
    // The values are matched by order alone, so this list must follow the declaration of
    // FrameValues; swapping two of the same type would still compile.
    return {f.Group, f.Image, f.X, f.Y, f.Time, f.Flip, f.Color};
}

void AnimationDocument::editFrame(StepName name, int action, int frame,
                                  const std::function<void(TAIRFrame&)>& edit) {
    if (!hasFrame(action, frame)) return;
    TAIRFrame f = frameAt(action, frame);
    // The edit runs at once and on a copy, which is why callers may capture their arguments by
    // reference.
    edit(f);
    frameStep(std::move(name), action, frame, std::move(f));
}

void AnimationDocument::setFrameValues(int action, int frame, const FrameValues& v) {
    editFrame([] { return tr("alterar frame"); }, action, frame, [&](TAIRFrame& f) {
        f.Group = v.group;
        f.Image = v.image;
        f.X = v.x;
        f.Y = v.y;
        f.Time = v.time;
        // The texts are cut before frameStep compares, so typing that differs from the stored text
        // only beyond the limit makes no step.
        f.Flip = cut(v.flip);
        f.Color = cut(v.color);
    });
}

void AnimationDocument::setLoopStart(int action, int frame, bool loopStart) {
    editFrame([] { return tr("alterar LoopStart"); }, action, frame, [&](TAIRFrame& f) { f.LoopStart = loopStart; });
}

AnimationDocument::FrameTransform AnimationDocument::transformOf(const TAIRFrame& f) {
    return {f.XScale, f.YScale, f.Angle};
}

void AnimationDocument::setFrameTransform(int action, int frame, const FrameTransform& t) {
    editFrame([] { return tr("alterar escala e ângulo"); }, action, frame, [&](TAIRFrame& f) {
        // All three values are replaced, and an absent one clears the field. To change just one,
        // start from transformOf and pass the result back.
        f.XScale = t.xScale;
        f.YScale = t.yScale;
        f.Angle = t.angle;
    });
}

void AnimationDocument::setInterpolation(int action, int frame, std::uint8_t interpolate) {
    editFrame([] { return tr("alterar interpolação"); }, action, frame,
              [&](TAIRFrame& f) { f.Interpolate = interpolate; });
}

void AnimationDocument::setDefaults(int action, int frame, bool clsn1Default, bool clsn2Default) {
    editFrame([] { return tr("alterar Clsn padrão"); }, action, frame, [&](TAIRFrame& f) {
        // Leaving early keeps the header lines as read, so setting the same flags leaves the copy
        // equal and makes no step.
        if (f.Clsn1Default == clsn1Default && f.Clsn2Default == clsn2Default) return;
        f.Clsn1Default = clsn1Default;
        f.Clsn2Default = clsn2Default;
        // Headers kept as read would write the flags they were read with.
        f.Kept.forgetAsRead([](AirSlot s) { return s == airslot::BoxHeader(1) || s == airslot::BoxHeader(2); });
    });
}

void AnimationDocument::setBoxes(BoxEdit edit, int action, int frame, std::optional<TRectStream> clsn1,
                                 std::optional<TRectStream> clsn2) {
    // Indexed by BoxEdit, so the order must be that of Add, Remove, Move, Resize. The macro only
    // marks the texts for translation; tr looks them up when the name is asked for.
    static const char* const texts[] = {QT_TR_NOOP("adicionar Clsn"), QT_TR_NOOP("apagar Clsn"),
                                        QT_TR_NOOP("mover Clsn"), QT_TR_NOOP("redimensionar Clsn")};
    editFrame([text = texts[int(edit)]] { return tr(text); }, action, frame, [&](TAIRFrame& f) {
        if (f.Clsn1 == clsn1 && f.Clsn2 == clsn2) return;
        // Moving out of the parameters is fine because editFrame calls this function no more than
        // once.
        f.Clsn1 = std::move(clsn1);
        f.Clsn2 = std::move(clsn2);
        // The boxes as read are gone: their lines are written in the layout now.
        f.Kept.forgetAsRead([](AirSlot s) {
            return s == airslot::BoxHeader(1) || s == airslot::BoxHeader(2) || airslot::IsBox(s, 1) ||
                   airslot::IsBox(s, 2);
        });
    });
}

}  // namespace tessaron::app
