/*
 * Hands each declaration a command makes straight to the CLI11 app or option it wraps. Argument
 * and Arguments hold plain pointers that are null until assigned, so a handle needs a live CLI11
 * app behind it. The parse writes into the variables passed as `into`, so they must outlive it,
 * and Given() has an answer only afterwards.
 */
#include "cli/Arguments.h"

#include <CLI/CLI.hpp>
#include <utility>

namespace flashwright::cli {

Argument& Argument::Required() {
  option_->required();
  return *this;
}

Argument& Argument::ValueText(const std::string& text) {
  option_->option_text(text);
  return *this;
}

Argument& Argument::Check(std::function<std::string(const std::string&)> check, const std::string& name) {
  option_->check(std::move(check), name);
  return *this;
}

bool Argument::Given() const { return option_->count() > 0; }

Argument Arguments::Value(const std::string& names, std::string& into, const std::string& help) {
  return Argument(app_->add_option(names, into, help));
}

Argument Arguments::Value(const std::string& names, std::optional<std::string>& into, const std::string& help) {
  return Argument(app_->add_option(names, into, help));
}

Argument Arguments::Value(const std::string& names, double& into, const std::string& help) {
  return Argument(app_->add_option(names, into, help));
}

Argument Arguments::Flag(const std::string& names, bool& into, const std::string& help) {
  return Argument(app_->add_flag(names, into, help));
}

Arguments Arguments::Subcommand(const std::string& name, const std::string& help) {
  // Set on the parent, so giving none of its subcommands is a parse error; repeating it for each
  // subcommand changes nothing.
  app_->require_subcommand(1);
  return Arguments(*app_->add_subcommand(name, help));
}

void Arguments::Footer(const std::string& text) { app_->footer(text); }

bool Arguments::Given() const { return app_->parsed(); }

}  // namespace flashwright::cli
