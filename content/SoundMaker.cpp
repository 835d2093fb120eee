#include "content/SoundMaker.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace content {

namespace fs = std::filesystem;

namespace {

// Runs a program with its output going to `logPath`; its exit status, or -1
// when it could not be started.
int Run(const std::vector<std::string>& argv, const std::string& logPath) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return -1;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

SoundMaker::SoundMaker(std::string outDir, std::string workDir, int jobs)
    : outDir_(std::move(outDir)), workDir_(std::move(workDir)), jobs_(jobs < 1 ? 1 : jobs) {}

std::string SoundMaker::MissingTool(const std::vector<std::string>& tools) {
  for (const std::string& t : tools) {
    // Each of our tools answers --version with status 0.
    if (Run({t, "--version"}, "/dev/null") != 0) return t;
  }
  return "";
}

std::string SoundMaker::ReadStamp(const std::string& path) {
  // ID3 version 1: the last 128 bytes, "TAG", then title, artist and album
  // (30 bytes each), year (4) and the comment (30, NUL padded).
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return "";
  std::streamoff size = in.tellg();
  if (size < 128) return "";
  char tag[128];
  in.seekg(size - 128);
  if (!in.read(tag, sizeof tag) || std::string(tag, 3) != "TAG") return "";
  std::string comment(tag + 97, 30);
  return comment.substr(0, comment.find('\0'));
}

std::string SoundMaker::MakeOne(const SoundRecipe& recipe, int slot) const {
  std::string base = workDir_ + "/sound" + std::to_string(slot);
  std::string wav = base + ".wav", mp3 = base + ".mp3", log = base + ".log";
  std::error_code ec;
  for (const std::string& f : {wav, mp3, log}) fs::remove(f, ec);
  std::string stamp = recipe.Stamp();
  for (auto cmd : recipe.Commands()) {
    for (std::string& arg : cmd) {
      if (arg == "{wav}") arg = wav;
      else if (arg == "{mp3}") arg = mp3;
      else if (arg == "{stamp}") arg = stamp;
    }
    int rc = Run(cmd, log);
    if (rc != 0) {
      std::string out = ReadText(log);
      if (out.size() > 300) out = out.substr(0, 300) + "...";
      return recipe.path + ": " + cmd.front() + (rc < 0 ? " could not be run" : " failed with status " + std::to_string(rc)) +
             (out.empty() ? "" : ": " + out);
    }
  }
  if (!fs::exists(mp3, ec) || fs::file_size(mp3, ec) <= 128) return recipe.path + ": lame wrote no sound";
  fs::path target = fs::path(outDir_) / recipe.path;
  fs::create_directories(target.parent_path(), ec);
  fs::rename(mp3, target, ec);
  if (ec) {
    ec.clear();
    fs::copy_file(mp3, target, fs::copy_options::overwrite_existing, ec);
    if (ec) return recipe.path + ": cannot write it: " + ec.message();
  }
  for (const std::string& f : {wav, mp3, log}) fs::remove(f, ec);
  return "";
}

SoundMaker::Result SoundMaker::Make(const std::vector<SoundRecipe>& sounds) const {
  Result r;
  std::vector<size_t> todo;
  for (size_t i = 0; i < sounds.size(); ++i) {
    std::string path = (fs::path(outDir_) / sounds[i].path).string();
    if (ReadStamp(path) == sounds[i].Stamp()) ++r.kept;
    else todo.push_back(i);
  }
  if (todo.empty()) return r;
  std::error_code ec;
  fs::create_directories(workDir_, ec);
  std::vector<std::string> errors(todo.size());
  std::atomic<size_t> next{0};
  auto work = [&](int slot) {
    for (size_t n; (n = next.fetch_add(1)) < todo.size();) errors[n] = MakeOne(sounds[todo[n]], slot);
  };
  int workers = std::min<int>(jobs_, static_cast<int>(todo.size()));
  std::vector<std::thread> pool;
  for (int s = 1; s < workers; ++s) pool.emplace_back(work, s);
  work(0);
  for (std::thread& t : pool) t.join();
  for (const std::string& e : errors) {
    if (e.empty()) ++r.made;
    else r.errors.push_back(e);
  }
  return r;
}

}  // namespace content
