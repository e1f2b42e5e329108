// The real program, in a real window on a virtual display, worked with a real pointer and keys.

#include <fmt/core.h>

#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "engine/platform/files.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace mindloft {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using namespace std::string_literals;

/// Each of the lamps along the top turns white once its trick has been done.
constexpr char Workbench[] = R"(
parts:
  lamp: {box: white, size: 80, active: false}
children:
  - Canvas:
    children:
      - {box: violet, stretch: both}
      - {name: Ready, use: lamp, at: [-450, 900], active: true}
      - {name: Done, use: lamp, at: [-360, 900]}
      - {name: Pinched, use: lamp, at: [-270, 900]}
      - {name: Twisted, use: lamp, at: [-180, 900]}
      - {name: Held, use: lamp, at: [-90, 900]}
      - {name: Shaken, use: lamp, at: [0, 900]}
      - {name: Tilted, use: lamp, at: [90, 900]}
      - {name: Typed, use: lamp, at: [180, 900]}
      - {name: Opened, use: lamp, at: [270, 900]}
      - {name: Dropped, use: lamp, at: [360, 900]}
      - {name: Paired, use: lamp, at: [450, 900]}
      - {text: "Feed the horse", at: [0, 760], size: [900, 100]}
      - {text: "喂马吃苹果", at: [0, 660], size: [900, 100]}
      - ShakeInputCellManager: {questionStepSize: 9, effectedObjects: DoneButton}
        children:
          - {name: Horse, use: kit/target, picture: horse-face, at: [300, 400], size: 260}
          - name: Apple
            use: [kit/draggable, kit/player]
            CollisionEnterListener: {interactWithTarget: false}
            picture: red-apple
            at: [-300, 400]
            size: 200
          - name: DoneButton
            use: ui/button
            label: {en: Done, zh: 完成}
            active: false
            at: [-800, 100]
            transitions: [{move: DoneButton, to: [0, 100]}, then, {show: Opened}]
            onClick: [{spin: Horse}, then, {show: Done}]
      - {at: [-300, -300], size: 300, PinchScale: {onPinch: Pinched.SetActive(true)}}
      - {at: [300, -300], size: 300, TwistRotate: {onTwist: Twisted.SetActive(true)}}
      - {at: [-300, -700], size: 200, Tappable: {onDown: Held.SetActive(true)}}
      - {at: [300, -700], size: 200, text: "", InputField: {onChanged: Typed.SetActive(true)}}
      - ShakeInputCellManager: {questionStepSize: 9, effectedObjects: Shaken}
        ShakeListener: {cellManager: .}
        OrientationListener: {targetOrientation: FaceDown, effectedObjects: .}
        transitions: [{show: Tilted}]
      - {box: coral, at: [-480, -850], size: 100, Drag: {onEnd: Dropped.SetActive(true)}}
      - MultiSwipe: {onSwipe: Paired.SetActive(true)}
)";
// The order is that of the lamps from left to right in the scene above, since LampX computes the
// place from the number.
enum Lamp { Ready, Done, Pinched, Twisted, Held, Shaken, Tilted, Typed, Opened, Dropped, Paired };

/// In a picture 540 pixels wide.
constexpr int LampY = 30;
// The canvas is 1080 wide with its origin in the middle, so a lamp at -450 + 90 * n lies at (90 +
// 90 * n) / 2 in the picture. Done, number 1, is at 90.
int LampX(Lamp lamp) { return 45 + 45 * lamp; }

/// The packaged content with the workbench for its only scene.
class WorkbenchContent : public TemporaryFolder {
 public:
  WorkbenchContent() {
    for (const fs::path& entry : fs::directory_iterator(ComputerHost::PackagedContent())) {
      // Links spare copying the content. The scenes folder is left out, because writing through a
      // link to it would put the workbench into the packaged content itself.
      if (entry.filename() != "scenes") fs::create_symlink(entry, Path() / entry.filename());
    }
    WriteFileWhole(Path() / "scenes/Workbench.yaml", Workbench);
  }
};

