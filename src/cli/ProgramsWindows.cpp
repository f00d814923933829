// Programs on Windows: found on PATH as NAME.exe, started with CreateProcessW.
#include <windows.h>

#include <vector>

#include "cli/Programs.h"
#include "firmware/IoFailure.h"
#include "firmware/Paths.h"
#include "firmware/WindowsText.h"

namespace flashwright::cli {
namespace {

// Finds programs on PATH and runs one with CreateProcessW, waiting for it to end. Paths and
// arguments arrive as narrow strings and are widened for the system calls. RunProgram joins the
// arguments through Quoted into the single command line Windows takes, builds an environment
// block, and opens the streams as handles the child inherits. Here a program is anything that
// exists and is not a folder.
bool IsProgram(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// One argument as the C runtime splits a command line: quoted where it holds a blank or a
// quote, with the backslashes before a quote doubled.
std::wstring Quoted(const std::wstring& argument) {
  // An empty argument is quoted too, as it would otherwise vanish from the command line and shift
  // those after it.
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) return argument;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are held back until the next character shows what they mean. Before a quote,
    // each is doubled and one more escapes the quote: one backslash and a quote become three
    // backslashes and a quote. Before anything else they stay as they are.
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  // Backslashes at the end stand before the closing quote, so they are doubled to keep it from
  // being read as an escaped one.
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

}  // namespace

std::optional<std::string> FindProgram(const std::string& name, const std::string& fallback) {
  const std::wstring searchPath = EnvironmentVariable(L"PATH");
  const std::wstring program = Wide(name) + L".exe";
  for (std::size_t start = 0; start <= searchPath.size();) {
    std::size_t end = searchPath.find(L';', start);
    if (end == std::wstring::npos) end = searchPath.size();
    const std::wstring folder = searchPath.substr(start, end - start);
    if (!folder.empty()) {
      const std::string candidate = JoinPath(Narrow(folder), Narrow(program));
      if (IsAbsolutePath(candidate) && IsProgram(SystemPath(candidate))) return candidate;
    }
    start = end + 1;
  }
  if (!fallback.empty() && IsProgram(SystemPath(fallback))) return fallback;
  return std::nullopt;
}

std::optional<std::string> FindMame() { return FindProgram("mame"); }

std::string NoMameAdvice() {
  return "MAME is not installed: mame.exe was looked for in the folders on PATH; get MAME for Windows from "
         "https://www.mamedev.org/ and add its folder to PATH to run an image in the emulator";
}


int RunProgram(const std::vector<std::string>& argv, const std::string& folder,
               const std::vector<std::string>& extraEnvironment, const Streams& streams) {
  std::wstring commandLine;
  for (const std::string& argument : argv) commandLine += (commandLine.empty() ? L"" : L" ") + Quoted(Wide(argument));
  // The program's environment: the extra variables, then this one's own.
  std::wstring environment;
  // Each entry carries its own terminating null, and one more after the last entry ends the block.
  for (const std::string& entry : extraEnvironment) environment += Wide(entry) + L'\0';
  if (wchar_t* own = GetEnvironmentStringsW(); own != nullptr) {
    for (const wchar_t* entry = own; *entry != L'\0'; entry += wcslen(entry) + 1) environment += std::wstring(entry) + L'\0';
    FreeEnvironmentStringsW(own);
  }
  environment += L'\0';

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  std::vector<HANDLE> opened;
  // Makes the opened handles inheritable; without it the child could not use them.
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const auto stream = [&](const std::string& path, bool write, DWORD own) {
    // The command line's own handle is not put in `opened`, so it stays open after the child has
    // started.
    if (path.empty()) return GetStdHandle(own);
    const HANDLE handle = CreateFileW(SystemPath(path).c_str(), write ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ,
                                      &inherited, write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    opened.push_back(handle);
    return handle;
  };
  startup.hStdInput = stream(streams.input, false, STD_INPUT_HANDLE);
  startup.hStdOutput = stream(streams.output, true, STD_OUTPUT_HANDLE);
  // One file for both is opened once: its handle shares only reading, so a second open for writing
  // would be refused.
  startup.hStdError = !streams.error.empty() && streams.error == streams.output
                          ? startup.hStdOutput
                          : stream(streams.error, true, STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line it is given, hence the mutable buffer. The flag
  // tells it that the environment block holds wide characters.
  const bool started = CreateProcessW(Wide(argv[0]).c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                      CREATE_UNICODE_ENVIRONMENT, environment.data(), Wide(folder).c_str(), &startup,
                                      &process);
  // Taken before the handles are closed, as a later system call may replace the last error.
  const DWORD failure = GetLastError();
  for (const HANDLE handle : opened)
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  if (!started) throw FailedStep(static_cast<std::int32_t>(failure), argv[0], IoStep::Open);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  // A status above the range of int comes out negative: 0xC0000005 becomes -1073741819.
  return static_cast<int>(status);
}

std::string MissingDisplay() { return {}; }

}  // namespace flashwright::cli
