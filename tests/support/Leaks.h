#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

// While it lives, what is taken is not looked at for leaks: the software GL driver keeps some of what it takes to the
// end, and that is not ours to free. Declared first in a fixture, it is let go last.
struct UncheckedLeaks {
#ifdef __SANITIZE_ADDRESS__
  UncheckedLeaks() { __lsan_disable(); }
  ~UncheckedLeaks() { __lsan_enable(); }
#endif
};
