#pragma once

#include <filesystem>
#include <memory>

// Keeps the player from moving, removing or replacing the file, though not from reading it, until
// released: on Windows another program holds it open; elsewhere its folder becomes the player's
// own (support/ordinary_player.h) and read-only. Made before the player's body runs, released in
// it.
class UnmovableFile {
  public:
    explicit UnmovableFile(const std::filesystem::path& file);
    ~UnmovableFile();
    UnmovableFile(const UnmovableFile&) = delete;
    UnmovableFile& operator=(const UnmovableFile&) = delete;

    void release();

  private:
    struct Hold; // each system's own
    std::unique_ptr<Hold> hold_;
};
