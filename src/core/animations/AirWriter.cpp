#include "core/animations/AirWriter.h"

#include "core/animations/AirLayout.h"
#include "core/animations/AirReader.h"

namespace tessaron::air {

namespace {

// The kept text of a frame line still says what the frame holds (an edit
// since reading makes the layout's line the one to write).
bool stillSays(const std::string& verbatim, const TAIRFrame& f) {
    TAIRFrame read;
    readFrameLine(text::toLowerAscii(verbatim), read);
    return read.Group == f.Group && read.Image == f.Image && read.X == f.X && read.Y == f.Y && read.Time == f.Time &&
           read.Flip == f.Flip && read.Color == f.Color && read.XScale == f.XScale && read.YScale == f.YScale &&
           read.Angle == f.Angle;
}

// The kind whose last box line is the frame line itself, 0 for none.
int absorbingKind(const TAIRFrame& f) {
    for (int kind = 1; kind <= 2; ++kind) {
        const auto& list = kind == 1 ? f.Clsn1 : f.Clsn2;
        if (!list || list->RectCount() == 0) continue;
        const AirKeptLine* k = f.Kept.find(airslot::Box(kind, list->RectCount() - 1));
        if (k && k->absorbed) return kind;
    }
    return 0;
}

// The kind of a list read under the header of the other kind's boxes, when
// both lists still have the header's count; 0 for none.
int sharingKind(const TAIRFrame& f) {
    for (int kind = 1; kind <= 2; ++kind) {
        const auto& list = kind == 1 ? f.Clsn1 : f.Clsn2;
        const auto& other = kind == 1 ? f.Clsn2 : f.Clsn1;
        const AirKeptLine* k = f.Kept.find(airslot::Box(kind, 0));
        if (k && k->shared && list && other && list->RectCount() == other->RectCount() && list->RectCount() > 0)
            return kind;
    }
    return 0;
}

// The kind of a list still read under a header that a later one replaced,
// whose lines it follows; 0 for none.
int departedKind(const TAIRFrame& f) {
    for (int kind = 1; kind <= 2; ++kind) {
        const auto& list = kind == 1 ? f.Clsn1 : f.Clsn2;
        const AirKeptLine* k = f.Kept.find(airslot::Box(kind, 0));
        if (k && k->shared && list && list->RectCount() > 0 && f.Kept.find(airslot::DepartedHeader(kind))) return kind;
    }
    return 0;
}

}  // namespace

void ActionWriter::lines(const text::KeptLines& lines) {
    for (const std::string& l : lines) put(l);
}

void ActionWriter::keptAround(const AirKeptLine* kept) {
    if (!kept) return;
    lines(kept->before);
    lines(kept->after);
}

void ActionWriter::layoutLine(const AirKeptLine* kept, bool useVerbatim) {
    if (kept) lines(kept->before);
    const bool asRead = kept && useVerbatim && !kept->verbatim.empty();
    if (asRead) line_ = kept->verbatim;
    if (kept && !kept->comment.empty()) {
        // The line as read ends where its comment began.
        if (!asRead) line_ += ' ';
        line_ += kept->comment;
    }
    put(line_);
    if (kept) lines(kept->after);
}

void ActionWriter::action(const TAIRAction& a) {
    put(a.Comment);
    line_ = ";";
    line_ += a.Name;
    put(line_);
    line_.clear();
    appendHeaderLine(line_, a.Number);
    layoutLine(&a.HeaderKept);
    for (const TAIRFrame& f : a.Frames) frame(f);
    put(text::kLineEnd);  // shows as two empty lines between actions
}

void ActionWriter::frame(const TAIRFrame& f) {
    // A frame line that is also the last box line of a list must follow
    // that list's boxes directly, as it did; a list read under the other's
    // header follows it; one read under a header that left comes first,
    // after that header's lines.
    const int absorbing = absorbingKind(f);
    const int departed = departedKind(f);
    const int second = departed ? 0 : sharingKind(f);
    const int last = departed ? 3 - departed : second ? second : absorbing ? absorbing : 2;
    if (absorbing) marks(f);
    // Lines of a header that left come before the boxes, even once the list
    // read under it was edited: after a list of its kind they would replace it.
    for (int kind = 1; kind <= 2; ++kind)
        if (const AirKeptLine* k = f.Kept.find(airslot::DepartedHeader(kind))) {
            line_.clear();
            layoutLine(k);
        }
    boxes(f, 3 - last, departed == 3 - last);
    boxes(f, last, second == last);
    if (!absorbing) marks(f);
    const AirKeptLine* kept = f.Kept.find(airslot::Frame);
    line_.clear();
    appendFrameLine(line_, f);
    layoutLine(kept, kept && !kept->verbatim.empty() && stillSays(kept->verbatim, f));
}

void ActionWriter::boxes(const TAIRFrame& f, int kind, bool underOthersHeader) {
    const auto& list = kind == 1 ? f.Clsn1 : f.Clsn2;
    const bool isDefault = kind == 1 ? f.Clsn1Default : f.Clsn2Default;
    const AirKeptLine* header = f.Kept.find(airslot::BoxHeader(kind));
    const int count = list ? list->RectCount() : 0;
    if (list) {
        if (!underOthersHeader) {
            line_.clear();
            appendBoxHeaderLine(line_, kind, isDefault, count);
            layoutLine(header);
        } else {
            keptAround(header);
        }
        for (int i = 0; i < count; ++i) {
            const AirKeptLine* kept = f.Kept.find(airslot::Box(kind, i));
            if (kept && kept->absorbed && i == count - 1) continue;
            line_.clear();
            appendBoxLine(line_, kind, i, list->GetRect(i));
            layoutLine(kept);
        }
    } else {
        // A Default flag without boxes: the header with the count 0 says it.
        if (isDefault) {
            line_.clear();
            appendBoxHeaderLine(line_, kind, true, 0);
            layoutLine(f.Kept.find(airslot::ListlessHeader(kind)), false);
        }
        keptAround(header);
    }
    // Lines that followed boxes the list no longer has stay.
    for (const auto& [s, kept] : f.Kept.entries())
        if (airslot::IsBox(s, kind) && int(std::uint32_t(s)) >= count) lines(kept.after);
}

void ActionWriter::marks(const TAIRFrame& f) {
    const AirKeptLine* loop = f.Kept.find(airslot::LoopStart);
    if (f.LoopStart) {
        line_ = kLoopStartLine;
        layoutLine(loop);
    } else {
        keptAround(loop);
    }
    for (int bit = 0; bit < kInterpolationKinds; ++bit) {
        const AirKeptLine* kept = f.Kept.find(airslot::Interpolate(bit));
        if (f.Interpolate & (1u << bit)) {
            line_ = interpolateLine(bit);
            layoutLine(kept);
        } else {
            keptAround(kept);
        }
    }
}

}  // namespace tessaron::air
