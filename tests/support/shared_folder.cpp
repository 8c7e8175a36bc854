/*
 * Builds a small directory tree on disk and a table of things to plant in it, so that tests can
 * see whether anything outside the data folder gets touched. Constructing a `SharedFolder` writes
 * the tree; `Outside` then takes a snapshot of everything but the data folder, which a test can
 * compare before and after a run. `OddNames` only describes its cases: nothing reaches the disk
 * until a case's `plant` is called with a folder that has already been laid out.
 */
#include "support/shared_folder.h"

#include <fstream>
#include <iterator>

namespace Testing {
namespace {

// Makes the missing parent folders first, since an output stream creates only the file itself. A
// file already there is replaced, and binary mode keeps the text byte for byte.
void Put(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

// `root` is worked out from `data`, which is declared first and so is initialised first:
// "/t/r/a/b/data" gives "/t/r". The path must not end in a separator, or the first `parent_path`
// would only strip that.
SharedFolder::SharedFolder(std::filesystem::path dataFolder)
    : data(std::move(dataFolder)), root(data.parent_path().parent_path().parent_path()) {
    Put(data / "preferences.json", Progress);
    Put(data / "a.json", "old");
    Put(data / "a.json.tmp", "new");
    Put(data / "saves" / "slot.json", "kept");
    // One victim for each depth the journals climb to: "../victim.txt", "../../victim.txt" and
    // "../../../victim.txt".
    for (const auto& level : {data.parent_path(), data.parent_path().parent_path(), root})
        Put(level / "victim.txt", "outside");
    Put(data.parent_path() / "x.tmp", "planted");
    Put(root / "outside" / "victim.txt", "outside");
    Put(root / "outside" / "x.json.tmp", "planted");
    // Through this link the journal's "link/x.json" and "link/victim.txt" name the files just put
    // in "outside".
    std::filesystem::create_directory_symlink(root / "outside", data / "link");
}

std::map<std::string, std::string> SharedFolder::Outside() const {
    std::map<std::string, std::string> found;
    for (auto entry = std::filesystem::recursive_directory_iterator(root);
         entry != std::filesystem::recursive_directory_iterator(); ++entry) {
        // Leaves out the data folder itself and, by not descending, all it holds.
        if (entry->path() == data) {
            entry.disable_recursion_pending();
            continue;
        }
        std::string& what = found[std::filesystem::relative(entry->path(), root).string()];
        // Must be asked before `is_directory`, which follows a link and would report one to a
        // folder as a folder.
        if (entry->is_symlink()) {
            what = "link to " + std::filesystem::read_symlink(entry->path()).string();
        } else if (entry->is_directory()) {
            what = "folder";
        } else {
            std::ifstream in(entry->path(), std::ios::binary);
            what.assign(std::istreambuf_iterator<char>(in), {});
        }
    }
    return found;
}

// The journals leave `keptAs` empty, as does the empty folder; the filled folder and the link
// expect to be found again under the name with ".damaged" added.
std::vector<OddName> OddNames() {
    const auto journal = [](std::string text) {
        return OddName{text, "commit.journal",
                       [=](const SharedFolder& folder) { Put(folder.data / "commit.journal", text); }};
    };
    std::vector<OddName> odd = {
        journal(R"({"replace":["a.json"],"delete":["../victim.txt"]})"),
        journal(R"({"replace":["a.json"],"delete":["../../victim.txt"]})"),
        journal(R"({"replace":["a.json"],"delete":["../../../victim.txt"]})"),
        // Beside the folder waits "x.tmp".
        journal(R"({"replace":["a.json","../x"],"delete":[]})"),
        journal(R"({"replace":["a.json","link/x.json"],"delete":["link/victim.txt"]})"),
        journal(R"({"replace":["a.json"],"delete":["preferences.json\u0000"]})"),
        journal(R"({"replace":["a.json"],"delete":[""]})"),
        journal(R"({"replace":["a.json"],"delete":["."]})"),
        journal(R"({"replace":["a.json",".."],"delete":[]})"),
        journal(R"({"replace":["a.json","commit.journal"],"delete":[]})"),
        journal(R"({"replace":["a.json"],"delete":["a.json.tmp"]})"),
        journal(R"({"replace":["a.json"],"delete":["saves"]})"),
        journal(R"({"replace":["a.json"],"delete":["link"]})"),
    };
    // A `std::string` rather than the list's `const char*`, so that the closures below, which
    // outlive the loop, each copy the name.
    for (const std::string name : {"commit.journal", "purchasedPigment.json.tmp"}) {
        const auto at = [=](const SharedFolder& folder) { return folder.data / name; };
        odd.push_back({"an empty folder at " + name, name,
                       [=](const SharedFolder& folder) { std::filesystem::create_directory(at(folder)); }});
        odd.push_back({"a folder holding a file at " + name, name,
                       [=](const SharedFolder& folder) { Put(at(folder) / "inside.txt", "inside"); },
                       name + ".damaged"});
        odd.push_back({"a link to a file outside at " + name, name,
                       [=](const SharedFolder& folder) {
                           std::filesystem::create_symlink(folder.root / "outside" / "victim.txt",
                                                           at(folder));
                       },
                       name + ".damaged"});
    }
    return odd;
}

}  // namespace Testing
