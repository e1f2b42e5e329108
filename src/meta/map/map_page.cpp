/*
 * Gives a map page its level numbers and characters and turns taps on them into calls to
 * MapLevelControls. The road places a new page, then calls SetBaseNumber, which numbers each
 * button and registers it with the road, and then SetNumberPositions, which moves the numbers to
 * the shared canvas. The road decides which buttons are locked, while the solved look and the
 * reached characters are read from the profile at each refresh.
 */
#include "meta/map/map_page.h"

#include <algorithm>

#include "app/profile_manager.h"
#include "app/util/utility_extensions.h"
#include "engine/animation/transition_set.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "meta/map/map_level_controls.h"
#include "meta/map/map_road_controls.h"

namespace mindloft {

REGISTER(MapButtonClickManager)
REGISTER(NumberButtonControls)
REGISTER(MapCharacterConrols)
REGISTER(BgNumberControl)

void NumberButtonControls::SetButtonNumber(int number) {
  buttonNumber = number;
  const std::string digits = std::to_string(number);
  Owner().SetName("Level" + digits);
  numberText->SetText(digits);
  numberText->Owner().SetName(digits);
  // Only ever switches the glow on, which is enough because the road numbers a page once, when it
  // builds it.
  if (number % MapLevelControls::LevelsPerCharacter == 0) glowEffect->SetActive(true);
  episodeMark->SetActive(MapLevelControls::EpisodeAt(number) != 0);
}

void NumberButtonControls::ShowLock(bool locked) {
  m_unlocked = !locked;
  const std::vector<Level>& passed = ProfileManager::Instance().User().PassedLevels;
  // Looked up anew at each call, so locking or unlocking a button again also brings its solved
  // look up to date. A locked button shows the locked face even if its level is solved.
  const bool solved = std::ranges::find(passed, buttonNumber, &Level::LN) != passed.end();
  lockedLevel->SetActive(locked);
  unsolvedLevel->SetActive(!locked && !solved);
  numberText->SetColor(locked ? lockedColor : solved ? solvedColor : unsolvedColor);
}

void NumberButtonControls::SetNumberParent(Node& numberCanvas) {
  Node& number = numberText->Owner();
  // Taken from where the button stands now. The number does not follow the page afterwards, so the
  // page must already be in its place on the strip.
  number.SetPosition(Owner().Position() + Vec3(0.25f, -0.45f, 0));
  number.SetParent(numberCanvas);
}

void NumberButtonControls::OnClick() {
  UtilityExtensions::Print(this, std::to_string(buttonNumber) + ". Level");
  const MapRoadControls& road = MapRoadControls::Instance();
  if (!road.IsEnableButton()) return;
  // Compares with the profile rather than with the face shown; the latest open level itself may be
  // entered.
  if (buttonNumber > road.GetUserCurrentLevel()) {
    lockedLevelTransitions->Play();
    return;
  }
  Run(C_SetMapLevel());
  unlockedLevelTransitions->Play();
}

Routine NumberButtonControls::C_SetMapLevel() {
  // Gives the tap transitions a moment to show before the window opens.
  co_await Seconds(0.1f);
  MapLevelControls::Instance().SetMapLevel(buttonNumber);
}

// The number lives on the shared canvas, yet comes and goes with its page.
void NumberButtonControls::OnEnable() { numberText->SetEnabled(true); }

void NumberButtonControls::OnDisable() {
  // The number is not below the button in the tree, so it may already be gone when the map is
  // taken down.
  if (numberText) numberText->SetEnabled(false);
}

void MapCharacterConrols::SetInfoCardIndex(int index) {
  const MapLevelControls& map = MapLevelControls::Instance();
  infoCardIndex = index;
  Owner().SetName("Character" + std::to_string(index));
  Owner().SetActive(index < map.CharacterCount());
  // Leaves before asking for a sprite: for an index past the last character, GetCharacterSprite
  // would hand out a random one.
  if (!Owner().IsActiveSelf()) return;
  // The first level of that character: index 2 gives level 11, which leads back to sprite 2.
  figure->SetSprite(map.GetCharacterSprite(index * MapLevelControls::LevelsPerCharacter + 1));
  Refresh();
}

void MapCharacterConrols::Refresh() {
  const bool reached = MapLevelControls::Instance().IsCharacterReached(infoCardIndex);
  figure->SetColor(reached ? Color{} : shadowColor);
  unknownMark->SetActive(!reached);
  knownMark->SetActive(reached);
}

void MapCharacterConrols::OnClick() {
  tapTransitions->Play();
  MapLevelControls::Instance().OpenQuickInfoCard(infoCardIndex);
}

void BgNumberControl::OnCreate() {
  // Collected at creation, because the road asks for the button count right after instantiating a
  // page.
  numberButtons = Owner().GetAllInChildren<NumberButtonControls>();
  m_characters = Owner().GetAllInChildren<MapCharacterConrols>();
}

void BgNumberControl::SetBaseNumber(int first) {
  baseNumber = first;
  int number = first;
  for (const Ref<NumberButtonControls>& button : numberButtons) {
    button->SetButtonNumber(number++);
    // Comes after numbering, as the road files the button under its number.
    MapRoadControls::Instance().CheckToAddNumberButton(*button);
  }
  // A page that begins at level 21 starts with character 20 / 5 = 4; its further figures take the
  // next ones in order.
  int character = (first - 1) / MapLevelControls::LevelsPerCharacter;
  for (const Ref<MapCharacterConrols>& figure : m_characters) figure->SetInfoCardIndex(character++);
}

void BgNumberControl::SetNumberPositions() {
  Node& canvas = MapRoadControls::Instance().GetNumberCanvas();
  for (const Ref<NumberButtonControls>& button : numberButtons) button->SetNumberParent(canvas);
}

void BgNumberControl::RefreshCharacters() {
  for (const Ref<MapCharacterConrols>& figure : m_characters) figure->Refresh();
}

}  // namespace mindloft
