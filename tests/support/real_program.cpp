/*
 * Runs a built program as a child process and watches it from outside, through its analytics file,
 * its log, /proc and its exit status. The constructor puts the limits and the environment into one
 * command line, which Spawn starts. `_process` is the child's id until Stop reaps it and sets it
 * to 0, after which Send and the destructor leave it alone. HasEnded looks without reaping, so the
 * id cannot pass to another process before Stop is done with it. The free functions at the end
 * fill a data folder and take a snapshot of one.
 */
#include "support/real_program.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace Testing {

using namespace std::chrono_literals;

namespace {

/// The words that run a command as that user.
std::vector<std::string> AsUser(uid_t user) {
    const std::string id = std::to_string(user);
    // Without --clear-groups the command would keep the caller's supplementary groups, and with
    // them access that the user may not have.
    return {"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups"};
}

/// Starts the command with only the standard streams, so that a file limit means the same under any
/// test runner, and with its standard error in `log` unless that is empty. None when it cannot start.
pid_t Spawn(std::vector<std::string> words, const std::filesystem::path& log = {}) {
    // These point into `words`, which must not change until the spawn is done. The null pointer
    // ends the list.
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
        // The list includes the descriptor the directory iterator itself was using, which is
        // closed by now, so each is checked again.
        if (fcntl(descriptor, F_GETFD) != -1) posix_spawn_file_actions_addclose(&actions, descriptor);
    }
    if (!log.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    }
    pid_t process = 0;
    const int spawned = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A start counts once the first word runs. If a later command in the line cannot start, the
    // child ends with a failing status instead.
    return spawned == 0 ? process : 0;
}

/// A new temporary folder that anyone may enter, and read and run what is in it.
std::filesystem::path MakeScratchFolder() {
    std::string path = std::filesystem::temp_directory_path() / "mixora-program-XXXXXX";
    // mkdtemp writes the final name over the X's in place and makes a folder that only its owner
    // may enter, hence the wider permissions after it.
    if (!mkdtemp(path.data())) throw std::runtime_error("Could not make a folder for the program");
    std::filesystem::permissions(
        path, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                  std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                  std::filesystem::perms::others_exec);
    return path;
}

}  // namespace

RealProgram::RealProgram(const char* program, const std::filesystem::path& dataHome, RunLimits limits)
    : _reports(DataFolderIn(dataHome) / "analytics.jsonl"), _scratch(MakeScratchFolder()) {
    // WaitUntilPlayable searches this file, so a level reported by an earlier run must not be left
    // in it.
    std::filesystem::remove(_reports);
    std::vector<std::string> words;
    std::filesystem::path run = program;
    if (limits.user != 0) {
        words = AsUser(limits.user);
        // Where it was built may be closed to that user.
        run = _scratch / run.filename();
        std::filesystem::copy_file(program, run);
        // The copy belongs to the caller, so the other user reaches it through the permissions for
        // others.
        std::filesystem::permissions(
            run, std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
            std::filesystem::perm_options::add);
    }
    std::vector<std::string> variables = {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null",
                                          "XDG_DATA_HOME=" + dataHome.string()};
    std::vector<std::string> caps;
    if (limits.files > 0) caps.push_back("--nofile=" + std::to_string(limits.files));
    if (limits.memoryMiB > 0) {
#ifdef __SANITIZE_ADDRESS__
        // The sanitizer maps far more than it uses, so it is its own watch on the memory in use.
        const char* options = std::getenv("ASAN_OPTIONS");
        variables.push_back(std::string("ASAN_OPTIONS=") + (options ? options : "") +
                            ":hard_rss_limit_mb=" + std::to_string(limits.memoryMiB));
#else
        // Turns mebibytes into bytes, widened first: 2048 << 20 is 2147483648, one more than a
        // 32-bit int holds.
        caps.push_back("--data=" + std::to_string(std::int64_t{limits.memoryMiB} << 20));
#endif
    }
    if (!caps.empty()) {
        words.emplace_back("prlimit");
        for (std::string& cap : caps) words.push_back(std::move(cap));
    }
    // setpriv, prlimit and env each replace themselves with the command after them, so the id from
    // Spawn becomes the program's own, and signals and /proc reach it directly. With `files` at 64
    // and no other limit the line is prlimit --nofile=64 env, the variables, then the program.
    words.emplace_back("env");
    for (std::string& variable : variables) words.push_back(std::move(variable));
    words.push_back(run.string());
    _process = Spawn(std::move(words), _scratch / "log");
    if (_process == 0) {
        // The destructor does not run when the constructor throws, so the folder is removed here.
        std::filesystem::remove_all(_scratch);
        throw std::runtime_error(std::string("Could not start ") + program);
    }
}

RealProgram::~RealProgram() {
    if (_process != 0) Stop(SIGKILL);
    // With an error code the removal does not throw out of the destructor when it fails.
    std::error_code ignored;
    std::filesystem::remove_all(_scratch, ignored);
}

