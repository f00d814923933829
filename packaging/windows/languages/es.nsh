; The installer's and the uninstaller's own words in Spanish; en.nsh says how this file is made.
!insertmacro MUI_LANGUAGE "Spanish"

; The title bar of the installer's window.
LangString Caption ${LANG_SPANISH} "Instalación de ${PRODUCT} ${VERSION}"
; The first page, below its title.
LangString Welcome ${LANG_SPANISH} "Se instalará $(^NameDA), versión ${VERSION}, solo para usted, en una carpeta suya: no hacen falta derechos de administrador. Si hay una versión anterior, se reemplazará; sus ranuras de bios y su configuración se conservarán.$\r$\n$\r$\nPulse Siguiente para continuar."
; The licence page: its title, and the line below it, at the top of the window.
LangString LicenceTitle ${LANG_SPANISH} "Licencia"
LangString LicenceSubtitle ${LANG_SPANISH} "Lea la licencia de $(^NameDA)."
; The licence page: the line above the licence, and the one below it (the licence asks for
; no agreement, so the button below is Next).
LangString LicenceTop ${LANG_SPANISH} "Las licencias de las bibliotecas incluidas están en el archivo THIRD-PARTY.txt."
LangString LicenceBottom ${LANG_SPANISH} "La licencia no pide ninguna aceptación. Pulse Siguiente para continuar."
; The components page: the one choice, unticked at first, below the program itself.
LangString OnPath ${LANG_SPANISH} "Añadir la línea de comandos (flashwright-cli) a mi PATH"
; The last page: the tick box that starts the window when Setup closes.
LangString StartProgram ${LANG_SPANISH} "Iniciar $(^NameDA)"
; The Start menu shortcut's description, shown when the pointer rests on it.
LangString Shortcut ${LANG_SPANISH} "Separar, ensamblar y extraer firmwares de GP32"
; The installing page: the line shown while the version installed before is removed.
LangString RemovingOld ${LANG_SPANISH} "Eliminando la versión instalada anteriormente"
; A box, and a line of the installing page, when PATH cannot take one more folder (it would
; be longer than Windows allows, or it is not text). $INSTDIR: the folder installed to.
LangString PathTooLong ${LANG_SPANISH} "Su PATH es demasiado largo para cambiarlo sin riesgo; añada $INSTDIR\bin a mano"
; A box, and a line of the installing page, when Windows refused to change PATH.
LangString PathFailed ${LANG_SPANISH} "No se pudo cambiar su PATH; añada $INSTDIR\bin a mano"
; A line of the uninstaller's progress page, when Windows refused to change PATH.
LangString PathNotCleaned ${LANG_SPANISH} "No se pudo cambiar su PATH; quite $INSTDIR\bin de él a mano"
; A box with the buttons Retry and Cancel, shown by the installer and the uninstaller before
; they change anything, while Flashwright runs from the folder $Busy.
LangString CloseProgram ${LANG_SPANISH} "Flashwright se está ejecutando desde $Busy. Cierre su ventana y cualquier flashwright-cli iniciado desde esa carpeta, y luego pulse Reintentar. Cancelar lo deja todo como está."
; A box with the buttons Yes and No, before the first page, when the version installed,
; $OldVersion, is newer than this one.
LangString Downgrade ${LANG_SPANISH} "Está instalado $(^NameDA) $OldVersion, que es más reciente que esta versión, ${VERSION}. ¿Reemplazarlo por esta versión más antigua?"
; The uninstaller's first page, above the folder it removes. $APPDATA: the user's roaming
; application data folder.
LangString UninstallKeeps ${LANG_SPANISH} "$(^NameDA) se eliminará de la carpeta de abajo. Sus ranuras de bios y su configuración se quedan en $APPDATA\${PRODUCT}: son suyas. Pulse Desinstalar para continuar."
; The uninstaller's first page: the caption beside the folder it removes (a short one: its
; room is a fifth of the page's width).
LangString UninstallFrom ${LANG_SPANISH} "Desinstalar de:"
