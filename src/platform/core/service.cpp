/*
 * Owns the application's services in one list, in the order they were adopted. `Adopt` sets the
 * per-type pointer that `Services::Get` reads, and `DestroyAll` nulls it.
 */
#include "platform/core/service.h"

#include <stdexcept>
#include <vector>

#include "platform/application.h"

namespace Platform {
namespace {

struct Entry {
    std::unique_ptr<Service> service;
    Service** instance;
    std::optional<FramePhase> phase;
};

std::vector<Entry> entries;

}  // namespace

void Services::Adopt(std::unique_ptr<Service> service, Service*& instance, std::optional<FramePhase> phase) {
    if (!Application::IsRunning()) throw std::logic_error("The engine was used with no application running");
    instance = service.get();
    entries.push_back({std::move(service), &instance, phase});
}

void Services::Step(FramePhase phase) {
    for (const Entry& entry : entries) {
        // Returns without touching the list again, as the step may adopt a service and so
        // reallocate `entries`.
        if (entry.phase == phase) return entry.service->Step();
    }
}

void Services::SuspendAll() {
    // By index: a service may bring another into being.
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].service->Suspend();
}

void Services::DestroyAll() {
    while (!entries.empty()) {
        // Newest first: a service that fetched another in its constructor goes before it. `last`
        // is destroyed at the end of each turn, after its pointer is nulled.
        const Entry last = std::move(entries.back());
        entries.pop_back();
        *last.instance = nullptr;
    }
}

}  // namespace Platform
