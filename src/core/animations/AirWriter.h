#pragma once

#include "core/animations/Air.h"

#include <string>
#include <string_view>

namespace tessaron::air {

// Writes the lines of the layout, with what the reader kept put back where it
// stood, handing each line to a function without its line end.
class ActionWriter {
public:
    using PutLine = void (*)(void* to, std::string_view line);
    ActionWriter(PutLine put, void* to) : put_(put), to_(to) {}

    void lines(const text::KeptLines& lines);
    void action(const TAIRAction& a);

private:
    void frame(const TAIRFrame& f);
    void boxes(const TAIRFrame& f, int kind, bool underOthersHeader = false);
    void marks(const TAIRFrame& f);
    // The layout's line in line_, or the kept text instead, then the comment
    // and the lines kept after it.
    void layoutLine(const AirKeptLine* kept, bool useVerbatim = true);
    // What a line of the layout that is not written kept around it.
    void keptAround(const AirKeptLine* kept);
    void put(std::string_view line) { put_(to_, line); }

    PutLine put_;
    void* to_;
    std::string line_;
};

}  // namespace tessaron::air
