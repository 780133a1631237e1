#pragma once

namespace adsdk::a {

// The options of a load; the game asks with none.
struct AdRequest {};

}  // namespace adsdk::a
