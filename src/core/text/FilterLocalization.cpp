#include "core/text/FilterLocalization.h"

#include "core/text/CurrentLanguage.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

void FilterLocalization::OnEnable() {
    TextMesh* text = Object().GetComponent<TextMesh>();
    if (!text) return;
    text->text = CurrentLanguage(GetEngine().Prefs()) == "Francuski" ? fr_FilterName : en_FilterName;
    GetEngine().MarkChanged();
}

}  // namespace tinta
