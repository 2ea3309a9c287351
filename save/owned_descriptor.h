#pragma once

#include <unistd.h>

#include <utility>

namespace ponipuramu {

// A file descriptor of the program's own on POSIX systems (a file, a folder, an inotify
// instance), closed once when its owner goes: movable, not copyable. A negative one, as a failed
// open returns, owns nothing.
class OwnedDescriptor {
  public:
    OwnedDescriptor() = default;
    explicit OwnedDescriptor(int descriptor) : descriptor_(descriptor) {}
    OwnedDescriptor(OwnedDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    OwnedDescriptor& operator=(OwnedDescriptor&& other) noexcept
    {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~OwnedDescriptor() { close(); }

    explicit operator bool() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }
    // Closes it now, for a writer that must hear whether the close kept the bytes.
    bool close() { return descriptor_ < 0 || ::close(std::exchange(descriptor_, -1)) == 0; }

  private:
    int descriptor_ = -1;
};

} // namespace ponipuramu
