/*
 * Fixes the size, colour and icon of the download pill, so that its callers differ only in name,
 * place and text slot.
 */
#include "settings/OfferPrefabs.h"

#include "core/ui/Pill.h"

namespace tinta {

GameObject& MakeDownloadPill(SceneContext& context, GameObject& parent, std::string name, Vec3 position,
                             int slot) {
    // Of what MakePill returns, only the button object is passed on.
    return MakePill(context.engine, &parent,
                    {.name = std::move(name),
                     .position = position,
                     .size = {3.2f, 0.85f},
                     .fill = theme::Mint,
                     .icon = "UI/icon_next",
                     .xml = context.xml,
                     .slot = slot})
        .button;
}

}  // namespace tinta
