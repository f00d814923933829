; The Windows installer: per user, with no rights asked, into %LOCALAPPDATA%\Programs\Flashwright.
; scripts/windows.sh builds it from the folder the zip is made of, in two passes of makensis
; -WX (a warning, such as a text one language lacks, stops the build):
;   makensis -DUNINSTALLER=uninstall.exe ... installer.nsi   the uninstaller alone, with its
;                                                            own version record
;   makensis -DOUTFILE=setup.exe ... installer.nsi           the installer, which carries it
; Both take -DVERSION=2.0.0.3 -DSTAGING=folder -DLISTS=folder -DAPP_ID=... -DHOMEPAGE=...
; -DICON=icon.ico -DUSERPATH=userpath.exe. LISTS holds files.nsh (installs each file of STAGING),
; unfiles.nsh (deletes each again), inuse.nsh (each of them, checked for a running program)
; and languages.nsh (English, then each language of the programs, from languages/CODE.nsh).
; Command line: /S installs (or, given to uninstall.exe, uninstalls) without a page;
; /ADDTOPATH=1 with /S puts the command line on the user's PATH; /ALLOWDOWNGRADE=1 with /S
; installs over a newer version; /D=folder installs elsewhere. Exit code 2: nothing was
; changed, since Flashwright was running (and the user did not close it) or the version
; installed is newer.
Unicode true
Target amd64-unicode
ManifestDPIAware true
ManifestSupportedOS Win10
RequestExecutionLevel user
SetCompressor /SOLID lzma
; A file that cannot be written stops the installer; it is never skipped into a mixed install.
AllowSkipFiles off
; The installing pages show what is done, the installer's own lines among them (the version
; before removed, PATH left alone), with no "Show details" button to find them behind.
ShowInstDetails show
ShowUninstDetails show

!define PRODUCT "Flashwright"
!define TITLE "Flashwright 2"
!define PUBLISHER "The Flashwright developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define APP_PATHS "Software\Microsoft\Windows\CurrentVersion\App Paths"
!define SHORTCUT "$SMPROGRAMS\${TITLE}.lnk"

!include LogicLib.nsh
!include FileFunc.nsh
!include WordFunc.nsh
!include MUI2.nsh
!include Sections.nsh
!include Win\COM.nsh
!include Win\Propkey.nsh

; The name in the pages' sentences, with a space that never breaks: "2" never stands alone
; on a line of a title.
Name "${PRODUCT}${U+00A0}2"
Caption "$(Caption)"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
; An upgrade goes where the version before it went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${TITLE} ${VERSION}"
VIProductVersion "${VERSION}"
VIAddVersionKey ProductName "${PRODUCT}"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey CompanyName "${PUBLISHER}"
VIAddVersionKey LegalCopyright "Copyright 2026 ${PUBLISHER}"
!ifdef UNINSTALLER
  ; makensis makes the uninstaller whole before it would pack it, and hands it over here;
  ; the installer this pass makes is thrown away.
  OutFile "${UNINSTALLER}.maker.exe"
  !uninstfinalize 'cp "%1" "${UNINSTALLER}"'
  VIAddVersionKey FileDescription "${TITLE} uninstaller"
  VIAddVersionKey OriginalFilename "uninstall.exe"
!else
  OutFile "${OUTFILE}"
  VIAddVersionKey FileDescription "${TITLE} setup"
!endif

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!ifndef UNINSTALLER
  !define MUI_WELCOMEPAGE_TEXT "$(Welcome)"
  !insertmacro MUI_PAGE_WELCOME
  ; The licence is shown to be read: it asks for no agreement, so no "I Agree" is asked.
  !define MUI_PAGE_HEADER_TEXT "$(LicenceTitle)"
  !define MUI_PAGE_HEADER_SUBTEXT "$(LicenceSubtitle)"
  !define MUI_LICENSEPAGE_TEXT_TOP "$(LicenceTop)"
  !define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenceBottom)"
  !define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
  !insertmacro MUI_PAGE_LICENSE "${STAGING}\LICENSE.txt"
  !define MUI_COMPONENTSPAGE_NODESC
  !insertmacro MUI_PAGE_COMPONENTS
  !insertmacro MUI_PAGE_DIRECTORY
  !insertmacro MUI_PAGE_INSTFILES
  !define MUI_FINISHPAGE_RUN "$INSTDIR\flashwright.exe"
  !define MUI_FINISHPAGE_RUN_TEXT "$(StartProgram)"
  !insertmacro MUI_PAGE_FINISH
