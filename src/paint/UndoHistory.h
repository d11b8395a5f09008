// The undo steps on disk: Undo/Photo<s>.png holds the paint texture after step s; ten are kept.
#pragma once

namespace tinta {

class DataFolder;
class Texture;

class UndoHistory {
public:
    static constexpr int KeptSteps = 10;

    explicit UndoHistory(DataFolder& data) : data(data) {}

    // Writes step s (replacing a file of that name) and drops step s − 10.
    void Store(int step, const Texture& texture);
    // Decodes step s into the texture; false when it is missing or damaged (the texture is unchanged).
    bool Load(int step, Texture& texture) const;
    bool Has(int step) const;
    void Remove(int step);
    // Deletes the folder with every step.
    void Clear();

private:
    DataFolder& data;
};

}  // namespace tinta
