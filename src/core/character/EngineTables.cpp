#include "core/character/EngineTables.h"

namespace tessaron::engine {

namespace {

// The engine's list of reserved action numbers, without those it marks
// optional (44-46, 170-195, 5035, 5060, 5140, 5150, 5500-5520 and the
// "hit up" and "hit up-diagonal" sets).
constexpr RequiredAction kRequired[] = {
    {0, QT_TRANSLATE_NOOP3("Mensagens", "em pé", "character.action0")},
    {5, QT_TRANSLATE_NOOP3("Mensagens", "virando em pé", "character.action5")},
    {6, QT_TRANSLATE_NOOP3("Mensagens", "virando agachado", "character.action6")},
    {10, QT_TRANSLATE_NOOP3("Mensagens", "de pé para agachado", "character.action10")},
    {11, QT_TRANSLATE_NOOP3("Mensagens", "agachado", "character.action11")},
    {12, QT_TRANSLATE_NOOP3("Mensagens", "de agachado para de pé", "character.action12")},
    {20, QT_TRANSLATE_NOOP3("Mensagens", "andando para a frente", "character.action20")},
    {21, QT_TRANSLATE_NOOP3("Mensagens", "andando para trás", "character.action21")},
    {40, QT_TRANSLATE_NOOP3("Mensagens", "início do pulo", "character.action40")},
    {41, QT_TRANSLATE_NOOP3("Mensagens", "pulo neutro, subindo", "character.action41")},
    {42, QT_TRANSLATE_NOOP3("Mensagens", "pulo para a frente, subindo", "character.action42")},
    {43, QT_TRANSLATE_NOOP3("Mensagens", "pulo para trás, subindo", "character.action43")},
    {47, QT_TRANSLATE_NOOP3("Mensagens", "aterrissagem do pulo", "character.action47")},
    {100, QT_TRANSLATE_NOOP3("Mensagens", "corrida para a frente", "character.action100")},
    {105, QT_TRANSLATE_NOOP3("Mensagens", "salto para trás", "character.action105")},
    {120, QT_TRANSLATE_NOOP3("Mensagens", "começa a defender, em pé", "character.action120")},
    {121, QT_TRANSLATE_NOOP3("Mensagens", "começa a defender, agachado", "character.action121")},
    {122, QT_TRANSLATE_NOOP3("Mensagens", "começa a defender, no ar", "character.action122")},
    {130, QT_TRANSLATE_NOOP3("Mensagens", "defesa, em pé", "character.action130")},
    {131, QT_TRANSLATE_NOOP3("Mensagens", "defesa, agachado", "character.action131")},
    {132, QT_TRANSLATE_NOOP3("Mensagens", "defesa, no ar", "character.action132")},
    {140, QT_TRANSLATE_NOOP3("Mensagens", "para de defender, em pé", "character.action140")},
    {141, QT_TRANSLATE_NOOP3("Mensagens", "para de defender, agachado", "character.action141")},
    {142, QT_TRANSLATE_NOOP3("Mensagens", "para de defender, no ar", "character.action142")},
    {150, QT_TRANSLATE_NOOP3("Mensagens", "defendendo um golpe, em pé", "character.action150")},
    {151, QT_TRANSLATE_NOOP3("Mensagens", "defendendo um golpe, agachado", "character.action151")},
    {152, QT_TRANSLATE_NOOP3("Mensagens", "defendendo um golpe, no ar", "character.action152")},
    {5000, QT_TRANSLATE_NOOP3("Mensagens", "golpe alto, leve", "character.action5000")},
    {5001, QT_TRANSLATE_NOOP3("Mensagens", "golpe alto, médio", "character.action5001")},
    {5002, QT_TRANSLATE_NOOP3("Mensagens", "golpe alto, forte", "character.action5002")},
    {5005, QT_TRANSLATE_NOOP3("Mensagens", "recuperação alta, leve", "character.action5005")},
    {5006, QT_TRANSLATE_NOOP3("Mensagens", "recuperação alta, média", "character.action5006")},
    {5007, QT_TRANSLATE_NOOP3("Mensagens", "recuperação alta, forte", "character.action5007")},
    {5010, QT_TRANSLATE_NOOP3("Mensagens", "golpe baixo, leve", "character.action5010")},
    {5011, QT_TRANSLATE_NOOP3("Mensagens", "golpe baixo, médio", "character.action5011")},
    {5012, QT_TRANSLATE_NOOP3("Mensagens", "golpe baixo, forte", "character.action5012")},
    {5015, QT_TRANSLATE_NOOP3("Mensagens", "recuperação baixa, leve", "character.action5015")},
    {5016, QT_TRANSLATE_NOOP3("Mensagens", "recuperação baixa, média", "character.action5016")},
    {5017, QT_TRANSLATE_NOOP3("Mensagens", "recuperação baixa, forte", "character.action5017")},
    {5020, QT_TRANSLATE_NOOP3("Mensagens", "golpe agachado, leve", "character.action5020")},
    {5021, QT_TRANSLATE_NOOP3("Mensagens", "golpe agachado, médio", "character.action5021")},
    {5022, QT_TRANSLATE_NOOP3("Mensagens", "golpe agachado, forte", "character.action5022")},
    {5025, QT_TRANSLATE_NOOP3("Mensagens", "recuperação agachado, leve", "character.action5025")},
    {5026, QT_TRANSLATE_NOOP3("Mensagens", "recuperação agachado, média", "character.action5026")},
    {5027, QT_TRANSLATE_NOOP3("Mensagens", "recuperação agachado, forte", "character.action5027")},
    {5030, QT_TRANSLATE_NOOP3("Mensagens", "empurrado para trás", "character.action5030")},
    {5040, QT_TRANSLATE_NOOP3("Mensagens", "recuperação no ar", "character.action5040")},
    {5050, QT_TRANSLATE_NOOP3("Mensagens", "queda no ar", "character.action5050")},
    {5070, QT_TRANSLATE_NOOP3("Mensagens", "rasteira", "character.action5070")},
    {5080, QT_TRANSLATE_NOOP3("Mensagens", "golpe deitado, fica no chão", "character.action5080")},
    {5090, QT_TRANSLATE_NOOP3("Mensagens", "golpe deitado, vai para o ar", "character.action5090")},
    {5100, QT_TRANSLATE_NOOP3("Mensagens", "bate no chão ao cair", "character.action5100")},
    {5110, QT_TRANSLATE_NOOP3("Mensagens", "deitado", "character.action5110")},
    {5120, QT_TRANSLATE_NOOP3("Mensagens", "levantando", "character.action5120")},
    {5160, QT_TRANSLATE_NOOP3("Mensagens", "quica para o ar", "character.action5160")},
    {5170, QT_TRANSLATE_NOOP3("Mensagens", "bate no chão depois de quicar", "character.action5170")},
    {5200, QT_TRANSLATE_NOOP3("Mensagens", "recuperação da queda perto do chão", "character.action5200")},
    {5210, QT_TRANSLATE_NOOP3("Mensagens", "recuperação da queda no ar", "character.action5210")},
    {5300, QT_TRANSLATE_NOOP3("Mensagens", "tonto", "character.action5300")},
};

}  // namespace

std::span<const RequiredAction> requiredActions() { return kRequired; }

bool isEngineSpriteGroup(std::int32_t group) {
    // 9000: select and versus portraits; 5000-5999: the required get-hit sprites.
    return group == 9000 || (group >= 5000 && group <= 5999);
}

}  // namespace tessaron::engine
