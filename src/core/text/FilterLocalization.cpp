/*
 * Sets a filter's name, font and size each time its object is enabled, so a language changed
 * meanwhile shows at the next enabling. The component's French or English name is the starting
 * point, and the current table's entry replaces it when there is one.
 */
#include "core/text/FilterLocalization.h"

#include "core/text/CurrentLanguage.h"
#include "core/text/LanguageList.h"
#include "core/text/TextTable.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/text/ArabicShaper.h"
#include "platform/text/TextMesh.h"

namespace tinta {

void FilterLocalization::OnEnable() {
    TextMesh* text = Object().GetComponent<TextMesh>();
    if (!text) return;
    Engine& engine = GetEngine();
    const std::string_view language = CurrentLanguage(engine.Prefs());
    std::string name = language == "Francuski" ? fr_FilterName : en_FilterName;
    FontFace face = FontFace::Latin;
    if (entry >= 0) {
        const CurrentTable current = LoadCurrentTable(engine.Prefs(), engine.Assets(), FilterTableFolder);
        // A negative entry, or one past the table's end, keeps the starting name, the Latin face
        // and the object's present scale.
        if (entry < current.table.EntryCount()) {
            name = current.table.Text(entry);
            if (current.language == ArabicLanguage) name = ShapeArabic(name);
            if (current.language == ThaiLanguage) face = FontFace::Thai;
            const float size = current.table.Size(entry);
            Object().SetLocalScale({size, size, size});
        }
    }
    text->text = std::move(name);
    text->font = face;
    engine.MarkChanged();
}

}  // namespace tinta
