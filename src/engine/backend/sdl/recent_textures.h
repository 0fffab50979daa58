#pragma once

#include <SDL.h>

#include <map>

namespace engine::sdl {

// Textures made for one renderer, kept while they are drawn and destroyed
// once unused for framesKept frames. Value holds its texture in a member
// `texture` (null for a failure, which is kept too, so it is reported once).
template <class Key, class Value>
class RecentTextures {
  public:
    explicit RecentTextures(long long framesKept) : framesKept_(framesKept) {}
    ~RecentTextures() {
        for (auto& [key, entry] : entries_) Destroy(entry.value);
    }
    RecentTextures(const RecentTextures&) = delete;
    RecentTextures& operator=(const RecentTextures&) = delete;

    // The value kept for key, marked as drawn this frame; null when there is none.
    const Value* Find(const Key& key) {
        auto found = entries_.find(key);
        if (found == entries_.end()) return nullptr;
        found->second.lastUsed = frame_;
        return &found->second.value;
    }
    const Value& Keep(const Key& key, const Value& value) {
        return entries_.insert_or_assign(key, Entry{value, frame_}).first->second.value;
    }

    // Ends a frame: destroys what was not drawn for framesKept frames.
    void EndFrame() {
        ++frame_;
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (frame_ - it->second.lastUsed > framesKept_) {
                Destroy(it->second.value);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }

  private:
    struct Entry {
        Value value;
        long long lastUsed = 0;
    };
    static void Destroy(const Value& value) {
        if (value.texture != nullptr) SDL_DestroyTexture(value.texture);
    }

    long long framesKept_;
    std::map<Key, Entry> entries_;
    long long frame_ = 0;
};

}  // namespace engine::sdl
