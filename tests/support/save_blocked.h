#pragma once

#include <filesystem>
#include <memory>

// Makes every save to the file fail while it lives, even for root: on Windows another program
// holds the file open, elsewhere no file may grow past a few bytes (as on a full disk).
class SaveBlocked {
  public:
    explicit SaveBlocked(const std::filesystem::path& file);
    ~SaveBlocked();
    SaveBlocked(const SaveBlocked&) = delete;
    SaveBlocked& operator=(const SaveBlocked&) = delete;

  private:
    struct Block; // each system's own
    std::unique_ptr<Block> block_;
};
