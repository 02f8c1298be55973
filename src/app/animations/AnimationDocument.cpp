#include "animations/AnimationDocument.h"

namespace tessaron::app {

namespace {
std::string cut(const std::string& s) { return s.substr(0, TAIRFrame::kTextMax); }
}  // namespace

AnimationDocument::AnimationDocument(QObject* parent) : QObject(parent) { air_.Actions.push_back(newAction()); }

int AnimationDocument::frameCount(int action) const {
    return action >= 0 && action < actionCount() ? int(air_.Actions[std::size_t(action)].Frames.size()) : 0;
}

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

void AnimationDocument::setModified(bool modified) {
    if (modified_ == modified) return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

void AnimationDocument::setFileName(const QString& fileName) {
    fileName_ = fileName;
    emit fileNameChanged(fileName_);
}

void AnimationDocument::frameEdited(int action, int frame) {
    setModified(true);
    emit frameChanged(action, frame);
}

void AnimationDocument::newDocument() {
    air_ = TAIR();
    air_.Actions.push_back(newAction());
    setFileName({});
    setModified(false);
    emit reset();
}

void AnimationDocument::load(const QString& fileName, const text::WarningHandler& warn) {
    TAIR read;
    read.LoadFromFile(fileName, warn);
    air_ = std::move(read);
    setFileName(fileName);
    setModified(false);
    emit reset();
}

void AnimationDocument::save(const QString& fileName) {
    air_.SaveToFile(fileName);
    setFileName(fileName);
    setModified(false);
}

void AnimationDocument::insertAction(int index) {
    if (index < 0 || index > actionCount()) return;
    air_.Actions.insert(air_.Actions.begin() + index, newAction());
    setModified(true);
    emit actionsInserted(index, 1);
}

void AnimationDocument::removeAction(int index) {
    if (index < 0 || index >= actionCount()) return;
    air_.Actions.erase(air_.Actions.begin() + index);
    setModified(true);
    emit actionsRemoved(index, 1);
}

int AnimationDocument::replaceActionWithText(int index, const std::vector<std::string>& lines,
                                             const text::WarningHandler& warn) {
    if (index < 0 || index >= actionCount()) return 0;
    // Read aside first, so that a text without actions leaves the list untouched.
    TAIR read;
    const int count = read.InsertActionText(0, lines, warn);
    if (count == 0) return 0;
    air_.Actions.erase(air_.Actions.begin() + index);
    emit actionsRemoved(index, 1);
    air_.Actions.insert(air_.Actions.begin() + index, std::make_move_iterator(read.Actions.begin()),
                        std::make_move_iterator(read.Actions.end()));
    setModified(true);
    emit actionsInserted(index, count);
    return count;
}

void AnimationDocument::setActionHeader(int index, const std::string& name, std::int32_t number) {
    if (index < 0 || index >= actionCount()) return;
    TAIRAction& a = air_.Actions[std::size_t(index)];
    if (a.Name == name && a.Number == number) return;
    a.Name = name;
    a.Number = number;
    setModified(true);
    emit actionChanged(index);
}

void AnimationDocument::insertFrame(int action, int index) {
    if (action < 0 || action >= actionCount() || index < 0 || index > frameCount(action)) return;
    auto& frames = air_.Actions[std::size_t(action)].Frames;
    frames.insert(frames.begin() + index, TAIRFrame());
    setModified(true);
    emit framesInserted(action, index, 1);
}

void AnimationDocument::removeFrame(int action, int index) {
    if (!hasFrame(action, index)) return;
    auto& frames = air_.Actions[std::size_t(action)].Frames;
    frames.erase(frames.begin() + index);
    setModified(true);
    emit framesRemoved(action, index, 1);
}

AnimationDocument::FrameValues AnimationDocument::valuesOf(const TAIRFrame& f) {
    return {f.Group, f.Image, f.X, f.Y, f.Time, f.Flip, f.Color};
}

void AnimationDocument::setFrameValues(int action, int frame, const FrameValues& values) {
    if (!hasFrame(action, frame)) return;
    FrameValues v = values;
    v.flip = cut(v.flip);
    v.color = cut(v.color);
    TAIRFrame& f = frameAt(action, frame);
    if (valuesOf(f) == v) return;
    f.Group = v.group;
    f.Image = v.image;
    f.X = v.x;
    f.Y = v.y;
    f.Time = v.time;
    f.Flip = v.flip;
    f.Color = v.color;
    frameEdited(action, frame);
}

void AnimationDocument::setLoopStart(int action, int frame, bool loopStart) {
    if (!hasFrame(action, frame) || frameAt(action, frame).LoopStart == loopStart) return;
    frameAt(action, frame).LoopStart = loopStart;
    frameEdited(action, frame);
}

void AnimationDocument::setDefaults(int action, int frame, bool clsn1Default, bool clsn2Default) {
    if (!hasFrame(action, frame)) return;
    TAIRFrame& f = frameAt(action, frame);
    if (f.Clsn1Default == clsn1Default && f.Clsn2Default == clsn2Default) return;
    f.Clsn1Default = clsn1Default;
    f.Clsn2Default = clsn2Default;
    frameEdited(action, frame);
}

void AnimationDocument::setBoxes(int action, int frame, std::optional<TRectStream> clsn1,
                                 std::optional<TRectStream> clsn2) {
    if (!hasFrame(action, frame)) return;
    TAIRFrame& f = frameAt(action, frame);
    if (f.Clsn1 == clsn1 && f.Clsn2 == clsn2) return;
    f.Clsn1 = std::move(clsn1);
    f.Clsn2 = std::move(clsn2);
    setModified(true);
    emit boxesChanged(action, frame);
}

}  // namespace tessaron::app
