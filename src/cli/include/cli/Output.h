#pragma once
// What a command tells its user: lines for people on the output stream, refusals and
// failures on the error stream, or one JSON document for scripts.
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/Columns.h"
#include "cli/Outcomes.h"
#include "firmware/IoFailure.h"
#include "firmware/Words.h"

namespace flashwright::cli {

/// How many columns `text` (UTF-8) takes on a terminal: one a character, as Latin and Greek
/// letters, accented or not, and the narrow spaces in numbers take; two for a character of
/// Chinese, Japanese or Korean, or a full-width form.
[[nodiscard]] std::size_t Width(std::string_view text);

/// `text` broken into lines of at most `columns`, at the spaces between its words and between
/// two characters of Chinese or Japanese, which put no spaces between words, but never before a
/// mark that ends a phrase (": ; ? ! »", "。") or after one that opens it: the first line starts
/// with `firstIndent`, the others with `indent`; a word longer than a line (a path, a hash)
/// stands whole on a line of its own. Lines within the width come back as they are.
[[nodiscard]] std::string Wrap(std::string_view text, const std::string& firstIndent, const std::string& indent,
                               std::size_t columns);
/// One line within `columns`: a longer one continued `more` columns further in than it starts;
/// an example and its comment, two spaces or more apart, the comment on lines of its own four
/// columns in, so that it never reads as part of the command.
[[nodiscard]] std::string WrapLine(std::string_view line, std::size_t columns, std::size_t more);
/// Each line of `text` within `columns`, a longer one continued two columns further in than it starts.
[[nodiscard]] std::string FitColumns(std::string_view text, std::size_t columns);
/// A row of a table of names and values: `name` padded to `width` columns, then `value`;
/// a value that does not fit beside its name within `columns` goes on under it, or, a single
/// long word (a hash) that cannot break, on a line of its own.
[[nodiscard]] std::string Row(const std::string& indent, const std::string& name, std::size_t width,
                              const std::string& value, std::size_t columns);
/// `text` as one line: each line break within it becomes a space. A diagnostic is one line,
/// so that a script, a log or grep reads it whole.
[[nodiscard]] std::string OneLine(std::string_view text);

/// What the command line says of an operation's refusal: the core's words, and where the
/// refusal can be lifted from the command line, how.
[[nodiscard]] std::string RefusalText(const OutcomeBox& box);

/// The output of one command. In JSON mode nothing but the document goes to the output
/// stream; refusals and failures still get their line on the error stream. Lines for people
/// fit the width of the stream they go to; every diagnostic (a refusal, a failure, a usage
/// error, a warning) is one line, whatever its length.
class Output {
 public:
  /// `command` is empty (null in JSON) when no command could be told.
  Output(std::ostream& out, std::ostream& err, std::string command, bool json, bool quiet, Columns columns = {});

  /// A line for people on the output stream, within its width; silent under -q and --json.
  void Line(std::string_view text);
  /// How wide the lines for people may be, where they go now.
  [[nodiscard]] std::size_t columns() const { return linesToErrors_ ? columns_.err : columns_.out; }
  /// A warning on the error stream, in one line, silent under -q; and in the JSON document's
  /// "warnings" either way.
  void Warn(std::string_view text);
  /// Names the file `copy` as `given` wherever a refusal or a failure would name it: an
  /// input the command read into a copy of its own (a FIFO, standard input).
  void ShowAs(const std::string& copy, const std::string& given) { shownAs_.emplace_back(copy, given); }
  /// Sends the lines for people to the error stream, for a command whose output stream
  /// carries data (an image written to standard output).
  void LinesToErrors() { linesToErrors_ = true; }
  /// The JSON document, filled by the command.
  nlohmann::ordered_json& doc() { return doc_; }
  [[nodiscard]] bool json() const { return json_; }
  /// Whether -q asked for nothing but errors.
  [[nodiscard]] bool quiet() const { return quiet_; }

  /// Records a file written: `shown` is the path as the user named it ("-" for standard
  /// output), `bytes` what went into it; its SHA-256 is read back from `readBack` when that
  /// is a regular file. `trailingZeros`, the zero bytes a split left out of a gxb, are said
  /// beside the size for people.
  void Wrote(const std::string& shown, std::int64_t bytes, const std::string& readBack, std::int64_t trailingZeros = 0);
  /// Ends the command as done: 0.
  int Done();
  /// Ends the command as the command line itself refuses it, with a text for people.
  int Refuse(CliOutcome outcome, const std::string& text);
  /// Ends the command with an operation's refusal: 1.
  int Refuse(const OutcomeBox& box);
  /// Ends the command with a failed file step: 3.
  int Fail(const IoFailure& failure);
  /// Ends the command as used wrongly: 2. `hint` is an extra line for people.
  int Usage(const std::string& text, const std::string& hint = {});

 private:
  int Finish(std::string_view outcome, int code);
  [[nodiscard]] std::string Shown(const std::string& path) const;
  int Stop(std::string_view name, int code, const std::string& text);

  std::ostream& out_;
  std::ostream& err_;
  bool json_;
  bool quiet_;
  Columns columns_;
  bool linesToErrors_ = false;
  nlohmann::ordered_json doc_;
  std::vector<std::pair<std::string, std::string>> shownAs_;
};

/// The program's standard output, written through the disk, which keeps the first write that
/// failed. As coreutils' close_stdout does, a program that could not write its standard output
/// has failed, whatever it did besides: Finish says so.
class StandardOutput final : public std::streambuf {
 public:
  StandardOutput() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;
  ~StandardOutput() override { sync(); }

  /// Writes out what is left; `code` when every byte went out, else one line on `err` that names
  /// standard output and the cause, and the exit code of a failed file step (3) in place of a
  /// command's own, unless a signal stopped it.
  int Finish(int code, std::ostream& err);

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  /// Writes `count` bytes; false, with the failure kept, when one could not be written.
  bool Send(const char* bytes, std::size_t count);

  std::array<char, 8192> buffer_{};
  std::int32_t failure_ = 0;  ///< the code of the first write that failed; 0 while none has
};

/// Ends a command from anywhere inside it as used wrongly.
struct UsageError {
  std::string text;
};

}  // namespace flashwright::cli
