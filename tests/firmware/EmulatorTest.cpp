// What the emulator code says of MAME: how its end is said.
#include <gtest/gtest.h>

#include "emulator/Emulator.h"

namespace flashwright::test {
namespace {

TEST(EmulatorEnd, MameEndsAreSaidWithTheirLastLine) {
  const struct {
    int status;
    const char* log;
    const char* said;
  } rows[] = {
      {2, "", "MAME ended with status 2"},
      {2, "\r\n\n", "MAME ended with status 2"},
      {1, "gp32157e.bin NOT FOUND\nRequired files are missing, the machine cannot be run.\n",
       "MAME ended with status 1: Required files are missing, the machine cannot be run."},
      {-1, "one line without its end", "MAME ended with status -1: one line without its end"},
      {3, "Windows\r\nends lines\r\n", "MAME ended with status 3: ends lines"},
  };
  for (const auto& row : rows) EXPECT_EQ(emulator::EndedSentence(row.status, row.log), row.said);
}

}  // namespace
}  // namespace flashwright::test
