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

namespace {

/// The words that run a command as that user.
std::vector<std::string> AsUser(uid_t user) {
    const std::string id = std::to_string(user);
    return {"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups"};
}

/// Starts the command with only the standard streams, so that a file limit means the same under any
/// test runner. None when it cannot start.
pid_t Spawn(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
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
    pid_t process = 0;
    const int spawned = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? process : 0;
}

/// A copy of the program in a new temporary folder that anyone may enter and run it from, for a user
/// who may not reach where it was built.
std::filesystem::path CopyForAnyone(const std::filesystem::path& program, std::filesystem::path& folder) {
    using std::filesystem::perms;
    std::string path = std::filesystem::temp_directory_path() / "mixora-program-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("Could not make a folder for the program");
    folder = path;
    const perms anyoneRuns =
        perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec;
    std::filesystem::permissions(folder, anyoneRuns);
    const std::filesystem::path copy = folder / program.filename();
    std::filesystem::copy_file(program, copy);
    std::filesystem::permissions(copy, anyoneRuns);
    return copy;
}

}  // namespace

RealProgram::RealProgram(const char* program, const std::filesystem::path& dataHome, int fileLimit,
                         uid_t user)
    : _reports(DataFolderIn(dataHome) / "analytics.jsonl") {
    std::filesystem::remove(_reports);
    std::vector<std::string> words;
    std::filesystem::path run = program;
    if (user != 0) {
        words = AsUser(user);
        run = CopyForAnyone(program, _copyFolder);
    }
    if (fileLimit > 0) {
        words.emplace_back("prlimit");
        words.push_back("--nofile=" + std::to_string(fileLimit));
    }
    for (std::string word :
         {std::string("env"), std::string("SDL_VIDEODRIVER=offscreen"), std::string("ALSOFT_DRIVERS=null"),
          "XDG_DATA_HOME=" + dataHome.string(), run.string()}) {
        words.push_back(std::move(word));
    }
    _process = Spawn(std::move(words));
    if (_process == 0) {
        if (!_copyFolder.empty()) std::filesystem::remove_all(_copyFolder);
        throw std::runtime_error(std::string("Could not start ") + program);
    }
}

RealProgram::~RealProgram() {
    if (_process != 0) Stop(SIGKILL);
    std::error_code ignored;
    if (!_copyFolder.empty()) std::filesystem::remove_all(_copyFolder, ignored);
}

bool RealProgram::CanWriteIn(uid_t user, const std::filesystem::path& folder) {
    std::vector<std::string> words = AsUser(user);
    for (const char* word : {"test", "-x", folder.c_str(), "-a", "-w", folder.c_str()})
        words.emplace_back(word);
    const pid_t process = Spawn(std::move(words));
    int status = 0;
    return process != 0 && waitpid(process, &status, 0) == process && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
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
