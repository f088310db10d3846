#include <fmt/core.h>

#include <exception>

#include "check_names/name_check.h"

int main(int count, char** arguments) try {
  if (count < 3) {
    fmt::print(stderr, "usage: check_names BAKED_FOLDER SOURCE_FOLDER...\n");
    return 1;
  }
  int status = 0;
  for (int folder = 2; folder < count; ++folder) {
    for (const std::string& fault : grimbolt::unknown_names(arguments[folder], arguments[1])) {
      fmt::print(stderr, "{}\n", fault);
      status = 1;
    }
  }
  return status;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
