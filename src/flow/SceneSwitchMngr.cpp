/*
 * Asks Loader for the map scene, keeping no state itself.
 */
#include "flow/SceneSwitchMngr.h"

#include "flow/Loader.h"
#include "scenes/Scenes.h"

void SceneSwitchMngr::LoadMenuScene() { Loader::Load(scenes::kMap); }
