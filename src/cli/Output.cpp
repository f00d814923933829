#include "cli/Output.h"

#include <algorithm>

#include "firmware/Disk.h"
#include "firmware/WholeFile.h"
#include "info/Inspect.h"
#include "language/Catalogue.h"
#include "unitbios/Layout.h"

namespace flashwright::cli {

std::size_t Width(std::string_view text) {
  // Every byte but a continuation byte (10xxxxxx) begins a character.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Wrap(std::string_view text, const std::string& firstIndent, const std::string& indent,
                 std::size_t columns) {
  std::string out;
  std::string line = firstIndent;
  std::size_t lineStart = line.size(), width = Width(line);
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, end - start);
    if (line.size() > lineStart && width + 1 + Width(word) > columns) {
      out += line + "\n";
      line = indent;
      lineStart = line.size();
      width = Width(line);
    }
    if (line.size() > lineStart) {
      line += ' ';
      ++width;
    }
    line += word;
    width += Width(word);
    at = end;
  }
  return out + line;
}

std::string FitColumns(std::string_view text, std::size_t columns) {
  std::string out;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    if (at > 0) out += '\n';
    if (Width(line) <= columns) {
      out += line;
    } else {
      const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
      out += Wrap(line.substr(indent), std::string(indent, ' '), std::string(indent + 2, ' '), columns);
    }
    at = end + 1;
  }
  return out;
}

std::string Row(const std::string& indent, const std::string& name, std::size_t width, const std::string& value,
                std::size_t columns) {
  std::string head = indent + name;
  head.append(width > Width(name) ? width - Width(name) : 1, ' ');
  if (Width(head) + Width(value) <= columns) return head + value;
  if (value.find(' ') == std::string::npos) return indent + name + "\n" + indent + "  " + value;
  return Wrap(value, head, std::string(Width(head), ' '), columns);
}

