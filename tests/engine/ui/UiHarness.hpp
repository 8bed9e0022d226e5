#pragma once

#include "engine/core/Engine.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace engine::test {

// A headless engine on a fresh documents folder, with touch helpers in content coordinates.
class UiTest : public ::testing::Test {
protected:
    UiTest();
    ~UiTest() override;

    void touch(TouchPhase phase, float x, float y, int id = 0) { engine.input().touch(phase, x, y, id); }
    void tap(float x, float y);
    // Taps the centre of an object (wherever it is drawn).
    void tapObject(const DisplayObject& obj);
    // The first object named `name` in the tree under `root`, depth first.
    static DisplayPtr find(const Group& root, const std::string& name);
    static Point centreOf(const DisplayObject& obj);

    std::filesystem::path m_dir;
    Engine engine;
};

} // namespace engine::test
