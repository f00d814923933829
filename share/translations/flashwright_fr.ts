<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>Utilisation&#xa0;: flashwright [FICHIER...]
Ouvrir la fenêtre de Flashwright&#xa0;: Séparateur de FW, Extracteur multi-firmware
et Assembleur de FW. Chaque FICHIER va dans le champ qui lui convient&#xa0;: une
image firmware dans le Séparateur de FW, un gxb dans l&apos;Assembleur de FW, un
fichier bios à côté du dernier bouton de bios, tout autre fichier dans
l&apos;Extracteur multi-firmware, qui compte aussitôt ses firmwares. Un fichier dont
le champ a été pris par un fichier nommé avant lui est laissé de côté, et une
ligne le dit&#x202f;; après --, chaque argument est un fichier.

  -h, --help     afficher ceci et quitter
  -v, --version  afficher la version et quitter

flashwright-cli fait chaque travail sans fenêtre.
</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File Folder</source>
        <comment>Match Windows Explorer</comment>
        <translation>Dossier de fichiers</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>“%1”</source>
        <translation>«&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>Not used: %1</source>
        <translation>Écarté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Type or choose the gxb to put in the image in the field under %1, then click %2 again.</source>
        <translation>Tapez ou choisissez le gxb à mettre dans l&apos;image dans le champ sous %1, puis cliquez de nouveau sur %2.</translation>
    </message>
    <message>
        <source>A bios file is named beside the last bios button, but a built-in bios is checked. Check the last button to use that file; to use the built-in bios, empty the field, then check that bios again.</source>
        <translation>Un fichier bios est nommé à côté du dernier bouton de bios, mais un bios intégré est coché. Cochez le dernier bouton pour utiliser ce fichier&#x202f;; pour utiliser le bios intégré, videz le champ, puis cochez de nouveau ce bios.</translation>
    </message>
    <message>
        <source>The last bios button is checked, but no bios file is named beside it. Choose one with its %1 button, or check a built-in bios.</source>
        <translation>Le dernier bouton de bios est coché, mais aucun fichier bios n&apos;est nommé à côté. Choisissez-en un avec son bouton %1, ou cochez un bios intégré.</translation>
    </message>
    <message>
        <source>Stand-in bios</source>
        <translation>Bios de substitution</translation>
    </message>
    <message>
        <source>The built-in %1 slot holds Flashwright&apos;s stand-in, not a real bios.</source>
        <translation>L&apos;emplacement intégré %1 contient le bios de substitution de Flashwright, pas un vrai bios.</translation>
    </message>
    <message>
        <source>%1 Never flash an image made with it to a device. Make the image anyway?</source>
        <translation>%1 Ne flashez jamais sur une console une image créée avec lui. Créer l&apos;image quand même&#x202f;?</translation>
    </message>
    <message>
        <source>Your bios file: %1</source>
        <translation>Votre fichier bios&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Extraction stopped</source>
        <translation>Extraction arrêtée</translation>
    </message>
    <message>
        <source>No firmware to extract</source>
        <translation>Aucun firmware à extraire</translation>
    </message>
    <message>
        <source>The field %1 is empty.</source>
        <translation>Le champ %1 est vide.</translation>
    </message>
    <message>
        <source>Nothing written</source>
        <translation>Rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>The file cannot be read. %1</source>
        <translation>Le fichier ne peut pas être lu. %1</translation>
    </message>
    <message>
        <source>No file is there yet: it will be made.</source>
        <translation>Aucun fichier n&apos;est encore là&#xa0;: il sera créé.</translation>
    </message>
    <message>
        <source>flashwright: no display: %1; the window needs one (flashwright-cli works without)
</source>
        <translation>flashwright&#xa0;: pas d&apos;écran&#xa0;: %1&#x202f;; la fenêtre en a besoin (flashwright-cli s&apos;en passe)
</translation>
    </message>
    <message>
        <source>flashwright: unknown option &apos;%1&apos;; run &apos;flashwright --help&apos; for the options
</source>
        <translation>flashwright&#xa0;: option inconnue «&#x202f;%1&#x202f;»&#x202f;; lancez «&#x202f;flashwright --help&#x202f;» pour les options
