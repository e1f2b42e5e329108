#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/host.h"

namespace mindloft {

class Node;

/// A part of a framebuffer, in its own pixels from the bottom left corner.
struct Viewport {
  int x = 0, y = 0, width = 0, height = 0;
};

/// One run of a game, as its host sees it. Only one exists at a time; destroying it ends the run and leaves
/// nothing behind, so that another can follow.
class Engine {
 public:
  static constexpr int AudioRate = 44100;

  /// The scene `firstScene` is loaded in the first frame; with none, the scene starts empty.
  explicit Engine(Host& host, std::string firstScene = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Queues input for the next frame.
  void Send(InputEvent event) { m_input.push_back(std::move(event)); }
  /// Queues a platform's answer: the next frame calls `method` on the scene object `nodeName`.
  void PostMessage(std::string nodeName, std::string method, std::string argument);
  /// Tells the game that it goes to the background or is back. A pause cancels every touch.
  void SetPaused(bool paused);
  void SetFocused(bool focused);

  /// Advances the game by `seconds` of real time. It draws nothing.
  void Frame(float seconds);
  /// Draws the screen into the bound framebuffer, which needs depth and stencil. It changes nothing that
  /// the game can see, so a host may leave it out.
  void Draw(Viewport viewport);
  /// Draws a canvas of the host's own over what is there, so that its node's rectangle fills `viewport`. The
  /// node hangs below an inactive one, out of the game's sight.
  void DrawDetached(const Node& canvas, Viewport viewport);
  /// Fills `samples` with the next interleaved stereo sound. A host without sound leaves it out.
  void MixAudio(std::span<float> samples);

 private:
  struct Message {
    std::string nodeName, method, argument;
  };

  void DeliverMessages();
  void RunFixedSteps();

  std::vector<InputEvent> m_input;
  std::vector<Message> m_messages;
  double m_unsteppedTime = 0;
};

}  // namespace mindloft
