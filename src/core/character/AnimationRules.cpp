/*
 * Cross-checks a character's animations, sprites and sounds and adds what it finds to the Context.
 * The three check functions are independent of one another, keep no state between calls and skip a
 * rule when a file it needs is absent. They share one technique: a group and number are packed
 * into a 64-bit key, and hash sets or maps of such keys answer whether a pair exists, repeats or
 * is used, without searching the lists again for each entry.
 */
#include "core/character/CheckContext.h"
#include "core/character/EngineTables.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

// The rules over the AIR, the SFF and the SND.
namespace tessaron::check {

namespace {

using K = CharacterFileKind;
using Item = FindingItem;

// Both halves are cut to 32 bits first; otherwise the sign bits of a negative number would
// overwrite the group. Group 1 with number -1 gives 0x00000001FFFFFFFF.
std::uint64_t pairKey(std::int64_t group, std::int64_t number) {
    return (std::uint64_t(std::uint32_t(group)) << 32) | std::uint32_t(number);
}

// 0 means that no line is known, either because there are no line tables or because the table is
// shorter than the list. Callers pass it on as it is.
int lineOf(const std::vector<int>* lines, std::size_t i) { return lines && i < lines->size() ? (*lines)[i] : 0; }

int actionLine(const Context& ctx, std::size_t a) { return ctx.c.airLines ? lineOf(&ctx.c.airLines->actions, a) : 0; }

// Checks the action before indexing its frame lines; lineOf() then checks the frame.
int frameLine(const Context& ctx, std::size_t a, std::size_t f) {
    const AirLines* l = ctx.c.airLines;
    return l && a < l->frames.size() ? lineOf(&l->frames[a], f) : 0;
}

std::unordered_set<std::uint64_t> spritePairs(const TSFF& sff) {
    std::unordered_set<std::uint64_t> pairs;
    pairs.reserve(sff.Sprites.size());
    for (const auto& s : sff.Sprites) pairs.insert(pairKey(s->Group, s->ImageNo));
    return pairs;
}

// Where a pair occurs a second time: "o sprite no índice 3 tem o mesmo par".
template <class List, class PairOf>
void twice(Context& ctx, const List& list, PairOf pairOf, K kind, Item::Kind itemKind) {
    const bool sprites = itemKind == Item::Kind::Sprite;
    // emplace() leaves an existing entry alone, so the map keeps the first index of each pair. A
    // pair at indices 2, 5 and 9 gives two findings, at 5 and at 9, both naming 2.
    std::unordered_map<std::uint64_t, std::size_t> first;
    first.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto [group, number] = pairOf(list[i]);
        auto [at, fresh] = first.emplace(pairKey(group, number), i);
        if (fresh) continue;
        const QString message =
            sprites ? Mensagens::tr("o sprite no índice %1 tem o mesmo par; o engine encontra só um deles",
                                    "character.spriteTwice")
                    : Mensagens::tr("o som no índice %1 tem o mesmo par; o engine encontra só um deles",
                                    "character.soundTwice");
        ctx.add(FindingLevel::Warning, kind, 0,
                {itemKind, int(i), -1, sprites ? spriteText(group, number) : soundText(group, number)},
                said(message.arg(at->second)));
    }
}

}  // namespace

