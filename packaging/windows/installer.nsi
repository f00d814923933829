; The Windows installer: per user, with no rights asked, into %LOCALAPPDATA%\Programs\Flashwright.
; scripts/windows.sh builds it with makensis from the folder the zip is made of:
;   makensis -DVERSION=2.0.0.3 -DSTAGING=folder -DFILES=files.nsh -DUNFILES=unfiles.nsh
;            -DAPP_ID=... -DICON=icon.ico -DOUTFILE=setup.exe installer.nsi
; FILES installs each file of STAGING, UNFILES deletes each again, so that the uninstaller
; removes what the installer put there and nothing else. Command line: /S installs (or, given
; to uninstall.exe, uninstalls) without a page; /ADDTOPATH=1 with /S puts the command line on
; the user's PATH; /D=folder installs elsewhere.
Unicode true
Target amd64-unicode
ManifestDPIAware true
ManifestSupportedOS Win10
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define PRODUCT "Flashwright"
!define TITLE "Flashwright 2"
!define PUBLISHER "Flashwright"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define APP_PATHS "Software\Microsoft\Windows\CurrentVersion\App Paths"
!define SHORTCUT "$SMPROGRAMS\${TITLE}.lnk"

!include LogicLib.nsh
!include FileFunc.nsh
!include MUI2.nsh
!include Sections.nsh
!include StrFunc.nsh
!include WinMessages.nsh
!include Win\COM.nsh
!include Win\Propkey.nsh
${StrStr}
${UnStrRep}
${UnStrStr}

Name "${TITLE}"
Caption "$(Caption)"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
; An upgrade goes where the version before it went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${TITLE} ${VERSION}"
VIProductVersion "${VERSION}"
VIAddVersionKey ProductName "${PRODUCT}"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey FileDescription "${TITLE} Setup"
VIAddVersionKey CompanyName "${PUBLISHER}"
VIAddVersionKey LegalCopyright "Copyright (C) 2026 The Flashwright developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TEXT "$(Welcome)"
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\flashwright.exe"
!define MUI_FINISHPAGE_RUN_TEXT "$(StartProgram)"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGING}\LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The installer speaks the user's display language where it has it, as the programs do.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "French"
LangString Welcome ${LANG_ENGLISH} "Setup will install ${TITLE}, version ${VERSION}, for you alone, in a folder of yours: it asks for no administrator's rights. An older version is replaced; your bios slots and settings are kept.$\r$\n$\r$\nClick Next to continue."
LangString Welcome ${LANG_FRENCH} "L'installation va installer ${TITLE}, version ${VERSION}, pour vous seul, dans un dossier à vous : elle ne demande aucun droit d'administrateur. Une version plus ancienne est remplacée ; vos emplacements de bios et vos réglages sont gardés.$\r$\n$\r$\nCliquez sur Suivant pour continuer."
LangString Caption ${LANG_ENGLISH} "${PRODUCT} ${VERSION} Setup"
LangString Caption ${LANG_FRENCH} "Installation de ${PRODUCT} ${VERSION}"
LangString StartProgram ${LANG_ENGLISH} "Start ${TITLE}"
LangString StartProgram ${LANG_FRENCH} "Lancer ${TITLE}"
LangString OnPath ${LANG_ENGLISH} "Put the command line (flashwright-cli) on my PATH"
LangString OnPath ${LANG_FRENCH} "Mettre la ligne de commande (flashwright-cli) dans mon PATH"
LangString Shortcut ${LANG_ENGLISH} "Split, link and extract GP32 firmware"
LangString Shortcut ${LANG_FRENCH} "Séparer, assembler et extraire des firmwares GP32"
LangString RemovingOld ${LANG_ENGLISH} "Removing the version installed before"
LangString RemovingOld ${LANG_FRENCH} "Retrait de la version installée avant"
LangString PathTooLong ${LANG_ENGLISH} "Your PATH is too long to change safely; add $INSTDIR\bin to it yourself"
LangString PathTooLong ${LANG_FRENCH} "Votre PATH est trop long pour être changé sans risque ; ajoutez-y $INSTDIR\bin vous-même"

Var OldFolder

