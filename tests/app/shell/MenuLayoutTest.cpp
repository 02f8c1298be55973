/*
 * Builds a real main window and checks its menus against a table written by hand. describe() turns
 * each live action into the same short notation the table uses, so a whole menu is compared as one
 * list of strings and a wrong order, mark or shortcut shows up in the failure message. The order
 * of the menu bar is checked first, then the table's rows one by one, and last a few facts that
 * captions can't show, such as two places sharing one action.
 */
#include "TestMain.h"

#include "app/mainwindow/TForm1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

using namespace tessaron::app;

namespace {

// Each menu as "Caption" entries; "-" a separator, "*" in front an entry that
// works now, "[x]" checked, "{...}" a shortcut, ">" a submenu.
struct ExpectedMenu {
    // The menu's object name, used for the lookup and as the failure message. It is apart from the
    // title: "Arquivo1" is shown as "SFF".
    const char* name;
    const char* title;
    // Read from the dynamic property "tag". A menu without that property also reads as 0, so a 0
    // here doesn't prove that it was set.
    int tag;
    // The marks must stand in the order describe() writes them, as in "*[x]1x": enabled, checked,
    // caption, shortcut.
    QStringList entries;
};

// Built at the first call and kept for the rest of the run, so the returned reference stays valid.
// Rows are found by name, so their order is free; the order of entries within a row is not.
// Submenus have a row of their own besides the ">" entry in their parent.
const QList<ExpectedMenu>& expectedMenuBar() {
    static const QList<ExpectedMenu> menus{
        {"Tessaron1", "Tessaron", 0,
         {"*Nova janela", "-", "*Aumetar Controles", "*Diminuir Controles", "*Cor de fundo...", ">Imagem", ">Zoom",
          "-", "*Idiomas/Languages", "-", "*Sair"}},
        {"Editar1", "Editar", 0, {"Desfazer{Ctrl+Z}", "Refazer{Ctrl+Shift+Z}", "-", "*Histórico..."}},
        {"Char1", "Char", 0, {"*Abrir char...{Ctrl+Shift+O}", "*Verificar char...", "-"}},
        {"Arquivo1", "SFF", 1,
         {"*Novo{Ctrl+N}", "*Abrir...{Ctrl+O}", "*Salvar...{Ctrl+S}", "-", "*Novo sprite", "*Abrir imagem...", "*Salvar imagem...",
          "*Duplicar sprite...", "*Excluir sprite", "-", "*Organizador de sprites", "-", "*Otimizar", "*Cortar",
          "*Cortar todos", "-", "*Inserir várias imagens...", "*Salvar todas as imagens...", "-", ">Arquivos recentes"}},
        {"ACT1", "ACT", 2,
         {"*Novo", "*Abrir...", "*Salvar...", "-", "*Abrir da imagem atual", "*Ver imagens usando esta paleta",
          "*Salvar na imagem atual", "-", ">Arquivos recentes"}},
        {"SND1", "SND", 3,
         {"*Novo", "*Abrir...", "*Salvar...", "-", "*Novo som", "*Abrir som...", "*Salvar som...", "*Duplicar som",
          "*Excluir som", "-", "*Tocar", "*Tocar com loop", "*Parar", "-", "*Inserir vários sons...",
          "*Salvar todos os sons...", "-", ">Arquivos recentes"}},
        {"AIR1", "AIR", 4,
         {"*Novo", "*Abrir...", "*Salvar...", "-", "*Adicionar Clsn 1 (Attaque)", "*Adicionar Clsn 2 (Colisão)",
          "*Apagar Clsn selecionado{Ctrl+Del}", "-", "*Localizar...", "-", "*Play", "*Stop", "-",
          "*Editar texto da ação atual", "*Prévia do GIF Animado...", "-", ">Arquivos recentes"}},
        {"CMD1", "CMD/CNS", 5, {">Arquivos recentes"}},
        {"DEF1", "DEF", 6, {"*Novo", "*Abrir...", "*Salvar...", "-", ">Arquivos recentes"}},
        {"Ajuda1", "Ajuda", 0, {"*Conteúdo...{F1}", "*Sobre..."}},
        {"Imagem1", "Imagem", 0,
         {"*[x]Exibir Cruz SFF", "*Exibir Cruz AIR", "*Exibir Clsn 1 - Ataque", "*Exibir Clsn 2 - Colisão",
          "*Centralizar imagem", ">Zoom da imagem"}},
        {"ZoomdaImagem1", "Zoom da imagem", 0,
         {"*Aumentar{Ctrl++}", "*Diminuir{Ctrl+-}", "-", "*[x]1x", "*2x", "*3x", "*4x", "*6x", "*8x"}},
        {"Zoom", "Zoom", 0,
         {"*Ativar Zoom", "*Desativar Zoom", "-", "*1x", "*2x", "*3x", "*4x", "*5x", "*7x", "*10x"}},
        {"PopupMenu1", "", 0, {"*Cor de fundo...", "*Centralizar imagem"}},
        {"PalPopUp", "", 0,
         {"*Efeitos de Paleta:", "-", "*Trocar Vermelho com Azul", "*Trocar Azul com Verde",
          "*Trocar Verde com Vermelho", "*Clarear", "*Escurecer", "*Monocromatico", "*Fogo", "*Sombra azulada",
          "*Pedra"}},
    };
    return menus;
}

QString describe(const QAction* action) {
    if (action->isSeparator())
        return "-";
    // Returns before the enabled state is looked at: ">Arquivos recentes" reads the same whether
    // the empty list is greyed or not.
    if (action->menu())
        return ">" + action->text();
    QString text = action->text();
    // Both marks are put in front, so the later one ends up outermost: "1x", checked and enabled,
    // becomes "[x]1x" and then "*[x]1x".
    if (action->isChecked())
        text.prepend("[x]");
    if (action->isEnabled())
        text.prepend('*');
    // toString() gives Qt's portable form by default, so the expected "Ctrl+Z" doesn't change with
    // the platform's own key names.
    if (!action->shortcut().isEmpty())
        text += '{' + action->shortcut().toString() + '}';
    return text;
}

}  // namespace

class MenuLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void everyMenuHasItsEntriesInOrder() {
        // No file was opened before: the recent lists are empty.
        QSettings("Tessaron", "Tessaron").remove("RecentFiles");
        TForm1 window;
        QStringList bar;
        for (const QAction* action : window.menuBar()->actions())
            bar << action->menu()->objectName();
        QCOMPARE(bar, QStringList({"Tessaron1", "Editar1", "Char1", "Arquivo1", "ACT1", "SND1", "AIR1", "CMD1", "DEF1",
                                   "Ajuda1"}));
        for (const ExpectedMenu& expected : expectedMenuBar()) {
            const auto* menu = window.findChild<QMenu*>(expected.name);
            // A missing menu ends the test here, before the lines below use the null pointer.
            QVERIFY2(menu, expected.name);
            QCOMPARE(menu->title(), QString(expected.title));
            QCOMPARE(menu->property("tag").toInt(), expected.tag);
            QStringList entries;
            for (const QAction* action : menu->actions())
                entries << describe(action);
            QCOMPARE(entries, expected.entries);
        }
        // The workspace's pop-up shares the window's background command.
        QCOMPARE(window.PopupMenu1()->actions().first(), window.findChild<QAction*>("Cordefundo1Click"));
        // Separators count as actions, so index 6 is "Escurecer": caption entry 0, separator 1,
        // three colour swaps 2 to 4, "Clarear" 5.
        QCOMPARE(window.PalPopUp()->actions().at(6)->property("tag").toInt(), 5);
        // Compared as pointers, so one action found under both names would fail, and so would two
        // names that find nothing.
        QVERIFY(window.findChild<QAction*>("Clsn1Menu") != window.findChild<QAction*>("Clsn2Menu"));
    }
};


QObject* makeMenuLayoutTest() { return new MenuLayoutTest; }

#include "MenuLayoutTest.moc"
