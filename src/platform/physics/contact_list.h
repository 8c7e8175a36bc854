#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace Platform {

/// Remembers which colliders touch, and turns changes into the components' trigger and collision calls.
/// A contact lasts until it is doubted and not confirmed again, so things at rest need no testing.
class ContactList {
public:
    static constexpr std::size_t MostPoints = 4;

    struct Side {
        Ref<Collider> collider;
        Ref<Rigidbody> body;
    };

    void DoubtOverlapsOf(const Collider& collider);
    void DoubtCollisions();

    void ConfirmOverlap(const Side& a, const Side& b);
    void ConfirmCollision(const Side& a, const Side& b, std::span<const ContactPoint> points);

    /// Makes the calls, which may do anything to the scene, and forgets the contacts that have ended.
    void Notify();

private:
    struct Contact {
        Side a;
        Side b;
        bool isOverlap = false;
        bool isNew = true;
        bool isConfirmed = true;
        std::array<ContactPoint, MostPoints> points;
        std::size_t pointCount = 0;
    };

    Contact& Confirm(const Side& a, const Side& b, bool isOverlap);
    static void NotifyOverlap(const Contact& contact, TriggerPhase phase);
    static void NotifyCollision(const Contact& contact);

    std::vector<Contact> _contacts;
};

}  // namespace Platform
