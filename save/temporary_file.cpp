#include "temporary_file.h"

#include "save_folder_names.h"

#include <charconv>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace ponipuramu {

namespace {

// As UTF-8, which any name converts to, unlike the narrow code page on Windows.
std::string nameText(const std::filesystem::path& file)
{
    const std::u8string name = file.filename().u8string();
    return {name.begin(), name.end()};
}

// The writer's process id of a temporary file of saves to the target; 0 for the older fixed
// name, and nothing for a file that is no such temporary file.
std::optional<unsigned long> temporaryFileWriter(const std::filesystem::path& target,
                                                 const std::filesystem::path& file)
{
    const std::string name = nameText(file);
    const std::string prefix = nameText(target) + saveFolderNames::temporary;
    if (name == prefix)
        return 0UL;
    std::string_view rest(name);
    if (!rest.starts_with(prefix + "."))
        return std::nullopt;
    rest.remove_prefix(prefix.size() + 1);
    unsigned long process = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), process);
    if (error != std::errc() || process == 0 || end == rest.data() + rest.size() || *end != '.')
        return std::nullopt;
    return process;
}

} // namespace

std::filesystem::path temporaryFilePath(const std::filesystem::path& target, unsigned long process,
                                        unsigned random)
{
    char suffix[32];
    const auto end = std::to_chars(suffix, suffix + sizeof suffix, random, 16).ptr;
    std::filesystem::path file = target;
    file += std::string(saveFolderNames::temporary) + "." + std::to_string(process) + "." +
            std::string(suffix, end);
    return file;
}

std::filesystem::path newTemporaryFilePath(const std::filesystem::path& target)
{
    return temporaryFilePath(target, currentProcessId(), std::random_device{}());
}

void removeStaleTemporaryFiles(const std::filesystem::path& target)
{
    std::error_code error;
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::directory_entry& entry = *it;
        std::error_code ignored;
        const auto writer = temporaryFileWriter(target, entry.path());
        if (!writer || !entry.is_regular_file(ignored) || entry.is_symlink(ignored))
            continue;
        if (*writer != 0 && *writer != currentProcessId() && processRunning(*writer))
            continue;
        // A read-only leftover is removed too, which Windows refuses until it may be written.
        if (!std::filesystem::remove(entry.path(), ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, ignored);
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

} // namespace ponipuramu
