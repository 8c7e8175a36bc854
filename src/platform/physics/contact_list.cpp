/*
 * Tracks pairs of touching colliders from one physics step to the next and reports what changed.
 * The caller first doubts the contacts it is about to test, then confirms those it finds again,
 * and finally calls Notify. An overlap gives Enter in its first Notify, Stay while it remains
 * confirmed, and Exit once it is doubted and not found; a collision is reported just once, at the
 * start. Nothing may confirm contacts during Notify, since growing the list would invalidate the
 * loop over it.
 */
#include "platform/physics/contact_list.h"

#include <algorithm>
#include <utility>

namespace Platform {
namespace {

/// Calls `notify(SceneObject&)` for the collider's object, and for its body's if that is another.
template <class Notify>
void ForEachListener(const ContactList::Side& side, Notify&& notify) {
    // A listener called earlier for the same contact may have destroyed this collider.
    if (!side.collider) return;
    SceneObject& owner = side.collider->Owner();
    notify(owner);
    if (side.body && &side.body->Owner() != &owner) notify(side.body->Owner());
}

}  // namespace

void ContactList::DoubtOverlapsOf(const Collider& collider) {
    for (Contact& contact : _contacts) {
        const bool isInvolved =
            contact.a.collider.Get() == &collider || contact.b.collider.Get() == &collider;
        // Only overlaps are doubted here; collisions with the same collider have their own pass in
        // DoubtCollisions.
        if (contact.isOverlap && isInvolved) contact.isConfirmed = false;
    }
}

void ContactList::DoubtCollisions() {
    for (Contact& contact : _contacts) {
        if (!contact.isOverlap) contact.isConfirmed = false;
    }
}

void ContactList::ConfirmOverlap(const Side& a, const Side& b) {
    Confirm(a, b, true);
}

void ContactList::ConfirmCollision(const Side& a, const Side& b, std::span<const ContactPoint> points) {
    Contact& contact = Confirm(a, b, false);
    // Points beyond the first four are dropped.
    contact.pointCount = std::min(points.size(), MostPoints);
    std::copy_n(points.begin(), contact.pointCount, contact.points.begin());
}

ContactList::Contact& ContactList::Confirm(const Side& a, const Side& b, bool isOverlap) {
    // The order of the sides does not matter, so (b, a) finds a contact stored as (a, b). An
    // overlap and a collision of the same pair are separate entries.
    const auto known = std::ranges::find_if(_contacts, [&](const Contact& contact) {
        return contact.isOverlap == isOverlap &&
               ((contact.a.collider == a.collider && contact.b.collider == b.collider) ||
                (contact.a.collider == b.collider && contact.b.collider == a.collider));
    });
    Contact& contact = known == _contacts.end() ? _contacts.emplace_back() : *known;
    // Written for known contacts too, since a collider's body may have changed. isNew is left
    // alone, so confirming again does not repeat Enter.
    contact.a = a;
    contact.b = b;
    contact.isOverlap = isOverlap;
    contact.isConfirmed = true;
    return contact;
}

void ContactList::Notify() {
    for (Contact& contact : _contacts) {
        // Judged as late as possible: an earlier call may have destroyed or disabled either side.
        const Collider* a = contact.a.collider.Get();
        const Collider* b = contact.b.collider.Get();
        if (!a || !b || !a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) contact.isConfirmed = false;

        const bool isNew = std::exchange(contact.isNew, false);
        if (!contact.isOverlap) {
            if (isNew && contact.isConfirmed) NotifyCollision(contact);
        } else if (contact.isConfirmed) {
            // Contacts that were not doubted are still confirmed, so resting overlaps get Stay
            // without a new test.
            NotifyOverlap(contact, isNew ? TriggerPhase::Enter : TriggerPhase::Stay);
        } else if (!isNew && a && b) {
            NotifyOverlap(contact, TriggerPhase::Exit);
        }
    }
    // Erased after the loop, so that the references used in it remain valid.
    std::erase_if(_contacts, [](const Contact& contact) { return !contact.isConfirmed; });
}

// In both of these, a collider that destroys itself on hearing of the contact is still shown to the other.
void ContactList::NotifyOverlap(const Contact& contact, TriggerPhase phase) {
    Collider& a = *contact.a.collider;
    Collider& b = *contact.b.collider;
    ForEachListener(contact.a, [&](SceneObject& object) { object.NotifyTrigger(phase, b); });
    ForEachListener(contact.b, [&](SceneObject& object) { object.NotifyTrigger(phase, a); });
}

void ContactList::NotifyCollision(const Contact& contact) {
    const std::span points(contact.points.data(), contact.pointCount);
    const Collision withA{*contact.a.collider, points};
    const Collision withB{*contact.b.collider, points};
    // Crossed over on purpose: the listeners of a are told about b, and the other way round.
    ForEachListener(contact.a, [&](SceneObject& object) { object.NotifyCollision(withB); });
    ForEachListener(contact.b, [&](SceneObject& object) { object.NotifyCollision(withA); });
}

}  // namespace Platform
