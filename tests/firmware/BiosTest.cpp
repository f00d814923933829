// The built-in bios set: each image is its data file, and the data files have the
// traits by which the right images are told apart.
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "support/TestSupport.h"

namespace flashwright::test {
namespace {

// The data file each slot's image is built from, as the README names them for a folder of
// real dumps: "european_first.bin" for the slot european-first.
std::string DataFile(BiosChoice choice) {
  std::string name(BiosKey(choice));
  std::replace(name.begin(), name.end(), '-', '_');
  return name + ".bin";
}

Bytes ImageOf(BiosChoice choice) {
  const auto image = BiosImage(choice);
  return Bytes(image.begin(), image.end());
}

std::uint32_t Vector(const Bytes& image, int index) {
  std::uint32_t word = 0;
  for (int i = 3; i >= 0; --i)
    word = word << 8 | image[static_cast<std::size_t>(index) * 4 + static_cast<std::size_t>(i)];
  return word;
}

// Gives the share of positions with equal bytes, from 0 to 1. The length comes from a, so b must
// be at least as long. An empty a gives NaN, which fails both the greater-than and the less-than
// checks.
double Agreement(const Bytes& a, const Bytes& b) {
  std::size_t same = 0;
  for (std::size_t i = 0; i < a.size(); ++i) same += a[i] == b[i];
  return static_cast<double>(same) / static_cast<double>(a.size());
}

TEST(BiosTest, EachBuiltInImageIsItsDataFileByteForByte) {
  for (BiosChoice choice : kBuiltinBiosChoices) {
    SCOPED_TRACE(DataFile(choice));
    EXPECT_EQ(ImageOf(choice), ReadFileAt(JoinPath(FLASHWRIGHT_BIOS_DIR, DataFile(choice))));
    EXPECT_EQ(BiosSlotOf(choice).source, BuiltinBiosAreStandIns() ? BiosSource::StandIn : BiosSource::BuiltIn)
        << "no file of the user's fills it here";
  }
  EXPECT_THROW((void)BiosImage(BiosChoice::CustomFile), std::invalid_argument);
}

TEST(BiosTest, ImagesHaveTheTraitsOfTheRealSet) {
  const Bytes stock = ImageOf(BiosChoice::Stock157), monitor = ImageOf(BiosChoice::Monitor04),
              first = ImageOf(BiosChoice::EuropeanFirst), blu = ImageOf(BiosChoice::EuropeanBlu);
  for (int v = 0; v < 8; ++v) {
    SCOPED_TRACE(v);
    for (const Bytes* image : {&stock, &monitor, &first, &blu})
      EXPECT_EQ(Vector(*image, v) >> 24, 0xEAu) << "an ARM branch";
    EXPECT_EQ(Vector(first, v), Vector(stock, v));
    EXPECT_EQ(Vector(blu, v), Vector(stock, v));
    const bool monitored = v == 1 || v == 3 || v == 4;  // undefined instruction, prefetch and data abort
    // Comparing the inequality with the flag tests both directions: vector 1 must differ from
    // stock, and vector 0 must not.
    EXPECT_EQ(Vector(monitor, v) != Vector(stock, v), monitored);
  }
  EXPECT_GT(Agreement(stock, monitor), 0.9);
  EXPECT_GT(Agreement(first, blu), 0.9);
  // The European images share their vectors with stock, so the vector loop cannot tell these
  // apart; the low agreement over the whole image does.
  EXPECT_LT(Agreement(first, stock), 0.5);
  EXPECT_LT(Agreement(blu, stock), 0.5);
}

TEST(BiosTest, StandInsAreWhatTheGeneratorMakes) {
  if (!BuiltinBiosAreStandIns()) GTEST_SKIP() << "built with real bios images";
  const std::string folder = ::testing::TempDir() + "standins";
  ASSERT_EQ(std::system(("mkdir -p '" + folder + "' && '" MAKE_STANDIN_BIOS "' '" + folder + "'").c_str()), 0);
  for (BiosChoice choice : kBuiltinBiosChoices) {
    const std::string file = DataFile(choice);
    SCOPED_TRACE(file);
    EXPECT_EQ(ReadFileAt(JoinPath(folder, file)), ReadFileAt(JoinPath(FLASHWRIGHT_STANDIN_BIOS_DIR, file)));
  }
}

// The stand-ins start a payload in an emulator: their reset vector leads to the boot
// loader, whose words are the assembled loader source, and each says what it is near its start.
TEST(BiosTest, StandInsCarryTheAssembledLoaderAndTheirNotice) {
  std::vector<Bytes> images;
  images.reserve(kBuiltinBiosChoices.size());
  for (BiosChoice choice : kBuiltinBiosChoices)
    images.push_back(*ReadFileAt(JoinPath(FLASHWRIGHT_STANDIN_BIOS_DIR, DataFile(choice))));
  for (std::size_t i = 0; i < images.size(); ++i) {
    SCOPED_TRACE(DataFile(kBuiltinBiosChoices[i]));
    EXPECT_EQ(Vector(images[i], 0), 0xEA00007Eu) << "reset: a branch to 0x200";
    EXPECT_TRUE(IsStandInBios(images[i]));
    const std::string notice(images[i].begin() + 0x40, images[i].begin() + 0x200);
    EXPECT_NE(notice.find("Never flash it"), std::string::npos);
  }
  EXPECT_FALSE(IsStandInBios(Pattern(32'768)));

  const std::string folder = ::testing::TempDir() + "loader";
  const std::string assemble = "mkdir -p '" + folder + "' && cd '" + folder + "' && " +
                               "arm-none-eabi-as -mcpu=arm920t -o loader.o '" FLASHWRIGHT_LOADER_SOURCE "' && " +
                               "arm-none-eabi-ld -Ttext=0 -o loader.elf loader.o && " +
                               "arm-none-eabi-objcopy -O binary loader.elf loader.bin";
  if (std::system("command -v arm-none-eabi-as >/dev/null") != 0) {
    if (std::getenv("CI") != nullptr) FAIL() << "needs arm-none-eabi-as: install binutils-arm-none-eabi";
    GTEST_SKIP() << "arm-none-eabi-as is not installed (Debian package binutils-arm-none-eabi)";
  }
  ASSERT_EQ(std::system(assemble.c_str()), 0);
  const Bytes loader = *ReadFileAt(folder + "/loader.bin");
  ASSERT_GT(loader.size(), 40u);
  for (std::size_t i = 0; i < images.size(); ++i) {
    SCOPED_TRACE(DataFile(kBuiltinBiosChoices[i]));
    EXPECT_EQ(Bytes(images[i].begin() + 0x200, images[i].begin() + 0x200 + static_cast<std::ptrdiff_t>(loader.size())),
              loader);
  }
}

}  // namespace
}  // namespace flashwright::test
