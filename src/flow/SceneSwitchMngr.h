#pragma once
// The way back to the map, through the loading scene.
class SceneSwitchMngr {
public:
    static void LoadMenuScene();
};
