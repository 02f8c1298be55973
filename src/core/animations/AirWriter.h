#pragma once

#include "animations/Air.h"

#include <charconv>
#include <string>
#include <string_view>

namespace tessaron::air {

// Builds the lines of the canonical layout, handing each to putLine without its line end.
template <class PutLine>
class ActionWriter {
public:
    explicit ActionWriter(PutLine& putLine) : putLine_(putLine) {}

    void action(const TAIRAction& a) {
        putLine_(std::string_view(a.Comment));
        start(";").add(a.Name).done();
        start("[Begin Action ").add(a.Number).add("]").done();
        for (const TAIRFrame& f : a.Frames) frame(f);
        putLine_(text::kLineEnd);  // shows as two empty lines between actions
    }

private:
    void frame(const TAIRFrame& f) {
        boxes(f.Clsn1, f.Clsn1Default, "Clsn1");
        boxes(f.Clsn2, f.Clsn2Default, "Clsn2");
        if (f.LoopStart) putLine_(std::string_view("Loopstart"));
        start("").add(f.Group).add(", ").add(f.Image).add(", ").add(f.X).add(", ").add(f.Y).add(", ")
            .add(f.Time).add(", ").add(cut(f.Flip)).add(", ").add(cut(f.Color)).done();
    }

    void boxes(const std::optional<TRectStream>& list, bool isDefault, std::string_view kind) {
        if (!list) return;
        start(kind).add(isDefault ? "Default: " : ": ").add(list->RectCount()).done();
        for (int i = 0; i < list->RectCount(); ++i) {
            const Rect r = list->GetRect(i);
            start(" ").add(kind).add("[").add(i).add("] = ").add(r.left).add(", ").add(r.top)
                .add(", ").add(r.right).add(", ").add(r.bottom).done();
        }
    }

    static std::string_view cut(const std::string& s) {
        return std::string_view(s).substr(0, TAIRFrame::kTextMax);
    }

    ActionWriter& start(std::string_view s) {
        line_.clear();
        line_.append(s);
        return *this;
    }
    ActionWriter& add(std::string_view s) {
        line_.append(s);
        return *this;
    }
    ActionWriter& add(const char* s) { return add(std::string_view(s)); }
    ActionWriter& add(std::int32_t v) {
        char buf[16];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        line_.append(buf, r.ptr);
        return *this;
    }
    void done() { putLine_(std::string_view(line_)); }

    PutLine& putLine_;
    std::string line_;
};

}  // namespace tessaron::air
