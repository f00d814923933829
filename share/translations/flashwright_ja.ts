<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
        <translation>使い方：flashwright [ファイル...]
Flashwrightのウィンドウ（FW分割、マルチファームウェア抽出、FW結合）を開く。
各ファイルは該当する欄に入る：ファームウェアイメージはFW分割に、
gxbはFW結合に、BIOSファイルは最後のBIOSボタンの横に、それ以外のファイルは
マルチファームウェア抽出に入り、抽出はそのファームウェアをすぐに数える。
先に指定したファイルと同じ欄に入るファイルは、そのことを示す行を出力して省く。
--の後の引数はすべてファイルとして扱う。

  -h, --help     このヘルプを表示して終了する
  -v, --version  バージョンを表示して終了する

flashwright-cliは、すべての処理をウィンドウなしで行う。
</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>File Folder</source>
        <comment>Match Windows Explorer</comment>
        <translation>ファイルフォルダー</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>“%1”</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>Not used: %1</source>
        <translation>除外：%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>browse button</comment>
        <extracomment>A browse button as a screen reader names it: its caption, then the title of the dialog it opens (&quot;Open: Firmware to split&quot;).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>count</comment>
        <extracomment>The count of firmwares as a screen reader reads it: what is counted (the label before it, without its colon), then the count (&quot;Number of firmwares detected: 3&quot;).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Type or choose the gxb to put in the image in the field under %1, then click %2 again.</source>
        <translation>%1の下の欄に、イメージに入れるgxbを入力するか選んでから、もう一度%2をクリックしてください。</translation>
    </message>
    <message>
        <source>A bios file is named beside the last bios button, but a built-in bios is checked. Check the last button to use that file; to use the built-in bios, empty the field, then check that bios again.</source>
        <translation>最後のBIOSボタンの横にBIOSファイルが指定されていますが、内蔵BIOSが選択されています。そのファイルを使うには最後のボタンを選択してください。内蔵BIOSを使うには、欄を空にしてから、そのBIOSをもう一度選択してください。</translation>
    </message>
    <message>
        <source>The last bios button is checked, but no bios file is named beside it. Choose one with its %1 button, or check a built-in bios.</source>
        <translation>最後のBIOSボタンが選択されていますが、その横にBIOSファイルが指定されていません。%1ボタンでファイルを選ぶか、内蔵BIOSを選択してください。</translation>
    </message>
    <message>
        <source>Stand-in bios</source>
        <translation>代替BIOS</translation>
    </message>
    <message>
        <source>The built-in %1 slot holds Flashwright&apos;s stand-in, not a real bios.</source>
        <translation>内蔵スロット%1に入っているのはFlashwrightの代替BIOSで、本物のBIOSではありません。</translation>
    </message>
    <message>
        <source>%1 Never flash an image made with it to a device. Make the image anyway?</source>
        <translation>%1これで作成したイメージは、決して実機に書き込まないでください。それでもイメージを作成しますか？</translation>
    </message>
    <message>
        <source>Your bios file: %1</source>
        <translation>自分のBIOSファイル：%1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか%n個</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Extraction stopped</source>
        <translation>抽出を中止しました</translation>
    </message>
    <message>
        <source>No firmware to extract</source>
        <translation>抽出するファームウェアがありません</translation>
    </message>
    <message>
        <source>The field %1 is empty.</source>
        <translation>%1欄が空です。</translation>
    </message>
    <message>
        <source>Nothing written</source>
        <translation>何も書き込みませんでした</translation>
    </message>
    <message>
        <source>The file cannot be read. %1</source>
        <translation>ファイルを読み込めません。%1</translation>
    </message>
    <message>
        <source>No file is there yet: it will be made.</source>
        <translation>ファイルはまだありません。新しく作成されます。</translation>
    </message>
    <message>
        <source>flashwright: no display: %1; the window needs one (flashwright-cli works without)
</source>
        <translation>flashwright: ディスプレイがありません：%1。ウィンドウにはディスプレイが必要です（flashwright-cliはディスプレイなしで動作します）
</translation>
    </message>
    <message>
        <source>flashwright: unknown option &apos;%1&apos;; run &apos;flashwright --help&apos; for the options
</source>
        <translation>flashwright: 「%1」は不明なオプションです。オプションは「flashwright --help」で表示されます
