<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>Mensagens</name>
    <message>
        <source>Atenção</source>
        <comment>shell.attention</comment>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Voce deseja associar os arquivos SFF, SND, AIR, CMD, CNS, PAL e DEF ao Tessaron?</source>
        <comment>shell.associate</comment>
        <translation>Do you want to associate SFF, SND, AIR, CMD, CNS, PAL and DEF files with Tessaron?</translation>
    </message>
    <message>
        <source>Aviso:<byte value="xd"/>
<byte value="xd"/>
Há um erro na linha %1.<byte value="xd"/>
O erro será ignorado.</source>
        <comment>shell.lineWarning</comment>
        <translation>Warning:<byte value="xd"/>
<byte value="xd"/>
There is an error on line %1.<byte value="xd"/>
The error will be ignored.</translation>
    </message>
    <message>
        <source>Este idioma não está disponivel.<byte value="xd"/>
Faça o dowload de novos idiomas em: %1.</source>
        <comment>languages.unavailable</comment>
        <translation>This language is not available.<byte value="xd"/>
Download new languages from: %1.</translation>
    </message>
    <message>
        <source>Salvar as alterações em %1?</source>
        <comment>shell.saveChanges</comment>
        <translation>Save the changes to %1?</translation>
    </message>
    <message>
        <source>Ocorreu um erro ao fazer a otimização.</source>
        <comment>sprites.optimizeFailed</comment>
        <translation>An error occurred while optimizing.</translation>
    </message>
    <message>
        <source>Foram otimizados %1</source>
        <comment>sprites.optimized</comment>
        <translation>%1 optimized</translation>
    </message>
    <message>
        <source>Foram adicionados %1 novos sprites.</source>
        <comment>sprites.added</comment>
        <translation>%1 new sprites were added.</translation>
    </message>
    <message>
        <source>Sprite linkado ao %1.</source>
        <comment>sprites.linkedTo</comment>
        <translation>Sprite linked to %1.</translation>
    </message>
    <message>
        <source>Tamanho %1 x %2 pixels.</source>
        <comment>sprites.size</comment>
        <translation>Size %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>Excluir?</source>
        <comment>sprites.deleteCaption</comment>
        <translation>Delete?</translation>
    </message>
    <message>
        <source>Você está certo disso?
<byte value="xd"/>Posso excluir?</source>
        <comment>sprites.deleteQuestion</comment>
        <translation>Are you sure?
