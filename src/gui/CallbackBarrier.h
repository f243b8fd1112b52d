#pragma once
// Nothing of ours may unwind through a Windows frame. A callback that Windows
// calls in the middle of one of its functions (today the font enumeration of
// Fonts.cpp) catches what it raises here, tells Windows to stop, and the
// caller raises it again once Windows has returned.
#include <exception>
#include <utility>

namespace gui {

class CallbackBarrier {
 public:
  // Runs `body`; an exception is kept and `stop` answered instead.
  template <typename Result, typename Body>
  Result Run(Result stop, Body&& body) noexcept {
    if (caught_) return stop;
    try {
      return std::forward<Body>(body)();
    } catch (...) {
      caught_ = std::current_exception();
      return stop;
    }
  }

  // After the Windows function returned: raise what a callback raised.
  void RethrowIfCaught() {
    if (caught_) std::rethrow_exception(std::exchange(caught_, nullptr));
  }

 private:
  std::exception_ptr caught_;
};

}  // namespace gui
