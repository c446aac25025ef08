#pragma once
#include "engine/text/TextRenderer.h"

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// The least recently used rendered texts, up to a number of entries and of pixel bytes. Entries are
// shared: one evicted while a caller holds it stays alive in the caller's hands.
class TextImageCache {
public:
    TextImageCache(size_t maxEntries, size_t maxBytes);

    // The key of a text drawn in a style: every field that changes the pixels.
    static std::string MakeKey(std::string_view text, const TextStyle& style, std::string_view language);

    // The entry for `key`, now the most recent one; null when absent.
    std::shared_ptr<const TextImage> Find(const std::string& key);
    // Stores `image` as the most recent entry, then evicts the oldest ones beyond the limits (never the
    // entry just stored).
    void Insert(const std::string& key, std::shared_ptr<const TextImage> image);

    size_t GetEntryCount() const { return index_.size(); }
    size_t GetByteCount() const { return bytes_; }
    void Clear();

private:
    struct Entry {
        std::string key;
        std::shared_ptr<const TextImage> image;
    };
    using Order = std::list<Entry>;  // most recent first

    size_t maxEntries_;
    size_t maxBytes_;
    size_t bytes_ = 0;
    Order order_;
    std::unordered_map<std::string, Order::iterator> index_;
};

}  // namespace engine
