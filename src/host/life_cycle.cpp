/*
 * Works out from SDL events and signals whether the loop should go on and whether drawing is
 * worthwhile. Filter sees events as they are queued, Notice when the loop takes them out, and both
 * may call LeaveSight.
 */
#include "host/life_cycle.h"

#include <atomic>
#include <csignal>
#include <utility>

#include <SDL.h>

#include "platform/application.h"

namespace Host {
namespace {

std::atomic<bool> isSignalled = false;

}  // namespace

LifeCycle::LifeCycle() {
    // SDL keeps this pointer, so the object must stay in place until the destructor removes the
    // filter.
    SDL_SetEventFilter(Filter, this);
}

LifeCycle::~LifeCycle() {
    SDL_SetEventFilter(nullptr, nullptr);
}

void LifeCycle::CatchSignals() {
    // The handler does no more than set a flag, which IsOver reads later.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isSignalled = true; });
}

void LifeCycle::Notice(const SDL_Event& event) {
    if (event.type == SDL_QUIT) _isClosed = true;
    if (event.type == SDL_APP_DIDENTERFOREGROUND) _isInSight = true;
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: LeaveSight(); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: _isInSight = true; break;
        default: break;
    }
}

bool LifeCycle::IsOver() const {
    return _isClosed || isSignalled;
}

// A phone may freeze the process before the loop would come to this event in the queue.
int LifeCycle::Filter(void* self, SDL_Event* event) {
    if (event->type == SDL_APP_WILLENTERBACKGROUND) static_cast<LifeCycle*>(self)->LeaveSight();
    return 1;
}

void LifeCycle::LeaveSight() {
    // The exchange tells the application once, even if minimizing and a background event both
    // come.
    if (std::exchange(_isInSight, false)) Platform::Application::Current().EnterBackground();
}

}  // namespace Host
