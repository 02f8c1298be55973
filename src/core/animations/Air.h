#pragma once

#include "core/animations/AirKept.h"
#include "core/animations/RectStream.h"
#include "core/common/TextLines.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaron {

// The lines before a frame that make the frame before it move towards it
// ("Interpolate Offset", "Interpolate Blend", "Interpolate Scale",
// "Interpolate Angle"): bits of TAIRFrame::Interpolate.
enum FrameInterpolation : std::uint8_t {
    InterpolateOffset = 1,
    InterpolateBlend = 2,
    InterpolateScale = 4,
    InterpolateAngle = 8,
};
inline constexpr int kInterpolationKinds = 4;

// One frame of an action. Numbers wrap to the widths of their fields.
struct TAIRFrame {
    // Flip and Color hold at most this many characters.
    static constexpr std::size_t kTextMax = 10;

    bool LoopStart = false;
    std::int32_t Group = -1;  // -1: no sprite
    std::int32_t Image = -1;
    std::int16_t X = 0;
    std::int16_t Y = 0;
    std::int32_t Time = 0;  // -1: for ever
    std::string Flip;       // "H", "V", "VH", empty, or whatever the file held
    std::string Color;      // "A", "S", …
    bool Clsn1Default = false;
    bool Clsn2Default = false;
    // Absent and empty differ: an empty list is still written, with the count 0.
    std::optional<TRectStream> Clsn1;
    std::optional<TRectStream> Clsn2;
    // Fields 8 to 10 of the engine's 1.1 release: x and y scale, and the angle
    // in degrees. A field the line did not give stays absent and is not written.
    std::optional<float> XScale;
    std::optional<float> YScale;
    std::optional<float> Angle;
    std::uint8_t Interpolate = 0;  // FrameInterpolation bits
    // What the frame's lines held beyond these fields.
    AirKeptSlots Kept;

    bool interpolates(FrameInterpolation kind) const { return (Interpolate & kind) != 0; }
    bool operator==(const TAIRFrame&) const = default;
};

struct TAIRAction {
    std::string Comment;  // whole comment lines, ";" included, joined by CR LF
    std::string Name;     // the text after ";" on the line above the header
    std::int32_t Number = 0;
    std::vector<TAIRFrame> Frames;
    // What the header line held beyond its number, and the lines after it
    // that come before the first frame's lines ("Copy Action n" among them).
    AirKeptLine HeaderKept;

    bool operator==(const TAIRAction&) const = default;
};

// Where the actions and frames of a read text stood: 1-based line numbers of
// each action's header and of each frame line, in the order the read gave
// them. The document does not keep them (edits would make them stale); a
// reader reports them to a caller that asks, such as the character check.
struct AirLines {
    std::vector<int> actions;
    std::vector<std::vector<int>> frames;
};

// The animation document: an AIR file, or the action blocks of a stage DEF.
class TAIR {
public:
    std::vector<TAIRAction> Actions;
    // The lines before the first action that are not its comment: the
    // sections of a stage definition, lines of no known kind. Written first.
    text::KeptLines Preamble;
    // The file began with a UTF-8 byte order mark (the engine's 1.0 files
    // do); a save begins with it again.
    bool ByteOrderMark = false;

    // Appends the actions of the file. Lines that cannot be read go to warn
    // with their 1-based number and are passed over. Throws Error when the
    // file cannot be read.
    // With lines, also where each action read stood (for the appended ones).
    void LoadFromFile(const QString& path, const text::WarningHandler& warn = {}, AirLines* lines = nullptr);
    void LoadFromText(std::string_view text, const text::WarningHandler& warn = {}, AirLines* lines = nullptr);

    // The canonical layout, replacing the file in one piece. Throws Error.
    void SaveToFile(const QString& path) const;
    std::string SaveToText() const;

    // A number finds the first action of that number, any other text the
    // first whose name holds it (case ignored); 0 when nothing matches.
    int FindAction(std::string_view text) const;

    // One action in the canonical layout, without the file header. A line may
    // hold several (the comment; the CR LF that closes the action).
    std::vector<std::string> ActionText(int index) const;
    // Reads lines as a file and inserts every action read at index (each at
    // the same place, so several end up in reverse order). Returns how many.
    int InsertActionText(int index, const std::vector<std::string>& lines, const text::WarningHandler& warn = {});

    bool operator==(const TAIR&) const = default;
};

}  // namespace tessaron
