/*
 * Runs a program as a child process whose standard input and output are pipes held by this one.
 * The constructor starts it and keeps the process handle and this side's two pipe ends in Ends,
 * which write, read and finish then share. The destructor calls finish, so a child is waited for
 * even if the caller never asked.
 */
#include "piped_process.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

struct PipedProcess::Ends {
    HANDLE process = nullptr;
    HANDLE input = nullptr;
    HANDLE output = nullptr;
};

PipedProcess::PipedProcess(const std::filesystem::path& program,
                           const std::vector<std::filesystem::path>& arguments)
    : ends_(std::make_unique<Ends>())
{
    // Only the process's own ends are inherited, so that no other process started meanwhile holds
    // an end of them and this one sees the end of its input.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE in[2], out[2];
    if (!CreatePipe(&in[0], &in[1], &inherited, 0))
        return;
    if (!CreatePipe(&out[0], &out[1], &inherited, 0)) {
        CloseHandle(in[0]);
        CloseHandle(in[1]);
        return;
    }
    SetHandleInformation(in[1], HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(out[0], HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in[0];
    startup.hStdOutput = out[1];
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::wstring command = L"\"" + program.wstring() + L"\"";
    for (const std::filesystem::path& argument : arguments)
        command += L" \"" + argument.wstring() + L"\"";
    PROCESS_INFORMATION started{};
    // With no application name given, Windows takes the program from the quoted first word of the
    // command. The buffer must be writable, as CreateProcessW may modify it.
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &started)) {
        CloseHandle(started.hThread);
        ends_->process = started.hProcess;
    }
    // The child has its own inherited copies. Were out[1] left open here, read would block after
    // the child exits instead of seeing the end of its output.
    CloseHandle(in[0]);
    CloseHandle(out[1]);
    ends_->input = in[1];
    ends_->output = out[0];
}

PipedProcess::~PipedProcess()
{
    // A moved-from object has no Ends, and finish would dereference null.
    if (ends_)
        finish();
}

PipedProcess::PipedProcess(PipedProcess&&) noexcept = default;
PipedProcess& PipedProcess::operator=(PipedProcess&&) noexcept = default;

bool PipedProcess::started() const
{
    return ends_->process != nullptr;
}

bool PipedProcess::write(std::string_view bytes)
{
    DWORD written = 0;
    return WriteFile(ends_->input, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

std::size_t PipedProcess::read(char* bytes, std::size_t size)
{
    DWORD got = 0;
    return ReadFile(ends_->output, bytes, static_cast<DWORD>(size), &got, nullptr) ? got : 0;
}

bool PipedProcess::finish()
{
    // Closing the input tells the child that no more is coming. It must precede the wait, or a
    // child that reads to the end would use up the whole 60 seconds.
    if (ends_->input)
        CloseHandle(ends_->input);
    ends_->input = nullptr;
    DWORD code = 1;
    const bool ended = ends_->process && WaitForSingleObject(ends_->process, 60000) == WAIT_OBJECT_0 &&
                       GetExitCodeProcess(ends_->process, &code) && code == 0;
    if (ends_->process)
        CloseHandle(ends_->process);
    ends_->process = nullptr;
    if (ends_->output)
        CloseHandle(ends_->output);
    ends_->output = nullptr;
    return ended;
}
