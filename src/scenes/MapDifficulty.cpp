// The map's difficulty controls as an editor would have set them up: the selector left of the
// language selector, the hint below the two, and the question panel over a dimmed map.
#include "scenes/MapParts.h"
#include "scenes/SceneKit.h"
#include "scenes/SettingsPanelParts.h"
#include "settings/DifficultyChooser.h"

namespace scenes {
namespace {
const Color kTitle{1.0f, 0.93f, 0.72f, 1.0f};
const Color kInk{0.24f, 0.15f, 0.09f, 1.0f};  // on the parchment

// One answer: a wide button with the difficulty's name, its description below it.
Button* answer(GameObject* panel, const std::string& name, float y, TextLabel*& title, TextLabel*& description,
               std::function<void()> click) {
    Button* b = uiButton(panel, name, "button_wide", kTop, {0.5f, 0.5f}, {0, y}, {520, 140}, std::move(click));
    title = uiText(b->gameObject(), "Name", "", 56, kCenter, kCenter, {0, 4}, {480, 110}, kTitle);
    title->bold = true;
    description = uiText(panel, name + "Description", "", 40, kTop, {0.5f, 0.5f}, {0, y - 136}, {720, 110}, kInk);
    description->outline = false;
    return b;
}
}  // namespace

DifficultyChooser* buildDifficultyControls(Scene& scene, GameObject* gameCanvas) {
    GameObject* holder = scene.createObject("DifficultyChooser");
    auto* chooser = holder->addComponent<DifficultyChooser>();

    Image* box = uiImage(gameCanvas, "difficultyDropdown", "map_dropdown_difficulty", kTopRight, {1, 1}, {-386, -350},
                         {330, 96});
    chooser->selector = box->gameObject()->addComponent<Dropdown>();
    styleOpenList(*chooser->selector);
    keepCaptionOffPicture(*chooser->selector);
    chooser->selector->onValueChanged = [chooser](int v) {
        chooser->choose(v == 1 ? Difficulty::Relaxed : Difficulty::Classic);
    };

    // It reads as a button, so it is one: it opens the selector above it.
    Button* hint = uiButton(gameCanvas, "difficultyHint", "map_plate", kTopRight, {1, 1}, {-36, -460}, {680, 130},
                            [chooser] { chooser->openSelector(); });
    chooser->hintObject = hint->gameObject();
    chooser->hintText =
        uiText(hint->gameObject(), "difficultyHintText", "", 38, kCenter, kCenter, {0, 0}, {620, 100}, kTitle);
    chooser->hintObject->setActive(false);

    // The question: a canvas above the map's, dimming it and taking every press.
    GameObject* canvas = makeCanvas(scene, "difficultyCanvas", 3);
    Image* dim =
        uiImage(canvas, "difficultyQuestion", "", kCenter, kCenter, {0, 0}, {1080, 2340}, {0.0f, 0.0f, 0.0f, 0.55f});
    dim->raycastTarget = true;
    chooser->questionPanel = dim->gameObject();
    Image* panel = uiImage(dim->gameObject(), "QuestionPanel", "message_panel", kCenter, kCenter, {0, 60}, {960, 1000});
    panel->raycastTarget = true;
    chooser->questionTitle =
        uiText(panel->gameObject(), "QuestionTitle", "", 56, kTop, {0.5f, 1.0f}, {0, -160}, {740, 90}, kInk);
    chooser->questionTitle->bold = true;
    chooser->questionTitle->outline = false;
    // The scroll's rollers and border keep its top and bottom sixth.
    answer(panel->gameObject(), "chooseRelaxedButton", -340, chooser->relaxedName, chooser->relaxedDescription,
           [chooser] { chooser->choose(Difficulty::Relaxed); });
    answer(panel->gameObject(), "chooseClassicButton", -630, chooser->classicName, chooser->classicDescription,
           [chooser] { chooser->choose(Difficulty::Classic); });
    chooser->questionPanel->setActive(false);
    return chooser;
}

}  // namespace scenes
