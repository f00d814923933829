// What only Windows shows of the window: the title bar's text as Windows holds it, and
// paths pasted with the quotes Explorer puts round them, a space after them included.
#include <windows.h>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>
#include <QTextLayout>
#include <QUrl>
#include <QWindow>
#include <filesystem>
#include <set>
#include <string>

#include "WindowFixture.h"

namespace flashwright::test {
namespace {

// The text of a window's title bar, as Windows gives it to the user and to screen readers.
std::wstring TitleBarText(QWidget* window) {
  wchar_t text[256] = {};
  GetWindowTextW(reinterpret_cast<HWND>(window->windowHandle()->winId()), text, 256);
  return text;
}

TEST_F(WindowTest, ABoxWithAnEmptyCaptionHasAnEmptyTitleBar) {
  std::wstring seen = L"(never shown)";
  const auto read = [&seen](QWidget* modal) {
    // The title is set once the box is shown, in an event of its own.
    QTest::qWait(50);
    seen = TitleBarText(modal);
    ModalScript::Ok()(modal);
  };
  const auto shown = Click("Button3", {read});  // every field empty: "An error occured."
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "An error occured.");
  EXPECT_EQ(seen, L"");
}

TEST_F(WindowTest, TheWindowsTitleBarCarriesItsTitle) { EXPECT_EQ(TitleBarText(form_.get()), L"Flashwright 2"); }

// The side bar offers the computer, the user's known folders and every drive, as Explorer's does.
TEST_F(WindowTest, TheFileDialogsSideBarHoldsTheUsersFoldersAndTheDrives) {
  QStringList seen;
  Click("Button5", {[&seen](QWidget* modal) {
          for (const QUrl& url : qobject_cast<QFileDialog*>(modal)->sidebarUrls()) seen << url.toLocalFile();
          ModalScript::Cancel()(modal);
        }});
  ASSERT_FALSE(seen.isEmpty());
  EXPECT_EQ(seen[0], "") << "the computer comes first";
  for (const auto location : {QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation,
                              QStandardPaths::DownloadLocation, QStandardPaths::HomeLocation})
    EXPECT_TRUE(seen.contains(QStandardPaths::writableLocation(location))) << location;
  EXPECT_TRUE(seen.contains("C:/")) << seen.join(' ').toStdString();
}

// A long path in a box wraps at its backslashes, never between the drive and the rest of it,
// and Ctrl+C copies the path itself.
TEST_F(WindowTest, ALongPathInABoxBreaksAtItsSeparators) {
  const std::string path =
      Path("handheld_firmware_images\\first_releases_for_europe\\the_collection_of_games\\image.bin");
  Edit("Edit4")->setText(QString::fromStdString(path));
  Edit("Edit5")->setText(NativePath("bios.bin"));
  Edit("Edit6")->setText(NativePath("fw.gxb"));
  QStringList lines;
  QString copied;
  const auto read = [&](QWidget* modal) {
    auto* label = modal->findChild<QLabel*>("qt_msgbox_informativelabel");
    ASSERT_NE(label, nullptr);
    // The lines as the label wraps its text at its width.
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(label->contentsRect().width());
      lines << label->text().mid(line.textStart(), line.textLength()).remove(QChar(0x200B)).remove(QChar(0x2060));
    }
    layout.endLayout();
    QTest::keyClick(modal, Qt::Key_C, Qt::ControlModifier);
    QApplication::processEvents();
    copied = QApplication::clipboard()->text();
    ModalScript::Ok()(modal);
  };
  const auto shown = Click("Button3", {read});
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].informative.contains(QString::fromStdString(path))) << shown[0].informative.toStdString();
  ASSERT_GT(lines.size(), 1) << "the path is longer than a line";
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    SCOPED_TRACE(lines[i].toStdString());
    EXPECT_FALSE(lines[i].endsWith(':')) << "broken after the drive";
    EXPECT_TRUE(lines[i].endsWith('\\') || lines[i].endsWith(' ')) << "broken inside a name";
  }
  EXPECT_TRUE(copied.contains(shown[0].informative)) << copied.toStdString();
}

