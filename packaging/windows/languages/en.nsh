; The installer's and the uninstaller's own words in English, the source of every other
; language's file. NSIS says the rest (its buttons, its pages' titles) in each language itself.
;
; To give the installer a language of the programs: copy this file to CODE.nsh, CODE being the
; one of its catalogues (fr for po/fr.po; pt_BR for po/pt_BR.po); in the MUI_LANGUAGE line,
; name the language as NSIS does (French, German, Spanish, Italian, PortugueseBR, Korean,
; Japanese: the names of /usr/share/nsis/Contrib/Language files/); write that name in capitals
; in each ${LANG_...}; and translate each text between its quotes. The build stops on a
; language of the programs that has no file here, and on a file that lacks one of these texts.
;
; In a text: $\r$\n breaks the line; $(^NameDA) is the name "Flashwright 2", kept on one
; line, ${PRODUCT} "Flashwright", ${VERSION} "2.0.0.3"; $INSTDIR, $APPDATA, $Busy and
; $OldVersion are filled in as each text's comment says; $$ writes a $. Keep these as they
; are, and the file in UTF-8.
!insertmacro MUI_LANGUAGE "English"

; The title bar of the installer's window.
LangString Caption ${LANG_ENGLISH} "${PRODUCT} ${VERSION} Setup"
; The first page, below its title.
LangString Welcome ${LANG_ENGLISH} "Setup will install $(^NameDA), version ${VERSION}, for you alone, in a folder of yours: it asks for no administrator's rights. An older version is replaced; your bios slots and settings are kept.$\r$\n$\r$\nClick Next to continue."
; The licence page: its title, and the line below it, at the top of the window.
LangString LicenceTitle ${LANG_ENGLISH} "Licence"
LangString LicenceSubtitle ${LANG_ENGLISH} "Please read the licence of $(^NameDA)."
; The licence page: the line above the licence, and the one below it (the licence asks for
; no agreement, so the button below is Next).
LangString LicenceTop ${LANG_ENGLISH} "The licences of the libraries that come with it are in THIRD-PARTY.txt, installed with it."
LangString LicenceBottom ${LANG_ENGLISH} "The licence asks for no agreement. Click Next to continue."
; The components page: the one choice, unticked at first, below the program itself.
LangString OnPath ${LANG_ENGLISH} "Put the command line (flashwright-cli) on my PATH"
; The last page: the tick box that starts the window when Setup closes.
LangString StartProgram ${LANG_ENGLISH} "Start $(^NameDA)"
; The Start menu shortcut's description, shown when the pointer rests on it.
LangString Shortcut ${LANG_ENGLISH} "Split, link and extract GP32 firmware"
; The installing page: the line shown while the version installed before is removed.
LangString RemovingOld ${LANG_ENGLISH} "Removing the version installed before"
; A box, and a line of the installing page, when PATH cannot take one more folder (it would
; be longer than Windows allows, or it is not text). $INSTDIR: the folder installed to.
LangString PathTooLong ${LANG_ENGLISH} "Your PATH is too long to change safely; add $INSTDIR\bin to it yourself"
; A box, and a line of the installing page, when Windows refused to change PATH.
LangString PathFailed ${LANG_ENGLISH} "Your PATH could not be changed; add $INSTDIR\bin to it yourself"
; A line of the uninstaller's progress page, when Windows refused to change PATH.
LangString PathNotCleaned ${LANG_ENGLISH} "Your PATH could not be changed; take $INSTDIR\bin out of it yourself"
; A box with the buttons Retry and Cancel, shown by the installer and the uninstaller before
; they change anything, while Flashwright runs from the folder $Busy.
LangString CloseProgram ${LANG_ENGLISH} "Flashwright is running from $Busy. Close its window, and any flashwright-cli started from that folder, then click Retry. Cancel leaves everything as it is."
; A box with the buttons Yes and No, before the first page, when the version installed,
; $OldVersion, is newer than this one.
LangString Downgrade ${LANG_ENGLISH} "$(^NameDA) $OldVersion is installed, which is newer than this version, ${VERSION}. Replace it with this older version?"
; The uninstaller's first page, above the folder it removes. $APPDATA: the user's roaming
; application data folder.
LangString UninstallKeeps ${LANG_ENGLISH} "$(^NameDA) will be removed from the folder below. Your bios slots and settings stay, in $APPDATA\${PRODUCT}: they are yours. Click Uninstall to continue."
; The uninstaller's first page: the caption beside the folder it removes (a short one: its
; room is a fifth of the page's width).
LangString UninstallFrom ${LANG_ENGLISH} "Uninstalling from:"
