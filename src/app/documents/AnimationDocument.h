#pragma once

#include "app/documents/Document.h"
#include "core/animations/Air.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessaron::app {

// The open animation file as the windows edit it: the action list, its file
// name and its history. Every edit goes through a method here, which makes it
// one undoable step and announces what changed; a method that changes nothing
// makes no step. Actions and frames are addressed by position.
class AnimationDocument : public Document {
    Q_OBJECT
public:
    explicit AnimationDocument(QObject* parent = nullptr);

    const TAIR& air() const { return air_; }
    // Where the actions and frames stood in the file read, while the
    // document stands as read (standsAsRead); nullptr after an edit or save.
    const AirLines* linesRead() const { return standsAsRead() ? &lines_ : nullptr; }
    int actionCount() const { return int(air_.Actions.size()); }
    const TAIRAction& action(int index) const { return air_.Actions.at(std::size_t(index)); }
    int frameCount(int action) const;
    const TAIRFrame& frame(int action, int frame) const;
    bool hasFrame(int action, int frame) const { return frame >= 0 && frame < frameCount(action); }

    // The current action and frame of the windows (-1: none). The AIR tab
    // keeps it up to date, so that an undone step goes back to where the
    // user stood when making it.
    struct Place {
        int action = -1;
        int frame = -1;
        bool operator==(const Place&) const = default;
    };
    void setPlace(Place place) { place_ = place; }

    // An action like "Novo" makes: no comment or name, number 0, one new frame.
    static TAIRAction newAction();

    DocumentKind kind() const override { return DocumentKind::AIR; }
    // "Novo": one new action.
    void newDocument() override;
    // Reads the file into a fresh document and takes it only when it reads:
    // a file that cannot be read leaves the open document as it was (and
    // throws Error). Unreadable lines go to warn.line and are passed over.
    void load(const QString& fileName, const ReadWarnings& warn = {}) override;
    void save(const QString& fileName, const SaveOptions& options = {}) override;

    // A new action (newAction) at index.
    void insertAction(int index);
    void removeAction(int index);
    // The lines read as actions replace the action at index; returns how many
    // were read. None read: nothing changes.
    int replaceActionWithText(int index, const std::vector<std::string>& lines, const text::WarningHandler& warn = {});
    void setActionHeader(int index, const std::string& name, std::int32_t number);

    // A frame with the defaults at index.
    void insertFrame(int action, int index);
    void removeFrame(int action, int index);

    // The fields of the frame's edits.
    struct FrameValues {
        std::int32_t group = -1;
        std::int32_t image = -1;
        std::int16_t x = 0;
        std::int16_t y = 0;
        std::int32_t time = 0;
        std::string flip;
        std::string color;
        bool operator==(const FrameValues&) const = default;
    };
    static FrameValues valuesOf(const TAIRFrame& frame);
    // Flip and colour are kept as typed, cut to ten characters.
    void setFrameValues(int action, int frame, const FrameValues& values);
    void setLoopStart(int action, int frame, bool loopStart);
    // The engine's 1.1 fields: x and y scale and angle; none is absent.
    struct FrameTransform {
        std::optional<float> xScale;
        std::optional<float> yScale;
        std::optional<float> angle;
        bool operator==(const FrameTransform&) const = default;
    };
    static FrameTransform transformOf(const TAIRFrame& frame);
    void setFrameTransform(int action, int frame, const FrameTransform& transform);
    // FrameInterpolation bits: the Interpolate lines above the frame.
    void setInterpolation(int action, int frame, std::uint8_t interpolate);
    void setDefaults(int action, int frame, bool clsn1Default, bool clsn2Default);
    // Both box lists of the frame at once (a rebuild from the view writes
    // both), after the edit of the boxes that the step is named after.
    enum class BoxEdit { Add, Remove, Move, Resize };
    void setBoxes(BoxEdit edit, int action, int frame, std::optional<TRectStream> clsn1,
                  std::optional<TRectStream> clsn2);

signals:
    void reset();
    void actionChanged(int index);
    void actionsInserted(int first, int count);
    void actionsRemoved(int first, int count);
    void framesInserted(int action, int first, int count);
    void framesRemoved(int action, int first, int count);
    void frameChanged(int action, int frame);
    // The frame's box lists changed (frameChanged covers every other field).
    void boxesChanged(int action, int frame);
    // After an undo or redo: the action and frame to show (-1: none), where
    // the user stood before the step, or where the step left them.
    void placeRequested(int action, int frame);

private:
    TAIRFrame& frameAt(int action, int frame);
    // One step: apply and revert as Document::step; an undo goes back to the
    // place of now, a redo to after.
    void placedStep(StepName name, std::function<void()> apply, std::function<void()> revert, Place after);
    // One step that makes the frame at (action, frame) edited.
    void frameStep(StepName name, int action, int frame, TAIRFrame edited);
    // The frame edited in a copy, then one step when it changed.
    void editFrame(StepName name, int action, int frame, const std::function<void(TAIRFrame&)>& edit);
    // The frame becomes f; says which of its parts changed.
    void putFrame(int action, int frame, const TAIRFrame& f);
    void insertActions(int index, const std::vector<TAIRAction>& actions);
    void eraseActions(int index, int count);
    void insertFrameAt(int action, int index, const TAIRFrame& f);
    void eraseFrameAt(int action, int index);

    TAIR air_;
    AirLines lines_;
    Place place_;
};

}  // namespace tessaron::app
