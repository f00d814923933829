; The installer's and the uninstaller's own words in German; en.nsh says how this file is made.
!insertmacro MUI_LANGUAGE "German"

; The title bar of the installer's window.
LangString Caption ${LANG_GERMAN} "Installation von ${PRODUCT} ${VERSION}"
; The first page, below its title.
LangString Welcome ${LANG_GERMAN} "Dieser Assistent installiert $(^NameDA), Version ${VERSION}, nur für Sie, in einen Ordner Ihres Benutzerkontos: Er braucht keine Administratorrechte. Eine ältere Version wird ersetzt; Ihre BIOS-Slots und Einstellungen bleiben erhalten.$\r$\n$\r$\nKlicken Sie auf Weiter, um fortzufahren."
; The licence page: its title, and the line below it, at the top of the window.
LangString LicenceTitle ${LANG_GERMAN} "Lizenz"
LangString LicenceSubtitle ${LANG_GERMAN} "Bitte lesen Sie die Lizenz von $(^NameDA)."
; The licence page: the line above the licence, and the one below it (the licence asks for
; no agreement, so the button below is Next).
LangString LicenceTop ${LANG_GERMAN} "Die Lizenzen der mitgelieferten Bibliotheken stehen in der Datei THIRD-PARTY.txt."
LangString LicenceBottom ${LANG_GERMAN} "Die Lizenz verlangt keine Zustimmung. Klicken Sie auf Weiter, um fortzufahren."
; The components page: the one choice, unticked at first, below the program itself.
LangString OnPath ${LANG_GERMAN} "Befehlszeile (flashwright-cli) in den PATH aufnehmen"
; The last page: the tick box that starts the window when Setup closes.
LangString StartProgram ${LANG_GERMAN} "$(^NameDA) starten"
; The Start menu shortcut's description, shown when the pointer rests on it.
LangString Shortcut ${LANG_GERMAN} "GP32-Firmware aufteilen, zusammenfügen und extrahieren"
; The installing page: the line shown while the version installed before is removed.
LangString RemovingOld ${LANG_GERMAN} "Die zuvor installierte Version wird entfernt"
; A box, and a line of the installing page, when PATH cannot take one more folder (it would
; be longer than Windows allows, or it is not text). $INSTDIR: the folder installed to.
LangString PathTooLong ${LANG_GERMAN} "Ihr PATH ist zu lang, um ihn gefahrlos zu ändern; fügen Sie $INSTDIR\bin selbst hinzu"
; A box, and a line of the installing page, when Windows refused to change PATH.
LangString PathFailed ${LANG_GERMAN} "Ihr PATH konnte nicht geändert werden; fügen Sie $INSTDIR\bin selbst hinzu"
; A line of the uninstaller's progress page, when Windows refused to change PATH.
LangString PathNotCleaned ${LANG_GERMAN} "Ihr PATH konnte nicht geändert werden; entfernen Sie $INSTDIR\bin selbst daraus"
; A box with the buttons Retry and Cancel, shown by the installer and the uninstaller before
; they change anything, while Flashwright runs from the folder $Busy.
LangString CloseProgram ${LANG_GERMAN} "Flashwright wird gerade aus $Busy ausgeführt. Schließen Sie sein Fenster und jedes aus diesem Ordner gestartete flashwright-cli und klicken Sie dann auf Wiederholen. Abbrechen lässt alles, wie es ist."
; A box with the buttons Yes and No, before the first page, when the version installed,
; $OldVersion, is newer than this one.
LangString Downgrade ${LANG_GERMAN} "$(^NameDA) $OldVersion ist installiert und neuer als diese Version, ${VERSION}. Durch diese ältere Version ersetzen?"
; The uninstaller's first page, above the folder it removes. $APPDATA: the user's roaming
; application data folder.
LangString UninstallKeeps ${LANG_GERMAN} "$(^NameDA) wird aus dem unten stehenden Ordner entfernt. Ihre BIOS-Slots und Einstellungen bleiben in $APPDATA\${PRODUCT} erhalten: Sie gehören Ihnen. Klicken Sie auf Deinstallieren, um fortzufahren."
; The uninstaller's first page: the caption beside the folder it removes (a short one: its
; room is a fifth of the page's width).
LangString UninstallFrom ${LANG_GERMAN} "Entfernen aus:"
