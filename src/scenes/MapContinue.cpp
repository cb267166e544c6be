// The map's offer to continue a saved battle as an editor would have set it up: a parchment card
// at the bottom between the tutorial and community buttons (clear of the villages) with the
// battle's village and wave, a Continue button and an Abandon button; the question before
// abandoning and the notice of a checkpoint that could not be read, each over a dimmed map.
#include "checkpoint/ContinueOffer.h"
#include "scenes/MapParts.h"
#include "scenes/SceneKit.h"

namespace scenes {
namespace {
const Color kTitle{1.0f, 0.93f, 0.72f, 1.0f};
const Color kInk{0.24f, 0.15f, 0.09f, 1.0f};  // on the parchment
const Color kDim{0.0f, 0.0f, 0.0f, 0.55f};

// A wide button with an icon at its left and a label beside it.
Button* iconButton(GameObject* parent, const std::string& name, const std::string& face, const std::string& icon,
                   Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size, float fontSize, TextLabel*& label,
                   std::function<void()> click) {
    Button* b = uiButton(parent, name, face, anchor, pivot, position, size, std::move(click));
    const float iconSize = size.y * 0.66f;
    uiImage(b->gameObject(), "Icon", icon, kLeft, {0.0f, 0.5f}, {size.y * 0.2f, 4}, {iconSize, iconSize});
    const float left = size.y * 0.2f + iconSize;
    label = uiText(b->gameObject(), "Label", "", fontSize, kCenter, kCenter, {left * 0.5f, 4},
                   {size.x - left - size.y * 0.3f, size.y * 0.75f}, kTitle);
    label->bold = true;
    return b;
}

// A dimmed layer over the whole map that takes every press, with a parchment card on it.
GameObject* dimmedCard(GameObject* canvas, const std::string& name, Vec2 cardSize, GameObject*& card) {
    Image* dim = uiImage(canvas, name, "", kCenter, kCenter, {0, 0}, {1080, 2340}, kDim);
    dim->raycastTarget = true;
    Image* panel = uiImage(dim->gameObject(), name + "Card", "message_panel", kCenter, kCenter, {0, 80}, cardSize);
    panel->raycastTarget = true;
    card = panel->gameObject();
    return dim->gameObject();
}

TextLabel* inkText(GameObject* parent, const std::string& name, float fontSize, Vec2 position, Vec2 size) {
    TextLabel* t = uiText(parent, name, "", fontSize, kTop, {0.5f, 1.0f}, position, size, kInk);
    t->outline = false;
    t->bold = true;
    return t;
}
}  // namespace

ContinueOffer* buildContinueOffer(Scene& scene, GameObject* gameCanvas) {
    auto* offer = scene.createObject("ContinueOffer")->addComponent<ContinueOffer>();

    // The scroll's rolls take the card's top and bottom tenth; everything sits between them.
    Image* card = uiImage(gameCanvas, "continuePanel", "message_panel", kBottom, {0.5f, 0.0f}, {0, 24}, {640, 470});
    card->raycastTarget = true;  // a press on the card never reaches a village behind it
    offer->panel = card->gameObject();
    offer->battleText = inkText(offer->panel, "continueBattleText", 32, {0, -70}, {500, 46});
    iconButton(offer->panel, "continueBattleButton", "button_wide", "icon_continue", kCenter, kCenter, {0, 12},
               {500, 136}, 38, offer->continueText, [offer] { offer->continueBattle(); });
    iconButton(offer->panel, "abandonBattleButton", "button_wide_red", "icon_abandon", kBottom, {0.5f, 0.0f}, {0, 62},
               {340, 100}, 34, offer->abandonText, [offer] { offer->askAbandon(); });
    offer->panel->setActive(false);

    GameObject* questionCard = nullptr;
    // The answers one above the other, so each label has the room of a whole line and both
    // stay inside the scroll's border.
    offer->question = dimmedCard(gameCanvas, "abandonQuestion", {920, 820}, questionCard);
    offer->questionText = inkText(questionCard, "abandonQuestionText", 46, {0, -140}, {700, 240});
    iconButton(questionCard, "abandonYesButton", "button_wide_red", "icon_abandon", kBottom, {0.5f, 0.0f}, {0, 300},
               {560, 120}, 42, offer->yesText, [offer] { offer->abandon(); });
    iconButton(questionCard, "abandonNoButton", "button_wide", "icon_continue", kBottom, {0.5f, 0.0f}, {0, 160},
               {560, 120}, 42, offer->noText, [offer] { offer->keep(); });
    offer->question->setActive(false);

    GameObject* noticeCard = nullptr;
    offer->notice = dimmedCard(gameCanvas, "checkpointNotice", {900, 560}, noticeCard);
    offer->noticeText = inkText(noticeCard, "checkpointNoticeText", 48, {0, -96}, {700, 270});
    uiButton(noticeCard, "checkpointNoticeOkButton", "button_ok", kBottom, {0.5f, 0.0f}, {0, 70}, {220, 110},
             [offer] { offer->closeNotice(); });
    offer->notice->setActive(false);
    return offer;
}

}  // namespace scenes
