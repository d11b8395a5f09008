// Where a fixture helper was called from, for its failure messages. std::source_location needs a
// compiler builtin that clang 14 lacks under libstdc++ 12; the file and line builtins are in both.
#pragma once

namespace tinta::testing {

class SourceLocation {
public:
    static constexpr SourceLocation Current(const char* file = __builtin_FILE(),
                                            int line = __builtin_LINE()) {
        return SourceLocation(file, line);
    }
    constexpr const char* file_name() const { return file; }
    constexpr int line() const { return lineNumber; }

private:
    constexpr SourceLocation(const char* file, int line) : file(file), lineNumber(line) {}
    const char* file;
    int lineNumber;
};

}  // namespace tinta::testing
