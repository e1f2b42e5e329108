#include "mechanics/music_loan.h"

#include "app/settings.h"
#include "meta/settings_manager.h"

namespace mindloft {
namespace {

/// On a level: holds the music off while the level is enabled. Waiting for the level's destruction would be
/// too late, for the next level can start before that.
class MusicLoan : public Component {
 public:
  void OnEnable() override {
    m_silenced = Settings::Music();
    if (m_silenced) SettingsManager::Instance().MuteMusicIfPlaying();
  }

  void OnDisable() override {
    if (std::exchange(m_silenced, false)) SettingsManager::Instance().UnmuteMusicForLevel();
  }

 private:
  /// Whether this loan switched the music off.
  bool m_silenced = false;
};

}  // namespace

void SilenceMusic(BaseCellManager& level) {
  if (!level.isPhotoCopy) level.Owner().GetOrAdd<MusicLoan>();
}

void GiveMusicBack(BaseCellManager& level) {
  if (const Ref<MusicLoan> loan = level.Owner().Get<MusicLoan>()) {
    loan->OnDisable();
    loan->Destroy();
  }
}

}  // namespace mindloft
