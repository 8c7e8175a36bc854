#include "platform/storage/save_game.h"

namespace Platform {

KeyFile& SaveGame::Open(std::string_view file) {
    const std::string name(file);
    return Services::Get<SaveGame>()._files.try_emplace(name, name + ".json").first->second;
}

}  // namespace Platform
