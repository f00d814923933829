; The installer's and the uninstaller's own words in French; en.nsh says how this file is made.
; As po/fr.glossary.md says: a no-break space (U+00A0) before ':', a narrow one (U+202F)
; before ';' and '?'.
!insertmacro MUI_LANGUAGE "French"

; The title bar of the installer's window.
LangString Caption ${LANG_FRENCH} "Installation de ${PRODUCT} ${VERSION}"
; The first page, below its title.
LangString Welcome ${LANG_FRENCH} "L'installation va installer $(^NameDA), version ${VERSION}, pour vous seul, dans un dossier à vous : elle ne demande aucun droit d'administrateur. Une version plus ancienne est remplacée ; vos emplacements de bios et vos réglages sont gardés.$\r$\n$\r$\nCliquez sur Suivant pour continuer."
; The licence page: its title, and the line below it, at the top of the window.
LangString LicenceTitle ${LANG_FRENCH} "Licence"
LangString LicenceSubtitle ${LANG_FRENCH} "Veuillez lire la licence de $(^NameDA)."
; The licence page: the line above the licence, and the one below it (the licence asks for
; no agreement, so the button below is Next).
LangString LicenceTop ${LANG_FRENCH} "Les licences de ses bibliothèques sont dans THIRD-PARTY.txt, installé avec lui."
LangString LicenceBottom ${LANG_FRENCH} "La licence ne demande aucune acceptation. Cliquez sur Suivant pour continuer."
; The components page: the one choice, unticked at first, below the program itself.
LangString OnPath ${LANG_FRENCH} "Ligne de commande (flashwright-cli) dans mon PATH"
; The last page: the tick box that starts the window when Setup closes.
LangString StartProgram ${LANG_FRENCH} "Lancer $(^NameDA)"
; The Start menu shortcut's description, shown when the pointer rests on it.
LangString Shortcut ${LANG_FRENCH} "Séparer, assembler et extraire des firmwares GP32"
; The installing page: the line shown while the version installed before is removed.
LangString RemovingOld ${LANG_FRENCH} "Retrait de la version installée avant"
; A box, and a line of the installing page, when PATH cannot take one more folder (it would
; be longer than Windows allows, or it is not text). $INSTDIR: the folder installed to.
LangString PathTooLong ${LANG_FRENCH} "Votre PATH est trop long pour être changé sans risque ; ajoutez-y $INSTDIR\bin vous-même"
; A box, and a line of the installing page, when Windows refused to change PATH.
LangString PathFailed ${LANG_FRENCH} "Votre PATH n'a pas pu être changé ; ajoutez-y $INSTDIR\bin vous-même"
; A line of the uninstaller's progress page, when Windows refused to change PATH.
LangString PathNotCleaned ${LANG_FRENCH} "Votre PATH n'a pas pu être changé ; retirez-en $INSTDIR\bin vous-même"
; A box with the buttons Retry and Cancel, shown by the installer and the uninstaller before
; they change anything, while Flashwright runs from the folder $Busy.
LangString CloseProgram ${LANG_FRENCH} "Flashwright est ouvert depuis $Busy. Fermez sa fenêtre, et tout flashwright-cli lancé depuis ce dossier, puis réessayez. Annuler laisse tout tel quel."
; A box with the buttons Yes and No, before the first page, when the version installed,
; $OldVersion, is newer than this one.
LangString Downgrade ${LANG_FRENCH} "$(^NameDA) $OldVersion est installé, plus récent que cette version, ${VERSION}. Le remplacer par cette version plus ancienne ?"
; The uninstaller's first page, above the folder it removes. $APPDATA: the user's roaming
; application data folder.
LangString UninstallKeeps ${LANG_FRENCH} "$(^NameDA) va être retiré du dossier ci-dessous. Vos emplacements de bios et vos réglages restent, dans $APPDATA\${PRODUCT} : ils sont à vous. Cliquez sur Désinstaller pour continuer."
; The uninstaller's first page: the caption beside the folder it removes (a short one: its
; room is a fifth of the page's width).
LangString UninstallFrom ${LANG_FRENCH} "Dossier :"
