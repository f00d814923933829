#pragma once
// Windows only: text meant for a console window reaches it as UTF-16, which every console
// shows right whatever its code page; text for a file or a pipe stays UTF-8 bytes.
#include <functional>
#include <memory>
#include <streambuf>
#include <string>

namespace flashwright::cli {

/// A stream buffer that hands whole characters, as UTF-16, to `show` at each line's end and
/// each flush; a character whose bytes are split between two writes waits for its last one.
class ConsoleText final : public std::streambuf {
 public:
  explicit ConsoleText(std::function<bool(const std::wstring&)> show) : show_(std::move(show)) {}
  ~ConsoleText() override { sync(); }
  ConsoleText(const ConsoleText&) = delete;
  ConsoleText& operator=(const ConsoleText&) = delete;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  std::function<bool(const std::wstring&)> show_;
  std::string pending_;
};

/// While it lives, std::cout and std::cerr write to the console through ConsoleText where
/// they are a console; elsewhere they are left as they are.
class ConsoleStreams {
 public:
  ConsoleStreams();
  ~ConsoleStreams();
  ConsoleStreams(const ConsoleStreams&) = delete;
  ConsoleStreams& operator=(const ConsoleStreams&) = delete;

 private:
  std::unique_ptr<ConsoleText> output_, error_;
  std::streambuf* ownOutput_ = nullptr;
  std::streambuf* ownError_ = nullptr;
};

}  // namespace flashwright::cli