<byte value="xd"/>Shall I delete it?</translation>
    </message>
    <message>
        <source>%1 sprites não puderam ser decodificados</source>
        <comment>cli.undecodable</comment>
        <translation>%1 sprites could not be decoded</translation>
    </message>
    <message>
        <source>A ação não tem frames.</source>
        <comment>animations.noFrames</comment>
        <translation>The action has no frames.</translation>
    </message>
    <message>
        <source>Índice de lista fora dos limites (%1).</source>
        <comment>animations.index</comment>
        <translation>List index out of bounds (%1).</translation>
    </message>
    <message>
        <source>Não foi possível criar o GIF animado.</source>
        <comment>animations.gifFailed</comment>
        <translation>The animated GIF could not be made.</translation>
    </message>
    <message>
        <source>Não foi possível criar o GIF animado: %1.</source>
        <comment>animations.gifFailedWhy</comment>
        <translation>The animated GIF could not be made: %1.</translation>
    </message>
    <message>
        <source>A animação não cabe num GIF: ela passa de 65535 pixels.</source>
        <comment>animations.gifTooBig</comment>
        <translation>The animation does not fit in a GIF: it exceeds 65535 pixels.</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; não foi gravado: %2</source>
        <comment>files.notWritten</comment>
        <translation>The file &quot;%1&quot; was not saved: %2</translation>
    </message>
    <message>
        <source>Nenhum arquivo foi gravado. %1</source>
        <comment>files.noneWritten</comment>
        <translation>No file was saved. %1</translation>
    </message>
    <message>
        <source>não há espaço livre no disco</source>
        <comment>files.noSpace</comment>
        <translation>there is no free space on the disk</translation>
    </message>
    <message>
        <source>a cota de disco acabou</source>
        <comment>files.quota</comment>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>permissão negada</source>
        <comment>files.denied</comment>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>o sistema de arquivos é somente leitura</source>
        <comment>files.readOnly</comment>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>erro de entrada e saída</source>
        <comment>files.io</comment>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>a pasta não existe</source>
        <comment>files.noFolder</comment>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>é uma pasta</source>
        <comment>files.isFolder</comment>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2.</source>
        <comment>files.cannotSave</comment>
        <translation>The file &quot;%1&quot; could not be saved: %2.</translation>
    </message>
    <message>
        <source>Erro ao ler o arquivo &quot;%1&quot;.</source>
        <comment>files.readError</comment>
        <translation>Error reading the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo &quot;%1&quot;.</source>
        <comment>files.cannotOpen</comment>
        <translation>The file &quot;%1&quot; could not be opened.</translation>
    </message>
    <message>
        <source>Erro ao gravar: %1</source>
        <comment>files.writeError</comment>
        <translation>Error while writing: %1</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo &quot;%1&quot;: %2.</source>
        <comment>files.cannotCreate</comment>
        <translation>The file &quot;%1&quot; could not be created: %2.</translation>
    </message>
    <message>
        <source>O arquivo é grande demais para ser lido como texto.</source>
        <comment>files.textTooBig</comment>
        <translation>The file is too large to be read as text.</translation>
    </message>
    <message>
        <source>Nome de seção inválido: &quot;%1&quot;</source>
        <comment>definition.badSection</comment>
        <translation>Invalid section name: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Nome de chave inválido: &quot;%1&quot;</source>
        <comment>definition.badKey</comment>
        <translation>Invalid key name: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>O valor de &quot;%1&quot; não pode ter quebras de linha.</source>
        <comment>definition.lineBreak</comment>
        <translation>The value of &quot;%1&quot; cannot contain line breaks.</translation>
    </message>
    <message>
        <source>O arquivo não é uma paleta JASC-PAL.</source>
        <comment>palettes.notJasc</comment>
        <translation>The file is not a JASC-PAL palette.</translation>
    </message>
    <message>
        <source>A paleta JASC-PAL tem a versão &quot;%1&quot;; só a versão 0100 é lida.</source>
        <comment>palettes.jascVersion</comment>
        <translation>The JASC-PAL palette has version &quot;%1&quot;; only version 0100 is read.</translation>
    </message>
    <message>
        <source>Uma paleta precisa de 768 bytes; há apenas %1.</source>
        <comment>palettes.short</comment>
        <translation>A palette needs 768 bytes; there are only %1.</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; tem %2 bytes; uma paleta precisa de 768.</source>
        <comment>palettes.size</comment>
        <translation>The file &quot;%1&quot; has %2 bytes; a palette needs 768.</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; é grande demais para uma paleta.</source>
        <comment>palettes.tooBig</comment>
        <translation>The file &quot;%1&quot; is too large for a palette.</translation>
    </message>
    <message>
        <source>A paleta de texto está vazia.</source>
        <comment>palettes.textEmpty</comment>
        <translation>The text palette is empty.</translation>
    </message>
    <message>
        <source>A paleta de texto diz ter %1 cores; uma paleta tem de 0 a 256.</source>
        <comment>palettes.textCount</comment>
        <translation>The text palette claims %1 colours; a palette has 0 to 256.</translation>
    </message>
    <message>
        <source>A paleta de texto termina antes das %1 cores que anuncia.</source>
        <comment>palettes.textMissing</comment>
        <translation>The text palette ends before the %1 colours it announces.</translation>
    </message>
    <message>
        <source>A paleta de texto tem uma cor fora de 0 a 255 na linha %1.</source>
        <comment>palettes.textColour</comment>
        <translation>The text palette has a colour outside 0 to 255 on line %1.</translation>
    </message>
    <message>
        <source>A paleta de texto tem um número ilegível na linha %1.</source>
        <comment>palettes.textNumber</comment>
        <translation>The text palette has an unreadable number on line %1.</translation>
    </message>
    <message>
        <source>A paleta RIFF está danificada: %1</source>
        <comment>palettes.riffDamaged</comment>
        <translation>The RIFF palette is damaged: %1</translation>
    </message>
    <message>
        <source>O arquivo não é uma paleta RIFF.</source>
        <comment>palettes.notRiff</comment>
        <translation>The file is not a RIFF palette.</translation>
    </message>
    <message>
        <source>falta o bloco &quot;data&quot;.</source>
        <comment>palettes.riffNoData</comment>
        <translation>the &quot;data&quot; chunk is missing.</translation>
    </message>
    <message>
        <source>o bloco &quot;data&quot; passa do fim do arquivo.</source>
        <comment>palettes.riffDataEnd</comment>
        <translation>the &quot;data&quot; chunk runs past the end of the file.</translation>
    </message>
    <message>
        <source>o bloco &quot;data&quot; é curto demais para as suas cores.</source>
        <comment>palettes.riffDataShort</comment>
        <translation>the &quot;data&quot; chunk is too short for its colours.</translation>
    </message>
    <message>
        <source>versão %1 desconhecida.</source>
        <comment>palettes.riffVersion</comment>
        <translation>unknown version %1.</translation>
    </message>
    <message>
        <source>diz ter %1 cores; uma paleta tem até 256.</source>
        <comment>palettes.riffCount</comment>
        <translation>it claims %1 colours; a palette has up to 256.</translation>
    </message>
    <message>
        <source>O arquivo de sons está danificado: %1</source>
        <comment>sounds.damaged</comment>
        <translation>The sound file is damaged: %1</translation>
    </message>
    <message>
        <source>o cabeçalho está incompleto.</source>
        <comment>sounds.header</comment>
        <translation>the header is incomplete.</translation>
    </message>
    <message>
        <source>o cabeçalho do som %1 passa do fim do arquivo.</source>
        <comment>sounds.headerEnd</comment>
        <translation>the header of sound %1 runs past the end of the file.</translation>
    </message>
    <message>
        <source>o som %1 não aponta para o próximo e seu tamanho passa do fim do arquivo.</source>
        <comment>sounds.noNext</comment>
        <translation>sound %1 does not point to the next one and its size runs past the end of the file.</translation>
    </message>
    <message>
        <source>o som %1 termina além do fim do arquivo.</source>
        <comment>sounds.pastEnd</comment>
        <translation>sound %1 ends beyond the end of the file.</translation>
    </message>
    <message>
        <source>Há sons demais para um arquivo de sons.</source>
        <comment>sounds.tooMany</comment>
        <translation>There are too many sounds for a sound file.</translation>
    </message>
    <message>
        <source>Os sons não cabem num arquivo de sons: ele passaria de 4 GB.</source>
        <comment>sounds.tooBig</comment>
        <translation>The sounds do not fit in a sound file: it would exceed 4 GB.</translation>
    </message>
    <message>
        <source>Formato de arquivo não suportado!</source>
        <comment>sprites.unsupported</comment>
        <translation>Unsupported file format !</translation>
    </message>
    <message>
        <source>Versão de PCX inválida (é preciso a versão 5)</source>
        <comment>sprites.pcxVersion</comment>
        <translation>Invalid PCX Version (Ver.5 needed)</translation>
    </message>
    <message>
        <source>A imagem &quot;%1&quot; está danificada.</source>
        <comment>pictures.damaged</comment>
        <translation>The picture &quot;%1&quot; is damaged.</translation>
    </message>
    <message>
        <source>Não foi possível ler a imagem &quot;%1&quot;.</source>
        <comment>pictures.cannotRead</comment>
        <translation>The picture &quot;%1&quot; could not be read.</translation>
    </message>
    <message>
        <source>A imagem &quot;%1&quot; tem mais de 256 cores; um sprite aceita só imagens de até 256 cores.</source>
        <comment>pictures.tooManyColours</comment>
        <translation>The picture &quot;%1&quot; has more than 256 colours; a sprite takes only pictures of up to 256 colours.</translation>
    </message>
    <message>
        <source>Não foi possível gravar a imagem.</source>
        <comment>pictures.cannotSave</comment>
        <translation>The picture could not be saved.</translation>
    </message>
    <message>
        <source>Formato de imagem não suportado: &quot;%1&quot;.</source>
        <comment>pictures.unsupported</comment>
        <translation>Unsupported picture format: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Não foi possível gravar a imagem &quot;%1&quot;.</source>
        <comment>pictures.cannotSaveFile</comment>
        <translation>The picture &quot;%1&quot; could not be saved.</translation>
    </message>
    <message>
        <source>%1 (sprite %2).</source>
        <comment>sprites.whichSprite</comment>
        <translation>%1 (sprite %2).</translation>
    </message>
    <message>
        <source>Erro ao ler o arquivo SFF.</source>
        <comment>sprites.readErrorAll</comment>
        <translation>Error reading the SFF file.</translation>
    </message>
    <message>
        <source>O arquivo SFF está incompleto: falta o cabeçalho.</source>
        <comment>sprites.noHeader</comment>
        <translation>The SFF file is incomplete: the header is missing.</translation>
    </message>
    <message>
        <source>O arquivo SFF termina antes do fim da lista de sprites</source>
        <comment>sprites.listEnd</comment>
        <translation>The SFF file ends before the end of the sprite list</translation>
    </message>
    <message>
        <source>Erro ao ler o arquivo SFF</source>
        <comment>sprites.readError</comment>
        <translation>Error reading the SFF file</translation>
    </message>
    <message>
        <source>O arquivo SFF está danificado: os dados de um sprite não têm tamanho válido</source>
        <comment>sprites.dataSize</comment>
        <translation>The SFF file is damaged: a sprite&apos;s data has no valid size</translation>
    </message>
    <message>
        <source>O arquivo SFF termina antes dos dados de um sprite</source>
        <comment>sprites.dataEnd</comment>
        <translation>The SFF file ends before a sprite&apos;s data</translation>
    </message>
    <message>
        <source>A lista de sprites é grande demais para um arquivo SFF.</source>
        <comment>sprites.tooMany</comment>
        <translation>The sprite list is too large for an SFF file.</translation>
    </message>
    <message>
        <source>O arquivo não contém nenhum sprite.</source>
        <comment>sprites.noSprites</comment>
        <translation>The file contains no sprites.</translation>
    </message>
    <message>
        <source>Não foi possível duplicar este sprite.</source>
        <comment>sprites.cannotDuplicate</comment>
        <translation>This sprite could not be duplicated.</translation>
    </message>
    <message>
        <source>Este Sprite não pode ser localizado.</source>
        <comment>sprites.notFound</comment>
        <translation>This sprite cannot be found.</translation>
    </message>
    <message>
        <source>O arquivo SFF está danificado: %1.</source>
        <comment>sprites.sff2Damaged</comment>
        <translation>The SFF file is damaged: %1.</translation>
    </message>
    <message>
        <source>a lista de sprites passa do fim do arquivo</source>
        <comment>sprites.sff2SpriteList</comment>
        <translation>the sprite list runs past the end of the file</translation>
    </message>
    <message>
        <source>a lista de paletas passa do fim do arquivo</source>
        <comment>sprites.sff2PaletteList</comment>
        <translation>the palette list runs past the end of the file</translation>
    </message>
    <message>
        <source>um bloco de dados passa do fim do arquivo</source>
        <comment>sprites.sff2Block</comment>
        <translation>a data block runs past the end of the file</translation>
    </message>
    <message>
        <source>os dados da paleta %1 ficam fora do bloco de dados</source>
        <comment>sprites.sff2PaletteData</comment>
        <translation>the data of palette %1 lie outside the data block</translation>
    </message>
    <message>
        <source>A paleta %1 não tem as %2 cores que diz ter; ficam %3.</source>
        <comment>sprites.sff2PaletteColours</comment>
        <translation>Palette %1 does not have the %2 colours it claims; %3 are kept.</translation>
    </message>
    <message>
        <source>A paleta %1 está ligada a uma paleta que não existe.</source>
        <comment>sprites.sff2PaletteLink</comment>
        <translation>Palette %1 is linked to a palette that does not exist.</translation>
    </message>
    <message>
        <source>sua profundidade de cor não é lida</source>
        <comment>sprites.sff2Depth</comment>
        <translation>its colour depth is not read</translation>
    </message>
    <message>
        <source>seus dados estão incompletos</source>
        <comment>sprites.sff2Incomplete</comment>
        <translation>its data are incomplete</translation>
    </message>
    <message>
        <source>seu formato (%1) é desconhecido</source>
        <comment>sprites.sff2Format</comment>
        <translation>its format (%1) is unknown</translation>
    </message>
    <message>
        <source>O sprite %1 usa a paleta %2, que não existe.</source>
        <comment>sprites.sff2NoPalette</comment>
        <translation>Sprite %1 uses palette %2, which does not exist.</translation>
    </message>
    <message>
        <source>tem um tamanho que não é lido (%1x%2)</source>
        <comment>sprites.sff2Size</comment>
        <translation>it has a size that is not read (%1x%2)</translation>
    </message>
    <message>
        <source>tem dados curtos demais para o seu tamanho</source>
        <comment>sprites.sff2TooShort</comment>
        <translation>its data are too short for its size</translation>
    </message>
    <message>
        <source>O sprite %1 não pôde ser lido: %2; fica com uma figura vazia.</source>
        <comment>sprites.sff2Unreadable</comment>
        <translation>Sprite %1 could not be read: %2; it gets an empty picture.</translation>
    </message>
    <message>
        <source>O sprite %1 tem dados que terminam antes do fim da figura; o resto fica transparente.</source>
        <comment>sprites.sff2Short</comment>
        <translation>Sprite %1 has data that end before the end of the picture; the rest is transparent.</translation>
    </message>
    <message>
        <source>O sprite %1 tem dados que passam do fim da figura; o excesso foi ignorado.</source>
        <comment>sprites.sff2Overrun</comment>
        <translation>Sprite %1 has data that run past the end of the picture; the excess was ignored.</translation>
    </message>
    <message>
        <source>O sprite %1 tem dados danificados; a figura fica transparente a partir do dano.</source>
        <comment>sprites.sff2Damage</comment>
        <translation>Sprite %1 has damaged data; the picture is transparent from the damage on.</translation>
    </message>
    <message>
        <source>O sprite %1 está ligado a um sprite que não existe.</source>
        <comment>sprites.sff2Link</comment>
        <translation>Sprite %1 is linked to a sprite that does not exist.</translation>
    </message>
    <message>
        <source>A transparência das figuras em cores reais foi descartada: o SFF v1 não a guarda.</source>
        <comment>sprites.sff2Alpha</comment>
        <translation>The transparency of the true-colour pictures was dropped: SFF v1 does not keep it.</translation>
    </message>
    <message>
        <source>os dados do sprite %1 ficam fora do bloco de dados</source>
        <comment>sprites.sff2SpriteData</comment>
        <translation>the data of sprite %1 lie outside the data block</translation>
    </message>
    <message>
        <source>Localizar</source>
        <comment>animations.findCaption</comment>
        <translation>Find</translation>
    </message>
    <message>
        <source>Digite o Nome ou o Nº do Begin Action.</source>
        <comment>animations.findPrompt</comment>
        <translation>Type the name or the number of the Begin Action.</translation>
    </message>
    <message>
        <source>Abra um char (ou salve o DEF) antes de verificá-lo.</source>
        <comment>check.noCharacter</comment>
        <translation>Open a character (or save the DEF) before checking it.</translation>
    </message>
    <message>
        <source>erro</source>
        <comment>check.error</comment>
        <translation>error</translation>
    </message>
    <message>
        <source>aviso</source>
        <comment>check.warning</comment>
        <translation>warning</translation>
    </message>
    <message>
        <source>nota</source>
        <comment>check.note</comment>
        <translation>note</translation>
    </message>
    <message>
        <source>Nenhum problema encontrado.</source>
        <comment>check.none</comment>
        <translation>No problem found.</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>check.summary</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1 erro</source>
        <comment>check.oneError</comment>
        <translation>%1 error</translation>
    </message>
    <message>
        <source>%1 erros</source>
        <comment>check.errors</comment>
        <translation>%1 errors</translation>
    </message>
    <message>
        <source>%1 aviso</source>
        <comment>check.oneWarning</comment>
        <translation>%1 warning</translation>
    </message>
    <message>
        <source>%1 avisos</source>
        <comment>check.warnings</comment>
        <translation>%1 warnings</translation>
    </message>
    <message>
        <source>%1 nota</source>
        <comment>check.oneNote</comment>
        <translation>%1 note</translation>
    </message>
    <message>
        <source>%1 notas</source>
        <comment>check.notes</comment>
        <translation>%1 notes</translation>
    </message>
    <message>
        <source>Paleta de Cores:</source>
        <comment>palettes.noFileCaption</comment>
        <translation>Colour palette:</translation>
    </message>
    <message>
        <source>Este é um sprite linkado.</source>
        <comment>palettes.linkedSprite</comment>
        <translation>This is a linked sprite.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1</source>
        <comment>shell.cannotReadFile</comment>
        <translation>The file %1 could not be read</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1</source>
        <comment>shell.cannotMakeFolder</comment>
        <translation>The folder %1 could not be created</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1</source>
        <comment>shell.cannotWriteFile</comment>
        <translation>The file %1 could not be written</translation>
    </message>
    <message>
        <source>Estes arquivos não podem ser abertos aqui:
