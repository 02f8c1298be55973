#pragma once

#include "commands/SourceLines.h"
#include "common/TextLines.h"

#include <QString>

#include <cstdint>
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

    friend bool operator==(const TComando&, const TComando&) = default;
};

// One "[State n, name]" block of a command file.
struct TST {
    std::string Comentario;
    std::string Nome;      // the header's text after its first comma
    std::string Tipo;      // as written after "=", trailing comment kept
    std::int32_t Valor = 0;
    std::string Triggers;  // the block's other lines, verbatim, each ended by CR LF

    friend bool operator==(const TST&, const TST&) = default;
};

// One "[Statedef n]" block of a command file; its states are written with its number.
struct TSTDef {
    std::string Comentario;
    std::int32_t Numero = 0;
    std::vector<TST> States;

    friend bool operator==(const TSTDef&, const TSTDef&) = default;
};

// A command file (CMD): what the editor shows of it. Everything else in the
// file is not kept and not written back.
class TCMD {
public:
    std::vector<TComando> Comandos;
    std::vector<TSTDef> StateDefs;

    // Appends what the file holds. Throws Error when the file cannot be read;
    // a line that cannot be read is reported to `warning` and passed over.
    // With lines, also where each block read stood.
    void LoadFromFile(const QString& path, const text::WarningHandler& warning = {},
                      CommandFileLines* lines = nullptr);
    void LoadFromText(std::string_view text, const text::WarningHandler& warning = {},
                      CommandFileLines* lines = nullptr);

    // The canonical layout. Throws Error when the file cannot be written; a
    // failed save leaves the old file whole.
    void SaveToFile(const QString& path) const;
    std::string SaveToText() const;

    friend bool operator==(const TCMD&, const TCMD&) = default;
};

}  // namespace tessaron
