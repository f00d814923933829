<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Uso: flashwright [ARCHIVO...]
Abrir la ventana de Flashwright: Separador de FW, Extractor multifirmware y
Ensamblador de FW. Cada ARCHIVO va al campo que le corresponde: una imagen de
firmware al Separador de FW, un gxb al Ensamblador de FW, un archivo de bios
junto al último botón de bios, y cualquier otro archivo al Extractor
multifirmware, que cuenta enseguida sus firmwares. Un archivo cuyo campo ya
ocupó otro indicado antes se excluye, y una línea lo indica; después de --,
cada argumento es un archivo.

  -h, --help     mostrar esta ayuda y salir
  -v, --version  mostrar la versión y salir

flashwright-cli hace cada operación sin ventana.
</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File Folder</source>
        <comment>Match Windows Explorer</comment>
        <translation>Carpeta de archivos</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Not used: %1</source>
        <translation>Descartado: %1</translation>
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
        <source>Type or choose the gxb to put in the image in the field under %1, then click %2 again.</source>
        <translation>En el campo bajo %1, escriba o elija el gxb que poner en la imagen y luego vuelva a pulsar %2.</translation>
    </message>
    <message>
        <source>A bios file is named beside the last bios button, but a built-in bios is checked. Check the last button to use that file; to use the built-in bios, empty the field, then check that bios again.</source>
        <translation>Hay un archivo de bios indicado junto al último botón de bios, pero está marcada una bios integrada. Marque el último botón para usar ese archivo; para usar la bios integrada, vacíe el campo y vuelva a marcar esa bios.</translation>
    </message>
    <message>
        <source>The last bios button is checked, but no bios file is named beside it. Choose one with its %1 button, or check a built-in bios.</source>
        <translation>El último botón de bios está marcado, pero no hay ningún archivo de bios indicado a su lado. Elija uno con su botón %1 o marque una bios integrada.</translation>
    </message>
    <message>
        <source>Stand-in bios</source>
        <translation>Bios sustituta</translation>
    </message>
    <message>
        <source>The built-in %1 slot holds Flashwright&apos;s stand-in, not a real bios.</source>
        <translation>La ranura integrada %1 contiene la bios sustituta de Flashwright, no una bios real.</translation>
    </message>
    <message>
        <source>%1 Never flash an image made with it to a device. Make the image anyway?</source>
        <translation>%1 Nunca grabe en una consola una imagen creada con ella. ¿Crear la imagen de todos modos?</translation>
    </message>
    <message>
        <source>Your bios file: %1</source>
        <translation>Su archivo de bios: %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Extraction stopped</source>
        <translation>Extracción detenida</translation>
    </message>
    <message>
        <source>No firmware to extract</source>
        <translation>No hay ningún firmware que extraer</translation>
    </message>
    <message>
        <source>The field %1 is empty.</source>
        <translation>El campo %1 está vacío.</translation>
    </message>
    <message>
        <source>Nothing written</source>
        <translation>No se escribió nada</translation>
    </message>
    <message>
        <source>The file cannot be read. %1</source>
        <translation>No se puede leer el archivo. %1</translation>
    </message>
    <message>
        <source>No file is there yet: it will be made.</source>
        <translation>Todavía no existe el archivo: se creará.</translation>
    </message>
    <message>
        <source>flashwright: no display: %1; the window needs one (flashwright-cli works without)
</source>
        <translation>flashwright: no hay pantalla: %1; la ventana la necesita (flashwright-cli funciona sin ella)
</translation>
    </message>
    <message>
        <source>flashwright: unknown option &apos;%1&apos;; run &apos;flashwright --help&apos; for the options
</source>
        <translation>flashwright: opción desconocida «%1»; ejecute «flashwright --help» para ver las opciones
