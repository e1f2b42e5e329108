/*
 * Builds the strip of map pages around the player's level, keeps the buttons' locks in step with
 * the profile and moves the marker. Pages are made on demand by GetNextObject and kept in a pool;
 * a window of active ones slides over them as AddNewBgUp and AddNewBgDown are called. All buttons
 * ever built stay in one list, so locks can be refreshed on resting pages too. OnStart has to
 * measure the templates before the first page is laid out. MoveCharacterToNextPosition refreshes
 * the locks, then walks the marker, and its landing unlocks the level.
 */
#include "meta/map/map_road_controls.h"

#include <algorithm>

#include "app/profile_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/window.h"
#include "meta/map/camera_scroll_control.h"
#include "meta/map/map_level_controls.h"
#include "meta/map/map_page.h"
#include "services/addressable_extensions.h"
#include "services/audio_manager.h"

namespace mindloft {
namespace {

constexpr float FirstPageY = 5;
/// How near to the middle of the outermost page the camera may come, in pages.
constexpr float PageMargin = 0.75f;
/// Nearer to the camera than the buttons, so that it takes the tap.
constexpr float MarkerZ = -2;
// MapLevelControls waits 1.5 seconds from the start of the walk before it opens the next window,
// so a walk longer than that would still be under way.
constexpr float WalkSeconds = 1, HopHeight = 2, EffectSeconds = 2;

// Per-run storage for the static Instance(); a marker created later takes the place of the earlier
// one.
struct LoadedMarker {
  Ref<MapPointerControl> marker;
};

const UserProfile& User() { return ProfileManager::Instance().User(); }

Vec3 MarkerPlace(Vec3 button) { return {button.x, button.y + MapRoadControls::jumpValue, MarkerZ}; }

}  // namespace

REGISTER(MapPointerControl)
REGISTER(MapRoadControls)

MapPointerControl& MapPointerControl::Instance() { return *PerRun<LoadedMarker>().marker; }

void MapPointerControl::OnCreate() { PerRun<LoadedMarker>().marker = this; }

void MapPointerControl::OnStart() {
  SetCharacterImage();
  // The marker is placed on this level without a walk, so it counts as landed there.
  CurrentLevelIndex = User().LevelIndex;
}

void MapPointerControl::SetCharacterImage() {
  ProfileManager& profiles = ProfileManager::Instance();
  // Being logged in is not enough, since the photo may be absent; the level's character stands in
  // until there is one.
  if (profiles.IsFacebookLogin() && profiles.FacebookUser().userPhoto) {
    SetFacebookImage(profiles.FacebookUser().userPhoto);
  } else {
    spCharacter->SetSprite(MapLevelControls::Instance().GetCharacterSprite(User().LevelIndex));
  }
}

void MapPointerControl::SetFacebookImage(Sprite sprite) { spCharacter->SetSprite(std::move(sprite)); }

Sprite MapPointerControl::GetCurrentSprite() const { return spCharacter->sprite; }

void MapPointerControl::OnClick() {
  // During a walk this is already the level the marker is heading for.
  MapLevelControls::Instance().SetMapLevel(MapRoadControls::Instance().GetCurrentLevelNo());
}

// Registers now: once a level hides the map, the road could no longer be found.
void MapRoadControls::OnCreate() { Instance(); }

void MapRoadControls::OnStart() {
  // Comes before any page, because building a page moves its numbers onto this canvas.
  m_numberCanvas = Instantiate(numberCanvas, Owner());
  for (const Template& page : bgList) {
    const Ref<Node> sample = Instantiate(page, Owner());
    // One sample of each template is made just to count its buttons. It is never numbered, so its
    // buttons do not enter the road's list.
    m_buttonCounts.push_back(sample->Get<BgNumberControl>()->GetNumberCount());
    sample->SetActive(false);
    sample->Destroy();
  }
  baseNumberList = {1};
  InitBg();
  CheckOpenedLevels();
  // Has to follow CheckOpenedLevels, which locks the latest level along with those beyond it.
  UnlockLatesetLevel();
}

/// Lays out the pages around the profile's level, and puts the camera and the marker on it.
void MapRoadControls::InitBg() {
  currentLevelNo = User().LevelIndex;
  while (baseNumberList.back() <= currentLevelNo) AddNewBaseNumber();
  // The first page that begins beyond the level. If pages begin at 1, 21, 41 and 61, level 45
  // gives 3; its own page is 2, and laying out starts at 1, so one page lies below it. Near the
  // start of the road, page 0 is the lowest.
  const auto nextPage = std::ranges::upper_bound(baseNumberList, currentLevelNo) - baseNumberList.begin();
  numberCounter = std::max(0, static_cast<int>(nextPage) - 2);
  for (int i = 0; i < maxElemanOnList; ++i) AddNewBgUp();

  // Needs the pages laid out above; a button not yet built would give the origin.
  const Vec3 button = GetButtonPosition(currentLevelNo);
  cameraScrollControl->SetEnabled(true);
  cameraScrollControl->SetDefaultPosition(button);
  character->Owner().SetPosition(MarkerPlace(button));
  CharacterIdleMove();
  topObject->Owner().SetPosition(Vec3(0, topObjYPos, button.z));
}

void MapRoadControls::AddNewBaseNumber() {
  const size_t lastPage = baseNumberList.size() - 1;
  // The last page's first level plus its button count gives the next page's first level. With
  // templates of 20 and 15 buttons the pages begin at 1, 21, 36, 56.
  baseNumberList.push_back(baseNumberList.back() + m_buttonCounts[lastPage % m_buttonCounts.size()]);
}

BgNumberControl& MapRoadControls::GetNextObject(int index) {
  Ref<BgNumberControl>& page = bgImagePool[index];
  if (!page) {
    while (std::ssize(baseNumberList) <= index) AddNewBaseNumber();
    page = Instantiate(bgList[index % bgList.size()], Owner())->Get<BgNumberControl>();
    // Page 2 stands at 5 + 2 * 40.6 = 86.2. This must precede SetNumberPositions, which copies the
    // buttons' places to the numbers.
    page->Owner().SetPosition(Vec3(0, FirstPageY + stepPosValue * index, 0));
    page->SetBaseNumber(baseNumberList[index]);
    page->SetNumberPositions();
  }
  page->Owner().SetActive(true);
  // The player may have reached a character while the page rested. Button locks need no such
  // refresh, as CheckOpenedLevels covers resting pages.
  page->RefreshCharacters();
  return *page;
}

void MapRoadControls::AddNewBgUp() { UpdateListandPositions(numberCounter++, true); }

bool MapRoadControls::AddNewBgDown() {
  // With four active pages and a counter of 5, pages 1 to 4 are active: the counter drops to 4 and
  // page 0 comes in. At 4, page 0 is already there.
  if (numberCounter <= maxElemanOnList) return false;
  UpdateListandPositions(--numberCounter - maxElemanOnList, false);
  return true;
}

void MapRoadControls::UpdateListandPositions(int index, bool isUp) {
  numberBgList.insert(isUp ? numberBgList.end() : numberBgList.begin(), GetNextObject(index));
  // While the first pages are being laid out the list is still short and nothing is dropped.
  // Later, each new page pushes out the one at the other end, which stays in the pool.
  if (std::ssize(numberBgList) > maxElemanOnList) {
    const auto farthest = isUp ? numberBgList.begin() : numberBgList.end() - 1;
    (*farthest)->Owner().SetActive(false);
    numberBgList.erase(farthest);
  }
  UpdateThresholds();
}

void MapRoadControls::UpdateThresholds() {
  // With pages 1 to 4 active, at y 45.6 to 167.4, the thresholds are 136.95 above and 76.05 below.
  m_upThreshold = numberBgList.back()->Owner().Position().y - PageMargin * stepPosValue;
  m_downThreshold = numberBgList.front()->Owner().Position().y + PageMargin * stepPosValue;
  // True only with page 0 at the bottom, where the sum is 35.45; no page lies further down to ask
  // for.
  if (m_downThreshold < stepPosValue) m_downThreshold = 0;
}

void MapRoadControls::CheckToAddNumberButton(NumberButtonControls& button) {
  numberButtonList[button.ButtonNumber()] = button;
  ShowLock(button);
  // ShowLock has just locked the latest level as well, so it is opened again here.
  if (button.ButtonNumber() == GetUserCurrentLevel()) button.UnlockLevel();
}

Ref<NumberButtonControls> MapRoadControls::GetNumberButton(int number) const {
  const auto found = numberButtonList.find(number);
  return found == numberButtonList.end() ? nullptr : found->second;
}

Vec3 MapRoadControls::GetButtonPosition(int number) const {
  const Ref<NumberButtonControls> button = GetNumberButton(number);
  return button ? button->Owner().Position() : Vec3(0);
}

void MapRoadControls::ShowLock(NumberButtonControls& button) const {
  // The latest level itself falls into the lock branch; whether it opens is left to the callers.
  if (button.ButtonNumber() < GetUserCurrentLevel()) {
    button.UnlockLevel();
  } else {
    button.LockLevel();
  }
}

void MapRoadControls::CheckOpenedLevels() {
  for (const auto& [number, button] : numberButtonList) ShowLock(*button);
  for (const Ref<BgNumberControl>& page : numberBgList) page->RefreshCharacters();
}

void MapRoadControls::UnlockLatesetLevel() {
  if (const Ref<NumberButtonControls> button = GetNumberButton(GetUserCurrentLevel())) button->UnlockLevel();
}

void MapRoadControls::CheckToLockLatesetLevel() {
  // If the marker stood on 7 and both the profile's level and the opened level are now 8, button 8
  // stays locked until the landing. This relies on currentLevelNo still being the old level.
  if (User().LevelIndex != User().OpenedLevel || currentLevelNo == User().LevelIndex) UnlockLatesetLevel();
}

int MapRoadControls::GetUserCurrentLevel() const { return User().OpenedLevel; }

void MapRoadControls::MoveCharacterToNextPosition(bool levelStartMove, bool playFirstTime) {
  const int level = User().LevelIndex;
  // CurrentLevelIndex is where the marker last landed, while currentLevelNo may already name the
  // goal of a walk.
  if (!playFirstTime && character->CurrentLevelIndex == level) {
    UnlockLatesetLevel();
    return;
  }
  CheckOpenedLevels();
  CheckToLockLatesetLevel();
  if (currentLevelNo == level) return;

  currentLevelNo = level;
  const Ref<NumberButtonControls> button = GetNumberButton(level);
  if (!button) return;
  cameraScrollControl->SetCameraPosition(button->Owner().Position(), true);
  if (!levelStartMove) {
    // Taps on level buttons are ignored until MoveandUnlockLevel turns them on again at the
    // landing.
    m_buttonsEnabled = false;
    AudioManager::Instance().PlaySFX(characterMoveClip, false);
  }
  // Decided before the walk, because the landing unlocks the button. After a level, a button still
  // locked here is a newly reached one; a return to an older level finds it open and gets no
  // effect.
  const bool celebrate =
      playFirstTime ? !button->IsPassed() : button->IsPassed() && level == User().OpenedLevel;
  const Vec2 place = Owner().ToLocal(MarkerPlace(button->Owner().Position()));
  // Ends the bob or an earlier walk, which would otherwise move the marker at the same time as the
  // jump.
  m_motion.Kill();
  m_motion = Animate(this).Jump(character->Owner(), place, HopHeight, 2, WalkSeconds).OnComplete([=, this] {
    MoveandUnlockLevel(*button);
    if (celebrate) PassedLevelAnim(level);
    UnlockLatesetLevel();
  });
}

void MapRoadControls::MoveandUnlockLevel(NumberButtonControls& button) {
  CharacterIdleMove();
  button.UnlockLevel();
  m_buttonsEnabled = true;
  character->SetCharacterImage();
  // From now on a move at the start of this same level ends early.
  character->CurrentLevelIndex = button.ButtonNumber();
}

// Call it only with the marker at rest in its place: the bob is relative to that place, and the
// camera takes its threshold from the marker's height.
void MapRoadControls::CharacterIdleMove() {
  m_motion = Animate(this).MoveBy(character->Owner(), {0, 1}, 1).Loop(Animation::Forever, LoopType::Yoyo);
  cameraScrollControl->SetChracterThreshold(character->Owner().Position().y);
}

void MapRoadControls::SetCameraPositionToCharacter() {
  cameraScrollControl->TweenCameraToPosition(character->Owner().Position().y);
}

void MapRoadControls::PassedLevelAnim(int levelNo) {
  if (levelNo <= 0) return;
  const Ref<Node> effect = Instantiate(nextLevelEffect, Owner());
  effect->SetPosition(GetButtonPosition(levelNo));
  AddressableExtensions::ReleaseWithDelay(effect, EffectSeconds);
}

}  // namespace mindloft