!else
  !define MUI_UNCONFIRMPAGE_TEXT_TOP "$(UninstallKeeps)"
  !define MUI_UNCONFIRMPAGE_TEXT_LOCATION "$(UninstallFrom)"
  !insertmacro MUI_UNPAGE_CONFIRM
  !insertmacro MUI_UNPAGE_INSTFILES
!endif
; The installer speaks the user's display language where it has it, as the programs do:
; English first, which it speaks where it has not the user's.
!include "${LISTS}\languages.nsh"

; The folder in which a file of Flashwright's is in use, or nothing.
Var Busy

; Runs the installer's PATH editor, carried inside the installer and the uninstaller and never
; installed, on the command line's folder; its exit code (or "error") is left in $0.
!macro UserPath ACTION OPTIONS
  InitPluginsDir
  SetDetailsPrint none
  File "/oname=$PLUGINSDIR\userpath.exe" "${USERPATH}"
  SetDetailsPrint lastused
  nsExec::Exec '"$PLUGINSDIR\userpath.exe" ${ACTION} "$INSTDIR\bin" ${OPTIONS}'
  Pop $0
!macroend

; A program's file that another program runs (flashwright.exe, flashwright-cli.exe, a DLL the
; window loaded) cannot be opened for writing; FindInUse sets Busy to the folder in $0 when a
; file of Flashwright's there is such a one.
!macro InUse FILE
  ${If} ${FileExists} "$0\${FILE}"
    ClearErrors
    FileOpen $1 "$0\${FILE}" a
    ${If} ${Errors}
      StrCpy $Busy "$0"
    ${Else}
      FileClose $1
    ${EndIf}
  ${EndIf}
!macroend
!macro FindInUseFunction PREFIX
  Function ${PREFIX}FindInUse
    !include "${LISTS}\inuse.nsh"
  FunctionEnd
!macroend

; Asks the user to close Flashwright while it runs from the folder in $R1 or the one in $R2
; (when there is one); Cancel (and, without a page, the program running) ends the installer
; with code 2, before anything is changed.
!macro WaitUntilClosedFunction PREFIX
  Function ${PREFIX}WaitUntilClosed
    again:
      StrCpy $Busy ""
      StrCpy $0 $R1
      Call ${PREFIX}FindInUse
      ${If} $R2 != ""
      ${AndIf} $Busy == ""
        StrCpy $0 $R2
        Call ${PREFIX}FindInUse
      ${EndIf}
      ${If} $Busy == ""
        Return
      ${EndIf}
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(CloseProgram)" /SD IDCANCEL IDRETRY again
    SetErrorLevel 2
    Quit
  FunctionEnd
!macroend

!ifndef UNINSTALLER

Var OldFolder
Var OldVersion
Var OnPathBefore

!insertmacro FindInUseFunction ""
!insertmacro WaitUntilClosedFunction ""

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

