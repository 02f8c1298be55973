#include "app/shell/MenuLayout.h"

namespace tessaron::app {

namespace {

const MenuItemDef kSeparator{"-"};

const MenuDef kZoomDaImagem{"ZoomdaImagem1", "Zoom da imagem", 0, {
    {"Aumentar", "AumentarZoomImagemClick", "", "Ctrl++; Ctrl+="},
    {"Diminuir", "DiminuirZoomImagemClick", "", "Ctrl+-"},
    kSeparator,
    {"1x", "", "ZoomImagem1x"},
    {"2x", "", "ZoomImagem2x"},
    {"3x", "", "ZoomImagem3x"},
    {"4x", "", "ZoomImagem4x"},
    {"6x", "", "ZoomImagem6x"},
    {"8x", "", "ZoomImagem8x"},
}};

const MenuDef kImagem{"Imagem1", "Imagem", 0, {
    {"Exibir Cruz SFF", "ExibirOcultarCruz1Click", "ExibirOcultarCruz1", "", true},
    {"Exibir Cruz AIR", "ExibirOcultarCruzAIR1Click", "ExibirOcultarCruzAIR1"},
    {"Exibir Clsn 1 - Ataque", "ExibirOcultarClsnMnuClick", "Clsn1Menu"},
    {"Exibir Clsn 2 - Colisão", "ExibirOcultarClsnMnuClick", "Clsn2Menu"},
    {"Centralizar imagem", "Reposicionarimagem1Click", "Centralizarimagem1"},
    {.caption = "Zoom da imagem", .submenu = &kZoomDaImagem},
}};

// Filled with the files as the menu opens (shell/RecentFiles.h).
const MenuDef kRecentSFF{"ArquivosrecentesSFF", "Arquivos recentes", 0, {}};
const MenuDef kRecentACT{"ArquivosrecentesACT", "Arquivos recentes", 0, {}};
const MenuDef kRecentSND{"ArquivosrecentesSND", "Arquivos recentes", 0, {}};
const MenuDef kRecentAIR{"ArquivosrecentesAIR", "Arquivos recentes", 0, {}};
const MenuDef kRecentCMD{"ArquivosrecentesCMD", "Arquivos recentes", 0, {}};
const MenuDef kRecentDEF{"ArquivosrecentesDEF", "Arquivos recentes", 0, {}};

const MenuDef kZoom{"Zoom", "Zoom", 0, {
    {"Ativar Zoom", "AtivarZoom1Click"},
    {"Desativar Zoom", "DesativarZoom1Click"},
    kSeparator,
    {"1x", "N1x1Click"},
    {"2x", "N2x1Click"},
    {"3x", "N3x1Click"},
    {"4x", "N4x1Click"},
    {"5x", "N5x1Click"},
    {"7x", "N7x1Click"},
    {"10x", "N10x1Click"},
}};

}  // namespace

const MenuDef& editMenuLayout() {
    static const MenuDef menu{"Editar1", "Editar", 0, {
        {"Desfazer", "Desfazer1Click", "Desfazer1", "Ctrl+Z"},
        {"Refazer", "Refazer1Click", "Refazer1", "Ctrl+Shift+Z; Ctrl+Y"},
        kSeparator,
        {"Histórico...", "Historico1Click"},
    }};
    return menu;
}

const std::vector<MenuDef>& mainMenuLayout() {
    static const std::vector<MenuDef> menus{
        {"Tessaron1", "Tessaron", 0, {
            {"Nova janela", "Novajanela1Click"},
            kSeparator,
            {"Aumetar Controles", "BotesGrandes1Click"},
            {"Diminuir Controles", "DiminuirControlesem101Click"},
            {"Cor de fundo...", "Cordefundo1Click"},
            {.caption = "Imagem", .submenu = &kImagem},
            {.caption = "Zoom", .submenu = &kZoom},
            kSeparator,
            {"Idiomas/Languages", "IdiomasLanguages1Click"},
            kSeparator,
            {"Sair", "Sair1Click"},
        }},
        editMenuLayout(),
        {"Char1", "Char", 0, {
            {"Abrir char...", "Abrirchar1Click", "", "Ctrl+Shift+O"},
            {"Verificar char...", "Verificarchar1Click"},
            kSeparator,  // the characters last opened follow
        }},
        {"Arquivo1", "SFF", 1, {
            {"Novo", "NovoSFF"},
            {"Abrir...", "AbrirSFFClick"},
            {"Salvar...", "SalvarSFFClick"},
            kSeparator,
            {"Novo sprite", "BitBtn6Click"},
            {"Abrir imagem...", "AbrImgClick"},
            {"Salvar imagem...", "BitBtn8Click"},
            {"Duplicar sprite...", "BitBtn10Click"},
            {"Excluir sprite", "BitBtn9Click"},
            kSeparator,
            {"Organizador de sprites", "Organizadordesprites1Click"},
            kSeparator,
            {"Otimizar", "OtimzarClick"},
            {"Cortar", "CortarClick"},
            {"Cortar todos", "CortarTodosClick"},
            kSeparator,
            {"Inserir várias imagens...", "Inserirvriasimagens1Click"},
            {"Salvar todas as imagens...", "Salvartodasasimagens1Click"},
            kSeparator,
            {.caption = "Arquivos recentes", .submenu = &kRecentSFF},
        }},
        {"ACT1", "ACT", 2, {
            {"Novo", "Novo3Click"},
            {"Abrir...", "AbrirACTClick"},
            {"Salvar...", "SalvarACT"},
            kSeparator,
            {"Abrir da imagem atual", "BitBtn3Click"},
            {"Ver imagens usando esta paleta", "BitBtn4Click"},
            {"Salvar na imagem atual", "BitBtn29Click"},
            kSeparator,
            {.caption = "Arquivos recentes", .submenu = &kRecentACT},
        }},
        {"SND1", "SND", 3, {
            {"Novo", "NovoSND"},
            {"Abrir...", "Abrir2Click"},
            {"Salvar...", "Salvar2Click"},
            kSeparator,
            {"Novo som", "BitBtn14Click"},
            {"Abrir som...", "BitBtn13Click"},
            {"Salvar som...", "BitBtn12Click"},
            {"Duplicar som", "BitBtn11Click"},
            {"Excluir som", "BitBtn5Click"},
            kSeparator,
            {"Tocar", "BitBtn15Click"},
            {"Tocar com loop", "BitBtn28Click"},
            {"Parar", "BitBtn16Click"},
            kSeparator,
            {"Inserir vários sons...", "Inserirvriossons1Click"},
            {"Salvar todos os sons...", "Salvartodosossons1Click"},
            kSeparator,
            {.caption = "Arquivos recentes", .submenu = &kRecentSND},
        }},
        {"AIR1", "AIR", 4, {
            {"Novo", "NovoAIR"},
            {"Abrir...", "Abrir5Click"},
            {"Salvar...", "Salvar5Click"},
            kSeparator,
            {"Adicionar Clsn 1 (Attaque)", "BitBtn26Click"},
            {"Adicionar Clsn 2 (Colisão)", "BitBtn27Click"},
            {"Apagar Clsn selecionado", "DelCLSNBtnClick", "", "Ctrl+Del"},
            kSeparator,
            {"Localizar...", "LocalizarAction"},
            kSeparator,
            {"Play", "PlayBtnAIRClick"},
            {"Stop", "StopBtnAIRClick"},
            kSeparator,
            {"Editar texto da ação atual", "VerTextodaAoatual1Click"},
            {"Prévia do GIF Animado...", "BitBtn23Click"},
            kSeparator,
            {.caption = "Arquivos recentes", .submenu = &kRecentAIR},
        }},
        {"CMD1", "CMD/CNS", 5, {
            {.caption = "Arquivos recentes", .submenu = &kRecentCMD},
        }},
        {"DEF1", "DEF", 6, {
            {"Novo", "NovoDEF"},
            {"Abrir...", "Abrir6Click"},
            {"Salvar...", "Salvar6Click"},
            kSeparator,
            {.caption = "Arquivos recentes", .submenu = &kRecentDEF},
        }},
        {"Ajuda1", "Ajuda", 0, {
            {"Conteúdo...", "Contedo1Click", "", "F1"},
            {"Sobre...", "Sobre1Click"},
        }},
    };
    return menus;
}

const MenuDef& popupMenu1Layout() {
    static const MenuDef menu{"PopupMenu1", "", 0, {
        {"Cor de fundo...", "Cordefundo1Click"},
        {"Centralizar imagem", "Reposicionarimagem1Click", "Centralizarimagem1"},
    }};
    return menu;
}

const MenuDef& palPopUpLayout() {
    static const MenuDef menu{"PalPopUp", "", 0, {
        {"Efeitos de Paleta:", "", "EfeitosdePaleta1"},
        kSeparator,
        {"Trocar Vermelho com Azul", "EfeitosClick", "TrocarVermelhocomAzul1", "", false, 1},
        {"Trocar Azul com Verde", "EfeitosClick", "TrocarAzulcomVerde1", "", false, 2},
        {"Trocar Verde com Vermelho", "EfeitosClick", "TrocarVerdecomVermelho1", "", false, 3},
        {"Clarear", "EfeitosClick", "Clarear1", "", false, 4},
        {"Escurecer", "EfeitosClick", "Escurecer1", "", false, 5},
        {"Monocromatico", "EfeitosClick", "Monocromatico1", "", false, 6},
        {"Fogo", "EfeitosClick", "Fogo1", "", false, 7},
        {"Sombra azulada", "EfeitosClick", "Sombraazulada1", "", false, 8},
        {"Pedra", "EfeitosClick", "Pedra1", "", false, 9},
    }};
    return menu;
}

}  // namespace tessaron::app
