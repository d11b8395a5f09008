#include "app/AppOptions.h"

#include <cstdio>

namespace tinta {

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            options.headless = true;
        } else if (a == "--script") {
            const auto* v = value();
            if (!v) return std::nullopt;
            options.scriptPath = *v;
        } else if (a == "--size") {
            const auto* v = value();
            if (!v) return std::nullopt;
            int w = 0, h = 0;
            char tail = 0;
            if (std::sscanf(v->c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 16 || h < 16 || w > 8192 ||
                h > 8192) {
                error = "--size wants WIDTHxHEIGHT, e.g. 540x960";
                return std::nullopt;
            }
            options.width = w;
            options.height = h;
            options.sizeGiven = true;
        } else if (a == "--data") {
            const auto* v = value();
            if (!v) return std::nullopt;
            options.dataDir = *v;
        } else if (a == "--shots") {
            const auto* v = value();
            if (!v) return std::nullopt;
            options.shotsDir = *v;
        } else if (a == "--frame-time") {
            const auto* v = value();
            if (!v) return std::nullopt;
            double t = 0;
            if (std::sscanf(v->c_str(), "%lf", &t) != 1 || t <= 0 || t > 1) {
                error = "--frame-time wants seconds between 0 and 1";
                return std::nullopt;
            }
            options.frameTime = t;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    if (options.headless && options.scriptPath.empty()) {
        error = "--headless needs --script FILE";
        return std::nullopt;
    }
    return options;
}

}  // namespace tinta
