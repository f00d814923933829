#pragma once
// Every call the program makes to the file system and the standard streams, behind one
// small interface: a test can make exactly one step fail with a chosen code, and a port
// to another system is one new disk.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace flashwright {

/// What a path names.
enum class FileType { Regular, Folder, Link, Fifo, Device, Other };

/// What a look at a path tells.
struct FileStatus {
  std::uint64_t device = 0;  ///< with `inode`, names the file whatever path leads to it
  std::uint64_t inode = 0;
  FileType type = FileType::Other;
  std::uint32_t mode = 0;  ///< permission bits, as st_mode's lowest twelve
  std::int64_t size = 0;
  std::uint32_t owner = 0;  ///< the user and the group that own it, where the system has them
  std::uint32_t group = 0;
};

/// One call each. A failure is the negative of a Windows system error code ("-2": file not
/// found): the codes the user sees, whatever the system numbers its errors by.
class DiskInterface {
 public:
  virtual ~DiskInterface() = default;

  /// Opens an existing regular file for reading only: a folder fails with 5, a device or a
  /// FIFO with 1, since neither reads as a file does (a device never ends or holds nothing, a
  /// FIFO waits for a writer or reads as empty). The descriptor, or -code.
  virtual int OpenForReading(const std::string& path) = 0;
  /// Opens an existing file for reading only, waiting for a FIFO's writer to come, as a
  /// shell's commands do; a folder fails with 5. The descriptor, or -code.
  virtual int OpenWaiting(const std::string& path) = 0;
  /// Creates a file, or truncates an existing one, for writing; the descriptor, or -code.
  virtual int CreateForWriting(const std::string& path) = 0;
  /// Reads at the current offset: the count read (0 at the end of the file), or -code.
  virtual std::int64_t Read(int fd, std::uint8_t* into, std::size_t count) = 0;
  /// Writes at the current offset: the count written, or -code.
  virtual std::int64_t Write(int fd, const std::uint8_t* from, std::size_t count) = 0;
  /// The file's length in bytes, or -code.
  virtual std::int64_t Size(int fd) = 0;
  /// Releases the descriptor whatever happens: 0, or -code.
  virtual int Close(int fd) = 0;

  /// What the path names, following a final symbolic link or not: 0, or -code.
  virtual int Stat(const std::string& path, FileStatus& status, bool followLinks) = 0;
  /// Where a symbolic link points, as written in it: 0, or -code.
  virtual int ReadLink(const std::string& path, std::string& target) = 0;
  /// Whether this program may write the file, or make files in the folder, at `path`.
  virtual bool MayWrite(const std::string& path) = 0;
  /// Whether this program may read the file at `path`.
  virtual bool MayRead(const std::string& path) = 0;
  /// Whether this program may start the file at `path` as a program.
  virtual bool MayRun(const std::string& path) = 0;
  /// What the system itself says of a code it reported that the program has no words for,
  /// without a full stop; empty when it says nothing. Windows says it in English; the C
  /// library in the language of the program's locale (the window sets the desktop's).
  virtual std::string CodeText(std::int32_t code) = 0;
  /// A text that two paths share exactly when they lead to the same place: absolute, with
  /// the links of the folders that exist resolved (and in one case where names ignore case).
  virtual std::string PathKey(const std::string& path) = 0;

  /// Creates a new empty file for writing, named after `pattern` with its last six
  /// characters ("XXXXXX") made unique; the descriptor, or -code. `created` gets its path.
  virtual int CreateUnique(const std::string& pattern, std::string& created) = 0;
  /// Opens an existing file for writing where it stands, neither creating nor truncating
  /// it; a FIFO that nobody reads fails with 1 instead of waiting. The descriptor, or -code.
  virtual int OpenInPlace(const std::string& path) = 0;
  /// Writes an open file's bytes through to the disk: 0, or -code.
  virtual int Sync(int fd) = 0;
  /// Sets an open file's permission bits: 0, or -code.
  virtual int SetMode(int fd, std::uint32_t mode) = 0;
  /// Gives an open file to a user and a group: 0, or -code (1 where this program may not).
  virtual int SetOwner(int fd, std::uint32_t owner, std::uint32_t group) = 0;
  /// The permission bits a file made now gets.
  virtual std::uint32_t NewFileMode() = 0;
  /// Puts the file `from` in the place of `to`, replacing what was there: 0, or -code.
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  /// Puts the file `from` at `to` only when nothing is there: 0, or -code (80 when
  /// something is; 183 on Windows).
  virtual int RenameNoReplace(const std::string& from, const std::string& to) = 0;
  /// Removes a file: 0, or -code.
  virtual int Remove(const std::string& path) = 0;

  /// Makes one folder: 0, or -code (80 when something is there already).
  virtual int MakeFolder(const std::string& path) = 0;
  /// Removes an empty folder: 0, or -code.
  virtual int RemoveFolder(const std::string& path) = 0;
  /// The names in a folder, "." and ".." left out: 0, or -code.
  virtual int ListFolder(const std::string& path, std::vector<std::string>& names) = 0;
  /// The folder for temporary files.
  virtual std::string TemporaryFolder() = 0;
  /// Makes a new folder that only this user may enter, named after `pattern` as in
  /// CreateUnique: 0, or -code. `created` gets its path.
  virtual int CreateUniqueFolder(const std::string& pattern, std::string& created) = 0;

  /// The descriptor of standard input (0), output (1) or error (2), reading and writing bytes
  /// as they are; never closed.
  virtual int StandardStream(int which) = 0;
  /// Whether a descriptor is a terminal.
  virtual bool IsTerminal(int fd) = 0;
  /// How many columns wide the terminal a descriptor is, as it says now; 0 when it is none.
  virtual std::size_t TerminalColumns(int fd) = 0;
};

/// The operating system itself.
[[nodiscard]] DiskInterface& SystemDisk();

/// Makes a write that would pass the file size limit (ulimit -f) fail with its error (223),
/// which every job reports and cleans up after, where by default SIGXFSZ would end the program
/// without a word and leave its temporary file. Each program calls it first. An ignored signal
/// stays ignored in the programs it starts, so RunProgram puts it back for them. Windows has no
/// such signal.
void FailWritesPastTheSizeLimit();

/// The disk that every file step uses now: the system's unless a ScopedDisk says otherwise.
[[nodiscard]] DiskInterface& CurrentDisk();

/// Puts another disk under every file step for its lifetime (tests and measurements).
class ScopedDisk {
 public:
  explicit ScopedDisk(DiskInterface& disk);
  ~ScopedDisk();
  ScopedDisk(const ScopedDisk&) = delete;
  ScopedDisk& operator=(const ScopedDisk&) = delete;

 private:
  DiskInterface* previous_;
};

}  // namespace flashwright
