/*
 * Reads and switches the colour-vision preview, which has two holders: the renderer for what is on
 * screen and the preferences for what was stored. They can differ, because showing a vision with
 * store false changes the renderer alone.
 */
#include "core/ColourVisionPreview.h"

#include "core/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/io/Preferences.h"
#include "platform/render/SoftwareRenderer.h"

namespace tinta {

ColourVision StoredColourVision(Engine& engine) {
    const std::string name = engine.Prefs().GetString(keys::ColourVision, "normal");
    return ParseColourVision(name).value_or(ColourVision::Normal);
}

ColourVision ShownColourVision(Engine& engine) {
    if (const auto* renderer = engine.Service<SoftwareRenderer>()) return renderer->GetColourVision();
    return StoredColourVision(engine);
}

void ShowColourVision(Engine& engine, ColourVision vision, bool store) {
    if (auto* renderer = engine.Service<SoftwareRenderer>()) renderer->SetColourVision(vision);
    if (store) engine.Prefs().SetString(keys::ColourVision, std::string(ColourVisionName(vision)));
}

}  // namespace tinta
