/*
 * Builds test inputs as byte vectors, gives each test a folder of its own, and reads back what an
 * operation left there. TempDirTest::SetUp must succeed first, as it sets both folder_ and dir_,
 * on which the path helpers rest. Write, Read and Snapshot go through WriteFileAt and ReadFileAt,
 * which use the standard streams rather than a DiskInterface, so a test disk's faults don't touch
 * them. Block feeds MultiFirmware, and Pattern gives Block its filler.
 */
#include "support/TestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>

#include "firmware/Folders.h"

namespace flashwright::test {

Bytes Pattern(std::size_t count, std::uint8_t seed) {
  Bytes bytes(count);
  // The remainder is 0 to 254, so adding 1 gives 1 to 255 and never zero. Seed 1 starts 2, 9, 16,
  // and the pattern repeats after 255 bytes.
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>((i * 7 + seed) % 255 + 1);
  return bytes;
}

Bytes CatalogueWithHeader(const std::string& header) {
  // The .mo layout: a magic word, a revision, the count of texts, where the tables of the
  // original texts and of their translations start, an empty hash table; then the texts.
  // The one text is the empty original, whose translation is the header.
  Bytes mo;
  const auto word = [&mo](std::size_t value) {
    // Four bytes, lowest first.
    for (int shift = 0; shift < 32; shift += 8) mo.push_back(static_cast<std::uint8_t>(value >> shift));
  };
  // Seven words of 4 bytes make 28. The two tables hold one entry of 8 bytes each, a length and an
  // offset, so the texts start at 44.
  const std::size_t tables = 28, strings = tables + 16;
  for (const std::size_t value :
       {std::size_t{0x950412de}, std::size_t{0}, std::size_t{1}, tables, tables + 8, std::size_t{0}, strings})
    word(value);
  word(0);
  word(strings);
  word(header.size());
  // The empty original is just its closing zero at 44, so the header starts at 45. Its length
  // leaves out the zero that closes it.
  word(strings + 1);
  mo.push_back(0);
  mo.insert(mo.end(), header.begin(), header.end());
  mo.push_back(0);
  return mo;
}

Bytes Image(const Bytes& bios, const Bytes& gxb) {
  Bytes image(bios);
  // The length goes in lowest byte first: a gxb of 0x012345 bytes gives 45 23 01, then a zero
  // byte.
  image.push_back(static_cast<std::uint8_t>(gxb.size()));
  image.push_back(static_cast<std::uint8_t>(gxb.size() >> 8));
  image.push_back(static_cast<std::uint8_t>(gxb.size() >> 16));
  image.push_back(0);
  image.insert(image.end(), gxb.begin(), gxb.end());
  // Pads with zeros up to the fixed size, and would cut whatever reached past it.
  image.resize(static_cast<std::size_t>(FirmwareImageSize), 0);
  return image;
}

Bytes WithZeros(Bytes bytes, std::size_t zeros) {
  bytes.resize(bytes.size() + zeros, 0);
  return bytes;
}

Bytes Block(std::uint32_t length, std::uint8_t seed) {
  // At least 36 bytes, so that the marker at 30 to 35 fits. A length of 10 still gives 36 bytes,
  // with 10 in the length field.
  Bytes block = Pattern(std::max<std::size_t>(length, 36), seed);
  for (auto& b : block)
    if (b == 0x45) b = 0x46;  // no stray marker inside the filler
  // Must follow the loop above, which would otherwise change the marker's own 0x45 bytes.
  PlantBlock(block, 0, length);
  return block;
}

Bytes BuiltIn(BiosChoice choice) {
  const auto image = BiosImage(choice);
  return Bytes(image.begin(), image.end());
}

Bytes MultiFirmware(std::size_t size, const std::vector<std::pair<std::size_t, Bytes>>& blocks) {
  Bytes file(size, 0);
  for (const auto& [offset, block] : blocks)
    for (std::size_t i = 0; i < block.size() && offset + i < size; ++i) file[offset + i] = block[i];
  return file;
}

ChooseSavePath ScriptedAnswers::callback() {
  // Holds a pointer to this object, which must stay in place as long as the callback is used.
  // Calls past the last answer return nothing but still raise `asked`.
  return [this]() -> std::optional<std::string> {
    const auto index = static_cast<std::size_t>(asked++);
    return index < answers.size() ? answers[index] : std::nullopt;
  };
}

std::string Utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

void TempDirTest::SetUp() {
  DiskInterface& disk = SystemDisk();
  ASSERT_EQ(disk.CreateUniqueFolder(JoinPath(disk.TemporaryFolder(), "flashwright-XXXXXX"), folder_), 0);
  dir_ = FsPath(folder_);
}

void TempDirTest::TearDown() {
  std::error_code ignored;
  // A test may have taken away rights that removing the folder's contents needs. The error code
  // keeps a failure here from throwing.
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(dir_, ignored);
  // The standard library on Windows stops at paths longer than 260 characters; the disk does not.
  if (std::filesystem::exists(dir_, ignored)) RemoveTree(folder_);
}

std::string TempDirTest::Write(const std::string& name, const Bytes& bytes) const {
  WriteFileAt(Path(name), bytes);
  return Path(name);
}

std::optional<Bytes> TempDirTest::Read(const std::string& name) const { return ReadFileAt(Path(name)); }

bool TempDirTest::Exists(const std::string& name) const { return std::filesystem::exists(FsPath(Path(name))); }

std::vector<std::pair<std::string, Bytes>> TempDirTest::Snapshot() const {
  std::vector<std::pair<std::string, Bytes>> files;
  // Files by their bytes, links by their target; a link is never followed (it may loop).
  std::vector<std::filesystem::path> folders{dir_};
  // Folders wait on a stack and are not listed themselves, so an empty subfolder leaves no trace
  // in the result.
  while (!folders.empty()) {
    const std::filesystem::path folder = folders.back();
    folders.pop_back();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = Utf8(entry.path().lexically_relative(dir_));
      const auto type = entry.symlink_status().type();
      if (type == std::filesystem::file_type::directory) {
        folders.push_back(entry.path());
      } else if (type == std::filesystem::file_type::regular) {
        // A file another program holds open may not be readable; its name still counts.
        const auto bytes = ReadFileAt(Utf8(entry.path()));
        files.emplace_back(bytes ? name : name + " (unreadable)", bytes.value_or(Bytes{}));
      } else if (type == std::filesystem::file_type::symlink) {
        const std::string target = Utf8(std::filesystem::read_symlink(entry.path()));
        files.emplace_back(name + " ->", Bytes(target.begin(), target.end()));
      }
    }
  }
  // A directory is read in no fixed order; sorting lets two snapshots be compared directly.
  std::sort(files.begin(), files.end());
  return files;
}

