<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <translation>Aufruf: flashwright [DATEI...]
Das Fenster von Flashwright öffnen: FW-Splitter, Multi-Firmware-Extraktor und
FW-Linker. Jede DATEI kommt in das Feld, zu dem sie passt: ein Firmware-Image in
den FW-Splitter, eine gxb-Datei in den FW-Linker, eine BIOS-Datei neben den
letzten BIOS-Knopf, jede andere Datei in den Multi-Firmware-Extraktor, der
sofort ihre Firmwares zählt. Eine Datei, deren Feld schon eine vor ihr genannte
Datei belegt hat, wird weggelassen, worauf eine Zeile hinweist; nach -- ist
jedes Argument eine Datei.

  -h, --help     diese Hilfe ausgeben und beenden
  -v, --version  die Version ausgeben und beenden

flashwright-cli erledigt jeden Vorgang ohne Fenster.
</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>File Folder</source>
        <comment>Match Windows Explorer</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Not used: %1</source>
        <translation>Nicht verwendet: %1</translation>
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
        <translation>Geben Sie die gxb-Datei, die ins Image kommt, in das Feld unter %1 ein oder wählen Sie sie aus, und klicken Sie dann erneut auf %2.</translation>
    </message>
    <message>
        <source>A bios file is named beside the last bios button, but a built-in bios is checked. Check the last button to use that file; to use the built-in bios, empty the field, then check that bios again.</source>
        <translation>Neben dem letzten BIOS-Knopf ist eine BIOS-Datei angegeben, aber ein eingebautes BIOS ist ausgewählt. Wählen Sie den letzten Knopf aus, um diese Datei zu verwenden; um das eingebaute BIOS zu verwenden, leeren Sie das Feld und wählen Sie dieses BIOS dann erneut aus.</translation>
    </message>
    <message>
        <source>The last bios button is checked, but no bios file is named beside it. Choose one with its %1 button, or check a built-in bios.</source>
        <translation>Der letzte BIOS-Knopf ist ausgewählt, aber daneben ist keine BIOS-Datei angegeben. Wählen Sie mit dem Knopf %1 daneben eine aus oder wählen Sie ein eingebautes BIOS aus.</translation>
    </message>
    <message>
        <source>Stand-in bios</source>
        <translation>Platzhalter-BIOS</translation>
    </message>
    <message>
        <source>The built-in %1 slot holds Flashwright&apos;s stand-in, not a real bios.</source>
        <translation>Der eingebaute Slot %1 enthält das Platzhalter-BIOS von Flashwright, kein echtes BIOS.</translation>
    </message>
    <message>
        <source>%1 Never flash an image made with it to a device. Make the image anyway?</source>
        <translation>%1 Flashen Sie ein damit erstelltes Image nie auf ein Gerät. Das Image trotzdem erstellen?</translation>
    </message>
    <message>
        <source>Your bios file: %1</source>
        <translation>Ihre BIOS-Datei: %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Extraction stopped</source>
        <translation>Extraktion abgebrochen</translation>
    </message>
    <message>
        <source>No firmware to extract</source>
        <translation>Keine Firmware zum Extrahieren</translation>
    </message>
    <message>
        <source>The field %1 is empty.</source>
        <translation>Das Feld %1 ist leer.</translation>
    </message>
    <message>
        <source>Nothing written</source>
        <translation>Nichts geschrieben</translation>
    </message>
    <message>
        <source>The file cannot be read. %1</source>
        <translation>Die Datei kann nicht gelesen werden. %1</translation>
    </message>
    <message>
        <source>No file is there yet: it will be made.</source>
        <translation>Noch keine Datei vorhanden: Sie wird erstellt.</translation>
    </message>
    <message>
        <source>flashwright: no display: %1; the window needs one (flashwright-cli works without)
</source>
        <translation>flashwright: keine Anzeige: %1; das Fenster braucht eine (flashwright-cli kommt ohne aus)
</translation>
    </message>
    <message>
        <source>flashwright: unknown option &apos;%1&apos;; run &apos;flashwright --help&apos; for the options
</source>
        <translation>flashwright: unbekannte Option „%1“; „flashwright --help“ zeigt die Optionen
