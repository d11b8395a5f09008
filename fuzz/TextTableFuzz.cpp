// The text-table parser on arbitrary documents: a table it reads answers every id with a text and a
// usable size factor.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "core/text/TextTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<tinta::TextTable> table =
        tinta::TextTable::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!table) return 0;
    for (int id = -1; id <= table->EntryCount(); ++id) {
        const float factor = table->Size(id);
        if (!std::isfinite(factor) || factor <= 0) std::abort();
        if ((id < 0 || id == table->EntryCount()) && (!table->Text(id).empty() || factor != 1.0f))
            std::abort();
    }
    return 0;
}
