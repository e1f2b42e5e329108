#pragma once

/// The advertisement placements of the publisher's platform layer.
namespace mindloft::DataConfig {

// Rewarded.
inline constexpr char buff_zeze[] = "buff_zeze";              ///< The level screen's coin button.
inline constexpr char fast_zeze[] = "fast_zeze";              ///< The win panel's gift.
inline constexpr char dj_zeze[] = "dj_zeze";                  ///< The win panel's gift at higher levels.
inline constexpr char add_energy_zeze[] = "add_energy_zeze";  ///< A spin of the lucky wheel.
inline constexpr char level_up_zeze[] = "level_up_zeze";      ///< The side hint button.
inline constexpr char mission_zeze[] = "mission_zeze";        ///< Coins for a skip that cannot be paid.
inline constexpr char gold_zeze[] = "gold_zeze";              ///< Coins for a hint that cannot be paid.
inline constexpr char rotary_zeze[] = "rotary_zeze";          ///< Doubles the wheel's reward.
inline constexpr char gift_zeze[] = "gift_zeze";              ///< The coin-gift panel.
inline constexpr char home_zeze[] = "home_zeze";              ///< Doubles the daily reward box.

// Interstitial.
inline constexpr char level_win[] = "level_win";        ///< After Next on the win panel.
inline constexpr char game_out[] = "game_out";          ///< On leaving a level for the map.
inline constexpr char restart_game[] = "restart_game";  ///< On the map.

// Shown beside the game.
inline constexpr char banner[] = "banner";
inline constexpr char load_msg[] = "load_msg";  ///< The native advertisement.

/// The toast for a placement that is not ready.
inline constexpr char AdNotReadyToast[] = "抱歉，广告加载失败~";

}  // namespace mindloft::DataConfig
