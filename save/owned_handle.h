#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <utility>

namespace ponipuramu {

// A kernel object of the program's own on Windows (a file, a folder, a process, a mutex), closed
// once when its owner goes: movable, not copyable. The calls that open one fail with
// INVALID_HANDLE_VALUE or with null, and either owns nothing.
class OwnedHandle {
  public:
    OwnedHandle() = default;
    explicit OwnedHandle(HANDLE handle) : handle_(handle ? handle : INVALID_HANDLE_VALUE) {}
    OwnedHandle(OwnedHandle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
    OwnedHandle& operator=(OwnedHandle&& other) noexcept
    {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~OwnedHandle() { close(); }

    explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    // Closes it now, for a writer that must hear whether the close kept the bytes.
    bool close() { return !*this || CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)); }

  private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

} // namespace ponipuramu
