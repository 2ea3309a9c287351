#pragma once

#include "owned.h"

#include <unistd.h>

namespace ponipuramu {

// A file descriptor (a file, a folder, an inotify instance, a socket); a negative one, as a
// failed open returns, is none.
struct DescriptorTraits {
    using Value = int;
    static constexpr int none() { return -1; }
    static bool valid(int descriptor) { return descriptor >= 0; }
    static bool release(int descriptor) { return ::close(descriptor) == 0; }
};
using OwnedDescriptor = Owned<DescriptorTraits>;

} // namespace ponipuramu
