#include "app/definition/DefinitionFields.h"

#include <cstdlib>
#include <iterator>

namespace tessaron::app {

namespace {

using D = TDefinition;

constexpr DefinitionField kFields[] = {
    {&D::name, "Edit1", "Nome do char:"},
    {&D::displayname, "Edit2", "Nome do char para mostrar no jogo:"},
    {&D::versiondate, "DataPicker", "Data de criação do char:"},
    {&D::mugenversion, "ComboBox1", "Versão do Mugen:"},
    {&D::author, "Edit3", "Nome do autor:"},
    {&D::pal_defaults, "Edit4", "Padrão de ordem das paletas:"},
    {&D::sprite, "Edit5", "Nome do arquivo SFF:"},
    {&D::sound, "Edit6", "Nome do arquivo SND:"},
    {&D::anim, "Edit7", "Nome do arquivo AIR:"},
    {&D::cmd, "Edit8", "Nome do arquivo CMD:"},
    {&D::cns, "Edit9", "Nome do arquivo CNS(Constants):"},
    {&D::st, "Edit10", "Nome do arquivo CNS(States):"},
    {&D::st0, "st0", "st0:", true},
    {&D::st1, "st1", "st1:", true},
    {&D::st2, "st2", "st2:", true},
    {&D::st3, "st3", "st3:", true},
    {&D::st4, "st4", "st4:", true},
    {&D::st5, "st5", "st5:", true},
    {&D::st6, "st6", "st6:", true},
    {&D::st7, "st7", "st7:", true},
    {&D::st8, "st8", "st8:", true},
    {&D::st9, "st9", "st9:", true},
    {&D::stcommon, "Edit11", "Nome do arquivo CNS(Common):"},
    {&D::intro_storyboard, "Edit12", "Nome do arquivo de introdução DEF:"},
    {&D::ending_storyboard, "Edit13", "Nome do arquivo de finalização DEF:"},
};
static_assert(std::size(kFields) == kDefinitionKeys, "one field per key of the definition");

}  // namespace

const DefinitionField& definitionField(std::string TDefinition::*field) {
    for (const DefinitionField& f : kFields)
        if (f.field == field) return f;
    std::abort();  // a member of the definition without a field on the tab
}

}  // namespace tessaron::app
