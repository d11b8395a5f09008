// The toasts of an import, in the current language.
#pragma once

#include "core/text/TextIds.h"
#include "platform/import/ImageFile.h"

namespace tinta {

class xmlParser;

// What the user is told about a file that cannot be imported.
TextId ToastFor(ImageFileError error);
void ShowImportToast(const xmlParser* xml, TextId id);

}  // namespace tinta
