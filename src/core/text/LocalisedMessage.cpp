/*
 * Builds a message from the table text of the scene's xmlParser, or the caller's English when that
 * is empty, then fills the placeholders one after another.
 */
#include "core/text/LocalisedMessage.h"

#include "core/text/TextIds.h"
#include "core/text/xmlParser.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace tinta {

std::string LocalisedMessage(const Component& from, TextId id, std::string_view english,
                             std::initializer_list<MessageFill> fills) {
    std::string text;
    if (GameObject* tables = from.Find("xmlParser"))
        if (const auto* xml = tables->GetComponent<xmlParser>()) text = xml->VratiMiTekst(ToIndex(id));
    if (text.empty()) text = english;
    for (const auto& [name, value] : fills) {
        const std::string placeholder = "[" + std::string(name) + "]";
        // The search resumes behind the inserted value, so a value that itself contains "[path]"
        // is not expanded again by the same fill and the loop ends.
        for (size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    }
    return text;
}

}  // namespace tinta
