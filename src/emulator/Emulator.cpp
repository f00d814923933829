/*
 * Runs a flash image in MAME's gp32 machine and reports what came of it. An EmulatorFolder first
 * lays out the files MAME needs, then builds the command lines that keep MAME's settings, memory
 * and snapshots inside that folder. Scripted runs hand MAME a Lua script and wait for it to end;
 * the script answers through lines it prints, which are searched for in the log afterwards. Runs
 * in a window share one argument list, whether the caller waits for MAME or keeps it beside its
 * own window. Each way of running also picks the language MAME speaks from the catalogues found on
 * disk.
 */
#include "emulator/Emulator.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <vector>

#include "emulator/Programs.h"
#include "firmware/Disk.h"
#include "firmware/Paths.h"
#include "firmware/WholeFile.h"
#include "language/Catalogue.h"
#include "language/Language.h"

namespace flashwright::emulator {
namespace {

// MAME's gp32 machine takes its flash from the system bios "157e" and insists on the
// programmable logic's file as well, which the emulation never reads: zeros will do.
constexpr const char* kFlashName = "gp32157e.bin";
constexpr const char* kLogicName = "x2c32.jed";
constexpr std::size_t kLogicSize = 15'291;
// TakeSnapshot searches the log for this text and the next, so neither may contain the other. Both
// are pasted between double quotes in Lua, so they must hold no quote or backslash.
constexpr const char* kDone = "flashwright: snapshot taken";
constexpr const char* kBlack = "flashwright: the screen is black";

// The mask 0xffffff leaves the colour bits alone, so a black pixel counts as black whatever its
// top byte holds. On a 320 x 240 screen at most 160 x 120 = 19,200 pixels are read. A Lua break
// leaves just the inner loop, hence the second test of lit. The end marker is printed last, after
// the snapshot call has returned.
std::string SnapshotScript(double seconds) {
  return OnceAtMachineTime(seconds, R"(
  -- Every other pixel is enough to tell a screen the image drew on from a black one.
  local screen = manager.machine.screens[":screen"]
  local lit = false
  for y = 0, screen.height - 1, 2 do
    for x = 0, screen.width - 1, 2 do
      if screen:pixel(x, y) & 0xffffff ~= 0 then lit = true break end
    end
    if lit then break end
  end
  manager.machine.video:snapshot()
  if not lit then print(")" + std::string(kBlack) +
                                        R"(") end
  print(")" + kDone + R"(")
)");
}

// A view, not a copy: the text must outlive the span.
std::span<const std::uint8_t> AsBytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// What MAME printed; nothing when it left no log.
std::string ReadLog(const std::string& path) {
  try {
    const FileBytes log = ReadWholeFile(path, 1 << 16);
    return std::string(log.bytes.begin(), log.bytes.end());
  } catch (const IoFailure&) {
    // To TakeSnapshot an empty log means that the end marker never came, so a failed read counts
    // as a failed snapshot rather than an error.
    return {};
  }
}

// A PNG in `folder` or, `depth` levels down, in the folders inside it (MAME saves a
// snapshot in a folder named after the machine); empty when there is none.
std::string FindPng(const std::string& folder, int depth) {
  std::vector<std::string> names;
  // With a depth of 2 the folder itself, its subfolders and theirs are listed; one level further
  // the depth is -1 and the search stops.
  if (depth < 0 || CurrentDisk().ListFolder(folder, names) != 0) return {};
  for (const std::string& name : names) {
    std::string path = JoinPath(folder, name);
    FileStatus status;
    if (CurrentDisk().Stat(path, status, false) != 0) continue;
    // The size test comes first because size() - 4 would wrap around for a shorter name. It also
    // rules out a file called just ".png".
    if (status.type == FileType::Regular && name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0)
      return path;
    if (status.type == FileType::Folder)
      if (std::string found = FindPng(path, depth - 1); !found.empty()) return found;
  }
  return {};
}

// MAME's catalogue of a language is strings.mo in a folder of the language's name.
constexpr const char* kCatalogueName = "strings.mo";
// The largest catalogue read: MAME's own are a few hundred kilobytes.
constexpr std::size_t kCatalogueLimit = 16u << 20;

// The options that make MAME speak the first of `languages` it speaks; none for English.
std::vector<std::string> LanguageArguments(const std::string& mame, const std::vector<std::string>& languages) {
  const std::optional<MameLanguage> language = FindMameLanguage(mame, languages);
  if (!language) return {};
  return {"-language", language->name, "-languagepath", language->folder};
}

}  // namespace

// Trailing line breaks go first, or the last line would come out empty: "a\nb\r\n" gives "b". A
// log of nothing but line breaks gives an empty string.
std::string LastLine(std::string log) {
  while (!log.empty() && (log.back() == '\n' || log.back() == '\r')) log.pop_back();
  const std::size_t end = log.rfind('\n');
  return end == std::string::npos ? log : log.substr(end + 1);
}

std::string EndedSentence(int status, const std::string& log) {
  const std::string line = LastLine(log);
  // TRANSLATORS: {status} is the exit status MAME ended with.
  if (line.empty()) return Format(Tr("MAME ended with status {status}"), {{"status", std::to_string(status)}});
  // TRANSLATORS: {status} is the exit status MAME ended with; {line} the last line it printed, in English.
  return Format(Tr("MAME ended with status {status}: {line}"), {{"status", std::to_string(status)}, {"line", line}});
}

std::optional<MameLanguage> FindMameLanguage(const std::string& mame, const std::vector<std::string>& languages) {
  if (languages.empty()) return std::nullopt;
  // Each catalogue under the language its header names ("fr_FR"), and under the language alone
  // ("fr") the one of the language's own country ("fr_FR" rather than "fr_CA"), else the first.
  struct Found {
    MameLanguage catalogue;
    bool ownCountry = false;
  };
  std::map<std::string, Found> found;
  for (const std::string& folder : MameCatalogueFolders(mame)) {
    std::vector<std::string> names;
    if (CurrentDisk().ListFolder(folder, names) != 0) continue;
    // Sorted, so that which catalogue counts as the first does not depend on the order the disk
    // lists them in.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
      std::string language;
      try {
        language =
            CatalogueLanguage(ReadWholeFile(JoinPath(JoinPath(folder, name), kCatalogueName), kCatalogueLimit).bytes);
      } catch (const IoFailure&) {
        continue;  // a folder without a catalogue, or one that cannot be read, speaks nothing
      }
      // Both spellings become one key: "pt-BR" is stored as "pt_BR".
      std::replace(language.begin(), language.end(), '-', '_');
      if (language.empty()) continue;
      const std::string alone = language.substr(0, language.find('_'));
      // "fr_FR": the country's code is the language's, in capitals.
      std::string own = alone;
      own += '_';
      // toupper is undefined for a negative char, hence the cast. "fr" gives "fr_FR", while
      // "pt_BR" does not match "pt_PT" and so is not its language's own country.
      for (const char c : alone) own += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      const bool ownCountry = language == alone || language == own;
      // The first catalogue of a language stays, so a folder earlier in MameCatalogueFolders wins
      // over a later one.
      found.try_emplace(language, Found{{folder, name}, ownCountry});
      // With fr_CA and fr_FR on disk, "fr" first points to fr_CA, then moves to fr_FR, whose
      // country is its own. In the other order it would stay with fr_FR.
      if (const auto taken = found.find(alone); taken == found.end() || (ownCountry && !taken->second.ownCountry))
        found.insert_or_assign(alone, Found{{folder, name}, ownCountry});
    }
  }
  // The source language is offered even without a catalogue, so that a user who prefers it is not
  // given a later choice from the list.
  std::vector<std::string> available{kSourceLanguage};
  for (const auto& [language, catalogue] : found) available.push_back(language);
  const std::string chosen = ChooseLanguage(languages, available);
  // Just the part before the underscore is compared, so a regional variant of the source language
  // needs no options either.
  if (chosen.substr(0, chosen.find('_')) == kSourceLanguage) return std::nullopt;
  // at() throws for an unknown key, so ChooseLanguage has to return one of the names in available.
  return found.at(chosen).catalogue;
}

