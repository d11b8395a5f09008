/*
 * Collects typed bytes frame by frame in Update and shows their tail with a cursor bar in the
 * field. Enter and the Yes button both reach Open, which cleans the text with FilePath, closes the
 * prompt and passes the path to the import flow. The text is treated as UTF-8, so shortening and
 * backspace work on whole characters, not bytes.
 */
#include "imports/PathPromptDialog.h"

#include <cstdlib>

#include "imports/PictureImportFlow.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {

// UTF-8 bytes after a character's first have the form 10xxxxxx: "é" is C3 A9, and A9 & C0 = 80
// while C3 & C0 = C0.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

// The last `count` characters of UTF-8 text, "…" before them when some are left out.
std::string Tail(const std::string& text, size_t count) {
    // Walks back from the end and counts a character only at its first byte, so the cut never
    // falls inside one: the last 2 of "aéb" give "…éb".
    size_t start = text.size(), characters = 0;
    while (start > 0 && characters < count) {
        --start;
        if (!IsContinuationByte(text[start])) ++characters;
    }
    return start > 0 ? "…" + text.substr(start) : text;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A file URL's %XX escapes as the bytes they stand for.
std::string Unescaped(const std::string& url) {
    std::string out;
    for (size_t i = 0; i < url.size(); ++i) {
        // An incomplete or non-hex escape is copied as it is: "%20" becomes a space, while "%2"
        // and "%zz" stay.
        const int high = i + 2 < url.size() && url[i] == '%' ? HexValue(url[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(url[i + 2]) : -1;
        if (low >= 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += url[i];
        }
    }
    return out;
}

}  // namespace

PathPromptDialog::PathPromptDialog()
    : CardPrompt({CloseButtonName, NoButtonName, YesButtonName}, [this] { Open(); }) {}

std::string PathPromptDialog::FilePath(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    std::string path = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    if (path.size() >= 2 && (path.front() == '\'' || path.front() == '"') && path.back() == path.front())
        path = path.substr(1, path.size() - 2);
    // Escapes are decoded only behind the prefix, as a plain path may hold a real % sign.
    if (path.starts_with("file://")) path = Unescaped(path.substr(7));
    if (path == "~" || path.starts_with("~/"))
        if (const char* home = std::getenv("HOME")) path = home + path.substr(1);
    return path;
}

void PathPromptDialog::Ask() {
    typed.clear();
    Show();
    ShowTyped();
}

void PathPromptDialog::Update() {
    TouchButtonComponent::Update();
    if (!IsActiveAndEnabled()) return;
    Input& input = GetInput();
    bool changed = false;
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and be
    // dropped along with the control characters.
    for (char c : input.TypedText())
        if (static_cast<unsigned char>(c) >= 0x20) typed += c, changed = true;
    if (input.GetKeyDown("backspace") && !typed.empty()) {
        while (!typed.empty() && IsContinuationByte(typed.back())) typed.pop_back();
        if (!typed.empty()) typed.pop_back();
        changed = true;
    }
    if (changed) ShowTyped();
    if (input.GetKeyDown("return") || input.GetKeyDown("keypad enter")) Open();
}

void PathPromptDialog::ShowTyped() {
    if (!field) return;
    field->text = Tail(typed, ShownCharacters) + "|";
    GetEngine().MarkChanged();
}

void PathPromptDialog::Open() {
    // Worked out before BackAction, since Closed clears the typed text.
    const std::string path = FilePath(typed);
    if (path.empty()) return;
    BackAction();
    if (flow) flow->Open(path);
}

}  // namespace tinta
