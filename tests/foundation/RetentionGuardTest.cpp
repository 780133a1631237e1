/*
 * Checks that a component guarded by RetainFirstCopy survives scene changes while later copies
 * remove themselves. The guard's flag is static, so the test clears it before and after its run.
 */
#include "foundation/RetentionGuard.h"

#include <gtest/gtest.h>

#include "platform/engine/harness/HeadlessRunner.h"

namespace {

// A process-long service guarded like the music player.
class Jukebox : public engine::Component {
 public:
  static inline bool isAlready = false;
  static inline int created = 0;
  int track = 0;

 protected:
  void Awake() override {
    ++created;
    // A later copy leaves here, before any set-up, so its track stays 0.
    if (!inkroll::RetainFirstCopy(isAlready, *this)) return;
    track = 1;
  }
};

TEST(RetentionGuard, FirstCopyLivesOnAndLaterCopiesRemoveThemselves) {
  Jukebox::isAlready = false;
  Jukebox::created = 0;
  engine::Engine e;
  engine::HeadlessRunner runner(e);
  e.scenes().Register(
      {"Main", 0, [](engine::Engine& en) { en.CreateObject("Music").AddComponent<Jukebox>(); }});
  e.scenes().Register({"Map1", 1, [](engine::Engine&) {}});

  runner.LoadScene("Main");
  auto* first = e.FindObjectOfType<Jukebox>();
  ASSERT_NE(first, nullptr);
  engine::Ref<Jukebox> firstRef(first);
  // Differs from the 1 set in Awake, so a replaced or restarted copy would show.
  first->track = 7;

  runner.LoadScene("Map1");
  runner.LoadScene("Main");  // brings a second copy, which destroys itself
  runner.Step();
  // The second copy did wake, so the single survivor below is the guard's doing.
  EXPECT_EQ(Jukebox::created, 2);
  ASSERT_TRUE(firstRef);
  EXPECT_EQ(firstRef->track, 7);
  EXPECT_EQ(e.FindObjectsOfType<Jukebox>(), (std::vector<Jukebox*>{firstRef.Get()}));
  Jukebox::isAlready = false;
}

}  // namespace
