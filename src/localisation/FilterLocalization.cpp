/*
 * On enabling, shows the French filter name for "Francuski" and the English one for every other
 * language; without a TextMesh nothing changes.
 */
#include "localisation/FilterLocalization.h"

#include "localisation/CurrentLanguage.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TextMesh.h"

namespace tinta {

void FilterLocalization::OnEnable() {
    TextMesh* text = Object().GetComponent<TextMesh>();
    if (!text) return;
    text->text = CurrentLanguage(GetEngine().Prefs()) == "Francuski" ? fr_FilterName : en_FilterName;
    GetEngine().MarkChanged();
}

}  // namespace tinta
