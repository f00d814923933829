<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Program</name>
    <message>
        <source>Usage: flashwright [FILE...]
Opens the Flashwright window: FW Splitter, Multi-Firmware Extractor and FW Linker.
Each FILE goes into the field it fits: a firmware image into FW Splitter, a gxb
into FW Linker, a bios file beside the last bios button, any other file into the
Multi-Firmware Extractor, which counts its firmwares at once. A file whose field
one named before it took is left out, with a line that says so; after --, every
argument is a file.

  -h, --help     print this and exit
  -v, --version  print the version and exit

flashwright-cli does every job without a window.
</source>
        <translation>사용법: flashwright [파일...]
Flashwright 창 열기: FW 분리기, 멀티 펌웨어 추출기, FW 결합기.
각 파일은 맞는 입력란에 들어갑니다. 펌웨어 이미지는 FW 분리기에, gxb는
FW 결합기에, 바이오스 파일은 마지막 바이오스 버튼 옆에, 그 밖의 파일은
멀티 펌웨어 추출기에 들어가며, 멀티 펌웨어 추출기는 곧바로 펌웨어 수를 셉니다.
앞에서 지정한 파일이 이미 차지한 입력란에 들어갈 파일은 생략되며, 그렇다는 줄이
출력됩니다. -- 뒤의 인자는 모두 파일입니다.

  -h, --help     이 도움말을 표시하고 종료
  -v, --version  버전을 표시하고 종료

