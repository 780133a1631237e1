/*
 * Keeps recipes in a vector for order and a name-to-position map for lookup.
 */
#include "scenes/art/ArtCatalog.h"

#include <cassert>

namespace inkroll::art {

void ArtCatalog::Add(SpriteRecipe recipe) {
  assert(recipe.draw && "a sprite recipe needs a draw function");
  assert(recipe.width > 0 && recipe.height > 0 && "a sprite recipe needs a size");
  const bool added = index_.emplace(recipe.name, recipes_.size()).second;
  assert(added && "two sprite recipes share one name");
  (void)added;
  // Comes after the index entry, which needs the name before the move and the old size as
  // position.
  recipes_.push_back(std::move(recipe));
}

const SpriteRecipe* ArtCatalog::Find(std::string_view name) const {
  const auto it = index_.find(std::string(name));
  // Points into the vector, so a later Add may invalidate it.
  return it == index_.end() ? nullptr : &recipes_[it->second];
}

}  // namespace inkroll::art
