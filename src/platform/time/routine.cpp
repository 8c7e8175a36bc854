#include "platform/time/routine.h"

#include <new>
#include <unordered_map>
#include <vector>

namespace Platform {
namespace {

// A program has only a handful of frame sizes. Never destroyed, so the frames stay reachable.
std::vector<void*>& SpareFrames(std::size_t size) {
    static auto* bySize = new std::unordered_map<std::size_t, std::vector<void*>>;
    return (*bySize)[size];
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    std::vector<void*>& spare = SpareFrames(size);
    if (spare.empty()) return ::operator new(size);
    void* frame = spare.back();
    spare.pop_back();
    return frame;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    SpareFrames(size).push_back(frame);
}

}  // namespace Platform
