// A ball rolls through a maze from wall to wall, and clears the tiles that it crosses.

#include <algorithm>
#include <map>

#include "engine/animation/transition_set.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "mechanics/detectors/swipe_listener.h"
#include "mechanics/worlds/three_dim_world.h"

namespace mindloft {
namespace {

using Cell = glm::ivec2;

Cell StepOf(char direction) {
  return {(direction == 'E') - (direction == 'W'), (direction == 'N') - (direction == 'S')};
}

/// Builds a maze from a picture with one pixel for each cell. The picture's y runs along the maze's z.
struct MazeBuilder {
  enum class Element { Wall, Player, Tile };
  using Placed = std::function<void(Element, Cell, Node&)>;

  /// Where the camera stands for a maze one cell smaller than `mazeMaxScale`.
  Vec3 mazeCameraDefaultPosition{20, 0, 0};
  Vec2 mazeMaxScale{21, 31};
  Ref<Camera> mazeCamera;
  Template wallUnitBlock, floorUnitBlock, tileUnitBlock, playerUnit;
  /// A PNG picture. Nothing is built for a colour that is not listed below.
  Sprite map;
  std::vector<std::pair<Color, Element>> colorMappings{
      {{0, 0, 0, 1}, Element::Wall}, {{1, 0, 1, 1}, Element::Player}, {{1, 1, 1, 1}, Element::Tile}};
  int width = 0, height = 0;
  Ref<Node> tableContainer, elementContainer;

  void BuildMaze(Node& maze, const Placed& placed = {}) {
    const std::shared_ptr<const Texture> pixels = map.Bitmap();
    if (!pixels) return Log::Info("Maze cant be generated, no map is assigned.");
    width = pixels->Width();
    height = pixels->Height();
    BuildTable(maze);
    PlaceCamera(maze);
    elementContainer = Node::Create("Elements", maze);
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < height; ++y) {
        const auto mapping =
            std::ranges::find(colorMappings, pixels->GetPixel(x, y), &std::pair<Color, Element>::first);
        if (mapping == colorMappings.end()) continue;
        Node& block = *Instantiate(BlockFor(mapping->second), elementContainer);
        block.SetLocalPosition(CentreOf({x, y}) + Vec3(0, (block.LocalScale().y - 1) / 2, 0));
        if (placed) placed(mapping->second, {x, y}, block);
      }
    }
  }

  Vec3 CentreOf(Cell cell) const { return {cell.x - (width - 1) / 2.f, 0, cell.y - (height - 1) / 2.f}; }

 private:
  const Template& BlockFor(Element element) const {
    return element == Element::Wall ? wallUnitBlock : element == Element::Tile ? tileUnitBlock : playerUnit;
  }

  void BuildTable(Node& maze) {
    tableContainer = Node::Create("Table", maze);
    const auto add = [this](const Template& source, Vec3 position, Vec3 scale) {
      const Ref<Node> block = Instantiate(source, tableContainer);
      block->SetLocalPosition(position);
      block->SetLocalScale(scale);
    };
    add(floorUnitBlock, {0, -1.5f, 0}, {width, 2, height});
    for (const float side : {0.5f, -0.5f})
      add(wallUnitBlock, {side * (width + 1), -0.5f, 0}, {1, 2, height + 1});
    for (const float side : {0.5f, -0.5f})
      add(wallUnitBlock, {0, -0.5f, side * (height + 1)}, {width + 2, 2, 1});
  }

  void PlaceCamera(const Node& maze) {
    if (!mazeCamera) return Log::Info("Camera cant be positioned, it is not assigned.");
    const float farness = std::max((width + 1) / mazeMaxScale.x, (height + 1) / mazeMaxScale.y);
    mazeCamera->Owner().SetLocalPosition(Lerp(maze.LocalPosition(), mazeCameraDefaultPosition, farness));
  }
};

}  // namespace

class RollerSplatGameController : public ThreeDimWorldControllerBase, MazeBuilder {
  COMPONENT(RollerSplatGameController, ThreeDimWorldControllerBase)
  FIELDS(mazeCameraDefaultPosition, mazeMaxScale, mazeCamera, maze, wallUnitBlock, floorUnitBlock,
         tileUnitBlock, playerUnit, speed, map, growth, fewTiles, onRoll, onTilePainted, onStop,
         onFewTilesLeft)

  enum class RollerGameState { Idle, Rolling, Finalized };

  Ref<Node> maze;
  /// Cells per second.
  float speed = 10;
  /// What each tile adds to the ball's scale.
  float growth = 0;
  /// Where the ball may stand, as [x][y].
  std::vector<std::vector<bool>> roadMap;
  Cell currentLocation{0}, targetLocation{0};
  Vec3 realTargetLocation{0};
  /// In cells.
  float roadToGo = 0;
  char currentDirection = 'N';
  /// Its transitions, if it has any, play when the maze is clear.
  Ref<Node> playerInstance;
  std::map<std::pair<int, int>, Ref<Node>> tiles;
  int remainingTileCount = 0;
  RollerGameState currentGameState = RollerGameState::Idle;

