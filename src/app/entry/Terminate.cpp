// What ends setup.exe when an exception is left uncaught. The C++ runtime's
// default prints the exception's demangled type to a console this windowed
// program does not have, then aborts; its demangler and the formatted
// output behind it were 60 KB of setup.exe. Aborting at once shows the
// user the same.
#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
