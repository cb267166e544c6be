#pragma once
// A story picture layer: a press on it below the map's top border is the next story step.
#include "platform/Object.h"

class StoryPicture : public ComponentT<StoryPicture> {
public:
    void onPointerDown() override;
};