%1</source>
        <comment>shell.cannotOpenHere</comment>
        <translation>These files cannot be opened here:
%1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor inteiro válido.</source>
        <comment>shell.notWhole</comment>
        <translation>&apos;%1&apos; is not a valid integer value.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor de ponto flutuante válido.</source>
        <comment>shell.notDecimal</comment>
        <translation>&apos;%1&apos; is not a valid floating point value.</translation>
    </message>
    <message>
        <source>O arquivo %1 não existe mais e foi retirado dos arquivos recentes.</source>
        <comment>shell.recentGone</comment>
        <translation>The file %1 no longer exists and was removed from the recent files.</translation>
    </message>
    <message>
        <source>Foram adicionados %1 novos sons.</source>
        <comment>sounds.added</comment>
        <translation>%1 new sounds were added.</translation>
    </message>
    <message>
        <source>O arquivo não tem a ação %1.</source>
        <comment>cli.noAction</comment>
        <translation>The file has no action %1.</translation>
    </message>
    <message>
        <source>A ação %1 não tem frames.</source>
        <comment>cli.actionWithoutFrames</comment>
        <translation>Action %1 has no frames.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta &quot;%1&quot;.</source>
        <comment>cli.cannotMakeFolder</comment>
        <translation>The folder &quot;%1&quot; could not be created.</translation>
    </message>
    <message>
        <source>O arquivo não é uma imagem PCX.</source>
        <comment>cli.notPcx</comment>
        <translation>The file is not a PCX picture.</translation>
    </message>
    <message>
        <source>O arquivo pede uma paleta para ser exibido: indique-a com --palette.</source>
        <comment>cli.needsPalette</comment>
        <translation>The file needs a palette to be shown: give one with --palette.</translation>
    </message>
    <message>
        <source>Som %1.
