// What the installer's tests under Wine ask of Windows itself, as a program of Windows:
//   installer_probe listen READY SECONDS   makes a window, as every program with one has,
//       writes the file READY, and waits for the word that the environment changed
//       (WM_SETTINGCHANGE "Environment"); exit 0 once it came, 1 when SECONDS passed first.
//   installer_probe pages PROGRAM [ARGUMENT...]   starts an installer or an uninstaller and
//       loads installer_pages.dll (beside this program) into it, which walks its pages as a
//       user would and reports what each shows (InstallerPages.cpp); exits with its exit code.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

bool environmentChanged = false;

LRESULT CALLBACK Listen(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTINGCHANGE && lParam != 0 &&
      std::wstring(reinterpret_cast<const wchar_t*>(lParam)) == L"Environment")
    environmentChanged = true;
  return DefWindowProcW(window, message, wParam, lParam);
}

int ListenForEnvironment(const wchar_t* ready, int seconds) {
  WNDCLASSW type{};
  type.lpfnWndProc = Listen;
  type.hInstance = GetModuleHandleW(nullptr);
  type.lpszClassName = L"FlashwrightListener";
  RegisterClassW(&type);
  // A top-level window, never shown: a broadcast reaches it as it reaches Explorer's.
  HWND window = CreateWindowExW(0, type.lpszClassName, L"listener", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, nullptr, nullptr,
                                type.hInstance, nullptr);
  if (window == nullptr) return 3;
  HANDLE file = CreateFileW(ready, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 3;
  CloseHandle(file);
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
  while (!environmentChanged && GetTickCount64() < end) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  return environmentChanged ? 0 : 1;
}

// Quoted as CreateProcess's command line wants an argument.
std::wstring Quoted(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) return argument;
  std::wstring quoted = L"\"";
  for (wchar_t c : argument) {
    if (c == L'"') quoted += L'\\';
    quoted += c;
  }
  return quoted + L"\"";
}

int WalkPages(int count, wchar_t** arguments) {
  std::wstring command;
  for (int i = 0; i < count; ++i) command += (i == 0 ? L"" : L" ") + Quoted(arguments[i]);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    std::fwprintf(stderr, L"installer_probe: cannot start %ls: error %lu\n", arguments[0], GetLastError());
    return 3;
  }
  WaitForInputIdle(process.hProcess, 30000);
  wchar_t library[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, library, MAX_PATH);
  std::wstring path(library, length);
  path = path.substr(0, path.find_last_of(L"\\/") + 1) + L"installer_pages.dll";
  const SIZE_T bytes = (path.size() + 1) * sizeof(wchar_t);
  void* remote = VirtualAllocEx(process.hProcess, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  HANDLE loader = nullptr;
  if (remote != nullptr && WriteProcessMemory(process.hProcess, remote, path.c_str(), bytes, nullptr)) {
    const auto load = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW")));
    loader = CreateRemoteThread(process.hProcess, nullptr, 0, load, remote, 0, nullptr);
  }
  if (loader == nullptr) {
    std::fwprintf(stderr, L"installer_probe: cannot load %ls into %ls: error %lu\n", path.c_str(), arguments[0],
                  GetLastError());
    TerminateProcess(process.hProcess, 3);
    return 3;
  }
  WaitForSingleObject(loader, 30000);
  CloseHandle(loader);
  if (WaitForSingleObject(process.hProcess, 300000) != WAIT_OBJECT_0) {
    std::fwprintf(stderr, L"installer_probe: %ls did not end within 5 minutes\n", arguments[0]);
    TerminateProcess(process.hProcess, 3);
    return 3;
  }
  DWORD code = 3;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring command = argc >= 2 ? argv[1] : L"";
  if (command == L"listen" && argc == 4) return ListenForEnvironment(argv[2], _wtoi(argv[3]));
  if (command == L"pages" && argc >= 3) return WalkPages(argc - 2, argv + 2);
  std::fwprintf(stderr, L"usage: installer_probe listen READY SECONDS | installer_probe pages PROGRAM [ARGUMENT...]\n");
  return 2;
}