</translation>
    </message>
    <message>
        <source>flashwright: %1 left out: the field &apos;%2&apos; holds %3, named before it</source>
        <translation>flashwright&#xa0;: %1 laissé de côté&#xa0;: le champ «&#x202f;%2&#x202f;» contient %3, nommé avant lui</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>browse button</comment>
        <extracomment>A browse button as a screen reader names it: its caption, then the title of the dialog it opens (&quot;Open: Firmware to split&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>count</comment>
        <extracomment>The count of firmwares as a screen reader reads it: what is counted (the label before it, without its colon), then the count (&quot;Number of firmwares detected: 3&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Chooses where to write the file of the field %1.</source>
        <translation>Choisit où écrire le fichier du champ %1.</translation>
    </message>
    <message>
        <source>Chooses the file for the field %1.</source>
        <translation>Choisit le fichier du champ %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>The error box&apos;s name for a screen reader, which says it first; %1 is the box&apos;s title.</extracomment>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Run in emulator</source>
        <extracomment>The button beside OK in the Done box after Make firmware: it starts the image just made in MAME&apos;s window.</extracomment>
        <translation>Lancer dans l&apos;émulateur</translation>
    </message>
    <message>
        <source>Starts the image just made in MAME&apos;s GP32 emulator, in a window of its own.</source>
        <extracomment>What a screen reader says of the button &quot;Run in emulator&quot;, and its tooltip.</extracomment>
        <translation>Lance l&apos;image qui vient d&apos;être créée dans l&apos;émulateur GP32 de MAME, dans sa propre fenêtre.</translation>
    </message>
    <message>
        <source>The image could not be run in the emulator.</source>
        <extracomment>A warning box&apos;s text when MAME cannot start or ends with a failure; MAME&apos;s last line follows below.</extracomment>
        <translation>L&apos;image n&apos;a pas pu être lancée dans l&apos;émulateur.</translation>
    </message>
    <message>
        <source>Starts the image just made in MAME&apos;s GP32 emulator, in a window of its own. %1</source>
        <extracomment>The same, after an image made with a stand-in bios; %1 says that the image holds one.</extracomment>
        <translation>Lance l&apos;image qui vient d&apos;être créée dans l&apos;émulateur GP32 de MAME, dans sa propre fenêtre. %1</translation>
    </message>
    <message>
        <source>This file name cannot be used</source>
        <translation>Ce nom de fichier ne peut pas être utilisé</translation>
    </message>
    <message>
        <source>%1 stands for a name whose bytes are not UTF-8, each shown as �, which the file dialog cannot give back. Drop the file onto its field or name it when you start flashwright, which keep its bytes, or give it a name in UTF-8.</source>
        <translation>%1 tient lieu d&apos;un nom dont les octets ne sont pas de l&apos;UTF-8, chacun affiché comme �, que la boîte de dialogue de fichiers ne peut pas rendre. Déposez le fichier sur son champ ou nommez-le au lancement de flashwright, qui gardent ses octets, ou donnez-lui un nom en UTF-8.</translation>
    </message>
    <message>
        <source>Could not use %1: a space follows its closing quote, so its quotes count as part of the name, and no Windows name can hold a quote (code %2).</source>
        <translation>Impossible d&apos;utiliser %1&#xa0;: un espace suit son guillemet fermant, si bien que ses guillemets comptent dans le nom, et aucun nom Windows ne peut contenir de guillemet (code %2).</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY n&apos;est pas défini</translation>
    </message>
</context>
<context>
    <name>flashwright::window::TForm1</name>
    <message>
        <source>Bios to use :</source>
        <translation>Bios à utiliser&#xa0;:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Firmware (gxb max size : 491516 bytes)</source>
        <extracomment>The English caption keeps the tool&apos;s ungrouped number; a translation writes it as its language groups digits (&quot;491 516&quot; in French).</extracomment>
        <translation>Firmware (taille max. du gxb&#xa0;: 491&#x202f;516&#xa0;octets)</translation>
    </message>
    <message>
        <source>FW Splitter</source>
        <translation>Séparateur de FW</translation>
    </message>
    <message>
        <source>FW Linker</source>
        <translation>Assembleur de FW</translation>
    </message>
    <message>
        <source>Firmware to split (.bin) :</source>
        <translation>Firmware à séparer (.bin)&#xa0;:</translation>
    </message>
    <message>
        <source>Destination bios file (.bin) :</source>
        <translation>Fichier bios de destination (.bin)&#xa0;:</translation>
    </message>
    <message>
        <source>Destination firmware file (.gxb) :</source>
        <translation>Fichier firmware de destination (.gxb)&#xa0;:</translation>
    </message>
    <message>
        <source>Split firmware</source>
        <translation>Séparer le firmware</translation>
    </message>
    <message>
        <source>Make firmware</source>
        <translation>Créer le firmware</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Bios file (*.bin)</source>
        <translation>Fichier bios (*.bin)</translation>
    </message>
    <message>
        <source>Gxb file (*.gxb)</source>
        <translation>Fichier gxb (*.gxb)</translation>
    </message>
    <message>
        <source>Gp32 firmware (*.bin)</source>
        <translation>Firmware Gp32 (*.bin)</translation>
    </message>
    <message>
        <source>Firmware file (*.bin)</source>
        <translation>Fichier firmware (*.bin)</translation>
    </message>
    <message>
        <source>GXB file (*.gxb)</source>
        <translation>Fichier GXB (*.gxb)</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Multi-Firmware Extractor</source>
        <translation>Extracteur multi-firmware</translation>
    </message>
    <message>
        <source>Multi firmware to open :</source>
        <translation>Multi-firmware à ouvrir&#xa0;:</translation>
    </message>
    <message>
        <source>Number of firmwares detected :</source>
        <translation>Nombre de firmwares détectés&#xa0;:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Extract firmwares</source>
        <translation>Extraire les firmwares</translation>
    </message>
    <message>
        <source>by Flashwright</source>
        <translation>par Flashwright</translation>
    </message>
    <message>
        <source>Visit the author&apos;s web site for news</source>
        <translation>Visitez le site de l&apos;auteur pour les nouveautés</translation>
    </message>
    <message>
        <source>Gp32 executable (*.gxb)</source>
        <translation>Exécutable Gp32 (*.gxb)</translation>
    </message>
    <message>
        <source>Custom bios file</source>
        <translation>Fichier bios personnel</translation>
    </message>
    <message>
        <source>Gxb file to link</source>
        <translation>Fichier gxb à assembler</translation>
    </message>
    <message>
        <source>Firmware to split</source>
        <translation>Firmware à séparer</translation>
    </message>
    <message>
        <source>Destination bios file</source>
        <translation>Fichier bios de destination</translation>
    </message>
    <message>
        <source>Destination firmware file</source>
        <translation>Fichier firmware de destination</translation>
    </message>
    <message>
        <source>Multi firmware to open</source>
        <translation>Multi-firmware à ouvrir</translation>
    </message>
    <message>
        <source>Firmware image to write</source>
        <translation>Image firmware à écrire</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
</TS>
