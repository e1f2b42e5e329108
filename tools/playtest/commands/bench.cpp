// How long loading and drawing take, in real time.

#include <GLES3/gl3.h>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "playtest/commands/commands.h"

namespace mindloft::Commands {
namespace {

constexpr int Width = 540, Height = 960;

class Stopwatch {
 public:
  /// The milliseconds since the last lap.
  double Lap() {
    const auto start = std::exchange(m_start, std::chrono::steady_clock::now());
    return std::chrono::duration<double, std::milli>(m_start - start).count();
  }

 private:
  std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

double Hundredths(double value) { return std::round(value * 100) / 100; }

double Percentile(std::vector<double> times, int percent) {
  std::ranges::sort(times);
  return times.empty() ? 0 : Hundredths(times[(times.size() - 1) * percent / 100]);
}

GLuint LinkBareProgram() {
  const std::pair<GLenum, const char*> stages[] = {
      {GL_VERTEX_SHADER,
       "attribute vec4 corner; varying vec2 uv;"
       "void main() { uv = corner.zw; gl_Position = vec4(corner.xy * 2. - 1., 0., 1.); }"},
      {GL_FRAGMENT_SHADER,
       "precision mediump float; uniform sampler2D picture; varying vec2 uv;"
       "void main() { gl_FragColor = texture2D(picture, uv); }"}};
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] : stages) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glBindAttribLocation(program, 0, "corner");
  glLinkProgram(program);
  return program;
}

/// The median frame of a full-screen picture and 60 blended sprites, in one bare draw call.
double MeasureFloor() {
  const OffscreenTarget target(Width, Height);
  Random random(1);
  std::vector<Vec4> corners;
  const auto addQuad = [&](Vec2 origin, Vec2 size) {
    for (const Vec2 corner : {Vec2(0, 0), {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}) {
      corners.emplace_back(origin + corner * size, corner * size);
    }
  };
  addQuad(Vec2(0), Vec2(1));
  const Vec2 sprite = Vec2(108, 106) / Vec2(Width, Height);
  for (int i = 0; i < 60; ++i)
    addQuad({random.Range(0.f, 1 - sprite.x), random.Range(0.f, 1 - sprite.y)}, sprite);

  std::vector<uint32_t> pixels(Width * Height);
  std::ranges::generate(pixels, [&] { return random.Next(); });
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, Width, Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  const GLuint program = LinkBareProgram();
  glUseProgram(program);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, corners.data());
  glViewport(0, 0, Width, Height);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  std::vector<double> frames(200);
  Stopwatch watch;
  for (double& frame : frames) {
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    glFinish();
    frame = watch.Lap();
  }
  if (glGetError() != GL_NO_ERROR) throw std::runtime_error("the floor cannot be drawn");
  glDisableVertexAttribArray(0);
  glDeleteProgram(program);
  glDeleteTextures(1, &texture);
  return Percentile(frames, 50);
}

bool Measure(const Options& options, int question) {
  const OffscreenTarget target(Width, Height);
  Trial game(options);
  const auto draw = [&] {
    game.host.Running().Draw(target.Bind());
    glFinish();
  };
  std::optional<double> load;
  std::vector<double> frames;
  Stopwatch watch;

  game.Attempt("bench", [&] {
    const bool onMap = question == MapQuestion;
    game.PrepareProfile(2);
    if (!onMap) {
      game.Start();
      draw();
    }
    watch.Lap();
    game.afterFrame = [&] {
      if (!load && game.State() != (onMap ? GameState::Map : GameState::Playing)) return;
      draw();
      load ? frames.push_back(watch.Lap()) : void(load = watch.Lap());
    };
    if (onMap) {
      game.Start();
      game.Play("repeat 8 drag 540,500 540,1500 in 0.5\nrepeat 8 swipe 540,1300 up\nwait 1");
    } else {
      game.OpenQuestion(question);
      game.Win();
    }
  });
  return game.Report({{"question", question},
                      {"load_ms", Hundredths(load.value_or(0))},
                      {"frame_ms_p50", Percentile(frames, 50)},
                      {"frame_ms_p99", Percentile(frames, 99)}});
}

}  // namespace

bool Bench(const Options& options) {
  Print({{"floor_ms", MeasureFloor()}});
  return ForEach(ChosenQuestions(options, true), 1, [&](int question) { return Measure(options, question); });
}

}  // namespace mindloft::Commands
