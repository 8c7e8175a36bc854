#include "support/real_program.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

namespace Testing {

using namespace std::chrono_literals;

RealProgram::RealProgram(const char* program, const std::filesystem::path& dataHome, int fileLimit,
                         uid_t user)
    : _reports(DataFolderIn(dataHome) / "analytics.jsonl") {
    std::filesystem::remove(_reports);
    std::vector<std::string> words;
    if (user != 0) {
        const std::string id = std::to_string(user);
        words = {"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups"};
    }
    if (fileLimit > 0) {
        words.emplace_back("prlimit");
        words.push_back("--nofile=" + std::to_string(fileLimit));
    }
    for (std::string word :
         {std::string("env"), std::string("SDL_VIDEODRIVER=offscreen"), std::string("ALSOFT_DRIVERS=null"),
          "XDG_DATA_HOME=" + dataHome.string(), std::string(program)}) {
        words.push_back(std::move(word));
    }
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // Only the standard streams go with it, so that a file limit means the same under any test runner.
    std::vector<int> inherited;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::stoi(entry.path().filename().string());
        if (descriptor > 2) inherited.push_back(descriptor);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int descriptor : inherited) {
        if (fcntl(descriptor, F_GETFD) != -1) posix_spawn_file_actions_addclose(&actions, descriptor);
    }
    const int spawned = posix_spawnp(&_process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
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