Section "${TITLE}" SectionProgram
  SectionIn RO
  ; Nothing is removed before every file of the install, and of the one before, can be
  ; written. The version before is then taken away by its own uninstaller, so that no file it
  ; had and this one has not stays behind; in its own folder it leaves what this one writes
  ; again (the entry, the shortcut, PATH), and the user's settings and bios files stay.
  removing:
  StrCpy $R1 $INSTDIR
  StrCpy $R2 $OldFolder
  Call WaitUntilClosed
  ${If} $OldFolder != ""
  ${AndIf} ${FileExists} "$OldFolder\uninstall.exe"
    DetailPrint "$(RemovingOld)"
    StrCpy $1 ""
    ${If} $OldFolder == $INSTDIR
      StrCpy $1 "/UPGRADE=1"
    ${EndIf}
    ExecWait '"$OldFolder\uninstall.exe" /S $1 _?=$OldFolder' $2
    ; A program started since the check: the old uninstaller changed nothing, and is asked again.
    ${If} $2 = 2
      Goto removing
    ${EndIf}
    Delete "$OldFolder\uninstall.exe"
    RMDir "$OldFolder"
  ${EndIf}
  SetOutPath "$INSTDIR"
  !include "${LISTS}\files.nsh"
  SetOutPath "$INSTDIR"
  File "/oname=$INSTDIR\uninstall.exe" "${UNINSTALLER_FILE}"
  Call MakeShortcut

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${TITLE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\flashwright.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  ; Settings' support links: the project's page, and the README that came with it.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "HelpLink" "$INSTDIR\README.txt"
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
  !insertmacro UserPath add ""
  ${If} $0 = 0
  ${OrIf} $0 = 4
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "OnPath" 1
    ; The user had no PATH of their own: the uninstaller takes away the one made here.
    ${If} $0 = 4
      WriteRegDWORD HKCU "${UNINSTALL_KEY}" "PathMade" 1
    ${EndIf}
  ${ElseIf} $0 = 1
    DetailPrint "$(PathTooLong)"
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(PathTooLong)" /SD IDOK
  ${Else}
    DetailPrint "$(PathFailed)"
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(PathFailed)" /SD IDOK
  ${EndIf}
SectionEnd

; An upgrade whose user unticked PATH takes the entry the version before put there away.
Section "-PathDropped"
  ${If} $OnPathBefore = 1
  ${AndIfNot} ${SectionIsSelected} ${SectionPath}
    ReadRegDWORD $1 HKCU "${UNINSTALL_KEY}" "PathMade"
    ${If} $1 = 1
      !insertmacro UserPath remove "--drop-empty"
    ${Else}
      !insertmacro UserPath remove ""
    ${EndIf}
    DeleteRegValue HKCU "${UNINSTALL_KEY}" "OnPath"
    DeleteRegValue HKCU "${UNINSTALL_KEY}" "PathMade"
  ${EndIf}
SectionEnd

Function .onInit
  ReadRegStr $OldFolder HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $OldVersion HKCU "${UNINSTALL_KEY}" "DisplayVersion"
  ${GetParameters} $1
  ; A newer version is replaced by this older one only when the user says so.
  ${If} $OldVersion != ""
    ${VersionCompare} "$OldVersion" "${VERSION}" $0
    ClearErrors
    ${GetOptions} $1 "/ALLOWDOWNGRADE=" $2
    ${If} $0 = 1
    ${AndIf} $2 != "1"
      MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "$(Downgrade)" /SD IDNO IDYES downgrade
      SetErrorLevel 2
      Quit
      downgrade:
    ${EndIf}
  ${EndIf}
  ; An upgrade keeps the choice made before; a silent install takes /ADDTOPATH=1.
  ReadRegDWORD $OnPathBefore HKCU "${UNINSTALL_KEY}" "OnPath"
  ClearErrors
  ${GetOptions} $1 "/ADDTOPATH=" $2
  ${If} $OnPathBefore = 1
  ${OrIf} $2 == "1"
    !insertmacro SelectSection ${SectionPath}
  ${EndIf}
FunctionEnd

!else

; The uninstaller, which the installer carries as a file.
Section "-Maker"
  WriteUninstaller "$TEMP\never-written.exe"
SectionEnd

; Given /UPGRADE=1 by the installer of a new version in the same folder, it removes the files
; alone: the new version writes the entry, the shortcut and PATH again.
Var Upgrade

!insertmacro FindInUseFunction "un."
!insertmacro WaitUntilClosedFunction "un."

Function un.onInit
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "/UPGRADE=" $Upgrade
FunctionEnd

Section "Uninstall"
  StrCpy $R1 $INSTDIR
  StrCpy $R2 ""
  Call un.WaitUntilClosed
  !include "${LISTS}\unfiles.nsh"
  Delete "$INSTDIR\uninstall.exe"
  ; Folders the user filled (a bios folder of their own) stay, with what they hold.
  RMDir "$INSTDIR\bin"
  RMDir "$INSTDIR"
  ${If} $Upgrade != "1"
    Delete "${SHORTCUT}"
    DeleteRegKey HKCU "${APP_PATHS}\flashwright.exe"
    DeleteRegKey HKCU "${APP_PATHS}\flashwright-cli.exe"
    ReadRegDWORD $1 HKCU "${UNINSTALL_KEY}" "PathMade"
    ${If} $1 = 1
      !insertmacro UserPath remove "--drop-empty"
    ${Else}
      !insertmacro UserPath remove ""
    ${EndIf}
    ${If} $0 != 0
      DetailPrint "$(PathNotCleaned)"
    ${EndIf}
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ${EndIf}
  ; The user's settings and bios slots (%APPDATA%\Flashwright) are theirs and stay.
SectionEnd

!endif
