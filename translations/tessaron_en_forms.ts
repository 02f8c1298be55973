<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
    <context>
        <name>TDuplicarSprDlg</name>
        <message>
            <source>Duplicar sprite</source>
            <comment>TDuplicarSprDlg.windowTitle</comment>
            <translation>Duplicate sprite</translation>
        </message>
        <message>
            <source>Escolha uma das opções de duplicação:</source>
            <comment>.text</comment>
            <translation>Choose how to duplicate:</translation>
        </message>
        <message>
            <source>Duplicar as informações e linkar a  imagem.</source>
            <comment>Rb1.text</comment>
            <translation>Copy the data, link the picture.</translation>
        </message>
        <message>
            <source>Duplicar as informações e a imagem.</source>
            <comment>Rb2.text</comment>
            <translation>Copy the data and the picture.</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>OKBtn.text</comment>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <comment>CancelBtn.text</comment>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>TForm1</name>
        <message>
            <source>Tessaron</source>
            <comment>TForm1.windowTitle</comment>
            <translation>Tessaron</translation>
        </message>
        <message>
            <source>SFF</source>
            <comment>NoteBook1.tab0</comment>
            <translation>SFF</translation>
        </message>
        <message>
            <source>ACT</source>
            <comment>NoteBook1.tab1</comment>
            <translation>ACT</translation>
        </message>
        <message>
            <source>SND</source>
            <comment>NoteBook1.tab2</comment>
            <translation>SND</translation>
        </message>
        <message>
            <source>AIR</source>
            <comment>NoteBook1.tab3</comment>
            <translation>AIR</translation>
        </message>
        <message>
            <source>CMD/CNS</source>
            <comment>NoteBook1.tab4</comment>
            <translation>CMD/CNS</translation>
        </message>
        <message>
            <source>DEF</source>
            <comment>NoteBook1.tab5</comment>
            <translation>DEF</translation>
        </message>
        <message>
            <source>SFF Organizador</source>
            <comment>NoteBook1.tab6</comment>
            <translation>SFF Organizer</translation>
        </message>
        <message>
            <source>Organizador de Sprites:</source>
            <comment>Label11.text</comment>
            <translation>Sprite organizer:</translation>
        </message>
        <message>
            <source>Lista de Sprites:</source>
            <comment>Label13.text</comment>
            <translation>Sprite list:</translation>
        </message>
        <message>
            <source>Subir</source>
            <comment>BitBtn17.text</comment>
            <translation>Up</translation>
        </message>
        <message>
            <source>Descer</source>
            <comment>BitBtn18.text</comment>
            <translation>Down</translation>
        </message>
        <message>
            <source>Voltar ao Editor de Sprites</source>
            <comment>SpeedButton1.text</comment>
            <translation>Back to the sprite editor</translation>
        </message>
        <message>
            <source>Definições:</source>
            <comment>.text</comment>
            <translation>Definitions:</translation>
        </message>
        <message>
            <source>Nome do char:</source>
            <comment>.text</comment>
            <translation>Character name:</translation>
        </message>
        <message>
            <source>Nome do char para mostrar no jogo:</source>
            <comment>.text</comment>
            <translation>Character name shown in the game:</translation>
        </message>
        <message>
            <source>Data de criação do char:</source>
            <comment>.text</comment>
            <translation>Character creation date:</translation>
        </message>
        <message>
            <source>Versão do Mugen:</source>
            <comment>.text</comment>
            <translation>Mugen version:</translation>
        </message>
        <message>
            <source>Nome do autor:</source>
            <comment>.text</comment>
            <translation>Author name:</translation>
        </message>
        <message>
            <source>Padrão de ordem das paletas:</source>
            <comment>.text</comment>
            <translation>Default palette order:</translation>
        </message>
        <message>
            <source>Nome do arquivo SFF:</source>
            <comment>.text</comment>
            <translation>SFF file name:</translation>
        </message>
        <message>
            <source>Nome do arquivo SND:</source>
            <comment>.text</comment>
            <translation>SND file name:</translation>
        </message>
        <message>
            <source>Nome do arquivo AIR:</source>
            <comment>.text</comment>
            <translation>AIR file name:</translation>
        </message>
        <message>
            <source>Nome do arquivo CMD:</source>
            <comment>.text</comment>
            <translation>CMD file name:</translation>
        </message>
        <message>
            <source>Nome do arquivo CNS(Constants):</source>
            <comment>.text</comment>
            <translation>CNS file name (Constants):</translation>
        </message>
        <message>
            <source>Nome do arquivo CNS(States):</source>
            <comment>.text</comment>
            <translation>CNS file name (States):</translation>
        </message>
        <message>
            <source>Outros arquivos CNS(States):</source>
            <comment>.text</comment>
            <translation>More CNS files (States):</translation>
        </message>
        <message>
            <source>st0:</source>
            <comment>.text</comment>
            <translation>st0:</translation>
        </message>
        <message>
            <source>st1:</source>
            <comment>.text</comment>
            <translation>st1:</translation>
        </message>
        <message>
            <source>st2:</source>
            <comment>.text</comment>
            <translation>st2:</translation>
        </message>
        <message>
            <source>st3:</source>
            <comment>.text</comment>
            <translation>st3:</translation>
        </message>
        <message>
            <source>st4:</source>
            <comment>.text</comment>
            <translation>st4:</translation>
        </message>
        <message>
            <source>st5:</source>
            <comment>.text</comment>
            <translation>st5:</translation>
        </message>
        <message>
            <source>st6:</source>
            <comment>.text</comment>
            <translation>st6:</translation>
        </message>
        <message>
            <source>st7:</source>
            <comment>.text</comment>
            <translation>st7:</translation>
        </message>
        <message>
            <source>st8:</source>
            <comment>.text</comment>
            <translation>st8:</translation>
        </message>
        <message>
            <source>st9:</source>
            <comment>.text</comment>
            <translation>st9:</translation>
        </message>
        <message>
            <source>Nome do arquivo CNS(Common):</source>
            <comment>.text</comment>
            <translation>CNS file name (Common):</translation>
        </message>
        <message>
            <source>Paletas ACT:         1 por linha.</source>
            <comment>.text</comment>
            <translation>ACT palettes:         1 per line.</translation>
        </message>
        <message>
            <source>Nome do arquivo de introdução DEF:</source>
            <comment>.text</comment>
            <translation>Intro DEF file name:</translation>
        </message>
        <message>
            <source>Nome do arquivo de finalização DEF:</source>
            <comment>.text</comment>
            <translation>Ending DEF file name:</translation>
        </message>
        <message>
            <source>Novo</source>
            <comment>NovoDEF.text</comment>
            <translation>New</translation>
        </message>
        <message>
            <source>Abrir...</source>
            <comment>Abrir6Click.text</comment>
            <translation>Open...</translation>
        </message>
        <message>
            <source>Abrir</source>
            <comment>Abrir6Click.toolTip</comment>
            <translation>Open</translation>
        </message>
        <message>
            <source>Salvar...</source>
            <comment>Salvar6Click.text</comment>
            <translation>Save...</translation>
        </message>
        <message>
            <source>Salvar</source>
            <comment>Salvar6Click.toolTip</comment>
            <translation>Save</translation>
        </message>
        <message>
            <source>CMD/CNS Editor</source>
            <comment>BitBtn32.text</comment>
            <translation>CMD/CNS Editor</translation>
        </message>
        <message>
            <source>Animações:</source>
            <comment>Label8.text</comment>
            <translation>Animations:</translation>
        </message>
        <message>
            <source>Localizar...</source>
            <comment>SpeedButton13.toolTip</comment>
            <translation>Find...</translation>
        </message>
        <message>
            <source>Editar texto da ação atual</source>
            <comment>BitBtn31.toolTip</comment>
            <translation>Edit the text of the current action</translation>
        </message>
        <message>
            <source>Prévia do GIF Animado</source>
            <comment>BitBtn23.toolTip</comment>
            <translation>Animated GIF preview</translation>
        </message>
        <message>
            <source>Play</source>
            <comment>PlayBtnAIR.toolTip</comment>
            <translation>Play</translation>
        </message>
        <message>
            <source>Stop</source>
            <comment>StopBtnAIR.toolTip</comment>
            <translation>Stop</translation>
        </message>
        <message>
            <source>Nome: </source>
            <comment>.text</comment>
            <translation>Name: </translation>
        </message>
        <message>
            <source>Begin Action (nº):</source>
            <comment>.text</comment>
            <translation>Begin Action no.:</translation>
        </message>
        <message>
            <source>Frames:</source>
            <comment>.text</comment>
            <translation>Frames:</translation>
        </message>
        <message>
            <source>Grupo:</source>
            <comment>.text</comment>
            <translation>Group:</translation>
        </message>
        <message>
            <source>Imagem:</source>
            <comment>.text</comment>
            <translation>Image:</translation>
        </message>
        <message>
            <source>X axis:</source>
            <comment>.text</comment>
            <translation>X axis:</translation>
        </message>
        <message>
            <source>Y axis:</source>
            <comment>.text</comment>
            <translation>Y axis:</translation>
        </message>
        <message>
            <source>Tempo:</source>
            <comment>.text</comment>
            <translation>Time:</translation>
        </message>
        <message>
            <source>Efeitos:</source>
            <comment>.text</comment>
            <translation>Effects:</translation>
        </message>
        <message>
            <source>Use:&#13;
