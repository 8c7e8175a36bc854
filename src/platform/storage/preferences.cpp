#include "platform/storage/preferences.h"

#include "platform/core/service.h"
#include "platform/storage/key_file.h"

namespace Platform {
namespace {

struct PreferenceStore : Service {
    KeyFile file{"preferences.json"};

    void Suspend() override { file.Flush(); }
};

KeyFile& File() {
    return Services::Get<PreferenceStore>().file;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return File().Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return File().Get(key, fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    File().Set(key, ToJson(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    File().Set(key, ToJson(value));
}

void Preferences::Flush() {
    File().Flush();
}

}  // namespace Platform
