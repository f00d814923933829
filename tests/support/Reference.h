#pragma once
// The operations written the plain way, one ByteFile step per byte, as the yardstick for
// what the buffered operations must leave behind when a step fails.
#include <string>

#include "firmware/Firmware.h"

namespace flashwright::test::reference {

OperationOutcome SplitFirmware(const std::string& firmwarePath, const std::string& biosPath,
                               const std::string& gxbPath);
OperationOutcome LinkFirmware(BiosChoice bios, const std::string& customBiosPath, const std::string& gxbPath,
                              const ChooseSavePath& chooseSavePath);
void ExtractFirmwares(const std::string& path, const ChooseSavePath& chooseSavePath);

}  // namespace flashwright::test::reference