// The body becomes part of tick and runs at the first tick at or after the target. The flag is set
// before it, so a tick raised while it runs returns at once. The body must run through to its end:
// a return inside it would skip the flush and the exit, and MAME would go on running.
std::string OnceAtMachineTime(double seconds, const std::string& body) {
  char target[64];
  std::snprintf(target, sizeof target, "%.6f", seconds);
  return std::string("local target = ") + target + R"(
local done = false
local subscription
local function tick()
  if done or manager.machine.time:as_double() < target then return end
  done = true)" +
         body + R"(  io.stdout:flush()
  os.exit(0)
end
if emu.add_machine_periodic_notifier then
  subscription = emu.add_machine_periodic_notifier(tick)
else
  emu.register_periodic(tick)
end
)";
}

EmulatorFolder::EmulatorFolder(std::span<const std::uint8_t> image) {
  // The folders must exist before the two files are written into them.
  for (const char* sub : {"roms/gp32", "cfg", "nvram", "snap"}) MakeFolders(JoinPath(folder_, sub));
  WriteWholeFile(JoinPath(folder_, std::string("roms/gp32/") + kFlashName), image);
  WriteWholeFile(JoinPath(folder_, std::string("roms/gp32/") + kLogicName), std::vector<std::uint8_t>(kLogicSize));
}

