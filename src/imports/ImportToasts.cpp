/*
 * Picks the text for a failed import and shows it through the Communication instance; without a
 * parser or an instance nothing is shown.
 */
#include "imports/ImportToasts.h"

#include "core/Communication.h"
#include "core/text/xmlParser.h"

namespace tinta {

TextId ToastFor(ImageFileError error) {
    switch (error) {
        case ImageFileError::TooBig:
            return TextId::ImportTooBig;
        case ImageFileError::Undecodable:
            return TextId::ImportDamaged;
        case ImageFileError::Unreadable:
            return TextId::ImportUnreadable;
        // Both leave the switch for the final return, which also answers for values with no case.
        case ImageFileError::NotAnImage:
        case ImageFileError::None:
            break;
    }
    return TextId::ImportNotAnImage;
}

void ShowImportToast(const xmlParser* xml, TextId id) {
    if (xml && Communication::instanca) Communication::instanca->Toastuj(xml->VratiMiTekst(ToIndex(id)));
}

}  // namespace tinta
