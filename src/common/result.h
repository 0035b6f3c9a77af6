#pragma once
// Failures, one way. An expected failure (a file the disc refuses, a print job that does not
// go out, an option not understood) is a value: the function returns a Status, or a Result
// when it also gives something back, both [[nodiscard]], with the text the operator is shown
// and the system's error number behind it when there is one. Success carries no text.
// Exceptions are kept for ending a session (the operator leaves, a signal, a program that
// cannot go on); nothing catches them to carry on with the same screen.

#include <optional>
#include <string>
#include <utility>

namespace zembra {

class [[nodiscard]] Status {
 public:
  Status() = default;  // success
  static Status failure(std::string text, int code = 0) { return Status(std::move(text), code); }

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  // Empty on success.
  const std::string& error() const { return error_; }
  // The system's error number behind the failure; 0 when the refusal was the system's own.
  int code() const { return code_; }

 private:
  Status(std::string text, int code) : error_(std::move(text)), code_(code), failed_(true) {}
  std::string error_;
  int code_ = 0;
  bool failed_ = false;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}            // NOLINT: a value is a success
  Result(Status failure) : status_(std::move(failure)) {}  // NOLINT: only a failure

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& value() const { return *value_; }
  T& value() { return *value_; }
  const Status& status() const { return status_; }
  const std::string& error() const { return status_.error(); }

 private:
  std::optional<T> value_;
  Status status_;
};

}  // namespace zembra
