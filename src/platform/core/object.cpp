/*
 * Lends each object a slot with a generation number; retiring raises the number, so references
 * that remember the old one test false.
 */
#include "platform/core/object.h"

#include <deque>
#include <vector>

namespace Platform {
namespace {

struct SlotTable {
    // A deque, because growing at the end never moves the numbers that objects and references
    // point to.
    std::deque<std::uint32_t> generations;
    std::vector<std::uint32_t*> vacant;
};

// Never destroyed: static references are tested while the program shuts down.
SlotTable& Slots() {
    static auto* table = new SlotTable;
    return *table;
}

std::uint32_t* TakeSlot() {
    SlotTable& table = Slots();
    if (table.vacant.empty()) return &table.generations.emplace_back(0);
    std::uint32_t* slot = table.vacant.back();
    table.vacant.pop_back();
    return slot;
}

}  // namespace

Object::Object() : _slot(TakeSlot()), _generation(*_slot) {}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // Without this, the destructor of an already retired object would list its slot twice.
    if (!IsAlive()) return;
    ++*_slot;
    Slots().vacant.push_back(_slot);
}

}  // namespace Platform
