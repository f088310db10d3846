#pragma once

#include <map>
#include <string>

namespace grimbolt {

/// The identifiers under which the game is known to the device's services, from `settings.toml`.
struct Settings {
  static Settings load(const std::string& asset_folder);

  std::string strip_banner_unit;  ///< Advert unit 1: the banner of the levels and most screens.
  std::string box_banner_unit;    ///< Advert unit 2: the banner beside the level-failed panel.
  std::string spare_unit;         ///< Advert unit 3, which is only initialised.
  std::string video_game_id;

  std::string score_server;  ///< Its scheme and host.
  int score_check_number = 0;

  std::string leaderboard;
  std::map<std::string, std::string> achievement_ids;  ///< By key; see `achievement_keys`.
};

}  // namespace grimbolt
