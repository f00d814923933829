<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
        <translation>Uso: flashwright [FILE...]
Aprire la finestra di Flashwright: Divisione FW, Estrazione multi-firmware e
Assemblaggio FW. Ogni FILE va nel campo adatto: un&apos;immagine firmware in
Divisione FW, un gxb in Assemblaggio FW, un file BIOS accanto all&apos;ultimo
pulsante BIOS, qualsiasi altro file in Estrazione multi-firmware, che ne conta
subito i firmware. Un file il cui campo è già preso da un file indicato prima
viene omesso, con una riga che lo segnala; dopo --, ogni argomento è un file.

  -h, --help     mostrare questo aiuto e uscire
  -v, --version  mostrare la versione e uscire

flashwright-cli esegue ogni operazione senza finestra.
</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>File Folder</source>
        <comment>Match Windows Explorer</comment>
        <translation>Cartella di file</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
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
        <translation>Scartato: %1</translation>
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
        <translation>Sceglie dove scrivere il file del campo %1.</translation>
    </message>
    <message>
        <source>Chooses the file for the field %1.</source>
        <translation>Sceglie il file del campo %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>The error box&apos;s name for a screen reader, which says it first; %1 is the box&apos;s title.</extracomment>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Type or choose the gxb to put in the image in the field under %1, then click %2 again.</source>
        <translation>Nel campo sotto %1, digitare o scegliere il gxb da mettere nell&apos;immagine, poi fare di nuovo clic su %2.</translation>
    </message>
    <message>
        <source>A bios file is named beside the last bios button, but a built-in bios is checked. Check the last button to use that file; to use the built-in bios, empty the field, then check that bios again.</source>
        <translation>Accanto all&apos;ultimo pulsante BIOS è indicato un file BIOS, ma è selezionato un BIOS integrato. Selezionare l&apos;ultimo pulsante per usare quel file; per usare il BIOS integrato, svuotare il campo, poi selezionare di nuovo quel BIOS.</translation>
    </message>
    <message>
        <source>The last bios button is checked, but no bios file is named beside it. Choose one with its %1 button, or check a built-in bios.</source>
        <translation>L&apos;ultimo pulsante BIOS è selezionato, ma accanto non è indicato alcun file BIOS. Sceglierne uno con il suo pulsante %1, o selezionare un BIOS integrato.</translation>
    </message>
    <message>
        <source>Stand-in bios</source>
        <translation>BIOS sostitutivo</translation>
    </message>
    <message>
        <source>The built-in %1 slot holds Flashwright&apos;s stand-in, not a real bios.</source>
        <translation>Lo slot integrato %1 contiene il BIOS sostitutivo di Flashwright, non un vero BIOS.</translation>
    </message>
    <message>
        <source>%1 Never flash an image made with it to a device. Make the image anyway?</source>
        <translation>%1 Non scrivere mai nella memoria flash di una console un&apos;immagine creata con esso. Creare comunque l&apos;immagine?</translation>
    </message>
    <message>
        <source>Your bios file: %1</source>
        <translation>File BIOS personale: %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Extraction stopped</source>
        <translation>Estrazione interrotta</translation>
    </message>
    <message>
        <source>No firmware to extract</source>
        <translation>Nessun firmware da estrarre</translation>
    </message>
    <message>
        <source>The field %1 is empty.</source>
        <translation>Il campo %1 è vuoto.</translation>
    </message>
    <message>
        <source>Nothing written</source>
        <translation>Non è stato scritto nulla</translation>
    </message>
    <message>
        <source>The file cannot be read. %1</source>
        <translation>Impossibile leggere il file. %1</translation>
    </message>
    <message>
        <source>No file is there yet: it will be made.</source>
        <translation>Il file non esiste ancora: verrà creato.</translation>
    </message>
    <message>
        <source>flashwright: no display: %1; the window needs one (flashwright-cli works without)
</source>
        <translation>flashwright: nessun display: %1; la finestra ne ha bisogno (flashwright-cli ne fa a meno)
</translation>
    </message>
    <message>
        <source>flashwright: unknown option &apos;%1&apos;; run &apos;flashwright --help&apos; for the options
</source>
        <translation>flashwright: opzione sconosciuta «%1»; eseguire «flashwright --help» per conoscere le opzioni
