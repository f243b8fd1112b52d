#pragma once
// The one exception type of the program: what the class library would have
// raised (a refused path, a broken list entry, a folder that cannot be made).
// Platform failures of the file and system operations are never thrown; they
// come back as result codes.
#include <exception>
#include <string>

class QarnError : public std::exception {
 public:
  explicit QarnError(std::wstring message);
  const std::wstring& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  std::wstring message_;
  std::string utf8_;
};

// The text of the exception being handled: our own error's message, a
// standard exception's text, or nothing for anything else. Call it only
// inside a catch block. The error box, the load-error box, the log's error
// line and the removal's error message all read the error this way.
std::wstring CurrentExceptionMessage();
