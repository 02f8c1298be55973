#include "character/CheckContext.h"
#include "character/EngineTables.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

// The rules over the AIR, the SFF and the SND.
namespace tessaron::check {

namespace {

using K = CharacterFileKind;
using Item = FindingItem;

std::uint64_t pairKey(std::int64_t group, std::int64_t number) {
    return (std::uint64_t(std::uint32_t(group)) << 32) | std::uint32_t(number);
}

int lineOf(const std::vector<int>* lines, std::size_t i) { return lines && i < lines->size() ? (*lines)[i] : 0; }

int actionLine(const Context& ctx, std::size_t a) { return ctx.c.airLines ? lineOf(&ctx.c.airLines->actions, a) : 0; }

int frameLine(const Context& ctx, std::size_t a, std::size_t f) {
    const AirLines* l = ctx.c.airLines;
    return l && a < l->frames.size() ? lineOf(&l->frames[a], f) : 0;
}

std::string actionText(const TAIRAction& a) { return "action " + std::to_string(a.Number); }

std::unordered_set<std::uint64_t> spritePairs(const TSFF& sff) {
    std::unordered_set<std::uint64_t> pairs;
    pairs.reserve(sff.Sprites.size());
    for (const auto& s : sff.Sprites) pairs.insert(pairKey(s->Group, s->ImageNo));
    return pairs;
}

// Where a pair occurs a second time: "the same pair as the sprite at index 3".
template <class List, class PairOf>
void twice(Context& ctx, const List& list, PairOf pairOf, K kind, Item::Kind itemKind, const char* what) {
    std::unordered_map<std::uint64_t, std::size_t> first;
    first.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto [group, number] = pairOf(list[i]);
        auto [at, fresh] = first.emplace(pairKey(group, number), i);
        if (fresh) continue;
        ctx.add(FindingLevel::Warning, kind, 0, {itemKind, int(i), -1, pairText(what, group, number)},
                "the " + std::string(what) + " at index " + std::to_string(at->second) +
                    " has the same pair; the engine finds only one of them");
    }
}

}  // namespace

void checkAnimations(Context& ctx) {
    const TAIR* air = ctx.c.air;
    if (!air) return;
    if (const TSFF* sff = ctx.c.sff) {
        const auto pairs = spritePairs(*sff);
        const std::string sffName = ctx.nameOf(K::Sprites);
        for (std::size_t a = 0; a < air->Actions.size(); ++a) {
            const TAIRAction& action = air->Actions[a];
            for (std::size_t f = 0; f < action.Frames.size(); ++f) {
                const TAIRFrame& frame = action.Frames[f];
                if (frame.Group < 0 || frame.Image < 0) continue;  // -1: no sprite
                if (pairs.count(pairKey(frame.Group, frame.Image))) continue;
                ctx.add(FindingLevel::Error, K::Animations, frameLine(ctx, a, f),
                        {Item::Kind::Frame, int(a), int(f), actionText(action) + " frame " + std::to_string(f + 1)},
                        pairText("sprite", frame.Group, frame.Image) + " is not in " + sffName);
            }
        }
    }
    std::unordered_map<std::int32_t, std::size_t> first;
    for (std::size_t a = 0; a < air->Actions.size(); ++a) {
        auto [at, fresh] = first.emplace(air->Actions[a].Number, a);
        if (fresh) continue;
        ctx.add(FindingLevel::Error, K::Animations, actionLine(ctx, a),
                {Item::Kind::Action, int(a), -1, actionText(air->Actions[a])},
                "an action before it has the same number" + atLine(actionLine(ctx, at->second)) +
                    "; the engine uses only one of them");
    }
}

void checkPairs(Context& ctx) {
    if (const TSFF* sff = ctx.c.sff)
        twice(ctx, sff->Sprites, [](const auto& s) { return std::pair<long, long>(s->Group, s->ImageNo); },
              K::Sprites, Item::Kind::Sprite, "sprite");
    if (const TSND* snd = ctx.c.snd)
        twice(ctx, snd->Sounds, [](const TSNDSound& s) { return std::pair<long, long>(s.Group, s.Sample); },
              K::Sounds, Item::Kind::Sound, "sound");
}

void checkEngineNeeds(Context& ctx) {
    const TAIR* air = ctx.c.air;
    if (!air) return;
    std::unordered_set<std::int32_t> numbers;
    for (const TAIRAction& a : air->Actions) numbers.insert(a.Number);
    const std::string airName = ctx.nameOf(K::Animations);
    for (const engine::RequiredAction& r : engine::requiredActions())
        if (!numbers.count(r.number))
            ctx.add(FindingLevel::Warning, K::Animations, 0, {Item::Kind::None, -1, -1, "action " + std::to_string(r.number)},
                    "the engine plays this action (" + std::string(r.description) + ") and " + airName +
                        " does not hold it");

    const TSFF* sff = ctx.c.sff;
    if (!sff) return;
    std::unordered_set<std::uint64_t> used;
    for (const TAIRAction& a : air->Actions)
        for (const TAIRFrame& f : a.Frames) used.insert(pairKey(f.Group, f.Image));
    for (std::size_t i = 0; i < sff->Sprites.size(); ++i) {
        const TSFFSprite& s = *sff->Sprites[i];
        if (engine::isEngineSpriteGroup(s.Group) || used.count(pairKey(s.Group, s.ImageNo))) continue;
        ctx.add(FindingLevel::Note, K::Sprites, 0, {Item::Kind::Sprite, int(i), -1, pairText("sprite", s.Group, s.ImageNo)},
                "no frame of " + airName + " shows it");
    }
}

}  // namespace tessaron::check
