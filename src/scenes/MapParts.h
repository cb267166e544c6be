#pragma once
// Pieces of the map scene that live beside MapScene.cpp.
#include "platform/Scene.h"

class ContinueOffer;
class DifficultyChooser;
class MapController;
class Codex;
class RecordsOnMap;
class ReplayList;

namespace scenes {
// The difficulty selector and its hint on the map's canvas (beside the language selector), and
// the one-time question on a canvas of its own above it.
DifficultyChooser* buildDifficultyControls(Scene& scene, GameObject* gameCanvas);
// The settings button at the top left, under the title, and the settings panel it opens.
void buildMapSettings(Scene& scene, GameObject* gameCanvas, MapController* map, DifficultyChooser* difficulty);
// The codex's book button on the map's canvas and the codex on a canvas of its own (MapCodex.cpp).
Codex* buildCodex(Scene& scene, GameObject* gameCanvas);
// The offer to continue a saved battle on the map's canvas (MapContinue.cpp), drawn over the
// rest of it.
ContinueOffer* buildContinueOffer(Scene& scene, GameObject* gameCanvas);
// The stars under the villages and the Endless entry with its village choice (MapRecords.cpp);
// after the village points and the map's canvas.
RecordsOnMap* buildRecordsOnMap(Scene& scene, MapController* map);
// The Replays button on the map's canvas and the list on a canvas of its own (MapReplays.cpp).
ReplayList* buildReplayList(Scene& scene, MapController* map);
// The page's Open a replay and a download beside each row's star (MapReplayFiles.cpp).
void buildReplayListFiles(GameObject* card, ReplayList* list);
}  // namespace scenes
