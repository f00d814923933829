// What the installer's tests under Wine ask of Windows itself, as a program of Windows:
//   installer_probe listen READY SECONDS   makes a window, as every program with one has,
//       writes the file READY, and waits for the word that the environment changed
//       (WM_SETTINGCHANGE "Environment"); exit 0 once it came, 1 when SECONDS passed first.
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

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring command = argc >= 2 ? argv[1] : L"";
  if (command == L"listen" && argc == 4) return ListenForEnvironment(argv[2], _wtoi(argv[3]));
  std::fwprintf(stderr, L"usage: installer_probe listen READY SECONDS\n");
  return 2;
}
