<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Program</name>
    <message>
        <source>Usage: flashwright [FILE...]
Opens the Flashwright window: FW Splitter, Multi-Firmware Extractor and FW Linker.
Each FILE goes into the field it fits: a firmware image into FW Splitter, a gxb
into FW Linker, a bios file beside the last bios button, any other file into the
Multi-Firmware Extractor, which counts its firmwares at once. A file whose field
one named before it took is left out, with a line that says so; after --, every
argument is a file.

  -h, --help     print this and exit
  -v, --version  print the version and exit

flashwright-cli does every job without a window.
</source>
        <translation>Uso: flashwright [ARQUIVO...]
Abrir a janela do Flashwright: Divisor de FW, Extrator de multifirmware e
Combinador de FW. Cada ARQUIVO vai para o campo que lhe cabe: uma imagem de
firmware no Divisor de FW, um gxb no Combinador de FW, um arquivo de BIOS ao
lado do último botão de BIOS e qualquer outro arquivo no Extrator de
multifirmware, que conta seus firmwares na hora. Um arquivo cujo campo já foi
ocupado por outro indicado antes dele é omitido, com uma linha que avisa isso;
depois de --, todo argumento é um arquivo.

  -h, --help     exibir esta ajuda e sair
  -v, --version  exibir a versão e sair

