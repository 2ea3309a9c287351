#pragma once

#include <type_traits>
#include <utility>

namespace ponipuramu {

// A system object of the program's own (a descriptor, a kernel handle, a GDI or COM object),
// released once when its owner goes: movable, not copyable. Traits name what it holds, the value
// that holds none, which values a failed call returns, and how it is released.
template <class Traits> class Owned {
  public:
    using Value = typename Traits::Value;

    Owned() = default;
    explicit Owned(Value value) : value_(Traits::valid(value) ? value : Traits::none()) {}
    Owned(Owned&& other) noexcept : value_(std::exchange(other.value_, Traits::none())) {}
    Owned& operator=(Owned&& other) noexcept
    {
        std::swap(value_, other.value_);
        return *this;
    }
    ~Owned() { close(); }

    explicit operator bool() const { return value_ != Traits::none(); }
    Value get() const { return value_; }
    Value operator->() const
    {
        static_assert(std::is_pointer_v<Value>, "only an owner of a pointer has ->");
        return value_;
    }
    // Releases it now, for a writer that must hear whether the release kept the bytes.
    bool close() { return !*this || Traits::release(std::exchange(value_, Traits::none())); }
    // Releases what it holds and gives the place for a call that makes a new one.
    Value* out()
    {
        close();
        return &value_;
    }

  private:
    Value value_ = Traits::none();
};

} // namespace ponipuramu