// Script and log have fixed names in the folder, so runs in one EmulatorFolder must not overlap.
// The limit on seconds counts emulated time and ends MAME even if the script never reaches its
// exit.
EmulatorRun EmulatorFolder::RunScript(const std::string& mame, const std::string& script, int secondsToRun,
                                      const std::vector<std::string>& languages) const {
  const std::string scriptPath = JoinPath(folder_, "script.lua");
  WriteWholeFile(scriptPath, AsBytes(script));
  std::vector<std::string> arguments = {mame,
                                        "gp32",
                                        "-bios",
                                        "157e",
                                        "-noreadconfig",
                                        "-rompath",
                                        JoinPath(folder_, "roms"),
                                        "-video",
                                        "none",
                                        "-sound",
                                        "none",
                                        "-nothrottle",
                                        "-skip_gameinfo",
                                        "-seconds_to_run",
                                        std::to_string(secondsToRun),
                                        "-cfg_directory",
                                        JoinPath(folder_, "cfg"),
                                        "-nvram_directory",
                                        JoinPath(folder_, "nvram"),
                                        "-snapshot_directory",
                                        JoinPath(folder_, "snap"),
                                        "-autoboot_script",
                                        scriptPath};
  for (std::string& argument : LanguageArguments(mame, languages)) arguments.push_back(std::move(argument));
  EmulatorRun run;
  // Both output streams name one file, which RunProgram opens once and shares, so the script's
  // lines and MAME's errors land in the same log. When the user stops the run this throws, and
  // neither log nor snapshot is looked at.
  run.status = RunProgram(arguments, folder_, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"},
                          {NullDevice(), LogPath(), LogPath()});
  run.log = ReadLog(LogPath());
  run.snapshotPath = FindPng(JoinPath(folder_, "snap"), 2);
  return run;
}

EmulatorRun EmulatorFolder::TakeSnapshot(const std::string& mame, double seconds,
                                         const std::vector<std::string>& languages) const {
  // The 30 seconds leave the script time to act before MAME's own limit: for 12.7 the limit is 42.
  EmulatorRun run = RunScript(mame, SnapshotScript(seconds), static_cast<int>(seconds) + 30, languages);
  // A PNG without the end marker does not count, since the script did not get to its end. A black
  // screen keeps its snapshot and is just flagged.
  if (run.log.find(kDone) == std::string::npos) run.snapshotPath.clear();
  run.black = run.log.find(kBlack) != std::string::npos;
  return run;
}

// Opening it for a new run empties it, so it holds the output of the latest run.
std::string EmulatorFolder::LogPath() const { return JoinPath(folder_, "mame.log"); }

// No time limit and no script here: MAME runs until it is closed or ended.
std::vector<std::string> EmulatorFolder::WindowArguments(const std::string& mame,
                                                         const std::vector<std::string>& languages) const {
  // A window of twice the 320 x 240 screen, not the whole screen.
  std::vector<std::string> arguments = {mame,
                                        "gp32",
                                        "-bios",
                                        "157e",
                                        "-noreadconfig",
                                        "-rompath",
                                        JoinPath(folder_, "roms"),
                                        "-skip_gameinfo",
                                        "-window",
                                        "-nomaximize",
                                        "-resolution",
                                        "640x480",
                                        "-cfg_directory",
                                        JoinPath(folder_, "cfg"),
                                        "-nvram_directory",
                                        JoinPath(folder_, "nvram"),
                                        "-snapshot_directory",
                                        JoinPath(folder_, "snap")};
  for (std::string& argument : LanguageArguments(mame, languages)) arguments.push_back(std::move(argument));
  return arguments;
}

int EmulatorFolder::RunInWindow(const std::string& mame, std::string& log,
                                const std::vector<std::string>& languages) const {
  // Waits until MAME ends. If this throws, the caller's log is left as it was.
  const int status = RunProgram(WindowArguments(mame, languages), folder_, {}, {NullDevice(), LogPath(), LogPath()});
  log = ReadLog(LogPath());
  return status;
}

// folder_ has to be declared before mame_: the arguments and the log path come from it, and
// members are destroyed in reverse, so mame_ goes while the folder is still there.
EmulatorWindow::EmulatorWindow(const std::string& mame, std::span<const std::uint8_t> image,
                               const std::vector<std::string>& languages)
    : folder_(image),
      mame_(folder_.WindowArguments(mame, languages), folder_.folder_, {},
            {NullDevice(), folder_.LogPath(), folder_.LogPath()}) {}

// Read afresh at each call, so while MAME is still running it may hold just the first part of the
// output.
std::string EmulatorWindow::Log() const { return ReadLog(folder_.LogPath()); }

}  // namespace flashwright::emulator