std::string OneLine(std::string_view text) {
  std::string line(text);
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

std::string RefusalText(const OutcomeBox& box) {
  if (box.kind == OutcomeKind::DestinationExists && !box.files.empty())
    // TRANSLATORS: {file} is a path.
    return Format(Tr("{file}: the file exists; give --force to replace it"), {{"file", box.files.front().path}});
  return ExplainOutcome(box);
}

Output::Output(std::ostream& out, std::ostream& err, std::string command, bool json, bool quiet, Columns columns)
    : out_(out), err_(err), json_(json), quiet_(quiet), columns_(columns) {
  doc_["command"] = command.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(std::move(command));
  doc_["files"] = nlohmann::ordered_json::array();
}

void Output::Line(std::string_view text) {
  if (json_ || quiet_) return;
  // Flushed at once: a line may come before a program this one waits for (MAME's window).
  (linesToErrors_ ? err_ : out_) << FitColumns(text, columns()) << std::endl;
}

void Output::Warn(std::string_view text) {
  // TRANSLATORS: {text} is the warning, a sentence without its capital.
  if (!quiet_) err_ << Format(Tr("flashwright-cli: warning: {text}"), {{"text", OneLine(text)}}) << '\n';
}

void Output::Wrote(const std::string& shown, std::int64_t bytes, const std::string& readBack,
                   std::int64_t trailingZeros) {
  nlohmann::ordered_json file = {{"path", shown}, {"size", bytes}};
  FileStatus status;
  const bool regular =
      shown != "-" && CurrentDisk().Stat(readBack, status, true) == 0 && status.type == FileType::Regular;
  // Only a script asks for hashes, so only JSON pays for reading the file back; a device
  // or a FIFO cannot give back what went into it.
  if (json_) {
    nlohmann::ordered_json hash = nullptr;
    if (regular && status.size <= FirmwareImageSize)
      hash = Sha256Hex(ReadWholeFile(readBack, static_cast<std::size_t>(FirmwareImageSize)).bytes);
    file["sha256"] = std::move(hash);
  }
  // A name such as "nul.bin" on Windows is a device: what went into it is not kept as a file.
  const bool device = shown != "-" && !regular && status.type == FileType::Device;
  const auto zeros = static_cast<std::uint64_t>(std::max<std::int64_t>(trailingZeros, 0));
  const std::initializer_list<Place> places = {
      {"file", shown}, {"size", ByteCount(bytes)}, {"count", Thousands(zeros)}};
  // One sentence for each case: what was written where, with the zero bytes a split left out
  // of a gxb and whether the name was a device's.
  const char* said =
      // TRANSLATORS: {file} is a path, {size} what went into it, "524,288 bytes"; {count} how many zero bytes a split
      // left out of the end of a gxb, as fill.
      shown == "-" ? Tr("wrote standard output ({size})")
      : zeros > 0 && device
          // TRANSLATORS: {file} is a path, {size} what went into it, "524,288 bytes"; {count} how many zero bytes a
          // split left out of the end of a gxb, as fill.
          ? TrPlural(zeros, "wrote {file} ({size}, {count} trailing zero byte left out, a device, not a file)",
                     "wrote {file} ({size}, {count} trailing zero bytes left out, a device, not a file)")
          // TRANSLATORS: {file} is a path, {size} what went into it, "524,288 bytes"; {count} how many zero bytes a
          // split left out of the end of a gxb, as fill.
          : zeros > 0 ? TrPlural(zeros, "wrote {file} ({size}, {count} trailing zero byte left out)",
                                 "wrote {file} ({size}, {count} trailing zero bytes left out)")
            // TRANSLATORS: {file} is a path, {size} what went into it, "524,288 bytes"; {count} how many zero bytes a
            // split left out of the end of a gxb, as fill.
            : device ? Tr("wrote {file} ({size}, a device, not a file)")
                     // TRANSLATORS: {file} is a path, {size} what went into it, "524,288 bytes"; {count} how many zero
                     // bytes a split left out of the end of a gxb, as fill.
                     : Tr("wrote {file} ({size})");
  Line(Format(said, places));
  doc_["files"].push_back(std::move(file));
}

int Output::Finish(std::string_view outcome, int code) {
  doc_["outcome"] = outcome;
  doc_["exit_code"] = code;
  // Names need not be UTF-8; a byte that is not becomes U+FFFD rather than breaking the document.
  if (json_) out_ << doc_.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  out_.flush();
  return code;
}

int Output::Done() { return Finish(OutcomeName(CliOutcome::Done), ExitCodeOf(CliOutcome::Done)); }

int Output::Stop(std::string_view name, int code, const std::string& text) {
  const std::string line = OneLine(text);
  err_ << "flashwright-cli: " << line << '\n';
  doc_["message"] = line;
  return Finish(name, code);
}

int Output::Refuse(CliOutcome outcome, const std::string& text) {
  return Stop(OutcomeName(outcome), ExitCodeOf(outcome), text);
}

std::string Output::Shown(const std::string& path) const {
  for (const auto& [copy, given] : shownAs_)
    if (path == copy) return given;
  return path;
}

int Output::Refuse(const OutcomeBox& box) {
  OutcomeBox shown = box;
  for (FileFact& file : shown.files) file.path = Shown(file.path);
  return Stop(OutcomeKindName(shown.kind), ExitRefused, RefusalText(shown));
}

int Output::Fail(const IoFailure& failure) {
  const std::string path = Shown(failure.path());
  // TRANSLATORS: {file} is a path; {message} the French message of the file error, which stays
  // French in every language ("Fichier introuvable"); {code} the system's error code; {why} why
  // the step failed, in the language spoken.
  const std::initializer_list<Place> places = {{"file", path},
                                               {"message", failure.message()},
                                               {"code", std::to_string(failure.code())},
                                               {"why", ExplainFailure(failure)}};
  err_ << "flashwright-cli: "
       << OneLine(
              // TRANSLATORS: {file} is a path; {message} the French message of the file error, which stays French in
              // every language ("Fichier introuvable"); {code} the system's error code; {why} why the step failed, in
              // the language spoken.
              Format(path.empty() ? Tr("{message} (code {code}): {why}") :
                                  // TRANSLATORS: {file} is a path; {message} the French message of the file error,
                                  // which stays French in every language ("Fichier introuvable"); {code} the system's
                                  // error code; {why} why the step failed, in the language spoken.
                         Tr("{file}: {message} (code {code}): {why}"),
                     places))
       << '\n';
  doc_["failure"] = {{"code", failure.code()},
                     {"message", failure.message()},
                     {"explanation", ExplainFailure(failure)},
                     {"path", path}};
  return Finish(OutcomeName(CliOutcome::IoFailure), ExitCodeOf(CliOutcome::IoFailure));
}

int Output::Usage(const std::string& text, const std::string& hint) {
  const std::string line = OneLine(text);
  err_ << "flashwright-cli: " << line << '\n';
  if (!hint.empty() && !json_) err_ << hint << '\n';
  doc_["message"] = line;
  return Finish(OutcomeName(CliOutcome::Usage), ExitCodeOf(CliOutcome::Usage));
}

}  // namespace flashwright::cli