// Two rules with different needs: a frame's sprite can be looked up only when there is an SFF,
// while repeated action numbers are checked with the AIR alone.
void checkAnimations(Context& ctx) {
    const TAIR* air = ctx.c.air;
    if (!air) return;
    if (const TSFF* sff = ctx.c.sff) {
        const auto pairs = spritePairs(*sff);
        const QString sffName = arg8(ctx.nameOf(K::Sprites));
        for (std::size_t a = 0; a < air->Actions.size(); ++a) {
            const TAIRAction& action = air->Actions[a];
            for (std::size_t f = 0; f < action.Frames.size(); ++f) {
                const TAIRFrame& frame = action.Frames[f];
                if (frame.Group < 0 || frame.Image < 0) continue;  // -1: no sprite
                // One finding per frame, not per sprite: a missing sprite used by three frames is
                // reported three times, each at its own frame.
                if (pairs.count(pairKey(frame.Group, frame.Image))) continue;
                ctx.add(FindingLevel::Error, K::Animations, frameLine(ctx, a, f),
                        {Item::Kind::Frame, int(a), int(f),
                         // Counted from 0, as the AIR tab counts its frames.
                         said(Mensagens::tr("ação %1 frame %2", "character.frameItem").arg(action.Number).arg(f))},
                        said(Mensagens::tr("o sprite %1,%2 não está em %3", "character.spriteMissing")
                                 .arg(frame.Group)
                                 .arg(frame.Image)
                                 .arg(sffName)));
            }
        }
    }
    // Maps each action number to its first position. Later actions of that number are each
    // compared with that first one, not with the one just before them.
    std::unordered_map<std::int32_t, std::size_t> first;
    for (std::size_t a = 0; a < air->Actions.size(); ++a) {
        auto [at, fresh] = first.emplace(air->Actions[a].Number, a);
        if (fresh) continue;
        // Without a known line this is 0, and the message that names no line is used.
        const int firstLine = actionLine(ctx, at->second);
        const QString message =
            firstLine > 0 ? Mensagens::tr("uma ação antes dela tem o mesmo número (linha %1); o engine usa só uma "
                                          "delas",
                                          "character.actionTwiceAt")
                                .arg(firstLine)
                          : Mensagens::tr("uma ação antes dela tem o mesmo número; o engine usa só uma delas",
                                          "character.actionTwice");
        ctx.add(FindingLevel::Error, K::Animations, actionLine(ctx, a),
                {Item::Kind::Action, int(a), -1, actionText(air->Actions[a].Number)}, said(message));
    }
}

// Each file is checked by itself, so a missing SFF does not keep the sounds from being checked.
// The lambdas bring the two element types, a pointer to a sprite and a plain sound, to the same
// pair.
void checkPairs(Context& ctx) {
    if (const TSFF* sff = ctx.c.sff)
        twice(ctx, sff->Sprites, [](const auto& s) { return std::pair<long, long>(s->Group, s->ImageNo); },
              K::Sprites, Item::Kind::Sprite);
    if (const TSND* snd = ctx.c.snd)
        twice(ctx, snd->Sounds, [](const TSNDSound& s) { return std::pair<long, long>(s.Group, s.Sample); },
              K::Sounds, Item::Kind::Sound);
}

// Looks for gaps in both directions: actions the engine tables require but the AIR lacks, then
// sprites in the SFF that no frame uses. The second part is left out when there is no SFF.
void checkEngineNeeds(Context& ctx) {
    const TAIR* air = ctx.c.air;
    if (!air) return;
    std::unordered_set<std::int32_t> numbers;
    for (const TAIRAction& a : air->Actions) numbers.insert(a.Number);
    const QString airName = arg8(ctx.nameOf(K::Animations));
    for (const engine::RequiredAction& r : engine::requiredActions())
        if (!numbers.count(r.number))
            ctx.add(FindingLevel::Warning, K::Animations, 0, {Item::Kind::None, -1, -1, actionText(r.number)},
                    said(Mensagens::tr("o engine usa esta ação (%1) e %2 não a tem", "character.actionRequired")
                             .arg(r.description.text(), airName)));

    const TSFF* sff = ctx.c.sff;
    if (!sff) return;
    // Collected over all actions before any sprite is judged, since a sprite may be used by any of
    // them. Frames with negative values go in too; they matter only to a sprite with the same key.
    std::unordered_set<std::uint64_t> used;
    for (const TAIRAction& a : air->Actions)
        for (const TAIRFrame& f : a.Frames) used.insert(pairKey(f.Group, f.Image));
    for (std::size_t i = 0; i < sff->Sprites.size(); ++i) {
        const TSFFSprite& s = *sff->Sprites[i];
        // Sprites in a group the engine tables list are exempt even if no frame has them. Use is
        // judged by pair, not by index: when two sprites share a used pair, neither is noted here,
        // and checkPairs() reports the repeat.
        if (engine::isEngineSpriteGroup(s.Group) || used.count(pairKey(s.Group, s.ImageNo))) continue;
        ctx.add(FindingLevel::Note, K::Sprites, 0, {Item::Kind::Sprite, int(i), -1, spriteText(s.Group, s.ImageNo)},
                said(Mensagens::tr("nenhum frame de %1 o mostra", "character.spriteUnused").arg(airName)));
    }
}

}  // namespace tessaron::check
