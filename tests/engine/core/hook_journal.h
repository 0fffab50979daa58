#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

// What the hooks of the test components did, in order. Per-frame hooks carry
// the frame number ("a.Update#2") so the frame each ran in is checked too.
struct HookJournal {
    std::vector<std::string> lines;

    void Add(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Writes "<label>.<Hook>" to a journal for every hook.
class Recorder : public Component {
  public:
    Recorder(HookJournal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    const std::string& label() const { return label_; }

  protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void OnDisable() override { Write("OnDisable"); }
    void Start() override { Write("Start#" + std::to_string(Time::frameCount())); }
    void Update() override { Write("Update#" + std::to_string(Time::frameCount())); }
    void LateUpdate() override { Write("LateUpdate#" + std::to_string(Time::frameCount())); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Write("Quit"); }

    void Write(const std::string& hook) { journal_->Add(label_ + "." + hook); }

  private:
    HookJournal* journal_;
    std::string label_;
};

}  // namespace engine
