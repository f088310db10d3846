#include "runtime/platform/file_storage.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace grimbolt {
namespace {

namespace fs = std::filesystem;

/// Throws what the system call that has just failed left in `errno`.
void require(bool succeeded) {
  if (!succeeded) throw std::system_error(errno, std::generic_category());
}

/// Closes the descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }

  int number() const { return number_; }

 private:
  int number_;
};

/// A draft's name is the file's with this after it, and six letters that make it unique.
constexpr std::string_view draft_mark = ".draft-";
constexpr std::string_view unique_letters = "XXXXXX";

bool is_draft(const fs::path& path) {
  const std::string name = path.filename().string();
  const std::size_t mark = name.rfind(draft_mark);
  return mark != std::string::npos &&
         name.size() == mark + draft_mark.size() + unique_letters.size();
}

/// Creates a new file beside `path`, under a name of its own, and returns its name once the
/// contents are on the disk. Whatever another program has put beside the file, a link above all,
/// is neither opened nor replaced.
fs::path write_draft(const fs::path& path, std::string_view contents) {
  std::string name = path.string();
  name.append(draft_mark).append(unique_letters);
  // The name is unique, and the file is created by this call or not at all.
  const Descriptor file(mkostemp(name.data(), O_CLOEXEC | O_NOFOLLOW));
  require(file.number() >= 0);
  const fs::path draft = name;
  try {
    for (std::string_view left = contents; !left.empty();) {
      const ssize_t written = ::write(file.number(), left.data(), left.size());
      if (written < 0 && errno == EINTR) continue;
      require(written > 0);
      left.remove_prefix(static_cast<std::size_t>(written));
    }
    require(fsync(file.number()) == 0);
  } catch (const std::system_error&) {
    std::error_code ignored;
    fs::remove(draft, ignored);
    throw;
  }
  return draft;
}

/// Makes a rename outlast a power cut. Not every file system can, and the file is whole either way.
void sync_folder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

void report(const fs::path& path, const std::error_code& error) {
  // Not fmt::print, which throws if standard error lies on the same full disk.
  std::fputs(fmt::format("Could not write {}: {}\n", path.string(), error.message()).c_str(),
             stderr);
}

}  // namespace

FileStorage::FileStorage(fs::path folder) : folder_(std::move(folder)) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
    if (is_draft(entry.path())) fs::remove(entry.path(), error);
  }
}

bool FileStorage::exists(std::string_view name) const {
  std::error_code ignored;
  return unwritten_.contains(name) || fs::exists(folder_ / name, ignored);
}

std::optional<std::string> FileStorage::read(std::string_view name) const {
  if (const auto held = unwritten_.find(name); held != unwritten_.end()) return held->second;

  std::error_code error;
  const std::uintmax_t size = fs::file_size(folder_ / name, error);
  if (error || size > most_bytes) return std::nullopt;
  std::string contents(size, '\0');
  std::ifstream file(folder_ / name, std::ios::binary);
  if (!file.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return contents;
}

void FileStorage::write(std::string_view name, std::string_view contents) {
  const fs::path path = folder_ / name;
  try {
    fs::create_directories(folder_);
    const fs::path draft = write_draft(path, contents);
    std::error_code error;
    fs::rename(draft, path, error);
    if (error) {
      std::error_code ignored;
      fs::remove(draft, ignored);
      throw std::system_error(error);
    }
    sync_folder(folder_);
    unwritten_.erase(std::string(name));
  } catch (const std::system_error& failure) {
    report(path, failure.code());
    unwritten_[std::string(name)] = contents;
  }
}

void FileStorage::back_up(std::string_view name, std::string_view backup_name) {
  if (const auto contents = read(name)) return write(backup_name, *contents);

  // What cannot be read, or not at once, cannot be copied, but it can be moved out of harm's way.
  std::error_code error;
  fs::rename(folder_ / name, folder_ / backup_name, error);
  if (error) report(folder_ / backup_name, error);
}

fs::path user_data_folder(std::string_view name) {
  const auto folder_in = [](const char* variable) {
    // NOLINTNEXTLINE(concurrency-mt-unsafe): the game never changes its environment.
    const char* value = std::getenv(variable);
    return fs::path(value != nullptr ? value : "");
  };
  const fs::path chosen = folder_in("XDG_DATA_HOME");
  return (chosen.empty() ? folder_in("HOME") / ".local/share" : chosen) / name;
}

}  // namespace grimbolt
