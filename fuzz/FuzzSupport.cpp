/*
 * Gives the fuzz targets a scratch folder and plain file access in it. The folder is made on the
 * first ScratchDir call and its path then stays fixed, while ClearScratch empties it between
 * inputs. Failures here and in the targets end in Fail, which aborts.
 */
#include "FuzzSupport.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fuzz {
namespace {

// mkdtemp replaces the X's in place, so the pattern becomes the folder's path.
std::string MakeScratch() {
  const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  std::string pattern = std::string(base) + "/flashwright-fuzz-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) Fail("cannot make a scratch folder");
  return pattern;
}

struct Scratch {
  std::string path = MakeScratch();
  // The error code keeps remove_all from throwing out of a destructor. An abort skips this, so the
  // folder outlives a failed check.
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

const std::string& ScratchDir() {
  static const Scratch scratch;
  return scratch.path;
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::uint64_t leadingZeros) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) Fail("cannot write " + path);
  std::size_t done = 0;
  // pwrite may take fewer bytes than asked, so it resumes at `done`; starting past the end leaves
  // the hole.
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(leadingZeros + done));
    if (n <= 0) Fail("cannot write " + path);
    done += static_cast<std::size_t>(n);
  }
  // With no bytes the loop never runs, so the file's length must be set here.
  if (bytes.empty() && ::ftruncate(fd, static_cast<off_t>(leadingZeros)) != 0) Fail("cannot size " + path);
  ::close(fd);
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return bytes;
  std::uint8_t chunk[65536];
  for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
  ::close(fd);
  return bytes;
}

void ClearScratch() {
  // Removes the entries but keeps the folder, whose path stays in use.
  for (const auto& entry : std::filesystem::directory_iterator(ScratchDir())) std::filesystem::remove_all(entry);
}

void Fail(const std::string& message) {
  std::fprintf(stderr, "fuzz check failed: %s\n", message.c_str());
  std::abort();
}

}  // namespace fuzz
