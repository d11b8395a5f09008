// The fill journal of the open picture: opening continues it (replaying what the saved image does not
// hold), every change of the colouring is recorded, and saving marks what the progress image holds.
#include <string>

#include "core/StoredKeys.h"
#include "paint/JournalReplay.h"
#include "paint/PaintControlLogic.h"
#include "paint/PaintStore.h"
#include "paint/TextureFit.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/Texture.h"

namespace tinta {

JournalHeader PaintControlLogic::LineArtHeader(JournalBase base) const {
    return {.base = base,
            .width = originalColors->Width(),
            .height = originalColors->Height(),
            .lineArtHash = FillJournal::HashLineArt(originalColors->Pixels())};
}

void PaintControlLogic::OpenJournal(int picture) {
    if (!originalColors) return;
    DataFolder& data = GetEngine().Data();
    if (!journal) journal = std::make_unique<FillJournal>(data);
    if (!data.FolderExists(stored::JournalFolder(data))) data.CreateFolder(stored::JournalFolder(data));
    if (opening == Opening::StartOver) return StartJournal(picture, JournalBase::LineArt);
    if (opening == Opening::Work) return StartJournal(picture, JournalBase::Image);

    const std::string path = stored::JournalPath(data, picture);
    const JournalBase fresh = opening == Opening::Progress ? JournalBase::Image : JournalBase::LineArt;
    const std::optional<JournalContents> contents = journal->Read(path);
    const JournalHeader expected = LineArtHeader(contents ? contents->header.base : fresh);
    if (!contents || contents->header != expected ||
        (NeedsReplay(*contents) && !ReplayOnPlane(*contents, picture))) {
        if (data.FileExists(path)) SetJournalAside(picture);
        return StartJournal(picture, fresh);
    }
    if (journal->Continue(path, *contents)) Record({.kind = JournalStep::Open});
}

// The progress image stands for the journal when its mark holds every change; otherwise (a kill, or a
// save that failed, after the last mark) the colouring is rebuilt from the journal.
bool PaintControlLogic::NeedsReplay(const JournalContents& contents) const {
    size_t changes = 0;
    std::optional<uint32_t> saved;
    for (size_t i = 0; i < contents.records.size(); ++i) {
        if (contents.records[i].ChangesColouring()) changes = i + 1;
        if (contents.records[i].kind == JournalStep::Saved) saved = contents.records[i].value;
    }
    if (opening == Opening::Progress) return !saved || changes > *saved;
    return changes > 0 || contents.header.base == JournalBase::Image;
}

bool PaintControlLogic::ReplayOnPlane(const JournalContents& contents, int picture) {
    DataFolder& data = GetEngine().Data();
    std::vector<uint8_t> base = originalColors->Pixels();
    if (contents.header.base == JournalBase::Image) {
        Texture image(0, 0);
        if (!LoadPngFile(data, stored::JournalBasePath(data, picture), image)) return false;
        ConvertToRgba(image);
        if (image.Width() != originalColors->Width() || image.Height() != originalColors->Height())
            return false;
        base.assign(image.Bytes().begin(), image.Bytes().end());
    }
    const std::vector<uint8_t> pixels = ReplayJournal(*originalColors, std::move(base), contents.records);
    auto texture = std::make_shared<Texture>(originalColors->Width(), originalColors->Height());
    std::copy(pixels.begin(), pixels.end(), texture->Bytes().begin());
    ShowOnPlane(texture);
    planeShowsResource = false;
    LogLine("PaintControlLogic: picture " + std::to_string(picture) + " rebuilt from its journal");
    return true;
}

void PaintControlLogic::StartJournal(int picture, JournalBase base) {
    DataFolder& data = GetEngine().Data();
    const std::string path = stored::JournalPath(data, picture);
    const std::string basePath = stored::JournalBasePath(data, picture);
    hitTex = PlaneTexture();
    // The old journal goes before its base image does, so a kill in between cannot leave it over
    // another base.
    journal->Close();
    if (data.FileExists(path)) data.Delete(path);
    const bool baseReady = base == JournalBase::LineArt
                               ? (!data.FileExists(basePath) || data.Delete(basePath))
                               : hitTex && WritePngFile(data, basePath, *hitTex);
    // Without its start a journal would replay onto the wrong image; none is better than that.
    if (!baseReady || !journal->Start(path, LineArtHeader(base))) {
        journal->Close();
        data.Delete(path);
        LogLine("PaintControlLogic: no journal for picture " + std::to_string(picture) + " this time");
        return;
    }
    Record({.kind = JournalStep::Open});
}

void PaintControlLogic::SetJournalAside(int picture) {
    DataFolder& data = GetEngine().Data();
    int n = 0;
    while (data.Exists(stored::JournalAsidePath(data, picture, n))) ++n;
    const std::string aside = stored::JournalAsidePath(data, picture, n);
    data.Rename(stored::JournalPath(data, picture), aside);
    LogLine("PaintControlLogic: the journal of picture " + std::to_string(picture) +
            " does not match its picture; set aside as " + aside);
}

void PaintControlLogic::Record(const JournalRecord& record) {
    if (journal) journal->Append(record);
}

void PaintControlLogic::RecordSaved(uint32_t records) {
    if (!journal || !originalColors) return;
    if (journal->IsOpen() && journal->Append({.kind = JournalStep::Saved, .value = records})) return;
    // The journal on disk ends before the image just saved (its last records could not be written, or
    // it never started): replayed over that image it would bring back an older colouring. A fresh
    // journal on the saved colouring takes over, or none until a later save tries again.
    StartJournal(Picture(), JournalBase::Image);
}

void PaintControlLogic::ForgetSteps() {
    stepFills.clear();
    pendingFills.clear();
    redoSteps.clear();
}

}  // namespace tinta
