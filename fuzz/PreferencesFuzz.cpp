// The preferences store on an arbitrary database file, as a damaged or hostile preferences.db in the
// data folder would be: it opens (or starts over), and every key reads back as the value it lists.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <variant>

#include "TempFolder.h"
#include "platform/Log.h"
#include "platform/io/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tinta::SetLogEnabled(false);
    static const tinta::fuzz::TempFolder folder("tinta-fuzz-preferences");
    folder.Clear();
    const std::filesystem::path database = folder.Path() / "preferences.db";
    std::ofstream(database, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    const std::unique_ptr<tinta::Preferences> preferences = tinta::MakeSqlitePreferences(database);
    for (const auto& [key, value] : preferences->All()) {
        if (!preferences->HasKey(key)) std::abort();
        if (const int* number = std::get_if<int>(&value)) {
            if (preferences->GetInt(key, ~*number) != *number || preferences->GetString(key, "-") != "-") {
                std::abort();
            }
        } else if (preferences->GetString(key) != std::get<std::string>(value) ||
                   preferences->GetInt(key, 7) != 7) {
            std::abort();
        }
    }
    return 0;
}
