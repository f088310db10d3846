#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace grimbolt {

/// A missing or malformed asset. Every program prints it as it is and exits with status 1.
class AssetError : public std::runtime_error {
 public:
  AssetError(std::string_view file, std::string_view problem)
      : std::runtime_error(std::string(file).append(": ").append(problem)) {}
  AssetError(std::string_view file, int line, std::string_view problem)
      : AssetError(std::string(file).append(":").append(std::to_string(line)), problem) {}
};

}  // namespace grimbolt
