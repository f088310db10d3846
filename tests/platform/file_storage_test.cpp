#include "runtime/platform/file_storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "frontend/progress/save_file.h"
#include "support/scratch_folder.h"

namespace grimbolt {
namespace {

namespace fs = std::filesystem;

/// The process's resident memory in kilobytes, from the line of its status that begins so.
long resident_kilobytes(std::string_view line) {
  std::ifstream status("/proc/self/status");
  for (std::string text; std::getline(status, text);) {
    if (text.starts_with(line)) return std::stol(text.substr(line.size()));
  }
  return -1;
}

/// So that the peak of resident memory is where it stands now.
bool forget_the_peak() { return static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5"); }

struct FileStorageTest : testing::Test {
  FileStorageTest() { save.set_level(10); }
  ~FileStorageTest() override { fs::permissions(folder, fs::perms::owner_all); }

  /// What the next run of the game would find.
  Globals on_disk() const {
    FileStorage other(folder);
    Globals found;
    SaveFile(other, found).load();
    return found;
  }

  const ScratchFolder scratch;
  const fs::path folder = scratch.path() / "grimbolt";
  FileStorage storage{folder};
  Globals globals;
  SaveFile save{storage, globals};
};

TEST_F(FileStorageTest, KillsWhileSavingLeaveTheOldFileOrTheNewOne) {
  const std::optional<std::string> old_file = storage.read(save_file_name);
  save.set_level(11);
  const std::optional<std::string> new_file = storage.read(save_file_name);

  std::mt19937 random(1);
  for (int kills = 0; kills < 200; ++kills) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      for (int turn = 0;; turn = 1 - turn) save.set_level(10 + turn);
    }

    std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    ASSERT_THAT(storage.read(save_file_name), testing::AnyOf(old_file, new_file));
  }

  // The next run clears away the drafts that the kills left.
  const FileStorage next_run(folder);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(FileStorageTest, AFullDiskIsReportedAndProgressIsSavedOnceThereIsRoom) {
  // A cap on the size of the files that the process writes fails each write as a full disk does.
  const auto set_room = [](rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(1);
  };
  const auto save_on_a_full_disk = [&] {
    std::signal(SIGXFSZ, SIG_IGN);
    // Standard error lies on the full disk as well, so the report is read from a pipe.
    std::array<int, 2> pipe_ends{};
    if (pipe(pipe_ends.data()) != 0 || dup2(pipe_ends[1], STDERR_FILENO) < 0) _exit(1);
    set_room(0);
    save.set_level(11);
    std::string reported(256, '\0');
    reported.resize(std::max<ssize_t>(read(pipe_ends[0], reported.data(), reported.size()), 0));
    if (!reported.starts_with("Could not write") || on_disk().level != 10) _exit(2);

    set_room(RLIM_INFINITY);
    save.set_option(Option::blood, true);
    _exit(on_disk() == Globals{.blood = true, .level = 11} ? 0 : 3);
  };

  EXPECT_EXIT(save_on_a_full_disk(), testing::ExitedWithCode(0), "");
}

TEST_F(FileStorageTest, ALinkPlantedAtTheDraftsNameIsNotWrittenThrough) {
  const fs::path victim = scratch.write("victim", "precious");
  fs::create_symlink(victim, folder / "GBSave.sav.tmp");

  save.set_level(11);
  EXPECT_EQ(on_disk().level, 11);
  EXPECT_EQ(FileStorage(scratch.path()).read("victim"), "precious");
  EXPECT_TRUE(fs::is_symlink(folder / "GBSave.sav.tmp"));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / save_file_name)));
  // No draft is left behind beside the two.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST_F(FileStorageTest, AHugeFileIsSetAsideWholeAndNothingOfItIsReadOrKept) {
  constexpr std::uintmax_t huge = 20 << 20;
  constexpr long most_grown_kilobytes = 2048;
  std::ofstream(folder / save_file_name) << "[Options]\nLevel=30\nNickName=Ada\n";
  fs::resize_file(folder / save_file_name, huge);  // With zeros, which take no room on the disk.
  const fs::path elsewhere = scratch.path() / "first run";
  FileStorage fresh(elsewhere);
  Globals first_run;
  SaveFile(fresh, first_run).load();

  ASSERT_TRUE(forget_the_peak());
  const long before = resident_kilobytes("VmRSS:");
  EXPECT_EQ(on_disk(), first_run);
  EXPECT_LT(resident_kilobytes("VmHWM:") - before, most_grown_kilobytes);
  EXPECT_EQ(fs::file_size(folder / damaged_save_file_name), huge);
  EXPECT_EQ(storage.read(save_file_name), fresh.read(save_file_name));
}

TEST_F(FileStorageTest, PlayGoesOnInAReadOnlyFolder) {
  const auto play_without_privileges = [this] {
    constexpr uid_t nobody = 65534;
    if (getuid() == 0 && setuid(nobody) != 0) _exit(1);
    save.set_level(11);
    save.load();
    _exit(globals.level);
  };
  fs::permissions(folder, static_cast<fs::perms>(0555));

  EXPECT_EXIT(play_without_privileges(), testing::ExitedWithCode(11), "Could not write");
  EXPECT_EQ(on_disk().level, 10);
}

TEST_F(FileStorageTest, WhatCannotBeReadIsSetAsideNotOverwritten) {
  fs::remove(folder / save_file_name);
  fs::create_directories(folder / save_file_name / "precious");

  EXPECT_EQ(on_disk(), Globals{});
  EXPECT_TRUE(fs::exists(folder / damaged_save_file_name / "precious"));
  EXPECT_TRUE(fs::is_regular_file(folder / save_file_name));
}

}  // namespace
}  // namespace grimbolt
