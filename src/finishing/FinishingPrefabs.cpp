#include "finishing/FinishingPrefabs.h"

#include "core/text/xmlParser.h"
#include "core/ui/ScenePrefabs.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

void PinCorners(GameObject& screen) {
    struct Corner {
        const char* name;
        float x, y;  // the screen corner, as signs
    };
    for (const Corner corner : {Corner{"coska_goreLevo", -1, 1}, Corner{"coska_goreDesno", 1, 1},
                                Corner{"coska_doleLevo", -1, -1}, Corner{"coska_doleDesno", 1, -1}}) {
        GameObject* object = screen.FindDescendant(corner.name);
        SpriteRenderer* sprite = object ? object->GetComponent<SpriteRenderer>() : nullptr;
        if (!sprite) continue;
        sprite->pivot = {corner.x < 0 ? 0.0f : 1.0f, corner.y < 0 ? 0.0f : 1.0f};
        object->SetWorldPosition(Hud(corner.x * HudReferenceHalfWidth, corner.y * HudHalfHeight));
    }
}

TextMesh& MakeCaption(Engine& engine, GameObject* parent, std::string name, Vec3 position, float size,
                      xmlParser* xml, int slot) {
    GameObject& object =
        MakeTextSlot(engine, parent, std::move(name), position, size, InkColor, layers::Buttons);
    auto& text = *object.GetComponent<TextMesh>();
    text.sortingOrder = 2;
    if (xml) xml->RegisterSlot(slot, &text);
    return text;
}

GameObject& MakePillButton(Engine& engine, GameObject* parent, std::string name, const std::string& icon,
                           Vec3 position, Vec2 size, xmlParser* xml, int captionSlot) {
    GameObject& button =
        MakeSprite(engine, parent, std::move(name), "UI/button_pill", position, size, layers::Buttons, 0);
    button.AddComponent<BoxCollider>(Vec3{}, Vec3{size.x, size.y, 0.01f});
    button.AddComponent<Animator>();
    const float iconEdge = size.y * 0.62f;
    const float iconX = position.x - size.x / 2 + size.y * 0.5f;
    MakeSprite(engine, &button, "Icon", icon, {iconX, position.y + size.y * 0.04f, position.z},
               {iconEdge, iconEdge}, layers::Buttons, 1);
    // The caption is centred in the room right of the icon.
    const float captionX = (iconX + iconEdge / 2 + position.x + size.x / 2 - size.y * 0.2f) / 2;
    TextMesh& caption =
        MakeCaption(engine, &button, "Caption", {captionX, position.y + size.y * 0.04f, position.z},
                    size.y * 0.3f, xml, captionSlot);
    caption.color = {1, 1, 1, 1};
    caption.box = {2 * (position.x + size.x / 2 - size.y * 0.2f - captionX) - 0.1f, size.y * 0.6f};
    return button;
}

void MakePictureMat(Engine& engine, GameObject* parent, Vec3 position, float edge) {
    const float mat = edge * 1.04f;
    MakeRect(engine, parent, "PictureShadow", {0.24f, 0.17f, 0.37f, 0.18f},
             {position.x + edge * 0.012f, position.y - edge * 0.02f, position.z}, {mat, mat}, layers::Content,
             3);
    MakeRect(engine, parent, "PictureMat", {1, 1, 1, 1}, position, {mat, mat}, layers::Content, 4);
}

}  // namespace tinta
