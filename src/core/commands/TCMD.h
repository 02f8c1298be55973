#pragma once

#include "core/commands/KeptLineSlots.h"
#include "core/commands/SourceLines.h"
#include "core/common/KeptLines.h"
#include "core/common/TextLines.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaron {

// The "time" of a command block that has no "time" line.
inline constexpr std::int32_t NoTime = -65536;

// One "[Command]" block.
struct TComando {
    std::string Comentario;  // comment lines above the header, joined by CR LF
    std::string Nome;        // without its quotes
    std::string Comando;     // as written after "=", leading blanks removed
    std::int32_t Tempo = NoTime;
    // What the file wrote beyond the values, so that its lines come back
    // whole: what follows "[Command" (a comment), what follows the name's
    // closing quote and the command and time values (their comments), and the
    // block's other lines (parameters such as buffer.time, comments).
    std::string HeaderEnd = "]";
    std::string NameTail, CommandTail, TimeTail;
    text::KeptLines Kept;

    friend bool operator==(const TComando&, const TComando&) = default;
};

// One "[State n, name]" block of a command file.
struct TST {
    std::string Comentario;
    std::string Nome;      // the header's text after its first comma
    std::string Tipo;      // as written after "=", trailing comment kept
    std::int32_t Valor = 0;
    std::string Triggers;  // the block's other lines, verbatim, each ended by CR LF
    // How its header was written where the statedef alone does not say it:
    // its own number ("[State 10]" in statedef 11), without a label
    // ("[State 0]"), and what follows the label ("] ;hit", nothing when the
    // "]" is missing). Kept: its other lines (comments, lines that did not
    // read), among its triggers.
    std::optional<std::string> OwnNumber;
    bool Labelled = true;
    std::string HeaderEnd = "]";
    AnchoredLines Kept;
    // A "value" line whose value is no whole number (an expression such as
    // "value = Cond(random < 300, 218, 200)"), as read: written in place of
    // "value = Valor" until a value is set, so that the state keeps it.
    std::string ValueLine;

    friend bool operator==(const TST&, const TST&) = default;
};

// One "[Statedef n]" block of a command file; its states are written with its number.
struct TSTDef {
    std::string Comentario;
    std::int32_t Numero = 0;
    std::vector<TST> States;
    std::string HeaderEnd = "]";
    text::KeptLines Kept;  // the lines between its header and its first state

    friend bool operator==(const TSTDef&, const TSTDef&) = default;
};

// A command file (CMD): what the editor shows of it, and beside it every
// other line of the file, so that a save loses none.
class TCMD {
public:
    std::vector<TComando> Comandos;
    std::vector<TSTDef> StateDefs;
    // The lines of no block (sections such as [Remap] and [Defaults], comments),
    // written before the commands.
    text::KeptLines Kept;
    bool ByteOrderMark = false;

    // Appends what the file holds. Throws Error when the file cannot be read;
    // a line that cannot be read is reported to `warning` and passed over.
    // With lines, also where each block read stood.
    void LoadFromFile(const QString& path, const text::WarningHandler& warning = {},
                      CommandFileLines* lines = nullptr);
    void LoadFromText(std::string_view text, const text::WarningHandler& warning = {},
                      CommandFileLines* lines = nullptr);

    // The canonical layout, with the kept lines in their places. Throws Error when the file cannot be written; a
    // failed save leaves the old file whole.
    void SaveToFile(const QString& path) const;
    std::string SaveToText() const;

    friend bool operator==(const TCMD&, const TCMD&) = default;
};

}  // namespace tessaron