</translation>
    </message>
    <message>
        <source>flashwright: %1 left out: the field &apos;%2&apos; holds %3, named before it</source>
        <translation>flashwright: %1を省きました。「%2」欄には、先に指定した%3が入っています</translation>
    </message>
    <message>
        <source>Chooses where to write the file of the field %1.</source>
        <translation>%1欄のファイルの書き込み先を選びます。</translation>
    </message>
    <message>
        <source>Chooses the file for the field %1.</source>
        <translation>%1欄のファイルを選びます。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <extracomment>The error box&apos;s name for a screen reader, which says it first; %1 is the box&apos;s title.</extracomment>
        <translation>エラー：%1</translation>
    </message>
    <message>
        <source>Run in emulator</source>
        <extracomment>The button beside OK in the Done box after Make firmware: it starts the image just made in MAME&apos;s window.</extracomment>
        <translation>エミュレーターで実行</translation>
    </message>
    <message>
        <source>Starts the image just made in MAME&apos;s GP32 emulator, in a window of its own.</source>
        <extracomment>What a screen reader says of the button &quot;Run in emulator&quot;, and its tooltip.</extracomment>
        <translation>作成したばかりのイメージを、MAMEのGP32エミュレーターの専用ウィンドウで実行します。</translation>
    </message>
    <message>
        <source>The image could not be run in the emulator.</source>
        <extracomment>A warning box&apos;s text when MAME cannot start or ends with a failure; MAME&apos;s last line follows below.</extracomment>
        <translation>イメージをエミュレーターで実行できませんでした。</translation>
    </message>
    <message>
        <source>Starts the image just made in MAME&apos;s GP32 emulator, in a window of its own. %1</source>
        <extracomment>The same, after an image made with a stand-in bios; %1 says that the image holds one.</extracomment>
        <translation>作成したばかりのイメージを、MAMEのGP32エミュレーターの専用ウィンドウで実行します。%1</translation>
    </message>
    <message>
        <source>This file name cannot be used</source>
        <translation>このファイル名は使えません</translation>
    </message>
    <message>
        <source>%1 stands for a name whose bytes are not UTF-8, each shown as �, which the file dialog cannot give back. Drop the file onto its field or name it when you start flashwright, which keep its bytes, or give it a name in UTF-8.</source>
        <translation>%1は、UTF-8ではないバイトを含む名前を表しています（そのバイトはそれぞれ�と表示されます）。ファイルダイアログはその名前を元に戻せません。ファイルを欄にドロップするか、flashwrightの起動時に指定すると、バイトはそのまま保たれます。または、ファイルにUTF-8の名前を付けてください。</translation>
    </message>
    <message>
        <source>Could not use %1: a space follows its closing quote, so its quotes count as part of the name, and no Windows name can hold a quote (code %2).</source>
        <translation>%1を使用できませんでした：閉じ引用符の後にスペースがあるため、引用符が名前の一部として扱われますが、Windowsでは名前に引用符を使用できません（コード%2）。</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAYが設定されていません</translation>
    </message>
</context>
<context>
    <name>flashwright::window::TForm1</name>
    <message>
        <source>Bios to use :</source>
        <translation>使用するBIOS：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Firmware (gxb max size : 491516 bytes)</source>
        <extracomment>The English caption keeps the tool&apos;s ungrouped number; a translation writes it as its language groups digits (&quot;491 516&quot; in French).</extracomment>
        <translation>ファームウェア（gxbの最大サイズ：491,516バイト）</translation>
    </message>
    <message>
        <source>FW Splitter</source>
        <translation>FW分割</translation>
    </message>
    <message>
        <source>FW Linker</source>
        <translation>FW結合</translation>
    </message>
    <message>
        <source>Firmware to split (.bin) :</source>
        <translation>分割するファームウェア（.bin）：</translation>
    </message>
    <message>
        <source>Destination bios file (.bin) :</source>
        <translation>出力先のBIOSファイル（.bin）：</translation>
    </message>
    <message>
        <source>Destination firmware file (.gxb) :</source>
        <translation>出力先のファームウェアファイル（.gxb）：</translation>
    </message>
    <message>
        <source>Split firmware</source>
        <translation>ファームウェアを分割</translation>
    </message>
    <message>
        <source>Make firmware</source>
        <translation>ファームウェアを作成</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Bios file (*.bin)</source>
        <translation>BIOSファイル (*.bin)</translation>
    </message>
    <message>
        <source>Gxb file (*.gxb)</source>
        <translation>gxbファイル (*.gxb)</translation>
    </message>
    <message>
        <source>Gp32 firmware (*.bin)</source>
        <translation>GP32ファームウェア (*.bin)</translation>
    </message>
    <message>
        <source>Firmware file (*.bin)</source>
        <translation>ファームウェアファイル (*.bin)</translation>
    </message>
    <message>
        <source>GXB file (*.gxb)</source>
        <translation>GXBファイル (*.gxb)</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Multi-Firmware Extractor</source>
        <translation>マルチファームウェア抽出</translation>
    </message>
    <message>
        <source>Multi firmware to open :</source>
        <translation>開くマルチファームウェア：</translation>
    </message>
    <message>
        <source>Number of firmwares detected :</source>
        <translation>検出したファームウェアの数：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Extract firmwares</source>
        <translation>ファームウェアを抽出</translation>
    </message>
    <message>
        <source>by Flashwright</source>
        <translation>制作：Flashwright</translation>
    </message>
    <message>
        <source>Visit the author&apos;s web site for news</source>
        <translation>最新情報は作者のWebサイトで</translation>
    </message>
    <message>
        <source>Gp32 executable (*.gxb)</source>
        <translation>GP32実行ファイル (*.gxb)</translation>
    </message>
    <message>
        <source>Custom bios file</source>
        <translation>カスタムBIOSファイル</translation>
    </message>
    <message>
        <source>Gxb file to link</source>
        <translation>結合するgxbファイル</translation>
    </message>
    <message>
        <source>Firmware to split</source>
        <translation>分割するファームウェア</translation>
    </message>
    <message>
        <source>Destination bios file</source>
        <translation>出力先のBIOSファイル</translation>
    </message>
    <message>
        <source>Destination firmware file</source>
        <translation>出力先のファームウェアファイル</translation>
    </message>
    <message>
        <source>Multi firmware to open</source>
        <translation>開くマルチファームウェア</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Firmware image to write</source>
        <translation>書き込むファームウェアイメージ</translation>
    </message>
</context>
</TS>