<byte value="xd"/>
<byte value="xd"/>Frequência: %2 hz.
<byte value="xd"/>
<byte value="xd"/>Som: %3 bit(s).
<byte value="xd"/>
<byte value="xd"/>Duração: %4 sec.</source>
        <comment>sounds.info</comment>
        <translation>Sound %1.
<byte value="xd"/>
<byte value="xd"/>Frequency: %2 Hz.
<byte value="xd"/>
<byte value="xd"/>Sound: %3 bit(s).
<byte value="xd"/>
<byte value="xd"/>Duration: %4 sec.</translation>
    </message>
    <message>
        <source>Mono</source>
        <comment>sounds.mono</comment>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <comment>sounds.stereo</comment>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>sounds.unknownChannels</comment>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>sua figura PNG está danificada</source>
        <comment>sprites.sff2Png</comment>
        <translation>its PNG picture is damaged</translation>
    </message>
    <message>
        <source>o sprite no índice %1 tem o mesmo par; o engine encontra só um deles</source>
        <comment>character.spriteTwice</comment>
        <translation>the sprite at index %1 has the same pair; the engine finds only one of them</translation>
    </message>
    <message>
        <source>o som no índice %1 tem o mesmo par; o engine encontra só um deles</source>
        <comment>character.soundTwice</comment>
        <translation>the sound at index %1 has the same pair; the engine finds only one of them</translation>
    </message>
    <message>
        <source>ação %1 frame %2</source>
        <comment>character.frameItem</comment>
        <translation>action %1 frame %2</translation>
    </message>
    <message>
        <source>o sprite %1,%2 não está em %3</source>
        <comment>character.spriteMissing</comment>
        <translation>sprite %1,%2 is not in %3</translation>
    </message>
    <message>
        <source>uma ação antes dela tem o mesmo número (linha %1); o engine usa só uma delas</source>
        <comment>character.actionTwiceAt</comment>
        <translation>an action before it has the same number (line %1); the engine uses only one of them</translation>
    </message>
    <message>
        <source>uma ação antes dela tem o mesmo número; o engine usa só uma delas</source>
        <comment>character.actionTwice</comment>
        <translation>an action before it has the same number; the engine uses only one of them</translation>
    </message>
    <message>
        <source>o engine usa esta ação (%1) e %2 não a tem</source>
        <comment>character.actionRequired</comment>
        <translation>the engine plays this action (%1) and %2 does not hold it</translation>
    </message>
    <message>
        <source>nenhum frame de %1 o mostra</source>
        <comment>character.spriteUnused</comment>
        <translation>no frame of %1 shows it</translation>
    </message>
    <message>
        <source>ação %1</source>
        <comment>character.actionItem</comment>
        <translation>action %1</translation>
    </message>
    <message>
        <source>sprite %1,%2</source>
        <comment>character.spriteItem</comment>
        <translation>sprite %1,%2</translation>
    </message>
    <message>
        <source>som %1,%2</source>
        <comment>character.soundItem</comment>
        <translation>sound %1,%2</translation>
    </message>
    <message>
        <source>o arquivo que &quot;%1&quot; indica não existe (procurado em %2, ao lado do char e na pasta de dados do engine)</source>
        <comment>character.commonStatesMissing</comment>
        <translation>the file that &quot;%1&quot; names is not there (looked for %2, beside the character and in the engine&apos;s data folder)</translation>
    </message>
    <message>
        <source>o arquivo que &quot;%1&quot; indica não existe (procurado em %2)</source>
        <comment>character.fileMissing</comment>
        <translation>the file that &quot;%1&quot; names is not there (looked for %2)</translation>
    </message>
    <message>
        <source>o arquivo não pôde ser lido: %1</source>
        <comment>character.unreadable</comment>
        <translation>the file cannot be read: %1</translation>
    </message>
    <message>
        <source>a linha não pôde ser lida e foi ignorada</source>
        <comment>character.lineSkipped</comment>
        <translation>the line cannot be read and is passed over</translation>
    </message>
    <message>
        <source>em pé</source>
        <comment>character.action0</comment>
        <translation>standing</translation>
    </message>
    <message>
        <source>virando em pé</source>
        <comment>character.action5</comment>
        <translation>stand turning</translation>
    </message>
    <message>
        <source>virando agachado</source>
        <comment>character.action6</comment>
        <translation>crouch turning</translation>
    </message>
    <message>
        <source>de pé para agachado</source>
        <comment>character.action10</comment>
        <translation>stand to crouch</translation>
    </message>
    <message>
        <source>agachado</source>
        <comment>character.action11</comment>
        <translation>crouching</translation>
    </message>
    <message>
        <source>de agachado para de pé</source>
        <comment>character.action12</comment>
        <translation>crouch to stand</translation>
    </message>
    <message>
        <source>andando para a frente</source>
        <comment>character.action20</comment>
        <translation>walking forwards</translation>
    </message>
    <message>
        <source>andando para trás</source>
        <comment>character.action21</comment>
        <translation>walking backwards</translation>
    </message>
    <message>
        <source>início do pulo</source>
        <comment>character.action40</comment>
        <translation>jump start</translation>
    </message>
    <message>
        <source>pulo neutro, subindo</source>
        <comment>character.action41</comment>
        <translation>jump neutral, upwards</translation>
    </message>
    <message>
        <source>pulo para a frente, subindo</source>
        <comment>character.action42</comment>
        <translation>jump forwards, upwards</translation>
    </message>
    <message>
        <source>pulo para trás, subindo</source>
        <comment>character.action43</comment>
        <translation>jump back, upwards</translation>
    </message>
    <message>
        <source>aterrissagem do pulo</source>
        <comment>character.action47</comment>
        <translation>jump landing</translation>
    </message>
    <message>
        <source>corrida para a frente</source>
        <comment>character.action100</comment>
        <translation>run forwards</translation>
    </message>
    <message>
        <source>salto para trás</source>
        <comment>character.action105</comment>
        <translation>hop back</translation>
    </message>
    <message>
        <source>começa a defender, em pé</source>
        <comment>character.action120</comment>
        <translation>start guarding, standing</translation>
    </message>
    <message>
        <source>começa a defender, agachado</source>
        <comment>character.action121</comment>
        <translation>start guarding, crouching</translation>
    </message>
    <message>
        <source>começa a defender, no ar</source>
        <comment>character.action122</comment>
        <translation>start guarding, in the air</translation>
    </message>
    <message>
        <source>defesa, em pé</source>
        <comment>character.action130</comment>
        <translation>guard, standing</translation>
    </message>
    <message>
        <source>defesa, agachado</source>
        <comment>character.action131</comment>
        <translation>guard, crouching</translation>
    </message>
    <message>
        <source>defesa, no ar</source>
        <comment>character.action132</comment>
        <translation>guard, in the air</translation>
    </message>
    <message>
        <source>para de defender, em pé</source>
        <comment>character.action140</comment>
        <translation>stop guarding, standing</translation>
    </message>
    <message>
        <source>para de defender, agachado</source>
        <comment>character.action141</comment>
        <translation>stop guarding, crouching</translation>
    </message>
    <message>
        <source>para de defender, no ar</source>
        <comment>character.action142</comment>
        <translation>stop guarding, in the air</translation>
    </message>
    <message>
        <source>defendendo um golpe, em pé</source>
        <comment>character.action150</comment>
        <translation>guarding a hit, standing</translation>
    </message>
    <message>
        <source>defendendo um golpe, agachado</source>
        <comment>character.action151</comment>
        <translation>guarding a hit, crouching</translation>
    </message>
    <message>
        <source>defendendo um golpe, no ar</source>
        <comment>character.action152</comment>
        <translation>guarding a hit, in the air</translation>
    </message>
    <message>
        <source>golpe alto, leve</source>
        <comment>character.action5000</comment>
        <translation>hit high, light</translation>
    </message>
    <message>
        <source>golpe alto, médio</source>
        <comment>character.action5001</comment>
        <translation>hit high, medium</translation>
    </message>
    <message>
        <source>golpe alto, forte</source>
        <comment>character.action5002</comment>
        <translation>hit high, hard</translation>
    </message>
    <message>
        <source>recuperação alta, leve</source>
        <comment>character.action5005</comment>
        <translation>recover high, light</translation>
    </message>
    <message>
        <source>recuperação alta, média</source>
        <comment>character.action5006</comment>
        <translation>recover high, medium</translation>
    </message>
    <message>
        <source>recuperação alta, forte</source>
        <comment>character.action5007</comment>
        <translation>recover high, hard</translation>
    </message>
    <message>
        <source>golpe baixo, leve</source>
        <comment>character.action5010</comment>
        <translation>hit low, light</translation>
    </message>
    <message>
        <source>golpe baixo, médio</source>
        <comment>character.action5011</comment>
        <translation>hit low, medium</translation>
    </message>
    <message>
        <source>golpe baixo, forte</source>
        <comment>character.action5012</comment>
        <translation>hit low, hard</translation>
    </message>
    <message>
        <source>recuperação baixa, leve</source>
        <comment>character.action5015</comment>
        <translation>recover low, light</translation>
    </message>
    <message>
        <source>recuperação baixa, média</source>
        <comment>character.action5016</comment>
        <translation>recover low, medium</translation>
    </message>
    <message>
        <source>recuperação baixa, forte</source>
        <comment>character.action5017</comment>
        <translation>recover low, hard</translation>
    </message>
    <message>
        <source>golpe agachado, leve</source>
        <comment>character.action5020</comment>
        <translation>crouch hit, light</translation>
    </message>
    <message>
        <source>golpe agachado, médio</source>
        <comment>character.action5021</comment>
        <translation>crouch hit, medium</translation>
    </message>
    <message>
        <source>golpe agachado, forte</source>
        <comment>character.action5022</comment>
        <translation>crouch hit, hard</translation>
    </message>
    <message>
        <source>recuperação agachado, leve</source>
        <comment>character.action5025</comment>
        <translation>crouch recover, light</translation>
    </message>
    <message>
        <source>recuperação agachado, média</source>
        <comment>character.action5026</comment>
        <translation>crouch recover, medium</translation>
    </message>
    <message>
        <source>recuperação agachado, forte</source>
        <comment>character.action5027</comment>
        <translation>crouch recover, hard</translation>
    </message>
    <message>
        <source>empurrado para trás</source>
        <comment>character.action5030</comment>
        <translation>hit back</translation>
    </message>
    <message>
        <source>recuperação no ar</source>
        <comment>character.action5040</comment>
        <translation>air recover</translation>
    </message>
    <message>
        <source>queda no ar</source>
        <comment>character.action5050</comment>
        <translation>air fall</translation>
    </message>
    <message>
        <source>rasteira</source>
        <comment>character.action5070</comment>
        <translation>tripped</translation>
    </message>
    <message>
        <source>golpe deitado, fica no chão</source>
        <comment>character.action5080</comment>
        <translation>lying down hit, staying down</translation>
    </message>
    <message>
        <source>golpe deitado, vai para o ar</source>
        <comment>character.action5090</comment>
        <translation>lying down hit, into the air</translation>
    </message>
    <message>
        <source>bate no chão ao cair</source>
        <comment>character.action5100</comment>
        <translation>hitting the ground from a fall</translation>
    </message>
    <message>
        <source>deitado</source>
        <comment>character.action5110</comment>
        <translation>lying down</translation>
    </message>
    <message>
        <source>levantando</source>
        <comment>character.action5120</comment>
        <translation>getting up</translation>
    </message>
    <message>
        <source>quica para o ar</source>
        <comment>character.action5160</comment>
        <translation>bounce into the air</translation>
    </message>
    <message>
        <source>bate no chão depois de quicar</source>
        <comment>character.action5170</comment>
        <translation>hitting the ground from a bounce</translation>
    </message>
    <message>
        <source>recuperação da queda perto do chão</source>
        <comment>character.action5200</comment>
        <translation>fall recovery near the ground</translation>
    </message>
    <message>
        <source>recuperação da queda no ar</source>
        <comment>character.action5210</comment>
        <translation>fall recovery in mid-air</translation>
    </message>
    <message>
        <source>tonto</source>
        <comment>character.action5300</comment>
        <translation>dizzy</translation>
    </message>
    <message>
        <source>os números de estado de ChangeState e SelfState não foram verificados: %1 não foi lido</source>
        <comment>character.statesUnchecked</comment>
        <translation>state numbers of ChangeState and SelfState are not checked: %1 was not read</translation>
    </message>
    <message>
        <source>a ação %1 não está em %2</source>
        <comment>character.actionMissing</comment>
        <translation>action %1 is not in %2</translation>
    </message>
    <message>
        <source>o estado %1 não está definido em nenhum arquivo de estados</source>
        <comment>character.stateMissing</comment>
        <translation>state %1 is defined in no state file</translation>
    </message>
    <message>
        <source>o som %1,%2 não está em %3</source>
        <comment>character.soundMissing</comment>
        <translation>sound %1,%2 is not in %3</translation>
    </message>
    <message>
        <source>o comando &quot;%1&quot; não está em %2</source>
        <comment>character.commandMissing</comment>
        <translation>command &quot;%1&quot; is not in %2</translation>
    </message>
    <message>
        <source>statedef %1</source>
        <comment>character.statedefItem</comment>
        <translation>statedef %1</translation>
    </message>
    <message>
        <source>estado %1, %2</source>
        <comment>character.stateItem</comment>
        <translation>state %1, %2</translation>
    </message>
    <message>
        <source>estado %1</source>
        <comment>character.stateItemUnlabelled</comment>
        <translation>state %1</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <comment>shell.undo</comment>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Refazer</source>
        <comment>shell.redo</comment>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Não há memória para concluir &quot;%1&quot;.</source>
        <comment>cli.noMemory</comment>
        <translation>There is not enough memory to finish &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>um arquivo de texto</source>
        <comment>files.kindText</comment>
        <translation>a text file</translation>
    </message>
    <message>
        <source>uma imagem</source>
        <comment>files.kindPicture</comment>
        <translation>a picture</translation>
    </message>
    <message>
        <source>um som WAV</source>
        <comment>files.kindSample</comment>
        <translation>a WAV sound</translation>
    </message>
    <message>
        <source>um arquivo de sprites</source>
        <comment>files.kindSprites</comment>
        <translation>a sprite file</translation>
    </message>
    <message>
        <source>um arquivo de sons</source>
        <comment>files.kindSounds</comment>
        <translation>a sound file</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; tem %2 MB: é grande demais para %3, que pode ter até %4 MB.</source>
        <comment>files.tooLarge</comment>
        <translation>The file &quot;%1&quot; has %2 MB: it is too large for %3, which may have up to %4 MB.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo &quot;%1&quot;: %2.</source>
        <comment>files.cannotOpenBecause</comment>
        <translation>The file &quot;%1&quot; could not be opened: %2.</translation>
    </message>
    <message>
        <source>Não há memória para ler o arquivo &quot;%1&quot;.</source>
        <comment>files.noMemory</comment>
        <translation>There is not enough memory to read the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>é um dispositivo</source>
        <comment>files.isDevice</comment>
        <translation>it is a device</translation>
    </message>
    <message>
        <source>é um FIFO (pipe)</source>
        <comment>files.isFifo</comment>
        <translation>it is a FIFO (pipe)</translation>
    </message>
    <message>
        <source>é um socket</source>
        <comment>files.isSocket</comment>
        <translation>it is a socket</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <comment>files.notRegularReason</comment>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>Não foi possível gravar em %1: %2.</source>
        <comment>definition.cannotWrite</comment>
        <translation>Unable to write to %1: %2.</translation>
    </message>
    <message>
        <source>o arquivo que está lá não pôde ser lido</source>
        <comment>definition.unreadableTarget</comment>
        <translation>the file there could not be read</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; não é um arquivo de sons (SND): falta a assinatura &quot;ElecbyteSnd&quot;.</source>
        <comment>sounds.notSnd</comment>
        <translation>The file &quot;%1&quot; is not a sound file (SND): it lacks the &quot;ElecbyteSnd&quot; signature.</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; não é um arquivo de sprites (SFF): falta a assinatura &quot;ElecbyteSpr&quot;.</source>
        <comment>sprites.notSff</comment>
        <translation>The file &quot;%1&quot; is not a sprite file (SFF): it lacks the &quot;ElecbyteSpr&quot; signature.</translation>
    </message>
    <message>
        <source>A imagem PCX está danificada: seu cabeçalho descreve uma figura de %1 x %2 que os dados não podem conter.</source>
        <comment>cli.pcxOverstated</comment>
        <translation>The PCX picture is damaged: its header describes a picture of %1 x %2 that the data cannot hold.</translation>
    </message>
    <message>
        <source>A imagem PCX tem %1 bits em %2 planos, um formato que não é lido.</source>
        <comment>cli.pcxLayout</comment>
        <translation>The PCX picture has %1 bits in %2 planes, a format that is not read.</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; não é um arquivo WAV: faltam o cabeçalho RIFF/WAVE ou seus blocos &quot;fmt &quot; e &quot;data&quot;.</source>
        <comment>cli.notWave</comment>
        <translation>The file &quot;%1&quot; is not a WAV file: it lacks the RIFF/WAVE header or its &quot;fmt &quot; and &quot;data&quot; chunks.</translation>
    </message>
    <message>
        <source>Histórico</source>
        <comment>shell.history</comment>
        <translation>History</translation>
    </message>
    <message>
        <source>&lt;aberto&gt;</source>
        <comment>shell.historyOpened</comment>
        <translation>&lt;opened&gt;</translation>
    </message>
    <message>
        <source>A paleta %1 não existe.</source>
        <comment>sprites.noPaletteEntry</comment>
        <translation>Palette %1 does not exist.</translation>
    </message>
    <message>
        <source>Uma paleta tem de 0 a 256 cores de 4 bytes.</source>
        <comment>sprites.paletteSize</comment>
        <translation>A palette has 0 to 256 colours of 4 bytes.</translation>
    </message>
    <message>
        <source>A tabela de paletas está cheia.</source>
        <comment>sprites.paletteTableFull</comment>
        <translation>The palette table is full.</translation>
    </message>
    <message>
        <source>O sprite %1 tem cores reais, que o SFF 2.00 não guarda: salve como 2.01.</source>
        <comment>sprites.v200TrueColour</comment>
        <translation>Sprite %1 is true colour, which SFF 2.00 does not keep: save it as 2.01.</translation>
    </message>
    <message>
        <source>O sprite %1 não pôde ser decodificado para ser gravado.</source>
        <comment>sprites.v2Undecodable</comment>
        <translation>Sprite %1 could not be decoded to be written.</translation>
    </message>
    <message>
        <source>As figuras em cores reais ficam como PCX de 24 bits, que o SFF v1 dos jogos não mostra.</source>
        <comment>sprites.v1TrueColour</comment>
        <translation>The true-colour pictures stay 24-bit PCX, which the games&apos; SFF v1 does not show.</translation>
    </message>
    <message>
        <source>%1 paletas da tabela não são usadas por nenhum sprite e ficam de fora.</source>
        <comment>sprites.v1UnusedPalettes</comment>
        <translation>%1 palettes of the table are used by no sprite and are left out.</translation>
    </message>
    <message>
        <source>Este sprite é de cores verdadeiras e não usa paleta.</source>
        <comment>palettes.trueColourSprite</comment>
        <translation>This sprite is true colour and uses no palette.</translation>
    </message>
    <message>
        <source>A paleta foi gravada na entrada %1, usada por %2 sprites.</source>
        <comment>palettes.entrySaved</comment>
        <translation>The palette was saved into entry %1, used by %2 sprites.</translation>
    </message>
    <message>
        <source>%1 — nenhum sprite</source>
        <comment>palettes.entryUnused</comment>
        <translation>%1 — no sprite</translation>
    </message>
    <message>
        <source>%1 — sprite %2</source>
        <comment>palettes.entryOfOne</comment>
        <translation>%1 — sprite %2</translation>
    </message>
    <message>
        <source>%1 — %2 sprites</source>
        <comment>palettes.entryOfMany</comment>
        <translation>%1 — %2 sprites</translation>
    </message>
    <message>
        <source>Ligada à paleta %1.</source>
        <comment>palettes.entryLinked</comment>
        <translation>Linked to palette %1.</translation>
    </message>
    <message>
        <source>Nenhum sprite usa esta paleta.</source>
        <comment>palettes.noSpriteUses</comment>
        <translation>No sprite uses this palette.</translation>
    </message>
    <message>
        <source>… e mais %1.</source>
        <comment>palettes.moreSprites</comment>
        <translation>… and %1 more.</translation>
    </message>
    <message>
        <source>Este sprite não usa a tabela de paletas.</source>
        <comment>palettes.notInTable</comment>
        <translation>This sprite does not use the palette table.</translation>
    </message>
    <message>
        <source>A paleta %1 é usada pelo sprite %2,%3.</source>
        <comment>sprites.paletteInUseByOne</comment>
        <translation>Palette %1 is used by sprite %2,%3.</translation>
    </message>
    <message>
        <source>A paleta %1 é usada por %2 sprites.</source>
        <comment>sprites.paletteInUse</comment>
        <translation>Palette %1 is used by %2 sprites.</translation>
    </message>
    <message>
        <source>Gravado como SFF v%1, o arquivo perde o seguinte. Salvar mesmo assim?</source>
        <comment>sprites.conversionLosses</comment>
        <translation>Saved as SFF v%1, the file loses the following. Save anyway?</translation>
    </message>
