#include "sysops/LeftCopy.h"

void LeftCopyCheck::Feed(const char* left, const char* source, std::size_t count) {
  for (std::size_t i = 0; holds_ && i < count; ++i) {
    if (inZeros_) {
      holds_ = left[i] == 0;
    } else if (left[i] != source[i]) {
      // Where the copy stopped writing, only the zeros of a file made at its full size follow.
      inZeros_ = true;
      holds_ = left[i] == 0;
    }
  }
}