bool RealProgram::CanWriteIn(uid_t user, const std::filesystem::path& folder) {
    std::vector<std::string> words = AsUser(user);
    // The check runs as that user, so the system itself judges the access. A failure to start, or
    // any end but an exit with 0, counts as no.
    for (const char* word : {"test", "-x", folder.c_str(), "-a", "-w", folder.c_str()})
        words.emplace_back(word);
    const pid_t process = Spawn(std::move(words));
    int status = 0;
    return process != 0 && waitpid(process, &status, 0) == process && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

bool RealProgram::WaitUntilPlayable() const {
    const auto started = [this] {
        // Opened afresh at each poll, so lines added since the last one are seen.
        std::ifstream reports(_reports);
        for (std::string line; std::getline(reports, line);) {
            if (line.find(R"("event":"level_started")") != std::string::npos) return true;
        }
        return false;
    };
    // The wait also ends when the run does, so the file is read once more to tell a started level
    // from an early end.
    return WaitUntil([&] { return started() || HasEnded(); }) && started();
}

bool RealProgram::WaitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!done()) {
        // Checked only between polls, so a slow `done` can run past the minute, and one that is
        // true at once returns without sleeping.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(500us);
    }
    return true;
}

double RealProgram::PeakMemoryMiB() const {
    // VmHWM is the peak resident memory in kibibytes, so 204800 gives 200. If the process has
    // ended there is no such line, and the result is 0.
    std::ifstream status("/proc/" + std::to_string(_process) + "/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    double kibibytes = 0.0;
    status >> kibibytes;
    return kibibytes / 1024.0;
}

std::string RealProgram::Log() const {
    std::ifstream log(_scratch / "log");
    return {std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
}

std::vector<std::string> RealProgram::Errors() const {
    std::vector<std::string> errors;
    std::istringstream log(Log());
    for (std::string line; std::getline(log, line);) {
        if (line.starts_with("error")) errors.push_back(line);
    }
    return errors;
}

void RealProgram::Send(int signal) const {
    // kill() with 0 would signal the caller's whole process group.
    if (_process != 0) kill(_process, signal);
}

bool RealProgram::HasEnded() const {
    siginfo_t ended{};
    // WNOWAIT leaves the child to be reaped by Stop. While it still runs, WNOHANG makes the call
    // succeed with si_pid at 0, hence the zeroed struct and the comparison.
    return waitid(P_PID, _process, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == _process;
}

bool RealProgram::Stop(int signal) {
    Send(signal);
    const bool inTime = WaitUntil([this] { return HasEnded(); });
    // Makes sure that the waitpid below, which has no time limit, comes back.
    if (!inTime) Send(SIGKILL);
    int status = 0;
    waitpid(std::exchange(_process, 0), &status, 0);
    std::cerr << Log();
    // Dying of the signal is no clean exit: the program has to catch it and return 0.
    return inTime && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void LayProgress(const std::filesystem::path& folder) {
    const std::pair<const char*, const char*> saves[] = {
        {"preferences.json", R"({"Money":700,"StartPrice":1})"},
        {"savegame.json", R"({"ActiveColorType":0,"liquid_index_key":0})"},
        {"purchasedPigment.json", R"({"colorIndex":[2,1,1,0,0]})"},
        {"liquidItemsState.json", R"({"purchaseStatuses":[1,1,1]})"},
    };
    // The folder must exist beforehand, as a stream makes files but no folders.
    for (const auto& [name, text] : saves) std::ofstream(folder / name, std::ios::binary) << text;
}

FolderState StateOf(const std::filesystem::path& folder) {
    // Far more than any save holds, and far less than a file planted to exhaust the memory.
    constexpr off_t MostBytesRead = off_t{1} << 20;
    FolderState state;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        struct stat status {};
        // lstat describes a link itself and not its target. An entry that has gone since it was
        // listed is left out.
        if (name == "analytics.jsonl" || lstat(entry.path().c_str(), &status) != 0) continue;
        std::string what;
        if (S_ISREG(status.st_mode) && status.st_size > MostBytesRead) {
            what = "a file of " + std::to_string(status.st_size) + " bytes written at " +
                   std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec);
        } else if (S_ISREG(status.st_mode)) {
            std::ifstream file(entry.path());
            what.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        } else if (S_ISLNK(status.st_mode)) {
            what = "a link to " + std::filesystem::read_symlink(entry.path()).string();
        } else {
            // Told by kind alone, because opening a pipe to read would wait for a writer.
            what = S_ISDIR(status.st_mode)    ? "a folder"
                   : S_ISFIFO(status.st_mode) ? "a pipe"
                                              : "something else";
        }
        state[name] = {status.st_ino, std::move(what)};
    }
    return state;
}

}  // namespace Testing
