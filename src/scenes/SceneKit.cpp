/*
 * Builds objects from one base step: uiObject adds a child with its rectangle, uiImage and uiText
 * put a picture or a label on it, and uiButton adds a click handler to a uiImage. Each helper
 * returns what it made, so the caller can go on to set what the parameters leave out, such as
 * alignment or outline.
 */
#include "scenes/SceneKit.h"

#include "scenes/BattleParts.h"

namespace scenes {

GameObject* makeCanvas(Scene& scene, const std::string& name, int sortingOrder) {
    GameObject* c = scene.createObject(name);
    c->addComponent<CanvasScaler>();
    c->addComponent<Canvas>()->sortingOrder = sortingOrder;
    return c;
}

GameObject* uiObject(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    GameObject* o = parent->addChild(name);
    auto* r = o->addComponent<UIRect>();
    r->anchor = anchor;
    r->pivot = pivot;
    r->anchoredPosition = position;
    r->size = size;
    return o;
}

Image* uiImage(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 anchor, Vec2 pivot,
               Vec2 position, Vec2 size, Color color) {
    GameObject* o = uiObject(parent, name, anchor, pivot, position, size);
    auto* img = o->addComponent<Image>();
    // An empty name skips the asset lookup; the settings panel's dim gets its flat colour this
    // way.
    img->sprite = sprite.empty() ? nullptr : Assets::sprite("ui", sprite);
    img->color = color;
    return img;
}

TextLabel* uiText(GameObject* parent, const std::string& name, const std::string& text, float fontSize, Vec2 anchor,
                  Vec2 pivot, Vec2 position, Vec2 size, Color color) {
    GameObject* o = uiObject(parent, name, anchor, pivot, position, size);
    auto* t = o->addComponent<TextLabel>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    return t;
}

Button* uiButton(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 anchor, Vec2 pivot,
                 Vec2 position, Vec2 size, std::function<void()> onClick) {
    Image* img = uiImage(parent, name, sprite, anchor, pivot, position, size);
    auto* b = img->gameObject()->addComponent<Button>();
    // Button and face share one object, so getComponent<Image>() on the button finds this image.
    b->targetImage = img;
    // May be empty: the damage numbers switch passes nullptr and sets its handler later, because
    // that handler needs the finished face.
    b->onClick = std::move(onClick);
    return b;
}

AudioSource* addAudio(GameObject* holder, const std::string& clip, float volume, bool loop) {
    GameObject* o = holder->addChild(clip);
    auto* a = o->addComponent<AudioSource>();
    a->clipName = clip;
    a->volume = volume;
    a->loop = loop;
    return a;
}

// Unlike the helpers above, this adds no child: the renderer goes on `o` itself.
SpriteRenderer* addSprite(GameObject* o, const std::string& folder, const std::string& name, int sortingOrder) {
    auto* r = o->addComponent<SpriteRenderer>();
    r->sprite = Assets::sprite(folder, name);
    r->sortingOrder = sortingOrder;
    return r;
}

}  // namespace scenes
