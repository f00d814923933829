; The installer's and the uninstaller's own words in Italian; en.nsh says how this file is made.
!insertmacro MUI_LANGUAGE "Italian"

; The title bar of the installer's window.
LangString Caption ${LANG_ITALIAN} "Installazione di ${PRODUCT} ${VERSION}"
; The first page, below its title.
LangString Welcome ${LANG_ITALIAN} "Verrà installato $(^NameDA), versione ${VERSION}, solo per l'utente corrente, in una cartella dell'utente: non servono diritti di amministratore. Una versione precedente viene sostituita; gli slot BIOS personali e le impostazioni vengono conservati.$\r$\n$\r$\nFare clic su Avanti per continuare."
; The licence page: its title, and the line below it, at the top of the window.
LangString LicenceTitle ${LANG_ITALIAN} "Licenza"
LangString LicenceSubtitle ${LANG_ITALIAN} "Leggere la licenza di $(^NameDA)."
; The licence page: the line above the licence, and the one below it (the licence asks for
; no agreement, so the button below is Next).
LangString LicenceTop ${LANG_ITALIAN} "Le licenze delle librerie incluse sono nel file THIRD-PARTY.txt."
LangString LicenceBottom ${LANG_ITALIAN} "La licenza non richiede alcuna accettazione. Fare clic su Avanti per continuare."
; The components page: the one choice, unticked at first, below the program itself.
LangString OnPath ${LANG_ITALIAN} "Riga di comando (flashwright-cli) nel PATH personale"
; The last page: the tick box that starts the window when Setup closes.
LangString StartProgram ${LANG_ITALIAN} "Avvia $(^NameDA)"
; The Start menu shortcut's description, shown when the pointer rests on it.
LangString Shortcut ${LANG_ITALIAN} "Dividere, assemblare ed estrarre firmware GP32"
; The installing page: the line shown while the version installed before is removed.
LangString RemovingOld ${LANG_ITALIAN} "Rimozione della versione installata in precedenza"
; A box, and a line of the installing page, when PATH cannot take one more folder (it would
; be longer than Windows allows, or it is not text). $INSTDIR: the folder installed to.
LangString PathTooLong ${LANG_ITALIAN} "Il PATH è troppo lungo per essere modificato senza rischi; aggiungere manualmente $INSTDIR\bin al PATH"
; A box, and a line of the installing page, when Windows refused to change PATH.
LangString PathFailed ${LANG_ITALIAN} "Impossibile modificare il PATH; aggiungere manualmente $INSTDIR\bin al PATH"
; A line of the uninstaller's progress page, when Windows refused to change PATH.
LangString PathNotCleaned ${LANG_ITALIAN} "Impossibile modificare il PATH; rimuovere manualmente $INSTDIR\bin dal PATH"
; A box with the buttons Retry and Cancel, shown by the installer and the uninstaller before
; they change anything, while Flashwright runs from the folder $Busy.
LangString CloseProgram ${LANG_ITALIAN} "Flashwright è in esecuzione dalla cartella $Busy. Chiuderne la finestra, e ogni flashwright-cli avviato da quella cartella, poi fare clic su Riprova. Annulla lascia tutto com'è."
; A box with the buttons Yes and No, before the first page, when the version installed,
; $OldVersion, is newer than this one.
LangString Downgrade ${LANG_ITALIAN} "È installato $(^NameDA) $OldVersion, più recente di questa versione, ${VERSION}. Sostituirlo con questa versione precedente?"
; The uninstaller's first page, above the folder it removes. $APPDATA: the user's roaming
; application data folder.
LangString UninstallKeeps ${LANG_ITALIAN} "$(^NameDA) verrà rimosso dalla cartella sottostante. Gli slot BIOS personali e le impostazioni restano in $APPDATA\${PRODUCT}: appartengono all'utente. Fare clic su Disinstalla per continuare."
; The uninstaller's first page: the caption beside the folder it removes (a short one: its
; room is a fifth of the page's width).
LangString UninstallFrom ${LANG_ITALIAN} "Rimozione da:"
