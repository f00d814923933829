#include "cli/Output.h"

#include <cstdio>
#include <memory>

#include "firmware/ByteFile.h"
#include "firmware/Inspect.h"
#include "firmware/Layout.h"

namespace flashwright::cli {

std::string Thousands(std::uint64_t value) {
  const std::string digits = std::to_string(value);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

std::string Hex32(std::uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%08llX", static_cast<unsigned long long>(value));
  return text;
}

Output::Output(std::ostream& out, std::ostream& err, std::string command, bool json, bool quiet)
    : out_(out), err_(err), json_(json), quiet_(quiet) {
  doc_["command"] = std::move(command);
  doc_["files"] = nlohmann::ordered_json::array();
}

void Output::Line(std::string_view text) {
  if (!json_ && !quiet_) out_ << text << '\n';
}

void Output::Warn(std::string_view text) {
  if (!quiet_) err_ << "flashwright-cli: warning: " << text << '\n';
}

void Output::Wrote(const std::string& path) {
  ByteFile in = ByteFile::OpenForReading(path);
  const std::int64_t size = in.Size();
  nlohmann::ordered_json file = {{"path", path}, {"size", size}};
  // Only a script asks for hashes, so only JSON pays for reading the file back.
  if (json_ && size <= FirmwareImageSize) {
    const auto count = static_cast<std::size_t>(size);
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(count + 1);
    const auto read = in.ReadUpTo({buffer.get(), count});
    file["sha256"] = Sha256Hex({buffer.get(), read.count});
  }
  in.TryClose();
  Line("wrote " + path + " (" + Thousands(static_cast<std::uint64_t>(size)) + " bytes)");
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

int Output::Done() { return Finish("done", ExitDone); }

int Output::Refuse(std::string_view kind, const std::string& text) {
  err_ << "flashwright-cli: " << text << '\n';
  doc_["message"] = text;
  return Finish(kind, ExitRefused);
}

int Output::Fail(const IoFailure& failure) {
  err_ << "flashwright-cli: " << (failure.path().empty() ? std::string() : failure.path() + ": ") << failure.message()
       << " (code " << failure.code() << "): " << failure.explanation() << '\n';
  doc_["failure"] = {{"code", failure.code()},
                     {"message", failure.message()},
                     {"explanation", failure.explanation()},
                     {"path", failure.path()}};
  return Finish("io-failure", ExitIoFailure);
}

}  // namespace flashwright::cli