</context>
<context>
    <name>tessaron::app::AnimationDocument</name>
    <message>
        <source>adicionar ação</source>
        <translation>add action</translation>
    </message>
    <message>
        <source>excluir ação</source>
        <translation>delete action</translation>
    </message>
    <message>
        <source>editar texto da ação</source>
        <translation>edit action text</translation>
    </message>
    <message>
        <source>alterar ação</source>
        <translation>change action</translation>
    </message>
    <message>
        <source>adicionar frame</source>
        <translation>add frame</translation>
    </message>
    <message>
        <source>excluir frame</source>
        <translation>delete frame</translation>
    </message>
    <message>
        <source>alterar frame</source>
        <translation>change frame</translation>
    </message>
    <message>
        <source>alterar LoopStart</source>
        <translation>change LoopStart</translation>
    </message>
    <message>
        <source>alterar Clsn padrão</source>
        <translation>change default Clsn</translation>
    </message>
    <message>
        <source>alterar escala e ângulo</source>
        <translation>change scale and angle</translation>
    </message>
    <message>
        <source>alterar interpolação</source>
        <translation>change interpolation</translation>
    </message>
    <message>
        <source>adicionar Clsn</source>
        <translation>add Clsn</translation>
    </message>
    <message>
        <source>apagar Clsn</source>
        <translation>delete Clsn</translation>
    </message>
    <message>
        <source>mover Clsn</source>
        <translation>move Clsn</translation>
    </message>
    <message>
        <source>redimensionar Clsn</source>
        <translation>resize Clsn</translation>
    </message>
