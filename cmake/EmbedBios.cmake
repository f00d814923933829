# Turns the four bios image files into one C++ source of constant arrays.
# Run as: cmake -DOUTPUT=<file.cpp> -DINPUTS=<a;b;c;d> -P EmbedBios.cmake
set(body "// Generated from the bios image files; do not edit.\n#include <cstdint>\n\nnamespace flashwright::detail {\n\nalignas(16) extern const std::uint8_t kBuiltinBios[4][32768] = {\n")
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
