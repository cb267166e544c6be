#pragma once
// The map's Replays list: the battles of the Replays folder, newest first, a row each (village,
// difficulty, result, date, length) with a star that keeps the replay. A row pressed plays its
// battle in the battle scene, and the replay's Exit comes back to this list. More rows than fit
// scroll under a finger dragged up or down. A file that cannot be read is set aside and the list
// says so. On the desktop a button opens the folder in the system's file manager.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/UI.h"
#include "replay/ReplayData.h"

class ReplayList : public ComponentT<ReplayList> {
public:
    static inline ReplayList* instance = nullptr;
    static constexpr int kRowsShown = 7;
    static constexpr float kRowPitch = 200.0f;  // canvas pixels from one row to the next

    struct Row {
        std::string path;
        std::string name;
        bool starred = false;
        int village = 0;  // 0..2
        Difficulty difficulty = Difficulty::Classic;
        bool endless = false;
        std::string daily;
        replay::Outcome outcome = replay::Outcome::Left;
        int waveReached = 0, wavesInBattle = 0;
        int64_t startedAt = 0;
        int frames = 0;
    };
    struct RowView {
        GameObject* object = nullptr;  // the row's button
        Image* village = nullptr;
        TextLabel* title = nullptr;
        TextLabel* detail = nullptr;
        TextLabel* date = nullptr;
        GameObject* starButton = nullptr;
        GameObject* downloadButton = nullptr;  // the page's only
        Image* star = nullptr;
    };

    // Scene settings.
    GameObject* panel = nullptr;  // the list over the dimmed map; inactive while closed
    GameObject* listArea = nullptr;
    std::vector<RowView> rowViews;
    TextLabel* buttonLabel = nullptr;  // under the map's button
    TextLabel* titleText = nullptr;
    TextLabel* emptyText = nullptr;
    TextLabel* noticeText = nullptr;
    TextLabel* closeLabel = nullptr;
    TextLabel* openFolderLabel = nullptr;
    GameObject* openFolderButton = nullptr;  // not built where folders cannot be shown
    UIRect* scrollKnob = nullptr;            // inside scrollTrack, from its top
    UIRect* scrollTrack = nullptr;

    ReplayList() = default;
    ReplayList(const ReplayList&) = default;
    ~ReplayList() override;
    void onCreated() override;
    void onStarted() override;
    void frameUpdate() override;

    void open();
    void close();
    bool isOpen() const;
    // Reads the folder again.
    void reload();
    const std::vector<Row>& rows() const { return _rows; }
    int firstShown() const { return _first; }
    void scrollTo(int first);
    // Plays row `entry`; false when there is none or its file was refused (and set aside).
    bool watch(int entry);
    // Stars or unstars row `entry`; false when the folder's bound of stars refuses it.
    bool toggleStar(int entry);
    bool openFolder();
    // The bindings of the row shown in `slot` and of its star: nothing when the finger scrolled.
    bool pressRow(int slot);
    bool pressStar(int slot);
    // The file of the row shown in `slot` (the page's download of it); empty when the finger
    // scrolled or the slot shows none.
    std::string pathOfSlot(int slot) const;
    // What the list last had to tell the player; empty when nothing.
    const std::string& notice() const { return _notice; }

    // "Village 2 · Classic", "Lost · wave 6/22 · 3:58" and "2027-01-02 18:30" (the player's
    // time; "· Endless" after it for an endless battle) of a row, as the list shows them.
    static std::string titleOf(const Row& row);
    static std::string detailOf(const Row& row);
    static std::string dateOf(const Row& row);

private:
    void show();
    void updateTexts();

    std::vector<Row> _rows;
    int _first = 0;
    std::string _notice;
    // A finger on the list: where it went down and the first row then; a row under a finger
    // that scrolled is not pressed when it is lifted.
    long _finger = -1;
    float _downY = 0.0f;
    int _downFirst = 0;
    bool _scrolled = false;
};