// Gives each test a virtual display and an empty data folder, and starts the game as a separate
// process on them. Input goes in through xdotool; results come back as pixels of the display's
// memory file, as preferences on disk and as the output and exit code of the process.
class Desktop : public testing::Test {
 protected:
  /// High enough for a window of the usual size, which opens in its middle.
  static constexpr int DisplayWidth = 875, DisplayHeight = 1080, WindowLeft = 100, WindowTop = 60;

  void SetUp() override {
    // Xvfb picks a free display number and writes it once it is ready, so a name longer than ":"
    // also means that programs can connect.
    ASSERT_TRUE(Eventually([&] { return DisplayName() != ":"; })) << m_display.Output();
  }

  std::string DisplayName() const {
    std::istringstream lines(m_display.Output());
    for (std::string line; std::getline(lines, line);) {
      // Other messages may stand in the output; a line made of digits alone is the number.
      if (!line.empty() && line.find_first_not_of("0123456789") == line.npos) return ':' + line;
    }
    return ":";
  }

  /// The command that starts the game; `variables` override those that make it independent of this machine.
  std::vector<std::string> Game(std::vector<std::string> arguments,
                                std::vector<std::string> variables = {}) const {
    // The order is that of the env command: options, then variables, then the program and its
    // arguments.
    std::vector<std::string> command = {
        "--unset=SDL_VIDEODRIVER", "--unset=WAYLAND_DISPLAY", "DISPLAY=" + DisplayName(),
        "XDG_DATA_HOME=" + m_folder.Path().string(), "SDL_AUDIODRIVER=dummy", "LC_ALL=C",
        // Graphics drivers keep memory until they are unloaded.
        "LSAN_OPTIONS=detect_leaks=0"};
    // Placed after the defaults, as the later of two settings of one variable wins.
    command.insert(command.end(), variables.begin(), variables.end());
    command.push_back(ComputerHost::PackagedContent().parent_path() / "mindloft");
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
  }

  /// Runs xdotool's commands; "@X,Y" first takes the pointer to that pixel of the window.
  void Do(const std::string& commands) const {
    std::vector<std::string> command = {"DISPLAY=" + DisplayName(), "xdotool"};
    std::istringstream words(commands);
    for (std::string word; words >> word;) {
      // xdotool moves in pixels of the display, so "@120,280" becomes "mousemove 220 340". Words
      // of another form are passed on unchanged.
      if (int x, y; std::sscanf(word.c_str(), "@%d,%d", &x, &y) == 2) {
        command.insert(command.end(),
                       {"mousemove", std::to_string(WindowLeft + x), std::to_string(WindowTop + y)});
      } else {
        command.push_back(word);
      }
    }
    Process tool(command);
    EXPECT_EQ(tool.Wait(), 0) << tool.Output();
  }

  bool IsLit(Lamp lamp) const {
    // The display's pixels, four bytes each, are the end of this file.
    std::ifstream file(m_folder.Path() / "Xvfb_screen0", std::ios::binary);
    // Counted back from the end, so the length of the file's header does not matter. For Ready
    // this is 4 * ((60 + 30 - 1080) * 875 + 100 + 45) = -3464420 bytes.
    file.seekg(4 * ((WindowTop + LampY - DisplayHeight) * DisplayWidth + WindowLeft + LampX(lamp)),
               std::ios::end);
    // Zeros count as dark, so a file that is missing or too short reads as a lamp that is off.
    char pixel[3] = {};
    file.read(pixel, 3);
    // White has the same three bytes whatever the order of the colour channels.
    return std::string_view(pixel, 3) == "\xFF\xFF\xFF";
  }

  bool Lights(Lamp lamp, const std::string& commands) const {
    // A lamp that is already lit would prove nothing about the commands that follow.
    EXPECT_FALSE(IsLit(lamp));
    Do(commands);
    return Eventually([&] { return IsLit(lamp); });
  }