</context>
<context>
    <name>tessaron::app::CommandsDocument</name>
    <message>
        <source>inserir comando</source>
        <translation>insert command</translation>
    </message>
    <message>
        <source>excluir comando</source>
        <translation>delete command</translation>
    </message>
    <message>
        <source>alterar nome</source>
        <translation>change name</translation>
    </message>
    <message>
        <source>alterar comando</source>
        <translation>change command</translation>
    </message>
    <message>
        <source>alterar tempo</source>
        <translation>change time</translation>
    </message>
    <message>
        <source>alterar número</source>
        <translation>change number</translation>
    </message>
    <message>
        <source>alterar tipo</source>
        <translation>change type</translation>
    </message>
    <message>
        <source>alterar valor</source>
        <translation>change value</translation>
    </message>
    <message>
        <source>alterar triggers</source>
        <translation>change triggers</translation>
    </message>
</context>
<context>
    <name>tessaron::app::ConstantsDocument</name>
    <message>
        <source>gravar constantes</source>
        <translation>save constants</translation>
    </message>
    <message>
        <source>não gravar constantes</source>
        <translation>do not save constants</translation>
    </message>
    <message>
        <source>alterar constante</source>
        <translation>change constant</translation>
    </message>
    <message>
        <source>alterar número</source>
        <translation>change number</translation>
    </message>
    <message>
        <source>alterar tipo</source>
        <translation>change type</translation>
    </message>
    <message>
        <source>alterar triggers</source>
        <translation>change triggers</translation>
    </message>