flashwright-cli는 창 없이 모든 작업을 합니다.
</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>폴더</translation>
    </message>
    <message>
        <source>File Folder</source>
        <comment>Match Windows Explorer</comment>
        <translation>파일 폴더</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>“%1”</source>
        <translation>‘%1’</translation>
    </message>
    <message>
        <source>Not used: %1</source>
        <translation>제외됨: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>browse button</comment>
        <extracomment>A browse button as a screen reader names it: its caption, then the title of the dialog it opens (&quot;Open: Firmware to split&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>count</comment>
        <extracomment>The count of firmwares as a screen reader reads it: what is counted (the label before it, without its colon), then the count (&quot;Number of firmwares detected: 3&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Type or choose the gxb to put in the image in the field under %1, then click %2 again.</source>
        <translation>%1 아래 입력란에 이미지에 넣을 gxb를 입력하거나 선택한 다음 %2 버튼을 다시 누르십시오.</translation>
    </message>
    <message>
        <source>A bios file is named beside the last bios button, but a built-in bios is checked. Check the last button to use that file; to use the built-in bios, empty the field, then check that bios again.</source>
        <translation>마지막 바이오스 버튼 옆에 바이오스 파일이 지정되어 있지만 내장 바이오스가 선택되어 있습니다. 그 파일을 사용하려면 마지막 버튼을 선택하십시오. 내장 바이오스를 사용하려면 입력란을 비운 다음 그 바이오스를 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>The last bios button is checked, but no bios file is named beside it. Choose one with its %1 button, or check a built-in bios.</source>
        <translation>마지막 바이오스 버튼이 선택되어 있지만 그 옆에 바이오스 파일이 지정되어 있지 않습니다. 옆의 %1 버튼으로 파일을 선택하거나 내장 바이오스를 선택하십시오.</translation>
    </message>
    <message>
        <source>Stand-in bios</source>
        <translation>대체 바이오스</translation>
    </message>
    <message>
        <source>The built-in %1 slot holds Flashwright&apos;s stand-in, not a real bios.</source>
        <translation>내장 슬롯 %1에는 실제 바이오스가 아니라 Flashwright의 대체 바이오스가 들어 있습니다.</translation>
    </message>
    <message>
        <source>%1 Never flash an image made with it to a device. Make the image anyway?</source>
        <translation>%1 이 바이오스로 만든 이미지는 절대 기기에 플래시하지 마십시오. 그래도 이미지를 만드시겠습니까?</translation>
    </message>
    <message>
        <source>Your bios file: %1</source>
        <translation>자신의 바이오스 파일: %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Extraction stopped</source>
        <translation>추출이 중지되었습니다</translation>
    </message>
    <message>
        <source>No firmware to extract</source>
        <translation>추출할 펌웨어가 없습니다</translation>
    </message>
    <message>
        <source>The field %1 is empty.</source>
        <translation>%1 입력란이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Nothing written</source>
        <translation>아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>The file cannot be read. %1</source>
        <translation>파일을 읽을 수 없습니다. %1</translation>
    </message>
    <message>
        <source>No file is there yet: it will be made.</source>
        <translation>아직 파일이 없습니다. 새로 만들어집니다.</translation>
    </message>
    <message>
        <source>flashwright: no display: %1; the window needs one (flashwright-cli works without)
</source>
        <translation>flashwright: 디스플레이가 없습니다: %1. 창을 띄우려면 디스플레이가 필요합니다(flashwright-cli는 디스플레이 없이 동작합니다)
</translation>
    </message>
    <message>
        <source>flashwright: unknown option &apos;%1&apos;; run &apos;flashwright --help&apos; for the options
</source>
        <translation>flashwright: 알 수 없는 옵션입니다: ‘%1’. 옵션을 보려면 ‘flashwright --help’를 실행하십시오
</translation>
    </message>
    <message>
        <source>flashwright: %1 left out: the field &apos;%2&apos; holds %3, named before it</source>
        <translation>flashwright: %1 파일은 생략됩니다. ‘%2’ 입력란에는 앞에서 지정한 %3 파일이 들어 있습니다</translation>
    </message>
    <message>
        <source>Chooses where to write the file of the field %1.</source>
        <translation>%1 입력란의 파일을 쓸 위치를 선택합니다.</translation>
    </message>
    <message>
        <source>Chooses the file for the field %1.</source>
        <translation>%1 입력란에 넣을 파일을 선택합니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>The error box&apos;s name for a screen reader, which says it first; %1 is the box&apos;s title.</extracomment>
        <translation>오류: %1</translation>
    </message>
    <message>
        <source>Run in emulator</source>
        <extracomment>The button beside OK in the Done box after Make firmware: it starts the image just made in MAME&apos;s window.</extracomment>
        <translation>에뮬레이터에서 실행</translation>
    </message>
    <message>
        <source>Starts the image just made in MAME&apos;s GP32 emulator, in a window of its own.</source>
        <extracomment>What a screen reader says of the button &quot;Run in emulator&quot;, and its tooltip.</extracomment>
        <translation>방금 만든 이미지를 MAME의 GP32 에뮬레이터에서 별도의 창으로 실행합니다.</translation>
    </message>
    <message>
        <source>Starts the image just made in MAME&apos;s GP32 emulator, in a window of its own. %1</source>
        <extracomment>The same, after an image made with a stand-in bios; %1 says that the image holds one.</extracomment>
        <translation>방금 만든 이미지를 MAME의 GP32 에뮬레이터에서 별도의 창으로 실행합니다. %1</translation>
    </message>
    <message>
        <source>The image could not be run in the emulator.</source>
        <extracomment>A warning box&apos;s text when MAME cannot start or ends with a failure; MAME&apos;s last line follows below.</extracomment>
        <translation>이미지를 에뮬레이터에서 실행하지 못했습니다.</translation>
    </message>
    <message>
        <source>This file name cannot be used</source>
        <translation>이 파일 이름은 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>%1 stands for a name whose bytes are not UTF-8, each shown as �, which the file dialog cannot give back. Drop the file onto its field or name it when you start flashwright, which keep its bytes, or give it a name in UTF-8.</source>
        <translation>%1 이름에는 UTF-8이 아닌 바이트가 들어 있어 그 바이트마다 �로 표시되며, 파일 대화 상자는 이 이름을 되돌려 줄 수 없습니다. 파일을 입력란에 끌어다 놓거나 flashwright를 시작할 때 지정하면 바이트가 그대로 유지됩니다. 아니면 파일에 UTF-8 이름을 붙이십시오.</translation>
    </message>
    <message>
        <source>Could not use %1: a space follows its closing quote, so its quotes count as part of the name, and no Windows name can hold a quote (code %2).</source>
        <translation>%1 파일을 사용할 수 없습니다. 닫는 따옴표 뒤에 공백이 있어 따옴표가 이름의 일부로 취급되는데, Windows는 이름에 따옴표를 허용하지 않습니다(코드 %2).</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY 환경 변수가 설정되어 있지 않습니다</translation>
    </message>
</context>
<context>
    <name>flashwright::window::TForm1</name>
    <message>
        <source>Bios to use :</source>
        <translation>사용할 바이오스:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Firmware (gxb max size : 491516 bytes)</source>
        <extracomment>The English caption keeps the tool&apos;s ungrouped number; a translation writes it as its language groups digits (&quot;491 516&quot; in French).</extracomment>
        <translation>펌웨어(gxb 최대 크기: 491,516바이트)</translation>
    </message>
    <message>
        <source>FW Splitter</source>
        <translation>FW 분리기</translation>
    </message>
    <message>
        <source>FW Linker</source>
        <translation>FW 결합기</translation>
    </message>
    <message>
        <source>Firmware to split (.bin) :</source>
        <translation>분리할 펌웨어(.bin):</translation>
    </message>
    <message>
        <source>Destination bios file (.bin) :</source>
        <translation>대상 바이오스 파일(.bin):</translation>
    </message>
    <message>
        <source>Destination firmware file (.gxb) :</source>
        <translation>대상 펌웨어 파일(.gxb):</translation>
    </message>
    <message>
        <source>Split firmware</source>
        <translation>펌웨어 분리</translation>
    </message>
    <message>
        <source>Make firmware</source>
        <translation>펌웨어 만들기</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>모든 파일(*.*)</translation>
    </message>
    <message>
        <source>Bios file (*.bin)</source>
        <translation>바이오스 파일(*.bin)</translation>
    </message>
    <message>
        <source>Gxb file (*.gxb)</source>
        <translation>gxb 파일(*.gxb)</translation>
    </message>
    <message>
        <source>Gp32 firmware (*.bin)</source>
        <translation>GP32 펌웨어(*.bin)</translation>
    </message>
    <message>
        <source>Firmware file (*.bin)</source>
        <translation>펌웨어 파일(*.bin)</translation>
    </message>
    <message>
        <source>GXB file (*.gxb)</source>
        <translation>gxb 파일(*.gxb)</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Multi-Firmware Extractor</source>
        <translation>멀티 펌웨어 추출기</translation>
    </message>
    <message>
        <source>Multi firmware to open :</source>
        <translation>열 멀티 펌웨어 파일:</translation>
    </message>
    <message>
        <source>Number of firmwares detected :</source>
        <translation>찾은 펌웨어 수:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Extract firmwares</source>
        <translation>펌웨어 추출</translation>
    </message>
    <message>
        <source>by Flashwright</source>
        <translation>Flashwright 제작</translation>
    </message>
    <message>
        <source>Visit the author&apos;s web site for news</source>
        <translation>제작자 웹 사이트에서 새 소식 보기</translation>
    </message>
    <message>
        <source>Gp32 executable (*.gxb)</source>
        <translation>GP32 실행 파일(*.gxb)</translation>
    </message>
    <message>
        <source>Custom bios file</source>
        <translation>사용자 바이오스 파일</translation>
    </message>
    <message>
        <source>Gxb file to link</source>
        <translation>결합할 gxb 파일</translation>
    </message>
    <message>
        <source>Firmware to split</source>
        <translation>분리할 펌웨어</translation>
    </message>
    <message>
        <source>Destination bios file</source>
        <translation>대상 바이오스 파일</translation>
    </message>
    <message>
        <source>Destination firmware file</source>
        <translation>대상 펌웨어 파일</translation>
    </message>
    <message>
        <source>Multi firmware to open</source>
        <translation>열 멀티 펌웨어 파일</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>Firmware image to write</source>
        <translation>쓸 펌웨어 이미지</translation>
    </message>
</context>
</TS>
