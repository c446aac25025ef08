#pragma once
// Stored settings in memory attached to the game's facade, a fresh imported-song list, and files
// written into a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/PrefsKey.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "library/import/HandleJson.h"
#include "testkit/TempFolder.h"

namespace testkit {

class ImportFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = engine::PlayerPrefs::SetStore(store_.get());
        HandleJson::listLocal.clear();
    }
    void TearDown() override {
        HandleJson::listLocal.clear();
        engine::PlayerPrefs::SetStore(previous_);
    }

    std::string Stored() const { return engine::PlayerPrefs::GetString(StoredKey::LOCAL_SONG_SAVE); }

    std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path file = folder_ / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    // A file of `bodyBytes` bytes of 0x55 followed by an ID3 version 1 tag with these fields
    // (each padded with zero bytes to 30).
    std::filesystem::path WriteTagged(const std::string& name, const std::string& title,
                                      const std::string& artist, size_t bodyBytes = 400) const {
        auto field = [](std::string text) {
            text.resize(30, '\0');
            return text;
        };
        std::string tag = "TAG" + field(title) + field(artist);
        tag.resize(128, '\0');
        return Write(name, std::string(bodyBytes, '\x55') + tag);
    }

    TempFolder folder_;

private:
    std::unique_ptr<engine::PrefsStore> store_ = engine::PrefsStore::OpenInMemory();
    engine::PrefsStore* previous_ = nullptr;
};

}  // namespace testkit
