#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"
#include "playtest/driver/playtest.h"

namespace mindloft {

/// A fixture that is a playtest. The test fails on any fault that it has not taken.
template <class Session>
class PlaytestFixture : public testing::Test, public Session {
 protected:
  void TearDown() override {
    this->host.Shutdown();
    EXPECT_THAT(this->host.faults, testing::IsEmpty());
  }

  /// The faults so far, for a test that expects some.
  std::vector<std::string> TakeFaults() { return std::exchange(this->host.faults, {}); }

  /// The `T` of the object that a step would mean by `path`. It throws when used, if there is none.
  template <class T>
  Ref<T> Get(std::string_view path) const {
    const Ref<Node> node = this->Find(path);
    return node ? node->template Get<T>() : nullptr;
  }
};

/// Instantiates one node written as in a template, under `parent` or at the root of the scene.
Ref<Node> Make(const std::string& yaml, Ref<Node> parent = {});
/// The same on an overlay canvas, so that `at: [0, 0]` is the middle of the screen.
Ref<Node> MakeOnCanvas(const std::string& yaml);

/// The engine with the packaged content and an empty scene.
class EngineTest : public PlaytestFixture<Playtest> {
 protected:
  EngineTest() { Launch(""); }
};

}  // namespace mindloft
