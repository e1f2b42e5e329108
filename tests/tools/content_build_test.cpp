// The content build as the build runs it, on a copy of the packaged content with a few scenes of our own.

#include "engine/platform/files.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace mindloft {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A packaged folder for the build to fill. It writes its tables there, so it shares only what it reads.
void CopyPackagedContent(const TemporaryFolder& packaged) {
  for (const fs::path& entry : fs::directory_iterator(ComputerHost::PackagedContent())) {
    const fs::path copy = packaged.Path() / entry.filename();
    if (entry.filename() == "scenes") continue;
    for (const char* shared : {"pictures", "art", "fonts", "audio", "Videos"}) {
      if (entry.filename() == shared) fs::create_symlink(entry, copy);
    }
    if (!fs::exists(copy)) fs::copy(entry, copy, fs::copy_options::recursive);
  }
}

/// Writes the game's own file of `level` into `source`, with `whole` replaced by `cut`.
void WriteChangedLevel(const TemporaryFolder& source, std::string_view level, std::string_view whole,
                       std::string_view cut) {
  const fs::path file = fs::path("levels") / (std::string(level) + ".yaml");
  std::string text = ReadFileWhole(fs::path(MINDLOFT_SOURCES) / "../content" / file).value();
  ASSERT_NE(text.find(whole), std::string::npos) << file;
  WriteFileWhole(source.Path() / file, text.replace(text.find(whole), whole.size(), cut));
}

/// What the build prints, which must be a failure.
std::string FailedBuild(const TemporaryFolder& source, const TemporaryFolder& packaged) {
  Process build(
      {ComputerHost::PackagedContent().parent_path() / "mindloft-content", source.Path(), packaged.Path()});
  EXPECT_NE(build.Wait(), 0);
  return build.Output();
}

TEST(ContentBuild, EachMistakeIsNamedOnceAtItsPlaceInTheSource) {
  const TemporaryFolder source, packaged;
  CopyPackagedContent(packaged);
  WriteFileWhole(source.Path() / "scenes/Good.yaml", "children: [{text: Hello}]\n");
  WriteFileWhole(source.Path() / "scenes/Typo.yaml", "children:\n  - {Label: {fontSise: 60}}\n");
  WriteFileWhole(source.Path() / "scenes/Torn.yaml", "children:\n  - {text: Hello\n");
  // Levels of the game, each with a list one short of what its logic needs, or a pinch that cannot win.
  for (const auto& [level, whole, cut] :
       {std::tuple{"183", "Doors: [Gate1, Gate2, Gate3]", "Doors: [Gate1, Gate2]"},
        {"930", "answer: [3, 1, 2]", "answer: [3, 1]"},
        {"101", "PinchScale: {max: 1.2}", "PinchScale: {min: 0.9, max: 1.2}"},
        {"512", "dirts: [Mud1, Mud2, Mud3, Mud4]", "dirts: [Mud1, Mud2, Mud3]"},
        {"523", "Items: [Item1, Item2, Item3, Item4]", "Items: [Item1]"},
        {"710", "PinchScale: {min: 1, max: 2}", "PinchScale: {min: 1, max: 1.05}"},
        {"809", "questionStepSize: 4", "questionStepSize: 1"}}) {
    WriteChangedLevel(source, level, whole, cut);
  }

  const std::string output = FailedBuild(source, packaged), scenes = (source.Path() / "scenes/").string();
  EXPECT_THAT(output, HasSubstr(scenes + "Typo.yaml:2: unknown field of Label 'fontSise'; expected one of: fontSize"));
  EXPECT_THAT(output, HasSubstr(scenes + "Torn.yaml:3: "));
  const std::string levels = (source.Path() / "levels/").string();
  EXPECT_THAT(output, HasSubstr(levels + "183.yaml:11: Level183CellManager.Doors: needs one for each leg of the run"));
  EXPECT_THAT(output, HasSubstr(levels + "930.yaml:8: OrderedInputCellManager.answer: needs one number for each step"));
  EXPECT_THAT(output, HasSubstr(levels + "101.yaml:6: Level101CellManager.shield: its pinch cannot squeeze it enough"));
  EXPECT_THAT(output, HasSubstr(levels + "512.yaml:10: BJlevel12CellManager.dirts: needs one for each swipe area"));
  EXPECT_THAT(output, HasSubstr(levels + "523.yaml:55: BJLevel23SlotController.Items: needs two pictures at least"));
  EXPECT_THAT(output, HasSubstr(levels + "710.yaml:6: Level710CellManager.shield: its pinch cannot spread it past the mark"));
  EXPECT_THAT(output, HasSubstr(levels + "809.yaml:6: Level809CellManager.questionStepSize: the finale comes one step before the count, so it needs two at least"));
  EXPECT_EQ(output.find("Torn.yaml"), output.rfind("Torn.yaml")) << output;
  EXPECT_THAT(output, testing::Not(HasSubstr("Good.yaml"))) << output;
  EXPECT_THAT(output, testing::Not(HasSubstr(packaged.Path().string()))) << output;
}

// Names that a level looks up only while it is played: a step's place that two nodes share, which no binding
// of the template would notice, and nodes that its world cues.
TEST(ContentBuild, RefusesNamesThatALevelLooksUpWhilePlayedAndCannotFindOnce) {
  const TemporaryFolder source, packaged;
  CopyPackagedContent(packaged);
  const std::string sign = "{use: [kit/standing, kit/pokeable], picture: construction";
  WriteChangedLevel(source, "902", sign, "{name: Nose, " + sign.substr(1));
  WriteChangedLevel(source, "180", "{name: RoofUp, ", "{name: Roof-up, ");
  WriteChangedLevel(source, "513", "{name: Released, transitions: [{sound: roll}]}",
                    "{name: Released, transitions: [{sound: roll}], children: [{name: Released}]}");

  const std::string output = FailedBuild(source, packaged), levels = (source.Path() / "levels/").string();
  EXPECT_THAT(output, HasSubstr(levels + "902.yaml:45: 'Nose' could be any of 2 nodes of this level"));
  EXPECT_THAT(output,
              HasSubstr(levels + "180.yaml:9: the world 'WaterTower' cues 'RoofUp', which is no node of "
                                 "this level"));
  EXPECT_THAT(output,
              HasSubstr(levels + "513.yaml:9: the world 'LavaVent' cues 'Released', which could be any "
                                 "of 2 nodes of this level"));
}

// A face of a trade drawn as a bust, in any skin tone, makes a second torso on a body; alone, as a picture of its
// own, it is fine.
TEST(ContentBuild, RefusesABustSetOnABody) {
  const TemporaryFolder source, packaged;
  CopyPackagedContent(packaged);
  WriteChangedLevel(source, "976", "face: kinds/vampire-face, body: vampire-cape", "face: man-vampire, body: suit");
  WriteChangedLevel(source, "969", "face: man-beard, body: mage-robe", "face: woman-mage-medium-dark, body: robe");

  const std::string output = FailedBuild(source, packaged), levels = (source.Path() / "levels/").string();
  EXPECT_THAT(output, HasSubstr(levels + "976.yaml:24: 'man-vampire' is a bust with shoulders of its own"));
  EXPECT_THAT(output, HasSubstr(levels + "969.yaml:32: 'woman-mage-medium-dark' is a bust"));
  int busts = 0;
  for (size_t at = 0; (at = output.find("' is a bust", at)) != output.npos; ++at) ++busts;
  EXPECT_EQ(busts, 2) << output;
}

}  // namespace
}  // namespace mindloft
