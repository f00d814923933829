# Turns the bios image files, one for each built-in slot in order, into one C++ source of
# constant arrays, which checks that the program has as many slots as it is given images.
# Run as: cmake -DOUTPUT=<file.cpp> -DINPUTS=<a;b;c;d> -P EmbedBios.cmake
list(LENGTH INPUTS count)
set(body "// Generated from the bios image files; do not edit.
#include <cstdint>

#include \"unitbios/unitbios.h\"

namespace flashwright::detail {

static_assert(kBuiltinBiosChoices.size() == ${count}, \"the build embeds ${count} bios images: one for each built-in slot\");

alignas(16) extern const std::uint8_t kBuiltinBios[${count}][BiosAreaSize] = {\n")
foreach(input IN LISTS INPUTS)
  file(READ "${input}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){32})" "\\1\n    " bytes "${bytes}")
  string(APPEND body "  {\n    ${bytes}\n  },\n")
endforeach()
string(APPEND body "};\n\n}  // namespace flashwright::detail\n")
file(WRITE "${OUTPUT}.tmp" "${body}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
