// The places the screens show table texts in, as the text-table generator measures each text
// against: the text's size and wrap width at size factor 1 and its box, in pixels of the audited
// screen. A place is seen once per language; the entry it shows is the one whose text it showed in
// every language.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "TextSources.h"

namespace tinta::testing {

struct PlaceMeasure {
    int face = 0;           // FontFace outside Thai
    double emPixels = 0;    // pixels per em at factor 1
    double wrapPixels = 0;  // wrap width at factor 1; 0 = none
    float lineSpacing = 1;
    int boxWidth = 0;  // 0 x 0 = no box
    int boxHeight = 0;
};

class TextPlaces {
public:
    explicit TextPlaces(std::vector<TextFamily> families) : families(std::move(families)) {}

    // A text seen in a view at an object path in a language; the measure is kept from the first
    // sighting. One object may show another entry in each view (the tutorial's caption).
    void See(const std::string& view, const std::string& path, const std::string& shownText,
             const ShownTexts& texts, const PlaceMeasure& measure);
    // The entries a text may be in a language; empty when it is no table text.
    static const std::vector<EntryRef>& Candidates(const std::string& shownText, const ShownTexts& texts);

    const std::vector<TextFamily>& Families() const { return families; }
    // The place table (tools/texttables/places.tsv): places whose entry is certain, by family and id.
    std::string Table() const;
    // Places ("view: path") that showed table texts but no single entry in every language.
    std::vector<std::string> Unresolved() const;

private:
    struct Place {
        std::string path;
        PlaceMeasure measure;
        std::optional<std::set<EntryRef>> entries;  // none until a language matched one
    };
    std::vector<TextFamily> families;
    std::map<std::string, Place> places;  // by "view: path"
};

}  // namespace tinta::testing
