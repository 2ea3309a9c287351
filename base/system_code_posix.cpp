/*
 * Turns errno values into text and into Error records, whose kind lets callers tell a missing file
 * or a taken name from other failures.
 */
#include "result.h"

#include <cerrno>
#include <cstring>

namespace ponipuramu {

SystemCode codeOf(const std::error_code& error)
{
    return posixCode(error.value());
}

std::string systemText(SystemCode code)
{
    // strerror knows errno values alone, so a code of another origin shows only its number.
    if (code.of != SystemCode::Of::Posix)
        return "error " + std::to_string(code.value);
    return std::strerror(static_cast<int>(code.value));
}

Error systemError(const char* call, SystemCode code, std::filesystem::path path)
{
    Error::Kind kind = Error::Kind::Failed;
    switch (code.value) {
    // Where a folder of the path is a file, there is no such file either.
    case ENOENT:
    case ENOTDIR:
        kind = Error::Kind::Missing;
        break;
    case EEXIST:
        kind = Error::Kind::Taken;
        break;
    default:
        break;
    }
    return {.kind = kind, .call = call, .code = code, .path = std::move(path)};
}

Error lastSystemError(const char* call, std::filesystem::path path)
{
    // errno holds only until another call overwrites it, so this must directly follow the failure.
    return systemError(call, posixCode(errno), std::move(path));
}

} // namespace ponipuramu
