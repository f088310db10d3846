/*
 * Reads settings.toml into a Settings value: single identifiers go straight into its fields, the
 * achievement ones into a map.
 */
#include "data/settings.h"

#include "data/achievements.h"
#include "runtime/core/document.h"

namespace grimbolt {

Settings Settings::load(const std::string& asset_folder) {
  const Node file = Node::load(asset_folder + "/settings.toml");
  const Node adverts = file["adverts"];
  const Node web_scores = file["web_scores"];
  Settings settings{
      .strip_banner_unit = adverts["strip_banner_unit"].text(),
      .box_banner_unit = adverts["box_banner_unit"].text(),
      .spare_unit = adverts["spare_unit"].text(),
      .video_game_id = adverts["video_game_id"].text(),
      .score_server = web_scores["server"].text(),
      .score_check_number = web_scores["check_number"].integer(),
      .leaderboard = file["leaderboard"]["id"].text(),
  };
  const Node ids = file["achievements"];
  // The game's own keys drive this loop, so each of them gets an entry, and a key that stands only
  // in the file is not looked up.
  for (const std::string& key : achievement_keys()) settings.achievement_ids[key] = ids[key].text();
  return settings;
}

}  // namespace grimbolt