H - Inverter na Horizontal.&#13;
V - Inverter na Vertical.&#13;
VH - Inverter em ambos os lados, gira 180°.</source>
            <comment>FrameEfeitos.toolTip</comment>
            <translation>Use:&#13;
H - Flip horizontally.&#13;
V - Flip vertically.&#13;
VH - Flip both ways, turns 180°.</translation>
        </message>
        <message>
            <source>Cor:</source>
            <comment>.text</comment>
            <translation>Colour:</translation>
        </message>
        <message>
            <source>Use:&#13;
A - Para adicionar cor&#13;
S - Para subtrair cor</source>
            <comment>FrameCor.toolTip</comment>
            <translation>Use:&#13;
A - To add colour&#13;
S - To subtract colour</translation>
        </message>
        <message>
            <source>Escala X:</source>
            <comment>.text</comment>
            <translation>X scale:</translation>
        </message>
        <message>
            <source>Escala Y:</source>
            <comment>.text</comment>
            <translation>Y scale:</translation>
        </message>
        <message>
            <source>Ângulo:</source>
            <comment>.text</comment>
            <translation>Angle:</translation>
        </message>
        <message>
            <source>Graus, no sentido anti-horário, em torno do eixo.</source>
            <comment>FrameAngulo.toolTip</comment>
            <translation>Degrees, counter-clockwise, about the axis.</translation>
        </message>
        <message>
            <source>Interpolar:</source>
            <comment>.text</comment>
            <translation>Interpolate:</translation>
        </message>
        <message>
            <source>O frame anterior se move até este frame durante o seu tempo.</source>
            <comment>FrameInterpOffset.toolTip</comment>
            <translation>The frame before moves towards this frame during its time.</translation>
        </message>
        <message>
            <source>Offset</source>
            <comment>FrameInterpOffset.text</comment>
            <translation>Offset</translation>
        </message>
        <message>
            <source>O frame anterior se move até este frame durante o seu tempo.</source>
            <comment>FrameInterpBlend.toolTip</comment>
            <translation>The frame before moves towards this frame during its time.</translation>
        </message>
        <message>
            <source>Blend</source>
            <comment>FrameInterpBlend.text</comment>
            <translation>Blend</translation>
        </message>
        <message>
            <source>O frame anterior se move até este frame durante o seu tempo.</source>
            <comment>FrameInterpEscala.toolTip</comment>
            <translation>The frame before moves towards this frame during its time.</translation>
        </message>
        <message>
            <source>Escala</source>
            <comment>FrameInterpEscala.text</comment>
            <translation>Scale</translation>
        </message>
        <message>
            <source>O frame anterior se move até este frame durante o seu tempo.</source>
            <comment>FrameInterpAngulo.toolTip</comment>
            <translation>The frame before moves towards this frame during its time.</translation>
        </message>
        <message>
            <source>Ângulo</source>
            <comment>FrameInterpAngulo.text</comment>
            <translation>Angle</translation>
        </message>
        <message>
            <source>LoopStart - Iniciar loop neste frame.</source>
            <comment>FrameLoop.text</comment>
            <translation>LoopStart - Loop from this frame.</translation>
        </message>
        <message>
            <source>Clsn 1 Padrão</source>
            <comment>FrameClsn1.text</comment>
            <translation>Clsn1 default</translation>
        </message>
        <message>
            <source>Clsn 2 Padrão</source>
            <comment>FrameClsn2.text</comment>
            <translation>Clsn2 default</translation>
        </message>
        <message>
            <source>Adicionar Clsn 1 (Ataque)</source>
            <comment>BitBtn26.toolTip</comment>
            <translation>Add Clsn 1 (Attack)</translation>
        </message>
        <message>
            <source>Adicionar Clsn 2 (Colisão)</source>
            <comment>BitBtn27.toolTip</comment>
            <translation>Add Clsn 2 (Collision)</translation>
        </message>
        <message>
            <source>Apagar Clsn selecionado</source>
            <comment>DelCLSNBtn.toolTip</comment>
            <translation>Delete the selected Clsn</translation>
        </message>
        <message>
            <source>Mostra o frame anterior e o próximo, claros, atrás do frame atual.</source>
            <comment>FrameOnion.toolTip</comment>
            <translation>Shows the previous and the next frame, faded, behind the current frame.</translation>
        </message>
        <message>
            <source>Frames vizinhos (onion skin)</source>
            <comment>FrameOnion.text</comment>
            <translation>Nearby frames (onion skin)</translation>
        </message>
        <message>
            <source>Exibir Clsn 1 - Ataque</source>
            <comment>Clsn1Menu.text</comment>
            <translation>Show Clsn 1 - Attack</translation>
        </message>
        <message>
            <source>Exibir Clsn 2 - Colisão</source>
            <comment>Clsn2Menu.text</comment>
            <translation>Show Clsn 2 - Collision</translation>
        </message>
        <message>
            <source>Adicionar Clsn 1 (Attaque)</source>
            <comment>BitBtn26Click.text</comment>
            <translation>Add Clsn 1 (Attack)</translation>
        </message>
        <message>
            <source>Adicionar Clsn 2 (Colisão)</source>
            <comment>BitBtn27Click.text</comment>
            <translation>Add Clsn 2 (Collision)</translation>
        </message>
        <message>
            <source>Apagar Clsn selecionado</source>
            <comment>DelCLSNBtnClick.text</comment>
            <translation>Delete the selected Clsn</translation>
        </message>
        <message>
            <source>Play</source>
            <comment>PlayBtnAIRClick.text</comment>
            <translation>Play</translation>
        </message>
        <message>
            <source>Stop</source>
            <comment>StopBtnAIRClick.text</comment>
            <translation>Stop</translation>
        </message>
        <message>
            <source>Prévia do GIF Animado...</source>
            <comment>BitBtn23Click.text</comment>
            <translation>Animated GIF preview...</translation>
        </message>
        <message>
            <source>Prévia do GIF Animado</source>
            <comment>BitBtn23Click.toolTip</comment>
            <translation>Animated GIF preview</translation>
        </message>
        <message>
            <source>Exibir Cruz AIR</source>
            <comment>ExibirOcultarCruzAIR1.text</comment>
            <translation>Show AIR cross</translation>
        </message>
        <message>
            <source>Novo</source>
            <comment>NovoAIR.text</comment>
            <translation>New</translation>
        </message>
        <message>
            <source>Abrir...</source>
            <comment>Abrir5Click.text</comment>
            <translation>Open...</translation>
        </message>
        <message>
            <source>Abrir</source>
            <comment>Abrir5Click.toolTip</comment>
            <translation>Open</translation>
        </message>
        <message>
            <source>Salvar...</source>
            <comment>Salvar5Click.text</comment>
            <translation>Save...</translation>
        </message>
        <message>
            <source>Salvar</source>
            <comment>Salvar5Click.toolTip</comment>
            <translation>Save</translation>
        </message>
        <message>
            <source>Localizar...</source>
            <comment>LocalizarAction.text</comment>
            <translation>Find...</translation>
        </message>
        <message>
            <source>Localizar</source>
            <comment>LocalizarAction.toolTip</comment>
            <translation>Find</translation>
        </message>
        <message>
            <source>Editar texto da ação atual</source>
            <comment>VerTextodaAoatual1Click.text</comment>
            <translation>Edit the text of the current action</translation>
        </message>
        <message>
            <source>Sons:</source>
            <comment>ArqNomeSND.text</comment>
            <translation>Sounds:</translation>
        </message>
        <message>
            <source>Novo Som</source>
            <comment>BitBtn14.toolTip</comment>
            <translation>New sound</translation>
        </message>
        <message>
            <source>Abrir som</source>
            <comment>BitBtn13.toolTip</comment>
            <translation>Open sound</translation>
        </message>
        <message>
            <source>Salvar som</source>
            <comment>BitBtn12.toolTip</comment>
            <translation>Save sound</translation>
        </message>
        <message>
            <source>Duplicar</source>
            <comment>BitBtn11.toolTip</comment>
            <translation>Duplicate</translation>
        </message>
        <message>
            <source>Excluir</source>
            <comment>BitBtn5.toolTip</comment>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Grupo:</source>
            <comment>Label9.text</comment>
            <translation>Group:</translation>
        </message>
        <message>
            <source>Som:</source>
            <comment>LAbel12.text</comment>
            <translation>Sound:</translation>
        </message>
        <message>
            <source>Tocar</source>
            <comment>BitBtn15.text</comment>
            <translation>Play</translation>
        </message>
        <message>
            <source>Tocar com Loop</source>
            <comment>BitBtn28.text</comment>
            <translation>Play looped</translation>
        </message>
        <message>
            <source>Parar</source>
            <comment>BitBtn16.text</comment>
            <translation>Stop</translation>
        </message>
        <message>
            <source> Informações sobre o Som: </source>
            <comment>GroupBox1.title</comment>
            <translation> Sound information: </translation>
        </message>
        <message>
            <source>Novo</source>
            <comment>NovoSND.text</comment>
            <translation>New</translation>
        </message>
        <message>
            <source>Abrir...</source>
            <comment>Abrir2Click.text</comment>
            <translation>Open...</translation>
        </message>
        <message>
            <source>Abrir</source>
            <comment>Abrir2Click.toolTip</comment>
            <translation>Open</translation>
        </message>
        <message>
            <source>Salvar...</source>
            <comment>Salvar2Click.text</comment>
            <translation>Save...</translation>
        </message>
        <message>
            <source>Salvar</source>
            <comment>Salvar2Click.toolTip</comment>
            <translation>Save</translation>
        </message>
        <message>
            <source>Inserir vários sons...</source>
            <comment>Inserirvriossons1Click.text</comment>
            <translation>Insert several sounds...</translation>
        </message>
        <message>
            <source>Inserir vários sons</source>
            <comment>Inserirvriossons1Click.toolTip</comment>
            <translation>Insert several sounds</translation>
        </message>
        <message>
            <source>Salvar todos os sons...</source>
            <comment>Salvartodosossons1Click.text</comment>
            <translation>Save all sounds...</translation>
        </message>
        <message>
            <source>Salvar todos os sons</source>
            <comment>Salvartodosossons1Click.toolTip</comment>
            <translation>Save all sounds</translation>
        </message>
        <message>
            <source>Novo som</source>
            <comment>BitBtn14Click.text</comment>
            <translation>New sound</translation>
        </message>
        <message>
            <source>Abrir som...</source>
            <comment>BitBtn13Click.text</comment>
            <translation>Open sound...</translation>
        </message>
        <message>
            <source>Abrir som</source>
            <comment>BitBtn13Click.toolTip</comment>
            <translation>Open sound</translation>
        </message>
        <message>
            <source>Salvar som...</source>
            <comment>BitBtn12Click.text</comment>
            <translation>Save sound...</translation>
        </message>
        <message>
            <source>Salvar som</source>
            <comment>BitBtn12Click.toolTip</comment>
            <translation>Save sound</translation>
        </message>
        <message>
            <source>Duplicar som</source>
            <comment>BitBtn11Click.text</comment>
            <translation>Duplicate sound</translation>
        </message>
        <message>
            <source>Excluir som</source>
            <comment>BitBtn5Click.text</comment>
            <translation>Delete sound</translation>
        </message>
        <message>
            <source>Tocar</source>
            <comment>BitBtn15Click.text</comment>
            <translation>Play</translation>
        </message>
        <message>
            <source>Tocar com loop</source>
            <comment>BitBtn28Click.text</comment>
            <translation>Play looped</translation>
        </message>
        <message>
            <source>Parar</source>
            <comment>BitBtn16Click.text</comment>
            <translation>Stop</translation>
        </message>
        <message>
            <source>Paleta de Cores:</source>
            <comment>Label7.text</comment>
            <translation>Colour palette:</translation>
        </message>
        <message>
            <source>Abrir paleta</source>
            <comment>BitBtn1.toolTip</comment>
            <translation>Open palette</translation>
        </message>
        <message>
            <source>Salvar paleta</source>
            <comment>BitBtn2.toolTip</comment>
            <translation>Save palette</translation>
        </message>
        <message>
            <source>Trocar as duas cores de posição.</source>
            <comment>BitBtn30.toolTip</comment>
            <translation>Swap the two colours.</translation>
        </message>
        <message>
            <source>Efeitos de cor.</source>
            <comment>BitBtn25.toolTip</comment>
            <translation>Colour effects.</translation>
        </message>
        <message>
            <source>Seleciornar cor a partir da imagem.</source>
            <comment>BitBtn24.toolTip</comment>
            <translation>Pick a colour from the picture.</translation>
        </message>
        <message>
            <source>Dê um click duplo sobre a cor para editá-la.&#13;