; The shortcut carries the window's AppUserModelID, so that the window started from it and
; the shortcut share one task bar button and the Start menu knows them for one program.
Function MakeShortcut
  !insertmacro ComHlpr_CreateInProcInstance ${CLSID_ShellLink} ${IID_IShellLink} r0 ""
  ${If} $0 P<> 0
    ${IShellLink::SetPath} $0 '("$INSTDIR\flashwright.exe").r1'
    ${IShellLink::SetWorkingDirectory} $0 '("$INSTDIR")'
    ${IShellLink::SetIconLocation} $0 '("$INSTDIR\flashwright.exe",0)'
    ${IShellLink::SetDescription} $0 '("$(Shortcut)")'
    ${IUnknown::QueryInterface} $0 '("${IID_IPropertyStore}",.r2)'
    ${If} $2 P<> 0
      System::Call '*${SYSSTRUCT_PROPERTYKEY}(${PKEY_AppUserModel_ID})p.r3'
      System::Call '*(&i2 ${VT_LPWSTR},&i6,w "${APP_ID}",&i8)p.r4'
      ${IPropertyStore::SetValue} $2 '($3,$4)'
      ${IPropertyStore::Commit} $2 ""
      ${IUnknown::Release} $2 ""
      System::Free $3
      System::Free $4
    ${EndIf}
    ${IUnknown::QueryInterface} $0 '("${IID_IPersistFile}",.r2)'
    ${If} $2 P<> 0
      ${IPersistFile::Save} $2 '("${SHORTCUT}",1)'
      ${IUnknown::Release} $2 ""
    ${EndIf}
    ${IUnknown::Release} $0 ""
  ${EndIf}
  ; Where COM makes no shortcut (an old Wine), a plain one still starts the program.
  ${IfNot} ${FileExists} "${SHORTCUT}"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\flashwright.exe" "" "$INSTDIR\flashwright.exe" 0
  ${EndIf}
FunctionEnd

; Tells running programs (Explorer, a new console) that the user's environment changed.
!macro SayEnvironmentChanged
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=500
!macroend

Section "${TITLE}" SectionProgram
  SectionIn RO
  ; The version before is taken away first, by its own uninstaller, so that no file it had
  ; and this one has not stays behind; the user's settings and bios files are kept.
  ReadRegStr $OldFolder HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $OldFolder != ""
  ${AndIf} ${FileExists} "$OldFolder\uninstall.exe"
    DetailPrint "$(RemovingOld)"
    ExecWait '"$OldFolder\uninstall.exe" /S /UPGRADE=1 _?=$OldFolder'
    Delete "$OldFolder\uninstall.exe"
    RMDir "$OldFolder"
  ${EndIf}
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  SetOutPath "$INSTDIR"
  Call MakeShortcut

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${TITLE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\flashwright.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
  ; Win+R "flashwright" and "flashwright-cli" start the programs without a PATH entry.
  WriteRegStr HKCU "${APP_PATHS}\flashwright.exe" "" "$INSTDIR\flashwright.exe"
  WriteRegStr HKCU "${APP_PATHS}\flashwright.exe" "Path" "$INSTDIR"
  WriteRegStr HKCU "${APP_PATHS}\flashwright-cli.exe" "" "$INSTDIR\bin\flashwright-cli.exe"
SectionEnd

; The command line stands alone in bin: on PATH, that folder offers no DLL to other programs.
Section /o "$(OnPath)" SectionPath
  ReadRegStr $0 HKCU "Environment" "Path"
  StrLen $1 $0
  ; A value as long as the longest string the installer holds may have been cut: left as it is.
  ${If} $1 >= ${NSIS_MAX_STRLEN}
    DetailPrint "$(PathTooLong)"
    Return
  ${EndIf}
  ${StrStr} $2 ";$0;" ";$INSTDIR\bin;"
  ${If} $2 == ""
    ${If} $0 == ""
      StrCpy $0 "$INSTDIR\bin"
    ${Else}
      StrCpy $0 "$0;$INSTDIR\bin"
    ${EndIf}
    WriteRegExpandStr HKCU "Environment" "Path" $0
    !insertmacro SayEnvironmentChanged
  ${EndIf}
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "OnPath" 1
SectionEnd

Function .onInit
  ; An upgrade keeps the choice made before; a silent install takes /ADDTOPATH=1.
  ReadRegDWORD $0 HKCU "${UNINSTALL_KEY}" "OnPath"
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "/ADDTOPATH=" $2
  ${If} $0 = 1
  ${OrIf} $2 == "1"
    !insertmacro SelectSection ${SectionPath}
  ${EndIf}
FunctionEnd

Section "Uninstall"
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  ; Folders the user filled (a bios folder of their own) stay, with what they hold.
  RMDir "$INSTDIR\bin"
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"
  DeleteRegKey HKCU "${APP_PATHS}\flashwright.exe"
  DeleteRegKey HKCU "${APP_PATHS}\flashwright-cli.exe"
  ReadRegStr $0 HKCU "Environment" "Path"
  StrLen $1 $0
  ${If} $1 < ${NSIS_MAX_STRLEN}
    ${UnStrStr} $2 ";$0;" ";$INSTDIR\bin;"
    ${If} $2 != ""
      ${UnStrRep} $0 ";$0;" ";$INSTDIR\bin;" ";"
      StrCpy $0 $0 "" 1
      StrCpy $0 $0 -1
      ${If} $0 == ""
        DeleteRegValue HKCU "Environment" "Path"
      ${Else}
        WriteRegExpandStr HKCU "Environment" "Path" $0
      ${EndIf}
      !insertmacro SayEnvironmentChanged
    ${EndIf}
  ${EndIf}
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The user's settings and bios slots (%APPDATA%\Flashwright) are theirs and stay.
SectionEnd