</context>
<context>
    <name>tessaron::app::DefinitionDocument</name>
    <message>
        <source>alterar definição</source>
        <translation>change definition</translation>
    </message>
    <message>
        <source>alterar paletas</source>
        <translation>change palettes</translation>
    </message>
</context>
<context>
    <name>tessaron::app::PaletteDocument</name>
    <message>
        <source>trocar paleta</source>
        <translation>replace palette</translation>
    </message>
    <message>
        <source>alterar cor</source>
        <translation>change colour</translation>
    </message>
    <message>
        <source>trocar cores</source>
        <translation>swap colours</translation>
    </message>
    <message>
        <source>efeito de cor</source>
        <translation>colour effect</translation>
    </message>
</context>
<context>
    <name>tessaron::app::RecordDocument</name>
    <message>
        <source>inserir statedef</source>
        <translation>insert statedef</translation>
    </message>
    <message>
        <source>excluir statedef</source>
        <translation>delete statedef</translation>
    </message>
    <message>
        <source>inserir state</source>
        <translation>insert state</translation>
    </message>
    <message>
        <source>excluir state</source>
        <translation>delete state</translation>
    </message>
</context>
<context>
    <name>tessaron::app::SoundDocument</name>
    <message>
        <source>novo som</source>
        <translation>new sound</translation>
    </message>
    <message>
        <source>inserir sons</source>
        <translation>insert sounds</translation>
    </message>
    <message>
        <source>duplicar som</source>
        <translation>duplicate sound</translation>
    </message>
    <message>
        <source>excluir som</source>
        <translation>delete sound</translation>
    </message>
    <message>
        <source>alterar som</source>
        <translation>change sound</translation>
    </message>
    <message>
        <source>trocar som</source>
        <translation>replace sound</translation>
    </message>
