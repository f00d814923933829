; The installer's and the uninstaller's own words in Japanese; en.nsh says how this file is made.
!insertmacro MUI_LANGUAGE "Japanese"

; The title bar of the installer's window.
LangString Caption ${LANG_JAPANESE} "${PRODUCT} ${VERSION} セットアップ"
; The first page, below its title.
LangString Welcome ${LANG_JAPANESE} "$(^NameDA)（バージョン${VERSION}）を、現在のユーザー専用として、ユーザーのフォルダーにインストールします。管理者権限は必要ありません。古いバージョンは置き換えられますが、BIOSスロットと設定はそのまま残ります。$\r$\n$\r$\n続けるには「次へ」をクリックしてください。"
; The licence page: its title, and the line below it, at the top of the window.
LangString LicenceTitle ${LANG_JAPANESE} "ライセンス"
LangString LicenceSubtitle ${LANG_JAPANESE} "$(^NameDA)のライセンスをお読みください。"
; The licence page: the line above the licence, and the one below it (the licence asks for
; no agreement, so the button below is Next).
LangString LicenceTop ${LANG_JAPANESE} "同梱のライブラリのライセンスは、一緒にインストールされるTHIRD-PARTY.txtにあります。"
LangString LicenceBottom ${LANG_JAPANESE} "このライセンスへの同意は必要ありません。続けるには「次へ」をクリックしてください。"
; The components page: the one choice, unticked at first, below the program itself.
LangString OnPath ${LANG_JAPANESE} "コマンドライン（flashwright-cli）をPATHに追加"
; The last page: the tick box that starts the window when Setup closes.
LangString StartProgram ${LANG_JAPANESE} "$(^NameDA)を起動"
; The Start menu shortcut's description, shown when the pointer rests on it.
LangString Shortcut ${LANG_JAPANESE} "GP32ファームウェアの分割、結合、抽出"
; The installing page: the line shown while the version installed before is removed.
LangString RemovingOld ${LANG_JAPANESE} "以前にインストールされたバージョンを削除しています"
; A box, and a line of the installing page, when PATH cannot take one more folder (it would
; be longer than Windows allows, or it is not text). $INSTDIR: the folder installed to.
LangString PathTooLong ${LANG_JAPANESE} "PATHが長すぎるため、安全に変更できません。$INSTDIR\binを手動でPATHに追加してください"
; A box, and a line of the installing page, when Windows refused to change PATH.
LangString PathFailed ${LANG_JAPANESE} "PATHを変更できませんでした。$INSTDIR\binを手動でPATHに追加してください"
; A line of the uninstaller's progress page, when Windows refused to change PATH.
LangString PathNotCleaned ${LANG_JAPANESE} "PATHを変更できませんでした。$INSTDIR\binを手動でPATHから削除してください"
; A box with the buttons Retry and Cancel, shown by the installer and the uninstaller before
; they change anything, while Flashwright runs from the folder $Busy.
LangString CloseProgram ${LANG_JAPANESE} "Flashwrightが$Busyから実行されています。そのウィンドウと、そのフォルダーから起動したflashwright-cliをすべて閉じてから、「再試行」をクリックしてください。「キャンセル」をクリックすると、何も変更されません。"
; A box with the buttons Yes and No, before the first page, when the version installed,
; $OldVersion, is newer than this one.
LangString Downgrade ${LANG_JAPANESE} "このバージョン（${VERSION}）より新しい$(^NameDA) $OldVersionがインストールされています。この古いバージョンで置き換えますか？"
; The uninstaller's first page, above the folder it removes. $APPDATA: the user's roaming
; application data folder.
LangString UninstallKeeps ${LANG_JAPANESE} "$(^NameDA)を下のフォルダーから削除します。BIOSスロットと設定はユーザーのデータとして$APPDATA\${PRODUCT}に残ります。続けるには「アンインストール」をクリックしてください。"
; The uninstaller's first page: the caption beside the folder it removes (a short one: its
; room is a fifth of the page's width).
LangString UninstallFrom ${LANG_JAPANESE} "削除元："
