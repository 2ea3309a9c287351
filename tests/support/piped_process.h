#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

// A program started with a pipe to its input and one from its output; its errors go where the
// test's go. Its arguments are paths, so that each system passes them in its own characters.
class PipedProcess {
  public:
    PipedProcess(const std::filesystem::path& program, const std::vector<std::filesystem::path>& arguments);
    // Finishes it, unless the test did.
    ~PipedProcess();
    PipedProcess(PipedProcess&&) noexcept;
    PipedProcess& operator=(PipedProcess&&) noexcept;

    bool started() const;
    // Whether it took all the bytes.
    bool write(std::string_view bytes);
    // Up to size bytes of what it wrote; 0 once its output has ended.
    std::size_t read(char* bytes, std::size_t size);
    // Ends its input, waits for it, and returns whether it ended with status 0.
    bool finish();

  private:
    struct Ends; // the process and the test's ends of the pipes, each system's own
    std::unique_ptr<Ends> ends_;
};