</translation>
    </message>
    <message>
        <source>flashwright: %1 left out: the field &apos;%2&apos; holds %3, named before it</source>
        <translation>flashwright: %1 omesso: il campo «%2» contiene %3, indicato prima</translation>
    </message>
    <message>
        <source>Run in emulator</source>
        <extracomment>The button beside OK in the Done box after Make firmware: it starts the image just made in MAME&apos;s window.</extracomment>
        <translation>Esegui nell&apos;emulatore</translation>
    </message>
    <message>
        <source>Starts the image just made in MAME&apos;s GP32 emulator, in a window of its own.</source>
        <extracomment>What a screen reader says of the button &quot;Run in emulator&quot;, and its tooltip.</extracomment>
        <translation>Esegue l&apos;immagine appena creata nell&apos;emulatore GP32 di MAME, in una finestra a sé.</translation>
    </message>
    <message>
        <source>Starts the image just made in MAME&apos;s GP32 emulator, in a window of its own. %1</source>
        <extracomment>The same, after an image made with a stand-in bios; %1 says that the image holds one.</extracomment>
        <translation>Esegue l&apos;immagine appena creata nell&apos;emulatore GP32 di MAME, in una finestra a sé. %1</translation>
    </message>
    <message>
        <source>The image could not be run in the emulator.</source>
        <extracomment>A warning box&apos;s text when MAME cannot start or ends with a failure; MAME&apos;s last line follows below.</extracomment>
        <translation>Impossibile eseguire l&apos;immagine nell&apos;emulatore.</translation>
    </message>
    <message>
        <source>This file name cannot be used</source>
        <translation>Questo nome di file non si può usare</translation>
    </message>
    <message>
        <source>%1 stands for a name whose bytes are not UTF-8, each shown as �, which the file dialog cannot give back. Drop the file onto its field or name it when you start flashwright, which keep its bytes, or give it a name in UTF-8.</source>
        <translation>%1 sta per un nome i cui byte non sono UTF-8, ciascuno mostrato come �, che la finestra di dialogo dei file non può restituire. Trascinare il file sul suo campo o indicarlo all&apos;avvio di flashwright, che ne conservano i byte, oppure dargli un nome in UTF-8.</translation>
    </message>
    <message>
        <source>Could not use %1: a space follows its closing quote, so its quotes count as part of the name, and no Windows name can hold a quote (code %2).</source>
        <translation>Impossibile usare %1: dopo le virgolette di chiusura c&apos;è uno spazio, quindi le virgolette contano come parte del nome, e Windows non ammette virgolette nei nomi (codice %2).</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY non è impostata</translation>
    </message>
</context>
<context>
    <name>flashwright::window::TForm1</name>
    <message>
        <source>Bios to use :</source>
        <translation>BIOS da usare:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Firmware (gxb max size : 491516 bytes)</source>
        <extracomment>The English caption keeps the tool&apos;s ungrouped number; a translation writes it as its language groups digits (&quot;491 516&quot; in French).</extracomment>
        <translation>Firmware (dimensione max. del gxb: 491.516&#xa0;byte)</translation>
    </message>
    <message>
        <source>FW Splitter</source>
        <translation>Divisione FW</translation>
    </message>
    <message>
        <source>FW Linker</source>
        <translation>Assemblaggio FW</translation>
    </message>
    <message>
        <source>Firmware to split (.bin) :</source>
        <translation>Firmware da dividere (.bin):</translation>
    </message>
    <message>
        <source>Destination bios file (.bin) :</source>
        <translation>File BIOS di destinazione (.bin):</translation>
    </message>
    <message>
        <source>Destination firmware file (.gxb) :</source>
        <translation>File firmware di destinazione (.gxb):</translation>
    </message>
    <message>
        <source>Split firmware</source>
        <translation>Dividi firmware</translation>
    </message>
    <message>
        <source>Make firmware</source>
        <translation>Crea firmware</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Bios file (*.bin)</source>
        <translation>File BIOS (*.bin)</translation>
    </message>
    <message>
        <source>Gxb file (*.gxb)</source>
        <translation>File gxb (*.gxb)</translation>
    </message>
    <message>
        <source>Gp32 firmware (*.bin)</source>
        <translation>Firmware Gp32 (*.bin)</translation>
    </message>
    <message>
        <source>Firmware file (*.bin)</source>
        <translation>File firmware (*.bin)</translation>
    </message>
    <message>
        <source>GXB file (*.gxb)</source>
        <translation>File GXB (*.gxb)</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Multi-Firmware Extractor</source>
        <translation>Estrazione multi-firmware</translation>
    </message>
    <message>
        <source>Multi firmware to open :</source>
        <translation>Multi-firmware da aprire:</translation>
    </message>
    <message>
        <source>Number of firmwares detected :</source>
        <translation>Numero di firmware rilevati:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Extract firmwares</source>
        <translation>Estrai firmware</translation>
    </message>
    <message>
        <source>by Flashwright</source>
        <translation>di Flashwright</translation>
    </message>
    <message>
        <source>Visit the author&apos;s web site for news</source>
        <translation>Visitare il sito web dell&apos;autore per le novità</translation>
    </message>
    <message>
        <source>Gp32 executable (*.gxb)</source>
        <translation>Eseguibile Gp32 (*.gxb)</translation>
    </message>
    <message>
        <source>Custom bios file</source>
        <translation>File BIOS personalizzato</translation>
    </message>
    <message>
        <source>Gxb file to link</source>
        <translation>File gxb da assemblare</translation>
    </message>
    <message>
        <source>Firmware to split</source>
        <translation>Firmware da dividere</translation>
    </message>
    <message>
        <source>Destination bios file</source>
        <translation>File BIOS di destinazione</translation>
    </message>
    <message>
        <source>Destination firmware file</source>
        <translation>File firmware di destinazione</translation>
    </message>
    <message>
        <source>Multi firmware to open</source>
        <translation>Multi-firmware da aprire</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Firmware image to write</source>
        <translation>Immagine firmware da scrivere</translation>
    </message>
</context>
</TS>
