// How long loading and drawing take, in real time.

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/app_constants.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/scene/scene.h"
#include "play/game_manager.h"
#include "playtest/commands/commands.h"

namespace mindloft::Commands {
namespace {

constexpr int Width = 540, Height = 960;
/// A level far along the road, for the map to show as its player's.
constexpr int MapFarLevel = 300;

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

/// What a game holds that a level may forget to give back.
struct Census {
  size_t objects = 0, routines = 0;
  int textures = 0;

  nlohmann::ordered_json Minus(const Census& before) const {
    return {{"objects", static_cast<long>(objects - before.objects)},
            {"routines", static_cast<long>(routines - before.routines)},
            {"textures", textures - before.textures}};
  }
};

/// The kibibytes of the process's present and peak resident memory.
std::pair<long, long> ResidentMemory() {
  std::ifstream status("/proc/self/status");
  long present = 0, peak = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) present = std::stol(line.substr(6));
    if (line.starts_with("VmHWM:")) peak = std::stol(line.substr(6));
  }
  return {present, peak};
}

double Mebibytes(long kibibytes) { return Hundredths(kibibytes / 1024.0); }

class Bencher {
 public:
  explicit Bencher(const Options& options) : game(options), m_target(Width, Height) {}

  Trial game;

  void Draw() {
    game.host.Running().Draw(m_target.Bind());
    glFinish();
  }
  /// Draws every frame from now on, and times each from the last.
  void DrawEachFrame(std::vector<double>* frames = nullptr) {
    game.afterFrame = [this, frames] {
      Draw();
      if (frames) frames->push_back(m_watch.Lap());
    };
  }
  double Lap() { return m_watch.Lap(); }
  /// Times the load from now until the game is in `state`, and every frame after it.
  void TimeFrom(GameState state) {
    Lap();
    game.afterFrame = [this, state] {
      if (game.State() != state) return;
      Draw();
      m_load = Lap();
      DrawEachFrame(&m_frames);
    };
  }
  nlohmann::ordered_json Timings() const {
    return {{"load_ms", Hundredths(m_load.value_or(0))},
            {"frame_ms_p50", Percentile(m_frames, 50)},
            {"frame_ms_p99", Percentile(m_frames, 99)},
            {"frame_ms_max", Percentile(m_frames, 100)}};
  }

  /// Leaves the level for the map, and stays there until the art it alone used is let go.
  Census Leave() {
    constexpr float ForgottenSeconds = 11;
    game.afterFrame = nullptr;
    GameManager::Instance().ReturnToMap();
    game.WaitFor(GameState::Map);
    game.Wait(ForgottenSeconds);
    Draw();
    game.Frame();
    return {Object::LiveCount(), Scheduler::Count(), LiveTextures()};
  }

 private:
  OffscreenTarget m_target;
  Stopwatch m_watch;
  std::optional<double> m_load;
  std::vector<double> m_frames;
};

bool MeasureMap(const Options& options, int level) {
  const double floor = MeasureFloor();
  Bencher bench(options);
  bench.game.Attempt("bench", [&] {
    bench.game.PrepareProfile(level);
    bench.TimeFrom(GameState::Map);
    bench.game.Start();
    bench.game.Play("repeat 8 drag 540,500 540,1500 in 0.5\nrepeat 8 swipe 540,1300 up\nwait 1");
  });
  nlohmann::ordered_json result{{"question", MapQuestion}, {"level", level}, {"floor_ms", floor}};
  result.update(bench.Timings());
  return bench.game.Report(result);
}

/// The longest frame while the map's window of a level on the road opens and the level loads behind it, in
/// a game of its own, so that nothing of the level is cached yet. Null for a level off the road.
nlohmann::ordered_json WindowStall(const Options& options, int question) {
  constexpr float OpeningSeconds = 1.5f, MapSettlingSeconds = 4;
  Bencher bench(options);
  bench.game.Launch("");
  const std::vector<int> road = LevelScript::Road();
  const auto place = std::ranges::find(road, question);
  if (place == road.end()) return nullptr;
  const int level = static_cast<int>(place - road.begin()) + 1;
  const std::string button = fmt::format("Level{}", level);
  std::vector<double> frames;
  bench.game.PrepareProfile(level);
  bench.game.Start();
  // The map takes its buttons only once it has scrolled to the player's level.
  bench.game.Wait(MapSettlingSeconds);
  bench.Draw();
  bench.Lap();
  bench.DrawEachFrame(&frames);
  bench.game.Play("tap " + button);
  bench.game.Wait(OpeningSeconds);
  if (!bench.game.CanTouch("PlayButton")) throw StepError("the level's window does not open");
  if (!bench.game.host.faults.empty())
    throw StepError("the level's window: " + bench.game.host.faults.front());
  bench.game.host.Shutdown();
  return Percentile(frames, 100);
}

