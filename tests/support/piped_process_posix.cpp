#include "piped_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

struct PipedProcess::Ends {
    pid_t process = -1;
    int input = -1;
    int output = -1;
};

PipedProcess::PipedProcess(const std::filesystem::path& program,
                           const std::vector<std::filesystem::path>& arguments)
    : ends_(std::make_unique<Ends>())
{
    // Close-on-exec, so that no other process started meanwhile holds an end of them and this one
    // sees the end of its input.
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0)
        return;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::vector<std::string> words{program.string()};
    for (const std::filesystem::path& argument : arguments)
        words.push_back(argument.string());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    if (posix_spawn(&ends_->process, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        ends_->process = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    ends_->input = in[1];
    ends_->output = out[0];
}

PipedProcess::~PipedProcess()
{
    if (ends_)
        finish();
}

PipedProcess::PipedProcess(PipedProcess&&) noexcept = default;
PipedProcess& PipedProcess::operator=(PipedProcess&&) noexcept = default;

bool PipedProcess::started() const
{
    return ends_->process > 0;
}

bool PipedProcess::write(std::string_view bytes)
{
    return ::write(ends_->input, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

std::size_t PipedProcess::read(char* bytes, std::size_t size)
{
    const ssize_t got = ::read(ends_->output, bytes, size);
    return got > 0 ? static_cast<std::size_t>(got) : 0;
}

bool PipedProcess::finish()
{
    if (ends_->input >= 0)
        ::close(ends_->input);
    ends_->input = -1;
    int status = 0;
    const bool ended = ends_->process > 0 && ::waitpid(ends_->process, &status, 0) == ends_->process &&
                       WIFEXITED(status) && WEXITSTATUS(status) == 0;
    ends_->process = -1;
    if (ends_->output >= 0)
        ::close(ends_->output);
    ends_->output = -1;
    return ended;
}