</translation>
    </message>
    <message>
        <source>flashwright: %1 left out: the field &apos;%2&apos; holds %3, named before it</source>
        <translation>flashwright: %1 excluido: el campo «%2» contiene %3, indicado antes</translation>
    </message>
    <message>
        <source>Chooses where to write the file of the field %1.</source>
        <translation>Elige dónde escribir el archivo del campo %1.</translation>
    </message>
    <message>
        <source>Chooses the file for the field %1.</source>
        <translation>Elige el archivo del campo %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>The error box&apos;s name for a screen reader, which says it first; %1 is the box&apos;s title.</extracomment>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Run in emulator</source>
        <extracomment>The button beside OK in the Done box after Make firmware: it starts the image just made in MAME&apos;s window.</extracomment>
        <translation>Ejecutar en el emulador</translation>
    </message>
    <message>
        <source>Starts the image just made in MAME&apos;s GP32 emulator, in a window of its own.</source>
        <extracomment>What a screen reader says of the button &quot;Run in emulator&quot;, and its tooltip.</extracomment>
        <translation>Ejecuta la imagen recién creada en el emulador de GP32 de MAME, en una ventana propia.</translation>
    </message>
    <message>
        <source>Starts the image just made in MAME&apos;s GP32 emulator, in a window of its own. %1</source>
        <extracomment>The same, after an image made with a stand-in bios; %1 says that the image holds one.</extracomment>
        <translation>Ejecuta la imagen recién creada en el emulador de GP32 de MAME, en una ventana propia. %1</translation>
    </message>
    <message>
        <source>The image could not be run in the emulator.</source>
        <extracomment>A warning box&apos;s text when MAME cannot start or ends with a failure; MAME&apos;s last line follows below.</extracomment>
        <translation>No se pudo ejecutar la imagen en el emulador.</translation>
    </message>
    <message>
        <source>This file name cannot be used</source>
        <translation>No se puede usar este nombre de archivo</translation>
    </message>
    <message>
        <source>%1 stands for a name whose bytes are not UTF-8, each shown as �, which the file dialog cannot give back. Drop the file onto its field or name it when you start flashwright, which keep its bytes, or give it a name in UTF-8.</source>
        <translation>%1 representa un nombre cuyos bytes no son UTF-8, cada uno mostrado como �, que el diálogo de archivos no puede devolver. Arrastre el archivo a su campo o indíquelo al iniciar flashwright, dos formas que conservan sus bytes, o póngale un nombre en UTF-8.</translation>
    </message>
    <message>
        <source>Could not use %1: a space follows its closing quote, so its quotes count as part of the name, and no Windows name can hold a quote (code %2).</source>
        <translation>No se pudo usar %1: después de las comillas de cierre hay un espacio, así que las comillas cuentan como parte del nombre, y Windows no permite comillas en los nombres (código %2).</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY no está definida</translation>
    </message>
</context>
<context>
    <name>flashwright::window::TForm1</name>
    <message>
        <source>Bios to use :</source>
        <translation>Bios que usar:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Firmware (gxb max size : 491516 bytes)</source>
        <extracomment>The English caption keeps the tool&apos;s ungrouped number; a translation writes it as its language groups digits (&quot;491 516&quot; in French).</extracomment>
        <translation>Firmware (tamaño máx. del gxb: 491.516&#xa0;bytes)</translation>
    </message>
    <message>
        <source>FW Splitter</source>
        <translation>Separador de FW</translation>
    </message>
    <message>
        <source>FW Linker</source>
        <translation>Ensamblador de FW</translation>
    </message>
    <message>
        <source>Firmware to split (.bin) :</source>
        <translation>Firmware que separar (.bin):</translation>
    </message>
    <message>
        <source>Destination bios file (.bin) :</source>
        <translation>Archivo de bios de destino (.bin):</translation>
    </message>
    <message>
        <source>Destination firmware file (.gxb) :</source>
        <translation>Archivo de firmware de destino (.gxb):</translation>
    </message>
    <message>
        <source>Split firmware</source>
        <translation>Separar firmware</translation>
    </message>
    <message>
        <source>Make firmware</source>
        <translation>Crear firmware</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Bios file (*.bin)</source>
        <translation>Archivo de bios (*.bin)</translation>
    </message>
    <message>
        <source>Gxb file (*.gxb)</source>
        <translation>Archivo gxb (*.gxb)</translation>
    </message>
    <message>
        <source>Gp32 firmware (*.bin)</source>
        <translation>Firmware de Gp32 (*.bin)</translation>
    </message>
    <message>
        <source>Firmware file (*.bin)</source>
        <translation>Archivo de firmware (*.bin)</translation>
    </message>
    <message>
        <source>GXB file (*.gxb)</source>
        <translation>Archivo GXB (*.gxb)</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Multi-Firmware Extractor</source>
        <translation>Extractor multifirmware</translation>
    </message>
    <message>
        <source>Multi firmware to open :</source>
        <translation>Multifirmware que abrir:</translation>
    </message>
    <message>
        <source>Number of firmwares detected :</source>
        <translation>Número de firmwares detectados:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Extract firmwares</source>
        <translation>Extraer firmwares</translation>
    </message>
    <message>
        <source>by Flashwright</source>
        <translation>por Flashwright</translation>
    </message>
    <message>
        <source>Visit the author&apos;s web site for news</source>
        <translation>Visite el sitio web del autor para ver las novedades</translation>
    </message>
    <message>
        <source>Gp32 executable (*.gxb)</source>
        <translation>Ejecutable de Gp32 (*.gxb)</translation>
    </message>
    <message>
        <source>Custom bios file</source>
        <translation>Archivo de bios propio</translation>
    </message>
    <message>
        <source>Gxb file to link</source>
        <translation>Archivo gxb que ensamblar</translation>
    </message>
    <message>
        <source>Firmware to split</source>
        <translation>Firmware que separar</translation>
    </message>
    <message>
        <source>Destination bios file</source>
        <translation>Archivo de bios de destino</translation>
    </message>
    <message>
        <source>Destination firmware file</source>
        <translation>Archivo de firmware de destino</translation>
    </message>
    <message>
        <source>Multi firmware to open</source>
        <translation>Multifirmware que abrir</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Firmware image to write</source>
        <translation>Imagen de firmware que escribir</translation>
    </message>
</context>
</TS>