Use Ctrl+Click para selecionar duas cores.</source>
            <comment>Label15.text</comment>
            <translation>Double-click a colour to edit it.&#13;
Use Ctrl+Click to select two colours.</translation>
        </message>
        <message>
            <source>Abrir da imagem atual</source>
            <comment>BitBtn3.text</comment>
            <translation>Take from the current picture</translation>
        </message>
        <message>
            <source>Ver imagens usando esta paleta</source>
            <comment>BitBtn4.text</comment>
            <translation>View pictures with this palette</translation>
        </message>
        <message>
            <source>Salvar na imagem atual</source>
            <comment>BitBtn29.text</comment>
            <translation>Save into the current picture</translation>
        </message>
        <message>
            <source>Novo</source>
            <comment>Novo3Click.text</comment>
            <translation>New</translation>
        </message>
        <message>
            <source>Abrir...</source>
            <comment>AbrirACTClick.text</comment>
            <translation>Open...</translation>
        </message>
        <message>
            <source>Abrir</source>
            <comment>AbrirACTClick.toolTip</comment>
            <translation>Open</translation>
        </message>
        <message>
            <source>Salvar...</source>
            <comment>SalvarACT.text</comment>
            <translation>Save...</translation>
        </message>
        <message>
            <source>Salvar</source>
            <comment>SalvarACT.toolTip</comment>
            <translation>Save</translation>
        </message>
        <message>
            <source>Tabela de paletas:</source>
            <comment>PaletteTableLabel.text</comment>
            <translation>Palette table:</translation>
        </message>
        <message>
            <source>Adiciona à tabela uma paleta com as cores da grade.</source>
            <comment>AddPaletteBtn.toolTip</comment>
            <translation>Adds a palette with the grid's colours to the table.</translation>
        </message>
        <message>
            <source>Adicionar</source>
            <comment>AddPaletteBtn.text</comment>
            <translation>Add</translation>
        </message>
        <message>
            <source>Exclui da tabela a paleta escolhida.</source>
            <comment>DeletePaletteBtn.toolTip</comment>
            <translation>Deletes the chosen palette from the table.</translation>
        </message>
        <message>
            <source>Excluir</source>
            <comment>DeletePaletteBtn.text</comment>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Abre um arquivo de paleta na paleta escolhida.</source>
            <comment>OpenActIntoPaletteBtn.toolTip</comment>
            <translation>Opens a palette file into the chosen palette.</translation>
        </message>
        <message>
            <source>Abrir ACT...</source>
            <comment>OpenActIntoPaletteBtn.text</comment>
            <translation>Open ACT...</translation>
        </message>
        <message>
            <source>O sprite atual passa a usar a paleta escolhida.</source>
            <comment>UsePaletteBtn.toolTip</comment>
            <translation>The current sprite uses the chosen palette from now on.</translation>
        </message>
        <message>
            <source>Usar no sprite</source>
            <comment>UsePaletteBtn.text</comment>
            <translation>Use for sprite</translation>
        </message>
        <message>
            <source>Abrir da imagem atual</source>
            <comment>BitBtn3Click.text</comment>
            <translation>Take from the current picture</translation>
        </message>
        <message>
            <source>Ver imagens usando esta paleta</source>
            <comment>BitBtn4Click.text</comment>
            <translation>View pictures with this palette</translation>
        </message>
        <message>
            <source>Salvar na imagem atual</source>
            <comment>BitBtn29Click.text</comment>
            <translation>Save into the current picture</translation>
        </message>
        <message>
            <source>Efeitos de Paleta:</source>
            <comment>EfeitosdePaleta1.text</comment>
            <translation>Palette effects:</translation>
        </message>
        <message>
            <source>Trocar Vermelho com Azul</source>
            <comment>TrocarVermelhocomAzul1.text</comment>
            <translation>Swap red and blue</translation>
        </message>
        <message>
            <source>Trocar Azul com Verde</source>
            <comment>TrocarAzulcomVerde1.text</comment>
            <translation>Swap blue and green</translation>
        </message>
        <message>
            <source>Trocar Verde com Vermelho</source>
            <comment>TrocarVerdecomVermelho1.text</comment>
            <translation>Swap green and red</translation>
        </message>
        <message>
            <source>Clarear</source>
            <comment>Clarear1.text</comment>
            <translation>Lighten</translation>
        </message>
        <message>
            <source>Escurecer</source>
            <comment>Escurecer1.text</comment>
            <translation>Darken</translation>
        </message>
        <message>
            <source>Monocromatico</source>
            <comment>Monocromatico1.text</comment>
            <translation>Monochrome</translation>
        </message>
        <message>
            <source>Fogo</source>
            <comment>Fogo1.text</comment>
            <translation>Fire</translation>
        </message>
        <message>
            <source>Sombra azulada</source>
            <comment>Sombraazulada1.text</comment>
            <translation>Bluish shadow</translation>
        </message>
        <message>
            <source>Pedra</source>
            <comment>Pedra1.text</comment>
            <translation>Stone</translation>
        </message>
        <message>
            <source>Sprites:</source>
            <comment>ArqNome.text</comment>
            <translation>Sprites:</translation>
        </message>
        <message>
            <source>Nova Imagem</source>
            <comment>BitBtn6.toolTip</comment>
            <translation>New picture</translation>
        </message>
        <message>
            <source>Abrir imagem</source>
            <comment>BitBtn7.toolTip</comment>
            <translation>Open picture</translation>
        </message>
        <message>
            <source>Salvar imagem</source>
            <comment>BitBtn8.toolTip</comment>
            <translation>Save picture</translation>
        </message>
        <message>
            <source>Duplicar</source>
            <comment>BitBtn10.toolTip</comment>
            <translation>Duplicate</translation>
        </message>
        <message>
            <source>Excluir</source>
            <comment>BitBtn9.toolTip</comment>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Nome da imagem ou comentário:</source>
            <comment>Label6.text</comment>
            <translation>Picture name or comment:</translation>
        </message>
        <message>
            <source>Grupo:</source>
            <comment>Label2.text</comment>
            <translation>Group:</translation>
        </message>
        <message>
            <source>Imagem:</source>
            <comment>Label3.text</comment>
            <translation>Image:</translation>
        </message>
        <message>
            <source>X axis:</source>
            <comment>Label4.text</comment>
            <translation>X axis:</translation>
        </message>
        <message>
            <source>Y axis:</source>
            <comment>Label5.text</comment>
            <translation>Y axis:</translation>
        </message>
        <message>
            <source>Faz com que seja gravada ou apagada a paleta da imagem atual.</source>
            <comment>PrevPalette.toolTip</comment>
            <translation>Saves or removes the current picture's palette.</translation>
        </message>
        <message>
            <source>Paleta da imagem anterior.</source>
            <comment>PrevPalette.text</comment>
            <translation>Previous picture's palette.</translation>
        </message>
        <message>
            <source>Sprite linkado ao 0.</source>
            <comment>LnkSpr.text</comment>
            <translation>Sprite linked to 0.</translation>
        </message>
        <message>
            <source>Tamanho 0 x 0 pixels.</source>
            <comment>TamBmp.text</comment>
            <translation>Size 0 x 0 pixels.</translation>
        </message>
        <message>
            <source>Otimizar</source>
            <comment>SpeedButton11.text</comment>
            <translation>Optimize</translation>
        </message>
        <message>
            <source>Cortar</source>
            <comment>SpeedButton10.text</comment>
            <translation>Crop</translation>
        </message>
        <message>
            <source>Cortar todos</source>
            <comment>SpeedButton12.text</comment>
            <translation>Crop all</translation>
        </message>
        <message>
            <source>Organizador de sprites</source>
            <comment>SpeedButton2.text</comment>
            <translation>Sprite organizer</translation>
        </message>
        <message>
            <source>Novo</source>
            <comment>NovoSFF.text</comment>
            <translation>New</translation>
        </message>
        <message>
            <source>Abrir...</source>
            <comment>AbrirSFFClick.text</comment>
            <translation>Open...</translation>
        </message>
        <message>
            <source>Abrir</source>
            <comment>AbrirSFFClick.toolTip</comment>
            <translation>Open</translation>
        </message>
        <message>
            <source>Salvar...</source>
            <comment>SalvarSFFClick.text</comment>
            <translation>Save...</translation>
        </message>
        <message>
            <source>Salvar</source>
            <comment>SalvarSFFClick.toolTip</comment>
            <translation>Save</translation>
        </message>
        <message>
            <source>Organizador de sprites</source>
            <comment>Organizadordesprites1Click.text</comment>
            <translation>Sprite organizer</translation>
        </message>
        <message>
            <source>Otimizar</source>
            <comment>OtimzarClick.text</comment>
            <translation>Optimize</translation>
        </message>
        <message>
            <source>Cortar</source>
            <comment>CortarClick.text</comment>
            <translation>Crop</translation>
        </message>
        <message>
            <source>Cortar todos</source>
            <comment>CortarTodosClick.text</comment>
            <translation>Crop all</translation>
        </message>
        <message>
            <source>Inserir várias imagens...</source>
            <comment>Inserirvriasimagens1Click.text</comment>
            <translation>Insert several pictures...</translation>
        </message>
        <message>
            <source>Inserir várias imagens</source>
            <comment>Inserirvriasimagens1Click.toolTip</comment>
            <translation>Insert several pictures</translation>
        </message>
        <message>
            <source>Salvar todas as imagens...</source>
            <comment>Salvartodasasimagens1Click.text</comment>
            <translation>Save all pictures...</translation>
        </message>
        <message>
            <source>Salvar todas as imagens</source>
            <comment>Salvartodasasimagens1Click.toolTip</comment>
            <translation>Save all pictures</translation>
        </message>
        <message>
            <source>Novo sprite</source>
            <comment>BitBtn6Click.text</comment>
            <translation>New sprite</translation>
        </message>
        <message>
            <source>Abrir imagem...</source>
            <comment>AbrImgClick.text</comment>
            <translation>Open picture...</translation>
        </message>
        <message>
            <source>Abrir imagem</source>
            <comment>AbrImgClick.toolTip</comment>
            <translation>Open picture</translation>
        </message>
        <message>
            <source>Salvar imagem...</source>
            <comment>BitBtn8Click.text</comment>
            <translation>Save picture...</translation>
        </message>
        <message>
            <source>Salvar imagem</source>
            <comment>BitBtn8Click.toolTip</comment>
            <translation>Save picture</translation>
        </message>
        <message>
            <source>Duplicar sprite...</source>
            <comment>BitBtn10Click.text</comment>
            <translation>Duplicate sprite...</translation>
        </message>
        <message>
            <source>Duplicar sprite</source>
            <comment>BitBtn10Click.toolTip</comment>
            <translation>Duplicate sprite</translation>
        </message>
        <message>
            <source>Excluir sprite</source>
            <comment>BitBtn9Click.text</comment>
            <translation>Delete sprite</translation>
        </message>
        <message>
            <source>Abrir char...</source>
            <comment>Abrirchar1Click.text</comment>
            <translation>Open character...</translation>
        </message>
        <message>
            <source>Abrir char</source>
            <comment>Abrirchar1Click.toolTip</comment>
            <translation>Open character</translation>
        </message>
        <message>
            <source>Verificar char...</source>
            <comment>Verificarchar1Click.text</comment>
            <translation>Check character...</translation>
        </message>
        <message>
            <source>Verificar char</source>
            <comment>Verificarchar1Click.toolTip</comment>
            <translation>Check character</translation>
        </message>
        <message>
            <source>Nova janela</source>
            <comment>Novajanela1Click.text</comment>
            <translation>New window</translation>
        </message>
        <message>
            <source>Aumetar Controles</source>
            <comment>BotesGrandes1Click.text</comment>
            <translation>Larger controls</translation>
        </message>
        <message>
            <source>Diminuir Controles</source>
            <comment>DiminuirControlesem101Click.text</comment>
            <translation>Smaller controls</translation>
        </message>
        <message>
            <source>Cor de fundo...</source>
            <comment>Cordefundo1Click.text</comment>
            <translation>Background colour...</translation>
        </message>
        <message>
            <source>Cor de fundo</source>
            <comment>Cordefundo1Click.toolTip</comment>
            <translation>Background colour</translation>
        </message>
        <message>
            <source>Sair</source>
            <comment>Sair1Click.text</comment>
            <translation>Exit</translation>
        </message>
        <message>
            <source>Conteúdo...</source>
            <comment>Contedo1Click.text</comment>
            <translation>Contents...</translation>
        </message>
        <message>
            <source>Conteúdo</source>
            <comment>Contedo1Click.toolTip</comment>
            <translation>Contents</translation>
        </message>
        <message>
            <source>Sobre...</source>
            <comment>Sobre1Click.text</comment>
            <translation>About...</translation>
        </message>
        <message>
            <source>Sobre</source>
            <comment>Sobre1Click.toolTip</comment>
            <translation>About</translation>
        </message>
        <message>
            <source>Idiomas/Languages</source>
            <comment>IdiomasLanguages1Click.text</comment>
            <translation>Languages/Idiomas</translation>
        </message>
        <message>
            <source>Exibir Cruz SFF</source>
            <comment>ExibirOcultarCruz1.text</comment>
            <translation>Show SFF cross</translation>
        </message>
        <message>
            <source>Centralizar imagem</source>
            <comment>Centralizarimagem1.text</comment>
            <translation>Centre picture</translation>
        </message>
        <message>
            <source>Ativar Zoom</source>
            <comment>AtivarZoom1Click.text</comment>
            <translation>Turn magnifier on</translation>
        </message>
        <message>
            <source>Desativar Zoom</source>
            <comment>DesativarZoom1Click.text</comment>
            <translation>Turn magnifier off</translation>
        </message>
        <message>
            <source>Histórico...</source>
            <comment>Historico1Click.text</comment>
            <translation>History...</translation>
        </message>
        <message>
            <source>Histórico</source>
            <comment>Historico1Click.toolTip</comment>
            <translation>History</translation>
        </message>
        <message>
            <source>Desfazer</source>
            <comment>Desfazer1.text</comment>
            <translation>Undo</translation>
        </message>
        <message>
            <source>Refazer</source>
            <comment>Refazer1.text</comment>
            <translation>Redo</translation>
        </message>
        <message>
            <source>1x</source>
            <comment>N1x1Click.text</comment>
            <translation>1x</translation>
        </message>
        <message>
            <source>2x</source>
            <comment>N2x1Click.text</comment>
            <translation>2x</translation>
        </message>
        <message>
            <source>3x</source>
            <comment>N3x1Click.text</comment>
            <translation>3x</translation>
        </message>
        <message>
            <source>4x</source>
            <comment>N4x1Click.text</comment>
            <translation>4x</translation>
        </message>
        <message>
            <source>5x</source>
            <comment>N5x1Click.text</comment>
            <translation>5x</translation>
        </message>
        <message>
            <source>7x</source>
            <comment>N7x1Click.text</comment>
            <translation>7x</translation>
        </message>
        <message>
            <source>10x</source>
            <comment>N10x1Click.text</comment>
            <translation>10x</translation>
        </message>
        <message>
            <source>Aumentar</source>
            <comment>AumentarZoomImagemClick.text</comment>
            <translation>Zoom in</translation>
        </message>
        <message>
            <source>Diminuir</source>
            <comment>DiminuirZoomImagemClick.text</comment>
            <translation>Zoom out</translation>
        </message>
        <message>
            <source>1x</source>
            <comment>ZoomImagem1x.text</comment>
            <translation>1x</translation>
        </message>
        <message>
            <source>2x</source>
            <comment>ZoomImagem2x.text</comment>
            <translation>2x</translation>
        </message>
        <message>
            <source>3x</source>
            <comment>ZoomImagem3x.text</comment>
            <translation>3x</translation>
        </message>
        <message>
            <source>4x</source>
            <comment>ZoomImagem4x.text</comment>
            <translation>4x</translation>
        </message>
        <message>
            <source>6x</source>
            <comment>ZoomImagem6x.text</comment>
            <translation>6x</translation>
        </message>
        <message>
            <source>8x</source>
            <comment>ZoomImagem8x.text</comment>
            <translation>8x</translation>
        </message>
        <message>
            <source>Tessaron</source>
            <comment>Tessaron1.title</comment>
            <translation>Tessaron</translation>
        </message>
        <message>
            <source>Tessaron</source>
            <comment>.text</comment>
            <translation>Tessaron</translation>
        </message>
        <message>
            <source>Imagem</source>
            <comment>Imagem1.title</comment>
            <translation>Picture</translation>
        </message>
        <message>
            <source>Imagem</source>
            <comment>.text</comment>
            <translation>Picture</translation>
        </message>
        <message>
            <source>Zoom da imagem</source>
            <comment>ZoomdaImagem1.title</comment>
            <translation>Picture zoom</translation>
        </message>
        <message>
            <source>Zoom da imagem</source>
            <comment>.text</comment>
            <translation>Picture zoom</translation>
        </message>
        <message>
            <source>Zoom</source>
            <comment>Zoom.title</comment>
            <translation>Magnifier</translation>
        </message>
        <message>
            <source>Zoom</source>
            <comment>.text</comment>
            <translation>Magnifier</translation>
        </message>
        <message>
            <source>Editar</source>
            <comment>Editar1.title</comment>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Editar</source>
            <comment>.text</comment>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Char</source>
            <comment>Char1.title</comment>
            <translation>Character</translation>
        </message>
        <message>
            <source>Char</source>
            <comment>.text</comment>
            <translation>Character</translation>
        </message>
        <message>
            <source>SFF</source>
            <comment>Arquivo1.title</comment>
            <translation>SFF</translation>
        </message>
        <message>
            <source>SFF</source>
            <comment>.text</comment>
            <translation>SFF</translation>
        </message>
        <message>
            <source>Arquivos recentes</source>
            <comment>ArquivosrecentesSFF.title</comment>
            <translation>Recent files</translation>
        </message>
        <message>
            <source>Arquivos recentes</source>
            <comment>.text</comment>
            <translation>Recent files</translation>
        </message>
        <message>
            <source>ACT</source>
            <comment>ACT1.title</comment>
            <translation>ACT</translation>
        </message>
        <message>
            <source>ACT</source>
            <comment>.text</comment>
            <translation>ACT</translation>
        </message>
        <message>
            <source>Arquivos recentes</source>
            <comment>ArquivosrecentesACT.title</comment>
            <translation>Recent files</translation>
        </message>
        <message>
            <source>SND</source>
            <comment>SND1.title</comment>
            <translation>SND</translation>
        </message>
        <message>
            <source>SND</source>
            <comment>.text</comment>
            <translation>SND</translation>
        </message>
        <message>
            <source>Arquivos recentes</source>
            <comment>ArquivosrecentesSND.title</comment>
            <translation>Recent files</translation>
        </message>
        <message>
            <source>AIR</source>
            <comment>AIR1.title</comment>
            <translation>AIR</translation>
        </message>
        <message>
            <source>AIR</source>
            <comment>.text</comment>
            <translation>AIR</translation>
        </message>
        <message>
            <source>Arquivos recentes</source>
            <comment>ArquivosrecentesAIR.title</comment>
            <translation>Recent files</translation>
        </message>
        <message>
            <source>CMD/CNS</source>
            <comment>CMD1.title</comment>
            <translation>CMD/CNS</translation>
        </message>
        <message>
            <source>CMD/CNS</source>
            <comment>.text</comment>
            <translation>CMD/CNS</translation>
        </message>
        <message>
            <source>Arquivos recentes</source>
            <comment>ArquivosrecentesCMD.title</comment>
            <translation>Recent files</translation>
        </message>
        <message>
            <source>DEF</source>
            <comment>DEF1.title</comment>
            <translation>DEF</translation>
        </message>
        <message>
            <source>DEF</source>
            <comment>.text</comment>
            <translation>DEF</translation>
        </message>
        <message>
            <source>Arquivos recentes</source>
            <comment>ArquivosrecentesDEF.title</comment>
            <translation>Recent files</translation>
        </message>
        <message>
            <source>Ajuda</source>
            <comment>Ajuda1.title</comment>
            <translation>Help</translation>
        </message>
        <message>
            <source>Ajuda</source>
            <comment>.text</comment>
            <translation>Help</translation>
        </message>
        <message>
            <source>Abrir...</source>
            <comment>AbrSFFDlg.Title</comment>
            <translation>Open...</translation>
        </message>
        <message>
            <source>SFF - MUGEN Sprite File Format|*.sff</source>
            <comment>AbrSFFDlg.Filter</comment>
            <translation>SFF - MUGEN Sprite File Format|*.sff</translation>
        </message>
        <message>
            <source>Salvar</source>
            <comment>SavSFFDlg.Title</comment>
            <translation>Save</translation>
        </message>
        <message>
            <source>SFF - MUGEN Sprite File Format|*.sff</source>
            <comment>SavSFFDlg.Filter</comment>
            <translation>SFF - MUGEN Sprite File Format|*.sff</translation>
        </message>
        <message>
            <source>Abrir...</source>
            <comment>AbrPCXDlg.Title</comment>
            <translation>Open...</translation>
        </message>
        <message>
            <source>PCX - ZSoft PC Paintbrush|*.pcx|Bitmap|*.bmp|PNG - Portable Network Graphics|*.png|Todos os formatos suportados|*.pcx;*.bmp;*.png</source>
            <comment>AbrPCXDlg.Filter</comment>
            <translation>PCX - ZSoft PC Paintbrush|*.pcx|Bitmap|*.bmp|PNG - Portable Network Graphics|*.png|All supported formats|*.pcx;*.bmp;*.png</translation>
        </message>
        <message>
            <source>Salvar</source>
            <comment>SavPCXDlg.Title</comment>
            <translation>Save</translation>
        </message>
        <message>
            <source>PCX - ZSoft PC Paintbrush|*.pcx|Bitmap|*.bmp|PNG - Portable Network Graphics|*.png</source>
            <comment>SavPCXDlg.Filter</comment>
            <translation>PCX - ZSoft PC Paintbrush|*.pcx|Bitmap|*.bmp|PNG - Portable Network Graphics|*.png</translation>
        </message>
        <message>
            <source>Abrir Paleta de cores...</source>
            <comment>AbrPALDlg.Title</comment>
            <translation>Open colour palette...</translation>
        </message>
        <message>
            <source>MUGEN Palette File|*.act|PCX - ZSoft PC Paintbrush|*.pcx|Paleta de texto|*.pal|Todos os formatos suportados|*.act;*.pcx;*.pal</source>
            <comment>AbrPALDlg.Filter</comment>
            <translation>MUGEN Palette File|*.act|PCX - ZSoft PC Paintbrush|*.pcx|Text palette|*.pal|All supported formats|*.act;*.pcx;*.pal</translation>
        </message>
        <message>
            <source>Salvar</source>
            <comment>SavPALDlg.Title</comment>
            <translation>Save</translation>
        </message>
        <message>
            <source>MUGEN Palette File|*.act</source>
            <comment>SavPALDlg.Filter</comment>
            <translation>MUGEN Palette File|*.act</translation>
        </message>
        <message>
            <source>Abrir</source>
            <comment>AbrSNDDlg.Title</comment>
            <translation>Open</translation>
        </message>
        <message>
            <source>SND - MUGEN Sound File|*.snd</source>
            <comment>AbrSNDDlg.Filter</comment>
            <translation>SND - MUGEN Sound File|*.snd</translation>
        </message>
        <message>
            <source>Salvar</source>
            <comment>SavSNDDlg.Title</comment>
            <translation>Save</translation>
        </message>
        <message>
            <source>SND - MUGEN Sound File|*.snd</source>
            <comment>SavSNDDlg.Filter</comment>
            <translation>SND - MUGEN Sound File|*.snd</translation>
        </message>
        <message>
            <source>Abrir</source>
            <comment>AbrWAVDlg.Title</comment>
            <translation>Open</translation>
        </message>
        <message>
            <source>Som Wave|*.wav</source>
            <comment>AbrWAVDlg.Filter</comment>
            <translation>Wave sound|*.wav</translation>
        </message>
        <message>
            <source>Salvar</source>
            <comment>SavWAVDlg.Title</comment>
            <translation>Save</translation>
        </message>
        <message>
            <source>Som Wave|*.wav</source>
            <comment>SavWAVDlg.Filter</comment>
            <translation>Wave sound|*.wav</translation>
        </message>
        <message>
            <source>Abrir...</source>
            <comment>AbrAIRDlg.Title</comment>
            <translation>Open...</translation>
        </message>
        <message>
            <source>Todos os formatos suportados|*.air; *.def|AIR - Animação de sprites|*.air|DEF - Animação de stages|*.def</source>
            <comment>AbrAIRDlg.Filter</comment>
            <translation>All supported formats|*.air; *.def|AIR - Sprite animation|*.air|DEF - Stage animation|*.def</translation>
        </message>
        <message>
            <source>Salvar</source>
            <comment>SavAIRDlg.Title</comment>
            <translation>Save</translation>
        </message>
        <message>
            <source>AIR - Animação de sprites|*.air</source>
            <comment>SavAIRDlg.Filter</comment>
            <translation>AIR - Sprite animation|*.air</translation>
        </message>
        <message>
            <source>Salvar</source>
            <comment>SavGIF.Title</comment>
            <translation>Save</translation>
        </message>
        <message>
            <source>GIF Imagem|*.gif</source>
            <comment>SavGIF.Filter</comment>
            <translation>GIF picture|*.gif</translation>
        </message>
        <message>
            <source>Abrir...</source>
            <comment>AbrDEF.Title</comment>
            <translation>Open...</translation>
        </message>
        <message>
            <source>Arquivo de Definições - MUGEN|*.def</source>
            <comment>AbrDEF.Filter</comment>
            <translation>MUGEN definition file|*.def</translation>
        </message>
        <message>
            <source>Salvar...</source>
            <comment>SavDEF.Title</comment>
            <translation>Save...</translation>
        </message>
        <message>
            <source>Arquivo de Definições - MUGEN|*.def</source>
            <comment>SavDEF.Filter</comment>
            <translation>MUGEN definition file|*.def</translation>
        </message>
        <message>
            <source>Abrir...</source>
            <comment>AbrCMD.Title</comment>
            <translation>Open...</translation>
        </message>
        <message>
            <source>CMD|*.cmd|Todos(*.*)|*.*</source>
            <comment>AbrCMD.Filter</comment>
            <translation>CMD|*.cmd|All (*.*)|*.*</translation>
        </message>
        <message>
            <source>Salvar...</source>
            <comment>SavCMD.Title</comment>
            <translation>Save...</translation>
        </message>
        <message>
            <source>CMD|*.cmd|Todos(*.*)|*.*</source>
            <comment>SavCMD.Filter</comment>
            <translation>CMD|*.cmd|All (*.*)|*.*</translation>
        </message>
        <message>
            <source>Abrir...</source>
            <comment>AbrCNS.Title</comment>
            <translation>Open...</translation>
        </message>
        <message>
            <source>CNS|*.cns|Todos(*.*)|*.*</source>
            <comment>AbrCNS.Filter</comment>
            <translation>CNS|*.cns|All (*.*)|*.*</translation>
        </message>
        <message>
            <source>Salvar...</source>
            <comment>SavCNS.Title</comment>
            <translation>Save...</translation>
        </message>
        <message>
            <source>CNS|*.cns|Todos(*.*)|*.*</source>
            <comment>SavCNS.Filter</comment>
            <translation>CNS|*.cns|All (*.*)|*.*</translation>
        </message>
    </context>
    <context>
        <name>TForm4</name>
        <message>
            <source>Tessaron</source>
            <comment>TForm4.windowTitle</comment>
            <translation>Tessaron</translation>
        </message>
    </context>
    <context>
        <name>TForm5</name>
        <message>
            <source>Idiomas/Languages</source>
            <comment>TForm5.windowTitle</comment>
            <translation>Languages/Idiomas</translation>
        </message>
        <message>
            <source>Selecione um Idioma:</source>
            <comment>Label1.text</comment>
            <translation>Select a language:</translation>
        </message>
        <message>
            <source>Select one Language:</source>
            <comment>Label2.text</comment>
            <translation>Selecione um idioma:</translation>
        </message>
        <message>
            <source>Selecionar/Select</source>
            <comment>Button3.text</comment>
            <translation>Select</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>Button1.text</comment>
            <translation>OK</translation>
        </message>
        <message>
            <source>Idioma atual: Português(Brasileiro).</source>
            <comment>Label3.text</comment>
            <translation>Current language: English.</translation>
        </message>
        <message>
            <source>Traduzido por Equipe Tessaron</source>
            <comment>Label4.text</comment>
            <translation>Translated by the Tessaron team</translation>
        </message>
        <message>
            <source>E-mail: tessaron@example.org</source>
            <comment>Label5.text</comment>
            <translation>E-mail: tessaron@example.org</translation>
        </message>
        <message>
            <source>Home Page: https://tessaron.example.org</source>
            <comment>Label6.text</comment>
            <translation>Home Page: https://tessaron.example.org</translation>
        </message>
    </context>
    <context>
        <name>TForm9</name>
        <message>
            <source>CMD/CNS Editor</source>
            <comment>TForm9.windowTitle</comment>
            <translation>CMD/CNS Editor</translation>
        </message>
        <message>
            <source>CMD</source>
            <comment>PageControl1.tab0</comment>
            <translation>CMD</translation>
        </message>
        <message>
            <source>CNS</source>
            <comment>PageControl1.tab1</comment>
            <translation>CNS</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <comment>NovoButtonCNS.toolTip</comment>
            <translation>Ctrl+N</translation>
        </message>
        <message>
            <source>Novo</source>
            <comment>NovoButtonCNS.text</comment>
            <translation>New</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <comment>SpeedButton5.toolTip</comment>
            <translation>Ctrl+O</translation>
        </message>
        <message>
            <source>Abrir...</source>
            <comment>SpeedButton5.text</comment>
            <translation>Open...</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <comment>SpeedButton6.toolTip</comment>
            <translation>Ctrl+S</translation>
        </message>
        <message>
            <source>Salvar...</source>
            <comment>SpeedButton6.text</comment>
            <translation>Save...</translation>
        </message>
        <message>
            <source>Constantes:</source>
            <comment>Label12.text</comment>
            <translation>Constants:</translation>
        </message>
        <message>
            <source>Valor:</source>
            <comment>Label13.text</comment>
            <translation>Value:</translation>
        </message>
        <message>
            <source>States:</source>
            <comment>.text</comment>
            <translation>States:</translation>
        </message>
        <message>
            <source>State Def:</source>
            <comment>.text</comment>
            <translation>State Def:</translation>
        </message>
        <message>
            <source>Numero:</source>
            <comment>.text</comment>
            <translation>Number:</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <comment>.text</comment>
            <translation>Type:</translation>
        </message>
        <message>
            <source>Triggers:</source>
            <comment>.text</comment>
            <translation>Triggers:</translation>
        </message>
        <message>
            <source>State:</source>
            <comment>.text</comment>
            <translation>State:</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <comment>NovoButtonCMD.toolTip</comment>
            <translation>Ctrl+N</translation>
        </message>
        <message>
            <source>Novo</source>
            <comment>NovoButtonCMD.text</comment>
            <translation>New</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <comment>SpeedButton2.toolTip</comment>
            <translation>Ctrl+O</translation>
        </message>
        <message>
            <source>Abrir...</source>
            <comment>SpeedButton2.text</comment>
            <translation>Open...</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <comment>SpeedButton3.toolTip</comment>
            <translation>Ctrl+S</translation>
        </message>
        <message>
            <source>Salvar...</source>
            <comment>SpeedButton3.text</comment>
            <translation>Save...</translation>
        </message>
        <message>
            <source>Comando:</source>
            <comment>.text</comment>
            <translation>Command:</translation>
        </message>
        <message>
            <source>Comando:</source>
            <comment>CommandsCaption.text</comment>
            <translation>Cmd:</translation>
        </message>
        <message>
            <source>Nome:</source>
            <comment>.text</comment>
            <translation>Name:</translation>
        </message>
        <message>
            <source>Tempo:</source>
            <comment>.text</comment>
            <translation>Time:</translation>
        </message>
        <message>
            <source>Valor:</source>
            <comment>.text</comment>
            <translation>Value:</translation>
        </message>
        <message>
            <source>Editar</source>
            <comment>Editar1.title</comment>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Editar</source>
            <comment>.text</comment>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Histórico...</source>
            <comment>Historico1Click.text</comment>
            <translation>History...</translation>
        </message>
        <message>
            <source>Histórico</source>
            <comment>Historico1Click.toolTip</comment>
            <translation>History</translation>
        </message>
        <message>
            <source>Desfazer</source>
            <comment>Desfazer1.text</comment>
            <translation>Undo</translation>
        </message>
        <message>
            <source>Refazer</source>
            <comment>Refazer1.text</comment>
            <translation>Redo</translation>
        </message>
    </context>
    <context>
        <name>TPrevGIF</name>
        <message>
            <source>Prévia do GIF Animado</source>
            <comment>TPrevGIF.windowTitle</comment>
            <translation>Animated GIF preview</translation>
        </message>
        <message>
            <source>Salvar</source>
            <comment>OKBtn.text</comment>
            <translation>Save</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <comment>CancelBtn.text</comment>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>TSFFFormatOpt</name>
        <message>
            <source>Cancelar</source>
            <comment>CancelBtn.text</comment>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Sprite File Format</source>
            <comment>TSFFFormatOpt.windowTitle</comment>
            <translation>Sprite File Format</translation>
        </message>
        <message>
            <source>Escolha um dos formatos de gravação:</source>
            <comment>.text</comment>
            <translation>Choose a format to save in:</translation>
        </message>
        <message>
            <source>SFF v1.01</source>
            <comment>OptVersion101.text</comment>
            <translation>SFF v1.01</translation>
        </message>
        <message>
            <source>SFF v2.00</source>
            <comment>OptVersion200.text</comment>
            <translation>SFF v2.00</translation>
        </message>
        <message>
            <source>SFF v2.01</source>
            <comment>OptVersion201.text</comment>
            <translation>SFF v2.01</translation>
        </message>
        <message>
            <source>Paleta Global.</source>
            <comment>OptGlobal.text</comment>
            <translation>Global palette.</translation>
        </message>
        <message>
            <source>É usada para Chars, indica que será usada uma paleta para todas as imagens.</source>
            <comment>.text</comment>
            <translation>Used for characters: one palette is used for every picture.</translation>
        </message>
        <message>
            <source>Paletas individuais.</source>
            <comment>OptIndividual.text</comment>
            <translation>Individual palettes.</translation>
        </message>
        <message>
            <source>É usado para Stages, Intros, Endings, Efeitos de luta e sprites de Menu, indica que será usada a paleta da própria imagem ou de uma imagem anterior que tenha paleta própria.</source>
            <comment>.text</comment>
            <translation>Used for stages, intros, endings, fight effects and menu sprites: each picture uses its own palette or that of an earlier picture with a palette of its own.</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>OKBtn.text</comment>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>TSobreDlg</name>
        <message>
            <source>Versão 7.0</source>
            <comment>Version.text</comment>
            <translation>Version 7.0</translation>
        </message>
    </context>
    <context>
        <name>TTextAction</name>
        <message>
            <source>Texto da ação</source>
            <comment>TTextAction.windowTitle</comment>
            <translation>Action text</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>OKBtn.text</comment>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancela</source>
            <comment>CancelBtn.text</comment>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>VerificarCharDlg</name>
        <message>
            <source>Verificar char</source>
            <comment>VerificarCharDlg.windowTitle</comment>
            <translation>Check character</translation>
        </message>
        <message>
            <source>Nível</source>
            <comment>Findings.column0</comment>
            <translation>Level</translation>
        </message>
        <message>
            <source>Arquivo</source>
            <comment>Findings.column1</comment>
            <translation>File</translation>
        </message>
        <message>
            <source>Linha</source>
            <comment>Findings.column2</comment>
            <translation>Line</translation>
        </message>
        <message>
            <source>Item</source>
            <comment>Findings.column3</comment>
            <translation>Item</translation>
        </message>
        <message>
            <source>Mensagem</source>
            <comment>Findings.column4</comment>
            <translation>Message</translation>
        </message>
        <message>
            <source>Verificar de novo</source>
            <comment>VerificarDeNovo.text</comment>
            <translation>Check again</translation>
        </message>
    </context>
</TS>
