/*
 * Works out which table entry each place on the screens shows by intersecting, language after
 * language, the entries whose text matches what was seen there. See gathers the sightings in one
 * map keyed by view and path, and Table and Unresolved split that map into settled and unsettled
 * places, so their answers are final only once every language has gone through See. A place that
 * matched in no language has no entry set and turns up in neither.
 */
#include "TextPlaces.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace tinta::testing {

const std::vector<EntryRef>& TextPlaces::Candidates(const std::string& shownText, const ShownTexts& texts) {
    // Static, so the reference returned on a miss outlives the call.
    static const std::vector<EntryRef> none;
    const auto found = texts.find(shownText);
    return found == texts.end() ? none : found->second;
}

void TextPlaces::See(const std::string& view, const std::string& path, const std::string& shownText,
                     const ShownTexts& texts, const PlaceMeasure& measure) {
    const auto it = places.try_emplace(view + ": " + path, Place{path, measure, std::nullopt}).first;
    const std::vector<EntryRef>& candidates = Candidates(shownText, texts);
    // A language whose text is made at run time from other entries (the shaped app name in the
    // Arabic rate prompt) matches nothing and tells nothing.
    if (candidates.empty()) return;
    const std::set<EntryRef> now(candidates.begin(), candidates.end());
    std::optional<std::set<EntryRef>>& entries = it->second.entries;
    if (!entries) {
        entries = now;
        return;
    }
    // Entries {3, 7} in one language and {3, 9} in the next leave {3}. A result that comes out
    // empty still counts as present, so no later language can refill it and the place ends in
    // Unresolved.
    std::set<EntryRef> both;
    std::set_intersection(entries->begin(), entries->end(), now.begin(), now.end(),
                          std::inserter(both, both.end()));
    *entries = std::move(both);
}

std::string TextPlaces::Table() const {
    std::vector<std::pair<EntryRef, std::string>> rows;  // the line without its family and id
    char numbers[160];
    for (const auto& [name, place] : places) {
        if (!place.entries || place.entries->size() != 1) continue;
        const EntryRef entry = *place.entries->begin();
        const PlaceMeasure& m = place.measure;
        std::snprintf(numbers, sizeof numbers, "%d\t%.3f\t%.3f\t%.2f\t%d\t%d", m.face, m.emPixels,
                      m.wrapPixels, m.lineSpacing, m.boxWidth, m.boxHeight);
        // The view is left out, so sightings of one path with equal measures give equal lines,
        // while different measures keep separate ones. The at() throws if the id is beyond the
        // family's source list.
        rows.emplace_back(
            entry, families[entry.family].entries.at(entry.id).key + "\t" + place.path + "\t" + numbers);
    }
    // An object seen in several views is one place.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::string table =
        "# The places the screens show table texts in, at 540 x 960, for the size factors of\n"
        "# make_tables.py. Written by the layout audit (scripts/text-tables.sh); the audit fails\n"
        "# while it differs from the screens.\n"
        "# family\tid\tkey\tplace\tface\tem pixels\twrap pixels\tline spacing\tbox width\tbox height\n";
    for (const auto& [entry, line] : rows)
        table += families[entry.family].name + "\t" + std::to_string(entry.id) + "\t" + line + "\n";
    return table;
}

std::vector<std::string> TextPlaces::Unresolved() const {
    std::vector<std::string> names;
    for (const auto& [name, place] : places)
        if (place.entries && place.entries->size() != 1) names.push_back(name);
    return names;
}

}  // namespace tinta::testing
