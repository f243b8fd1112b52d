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
