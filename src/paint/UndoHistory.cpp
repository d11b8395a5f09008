#include "paint/UndoHistory.h"

#include "core/StoredKeys.h"
#include "paint/PaintStore.h"
#include "platform/io/DataFolder.h"

namespace tinta {

void UndoHistory::Store(int step, const Texture& texture) {
    const std::string folder = stored::UndoFolder(data);
    if (!data.FolderExists(folder)) data.CreateFolder(folder);
    WritePngFile(data, stored::UndoPath(data, step), texture);
    if (step >= KeptSteps) Remove(step - KeptSteps);
}

bool UndoHistory::Load(int step, Texture& texture) const {
    return step >= 0 && LoadPngFile(data, stored::UndoPath(data, step), texture);
}

bool UndoHistory::Has(int step) const {
    return step >= 0 && data.FileExists(stored::UndoPath(data, step));
}

void UndoHistory::Remove(int step) {
    if (Has(step)) data.Delete(stored::UndoPath(data, step));
}

void UndoHistory::Clear() {
    const std::string folder = stored::UndoFolder(data);
    if (data.FolderExists(folder)) data.DeleteFolder(folder);
}

}  // namespace tinta
