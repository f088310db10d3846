/*
 * Feeds replies of the score server to the reader and compares the records that come out. A record
 * is rank, base64 name and score joined by hyphens and closed by a bar.
 */
#include "frontend/web/score_server.h"

#include <gtest/gtest.h>

namespace grimbolt {
namespace {

TEST(ScoreServer, ReadsTheSoundRecordsOfAnyReply) {
  const ScoreRecord ada{.rank = "1", .name = "Ada", .score = "900"};
  // A record without its closing bar is dropped, as it may have been cut short, and fields after
  // the third are ignored. A bad record is skipped alone, so the good one after it is still read.
  const std::pair<const char*, std::vector<ScoreRecord>> cases[] = {
      {"1-QWRh-900|2-w4dhxJ9yxLE=-80|3-Iw==-7|", {ada, {"2", "Çağrı", "80"}, {"3", "#", "7"}}},
      {"<html>No bars</html>", {}},
      {"1-QWRh-900|2-Qm9i-800", {ada}},
      {"|1-QWRh-900|||2-Qm9i-800", {ada}},
      {"7|7-Qm9i|1-QWRh-900|", {ada}},
      {"1-QWRh-900-and-more|", {ada}},
      {"2-Bob!-8|2-Qm9-8|2-Q===-8|2-Qg==Qg==-8|2-\xFF\xFE-8|1-QWRh-900|", {ada}},
      {"\n1-YQpi-9\n|", {{" 1", "a b", "9 "}}},
      // A name keeps only what a nickname may hold.
      {"1-4oCuZXZpbA==-9|2-w4figaZhxJ/igI9yxLE=-8|3-QWRh/w==-7|",
       {{"1", "evil", "9"}, {"2", "Çağrı", "8"}, {"3", "Ada", "7"}}},
      {"1-eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eA==-9|",
       {{"1", "xxxxxxxxxxxxxxxx", "9"}}},
  };
  for (const auto& [reply, records] : cases) EXPECT_EQ(read_score_records(reply), records) << reply;
}

}  // namespace
}  // namespace grimbolt
