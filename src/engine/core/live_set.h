#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The living objects of a class, held as a member of that class: a system
// that walked the whole world to find one kind of component reaches them
// directly instead (the map holds a few particle systems among thousands of
// objects). Creation order, not the hierarchy's.
template <class Member>
class LiveSet {
  public:
    explicit LiveSet(Member* owner) : owner_(owner) { Members().push_back(owner); }
    ~LiveSet() { std::erase(Members(), owner_); }
    LiveSet(const LiveSet&) = delete;
    LiveSet& operator=(const LiveSet&) = delete;

    static const std::vector<Member*>& members() { return Members(); }

  private:
    static std::vector<Member*>& Members() {
        static std::vector<Member*> members;
        return members;
    }

    Member* owner_;
};

}  // namespace engine
