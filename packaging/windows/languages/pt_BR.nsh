; The installer's and the uninstaller's own words in Brazilian Portuguese; en.nsh says how this
; file is made. The buttons named are those NSIS's Brazilian Portuguese gives (Próximo,
; Desinstalar) and Windows' own Cancelar; the box's Retry button is not named, since Windows
; calls it "Tentar Novamente" and Wine "Repetir".
!insertmacro MUI_LANGUAGE "PortugueseBR"

; The title bar of the installer's window.
LangString Caption ${LANG_PORTUGUESEBR} "Instalação do ${PRODUCT} ${VERSION}"
; The first page, below its title.
LangString Welcome ${LANG_PORTUGUESEBR} "O instalador vai instalar o $(^NameDA), versão ${VERSION}, só para você, em uma pasta sua: ele não pede direitos de administrador. Uma versão mais antiga é substituída; seus slots de BIOS e suas configurações são mantidos.$\r$\n$\r$\nClique em Próximo para continuar."
; The licence page: its title, and the line below it, at the top of the window.
LangString LicenceTitle ${LANG_PORTUGUESEBR} "Licença"
LangString LicenceSubtitle ${LANG_PORTUGUESEBR} "Leia a licença do $(^NameDA)."
; The licence page: the line above the licence, and the one below it (the licence asks for
; no agreement, so the button below is Next).
LangString LicenceTop ${LANG_PORTUGUESEBR} "As licenças das bibliotecas incluídas estão em THIRD-PARTY.txt, instalado junto."
LangString LicenceBottom ${LANG_PORTUGUESEBR} "A licença não pede nenhuma concordância. Clique em Próximo para continuar."
; The components page: the one choice, unticked at first, below the program itself.
LangString OnPath ${LANG_PORTUGUESEBR} "Linha de comando (flashwright-cli) no meu PATH"
; The last page: the tick box that starts the window when Setup closes.
LangString StartProgram ${LANG_PORTUGUESEBR} "Iniciar o $(^NameDA)"
; The Start menu shortcut's description, shown when the pointer rests on it.
LangString Shortcut ${LANG_PORTUGUESEBR} "Dividir, combinar e extrair firmwares de GP32"
; The installing page: the line shown while the version installed before is removed.
LangString RemovingOld ${LANG_PORTUGUESEBR} "Removendo a versão instalada anteriormente"
; A box, and a line of the installing page, when PATH cannot take one more folder (it would
; be longer than Windows allows, or it is not text). $INSTDIR: the folder installed to.
LangString PathTooLong ${LANG_PORTUGUESEBR} "Seu PATH é longo demais para ser alterado com segurança; adicione você mesmo $INSTDIR\bin a ele"
; A box, and a line of the installing page, when Windows refused to change PATH.
LangString PathFailed ${LANG_PORTUGUESEBR} "Não foi possível alterar seu PATH; adicione você mesmo $INSTDIR\bin a ele"
; A line of the uninstaller's progress page, when Windows refused to change PATH.
LangString PathNotCleaned ${LANG_PORTUGUESEBR} "Não foi possível alterar seu PATH; remova você mesmo $INSTDIR\bin dele"
; A box with the buttons Retry and Cancel, shown by the installer and the uninstaller before
; they change anything, while Flashwright runs from the folder $Busy.
LangString CloseProgram ${LANG_PORTUGUESEBR} "O Flashwright está sendo executado a partir de $Busy. Feche a janela dele e qualquer flashwright-cli iniciado dessa pasta e tente de novo. Cancelar deixa tudo como está."
; A box with the buttons Yes and No, before the first page, when the version installed,
; $OldVersion, is newer than this one.
LangString Downgrade ${LANG_PORTUGUESEBR} "O $(^NameDA) $OldVersion está instalado e é mais novo que esta versão, ${VERSION}. Substituí-lo por esta versão mais antiga?"
; The uninstaller's first page, above the folder it removes. $APPDATA: the user's roaming
; application data folder.
LangString UninstallKeeps ${LANG_PORTUGUESEBR} "O $(^NameDA) será removido da pasta abaixo. Seus slots de BIOS e suas configurações ficam em $APPDATA\${PRODUCT}: eles são seus. Clique em Desinstalar para continuar."
; The uninstaller's first page: the caption beside the folder it removes (a short one: its
; room is a fifth of the page's width).
LangString UninstallFrom ${LANG_PORTUGUESEBR} "Desinstalando de:"
