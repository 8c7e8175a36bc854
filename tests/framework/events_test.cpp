/*
 * Checks who answers a raised event, in what order, and what happens when listeners come and go.
 * Listeners add their letter to one string, so a whole raise reads as a word such as "CBA". Many
 * of the tests change the listeners from inside a response, where the channel is still walking its
 * list, and some count allocations to show that the list does not grow.
 */
#include "framework/events/game_event_listener.h"
#include "framework/events/number_event_listeners.h"
#include "platform/assets/resources.h"
#include "support/allocation_counter.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using namespace OvridGame::EventBroadcastSystem::Events;
using namespace OvridGame::EventBroadcastSystem::Listeners;

class EventsTest : public GameTest {
protected:
    Ref<GameEventListener> Listen(char name) {
        return Spawn<GameEventListener>([&](GameEventListener& listener) {
            listener.gameEvent = channel;
            listener.velmEventResponse.Add([this, name] { _heard += name; });
        });
    }

    /// Who answers a raise, in order.
    std::string Raise() {
        _heard.clear();
        channel->Raise();
        return _heard;
    }

    // The order of these members matters: `Listen` needs the channel, and the listeners join as A,
    // B, C.
    Ref<GameEvent> channel = Resources::Add<GameEvent>("Bell");
    Ref<GameEventListener> a = Listen('A');
    Ref<GameEventListener> b = Listen('B');
    Ref<GameEventListener> c = Listen('C');

private:
    std::string _heard;
};

TEST_F(EventsTest, TheNewestListenerAnswersFirstAndOnlyOnce) {
    // A is already registered, so this second registration must not give it another turn.
    channel->RegisterListener(a);
    EXPECT_EQ(Raise(), "CBA");
    b->SetEnabled(false);
    EXPECT_EQ(Raise(), "CA");
    b->SetEnabled(true);
    // Coming back counts as joining anew, so B is now the newest and answers first.
    EXPECT_EQ(Raise(), "BCA");
    a->Owner().DestroyNow();
    EXPECT_EQ(Raise(), "BC");
    EXPECT_EQ(AllocationsDuring([&] { channel->Raise(); }), 0U);
}

TEST_F(EventsTest, ListenersThatLeaveDuringARaiseAreSkippedAndThoseThatJoinWait) {
    Ref<GameEventListener> d = Listen('D');
    d->velmEventResponse.Add([&] {
        d->SetEnabled(false);
        c->Owner().DestroyNow();
        a->SetEnabled(false);
        a->SetEnabled(true);
        Listen('E');
    });
    // D answers first and removes itself, C is gone before its turn, and A has left and rejoined,
    // so it waits like the new E. Only B remains in this raise.
    EXPECT_EQ(Raise(), "DB");
    // The order of joining is now B, A, E, read from the newest; D is still disabled.
    EXPECT_EQ(Raise(), "EAB");
}

TEST_F(EventsTest, AListenerThatRejoinsInItsOwnResponseLeavesNoGapBehind) {
    b->velmEventResponse.Add([&] {
        b->SetEnabled(false);
        b->SetEnabled(true);
    });
    // B rejoins during its own turn but is not called twice. By the next raise it is the newest,
    // and it rejoins to the same place each time after that.
    EXPECT_EQ(Raise(), "CBA");
    EXPECT_EQ(Raise(), "BCA");
    // A gap left per raise would make the list grow, and with it the raise, for as long as the game runs.
    EXPECT_EQ(AllocationsDuring([&] {
                  for (int i = 0; i < 1000; ++i) Raise();
              }),
              0U);
    EXPECT_EQ(Raise(), "BCA");
}

TEST_F(EventsTest, AListenerThatRejoinsBetweenRaisesLeavesNoGapBehind) {
    // A channel that is seldom raised would otherwise grow with every leave for as long as it waits.
    EXPECT_EQ(AllocationsDuring([&] {
                  for (int i = 0; i < 1000; ++i) {
                      b->SetEnabled(false);
                      b->SetEnabled(true);
                  }
              }),
              0U);
    EXPECT_EQ(Raise(), "BCA");
}

TEST_F(EventsTest, ARaiseFromAHandlerFinishesBeforeTheOuterOneGoesOn) {
    b->velmEventResponse.Add([&] {
        b->SetEnabled(false);
        channel->Raise();
    });
    // The outer raise calls C and B. B leaves and raises again, which calls C and A, and only then
    // does the outer raise reach A.
    EXPECT_EQ(Raise(), "CBCAA");
}

TEST_F(EventsTest, AnInnerRaiseKeepsTheGapsThatTheOuterWalkStandsOn) {
    bool rang = false;
    c->velmEventResponse.Add([&] {
        // Lets only the first call go on, since the inner raise calls this response again.
        if (std::exchange(rang, true)) return;
        a->SetEnabled(false);
        channel->Raise();
    });
    // The outer raise calls C, the inner one C and B, then the outer goes on to B. If the inner
    // raise had closed A's gap, B and C would have moved under the outer walk.
    EXPECT_EQ(Raise(), "CCBB");
    EXPECT_EQ(Raise(), "CB");
}

TEST_F(EventsTest, AHandlersErrorGoesToTheSenderAndLeavesTheChannelUsable) {
    b->velmEventResponse.Add([] { throw std::runtime_error("jammed"); });
    // The throw ends this raise before A's turn; the next one must still start afresh and reach A.
    EXPECT_THROW(Raise(), std::runtime_error);
    b->SetEnabled(false);
    EXPECT_EQ(Raise(), "CA");
}

TEST_F(EventsTest, AListenerStaysWithItsOldChannelUntilItIsGone) {
    b->SetGameEvent(Resources::Add<GameEvent>("Horn"));
    b->SetEnabled(false);
    // B has been pointed at another event and disabled, yet it still answers the old one, because
    // it registered there.
    EXPECT_EQ(Raise(), "CBA");
    b->Owner().Destroy();
    // `Destroy` takes effect with the step, after which B no longer answers.
    game.Step();
    EXPECT_EQ(Raise(), "CA");
}

TEST_F(EventsTest, ThePayloadReachesTheResponse) {
    auto& score = Resources::Add<IntEvent>("Score");
    int received = 0;
    Spawn<IntEventListener>([&](IntEventListener& listener) {
        listener.gameEvent = score;
        listener.velmEventResponse.Add([&](int value) { received = value; });
    });
    score.Raise(-7);
    EXPECT_EQ(received, -7);
}

}  // namespace
}  // namespace Testing
