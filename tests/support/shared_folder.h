#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// A save folder as a player might copy it from another. The data folder holds the progress, "a.json"
/// with its next text waiting in "a.json.tmp", a folder "saves" and a link "link" to a folder outside.
/// Files lie beside it at each of the three levels above, where a name that leads out would reach.
class SharedFolder {
public:
    static constexpr std::string_view Progress = R"({"Money":500.0,"StartPrice":1})";

    /// Lays it all out. Three levels above the data folder is the root, which holds nothing else.
    explicit SharedFolder(std::filesystem::path dataFolder);

    const std::filesystem::path data, root;

    /// Every path below the root but outside the data folder, with its file's text or what else is there.
    std::map<std::string, std::string> Outside() const;
};

/// Something at one of the save layer's own names that no commit of this game could have left.
struct OddName {
    std::string what;  ///< For the trace.
    std::string name;  ///< Where it is: at the journal's name or a temporary one.
    std::function<void(const SharedFolder&)> plant;
    std::optional<std::string> keptAs;  ///< None when a start clears it away.
};

/// Each journal that names what no commit could, always beside "a.json", and each thing that is no file
/// at the journal's name or at the temporary name of "purchasedPigment.json", which the game saves.
std::vector<OddName> OddNames();

}  // namespace Testing
