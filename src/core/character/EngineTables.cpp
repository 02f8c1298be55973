#include "character/EngineTables.h"

namespace tessaron::engine {

namespace {

// The engine's list of reserved action numbers, without those it marks
// optional (44-46, 170-195, 5035, 5060, 5140, 5150, 5500-5520 and the
// "hit up" and "hit up-diagonal" sets).
constexpr RequiredAction kRequired[] = {
    {0, "standing"},
    {5, "stand turning"},
    {6, "crouch turning"},
    {10, "stand to crouch"},
    {11, "crouching"},
    {12, "crouch to stand"},
    {20, "walking forwards"},
    {21, "walking backwards"},
    {40, "jump start"},
    {41, "jump neutral, upwards"},
    {42, "jump forwards, upwards"},
    {43, "jump back, upwards"},
    {47, "jump landing"},
    {100, "run forwards"},
    {105, "hop back"},
    {120, "start guarding, standing"},
    {121, "start guarding, crouching"},
    {122, "start guarding, in the air"},
    {130, "guard, standing"},
    {131, "guard, crouching"},
    {132, "guard, in the air"},
    {140, "stop guarding, standing"},
    {141, "stop guarding, crouching"},
    {142, "stop guarding, in the air"},
    {150, "guarding a hit, standing"},
    {151, "guarding a hit, crouching"},
    {152, "guarding a hit, in the air"},
    {5000, "hit high, light"},
    {5001, "hit high, medium"},
    {5002, "hit high, hard"},
    {5005, "recover high, light"},
    {5006, "recover high, medium"},
    {5007, "recover high, hard"},
    {5010, "hit low, light"},
    {5011, "hit low, medium"},
    {5012, "hit low, hard"},
    {5015, "recover low, light"},
    {5016, "recover low, medium"},
    {5017, "recover low, hard"},
    {5020, "crouch hit, light"},
    {5021, "crouch hit, medium"},
    {5022, "crouch hit, hard"},
    {5025, "crouch recover, light"},
    {5026, "crouch recover, medium"},
    {5027, "crouch recover, hard"},
    {5030, "hit back"},
    {5040, "air recover"},
    {5050, "air fall"},
    {5070, "tripped"},
    {5080, "lying down hit, staying down"},
    {5090, "lying down hit, into the air"},
    {5100, "hitting the ground from a fall"},
    {5110, "lying down"},
    {5120, "getting up"},
    {5160, "bounce into the air"},
    {5170, "hitting the ground from a bounce"},
    {5200, "fall recovery near the ground"},
    {5210, "fall recovery in mid-air"},
    {5300, "dizzy"},
};

}  // namespace

std::span<const RequiredAction> requiredActions() { return kRequired; }

bool isEngineSpriteGroup(std::int32_t group) {
    // 9000: select and versus portraits; 5000-5999: the required get-hit sprites.
    return group == 9000 || (group >= 5000 && group <= 5999);
}

}  // namespace tessaron::engine
