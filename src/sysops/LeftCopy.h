#pragma once
// Whether a file under one of our temporary names is what a copy cut short
// (the program ended, the power went) left there: its bytes are the start of
// the very source being copied to that destination now, perhaps followed by
// zeros (a copy that gave the file its full size first). Such a file holds
// nothing the disc does not, so removing it loses nothing, whoever made it.
// Pure: the bytes come in.
#include <cstddef>

class LeftCopyCheck {
 public:
  // The next `count` bytes of the left file and the source's bytes at the
  // same place.
  void Feed(const char* left, const char* source, std::size_t count);
  bool Holds() const { return holds_; }

 private:
  bool holds_ = true;
  bool inZeros_ = false;
};
