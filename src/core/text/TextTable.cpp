#include "core/text/TextTable.h"

#include <string>

#include <pugixml.hpp>

#include "core/text/CurrentLanguage.h"
#include "core/text/LanguageList.h"
#include "platform/Log.h"
#include "platform/NumberText.h"
#include "platform/io/Resources.h"

namespace tinta {

namespace {

// A walk in document order with a loop instead of recursion, so a table nested 100,000 deep costs no
// stack; pugixml's parser and its teardown do not recurse either, so depth costs only file size.
void AppendText(const pugi::xml_node& entry, std::string& out) {
    pugi::xml_node node = entry;
    while (node) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) out += node.value();
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != entry && !node.next_sibling()) node = node.parent();
        node = node == entry ? pugi::xml_node() : node.next_sibling();
    }
}

// ParseFloat reads the same digits under every user locale, unlike atof or stof.
float ParseSize(const char* value) {
    const std::optional<float> size = ParseFloat(value);
    return size && *size > 0 ? *size : 1.0f;
}

}  // namespace

std::optional<TextTable> TextTable::Parse(std::string_view xml) {
    pugi::xml_document document;
    // The default options keep no declaration, comment or whitespace-only node, so the root is the
    // first element even when a declaration stands before it.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8)) {
        return std::nullopt;
    }
    const pugi::xml_node root = document.document_element();
    if (!root) return std::nullopt;

    std::vector<Entry> entries;
    for (const pugi::xml_node& node : root.children()) {
        Entry entry;
        AppendText(node, entry.text);
        if (const pugi::xml_attribute first = node.first_attribute()) entry.size = ParseSize(first.value());
        entries.push_back(std::move(entry));
    }
    return TextTable(std::move(entries));
}

std::optional<TextTable> TextTable::Load(const Resources& resources, std::string_view folder,
                                         std::string_view language) {
    if (LanguageIndex(language) < 0) return std::nullopt;
    const std::optional<std::string> xml =
        resources.LoadText(std::string(folder) + "/" + std::string(language));
    if (!xml) return std::nullopt;
    return Parse(*xml);
}

const std::string& TextTable::Text(int id) const {
    static const std::string empty;
    return id >= 0 && id < EntryCount() ? entries[id].text : empty;
}

float TextTable::Size(int id) const {
    return id >= 0 && id < EntryCount() ? entries[id].size : 1.0f;
}

CurrentTable LoadCurrentTable(const Preferences& preferences, const Resources& resources,
                              std::string_view folder) {
    const std::string_view language = CurrentLanguage(preferences);
    if (std::optional<TextTable> table = TextTable::Load(resources, folder, language)) {
        return {std::move(*table), language};
    }
    LogLine("Text table " + std::string(folder) + "/" + std::string(language) + " cannot be read");
    if (language != DefaultLanguage) {
        if (std::optional<TextTable> table = TextTable::Load(resources, folder, DefaultLanguage)) {
            return {std::move(*table), DefaultLanguage};
        }
        LogLine("Text table " + std::string(folder) + "/" + std::string(DefaultLanguage) + " cannot be read");
    }
    return {TextTable(), DefaultLanguage};
}

}  // namespace tinta
