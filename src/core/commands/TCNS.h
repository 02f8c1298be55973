#pragma once

#include "core/commands/CnsConstants.h"
#include "core/commands/SourceLines.h"
#include "core/common/TextLines.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaron {

// One "[State n, name]" block of a constants file.
struct TST2 {
    std::string Comentario;
    std::string Nome;      // the header's text after its first comma
    std::string Tipo;      // as written after "=", trailing comment kept; empty when none
    std::string Triggers;  // every other line, verbatim, each ended by CR LF
    // As for the command file's TST.
    std::optional<std::string> OwnNumber;
    bool Labelled = true;
    std::string HeaderEnd = "]";
    AnchoredLines Kept;

    friend bool operator==(const TST2&, const TST2&) = default;
};

// One "[Statedef n]" block: its own parameter lines, then its states.
struct TSTDef2 {
    std::string Comentario;
    std::int32_t Numero = 0;
    std::string Tipo;
    std::string Triggers;  // the lines before the first state, verbatim, each ended by CR LF
    std::vector<TST2> States;
    std::string HeaderEnd = "]";
    AnchoredLines Kept;  // among its own Triggers lines

    friend bool operator==(const TSTDef2&, const TSTDef2&) = default;
};

// A constants and states file (CNS).
class TCNS {
public:
    std::vector<TSTDef2> StateDefs;
    bool HasConstants = false;  // the four sections are written only when set
    TCNSData Data;
    TCNSSize Size;
    TCNSVelocity Velocity;
    TCNSMovement Movement;
    // The lines of no block (sections such as [Quotes], comments), written
    // after the constants.
    text::KeptLines Kept;
    bool ByteOrderMark = false;

    // Throws Error when the file cannot be read; a line that cannot be read is
    // reported to `warning` and passed over.
    // With lines, also where each statedef and state read stood.
    void LoadFromFile(const QString& path, const text::WarningHandler& warning = {},
                      CommandFileLines* lines = nullptr);
    void LoadFromText(std::string_view text, const text::WarningHandler& warning = {},
                      CommandFileLines* lines = nullptr);

    // Throws Error when the file cannot be written; a failed save leaves the old file whole.
    void SaveToFile(const QString& path) const;
    std::string SaveToText() const;

    friend bool operator==(const TCNS&, const TCNS&) = default;
};

}  // namespace tessaron
