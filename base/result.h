#pragma once

#include <string>
#include <utility>
#include <variant>

namespace ponipuramu {

// Why something failed: a message in Japanese that names the file and the reason, and, where a
// caller must tell failures apart, their kind. Below the save file the message is the system's
// own reason, or empty where the kind says it all.
struct [[nodiscard]] Error {
    enum class Kind {
        Failed,
        Missing,
        NotAFile,
        TooLarge,
        Denied,      // the player may not read it: another user's file, never replaced or moved
        ForeignLink, // a link laid by another user where others may write, never followed
        Taken,       // something lies at the name already
    };
    std::string message;
    Kind kind = Kind::Failed;
};

// A value or the error that kept it from being made, in the manner of LLVM's Expected.
// Expected<> carries no value: it is success() or an error. A success is always made from its
// value, so that `return {}` is no success where a value was due.
template <class T = std::monostate> class [[nodiscard]] Expected {
  public:
    Expected(T value) : state_(std::move(value)) {}
    Expected(Error error) : state_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    // The value, when ok().
    T& operator*() { return std::get<T>(state_); }
    const T& operator*() const { return std::get<T>(state_); }
    T* operator->() { return &std::get<T>(state_); }
    const T* operator->() const { return &std::get<T>(state_); }
    // The error, when not ok().
    const Error& error() const { return std::get<Error>(state_); }
    bool failedAs(Error::Kind kind) const { return !ok() && error().kind == kind; }

  private:
    std::variant<T, Error> state_;
};

// The success of what gives no value.
inline Expected<> success()
{
    return std::monostate();
}

} // namespace ponipuramu
