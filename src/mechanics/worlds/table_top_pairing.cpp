// Pairs of things lie scattered on a table, seen from above, and are carried two by two into a box.

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/camera.h"
#include "mechanics/worlds/three_dim_world.h"

namespace mindloft {
namespace {

/// The tag of the items that a finger can pick.
constexpr std::string_view Pickable = "Target";

void Freeze(Node& item, Axes position, Axes rotation) {
  Rigidbody3D& body = *item.Get<Rigidbody3D>();
  body.freezePosition = position;
  body.freezeRotation = rotation;
}

void LetFall(Node& item) {
  Freeze(item, {}, {});
  item.Get<Rigidbody3D>()->useGravity = true;
}

void SetLocalX(Node& node, float x) { node.SetLocalPosition(Vec2(x, node.LocalPosition().y)); }

}  // namespace

class TableTopPairingGameController;

/// The box: it takes the carried item onto one of two trays, and has the pair judged when both are full.
class TableTopPairingTargetController : public Component {
  COMPONENT(TableTopPairingTargetController, Component)
  FIELDS(ItemCheckPositionIndicator, holdProcessDuration)

 public:
  /// The point between the trays.
  Ref<Node> ItemCheckPositionIndicator;
  Ref<Node> leftItem, rightItem;
  float holdProcessDuration = 0.5f;
  Ref<TableTopPairingGameController> GameController;

  static std::string GetItemName(int itemIndex, int itemCountOrder) {
    return "item_" + std::to_string(itemIndex) + "_" + std::to_string(itemCountOrder);
  }
  static bool IsInPair(std::string_view firstItemName, std::string_view secondItemName) {
    return firstItemName.substr(0, firstItemName.size() - 1) ==
           secondItemName.substr(0, secondItemName.size() - 1);
  }

  bool IsItemSelectedBefore(Ref<Node> item) const { return item == leftItem || item == rightItem; }
  bool NullifyItemIfExists(Ref<Node> item) {
    if (!IsItemSelectedBefore(item)) return false;
    (item == rightItem ? rightItem : leftItem) = {};
    return true;
  }

  void OnTriggerEnter3D(Collider3D& other) override;

 private:
  Routine HoldItem(bool isRight);
};

/// The table, on the root of its world together with the camera. Its local z points down at the table.
class TableTopPairingGameController : public ThreeDimWorldControllerBase {
  COMPONENT(TableTopPairingGameController, ThreeDimWorldControllerBase)
  FIELDS(TableTopTemplates, NoiseObjects, Target, LeftLid, RightLid, LiftPositionIndicator, AudioPlayer,
         OpeningClip, PickClip, AcceptClip, RejectClip, DoorOpeningClip, DoorClosingClip, LidOpeningDuration,
         distance, onPairAccepted)

 public:
  /// True when the box may keep the item; any but the carried one is thrown back.
  bool OnItemPlaced(Node& placedItem, bool isRightItem) {
    if (pickedObject.Get() == &placedItem) {
      pickedObject = {};
      return true;
    }
    RejectItem(placedItem, RandomSidewaysSpeed() * (isRightItem ? 1 : -1));
    return false;
  }

  /// The pair slides together and shrinks away while the lids are open.
  Routine AcceptSelection(Ref<Node> right, Ref<Node> left) {
    OpenLids();
    onPairAccepted();
    const Vec3 rightScale = right->LocalScale(), leftScale = left->LocalScale();
    const float rightX = right->LocalPosition().x, leftX = left->LocalPosition().x;
    bool sounded = false;
    for (float lerp = 0; lerp <= 1;) {
      lerp += Time::Delta() / LidOpeningDuration;
      const float sunk = std::clamp((lerp - 0.25f) * 2, 0.f, 1.f);
      if (sunk > 0 && !std::exchange(sounded, true)) PlayClip(AcceptClip, true);
      right->SetLocalScale(rightScale * (1 - sunk));
      left->SetLocalScale(leftScale * (1 - sunk));
      SetLocalX(*right, rightX - sunk);
      SetLocalX(*left, leftX + sunk);
      co_await NextFrame();
    }
    right->SetActive(false);
    left->SetActive(false);
    numberOfRemainingItems -= 2;
    if (numberOfRemainingItems == 0) OnSuccessDelegate();
  }

  void RejectSelection(Node& right, Node& left) {
    PlayClip(RejectClip, true);
    const float sideways = RandomSidewaysSpeed();
    RejectItem(right, sideways);
    RejectItem(left, -sideways);
    OnFailureDelegate();
  }