std::optional<Bytes> ReadFileAt(const std::string& path) {
  std::ifstream in(FsPath(path), std::ios::binary);
  if (!in) return std::nullopt;
  // Stream buffer iterators take the bytes raw, without skipping white space. An empty file gives
  // an empty vector, not nullopt.
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileAt(const std::string& path, const Bytes& bytes) {
  std::ofstream out(FsPath(path), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // ASSERT_TRUE returns from this function alone, and needs it to return void. The caller goes on
  // after a failure.
  ASSERT_TRUE(out.good()) << path;
}

bool ShowsBox(const OperationOutcome& shown, const OperationOutcome& expected) {
  if (!shown || !expected) return shown.has_value() == expected.has_value();
  return shown->kind == expected->kind && shown->text == expected->text && shown->caption == expected->caption;
}

std::vector<std::string> BuiltLanguages() {
  std::vector<std::string> languages;
  const std::string_view list = FLASHWRIGHT_LANGUAGES;
  for (std::size_t start = 0; start < list.size();) {
    // The last name has no space after it, so the end is capped at the list's size. In "de  fr"
    // the second space gives an empty piece, which is skipped.
    const std::size_t end = std::min(list.find(' ', start), list.size());
    if (end > start) languages.emplace_back(list.substr(start, end - start));
    start = end + 1;
  }
  return languages;
}

int FailureCode(const std::function<void()>& action) {
  try {
    action();
  } catch (const IoFailure& failure) {
    return failure.code();
  }
  return 0;
}

}  // namespace flashwright::test

void flashwright::PrintTo(const OutcomeBox& box, std::ostream* out) {
  *out << OutcomeKindName(box.kind) << " (\"" << box.text << "\")";
}
