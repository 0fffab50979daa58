#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The listeners of a UI event (a click, a value change). Listeners may add
// or remove listeners, or replace them all, while the event runs: the run
// calls those present when it started and skips any removed since.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    // RemoveAllListeners, then AddListener.
    int ReplaceListeners(Listener listener) {
        RemoveAllListeners();
        return AddListener(std::move(listener));
    }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        std::vector<int> ids;
        ids.reserve(listeners_.size());
        for (const Entry& entry : listeners_) ids.push_back(entry.id);
        for (const int id : ids) {
            const auto found =
                std::find_if(listeners_.begin(), listeners_.end(), [id](const Entry& entry) { return entry.id == id; });
            if (found == listeners_.end()) continue;
            const Listener listener = found->listener;  // the entry may go away while it runs
            listener(args...);
        }
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };

    std::vector<Entry> listeners_;
    int lastId_ = 0;
};

}  // namespace engine
