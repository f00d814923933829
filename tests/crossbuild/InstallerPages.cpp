// Loaded into an installer or an uninstaller by installer_probe, it walks the pages as a user
// clicking Next does, ticking nothing and unticking what the last page offers, and writes in
// FOLDER\pages.txt (FOLDER from FLASHWRIGHT_PAGES) each page's and each message box's texts,
// with a line "CUT ..." for each text that does not fit its control, in the font and at the
// size the control draws it: a caption that runs past its control's edge or its last line, a
// tree's item past the tree's edge, or the program's name "Flashwright 2" broken over two
// lines. Message boxes are answered with FLASHWRIGHT_PAGES_ANSWERS in turn (retry, cancel,
// yes, no, ok; cancel or no once they run out), as a user would answer them. With
// FLASHWRIGHT_PAGES_PICTURES set, each page and box is also kept as the screen shows it,
// FOLDER\NN.bmp.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::wstring Environment(const wchar_t* name) {
  wchar_t value[4096];
  const DWORD length = GetEnvironmentVariableW(name, value, 4096);
  return length > 0 && length < 4096 ? std::wstring(value, length) : std::wstring();
}

std::wstring Text(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// One line of the report, as UTF-8, kept on the disk at once: the process may end any time.
class Report {
 public:
  explicit Report(const std::wstring& folder) : folder_(folder) {
    file_ = _wfopen((folder + L"\\pages.txt").c_str(), L"wb");
  }
  void Line(const std::wstring& text) {
    if (file_ == nullptr) return;
    std::wstring line = text;
    for (wchar_t& c : line)
      if (c == L'\r' || c == L'\n') c = L'|';
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), bytes.data(), size, nullptr, nullptr);
    bytes += '\n';
    std::fwrite(bytes.data(), 1, bytes.size(), file_);
    std::fflush(file_);
  }
  const std::wstring& Folder() const { return folder_; }

 private:
  std::wstring folder_;
  FILE* file_ = nullptr;
};

// The window as the screen shows it, as a 24-bit BMP.
void SaveShot(HWND window, const std::wstring& path) {
  RECT frame;
  GetWindowRect(window, &frame);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ before = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, frame.left, frame.top, SRCCOPY);
  SelectObject(memory, before);
  const DWORD rowBytes = static_cast<DWORD>((width * 3 + 3) & ~3);
  BITMAPFILEHEADER header{};
  header.bfType = 0x4D42;
  header.bfOffBits = sizeof header + sizeof info.bmiHeader;
  header.bfSize = header.bfOffBits + rowBytes * static_cast<DWORD>(height);
  if (FILE* file = _wfopen(path.c_str(), L"wb")) {
    std::fwrite(&header, sizeof header, 1, file);
    std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, file);
    std::fwrite(bits, 1, rowBytes * static_cast<DWORD>(height), file);
    std::fclose(file);
  }
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

// How many lines DrawText makes of a text in WIDTH pixels, as a static control draws it.
int LineCount(HDC dc, const std::wstring& text, int width, UINT flags) {
  RECT needs{0, 0, width, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needs, flags | DT_CALCRECT | DT_WORDBREAK);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  return metrics.tmHeight > 0 ? needs.bottom / metrics.tmHeight : 0;
}

// NSIS's control for a page's line of text under its header, on the installing page the line
// of what is being done.
constexpr int kStatusLine = 1006;

struct Check {
  Report& report;
  int cut = 0;

  void Cut(HWND control, const std::wstring& why) {
    ++cut;
    report.Line(L"CUT " + ClassOf(control) + L" \"" + Text(control) + L"\": " + why);
  }

  // "needs W x H, has W x H"
  static std::wstring Sizes(const RECT& needs, const RECT& has) {
    return L"needs " + std::to_wstring(needs.right) + L" x " + std::to_wstring(needs.bottom) + L", has " +
           std::to_wstring(has.right) + L" x " + std::to_wstring(has.bottom);
  }

