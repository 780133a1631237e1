#pragma once

#include <filesystem>
#include <string>

namespace app {

// What a player misses when the assets folder lacks one of the kinds of file the game loads
// (its fonts, interface texts, sounds, baked pictures): one sentence naming each missing
// kind and what it costs, or empty when every kind is there. The window shows it, since a
// game without fonts cannot say it in its own text.
std::string MissingAssetsNotice(const std::filesystem::path& assets);

}  // namespace app
