#pragma once
// The map's offer to continue a battle that a checkpoint kept: "Continue the battle" with the
// village and the wave it goes on with, and "Abandon", which asks once before it gives the
// battle up. A checkpoint that cannot be trusted is never offered: the map moves the file aside
// and says so once; a file that cannot be moved is left as it is, and the map says that, once
// while the same file stays. The game goes on.
#include <optional>
#include <string>

#include "checkpoint/CheckpointData.h"
#include "platform/Object.h"
#include "platform/UI.h"

class ContinueOffer : public ComponentT<ContinueOffer> {
public:
    // Scene settings: the offer, the question before abandoning, the notice of a refused file.
    GameObject* panel = nullptr;
    TextLabel* battleText = nullptr;
    TextLabel* continueText = nullptr;
    TextLabel* abandonText = nullptr;
    GameObject* question = nullptr;
    TextLabel* questionText = nullptr;
    TextLabel* yesText = nullptr;
    TextLabel* noText = nullptr;
    GameObject* notice = nullptr;
    TextLabel* noticeText = nullptr;

    ContinueOffer() = default;
    ContinueOffer(const ContinueOffer&) = default;

    void onStarted() override;
    void frameUpdate() override;

    // The buttons.
    void continueBattle();
    void askAbandon();
    void abandon();
    void keep();
    void closeNotice();

    void updateTexts();
    // The checkpoint on offer, if any; and the reason the last one was refused.
    const std::optional<CheckpointData>& offered() const { return _offered; }
    const std::string& refusedBecause() const { return _refusedBecause; }

private:
    std::optional<CheckpointData> _offered;
    std::string _refusedBecause;
    bool _movedAside = false;  // what the notice says became of the refused file
    int _language = -1;
};
