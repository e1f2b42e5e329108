#include "engine/engine.h"

#include <stdexcept>

#include "engine/animation/flourish.h"
#include "engine/core/frame_clock.h"
#include "engine/core/memory.h"
#include "engine/core/scheduler.h"
#include "engine/frame_steps.h"
#include "engine/platform/files.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_tree.h"

namespace mindloft {
namespace {

/// A longer frame is a stall, which the game sits out instead of leaping ahead.
constexpr float LongestFrame = 0.1f;

Host* currentHost = nullptr;

}  // namespace

Host& Host::Current() {
  if (!currentHost) throw std::logic_error("no engine is running");
  return *currentHost;
}

Engine::Engine(Host& host, std::string firstScene) {
  if (currentHost) throw std::logic_error("an engine is running already");
  currentHost = &host;
  // The data folder is private to this run, and nothing in it is being written yet.
  RemoveStaleDrafts(host.DataFolder());
  if (!firstScene.empty()) Scene::LoadAsync(std::move(firstScene));
}

Engine::~Engine() {
  Scheduler::Clear();
  SceneTree::Current().Clear();
  Scheduler::Clear();
  RunShutdown();
  // The process may launch another game, which would otherwise start among the holes that this one left.
  FreedMemory::GiveBack();
  currentHost = nullptr;
}

void Engine::PostMessage(std::string nodeName, std::string method, std::string argument) {
  m_messages.push_back({std::move(nodeName), std::move(method), std::move(argument)});
}

void Engine::SetPaused(bool paused) {
  if (paused) {
    m_input.clear();
    Guarded(FrameSteps::CancelTouches);
  }
  SceneTree::Current().Broadcast(&Component::OnApplicationPause, paused);
}

void Engine::SetFocused(bool focused) {
  SceneTree::Current().Broadcast(&Component::OnApplicationFocus, focused);
}

void Engine::Frame(float seconds) {
  SceneTree& tree = SceneTree::Current();
  PerRun<FrameClock>().Advance(std::min(seconds, LongestFrame));

  Guarded([&] { tree.LoadRequestedScene(); });
  DeliverMessages();
  Guarded(FrameSteps::LayOut);
  tree.StartPending();
  Guarded([&] { FrameSteps::ProcessInput(std::exchange(m_input, {})); });
  RunFixedSteps();
  tree.Tick(&Component::OnUpdate);
  Scheduler::ResumeDue();
  // What this frame made is placed before its start hooks measure it, and again before it is drawn.
  if (tree.HasUnstarted()) Guarded(FrameSteps::LayOut);
  tree.Tick(&Component::OnLateUpdate);
  Guarded(FrameSteps::LayOut);
  Scheduler::ResumeAtEndOfFrame();
  tree.DestroyDoomed();
  Scheduler::Sweep();

  FrameSteps::AdvanceAudio(Time::UnscaledDelta());
  Guarded(FrameSteps::FlushPreferences);
}

void Engine::DeliverMessages() {
  for (const Message& message : std::exchange(m_messages, {})) {
    if (!Scene::SendMessage(message.nodeName, message.method, message.argument)) {
      Log::Warning("No receiver for " + message.nodeName + "." + message.method);
    }
  }
}

void Engine::RunFixedSteps() {
  FrameClock& clock = PerRun<FrameClock>();
  const float frameDelta = std::exchange(clock.delta, Time::FixedDelta);
  for (m_unsteppedTime += frameDelta; m_unsteppedTime >= Time::FixedDelta;
       m_unsteppedTime -= Time::FixedDelta) {
    SceneTree::Current().Tick(&Component::OnFixedUpdate);
    Guarded(FrameSteps::StepPhysics);
  }
  clock.delta = frameDelta;
}

void Engine::Draw(Viewport viewport) {
  const FlourishScope flourishes;
  Guarded([&] { FrameSteps::Draw(viewport); });
}

void Engine::DrawDetached(const Node& canvas, Viewport viewport) {
  Guarded([&] { FrameSteps::DrawDetached(canvas, viewport); });
}

void Engine::MixAudio(std::span<float> samples) { FrameSteps::MixAudio(samples); }

}  // namespace mindloft
