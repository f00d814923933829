; The installer's and the uninstaller's own words in Korean; en.nsh says how this file is made.
!insertmacro MUI_LANGUAGE "Korean"

; The title bar of the installer's window.
LangString Caption ${LANG_KOREAN} "${PRODUCT} ${VERSION} 설치"
; The first page, below its title.
LangString Welcome ${LANG_KOREAN} "$(^NameDA) ${VERSION} 버전을 현재 사용자 전용으로, 사용자의 폴더에 설치합니다. 관리자 권한은 필요하지 않습니다. 이전 버전은 교체되며, 바이오스 슬롯과 설정은 그대로 남습니다.$\r$\n$\r$\n계속하려면 ‘다음’을 누르십시오."
; The licence page: its title, and the line below it, at the top of the window.
LangString LicenceTitle ${LANG_KOREAN} "라이선스"
LangString LicenceSubtitle ${LANG_KOREAN} "$(^NameDA)의 라이선스를 읽어 주십시오."
; The licence page: the line above the licence, and the one below it (the licence asks for
; no agreement, so the button below is Next).
LangString LicenceTop ${LANG_KOREAN} "함께 제공되는 라이브러리의 라이선스는 같이 설치되는 THIRD-PARTY.txt에 있습니다."
LangString LicenceBottom ${LANG_KOREAN} "이 라이선스는 동의를 요구하지 않습니다. 계속하려면 ‘다음’을 누르십시오."
; The components page: the one choice, unticked at first, below the program itself.
LangString OnPath ${LANG_KOREAN} "명령줄 프로그램(flashwright-cli)을 내 PATH에 추가"
; The last page: the tick box that starts the window when Setup closes.
LangString StartProgram ${LANG_KOREAN} "$(^NameDA) 실행"
; The Start menu shortcut's description, shown when the pointer rests on it.
LangString Shortcut ${LANG_KOREAN} "GP32 펌웨어 분리, 결합, 추출"
; The installing page: the line shown while the version installed before is removed.
LangString RemovingOld ${LANG_KOREAN} "이전에 설치된 버전을 제거하는 중"
; A box, and a line of the installing page, when PATH cannot take one more folder (it would
; be longer than Windows allows, or it is not text). $INSTDIR: the folder installed to.
LangString PathTooLong ${LANG_KOREAN} "PATH가 너무 길어 안전하게 바꿀 수 없습니다. PATH에 $INSTDIR\bin 폴더를 직접 추가하십시오"
; A box, and a line of the installing page, when Windows refused to change PATH.
LangString PathFailed ${LANG_KOREAN} "PATH를 바꾸지 못했습니다. PATH에 $INSTDIR\bin 폴더를 직접 추가하십시오"
; A line of the uninstaller's progress page, when Windows refused to change PATH.
LangString PathNotCleaned ${LANG_KOREAN} "PATH를 바꾸지 못했습니다. PATH에서 $INSTDIR\bin 폴더를 직접 제거하십시오"
; A box with the buttons Retry and Cancel, shown by the installer and the uninstaller before
; they change anything, while Flashwright runs from the folder $Busy.
LangString CloseProgram ${LANG_KOREAN} "Flashwright가 $Busy 폴더에서 실행 중입니다. 창을 닫고, 그 폴더에서 시작한 flashwright-cli도 모두 끝낸 다음 ‘다시 시도’를 누르십시오. ‘취소’를 누르면 아무것도 바꾸지 않습니다."
; A box with the buttons Yes and No, before the first page, when the version installed,
; $OldVersion, is newer than this one.
LangString Downgrade ${LANG_KOREAN} "이 버전(${VERSION})보다 새로운 $(^NameDA) $OldVersion 버전이 설치되어 있습니다. 이 이전 버전으로 바꾸시겠습니까?"
; The uninstaller's first page, above the folder it removes. $APPDATA: the user's roaming
; application data folder.
LangString UninstallKeeps ${LANG_KOREAN} "$(^NameDA)를 아래 폴더에서 제거합니다. 바이오스 슬롯과 설정은 사용자의 것이므로 $APPDATA\${PRODUCT} 폴더에 그대로 남습니다. 계속하려면 ‘제거’를 누르십시오."
; The uninstaller's first page: the caption beside the folder it removes (a short one: its
; room is a fifth of the page's width).
LangString UninstallFrom ${LANG_KOREAN} "폴더:"
