/*
 * Builds the two requests of the score table and turns the reply into records. Both requests go
 * through `post`, which sends the nickname and the check number along with the one field that
 * differs.
 */
#include "frontend/web/score_server.h"

#include "data/nickname.h"
#include "data/settings.h"
#include "runtime/core/strings.h"

namespace grimbolt {
namespace {

RequestId post(Http& http, const Settings& settings, const char* path, std::string_view nickname,
               const FormField& subject) {
  return http.post(settings.score_server + path,
                   {{.name = "name", .value = to_base64(nickname)},
                    subject,
                    {.name = "hash", .value = std::to_string(settings.score_check_number)}});
}

}  // namespace

RequestId get_scores(Http& http, const Settings& settings, std::string_view nickname, int lines) {
  return post(http, settings, "/OnlineHighscores/display.php", nickname,
              {.name = "no_lines", .value = std::to_string(lines)});
}

void send_score(Http& http, const Settings& settings, std::string_view nickname, int score) {
  post(http, settings, "/OnlineHighscores/addscore.php", nickname,
       {.name = "score", .value = std::to_string(score)});
}

bool is_failure(std::string_view reply) { return reply.empty() || reply == "IOException"; }

std::vector<ScoreRecord> read_score_records(std::string_view reply) {
  enum Field { rank, name, score, field_count };

  std::vector<std::string_view> pieces = string_split('|', reply);
  pieces.pop_back();  // What follows the last bar is no record.

  std::vector<ScoreRecord> records;
  for (const std::string_view piece : pieces) {
    const std::vector<std::string_view> fields = string_split('-', piece);
    // A piece such as `1-QWRh-50` gives rank 1, name Ada and score 50. Fields beyond the third are
    // ignored.
    if (fields.size() < field_count) continue;
    // Standard Base64 uses neither the bar nor the hyphen, so a name that contains them cannot
    // upset the splitting. A name that does not decode costs only its own record.
    const std::optional<std::string> nickname = from_base64(fields[name]);
    if (!nickname) continue;
    records.push_back({.rank = on_one_line(fields[rank]),
                       .name = as_nickname(on_one_line(*nickname)),
                       .score = on_one_line(fields[score])});
  }
  return records;
}

}  // namespace grimbolt
