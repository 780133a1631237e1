#pragma once

#include <functional>
#include <string>

#include "autoplay/Replay.h"
#include "autoplay/SessionOptions.h"

namespace inkroll::autoplay {

// Plays `recording` again with the paths, drawing and frame hook of `session` (its own
// settings come from the recording) and hands each result line to `print`: for a
// whole-loop session every play's line, then the session's. Returns how the game went
// another way than recorded, empty when it did not. The desktop's --replay and the web
// build's ?replay= both play recordings through it.
std::string PlayRecording(SessionOptions session, const Replay& recording,
                          const std::function<void(const std::string&)>& print);

}  // namespace inkroll::autoplay