  /// The scene's replies. The last is raised once, when a roll leaves some tiles but `fewTiles` at most.
  Event<> onRoll, onTilePainted, onStop, onFewTilesLeft;
  int fewTiles = 0;

  void OnStart() override {
    const Cell size(map.Size());
    roadMap.assign(size.x, std::vector<bool>(size.y));
    BuildMaze(*maze, [this](Element element, Cell cell, Node& block) {
      roadMap[cell.x][cell.y] = element != Element::Wall;
      if (element == Element::Tile) tiles[{cell.x, cell.y}] = block;
      if (element != Element::Player) return;
      playerInstance = block;
      currentLocation = cell;
    });
    remainingTileCount = static_cast<int>(tiles.size());
  }

  void OnFingerDown(Vec2) override {}
  void OnFingerUp() override {}
  void OnFingerDrag(Vec2) override {}
  void OnFingerTap(Vec2) override {}

  bool IsRoad(Cell cell) const {
    return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height && roadMap[cell.x][cell.y];
  }

  void OnFingerSwipe(char swipeDirection) override {
    const Cell step = StepOf(swipeDirection);
    if (currentGameState != RollerGameState::Idle || !playerInstance || step == Cell(0)) return;
    currentDirection = swipeDirection;
    targetLocation = currentLocation;
    while (IsRoad(targetLocation + step)) targetLocation += step;
    if (targetLocation == currentLocation) return;
    realTargetLocation = CentreOf(targetLocation);
    roadToGo = glm::distance(playerInstance->LocalPosition(), realTargetLocation);
    currentGameState = RollerGameState::Rolling;
    onRoll();
  }

  void OnUpdate() override {
    if (currentGameState != RollerGameState::Rolling) return;
    const float step = speed * Time::Delta();
    roadToGo -= step;
    const bool arrived = roadToGo <= 0.1f;
    if (arrived) roadToGo = 0;
    const Vec3 heading = Normalized(realTargetLocation - playerInstance->LocalPosition());
    playerInstance->SetLocalPosition(realTargetLocation - heading * roadToGo);
    const Vec3 axle = glm::cross(Vec3(0, 1, 0), heading);
    playerInstance->SetLocalRotation(
        glm::normalize(glm::angleAxis(step, axle) * playerInstance->LocalRotation()));
    // A long frame crosses several cells.
    while (glm::length(Vec2(targetLocation - currentLocation)) > std::trunc(roadToGo)) {
      currentLocation += StepOf(currentDirection);
      Paint(currentLocation);
    }
    if (arrived) EndRoll();
  }

  void Paint(Cell cell) {
    const auto tile = tiles.find({cell.x, cell.y});
    if (tile == tiles.end() || !tile->second->IsActiveSelf()) return;
    tile->second->SetActive(false);
    --remainingTileCount;
    playerInstance->SetLocalScale(playerInstance->LocalScale() + growth);
    onTilePainted();
  }

  void EndRoll() {
    currentGameState = remainingTileCount == 0 ? RollerGameState::Finalized : RollerGameState::Idle;
    onStop();
    if (remainingTileCount == 0) {
      Play(playerInstance);
      OnSuccessDelegate();
    } else if (remainingTileCount <= fewTiles) {
      fewTiles = 0;
      onFewTilesLeft();
    }
  }
};

/// Hides its node when the ball touches it. A tile that hides itself is not counted as painted, so this is
/// for the things that lie about in a maze.
class RollTileController : public Component {
  COMPONENT(RollTileController, Component)

  void OnTriggerEnter3D(Collider3D& other) override {
    if (other.Owner().HasTag("Player")) Owner().SetActive(false);
  }
};

/// Previews a map picture under its own node, without any play.
class MazeCreator : public Component, MazeBuilder {
  COMPONENT(MazeCreator, Component)
  FIELDS(generateNow, wallUnitBlock, floorUnitBlock, tileUnitBlock, playerUnit, mazeCamera, map,
         mazeCameraDefaultPosition, mazeMaxScale)

  bool generateNow = false;

  void OnUpdate() override {
    if (std::exchange(generateNow, false)) BuildMaze(Owner());
  }
};

/// Hosts a maze, and steers its ball with the swipes that a `FingerSwipe` reports.
class RollerSplatBaseCellManager : public ThreeDimWorldBaseCellManager {
  COMPONENT(RollerSplatBaseCellManager, ThreeDimWorldBaseCellManager)
  HANDLERS(OnFingerSwipe)

 public:
  virtual void OnFingerSwipe(const Finger& finger) {
    const char direction = SwipeListener::GetSwipeDirection(finger.Displacement());
    if (direction != 'U') worldController->OnFingerSwipe(direction);
  }

 private:
  void OnStart() override {
    Super::OnStart();
    m_patience.Begin();
  }

  PatientSwipes m_patience;
};

REGISTER(RollerSplatGameController)
REGISTER(RollTileController)
REGISTER(MazeCreator)
REGISTER(RollerSplatBaseCellManager)

}  // namespace mindloft