 private:
  enum class LidState { Closed, InMotion, Closing };

  /// One for each pair, with a rigid body and a collider on its root.
  std::vector<Template> TableTopTemplates;
  std::vector<Ref<Node>> NoiseObjects;
  Ref<Node> Target, LeftLid, RightLid;
  /// A carried item floats at its local z.
  Ref<Node> LiftPositionIndicator;
  Ref<AudioSource> AudioPlayer;
  AudioClip OpeningClip, PickClip, AcceptClip, RejectClip, DoorOpeningClip, DoorClosingClip;
  std::map<std::string, Ref<Node>> tableTopObjectInstances;
  Ref<Node> pickedObject;
  /// How far from the viewer a carried item is, as a share of the table's distance.
  float elevationCoefficient = 0.2f;
  Ref<Camera> cameraComponent;
  Ref<TableTopPairingTargetController> TargetController;
  /// The speeds of a throw along the scene's axes; x is the most that goes sideways.
  Vec3 rejectImpulseVector{3, 2, 9};
  int numberOfRemainingItems = 0;
  LidState currentLidState = LidState::Closed;
  Vec3 LeftLidInitPosition{0}, RightLidInitPosition{0};
  /// The seconds of one cycle of the lids, twice the way that each travels, and the time into the cycle.
  float LidOpeningDuration = 1, distance = 4.5f, t = 0;
  Event<> onPairAccepted;

  void OnStart() override {
    LeftLidInitPosition = LeftLid->LocalPosition();
    RightLidInitPosition = RightLid->LocalPosition();
    ViewportLimits = {5, 7.5f};
    TablePosition = {15, 0};
    cameraComponent = Get<Camera>();
    TargetController = Target->Get<TableTopPairingTargetController>();
    TargetController->GameController = this;
    ScatterItems();
    PlayClip(OpeningClip, true);
    elevationCoefficient = (LiftPositionIndicator->LocalPosition().z - TablePosition.y) / TableDepth();
  }

  float TableDepth() const { return TablePosition.x - TablePosition.y; }

  void ScatterItems() {
    constexpr float Spread = 0.4f;
    const Vec3 lowest(-Spread * ViewportLimits, TablePosition.x - Spread * TableDepth());
    const Vec3 highest(Spread * ViewportLimits, TablePosition.x);
    for (int pair = 0; pair < std::ssize(TableTopTemplates); ++pair) {
      for (const int copy : {1, 2}) {
        const Ref<Node> item = Instantiate(TableTopTemplates[pair], Owner());
        item->SetName(TableTopPairingTargetController::GetItemName(pair, copy));
        item->SetTag(Pickable);
        Vec3 place;
        for (const int axis : {0, 1, 2}) place[axis] = Random::Shared().Range(lowest[axis], highest[axis]);
        item->SetLocalPosition(place);
        tableTopObjectInstances[item->Name()] = item;
      }
    }
    numberOfRemainingItems = static_cast<int>(tableTopObjectInstances.size());
  }

  void OnFingerDown(Vec2 fingerPosition) override {
    Super::OnFingerDown(fingerPosition);
    if (!IsInputInsideLimits) return;
    DropPickedObject();
    PickItem();
  }

  void OnFingerDrag(Vec2 fingerPosition) override {
    if (!pickedObject) return;
    TranslateInput(fingerPosition);
    IsInputInsideLimits ? DragObject() : DropPickedObject();
  }

  void OnFingerUp() override {
    Super::OnFingerUp();
    DropPickedObject();
  }

  void OnFingerTap(Vec2) override {}

  Ref<Node> ItemUnderFinger() const {
    const Ray ray = cameraComponent->ViewportRay(ViewportTouchPosition);
    for (const Physics3D::Hit& hit :
         Physics3D::SphereCastAll(ray.origin, 0.5f, ray.direction, 2 * std::abs(TableDepth()))) {
      Node& node = hit.collider->Owner();
      if (node.HasTag(Pickable) && node.IsInside(Owner())) return node;
    }
    return {};
  }

  void PickItem() {
    const Ref<Node> item = ItemUnderFinger();
    if (!item) return;
    if (TargetController->IsItemSelectedBefore(item)) return RejectItem(*item, 0);
    pickedObject = item;
    PlayClip(PickClip, true);
    item->SetRotation(FromEuler({90, 0, 0}));
    item->SetLocalPosition(Vec3(Vec2(item->LocalPosition()), TableDepth() * elevationCoefficient));
    Rigidbody3D& body = *item->Get<Rigidbody3D>();
    body.useGravity = false;
    body.velocity = Vec3(0);
    // The scene's y is the table's depth.
    Freeze(*item, {.y = true}, Axes::All());
  }

