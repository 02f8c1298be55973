/*
 * Reads and writes the four constants sections from tables that tie each key's spelling to its
 * type and to the fields of the record. A test line goes through constantKeyOf to get its index in
 * the table, then through readConstantLine, which stores the value; writeConstantSection walks the
 * same table to put the section back into text. That index also numbers the kept comments, the
 * x-only flags and the anchors of the kept lines, so all of them depend on the order of the table.
 * sectionOf picks the table by the record type.
 */
#include "core/commands/CnsConstants.h"

#include "core/commands/LineRules.h"
#include "core/common/Numbers.h"

#include <optional>

namespace tessaron {

using namespace commands;

namespace {

using K = KeyType;

// The four builders fill just the member pointers that belong to their key type and leave the
// others null. Code that uses a key therefore has to look at its type before it goes through a
// pointer.
template <class R>
constexpr ConstantKey<R> integer(std::string_view w, std::string_view m, int R::*f) {
    return {w, m, K::Integer, f, nullptr, nullptr, nullptr};
}
template <class R>
constexpr ConstantKey<R> integerPair(std::string_view w, std::string_view m, int R::*x, int R::*y) {
    return {w, m, K::IntegerPair, x, y, nullptr, nullptr};
}
template <class R>
constexpr ConstantKey<R> real(std::string_view w, std::string_view m, double R::*f) {
    return {w, m, K::Float, nullptr, nullptr, f, nullptr};
}
template <class R>
constexpr ConstantKey<R> realPair(std::string_view w, std::string_view m, double R::*x, double R::*y) {
    return {w, m, K::FloatPair, nullptr, nullptr, x, y};
}

using D = TCNSData;
// The rows are written out in this order, and a row's position is its key index. The second column
// has to be in small letters because it is compared as it stands: "KO.echo" is written, "ko.echo"
// is recognised.
const ConstantKey<D> kDataKeys[] = {
    integer<D>("life", "life", &D::Life),
    integer<D>("attack", "attack", &D::Attack),
    integer<D>("defence", "defence", &D::Defence),
    integer<D>("fall.defence_up", "fall.defence_up", &D::FallDefenceUp),
    integer<D>("liedown.time", "liedown.time", &D::LiedownTime),
    integer<D>("airjuggle", "airjuggle", &D::Airjuggle),
    integer<D>("sparkno", "sparkno", &D::Sparkno),
    integer<D>("guard.sparkno", "guard.sparkno", &D::GuardSparkno),
    integer<D>("KO.echo", "ko.echo", &D::KOEcho),
    integer<D>("volume", "volume", &D::Volume),
    integer<D>("IntPersistIndex", "intpersistindex", &D::IntPersistIndex),
    integer<D>("FloatPersistIndex", "floatpersistindex", &D::FloatPersistIndex),
};

using S = TCNSSize;
const ConstantKey<S> kSizeKeys[] = {
    real<S>("xscale", "xscale", &S::Xscale),
    real<S>("yscale", "yscale", &S::Yscale),
    integer<S>("ground.back", "ground.back", &S::GroundBack),
    integer<S>("ground.front", "ground.front", &S::GroundFront),
    integer<S>("air.back", "air.back", &S::AirBack),
    integer<S>("air.front", "air.front", &S::AirFront),
    integer<S>("height", "height", &S::Height),
    integer<S>("attack.dist", "attack.dist", &S::AttackDist),
    integer<S>("proj.attack.dist", "proj.attack.dist", &S::ProjAttackDist),
    integer<S>("proj.doscale", "proj.doscale", &S::ProjDoscale),
    integerPair<S>("head.pos", "head.pos", &S::HeadPosX, &S::HeadPosY),
    integerPair<S>("mid.pos", "mid.pos", &S::MidPosX, &S::MidPosY),
    integer<S>("shadowoffset", "shadowoffset", &S::Shadowoffset),
    integerPair<S>("draw.offset", "draw.offset", &S::DrawOffsetX, &S::DrawOffsetY),
};

using V = TCNSVelocity;
// The single values and the pairs differ in the builder alone: a key made with real has no y
// field, so it cannot be given as x only.
const ConstantKey<V> kVelocityKeys[] = {
    real<V>("walk.fwd", "walk.fwd", &V::WalkFwd),
    real<V>("walk.back", "walk.back", &V::WalkBack),
    realPair<V>("run.fwd", "run.fwd", &V::RunFwdX, &V::RunFwdY),
    realPair<V>("run.back", "run.back", &V::RunBackX, &V::RunBackY),
    realPair<V>("jump.neu", "jump.neu", &V::JumpNeuX, &V::JumpNeuY),
    realPair<V>("jump.back", "jump.back", &V::JumpBackX, &V::JumpBackY),
    realPair<V>("jump.fwd", "jump.fwd", &V::JumpFwdX, &V::JumpFwdY),
    realPair<V>("runjump.back", "runjump.back", &V::RunjumpBackX, &V::RunjumpBackY),
    realPair<V>("runjump.fwd", "runjump.fwd", &V::RunjumpFwdX, &V::RunjumpFwdY),
    realPair<V>("airjump.neu", "airjump.neu", &V::AirjumpNeuX, &V::AirjumpNeuY),
    realPair<V>("airjump.back", "airjump.back", &V::AirjumpBackX, &V::AirjumpBackY),
    realPair<V>("airjump.fwd", "airjump.fwd", &V::AirjumpFwdX, &V::AirjumpFwdY),
};

using M = TCNSMovement;
const ConstantKey<M> kMovementKeys[] = {
    integer<M>("airjump.num", "airjump.num", &M::AirjumpNum),
    integer<M>("airjump.height", "airjump.height", &M::AirjumpHeight),
    real<M>("yaccel", "yaccel", &M::Yaccel),
    real<M>("stand.friction", "stand.friction", &M::StandFriction),
    real<M>("crouch.friction", "crouch.friction", &M::CrouchFriction),
};

// The section refers to its table and does not copy it, so the table has to be a static object.
// The header has to end in "]", which writeConstantSection cuts off.
const ConstantSection<D> kData{"[Data]", "[data]", kDataKeys};
const ConstantSection<S> kSize{"[Size]", "[size]", kSizeKeys};
const ConstantSection<V> kVelocity{"[Velocity]", "[velocity]", kVelocityKeys};
const ConstantSection<M> kMovement{"[Movement]", "[movement]", kMovementKeys};

// The field's type selects the number reader at compile time. No value comes back when the text
// cannot be read as that type.
template <class T>
std::optional<T> parse(std::string_view text) {
    text = text::trim(text);
    if constexpr (std::is_same_v<T, int>)
        return numbers::parseInt32(text);
    else
        return numbers::parseDouble(text);
}

// std::to_string would write a double with six fixed decimals, 2.4 as "2.400000", so doubles take
// another path.
template <class T>
std::string format(T value) {
    if constexpr (std::is_same_v<T, int>)
        return std::to_string(value);
    else
        return numbers::formatDouble(value);
}

// A pair: the y part from behind the first ",", then the x part from behind
// the "=" of what stands before that comma. Without a comma a float pair
// sets only x, while an integer pair reads its y part from the whole line.
template <class R, class T>
bool readPair(std::string_view t, R& record, T R::*x, T R::*y, bool yRequired) {
    // For "head.pos = -5, -90" y becomes -90, the line is cut to "head.pos = -5", and x is read
    // from that. "run.fwd = 4.6" skips the block and leaves y as it was.
    if (yRequired || contains(t, ",")) {
        auto vy = parse<T>(afterComma(t));
        if (!vy) return false;
        record.*y = *vy;
        // Without this cut the text behind the "=" would still hold both numbers when x is parsed.
        t = beforeComma(t);
    }
    // y is already stored here, so a failure in the x part leaves the record with the new y and
    // the old x.
    auto vx = parse<T>(afterEquals(t));
    if (!vx) return false;
    record.*x = *vx;
    return true;
}

// An index past the end counts as false, which is what lets setFlag drop the false entries at the
// end.
bool flag(const std::vector<bool>& flags, std::size_t k) { return k < flags.size() && flags[k]; }
void setFlag(std::vector<bool>& flags, std::size_t k, bool on) {
    if (k >= flags.size()) {
        // Turning off a flag that is not stored needs no change, and growing the list for it would
        // be undone below.
        if (!on) return;
        flags.resize(k + 1, false);
    }
    // Dropping the false entries at the end gives each set of flags a single form, so that records
    // compare equal when their flags mean the same. Clearing the last flag of {false, false, true}
    // leaves an empty list.
    flags[k] = on;
    while (!flags.empty() && !flags.back()) flags.pop_back();
}

}  // namespace

bool pairGivenAsXOnly(const SectionKept& kept, std::size_t key) { return flag(kept.XOnly, key); }
void setPairGivenAsXOnly(SectionKept& kept, std::size_t key, bool xOnly) { setFlag(kept.XOnly, key, xOnly); }

template <> const ConstantSection<D>& sectionOf<D>() { return kData; }
template <> const ConstantSection<S>& sectionOf<S>() { return kSize; }
template <> const ConstantSection<V>& sectionOf<V>() { return kVelocity; }
template <> const ConstantSection<M>& sectionOf<M>() { return kMovement; }

template <class R>
std::string formatKeyValue(const ConstantKey<R>& key, const R& r) {
    // Gives both parts of a pair even if it was read with x alone; writeConstantSection makes that
    // distinction itself.
    switch (key.type) {
    case K::Integer: return format(r.*key.intX);
    case K::Float: return format(r.*key.floatX);
    case K::IntegerPair: return format(r.*key.intX) + ", " + format(r.*key.intY);
    case K::FloatPair: return format(r.*key.floatX) + ", " + format(r.*key.floatY);
    }
    // Reached just for a value outside the enum, as each of its four cases returns.
    return {};
}

template <class R>
int constantKeyOf(std::string_view t) {
    const auto eq = t.find('=');
    if (eq == t.npos) return -1;
    // The comparison is exact and over the whole key, so the line has to come in small letters
    // already.
    const std::string_view key = text::trim(t.substr(0, eq));
    const auto keys = sectionOf<R>().keys;
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (key == keys[k].match) return int(k);
    return -1;
}

template <class R>
bool readConstantLine(int k, std::string_view t, R& r) {
    // k has to be an index that constantKeyOf gave. Its -1 must be sorted out by the caller, since
    // the cast would turn it into a huge index.
    const ConstantKey<R>& key = sectionOf<R>().keys[std::size_t(k)];
    switch (key.type) {
    case K::Integer:
        if (auto v = parse<int>(afterEquals(t))) r.*key.intX = *v; else return false;
        return true;
    case K::Float:
        if (auto v = parse<double>(afterEquals(t))) r.*key.floatX = *v; else return false;
        return true;
    case K::IntegerPair: return readPair(t, r, key.intX, key.intY, true);
    case K::FloatPair:
        // Returns before the flag is touched, so a line that cannot be read leaves it as it was.
        if (!readPair(t, r, key.floatX, key.floatY, false)) return false;
        // Set on every successful read, so a later line with both parts clears what an earlier one
        // with x alone had set.
        setPairGivenAsXOnly(r.Kept, std::size_t(k), !contains(t, ","));
        return true;
    }
    return false;
}

template <class R>
void writeConstantSection(std::string& out, const R& r) {
    const auto& section = sectionOf<R>();
    appendLine(out, r.Comentario);
    // The "]" comes from HeaderEnd, along with whatever followed it in the file that was read. A
    // new record has "]" there and gets the plain header.
    appendLine(out, std::string(section.header.substr(0, section.header.size() - 1)) + r.Kept.HeaderEnd);
    std::string keyLines;
    // Every key of the table gets exactly one line, whether or not the file had it. The anchors
    // count on this: a kept line with anchor k lands above the line of key k.
    for (std::size_t k = 0; k < section.keys.size(); ++k) {
        const ConstantKey<R>& key = section.keys[k];
        keyLines += key.written;
        keyLines += " = ";
        // The x-only path goes through floatX, which is null for integer keys, so the flag may be
        // set for float pairs alone.
        keyLines += pairGivenAsXOnly(r.Kept, k) ? format(r.*key.floatX) : formatKeyValue(key, r);
        if (k < r.Kept.KeyComments.size() && !r.Kept.KeyComments[k].empty()) keyLines += " " + r.Kept.KeyComments[k];
        keyLines += text::kLineEnd;
    }
    writeAnchored(out, keyLines, r.Kept.Lines);
    appendLine(out, "");
}

// The templates are defined in this file, so other files can link just the instantiations made
// here. A new record type needs its table, its sectionOf and a line below.
#define TESSARON_CONSTANT_RECORD(R)                                               \
    template std::string formatKeyValue<R>(const ConstantKey<R>&, const R&);      \
    template int constantKeyOf<R>(std::string_view);                              \
    template bool readConstantLine<R>(int, std::string_view, R&);                 \
    template void writeConstantSection<R>(std::string&, const R&);
TESSARON_CONSTANT_RECORD(TCNSData)
TESSARON_CONSTANT_RECORD(TCNSSize)
TESSARON_CONSTANT_RECORD(TCNSVelocity)
TESSARON_CONSTANT_RECORD(TCNSMovement)
#undef TESSARON_CONSTANT_RECORD

}  // namespace tessaron
