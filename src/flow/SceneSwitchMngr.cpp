/*
 * Hands the map's build index to Loader, which does the switching.
 */
#include "flow/SceneSwitchMngr.h"

#include "flow/Loader.h"
#include "flow/SceneIndex.h"

void SceneSwitchMngr::LoadMenuScene() { Loader::Load(scenes::kMap); }