// Explorer's "Copy as path" gives a path in double quotes, which no Windows name can hold:
// pasted whole, it names the file within them. A quote elsewhere is the path's own.
TEST_F(WindowTest, APathInQuotesNamesTheFileWithinThem) {
  Write("image.bin", Image(Pattern(32768), Pattern(99)));
  const auto quoted = [this](const char* name) { return "\"" + NativePath(name) + "\""; };
  Edit("Edit4")->setText(quoted("image.bin"));
  Edit("Edit5")->setText(quoted("bios.bin"));
  Edit("Edit6")->setText(NativePath("fw.gxb"));
  const auto done = Click("Button3", {Ok()});
  ExpectBox(done.at(0), "Done", "!", QMessageBox::NoIcon);
  EXPECT_EQ(done[0].informative, "bios.bin: 32,768 bytes\nfw.gxb: 99 bytes");
  EXPECT_EQ(Read("bios.bin"), Pattern(32768));
  EXPECT_EQ(Read("fw.gxb"), Pattern(99));

  Edit("Edit4")->setText("\"" + NativePath("image.bin"));
  const auto refused = Click("Button3", {Ok()});
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(refused[0].informative.contains("\"" + NativePath("image.bin"))) << refused[0].informative.toStdString();
}

// Windows started together, each made before any shows (20 programs started at once), take
// places off each other as one started after another does, not all one spot: each is made at
// its place, which the next one made sees. (Wine places windows of its own accord once shown,
// so the places are read as the program asks for them.)
TEST_F(WindowTest, WindowsStartedTogetherTakePlacesApart) {
  form_.reset();
  std::vector<std::unique_ptr<TForm1>> forms;
  std::set<std::pair<int, int>> places;
  for (int i = 0; i < 3; ++i) {
    forms.push_back(std::make_unique<TForm1>());
    places.insert({forms.back()->x(), forms.back()->y()});
  }
  EXPECT_EQ(places.size(), forms.size()) << "each window a place of its own";
}

// What the program prints before it has a window (a line for an unknown option, here) is UTF-8,
// as the command line prints, never in the system's code page: the one place where Qt's texts
// and the core's meet says how a text becomes bytes.
TEST(WindowProgram, PrintsItsLinesInUtf8WhateverTheCodePage) {
  if (GetACP() == CP_UTF8) GTEST_SKIP() << "the code page is UTF-8 itself here";
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const std::wstring errPath = std::filesystem::temp_directory_path().wstring() + L"\\flashwright-option.err";
  const HANDLE err = CreateFileW(errPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(err, INVALID_HANDLE_VALUE);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = err;
  startup.hStdError = err;
  const std::wstring program = QString(FLASHWRIGHT_WINDOW_PROGRAM).toStdWString();
  std::wstring commandLine = L"\"" + program + L"\" --fr\u00f6b";
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                             &process));
  CloseHandle(err);
  WaitForSingleObject(process.hProcess, 60'000);
  DWORD exit = 0;
  GetExitCodeProcess(process.hProcess, &exit);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  EXPECT_EQ(exit, 2u);
  const std::optional<Bytes> said = ReadFileAt(QString::fromStdWString(errPath).toStdString());
  DeleteFileW(errPath.c_str());
  ASSERT_TRUE(said);
  EXPECT_EQ(std::string(said->begin(), said->end()),
            "flashwright: unknown option '--fr\xc3\xb6"
            "b'; run 'flashwright --help' for the options\r\n")
      << "a line of text, as Windows ends one";
}

// A path pasted in quotes with a space after them keeps its quotes, which no name can hold:
// it is refused, as a text typed is never trimmed, and the box says that the space after the
// closing quote is why.
TEST_F(WindowTest, APathInQuotesWithASpaceAfterThemIsRefusedForTheSpace) {
  Write("image.bin", Image(Pattern(32768), Pattern(99)));
  const QString typed = "\"" + NativePath("image.bin") + "\" ";
  Edit("Edit4")->setText(typed);
  Edit("Edit5")->setText(NativePath("bios.bin"));
  Edit("Edit6")->setText(NativePath("fw.gxb"));
  const auto refused = Click("Button3", {Ok()});
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].icon, QMessageBox::Critical);
  EXPECT_EQ(refused[0].informative.toStdString(),
            ("Could not use " + typed +
             ": a space follows its closing quote, so its quotes count as part of the name, and no Windows name "
             "can hold a quote (code 123).")
                .toStdString());
  EXPECT_FALSE(Exists("bios.bin"));
  EXPECT_FALSE(Exists("fw.gxb"));
}

}  // namespace
}  // namespace flashwright::test
