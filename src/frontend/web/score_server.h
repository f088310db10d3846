#pragma once

// The client's side of the web high-score table: its two requests, and the reading of its reply.

#include <string>
#include <string_view>
#include <vector>

#include "runtime/services/http.h"

namespace grimbolt {

struct Settings;

/// Asks for the top of the table.
RequestId get_scores(Http& http, const Settings& settings, std::string_view nickname, int lines);
/// Submits a score. Nothing waits for the reply.
void send_score(Http& http, const Settings& settings, std::string_view nickname, int score);

/// A line of the table. The rank and the score are shown as the server wrote them.
struct ScoreRecord {
  std::string rank;
  std::string name;
  std::string score;

  bool operator==(const ScoreRecord&) const = default;
};

/// Whether a completed reply is one of the two by which the server says that it failed.
bool is_failure(std::string_view reply);

/// Reads `rank-name-score|`, any number of times over, the name in Base64. A record that is not of
/// that form is skipped, and a name keeps only what a nickname may hold.
std::vector<ScoreRecord> read_score_records(std::string_view reply);

}  // namespace grimbolt
