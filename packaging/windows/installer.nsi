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
Caption "${PRODUCT} ${VERSION} Setup"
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
!define WELCOME1 "Setup will install ${TITLE}, version ${VERSION}, for you alone, in a folder of yours:"
!define WELCOME2 "it asks for no administrator's rights. An older version is replaced; your bios slots and"
!define MUI_WELCOMEPAGE_TEXT "${WELCOME1} ${WELCOME2} settings are kept.$\r$\n$\r$\nClick Next to continue."
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\flashwright.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${TITLE}"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGING}\LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Var OldFolder

; The shortcut carries the window's AppUserModelID, so that the window started from it and
; the shortcut share one task bar button and the Start menu knows them for one program.
Function MakeShortcut
  !insertmacro ComHlpr_CreateInProcInstance ${CLSID_ShellLink} ${IID_IShellLink} r0 ""
  ${If} $0 P<> 0
    ${IShellLink::SetPath} $0 '("$INSTDIR\flashwright.exe").r1'
    ${IShellLink::SetWorkingDirectory} $0 '("$INSTDIR")'
    ${IShellLink::SetIconLocation} $0 '("$INSTDIR\flashwright.exe",0)'
    ${IShellLink::SetDescription} $0 '("Split, link and extract GP32 firmware")'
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
    DetailPrint "Removing the version installed before"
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
Section /o "Put the command line (flashwright-cli) on my PATH" SectionPath
  ReadRegStr $0 HKCU "Environment" "Path"
  StrLen $1 $0
  ; A value as long as the longest string the installer holds may have been cut: left as it is.
  ${If} $1 >= ${NSIS_MAX_STRLEN}
    DetailPrint "Your PATH is too long to change safely; add $INSTDIR\bin to it yourself"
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