</context>
<context>
    <name>tessaron::app::SpriteDocument</name>
    <message>
        <source>inserir sprite</source>
        <translation>insert sprite</translation>
    </message>
    <message>
        <source>duplicar sprite</source>
        <translation>duplicate sprite</translation>
    </message>
    <message>
        <source>excluir sprite</source>
        <translation>delete sprite</translation>
    </message>
    <message>
        <source>mover sprite</source>
        <translation>move sprite</translation>
    </message>
    <message>
        <source>alterar sprite</source>
        <translation>change sprite</translation>
    </message>
    <message>
        <source>alterar comentário</source>
        <translation>change comment</translation>
    </message>
    <message>
        <source>alterar paleta</source>
        <translation>change palette</translation>
    </message>
    <message>
        <source>trocar imagem</source>
        <translation>replace picture</translation>
    </message>
    <message>
        <source>salvar paleta na imagem</source>
        <translation>save palette into the picture</translation>
    </message>
    <message>
        <source>cortar sprite</source>
        <translation>crop sprite</translation>
    </message>
    <message>
        <source>cortar todos</source>
        <translation>crop all</translation>
    </message>
    <message>
        <source>otimizar</source>
        <translation>optimize</translation>
    </message>
    <message>
        <source>inserir imagens</source>
        <translation>insert pictures</translation>
    </message>
    <message>
        <source>alterar paleta da tabela</source>
        <translation>change table palette</translation>
    </message>
    <message>
        <source>abrir paleta na tabela</source>
        <translation>open palette into table</translation>
    </message>
    <message>
        <source>adicionar paleta</source>
        <translation>add palette</translation>
    </message>
    <message>
        <source>excluir paleta</source>
        <translation>delete palette</translation>
    </message>
    <message>
        <source>usar paleta</source>
        <translation>use palette</translation>
    </message>
    <message>
        <source>converter para SFF v%1</source>
        <translation>convert to SFF v%1</translation>
    </message>
</context>
<context>
    <name>tessaron::app::SpriteListModel</name>
    <message>
        <source>Anterior</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Própria</source>
        <translation>Own</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Grupo No</source>
        <translation>Group no.</translation>
    </message>
    <message>
        <source>Imagem No.</source>
        <translation>Image no.</translation>
    </message>
    <message>
        <source>Linkado ao</source>
        <translation>Linked to</translation>
    </message>
    <message>
        <source>Paleta</source>
        <translation>Palette</translation>
    </message>
</context>
</TS>