  void DragObject() {
    pickedObject->SetLocalPosition(Vec3(TranslatedTouchPosition, TablePosition.x) * elevationCoefficient);
    pickedObject->Get<Rigidbody3D>()->velocity = Vec3(0);
  }

  void DropPickedObject() {
    if (!pickedObject) return;
    pickedObject->Get<Rigidbody3D>()->velocity = Vec3(0);
    LetFall(*std::exchange(pickedObject, {}));
  }

  float RandomSidewaysSpeed() const { return Random::Shared().Range(0.f, rejectImpulseVector.x); }

  void RejectItem(Node& item, float sidewaysSpeed) {
    TargetController->NullifyItemIfExists(item);
    item.SetTag(Pickable);
    LetFall(item);
    item.Get<Rigidbody3D>()->velocity += Vec3(sidewaysSpeed, rejectImpulseVector.y, rejectImpulseVector.z);
  }

  void OpenLids() {
    PlayClip(DoorOpeningClip, false);
    currentLidState = LidState::InMotion;
    t = (RightLid->LocalPosition().x - RightLidInitPosition.x) / distance * LidOpeningDuration;
  }

  /// The lids open in the first quarter of their cycle, and close in the last.
  void OnUpdate() override {
    if (currentLidState == LidState::Closed) return;
    t += Time::Delta();
    const float cycle = t / LidOpeningDuration;
    if (cycle > 0.75f && currentLidState == LidState::InMotion) {
      currentLidState = LidState::Closing;
      PlayClip(DoorClosingClip, false);
    }
    if (cycle > 1) currentLidState = LidState::Closed;
    const float offset = 2 * std::clamp(std::min(cycle, 1 - cycle), 0.f, 0.25f) * distance;
    SetLocalX(*RightLid, RightLidInitPosition.x + offset);
    SetLocalX(*LeftLid, LeftLidInitPosition.x - offset);
  }

  void PlayClip(const AudioClip& clip, bool isOnShot) {
    if (!clip) return;
    if (isOnShot) return AudioPlayer->PlayOneShot(clip);
    AudioPlayer->SetClip(clip);
    AudioPlayer->Play();
  }
};

void TableTopPairingTargetController::OnTriggerEnter3D(Collider3D& other) {
  Node& item = other.Owner();
  // An item that the box already has may graze the trigger again on its way to the tray.
  if (!item.HasTag(Pickable) || IsItemSelectedBefore(item)) return;
  const bool isRightItem = item.Position().x > Owner().Position().x;
  if (!GameController->OnItemPlaced(item, isRightItem)) return;
  const bool toRight = isRightItem ? !rightItem : static_cast<bool>(leftItem);
  (toRight ? rightItem : leftItem) = item;
  Run(HoldItem(toRight));
}

Routine TableTopPairingTargetController::HoldItem(bool isRight) {
  const Ref<Node> right = rightItem, left = leftItem, item = isRight ? right : left;
  const bool isLastItem = right && left;
  if (isLastItem) {
    // The trays are free for the next pair, and no finger can take this one from under the judge.
    rightItem = leftItem = {};
    right->SetTag("");
    left->SetTag("");
  }
  Freeze(*item, Axes::All(), Axes::All());
  const Vec3 start = item->Position();
  const Vec3 holdPoint = ItemCheckPositionIndicator->Position() + Vec3(isRight ? 1 : -1, 0, 0);
  for (float elapsed = 0; elapsed < holdProcessDuration;) {
    elapsed += Time::Delta();
    item->SetPosition(Lerp(start, holdPoint, std::min(elapsed / holdProcessDuration, 1.f)));
    co_await NextFrame();
    const bool thrownBack = item->HasTag(Pickable) && !IsItemSelectedBefore(item);
    if (thrownBack) co_return;
  }
  item->SetPosition(holdPoint);
  if (!isLastItem) co_return;
  if (IsInPair(right->Name(), left->Name())) {
    GameController->Run(GameController->AcceptSelection(right, left));
  } else {
    GameController->RejectSelection(*right, *left);
  }
}

REGISTER(TableTopPairingTargetController)
REGISTER(TableTopPairingGameController)

}  // namespace mindloft
