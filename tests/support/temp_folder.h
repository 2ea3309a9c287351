/*
 * Gives a test a folder with a random name under the system's temporary directory and deletes it
 * with all its contents when the object goes. The names given to write(), read() and exists() are
 * relative to it.
 */
#pragma once

#include "support/bytes.h"

#include <filesystem>
#include <random>
#include <string>

// A program folder of a test's own, removed when the test ends.
class TempFolder {
  public:
    TempFolder()
    {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("ponipuramu-test-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        // With an error code, remove_all() reports a failure instead of throwing, which in a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    void write(const std::string& name, const std::string& bytes) const { writeBytes(path_ / name, bytes); }
    std::string read(const std::string& name) const { return readBytes(path_ / name); }
    bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

  private:
    std::filesystem::path path_;
};