  /// Empty until the game has written them.
  std::string Preferences() const {
    const fs::path file = m_folder.Path() / "mindloft/preferences.json";
    // The link itself is examined, not its target: one test puts a link to an endless device here,
    // and reading that would never return.
    return fs::is_regular_file(fs::symlink_status(file)) ? ReadFileWhole(file).value_or("") : "";
  }

  /// What stands for XDG_DATA_HOME.
  const fs::path& Home() const { return m_folder.Path(); }

 private:
  // Declared before the display, whose arguments use its path and whose memory file lies in it;
  // members are built in this order and destroyed in reverse.
  TemporaryFolder m_folder;
  Process m_display{{"Xvfb", "-displayfd", "1", "-noreset", "-fbdir", m_folder.Path(), "-screen", "0",
                     fmt::format("{}x{}x24", DisplayWidth, DisplayHeight)}};
};

TEST_F(Desktop, EveryTrickCanBeDoneWithMouseAndKeys) {
  const WorkbenchContent content;
  Process game(Game({"--dev", "--scene", "Workbench", "--content", content.Path()}));
  ASSERT_TRUE(Eventually([&] { return IsLit(Ready); })) << game.Output();

  // The steps build on each other. Feeding the horse brings in the button, and Opened lights only
  // after the button has arrived at the place where the next step clicks.
  EXPECT_TRUE(Lights(Opened, "@120,280 mousedown 1 @270,280 @420,280 mouseup 1"));
  EXPECT_TRUE(Lights(Done, "@270,430 click 1"));
  EXPECT_TRUE(Lights(Pinched, "@120,630 click 4 click 4"));
  // Shift and the mouse button stay down when this returns; the next line releases them before it
  // does anything else.
  EXPECT_TRUE(Lights(Twisted, "@420,630 keydown shift mousedown 1 @480,630"));
  EXPECT_TRUE(Lights(Held, "mouseup 1 keyup shift @120,830 click 3"));
  EXPECT_TRUE(Lights(Shaken, "click 3 key space"));
  // This point lies to the right of the picture, which is 540 pixels wide.
  EXPECT_TRUE(Lights(Tilted, "@640,400 click 1"));
  Do("@420,830 click 1");
  // The key is sent again at each attempt, so it does not matter if the field has not yet taken
  // the keyboard at the first.
  EXPECT_TRUE(Eventually([&] { return Do("key d"), IsLit(Typed); }));
  EXPECT_TRUE(Lights(Paired, "@200,905 keydown ctrl mousedown 1 @260,905 @320,905 mouseup 1 keyup ctrl"));
  // A finger that is dragged out of the window and lifted there ends its drag.
  EXPECT_TRUE(Lights(Dropped, "@30,905 mousedown 1 @10,905 @-50,905 mouseup 1"));

  EXPECT_EQ(game.Stop(SIGINT), 0);
  EXPECT_THAT(game.Output(), testing::Not(HasSubstr("FAULT")));
}

TEST(Workbench, TheDriverPlaysItToTheSameEndTwice) {
  const WorkbenchContent content;
  const auto play = [&] {
    Playtest game({.content = content.Path()});
    game.Launch("Workbench");
    game.Play("drag Apple Horse\nwait DoneButton\ntap DoneButton\nwait 0.3");
    // Taken 0.3 s into the spin, where a difference in timing between the two runs would show as a
    // different angle.
    const Screenshot spinning = game.Shoot();
    game.Play("wait Done");
    EXPECT_EQ(game.Shoot().At(LampX(Done), LampY), Color());
    EXPECT_THAT(game.host.faults, testing::IsEmpty());
    return spinning;
  };
  // Each run has its own Playtest, so the second starts afresh, and the two pictures must be
  // equal.
  EXPECT_TRUE(play() == play());
}