bool MeasureLevel(const Options& options, int question) {
  // The machine may be faster or slower than it was when the run began: this is a floor to compare beside.
  nlohmann::ordered_json result{{"question", question}, {"floor_ms", MeasureFloor()}};
  Bencher bench(options);
  bench.game.Attempt("bench", [&] {
    bench.game.PrepareProfile(2);
    bench.game.Start();
    bench.Draw();
    bench.TimeFrom(GameState::Playing);
    bench.game.OpenQuestion(question);
    bench.game.Win();
    // The second visit is the one to compare with: the first may fill caches that are meant to last.
    bench.Leave();
    const auto play = [&] {
      bench.DrawEachFrame();
      bench.game.OpenQuestion(question);
      bench.game.Win();
      return bench.Leave();
    };
    const Census before = play();
    result["left_behind"] = play().Minus(before);
    bench.game.host.Shutdown();
    result["window_frame_ms_max"] = WindowStall(options, question);
  });
  result.update(bench.Timings());
  return bench.game.Report(result);
}

/// Plays the road twice, drawing every frame, each time from a first launch.
bool MeasureRoad(const Options& options) {
  std::ofstream("/proc/self/clear_refs") << "5";
  std::vector<double> peaks, present;
  int passed = 0;
  bool whole = true;
  for (int lap = 0; lap < 2; ++lap) {
    Bencher bench(options);
    passed = PlayRoad(bench.game, [&] { bench.Draw(); });
    whole = bench.game.Report({{"road_lap", lap + 1}, {"passed", passed}}) && whole;
    const auto [now, peak] = ResidentMemory();
    present.push_back(Mebibytes(now));
    peaks.push_back(Mebibytes(peak));
  }
  Print({{"road_laps", 2}, {"peak_mib", peaks}, {"resident_mib_after", present}});
  return whole;
}

/// Runs this program again with `arguments`, and returns its real milliseconds and its peak MiB.
std::pair<double, double> TimeProcess(std::vector<std::string> arguments) {
  std::vector<char*> argv{const_cast<char*>("mindloft-playtest")};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  Stopwatch watch;
  pid_t child = 0;
  if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0)
    throw std::system_error(errno, std::generic_category(), "cannot start a process");
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const double milliseconds = watch.Lap();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("a launch failed");
  return {milliseconds, usage.ru_maxrss / 1024.0};
}

/// The medians of a few launches of a bare window and of the game, on a player's data, to its first frame.
void MeasureLaunch(const Options& options) {
  constexpr int Launches = 5;
  const auto data = std::filesystem::temp_directory_path() / fmt::format("mindloft-bench-{}", getpid());
  {
    Options prepared = options;
    prepared.data = data;
    Trial game(prepared);
    game.PrepareProfile(2);
  }
  nlohmann::ordered_json line;
  for (const bool bare : {true, false}) {
    std::vector<double> times, sizes;
    for (int launch = 0; launch < Launches; ++launch) {
      std::vector<std::string> arguments{"first-frame", "--data", data.string()};
      if (bare) arguments.emplace_back("--bare");
      const auto [milliseconds, mebibytes] = TimeProcess(arguments);
      times.push_back(milliseconds);
      sizes.push_back(mebibytes);
    }
    line[bare ? "bare_window_ms" : "launch_ms"] = Percentile(times, 50);
    line[bare ? "bare_window_mib" : "launch_mib"] = Percentile(sizes, 50);
  }
  std::filesystem::remove_all(data);
  Print(line);
}

}  // namespace

bool Bench(const Options& options) {
  const bool everything = options.questions.empty();
  if (everything) MeasureLaunch(options);
  Print({{"floor_ms", MeasureFloor()}});
  bool whole = !everything || MeasureRoad(options);
  for (const int question : ChosenQuestions(options, true)) {
    if (question != MapQuestion) {
      whole = MeasureLevel(options, question) && whole;
      continue;
    }
    for (const int level : {1, MapFarLevel}) whole = MeasureMap(options, level) && whole;
  }
  return whole;
}

bool FirstFrame(const Options& options, bool bare) {
  // The process ends at the first frame, for what comes after it is not the launch.
  const OffscreenTarget target(Width, Height);
  if (bare) {
    glClearColor(0.2f, 0.4f, 0.6f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    std::_Exit(glGetError() == GL_NO_ERROR ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  Trial game(options);
  bool drawn = false;
  game.afterFrame = [&] {
    game.host.Running().Draw(target.Bind());
    glFinish();
    drawn = Scene::Name() == AppConstants::MainScene && game.State() != GameState::Idle;
  };
  game.Launch();
  if (game.WaitUntil([&] { return drawn; }, 30)) std::_Exit(EXIT_SUCCESS);
  return false;
}

}  // namespace mindloft::Commands
