#pragma once
// What a command tells its user: lines for people on the output stream, refusals and
// failures on the error stream, or one JSON document for scripts.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>

#include "firmware/IoFailure.h"

namespace flashwright::cli {

/// The program's exit codes.
enum ExitCode : int { ExitDone = 0, ExitRefused = 1, ExitUsage = 2, ExitIoFailure = 3 };

/// "40960" -> "40,960".
[[nodiscard]] std::string Thousands(std::uint64_t value);
/// 0x1F000 -> "0x0001F000".
[[nodiscard]] std::string Hex32(std::uint64_t value);

/// The output of one command. In JSON mode nothing but the document goes to the output
/// stream; refusals and failures still get their line on the error stream.
class Output {
 public:
  Output(std::ostream& out, std::ostream& err, std::string command, bool json, bool quiet);

  /// A line for people on the output stream; silent under -q and --json.
  void Line(std::string_view text);
  /// A warning on the error stream; silent under -q.
  void Warn(std::string_view text);
  /// The JSON document, filled by the command.
  nlohmann::ordered_json& doc() { return doc_; }
  [[nodiscard]] bool json() const { return json_; }

  /// Records a written file (path, size and SHA-256 of what is there now).
  void Wrote(const std::string& path);
  /// Ends the command as done: 0.
  int Done();
  /// Ends the command as refused, with its kind for scripts and a text for people: 1.
  int Refuse(std::string_view kind, const std::string& text);
  /// Ends the command with a failed file step: 3.
  int Fail(const IoFailure& failure);

 private:
  int Finish(std::string_view outcome, int code);

  std::ostream& out_;
  std::ostream& err_;
  bool json_;
  bool quiet_;
  nlohmann::ordered_json doc_;
};

}  // namespace flashwright::cli