O flashwright-cli faz todas as operações sem janela.
</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>File Folder</source>
        <comment>Match Windows Explorer</comment>
        <translation>Pasta de arquivos</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Not used: %1</source>
        <translation>Ignorado: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>browse button</comment>
        <extracomment>A browse button as a screen reader names it: its caption, then the title of the dialog it opens (&quot;Open: Firmware to split&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>count</comment>
        <extracomment>The count of firmwares as a screen reader reads it: what is counted (the label before it, without its colon), then the count (&quot;Number of firmwares detected: 3&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Chooses where to write the file of the field %1.</source>
        <translation>Escolhe onde gravar o arquivo do campo %1.</translation>
    </message>
    <message>
        <source>Chooses the file for the field %1.</source>
        <translation>Escolhe o arquivo do campo %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>The error box&apos;s name for a screen reader, which says it first; %1 is the box&apos;s title.</extracomment>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>Type or choose the gxb to put in the image in the field under %1, then click %2 again.</source>
        <translation>No campo abaixo de %1, digite ou escolha o gxb a ser colocado na imagem e clique em %2 de novo.</translation>
    </message>
    <message>
        <source>A bios file is named beside the last bios button, but a built-in bios is checked. Check the last button to use that file; to use the built-in bios, empty the field, then check that bios again.</source>
        <translation>Há um arquivo de BIOS indicado ao lado do último botão de BIOS, mas um BIOS integrado está marcado. Marque o último botão para usar esse arquivo; para usar o BIOS integrado, esvazie o campo e marque esse BIOS de novo.</translation>
    </message>
    <message>
        <source>The last bios button is checked, but no bios file is named beside it. Choose one with its %1 button, or check a built-in bios.</source>
        <translation>O último botão de BIOS está marcado, mas nenhum arquivo de BIOS foi indicado ao lado dele. Escolha um com o botão %1 ao lado ou marque um BIOS integrado.</translation>
    </message>
    <message>
        <source>Stand-in bios</source>
        <translation>BIOS substituto</translation>
    </message>
    <message>
        <source>The built-in %1 slot holds Flashwright&apos;s stand-in, not a real bios.</source>
        <translation>O slot integrado %1 contém o BIOS substituto do Flashwright, não um BIOS de verdade.</translation>
    </message>
    <message>
        <source>%1 Never flash an image made with it to a device. Make the image anyway?</source>
        <translation>%1 Nunca grave em um console uma imagem criada com ele. Criar a imagem mesmo assim?</translation>
    </message>
    <message>
        <source>Your bios file: %1</source>
        <translation>Seu arquivo de BIOS: %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Extraction stopped</source>
        <translation>Extração interrompida</translation>
    </message>
    <message>
        <source>No firmware to extract</source>
        <translation>Nenhum firmware para extrair</translation>
    </message>
    <message>
        <source>The field %1 is empty.</source>
        <translation>O campo %1 está vazio.</translation>
    </message>
    <message>
        <source>Nothing written</source>
        <translation>Nada foi gravado</translation>
    </message>
    <message>
        <source>The file cannot be read. %1</source>
        <translation>Não é possível ler o arquivo. %1</translation>
    </message>
    <message>
        <source>No file is there yet: it will be made.</source>
        <translation>Ainda não há um arquivo aí: ele será criado.</translation>
    </message>
    <message>
        <source>flashwright: no display: %1; the window needs one (flashwright-cli works without)
</source>
        <translation>flashwright: não há tela: %1; a janela precisa de uma (o flashwright-cli funciona sem tela)
</translation>
    </message>
    <message>
        <source>flashwright: unknown option &apos;%1&apos;; run &apos;flashwright --help&apos; for the options
</source>
        <translation>flashwright: opção desconhecida “%1”; execute “flashwright --help” para ver as opções
</translation>
    </message>
    <message>
        <source>flashwright: %1 left out: the field &apos;%2&apos; holds %3, named before it</source>
        <translation>flashwright: %1 omitido: o campo “%2” já contém %3, indicado antes dele</translation>
    </message>
    <message>
        <source>Run in emulator</source>
        <extracomment>The button beside OK in the Done box after Make firmware: it starts the image just made in MAME&apos;s window.</extracomment>
        <translation>Executar no emulador</translation>
    </message>
    <message>
        <source>Starts the image just made in MAME&apos;s GP32 emulator, in a window of its own.</source>
        <extracomment>What a screen reader says of the button &quot;Run in emulator&quot;, and its tooltip.</extracomment>
        <translation>Executa a imagem recém-criada no emulador de GP32 do MAME, em uma janela própria.</translation>
    </message>
    <message>
        <source>Starts the image just made in MAME&apos;s GP32 emulator, in a window of its own. %1</source>
        <extracomment>The same, after an image made with a stand-in bios; %1 says that the image holds one.</extracomment>
        <translation>Executa a imagem recém-criada no emulador de GP32 do MAME, em uma janela própria. %1</translation>
    </message>
    <message>
        <source>The image could not be run in the emulator.</source>
        <extracomment>A warning box&apos;s text when MAME cannot start or ends with a failure; MAME&apos;s last line follows below.</extracomment>
        <translation>Não foi possível executar a imagem no emulador.</translation>
    </message>
    <message>
        <source>This file name cannot be used</source>
        <translation>Este nome de arquivo não pode ser usado</translation>
    </message>
    <message>
        <source>%1 stands for a name whose bytes are not UTF-8, each shown as �, which the file dialog cannot give back. Drop the file onto its field or name it when you start flashwright, which keep its bytes, or give it a name in UTF-8.</source>
        <translation>%1 representa um nome cujos bytes não são UTF-8 (cada um exibido como �), e a caixa de diálogo de arquivo não consegue devolver esse nome. Arraste o arquivo para o campo ou indique-o ao iniciar o flashwright (as duas formas preservam os bytes do nome), ou dê a ele um nome em UTF-8.</translation>
    </message>
    <message>
        <source>Could not use %1: a space follows its closing quote, so its quotes count as part of the name, and no Windows name can hold a quote (code %2).</source>
        <translation>Não foi possível usar %1: há um espaço depois das aspas de fechamento, então as aspas contam como parte do nome, e o Windows não permite aspas em nomes (código %2).</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>a variável DISPLAY não está definida</translation>
    </message>
</context>
<context>
    <name>flashwright::window::TForm1</name>
    <message>
        <source>Bios to use :</source>
        <translation>BIOS a ser usado:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Firmware (gxb max size : 491516 bytes)</source>
        <extracomment>The English caption keeps the tool&apos;s ungrouped number; a translation writes it as its language groups digits (&quot;491 516&quot; in French).</extracomment>
        <translation>Firmware (tamanho máx. do gxb: 491.516&#xa0;bytes)</translation>
    </message>
    <message>
        <source>FW Splitter</source>
        <translation>Divisor de FW</translation>
    </message>
    <message>
        <source>FW Linker</source>
        <translation>Combinador de FW</translation>
    </message>
    <message>
        <source>Firmware to split (.bin) :</source>
        <translation>Firmware a ser dividido (.bin):</translation>
    </message>
    <message>
        <source>Destination bios file (.bin) :</source>
        <translation>Arquivo de BIOS de destino (.bin):</translation>
    </message>
    <message>
        <source>Destination firmware file (.gxb) :</source>
        <translation>Arquivo de firmware de destino (.gxb):</translation>
    </message>
    <message>
        <source>Split firmware</source>
        <translation>Dividir firmware</translation>
    </message>
    <message>
        <source>Make firmware</source>
        <translation>Criar firmware</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Bios file (*.bin)</source>
        <translation>Arquivo de BIOS (*.bin)</translation>
    </message>
    <message>
        <source>Gxb file (*.gxb)</source>
        <translation>Arquivo gxb (*.gxb)</translation>
    </message>
    <message>
        <source>Gp32 firmware (*.bin)</source>
        <translation>Firmware de GP32 (*.bin)</translation>
    </message>
    <message>
        <source>Firmware file (*.bin)</source>
        <translation>Arquivo de firmware (*.bin)</translation>
    </message>
    <message>
        <source>GXB file (*.gxb)</source>
        <translation>Arquivo GXB (*.gxb)</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Multi-Firmware Extractor</source>
        <translation>Extrator de multifirmware</translation>
    </message>
    <message>
        <source>Multi firmware to open :</source>
        <translation>Multifirmware a ser aberto:</translation>
    </message>
    <message>
        <source>Number of firmwares detected :</source>
        <translation>Número de firmwares detectados:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Extract firmwares</source>
        <translation>Extrair firmwares</translation>
    </message>
    <message>
        <source>by Flashwright</source>
        <translation>por Flashwright</translation>
    </message>
    <message>
        <source>Visit the author&apos;s web site for news</source>
        <translation>Visite o site do autor para ver as novidades</translation>
    </message>
    <message>
        <source>Gp32 executable (*.gxb)</source>
        <translation>Executável de GP32 (*.gxb)</translation>
    </message>
    <message>
        <source>Custom bios file</source>
        <translation>Arquivo de BIOS personalizado</translation>
    </message>
    <message>
        <source>Gxb file to link</source>
        <translation>Arquivo gxb a ser combinado</translation>
    </message>
    <message>
        <source>Firmware to split</source>
        <translation>Firmware a ser dividido</translation>
    </message>
    <message>
        <source>Destination bios file</source>
        <translation>Arquivo de BIOS de destino</translation>
    </message>
    <message>
        <source>Destination firmware file</source>
        <translation>Arquivo de firmware de destino</translation>
    </message>
    <message>
        <source>Multi firmware to open</source>
        <translation>Multifirmware a ser aberto</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Firmware image to write</source>
        <translation>Imagem de firmware a ser gravada</translation>
    </message>
</context>
</TS>
