#pragma once

#include "animations/Air.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace tessaron::app {

// The open animation file as the windows edit it: the action list, its file
// name and whether it changed since it was opened or saved. Every edit goes
// through a method here, which announces what changed; a method that changes
// nothing announces nothing. Actions and frames are addressed by position.
class AnimationDocument : public QObject {
    Q_OBJECT
public:
    explicit AnimationDocument(QObject* parent = nullptr);

    const TAIR& air() const { return air_; }
    int actionCount() const { return int(air_.Actions.size()); }
    const TAIRAction& action(int index) const { return air_.Actions.at(std::size_t(index)); }
    int frameCount(int action) const;
    const TAIRFrame& frame(int action, int frame) const;
    bool hasFrame(int action, int frame) const { return frame >= 0 && frame < frameCount(action); }
    const QString& fileName() const { return fileName_; }
    bool isModified() const { return modified_; }

    // An action like "Novo" makes: no comment or name, number 0, one new frame.
    static TAIRAction newAction();

    // "Novo": one new action.
    void newDocument();
    // Reads the file into a fresh document and takes it only when it reads:
    // a file that cannot be read leaves the open document as it was (and
    // throws Error). Unreadable lines go to warn and are passed over.
    void load(const QString& fileName, const text::WarningHandler& warn = {});
    void save(const QString& fileName);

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
    void setDefaults(int action, int frame, bool clsn1Default, bool clsn2Default);
    // Both box lists of the frame at once (a rebuild from the view writes both).
    void setBoxes(int action, int frame, std::optional<TRectStream> clsn1, std::optional<TRectStream> clsn2);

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
    void fileNameChanged(const QString& fileName);
    void modifiedChanged(bool modified);

private:
    TAIRFrame& frameAt(int action, int frame);
    void setModified(bool modified);
    void setFileName(const QString& fileName);
    void frameEdited(int action, int frame);

    TAIR air_;
    QString fileName_;
    bool modified_ = false;
};

}  // namespace tessaron::app
