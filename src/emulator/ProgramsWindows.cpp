// Programs on Windows: found on PATH as NAME.exe, started with CreateProcessW in a job of
// their own that ends with this program, and told when the user stops it.
#include <windows.h>

#include <atomic>
#include <vector>

#include "emulator/Programs.h"
#include "firmware/IoFailure.h"
#include "firmware/Paths.h"
#include "firmware/WindowsText.h"
#include "language/Catalogue.h"

namespace flashwright::emulator {
namespace {

// How long a program told to stop has to end by itself before its job is ended.
constexpr DWORD kGraceMilliseconds = 2000;
// The stops of a console, as the POSIX signals of the same meaning number them.
constexpr int kInterrupt = 2, kHangUp = 1;

// Set by the console's control handler once the user has stopped this program.
HANDLE StopEvent() {
  static const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  return event;
}
std::atomic<int> stopSignal{0};

BOOL WINAPI OnConsoleControl(DWORD type) {
  switch (type) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      stopSignal = kInterrupt;
      SetEvent(StopEvent());
      return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      stopSignal = kHangUp;
      SetEvent(StopEvent());
      // The system ends this program once the handler returns; until then the program it ran
      // is stopped and its folder removed, and this program ends by itself.
      Sleep(kGraceMilliseconds + 2500);
      return TRUE;
    default:
      return FALSE;
  }
}

// A job that ends what is in it once its last handle closes: when this program ends, however.
HANDLE KillOnCloseJob() {
  const HANDLE job = CreateJobObjectW(nullptr, nullptr);
  if (job == nullptr) return nullptr;
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
  return job;
}

bool IsProgram(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// One argument as the C runtime splits a command line: quoted where it holds a blank or a
// quote, with the backslashes before a quote doubled.
std::wstring Quoted(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) return argument;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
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
  return Tr(
      "MAME is not installed: mame.exe was looked for in the folders on PATH; get MAME for Windows from "
      "https://www.mamedev.org/ and add its folder to PATH to run an image in the emulator");
}

std::vector<std::string> MameCatalogueFolders(const std::string& mame) {
  return {JoinPath(FolderOf(mame), "language")};
}

namespace {

// A program started held in a job of its own, then let go: nothing it starts can escape the job.
struct Started {
  HANDLE process = nullptr;
  HANDLE job = nullptr;  ///< none where the system refused one
  DWORD id = 0;
};

// Starts `argv` in `folder` in a job that ends it with this program, and in a process group
// of its own, which takes no Ctrl+C from the console; `flags` are CreateProcessW's besides.
// Throws IoFailure when it cannot start.
Started Start(const std::vector<std::string>& argv, const std::string& folder,
              const std::vector<std::string>& extraEnvironment, const Streams& streams, DWORD flags) {
  std::wstring commandLine;
  for (const std::string& argument : argv) commandLine += (commandLine.empty() ? L"" : L" ") + Quoted(Wide(argument));
  // The program's environment: the extra variables, then this one's own.
  std::wstring environment;
  for (const std::string& entry : extraEnvironment) environment += Wide(entry) + L'\0';
  if (wchar_t* own = GetEnvironmentStringsW(); own != nullptr) {
    for (const wchar_t* entry = own; *entry != L'\0'; entry += wcslen(entry) + 1)
      environment += std::wstring(entry) + L'\0';
    FreeEnvironmentStringsW(own);
  }
  environment += L'\0';

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  std::vector<HANDLE> opened;
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const auto stream = [&](const std::string& path, bool write, DWORD own) {
    if (path.empty()) return GetStdHandle(own);
    const HANDLE handle =
        CreateFileW(SystemPath(path).c_str(), write ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ, &inherited,
                    write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    opened.push_back(handle);
    return handle;
  };
  startup.hStdInput = stream(streams.input, false, STD_INPUT_HANDLE);
  startup.hStdOutput = stream(streams.output, true, STD_OUTPUT_HANDLE);
  startup.hStdError = !streams.error.empty() && streams.error == streams.output
                          ? startup.hStdOutput
                          : stream(streams.error, true, STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  const bool started = CreateProcessW(Wide(argv[0]).c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                      CREATE_UNICODE_ENVIRONMENT | CREATE_SUSPENDED | CREATE_NEW_PROCESS_GROUP | flags,
                                      environment.data(), Wide(folder).c_str(), &startup, &process);
  const DWORD failure = GetLastError();
  for (const HANDLE handle : opened)
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  if (!started) throw FailedStep(static_cast<std::int32_t>(failure), argv[0], IoStep::Open);
  HANDLE job = KillOnCloseJob();
  // A job this program is in may refuse jobs of its own (before Windows 8): the program then runs without one.
  if (job != nullptr && !AssignProcessToJobObject(job, process.hProcess)) {
    CloseHandle(job);
    job = nullptr;
  }
  ResumeThread(process.hThread);
  CloseHandle(process.hThread);
  return {process.hProcess, job, process.dwProcessId};
}

// Ends the program and what is in its job at once, and waits for it.
void Terminate(const Started& started) {
  if (started.job != nullptr)
    TerminateJobObject(started.job, 1);
  else
    TerminateProcess(started.process, 1);
  WaitForSingleObject(started.process, INFINITE);
}

}  // namespace

int RunProgram(const std::vector<std::string>& argv, const std::string& folder,
               const std::vector<std::string>& extraEnvironment, const Streams& streams) {
  ResetEvent(StopEvent());
  SetConsoleCtrlHandler(OnConsoleControl, TRUE);
  Started started;
  try {
    started = Start(argv, folder, extraEnvironment, streams, 0);
  } catch (...) {
    SetConsoleCtrlHandler(OnConsoleControl, FALSE);
    throw;
  }
  const HANDLE waited[] = {started.process, StopEvent()};
  const bool stopped = WaitForMultipleObjects(2, waited, FALSE, INFINITE) == WAIT_OBJECT_0 + 1;
  if (stopped) {
    GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, started.id);
    if (WaitForSingleObject(started.process, kGraceMilliseconds) != WAIT_OBJECT_0) Terminate(started);
  } else {
    SetConsoleCtrlHandler(OnConsoleControl, FALSE);
  }
  DWORD status = 0;
  GetExitCodeProcess(started.process, &status);
  CloseHandle(started.process);
  // What it started and left behind ends with the job.
  if (started.job != nullptr) CloseHandle(started.job);
  // The handler stays for a stop: a second Ctrl+C waits until the caller has cleaned up.
  if (stopped) throw ProgramStopped{stopSignal.load()};
  return static_cast<int>(status);
}

struct StartedProgram::Process {
  Started started;
  std::optional<int> status;
};

StartedProgram::StartedProgram(const std::vector<std::string>& argv, const std::string& folder,
                               const std::vector<std::string>& extraEnvironment, const Streams& streams)
    : process_(std::make_unique<Process>()) {
  // Beside a window, a console program (MAME) gets no console: it would get a console window
  // of its own. Its streams are files.
  process_->started = Start(argv, folder, extraEnvironment, streams, DETACHED_PROCESS);
}

StartedProgram::~StartedProgram() {
  End();
  CloseHandle(process_->started.process);
  // What it started and left behind ends with the job.
  if (process_->started.job != nullptr) CloseHandle(process_->started.job);
}

std::optional<int> StartedProgram::Ended() {
  if (!process_->status && WaitForSingleObject(process_->started.process, 0) == WAIT_OBJECT_0) {
    DWORD status = 0;
    GetExitCodeProcess(process_->started.process, &status);
    process_->status = static_cast<int>(status);
  }
  return process_->status;
}

void StartedProgram::End() noexcept {
  // No signal asks a program on Windows to stop: it is ended at once, with its job.
  if (!Ended()) {
    Terminate(process_->started);
    process_->status = -1;
  } else if (process_->started.job != nullptr) {
    TerminateJobObject(process_->started.job, 1);
  }
}

std::string StoppedBy(int signal) {
  switch (signal) {
    case kInterrupt:
      // TRANSLATORS: {signal} is the name of the signal that stopped the program, "SIGINT".
      return Format(Tr("stopped by {signal}, and the program it ran with it"), {{"signal", "Ctrl+C"}});
    case kHangUp:
      return Tr("stopped by the console closing, and the program it ran with it");
    default:
      // TRANSLATORS: {number} is a signal's number.
      return Format(Tr("stopped by signal {number}, and the program it ran with it"),
                    {{"number", std::to_string(signal)}});
  }
}

std::optional<DisplayProblem> MissingDisplay() { return std::nullopt; }

}  // namespace flashwright::emulator