  void Static(HWND control, HDC dc, const RECT& client, LONG style) {
    const LONG type = style & SS_TYPEMASK;
    if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_LEFTNOWORDWRAP && type != SS_SIMPLE)
      return;
    const bool wraps = type != SS_LEFTNOWORDWRAP && type != SS_SIMPLE;
    const std::wstring text = Text(control);
    RECT needs{0, 0, client.right, 0};
    DrawTextW(dc, text.c_str(), -1, &needs,
              DT_CALCRECT | DT_EXPANDTABS | (wraps ? DT_WORDBREAK : DT_SINGLELINE) |
                  ((style & SS_NOPREFIX) != 0 ? DT_NOPREFIX : 0));
    if (needs.right > client.right || needs.bottom > client.bottom) Cut(control, Sizes(needs, client));
    if (!wraps) return;
    // Lines are filled a word at a time, so the text up to a place where a line may break is
    // laid out as the whole text is. The name is broken when the space after "Flashwright" may
    // break (a no-break space holds it) and the text up to the next place a line may break
    // after "2" (a space, a line's end, a Chinese, Japanese or Korean character) takes more
    // lines than the text up to "Flashwright".
    const UINT flags = DT_EXPANDTABS | ((style & SS_NOPREFIX) != 0 ? DT_NOPREFIX : 0);
    const auto lines = [&](std::size_t end) { return LineCount(dc, text.substr(0, end), client.right, flags); };
    constexpr std::wstring_view kName = L"Flashwright";
    for (std::size_t at = text.find(kName); at != std::wstring::npos; at = text.find(kName, at + 1)) {
      const std::size_t space = at + kName.size();
      if (space + 1 >= text.size() || text[space] != L' ' || text[space + 1] != L'2') continue;
      std::size_t after = space + 2;
      while (after < text.size() && text[after] != L' ' && text[after] != L'\r' && text[after] != L'\n' &&
             text[after] < L'\x2E80')
        ++after;
      if (lines(after) > lines(space)) Cut(control, L"the name is broken over two lines");
    }
  }

  void Button(HWND control, HDC dc, const RECT& client, LONG style) {
    const LONG type = style & BS_TYPEMASK;
    const bool box = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE ||
                     type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
    if (!box && type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON) return;
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // A box's text starts past the box and half a character; a push button's stays inside its
    // border.
    const int taken =
        box ? GetSystemMetrics(SM_CXMENUCHECK) + metrics.tmAveCharWidth / 2 : 2 * GetSystemMetrics(SM_CXEDGE);
    const std::wstring text = Text(control);
    RECT room{0, 0, client.right - taken, client.bottom};
    RECT needs{0, 0, room.right, 0};
    const bool wraps = (style & BS_MULTILINE) != 0;
    DrawTextW(dc, text.c_str(), -1, &needs, DT_CALCRECT | (wraps ? DT_WORDBREAK : DT_SINGLELINE));
    if (needs.right > room.right || needs.bottom > room.bottom) Cut(control, Sizes(needs, room));
  }

  void Tree(HWND control, const RECT& client) {
    for (auto item = reinterpret_cast<HTREEITEM>(SendMessageW(control, TVM_GETNEXTITEM, TVGN_ROOT, 0)); item != nullptr;
         item = reinterpret_cast<HTREEITEM>(
             SendMessageW(control, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, reinterpret_cast<LPARAM>(item)))) {
      RECT text{};
      *reinterpret_cast<HTREEITEM*>(&text) = item;
      if (SendMessageW(control, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&text)) == 0) continue;
      wchar_t caption[512] = {};
      TVITEMW asked{};
      asked.mask = TVIF_TEXT;
      asked.hItem = item;
      asked.pszText = caption;
      asked.cchTextMax = 512;
      SendMessageW(control, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&asked));
      report.Line(L"item \"" + std::wstring(caption) + L"\"");
      if (text.right > client.right) {
        ++cut;
        report.Line(L"CUT tree item \"" + std::wstring(caption) + L"\": ends at " + std::to_wstring(text.right) +
                    L", the tree at " + std::to_wstring(client.right));
      }
    }
  }

  void Control(HWND control) {
    if (!IsWindowVisible(control)) return;
    const std::wstring kind = ClassOf(control);
    RECT client;
    GetClientRect(control, &client);
    if (kind == L"SysTreeView32") return Tree(control, client);
    if (kind != L"Static" && kind != L"Button") return;
    // The installing page's line of what is being done names each file as it goes: a long path
    // runs past it there on every system, and no caption is cut.
    if (GetDlgCtrlID(control) == kStatusLine &&
        FindWindowExW(GetParent(control), nullptr, L"msctls_progress32", nullptr) != nullptr)
      return;
    const std::wstring text = Text(control);
    // A text that starts with U+FFFF names a resource, an icon's or a picture's.
    if (text.empty() || text.front() == L'\xFFFF') return;
    report.Line(kind + L" \"" + text + L"\"");
    HDC dc = GetDC(control);
    auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    HGDIOBJ before = SelectObject(dc, font != nullptr ? font : GetStockObject(SYSTEM_FONT));
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    if (kind == L"Static")
      Static(control, dc, client, style);
    else
      Button(control, dc, client, style);
    SelectObject(dc, before);
    ReleaseDC(control, dc);
  }
};

BOOL CALLBACK EachControl(HWND control, LPARAM check) {
  reinterpret_cast<Check*>(check)->Control(control);
  return TRUE;
}

struct Windows {
  HWND main = nullptr;  ///< the installer's window, once known
  HWND box = nullptr;
};

