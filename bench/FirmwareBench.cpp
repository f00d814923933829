// Each operation on real files beside a baseline that moves the same bytes with one
// read and one write per file, and puts each file in place as the operations do: written
// beside its destination, flushed to the disk and renamed over it. The bar: every
// operation within 1.5 times its baseline.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "BenchFiles.h"
#include "firmware/Firmware.h"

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

}  // namespace
}  // namespace flashwright::bench

BENCHMARK_MAIN();
