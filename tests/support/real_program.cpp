#include "support/real_program.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>
#include <utility>

#include <spawn.h>
#include <sys/wait.h>

namespace Testing {

using namespace std::chrono_literals;

RealProgram::RealProgram(const char* program, const std::filesystem::path& dataHome)
    : _reports(DataFolderIn(dataHome) / "analytics.jsonl") {
    std::filesystem::remove(_reports);
    std::string words[] = {"env", "SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null",
                           "XDG_DATA_HOME=" + dataHome.string(), program};
    char* arguments[] = {words[0].data(), words[1].data(), words[2].data(),
                         words[3].data(), words[4].data(), nullptr};
    if (posix_spawnp(&_process, arguments[0], nullptr, nullptr, arguments, environ) != 0) {
        throw std::runtime_error(std::string("Could not start ") + program);
    }
}

RealProgram::~RealProgram() {
    if (_process != 0) Stop(SIGKILL);
}

bool RealProgram::WaitUntilPlayable() const {
    return WaitUntil([this] { return std::filesystem::exists(_reports); });
}

bool RealProgram::WaitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(500us);
    }
    return true;
}

double RealProgram::PeakMemoryMiB() const {
    std::ifstream status("/proc/" + std::to_string(_process) + "/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    double kibibytes = 0.0;
    status >> kibibytes;
    return kibibytes / 1024.0;
}

void RealProgram::Send(int signal) const {
    if (_process != 0) kill(_process, signal);
}

bool RealProgram::Stop(int signal) {
    Send(signal);
    int status = 0;
    waitpid(std::exchange(_process, 0), &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace Testing
