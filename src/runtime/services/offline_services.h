/*
 * Keeps the device's services in memory for tests: calls land in public fields, as a list entry,
 * an overwritten value or a higher count, and the test reads them there. The last struct owns one
 * of each and hands out references to them, so whatever the program does through that bundle shows
 * in the fields at once. Answers go the other way, through the notice queue: the test fills it and
 * collect_notices empties it.
 */
#pragma once

// Services that reach nothing outside the program, for tools and tests. They keep what they are
// asked in public fields, and answer nothing by themselves: post a notice to play the device.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/services/services.h"

namespace grimbolt {

struct OfflineAdverts final : Adverts {
  void initialise_unit(std::string_view unit) override { units.emplace_back(unit); }
  void initialise_video(std::string_view game_id) override { video_game_id = game_id; }
  Vec2 display_size() const override { return display; }
  void add_banner(const Banner& added) override { banner = added; }
  void move_banner(Vec2 to) override {
    // Without a banner there is nothing to move, and writing through an empty optional would be
    // undefined behaviour.
    if (banner) banner->at = to;
  }
  void remove_banner() override { banner.reset(); }
  // Loading only counts. It leaves has_interstitial alone, so a test that wants one to be ready
  // sets that field itself.
  void load_interstitial() override { ++interstitials_loaded; }
  bool interstitial_ready() const override { return has_interstitial; }
  void show_interstitial() override { ++interstitials_shown; }
  void show_video() override { ++videos_shown; }

  Vec2 display{view.width(), view.height()};
  bool has_interstitial = false;

  std::vector<std::string> units;
  std::string video_game_id;
  std::optional<Banner> banner;
  int interstitials_loaded = 0;
  int interstitials_shown = 0;
  int videos_shown = 0;
};

struct OfflineAchievements final : AchievementService {
  bool available() const override { return is_available; }
  void log_in() override { logged_in = true; }
  void post_achievement(std::string_view id) override { posted.emplace_back(id); }
  // Keeps the score but not the leaderboard that it was meant for.
  void post_score(std::string_view /*leaderboard*/, int score) override { scores.push_back(score); }
  void show_achievements() override { ++achievement_views; }
  void show_leaderboards() override { ++leaderboard_views; }

  bool is_available = true;

  bool logged_in = false;
  std::vector<std::string> posted;
  std::vector<int> scores;
  int achievement_views = 0;
  int leaderboard_views = 0;
};

struct OfflineHttp final : Http {
  struct Request {
    std::string url;
    Form form;
  };

  // The id is the length of the list after the push, so request n stands at index n - 1: the third
  // post returns 3 and is requests[2]. Removing entries would make later ids repeat earlier ones.
  RequestId post(std::string_view url, const Form& form) override {
    requests.push_back({std::string(url), form});
    return static_cast<RequestId>(requests.size());
  }
  void poll() override {}

  std::vector<Request> requests;  ///< The first has the id 1.
};

struct OfflineTextInput final : TextInput {
  void ask(const TextPrompt& prompt) override { prompts.push_back(prompt); }

  std::vector<TextPrompt> prompts;
};

/// A clock that stands still until it is moved.
class OfflineCalendar final : public Calendar {
 public:
  OfflineCalendar() { set({.year = 2025}); }

  DateTime now() const override;
  long long seconds_since(const DateTime& moment) const override;

  void set(const DateTime& moment);
  void advance(long long seconds) { epoch_seconds_ += seconds; }

 private:
  // The clock's whole state, which advance shifts by plain addition; a negative step moves it
  // back.
  long long epoch_seconds_ = 0;
};

struct MemoryStorage final : Storage {
  bool exists(std::string_view name) const override { return files.contains(name); }
  std::optional<std::string> read(std::string_view name) const override;
  void write(std::string_view name, std::string_view contents) override;
  void back_up(std::string_view name, std::string_view backup_name) override;

  // The transparent std::less<> lets contains take a string_view without building a std::string
  // first.
  std::map<std::string, std::string, std::less<>> files;
};

struct OfflineServices {
  // The result holds references into this object, which therefore has to outlive it.
  Services services() {
    return {adverts, achievements, http, text_input, calendar, storage, notices};
  }

  OfflineAdverts adverts;
  OfflineAchievements achievements;
  OfflineHttp http;
  OfflineTextInput text_input;
  OfflineCalendar calendar;
  MemoryStorage storage;
  NoticeQueue notices;
};

}  // namespace grimbolt
