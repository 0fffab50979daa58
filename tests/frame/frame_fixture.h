#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/game_object.h"
#include "engine/testing/headless_game.h"
#include "frame/debug_console.h"
#include "frame/helper.h"

// A fresh headless run with the frame's statics at their start-of-run values,
// a manual wall clock and, on request, the developer console.
class FrameFixture : public ::testing::Test {
  protected:
    explicit FrameFixture(float framesPerSecond = engine::testing::HeadlessGame::kDefaultFrameRate)
        : game(framesPerSecond) {
        Helper::ResetRunState();
    }
    ~FrameFixture() override { Helper::ResetRunState(); }

    DebugConsole* AddConsole(bool debugMode) {
        auto* console = engine::GameObject::Create("DebugConsole")->AddComponent<DebugConsole>();
        console->isDebugModeOn = debugMode;
        return console;
    }

    // Puts the local wall clock at this moment, in a zone that is offset from UTC.
    void SetLocalNow(int year, unsigned month, unsigned day, int hour, int minute, int second,
                     std::chrono::milliseconds fraction = {}, std::chrono::seconds offset = {}) {
        using namespace std::chrono;
        const sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
        const auto local = date + hours{hour} + minutes{minute} + seconds{second} + fraction;
        game.clock().SetUtcNow(local - offset);
        game.clock().SetLocalOffset(offset);
    }

    engine::testing::HeadlessGame game;
};
