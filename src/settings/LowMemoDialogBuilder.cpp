#include "settings/LowMemoDialogBuilder.h"

#include "core/ui/DialogParts.h"
#include "core/ui/ScenePrefabs.h"
#include "platform/scene/GameObject.h"
#include "settings/LowMemoDialog.h"

namespace tinta {

namespace {

constexpr int OkSlot = 31;
constexpr int NoticeSlot = 32;  // the low-memory notice
constexpr Vec2 CardSize{4.6f, 3.9f};

}  // namespace

GameObject& BuildLowMemoDialog(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& dialog = MakeCardDialogRoot(engine, "LowMemoDialog", CardSize);
    BindTextSlot(
        context.xml, NoticeSlot,
        MakeDialogLabel(engine, &dialog, "LowMemoryText", Hud(0, 0.45f), 0.3f, 3.8f, layers::DialogButtons));
    MakeDialogCloseButton(engine, &dialog, "CloseButton", CardSize);
    BindTextSlot(context.xml, OkSlot,
                 MakeDialogPill(engine, &dialog, "OkButton", "UI/icon_yes", HudFront(0, -1.1f), {2.2f, 0.8f},
                                {1, 1, 1, 1}, layers::DialogButtons)
                     .label);
    auto& component = dialog.AddComponent<LowMemoDialog>();
    component.HudCamera = context.hudCamera;
    component.dialogCon = context.dialogsControl;
    component.screenControl = context.screensControl;
    return dialog;
}

}  // namespace tinta
