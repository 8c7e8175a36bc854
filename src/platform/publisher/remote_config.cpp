/*
 * Looks strings up in a key file that a service holds, so that calls share one file object, and
 * passes the caller's fallback on to the lookup.
 */
#include "platform/publisher/remote_config.h"

#include <utility>

#include "platform/core/service.h"
#include "platform/storage/key_file.h"

namespace Platform {
namespace {

struct RemoteValues : Service {
    KeyFile file{"remote_config.json"};
};

}  // namespace

std::string RemoteConfig::GetString(std::string_view key, std::string fallback) {
    return Services::Get<RemoteValues>().file.Get(key, std::move(fallback));
}

}  // namespace Platform
