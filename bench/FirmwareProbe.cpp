// Runs one operation once on the bench files of a folder, so that its system calls can
// be counted from outside (bench/count_syscalls.sh).
//
// Usage: firmware_probe <folder> prepare|none|split|link-builtin|link-custom|count|extract
#include <cstdio>
#include <optional>
#include <string>

#include "BenchFiles.h"
#include "firmware/Firmware.h"

int main(int argc, char** argv) {
  using namespace flashwright;
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <folder> prepare|none|split|link-builtin|link-custom|count|extract\n", argv[0]);
    return 2;
  }
  const std::string op = argv[2];
  const auto f = op == "prepare" ? bench::LayOut(argv[1]) : bench::NamesIn(argv[1]);
  const ChooseSavePath ask = [&] { return std::optional<std::string>(f.imageOut); };
  if (op == "split") return SplitFirmware(f.image, f.biosOut, f.gxbOut)->kind == OutcomeKind::Done ? 0 : 1;
  if (op == "link-builtin")
    return LinkFirmware(BiosChoice::Stock157, "", f.gxb, ask)->kind == OutcomeKind::Done ? 0 : 1;
  if (op == "link-custom")
    return LinkFirmware(BiosChoice::CustomFile, f.customBios, f.gxb, ask)->kind == OutcomeKind::Done ? 0 : 1;
  if (op == "count") return CountFirmwares(f.multi) == 3 ? 0 : 1;
  if (op == "extract") {
    int next = 0;
    ExtractFirmwares(f.multi, [&] { return std::optional<std::string>(f.blockOut[next++]); });
    return next == 3 ? 0 : 1;
  }
  return op == "prepare" || op == "none" ? 0 : 2;
}
