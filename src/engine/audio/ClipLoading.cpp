/*
 * Runs clip decoding and checking on detached threads and hands the caller a shared pending object
 * to poll. Each request copies the installed function under one mutex, then works without the
 * lock, so a slow file does not hold up other requests or an install. The result, or the reason
 * there is none, arrives through one Finish call on the pending object.
 */
#include "engine/audio/ClipLoading.h"

#include <exception>
#include <mutex>
#include <thread>

namespace engine {
namespace {

std::mutex decoderMutex;
ClipLoading::Decoder installedDecoder;
ClipLoading::Checker installedChecker;

}  // namespace

void ClipLoading::SetDecoder(Decoder decoder) {
    std::lock_guard lock(decoderMutex);
    installedDecoder = std::move(decoder);
}

void ClipLoading::SetChecker(Checker checker) {
    std::lock_guard lock(decoderMutex);
    installedChecker = std::move(checker);
}

std::shared_ptr<const PendingCheck> ClipLoading::CheckAsync(const std::filesystem::path& file) {
    auto pending = std::make_shared<PendingCheck>();
    Checker checker;
    {
        std::lock_guard lock(decoderMutex);
        checker = installedChecker;
        // With a decoder but no checker, a full decode serves as the check: the clip is dropped
        // and the error text is passed on. A non-null clip gives an empty string even if the
        // decoder also wrote to error.
        if (!checker && installedDecoder) {
            checker = [decoder = installedDecoder](const std::filesystem::path& f) {
                std::string error;
                const AudioClipPtr clip = decoder(f, error);
                return clip ? std::string() : (error.empty() ? "cannot decode '" + f.string() + "'" : error);
            };
        }
    }
    if (!checker) {
        pending->Finish("no audio decoder is installed");
        return pending;
    }
    std::thread([pending, checker = std::move(checker), file] {
        std::string error;
        try {
            error = checker(file);
        } catch (const std::exception& e) {
            error = "cannot decode '" + file.string() + "': " + e.what();
        }
        pending->Finish(std::move(error));
    }).detach();
    return pending;
}

std::shared_ptr<const PendingClip> ClipLoading::LoadAsync(const std::filesystem::path& file) {
    auto pending = std::make_shared<PendingClip>();
    Decoder decoder;
    {
        std::lock_guard lock(decoderMutex);
        decoder = installedDecoder;
    }
    if (!decoder) {
        pending->Finish(nullptr, "no audio decoder is installed");
        return pending;
    }
    // Detached: the thread owns a copy of everything it touches, so it may outlive the caller and
    // even a decoder swapped meanwhile.
    std::thread([pending, decoder = std::move(decoder), file] {
        std::string error;
        AudioClipPtr clip;
        try {
            clip = decoder(file, error);
        } catch (const std::exception& e) {
            error = "cannot decode '" + file.string() + "': " + e.what();
        }
        // A decoder may return null and leave error empty; a general reason is filled in so that a
        // failed load has text to show. After an exception, error is already set and clip is still
        // null.
        if (!clip && error.empty())
            error = "cannot decode '" + file.string() + "'";
        pending->Finish(std::move(clip), std::move(error));
    }).detach();
    return pending;
}

}  // namespace engine
