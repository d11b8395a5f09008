// Pieces of the prompt and settings dialogs: a card drawn from the UI art whose round corners and
// dotted rim keep their shape however large it is, the card's close button and a pair of answers.
#pragma once

#include <string>
#include <string_view>

#include "core/ui/ButtonNames.h"
#include "platform/Math.h"

namespace tinta {

class Engine;
class GameObject;
class xmlParser;

// A nine-sliced card of the dialog panel art centred at `centre`.
GameObject& MakeDialogCard(Engine& engine, GameObject* parent, std::string name, Vec3 centre, Vec2 size,
                           int layer);

// The round close button in the top-right corner of a card of `cardSize` centred on the HUD.
GameObject& MakeDialogCloseButton(Engine& engine, GameObject* parent, std::string name, Vec2 cardSize);

struct AnswerPairDesc {
    std::string yesName = buttons::Yes;  // object names of the two answers
    std::string noName = buttons::No;
    float x = 1.1f;            // HUD x of each, either side of the centre
    float y = -1.05f;          // HUD y of their row
    Vec2 size{1.95f, 0.8f};    // world units of each
    xmlParser* xml = nullptr;  // the tables that fill their labels
    int yesSlot = -1;          // text slot of the yes label
    int noSlot = -1;           // text slot of the no label
};
// A prompt's two answers in front of its card: yes with a tick on the left, no with a cross on the right.
void MakeAnswerPair(Engine& engine, GameObject& dialog, const AnswerPairDesc& desc);

// The object of that name anywhere in the scene, hidden or not, or nullptr.
GameObject* FindInScene(Engine& engine, std::string_view name);

// The hidden root of a prompt dialog: the shared shade with a nine-sliced card of `cardSize`.
GameObject& MakeCardDialogRoot(Engine& engine, std::string name, Vec2 cardSize);

}  // namespace tinta