// The installer's window is the first top-level dialog of this process with a page inside it;
// any other top-level dialog of it is a message box (one may come before the window does).
BOOL CALLBACK EachTopLevel(HWND window, LPARAM found) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  auto* windows = reinterpret_cast<Windows*>(found);
  if (process != GetCurrentProcessId() || window == windows->main || !IsWindowVisible(window) ||
      ClassOf(window) != L"#32770")
    return TRUE;
  if (windows->main == nullptr && FindWindowExW(window, nullptr, L"#32770", nullptr) != nullptr)
    windows->main = window;
  else
    windows->box = window;
  return TRUE;
}

Windows Find(HWND main) {
  Windows windows{main, nullptr};
  EnumWindows(EachTopLevel, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

class Walk {
 public:
  explicit Walk(Report& report) : report_(report) {
    std::wstring answers = Environment(L"FLASHWRIGHT_PAGES_ANSWERS");
    for (std::size_t at = 0; at < answers.size();) {
      std::size_t comma = answers.find(L',', at);
      if (comma == std::wstring::npos) comma = answers.size();
      answers_.push_back(answers.substr(at, comma - at));
      at = comma + 1;
    }
  }

  void Run() {
    HWND main = nullptr;
    for (int i = 0; i < 300 && main == nullptr; ++i) {
      const Windows windows = Find(nullptr);
      if (windows.box != nullptr) Answer(windows.box);
      main = windows.main;
      if (main == nullptr) Sleep(100);
    }
    if (main == nullptr) {
      report_.Line(L"END no window of the installer's");
      return;
    }
    HWND last = nullptr;
    while (IsWindow(main)) {
      const Windows windows = Find(main);
      if (windows.box != nullptr) {
        Answer(windows.box);
        continue;
      }
      HWND page = FindWindowExW(main, nullptr, L"#32770", nullptr);
      HWND next = GetDlgItem(main, IDOK);
      const bool ready = next != nullptr && IsWindowEnabled(next) && IsWindowVisible(next);
      if (page != nullptr && page != last) {
        Sleep(200);  // the page's texts are set as it is shown
        if (FindWindowExW(main, nullptr, L"#32770", nullptr) != page) continue;
        Look(main, L"PAGE " + std::to_wstring(shots_ + 1));
        last = page;
        clicked_ = false;
        working_ = !ready;
      }
      if (page == nullptr || clicked_ || !ready) {
        Sleep(100);
        continue;
      }
      // A page that opened at work (installing) gives way to the last page by itself once its
      // work is done: Next is clicked there only after it has stayed, Next enabled, a while.
      if (working_) {
        Sleep(500);
        if (FindWindowExW(main, nullptr, L"#32770", nullptr) != page || !IsWindowEnabled(next)) continue;
      }
      EnumChildWindows(page, Untick, 0);
      clicked_ = true;
      PostMessageW(main, WM_COMMAND, IDOK, 0);
    }
    report_.Line(L"END " + std::to_wstring(cut_) + L" cut");
  }

 private:
  static BOOL CALLBACK Untick(HWND control, LPARAM) {
    if (ClassOf(control) == L"Button" && SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED)
      SendMessageW(control, BM_SETCHECK, BST_UNCHECKED, 0);
    return TRUE;
  }

  void Look(HWND window, const std::wstring& heading) {
    report_.Line(heading);
    Check check{report_};
    EnumChildWindows(window, EachControl, reinterpret_cast<LPARAM>(&check));
    cut_ += check.cut;
    ++shots_;
    if (!pictures_) return;
    // Drawn afresh, so that the picture is the page as it stands.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Sleep(100);
    wchar_t name[16];
    std::swprintf(name, 16, L"\\%02d.bmp", shots_);
    SaveShot(window, report_.Folder() + name);
  }

  void Answer(HWND box) {
    Sleep(300);
    Look(box, L"BOX " + Text(box));
    const std::wstring answer = next_ < answers_.size() ? answers_[next_++] : L"";
    const int button = answer == L"retry" ? IDRETRY
                       : answer == L"yes" ? IDYES
                       : answer == L"ok"  ? IDOK
                       : answer == L"no"  ? IDNO
                                          : (GetDlgItem(box, IDCANCEL) != nullptr ? IDCANCEL : IDNO);
    report_.Line(L"ANSWER " + std::to_wstring(button));
    PostMessageW(box, WM_COMMAND, static_cast<WPARAM>(button), 0);
    for (int i = 0; i < 50 && IsWindow(box); ++i) Sleep(100);
  }

  Report& report_;
  std::vector<std::wstring> answers_;
  std::size_t next_ = 0;
  const bool pictures_ = !Environment(L"FLASHWRIGHT_PAGES_PICTURES").empty();
  int shots_ = 0;
  int cut_ = 0;
  bool clicked_ = false;
  bool working_ = false;
};

DWORD WINAPI WalkPages(void*) {
  Report report(Environment(L"FLASHWRIGHT_PAGES"));
  Walk(report).Run();
  return 0;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) CloseHandle(CreateThread(nullptr, 0, WalkPages, nullptr, 0, nullptr));
  return TRUE;
}
