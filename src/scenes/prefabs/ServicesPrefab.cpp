/*
 * Creates two parentless objects, one for looping music and one for the language service; the
 * audio source is added before BackManager, so it is already there.
 */
#include "scenes/prefabs/ServicesPrefab.h"

#include "platform/engine/audio/AudioSource.h"
#include "presentation/BackManager.h"
#include "presentation/Localization.h"

namespace inkroll::scenes {

void BuildSceneServices(engine::Engine& e) {
  engine::GameObject& music = e.CreateObject("BackManager");
  auto& source = music.AddComponent<engine::AudioSource>();
  source.loop = true;
  music.AddComponent<BackManager>();
  e.CreateObject("Localization").AddComponent<Localization>();
}

}  // namespace inkroll::scenes
