// Each operation on real files beside a baseline that moves the same bytes with one
// read and one write per file, and puts each file in place as the operations do: written
// beside its destination, flushed to the disk and renamed over it. The bar: every
// operation within 1.5 times its baseline.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchFiles.h"
#include "firmware/Firmware.h"
#include "support/Plant.h"

namespace flashwright::bench {
namespace {

const BenchFiles& Files() {
  static const BenchFiles files = [] {
    std::string folder = (std::filesystem::temp_directory_path() / "flashwright-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) std::abort();
    return LayOut(folder);
  }();
  return files;
}

// The baseline's file steps: one call each, whole files at a time.
std::size_t ReadWhole(const std::string& path, std::uint8_t* into, std::size_t capacity) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const auto n = ::read(fd, into, capacity);
  ::close(fd);
  return n < 0 ? 0 : static_cast<std::size_t>(n);
}

void WriteWhole(const std::string& path, const std::uint8_t* from, std::size_t count) {
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0 || ::write(fd, from, count) < 0 || ::fsync(fd) != 0) std::abort();
  ::close(fd);
  if (::rename(temporary.c_str(), path.c_str()) != 0) std::abort();
}

struct Buffer {
  std::unique_ptr<std::uint8_t[]> bytes = std::make_unique<std::uint8_t[]>(FirmwareImageSize);
  std::uint8_t* get() { return bytes.get(); }
};

void BM_Split(benchmark::State& state) {
  const auto& f = Files();
  for (auto _ : state) benchmark::DoNotOptimize(SplitFirmware(f.image, f.biosOut, f.gxbOut));
}
BENCHMARK(BM_Split);

void BM_SplitBaseline(benchmark::State& state) {
  const auto& f = Files();
  Buffer buffer;
  for (auto _ : state) {
    ReadWhole(f.image, buffer.get(), FirmwareImageSize);
    WriteWhole(f.biosOut, buffer.get(), BiosAreaSize);
    WriteWhole(f.gxbOut, buffer.get() + PayloadOffset, 400'000);
  }
}
BENCHMARK(BM_SplitBaseline);

void BM_LinkBuiltin(benchmark::State& state) {
  const auto& f = Files();
  const ChooseSavePath ask = [&] { return std::optional<std::string>(f.imageOut); };
  for (auto _ : state) benchmark::DoNotOptimize(LinkFirmware(BiosChoice::Stock157, "", f.gxb, ask));
}
BENCHMARK(BM_LinkBuiltin);

void BM_LinkCustom(benchmark::State& state) {
  const auto& f = Files();
  const ChooseSavePath ask = [&] { return std::optional<std::string>(f.imageOut); };
  for (auto _ : state) benchmark::DoNotOptimize(LinkFirmware(BiosChoice::CustomFile, f.customBios, f.gxb, ask));
}
BENCHMARK(BM_LinkCustom);

// The built-in bios comes from memory; a custom bios adds one read of its file.
void LinkBaseline(benchmark::State& state, bool custom) {
  const auto& f = Files();
  Buffer buffer;
  for (auto _ : state) {
    std::fill_n(buffer.get() + PayloadOffset, MaxPayloadSize, 0);
    if (custom)
      ReadWhole(f.customBios, buffer.get(), BiosAreaSize);
    else
      std::copy_n(BiosImage(BiosChoice::Stock157).data(), BiosAreaSize, buffer.get());
    ReadWhole(f.gxb, buffer.get() + PayloadOffset, MaxPayloadSize);
    WriteWhole(f.imageOut, buffer.get(), FirmwareImageSize);
  }
}
BENCHMARK_CAPTURE(LinkBaseline, BM_LinkBuiltinBaseline, false);
BENCHMARK_CAPTURE(LinkBaseline, BM_LinkCustomBaseline, true);

void BM_Count(benchmark::State& state) {
  const auto& f = Files();
  for (auto _ : state) benchmark::DoNotOptimize(CountFirmwares(f.multi));
}
BENCHMARK(BM_Count);

void BM_CountBaseline(benchmark::State& state) {
  const auto& f = Files();
  Buffer buffer;
  for (auto _ : state) benchmark::DoNotOptimize(ReadWhole(f.multi, buffer.get(), FirmwareImageSize));
}
BENCHMARK(BM_CountBaseline);

void BM_Extract3(benchmark::State& state) {
  const auto& f = Files();
  for (auto _ : state) {
    int next = 0;
    ExtractFirmwares(f.multi, [&] { return std::optional<std::string>(f.blockOut[next++]); });
  }
}
BENCHMARK(BM_Extract3);

void BM_Extract3Baseline(benchmark::State& state) {
  const auto& f = Files();
  Buffer buffer;
  for (auto _ : state) {
    ReadWhole(f.multi, buffer.get(), FirmwareImageSize);
    for (std::size_t i = 0; i < 3; ++i) WriteWhole(f.blockOut[i], buffer.get() + BlockStarts[i], 100'000 + 10'000 * i);
  }
}
BENCHMARK(BM_Extract3Baseline);

// A 512 KiB file of N blocks of 36 bytes, the smallest a marker and its length leave room
// for (14,563 fill the file), and the name of each block's file in a folder of its own. The
// extraction asks every question first, as the command line does.
struct ManyBlocks {
  std::string source;
  std::vector<std::string> names;
  std::vector<std::uint8_t> bytes;
};

const ManyBlocks& Many(std::size_t count) {
  static std::map<std::size_t, ManyBlocks> made;
  ManyBlocks& many = made[count];
  if (!many.source.empty()) return many;
  const std::string folder = Files().multi + "-" + std::to_string(count);
  std::filesystem::create_directory(folder);
  many.bytes.assign(FirmwareImageSize, 0);
  for (std::size_t i = 0; i < count; ++i) test::PlantBlock(many.bytes, static_cast<std::ptrdiff_t>(36 * i), 36);
  many.source = folder + "/many.bin";
  WriteWhole(many.source, many.bytes.data(), many.bytes.size());
  for (std::size_t i = 1; i <= count; ++i) many.names.push_back(folder + "/many-" + std::to_string(i) + ".gxb");
  // Every block's file is there from the start, so that each run replaces them all, as an
  // extraction run again does, rather than the first run alone making them.
  for (std::size_t i = 0; i < count; ++i) WriteWhole(many.names[i], many.bytes.data() + 36 * i, 36);
  return many;
}

// The cost of each block is the counter: flat from 10 blocks to 14,563 when each answer's
// check costs the same whatever came before it.
void PerBlock(benchmark::State& state, std::size_t count) {
  state.counters["per_block"] = benchmark::Counter(
      static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ExtractMany(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const ManyBlocks& many = Many(count);
  for (auto _ : state)
    ExtractFirmwares(
        many.source, [&](const BlockAsk& ask) { return std::optional(many.names[ask.number - 1]); }, Existing::Replace,
        Asking::AllFirst);
  PerBlock(state, count);
}

void BM_ExtractManyBaseline(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const ManyBlocks& many = Many(count);
  Buffer buffer;
  for (auto _ : state) {
    ReadWhole(many.source, buffer.get(), FirmwareImageSize);
    for (std::size_t i = 0; i < count; ++i) WriteWhole(many.names[i], buffer.get() + 36 * i, 36);
  }
  PerBlock(state, count);
}

BENCHMARK(BM_ExtractMany)->Arg(10)->Arg(100)->Arg(1'000)->Arg(14'563)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExtractManyBaseline)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1'000)
    ->Arg(14'563)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace flashwright::bench

BENCHMARK_MAIN();