TEST_F(Desktop, OneCopyRunsAtATimeSilentlyWithoutSoundAndPausesWhenHiddenAndBeforeItEnds) {
  // A sound device that does not exist stands in for a computer without sound, and the locale
  // replaces the default C.
  Process game(Game({}, {"LC_ALL=zh_CN.UTF-8", "SDL_AUDIODRIVER=alsa", "AUDIODEV=nowhere"}));
  // The language in the preferences shows that the game has started, has read the locale and has
  // saved.
  ASSERT_TRUE(Eventually([&] { return Preferences().find("Chinese") != std::string::npos; }))
      << game.Output();
  const auto lastActive = [&] {
    const std::string key = R"("PlayerPrefKeyLastActiveTime": ")", text = Preferences();
    // The key text ends with the value's opening quote, so the value runs from there to the next
    // quote and is empty as long as nothing is stored.
    const size_t start = text.find(key) + key.size();
    return text.substr(start, text.find('"', start) - start);
  };
  EXPECT_EQ(lastActive(), "");

  Do("search --sync --name Mindloft windowunmap --sync");
  EXPECT_TRUE(Eventually([&] { return lastActive() != ""; }));
  const std::string hidden = lastActive();
  // Shown again, so that the game has to pause a second time when it ends and store a later time
  // than the one kept in "hidden".
  Do("search --name Mindloft windowmap --sync");

  // Uses the same data folder as the first copy, which is still running; the driver is refused for
  // that folder as well.
  Process second(Game({}));
  EXPECT_NE(second.Wait(), 0);
  EXPECT_THAT(second.Output(), HasSubstr("already running"));
  EXPECT_THROW(Playtest({.data = Home()}), std::runtime_error) << "the driver keeps out too";

  EXPECT_EQ(game.Stop(SIGTERM), 0);
  EXPECT_NE(lastActive(), hidden);
  // Neither the missing sound nor the refused second copy may have made the first one print
  // anything.
  EXPECT_EQ(game.Output(), "");
}

TEST_F(Desktop, PipesEndlessFilesAndALimitOnFileSizesNeitherHangNorEndIt) {
  const fs::path data = Home() / "mindloft";
  fs::create_directories(data);
  // Opening a pipe to read blocks until somebody writes to it, so a plain read of these files
  // would hang the start.
  for (const char* pipe : {"settings.conf", "device-id"}) mkfifo((data / pipe).c_str(), 0600);
  fs::create_symlink("/dev/zero", data / "preferences.json");
  std::vector<std::string> command = Game({});
  // Smaller than the pictures that the first launch copies, larger than the preferences.
  command.insert(command.end() - 1, {"prlimit", "--fsize=4096"});
  Process game(command);
  // Preferences answers with text only for a regular file, so this also waits until the link has
  // been replaced.
  ASSERT_TRUE(Eventually([&] { return Preferences().find("PlayerPrefKey") != std::string::npos; }))
      << game.Output();
  EXPECT_EQ(game.Stop(SIGTERM), 0) << game.Output();
  for (const char* pipe : {"settings.conf", "device-id"})
    EXPECT_TRUE(fs::is_fifo(data / (pipe + ".damaged"s))) << pipe;
  EXPECT_TRUE(fs::is_symlink(data / "preferences.json.damaged"));
  EXPECT_EQ(ReadFileWhole(data / "device-id").value_or("").size(), 32u);
}

TEST_F(Desktop, WhatItCannotStartWithoutIsNamedInOneLine) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {Game({}, {"DISPLAY="}), "no display"},
      {Game({"--dev", "--content", "/nowhere"}), "content is missing"},
      {Game({}, {"XDG_DATA_HOME=/dev/null"}), "cannot keep"}};
  for (const auto& [command, reason] : cases) {
    Process game(command);
    EXPECT_NE(game.Wait(), 0);
    // MatchesRegex compares the whole output, and the parts around the reason exclude line breaks,
    // so a second line would fail the test.
    EXPECT_THAT(game.Output(), testing::MatchesRegex(fmt::format("mindloft: [^\n]*{}[^\n]*\n", reason)));
  }
}

}  // namespace
}  // namespace mindloft
