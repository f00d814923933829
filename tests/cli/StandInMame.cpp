// A MAME for the Windows tests of emulate that never ends by itself: it says it has started by
// writing its process id to the file FLASHWRIGHT_STANDIN_STARTED names, then waits for ever.
#include <windows.h>

#include <string>

int main() {
  wchar_t started[4096] = {};
  if (GetEnvironmentVariableW(L"FLASHWRIGHT_STANDIN_STARTED", started, 4096) == 0) return 2;
  const std::string id = std::to_string(GetCurrentProcessId());
  const std::wstring pending = std::wstring(started) + L".new";
  const HANDLE file =
      CreateFileW(pending.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(file, id.data(), static_cast<DWORD>(id.size()), &written, nullptr);
  CloseHandle(file);
  MoveFileExW(pending.c_str(), started, MOVEFILE_REPLACE_EXISTING);
  Sleep(INFINITE);
  return 0;
}
