// An engine on the built assets with a fresh data folder, and helpers to bind text objects to the
// text-table components the way the scene builders do.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/EngineFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta::testing {

class XmlParserTest : public EngineTest {
protected:
    XmlParserTest() : EngineTest("tinta-l10n", std::make_unique<Resources>(TINTA_ASSET_DIR)) {}

    void SetLanguage(const std::string& name) { engine->Prefs().SetString("jezik", name); }

    TextMesh& NewText(const std::string& name) {
        return engine->Scenes().CreateObject(name).AddComponent<TextMesh>();
    }

    // An inactive object with the component, so slots can be bound before it first applies a language.
    template <class T>
    T& NewParser(const std::string& name) {
        GameObject& object = engine->Scenes().CreateObject(name);
        object.SetActive(false);
        return object.AddComponent<T>();
    }

    void ReleaseKey(const std::string& key) {
        engine->GetInput().QueueKey(key, true);
        engine->RunFrame(1.0 / 60);
        engine->GetInput().QueueKey(key, false);
        engine->RunFrame(1.0 / 60);
    }
};

}  // namespace tinta::testing
