#pragma once
// What a file is and whether it is sound, with the hashes that identify it: ExamineFile
// and the published images it may match. Kept apart from the core so that the window
// links no crypto library.
#include <cstdint>
#include <span>
#include <string>

#include "firmware/Examine.h"
#include "info/Hashes.h"

namespace flashwright {

/// ExamineFile with the hashes of what it reads whole, the published image it is if any,
/// and the verdict on its fitness for a device. Throws IoFailure when the file cannot be
/// opened or read.
[[nodiscard]] FileReport InspectFile(const std::string& path);

}  // namespace flashwright
