/*
 * Keeps rendered images in a list ordered by last use, with a hash index from key to list node.
 * Find and Insert both move their entry to the front, so eviction takes from the back. The list,
 * the index and the byte total must change together.
 */
#include "engine/text/TextImageCache.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {

TextImageCache::TextImageCache(size_t maxEntries, size_t maxBytes)
    : maxEntries_(maxEntries == 0 ? 1 : maxEntries), maxBytes_(maxBytes) {}

std::string TextImageCache::MakeKey(std::string_view text, const TextStyle& style,
                                    std::string_view language) {
    // Fixed-size binary header, then the language and the text; the header keeps "a" + "bc" apart
    // from "ab" + "c".
    struct Header {
        int size;
        float r, g, b, a;
        int align;
        int maxWidth;
        int overflow;
        uint32_t keepEnd;
        uint32_t languageLength;
    } header{style.size,
             style.color.r,
             style.color.g,
             style.color.b,
             style.color.a,
             static_cast<int>(style.align),
             style.maxWidth > 0 ? style.maxWidth : 0,
             static_cast<int>(style.overflow),
             style.overflow == TextOverflow::Ellipsis
                 ? static_cast<uint32_t>(std::min<size_t>(style.keepEnd, UINT32_MAX))
                 : 0u,
             static_cast<uint32_t>(language.size())};
    // The header is ten 4-byte fields with no padding, so equal styles give equal bytes.
    std::string key(sizeof header, '\0');
    std::memcpy(key.data(), &header, sizeof header);
    key.append(language);
    key.append(text);
    return key;
}

std::shared_ptr<const TextImage> TextImageCache::Find(const std::string& key) {
    auto found = index_.find(key);
    if (found == index_.end()) {
        return nullptr;
    }
    // Splicing relinks the node without moving it, so the iterator held in the index stays valid.
    order_.splice(order_.begin(), order_, found->second);
    return found->second->image;
}

static size_t BytesOf(const std::shared_ptr<const TextImage>& image) {
    return image ? image->pixels.size() : 0;
}

void TextImageCache::Insert(const std::string& key, std::shared_ptr<const TextImage> image) {
    auto found = index_.find(key);
    if (found != index_.end()) {
        bytes_ -= BytesOf(found->second->image);
        order_.erase(found->second);
        index_.erase(found);
    }
    // Counted before the move below empties `image`.
    bytes_ += BytesOf(image);
    order_.push_front(Entry{key, std::move(image)});
    index_.emplace(key, order_.begin());
    // With a limit of 100 bytes, storing 60 and then 50 makes 110, so the 60 goes. A lone image of
    // 150 stays until the next Insert.
    while (order_.size() > 1 && (order_.size() > maxEntries_ || bytes_ > maxBytes_)) {
        bytes_ -= BytesOf(order_.back().image);
        // The index entry goes first, since its key is read from the node about to be removed.
        index_.erase(order_.back().key);
        order_.pop_back();
    }
}

void TextImageCache::Clear() {
    order_.clear();
    index_.clear();
    bytes_ = 0;
}

}  // namespace engine