</translation>
    </message>
    <message>
        <source>flashwright: %1 left out: the field &apos;%2&apos; holds %3, named before it</source>
        <translation>flashwright: %1 weggelassen: das Feld „%2“ enthält bereits die zuvor genannte Datei %3</translation>
    </message>
    <message>
        <source>Chooses where to write the file of the field %1.</source>
        <translation>Wählt, wohin die Datei des Felds %1 geschrieben wird.</translation>
    </message>
    <message>
        <source>Chooses the file for the field %1.</source>
        <translation>Wählt die Datei für das Feld %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>The error box&apos;s name for a screen reader, which says it first; %1 is the box&apos;s title.</extracomment>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Run in emulator</source>
        <extracomment>The button beside OK in the Done box after Make firmware: it starts the image just made in MAME&apos;s window.</extracomment>
        <translation>Im Emulator ausführen</translation>
    </message>
    <message>
        <source>Starts the image just made in MAME&apos;s GP32 emulator, in a window of its own.</source>
        <extracomment>What a screen reader says of the button &quot;Run in emulator&quot;, and its tooltip.</extracomment>
        <translation>Führt das soeben erstellte Image im GP32-Emulator von MAME in einem eigenen Fenster aus.</translation>
    </message>
    <message>
        <source>Starts the image just made in MAME&apos;s GP32 emulator, in a window of its own. %1</source>
        <extracomment>The same, after an image made with a stand-in bios; %1 says that the image holds one.</extracomment>
        <translation>Führt das soeben erstellte Image im GP32-Emulator von MAME in einem eigenen Fenster aus. %1</translation>
    </message>
    <message>
        <source>The image could not be run in the emulator.</source>
        <extracomment>A warning box&apos;s text when MAME cannot start or ends with a failure; MAME&apos;s last line follows below.</extracomment>
        <translation>Das Image konnte im Emulator nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>This file name cannot be used</source>
        <translation>Dieser Dateiname kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>%1 stands for a name whose bytes are not UTF-8, each shown as �, which the file dialog cannot give back. Drop the file onto its field or name it when you start flashwright, which keep its bytes, or give it a name in UTF-8.</source>
        <translation>%1 steht für einen Namen, dessen Bytes kein UTF-8 sind, jedes als � angezeigt, und den der Dateidialog nicht zurückgeben kann. Ziehen Sie die Datei auf ihr Feld oder nennen Sie sie beim Start von flashwright, was ihre Bytes bewahrt, oder geben Sie ihr einen Namen in UTF-8.</translation>
    </message>
    <message>
        <source>Could not use %1: a space follows its closing quote, so its quotes count as part of the name, and no Windows name can hold a quote (code %2).</source>
        <translation>%1 konnte nicht verwendet werden: Auf das schließende Anführungszeichen folgt ein Leerzeichen, daher zählen die Anführungszeichen zum Namen, und Windows erlaubt in Namen keine Anführungszeichen (Code %2).</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
</context>
<context>
    <name>flashwright::window::TForm1</name>
    <message>
        <source>Bios to use :</source>
        <translation>Zu verwendendes BIOS:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Firmware (gxb max size : 491516 bytes)</source>
        <extracomment>The English caption keeps the tool&apos;s ungrouped number; a translation writes it as its language groups digits (&quot;491 516&quot; in French).</extracomment>
        <translation>Firmware (gxb-Größe max. 491.516&#xa0;Bytes)</translation>
    </message>
    <message>
        <source>FW Splitter</source>
        <translation>FW-Splitter</translation>
    </message>
    <message>
        <source>FW Linker</source>
        <translation>FW-Linker</translation>
    </message>
    <message>
        <source>Firmware to split (.bin) :</source>
        <translation>Aufzuteilende Firmware (.bin):</translation>
    </message>
    <message>
        <source>Destination bios file (.bin) :</source>
        <translation>Ziel-BIOS-Datei (.bin):</translation>
    </message>
    <message>
        <source>Destination firmware file (.gxb) :</source>
        <translation>Ziel-Firmware-Datei (.gxb):</translation>
    </message>
    <message>
        <source>Split firmware</source>
        <translation>Firmware aufteilen</translation>
    </message>
    <message>
        <source>Make firmware</source>
        <translation>Firmware erstellen</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Bios file (*.bin)</source>
        <translation>BIOS-Datei (*.bin)</translation>
    </message>
    <message>
        <source>Gxb file (*.gxb)</source>
        <translation>gxb-Datei (*.gxb)</translation>
    </message>
    <message>
        <source>Gp32 firmware (*.bin)</source>
        <translation>GP32-Firmware (*.bin)</translation>
    </message>
    <message>
        <source>Firmware file (*.bin)</source>
        <translation>Firmware-Datei (*.bin)</translation>
    </message>
    <message>
        <source>GXB file (*.gxb)</source>
        <translation>gxb-Datei (*.gxb)</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Multi-Firmware Extractor</source>
        <translation>Multi-Firmware-Extraktor</translation>
    </message>
    <message>
        <source>Multi firmware to open :</source>
        <translation>Zu öffnende Multi-Firmware:</translation>
    </message>
    <message>
        <source>Number of firmwares detected :</source>
        <translation>Anzahl gefundener Firmwares:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Extract firmwares</source>
        <translation>Firmwares extrahieren</translation>
    </message>
    <message>
        <source>by Flashwright</source>
        <translation>von Flashwright</translation>
    </message>
    <message>
        <source>Visit the author&apos;s web site for news</source>
        <translation>Neuigkeiten auf der Website des Autors</translation>
    </message>
    <message>
        <source>Gp32 executable (*.gxb)</source>
        <translation>Ausführbare GP32-Datei (*.gxb)</translation>
    </message>
    <message>
        <source>Custom bios file</source>
        <translation>Eigene BIOS-Datei</translation>
    </message>
    <message>
        <source>Gxb file to link</source>
        <translation>Zusammenzufügende gxb-Datei</translation>
    </message>
    <message>
        <source>Firmware to split</source>
        <translation>Aufzuteilende Firmware</translation>
    </message>
    <message>
        <source>Destination bios file</source>
        <translation>Ziel-BIOS-Datei</translation>
    </message>
    <message>
        <source>Destination firmware file</source>
        <translation>Ziel-Firmware-Datei</translation>
    </message>
    <message>
        <source>Multi firmware to open</source>
        <translation>Zu öffnende Multi-Firmware</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Firmware image to write</source>
        <translation>Zu schreibendes Firmware-Image</translation>
    </message>
</context>
</TS>
