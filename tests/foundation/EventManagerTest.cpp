/*
 * Checks how the event bus subscribes, removes and calls listeners, including changes made while
 * an event is being delivered. Recorder objects append a line to one shared journal on each call,
 * so a test compares the journal with the expected order of calls. The bus keeps its subscriptions
 * class-wide, outside any fixture object, so the fixture resets it around each test. A recorder's
 * onVoice hook lets a listener alter the subscriptions from inside its own call.
 */
#include "foundation/EventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "foundation/GameEvents.h"

namespace {

using Tool::ClickShockDownEvent;
using Tool::ClickVoiceDownEvent;
using Tool::EventManager;

// A listener of both switch events that notes its calls in a shared journal and may act on
// the bus while it is called.
class Recorder : public Tool::IEventListener<ClickVoiceDownEvent>,
                 public Tool::IEventListener<ClickShockDownEvent> {
 public:
  Recorder(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
  void OnEvent(ClickVoiceDownEvent /*e*/) override {
    // Noted before the hook runs, so the journal shows this call ahead of whatever the hook brings
    // about.
    journal_.push_back(name_ + ":voice");
    // The hook is optional, and calling an empty std::function would throw.
    if (onVoice) onVoice();
  }
  void OnEvent(ClickShockDownEvent /*e*/) override { journal_.push_back(name_ + ":shock"); }
  std::function<void()> onVoice;

 private:
  std::string name_;
  // Held by reference so that several recorders write into one order of calls; the journal must
  // outlive them.
  std::vector<std::string>& journal_;
};

// The bus is handed raw pointers to the recorders below, so the reset after a test keeps a later
// one from reaching recorders that no longer exist.
class EventBus : public ::testing::Test {
 protected:
  void SetUp() override { EventManager::ResetClassWideState(); }
  void TearDown() override { EventManager::ResetClassWideState(); }

 public:
  // Public, like the recorders, because the hooks of one test reach them through an EventBus
  // reference, which protected access would not allow.
  static bool Subscribed(const Recorder& r) {
    return EventManager::SubscriptionExists(std::type_index(typeid(ClickVoiceDownEvent)), &r);
  }
  // Declared ahead of the recorders: members are built in this order, and each recorder binds to
  // the journal.
  std::vector<std::string> journal;
  Recorder a{"a", journal};
  Recorder b{"b", journal};
  Recorder c{"c", journal};
};

TEST_F(EventBus, ListenersAreCalledOncePerEventInSubscriptionOrderAndOnlyForTheirType) {
  EventManager::AddListener<ClickVoiceDownEvent>(&b);
  EventManager::AddListener<ClickVoiceDownEvent>(&a);
  EventManager::AddListener<ClickVoiceDownEvent>(&b);  // a second subscription keeps one entry
  EventManager::AddListener<ClickShockDownEvent>(&c);
  EventManager::TriggerEvent(ClickVoiceDownEvent{});
  // The repeated subscription neither calls b twice nor moves it behind a.
  EXPECT_EQ(journal, (std::vector<std::string>{"b:voice", "a:voice"}));
  journal.clear();
  EventManager::TriggerEvent(ClickShockDownEvent{});
  EXPECT_EQ(journal, (std::vector<std::string>{"c:shock"}));
}

// A panel that starts listening twice (enabled twice, say) stops with one removal.
TEST_F(EventBus, AListenerSubscribedTwiceIsGoneAfterOneRemoval) {
  EventManager::AddListener<ClickVoiceDownEvent>(&a);
  EventManager::AddListener<ClickVoiceDownEvent>(&a);
  EventManager::AddListener<ClickVoiceDownEvent>(&b);
  EventManager::RemoveListener<ClickVoiceDownEvent>(&a);
  EventManager::TriggerEvent(ClickVoiceDownEvent{});
  EXPECT_EQ(journal, (std::vector<std::string>{"b:voice"}));
  EXPECT_FALSE(Subscribed(a));
}

TEST_F(EventBus, RaisingAnEventNobodyListensToDoesNothing) {
  EventManager::TriggerEvent(Tool::ClickPlayDownEvent{});
  EventManager::TriggerEvent(ClickVoiceDownEvent{});
  EXPECT_TRUE(journal.empty());
  // Raising an event must not leave an entry behind for a type without listeners.
  EXPECT_EQ(EventManager::SubscribedTypeCount(), 0u);
}

TEST_F(EventBus, RemovingTheLastListenerRemovesTheTypeAndASubscriptionRecreatesIt) {
  EventManager::AddListener<ClickVoiceDownEvent>(&a);
  EventManager::RemoveListener<ClickVoiceDownEvent>(&b);  // not subscribed: nothing changes
  EXPECT_TRUE(Subscribed(a));
  EventManager::RemoveListener<ClickShockDownEvent>(&a);  // no entry for the type
  EXPECT_EQ(EventManager::SubscribedTypeCount(), 1u);
  EventManager::RemoveListener<ClickVoiceDownEvent>(&a);
  EXPECT_FALSE(Subscribed(a));
  EXPECT_EQ(EventManager::SubscribedTypeCount(), 0u);
  // The type's entry went with its last listener, so this subscription has to build it anew.
  EventManager::AddListener<ClickVoiceDownEvent>(&a);
  EventManager::TriggerEvent(ClickVoiceDownEvent{});
  EXPECT_EQ(journal, (std::vector<std::string>{"a:voice"}));
}

TEST_F(EventBus, SubscriptionIsByIdentityNotEquality) {
  Recorder twin{"a", journal};  // the same name, another object
  EventManager::AddListener<ClickVoiceDownEvent>(&a);
  EXPECT_FALSE(Subscribed(twin));
  EventManager::AddListener<ClickVoiceDownEvent>(&twin);
  EventManager::RemoveListener<ClickVoiceDownEvent>(&a);
  EXPECT_TRUE(Subscribed(twin));
  EXPECT_FALSE(Subscribed(a));
}

TEST_F(EventBus, ListenersMayJoinAndLeaveDuringATrigger) {
  struct Case {
    const char* what;
    // Takes the fixture as a parameter so that each row can reach the recorders of the running
    // test.
    std::function<void(EventBus&)> duringA;
    std::vector<std::string> expected;
  };
  // In each row a, b and c are subscribed in that order and a makes the change from inside its own
  // call. Listeners still subscribed must be neither skipped nor called twice.
  const std::vector<Case> cases = {
      {"a leaves: b is still called",
       [](EventBus& t) { EventManager::RemoveListener<ClickVoiceDownEvent>(&t.a); },
       {"a:voice", "b:voice", "c:voice"}},
      {"a removes b: b is not called",
       [](EventBus& t) { EventManager::RemoveListener<ClickVoiceDownEvent>(&t.b); },
       {"a:voice", "c:voice"}},
      {"a removes everyone: the walk ends",
       [](EventBus& t) {
         EventManager::RemoveListener<ClickVoiceDownEvent>(&t.a);
         EventManager::RemoveListener<ClickVoiceDownEvent>(&t.b);
         EventManager::RemoveListener<ClickVoiceDownEvent>(&t.c);
       },
       {"a:voice"}},
      {"a leaves and joins again: called once",
       [](EventBus& t) {
         // Rejoining must not earn a second call from the trigger already under way, although a
         // listener that is new to the bus is still reached, as the next test shows.
         EventManager::RemoveListener<ClickVoiceDownEvent>(&t.a);
         EventManager::AddListener<ClickVoiceDownEvent>(&t.a);
       },
       {"a:voice", "b:voice", "c:voice"}},
  };
  for (const Case& testCase : cases) {
    // The row before may have removed listeners, so each starts from an empty bus and an empty
    // journal.
    EventManager::ResetClassWideState();
    journal.clear();
    // Holds testCase by reference, which is enough because the hook is replaced before the next
    // row triggers anything.
    a.onVoice = [this, &testCase] { testCase.duringA(*this); };
    EventManager::AddListener<ClickVoiceDownEvent>(&a);
    EventManager::AddListener<ClickVoiceDownEvent>(&b);
    EventManager::AddListener<ClickVoiceDownEvent>(&c);
    EventManager::TriggerEvent(ClickVoiceDownEvent{});
    EXPECT_EQ(journal, testCase.expected) << testCase.what;
  }
}

TEST_F(EventBus, AListenerAddedDuringATriggerHearsIt) {
  // At the time of the trigger only a is subscribed; b joins during a's call and the same trigger
  // goes on to reach it.
  a.onVoice = [this] { EventManager::AddListener<ClickVoiceDownEvent>(&b); };
  EventManager::AddListener<ClickVoiceDownEvent>(&a);
  EventManager::TriggerEvent(ClickVoiceDownEvent{});
  EXPECT_EQ(journal, (std::vector<std::string>{"a:voice", "b:voice"}));
}

}  // namespace
