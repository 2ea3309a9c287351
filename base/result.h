#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

namespace ponipuramu {

// What the system said of a failed call: errno, or a Windows error or HRESULT. Its words are made
// only when it is shown (systemText), in the system's own language.
struct SystemCode {
    enum class Of { None, Posix, Windows };
    Of of = Of::None;
    long value = 0;

    bool operator==(const SystemCode&) const = default;
};
inline SystemCode posixCode(int error)
{
    return {SystemCode::Of::Posix, error};
}
inline SystemCode windowsCode(unsigned long error)
{
    return {SystemCode::Of::Windows, static_cast<long>(error)};
}
// The code a std::filesystem call gave, as the system gave it.
SystemCode codeOf(const std::error_code& error);
// The system's words for the code, in UTF-8.
std::string systemText(SystemCode code);

// What failed, as facts: its kind, and as each kind needs the call that failed with what the
// system said, the file or folder, a number, a word, and the failure that caused it. Its words
// are made where it is shown, the player's Japanese sentence in the commands' one place for them
// (window/commands/failure_words.h).
struct [[nodiscard]] Error {
    enum class Kind {
        // A system call failed on the path: call and code say which and what the system said.
        Failed,
        Missing, // there is no such file or folder
        Denied,  // the player may not read it: another user's file, never replaced or moved
        Taken,   // something lies at the name already
        // What stands at the path is no file of the game's.
        NotAFile,    // a FIFO, a socket or a device
        TooLarge,    // longer than number bytes
        ForeignLink, // a link another user laid where others may write, never followed
        // The line number of the save file at path: gone, not Shift-JIS, or (detail) no number.
        LineMissing,
        LineNotShiftJis,
        LineNotANumber,
        NameNotSavable, // the name's character (detail) has no place in the save file
        FolderRemoved,  // the held folder at path was removed while the game ran
        // The game's steps on the file or folder at path, each failed for its cause.
        LoadFailed,
        SaveFailed,
        TemporaryFileFailed,
        VersionNotKept,     // another writer's version, which would have been replaced unseen
        ForeignLinkNotKept, // a link another user laid, which the save would have replaced
        BrokenNotMoved,     // an unreadable save file, which a save would overwrite
        FolderNotMade,
        // The game's folders that could not be found, for their cause.
        ProgramFolderNotFound,
        DataHomeNotFound,
        // An environment variable (detail) that names no folder: unset, its value (path) not
        // absolute, a file, a link to nothing, another user's, or open to others (number: its mode).
        Unset,
        NotAbsolute,
        NotAFolder,
        LinkToNothing,
        NotOwn,
        OpenToOthers,
        Replaced,      // the file at path was replaced each time it was made
        ChangesUnseen, // the folder at path lies where a watch may not see what others change
        NotAPicture,   // the decoder's own words (detail) for why the file at path is none
        TooManyPixels, // number by otherNumber pixels a side
    };

    Kind kind = Kind::Failed;
    const char* call = nullptr;
    SystemCode code;
    std::filesystem::path path;
    std::string detail;
    long long number = 0;
    long long otherNumber = 0;
    std::shared_ptr<const Error> cause;

    // This failure, caused by that one.
    Error because(Error why) &&
    {
        cause = std::make_shared<const Error>(std::move(why));
        return std::move(*this);
    }
    // Whether this failure or any that caused it is of the kind.
    bool isOrCausedBy(Kind wanted) const { return kind == wanted || (cause && cause->isOrCausedBy(wanted)); }
};

// The failure of a system call on the path, its kind read from the code: no such file, or the
// name taken; Failed for any other. Being refused is Failed too: only the save file's own floor
// knows when a refusal means a file the player may not read (Denied).
Error systemError(const char* call, SystemCode code, std::filesystem::path path = {});
// The same for the call just made, with the code it left (errno, or GetLastError()).
Error lastSystemError(const char* call, std::filesystem::path path = {});

// A value or the error that kept it from being made, in the manner of LLVM's Expected.
// Expected<> carries no value: it is success() or an error. A success is always made from its
// value, so that `return {}` is no success where a value was due. Where results are checked
// (debug and sanitizer builds), one that goes without being looked at ends the program and
// says so: each is to be read, passed on, or set aside by ignore() with a reason beside it.
template <class T = std::monostate> class [[nodiscard]] Expected {
  public:
    Expected(T value) : state_(std::move(value)) {}
    Expected(Error error) : state_(std::move(error)) {}
    Expected(const Expected& other) : state_((other.look(), other.state_)) {}
    Expected(Expected&& other) noexcept : state_((other.look(), std::move(other.state_))) {}
    Expected& operator=(const Expected& other)
    {
        if (this != &other) {
            mustHaveBeenLooked();
            state_ = (other.look(), other.state_);
            unlook();
        }
        return *this;
    }
    Expected& operator=(Expected&& other) noexcept
    {
        if (this != &other) {
            mustHaveBeenLooked();
            state_ = (other.look(), std::move(other.state_));
            unlook();
        }
        return *this;
    }
    ~Expected() { mustHaveBeenLooked(); }

    bool ok() const { return look(), std::holds_alternative<T>(state_); }
    // The value, when ok().
    T& operator*() { return look(), std::get<T>(state_); }
    const T& operator*() const { return look(), std::get<T>(state_); }
    T* operator->() { return look(), &std::get<T>(state_); }
    const T* operator->() const { return look(), &std::get<T>(state_); }
    // The error, when not ok().
    const Error& error() const { return look(), std::get<Error>(state_); }
    bool failedAs(Error::Kind kind) const { return !ok() && error().isOrCausedBy(kind); }
    // Sets the result aside unread; the call says why.
    void ignore() const { look(); }

  private:
#ifdef PONIPURAMU_CHECKED_RESULTS
    bool look() const
    {
        return looked_ = true;
    }
    void unlook()
    {
        looked_ = false;
    }
    void mustHaveBeenLooked() const
    {
        if (looked_)
            return;
        const bool failed = std::holds_alternative<Error>(state_);
        std::fprintf(stderr, "ponipuramu: a result (%s) was never looked at\n",
                     failed ? "a failure" : "a success");
        std::abort();
    }
    mutable bool looked_ = false;
#else
    bool look() const
    {
        return true;
    }
    void unlook() {}
    void mustHaveBeenLooked() const {}
#endif
    std::variant<T, Error> state_;
};

// The success of what gives no value.
inline Expected<> success()
{
    return std::monostate();
}

} // namespace ponipuramu
