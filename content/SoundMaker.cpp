#include "content/SoundMaker.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

extern char** environ;

namespace content {

namespace fs = std::filesystem;

namespace {

// How long festival may take to load its voice, and to speak one sentence.
constexpr int kFestivalStartMs = 30000;
constexpr int kFestivalSentenceMs = 60000;

// Runs a program with its output going to `logPath`; its exit status, or -1
// when it could not be started.
int Spawn(const std::vector<std::string>& argv, const std::string& logPath) {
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

std::string Shorten(std::string s, size_t max = 300) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  for (char& c : s)
    if (c == '\n') c = ' ';
  if (s.size() > max) s = s.substr(0, max) + "...";
  return s;
}

// A text as a Scheme string literal.
std::string Quoted(const std::string& s) {
  std::string q = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') q += '\\';
    q += (c == '\n' || c == '\r') ? ' ' : c;
  }
  return q + "\"";
}

// A figure of sox's stats ("RMS lev dB", "Pk lev dB"), or NaN.
double Stat(const std::string& stats, const std::string& name) {
  size_t at = stats.find(name);
  if (at == std::string::npos) return NAN;
  const char* p = stats.c_str() + at + name.size();
  char* end = nullptr;
  double v = std::strtod(p, &end);
  return end == p ? NAN : v;
}

}  // namespace

// One festival process that speaks sentence after sentence: Scheme goes in
// on its standard input, and after each request it writes a numbered line
// on its standard error (unbuffered, unlike its standard output), which
// says the request is done. It starts on the first sentence and again after
// a failure.
class SoundMaker::Festival {
 public:
  explicit Festival(Voice v) : voice_(std::move(v)) {}
  ~Festival() { Stop(); }
  Festival(const Festival&) = delete;
  Festival& operator=(const Festival&) = delete;

  // Whether festival could not be started, or could not load the voice:
  // then it will not speak at all.
  bool CannotStart() const { return cannotStart_; }

  // Speaks `text` at `rate` into the WAV file `wav`; "" on success, else
  // what went wrong.
  std::string Speak(const std::string& text, const std::string& rate, const std::string& wav) {
    if (pid_ < 0) {
      std::string why = Start();
      if (!why.empty()) {
        cannotStart_ = true;
        return why;
      }
    }
    std::string marker = "velunto-done-" + std::to_string(++requests_);
    heard_.clear();
    std::string request = "(set! hts_engine_params (append " + voice_.name +
                          "::hts_engine_params (list (list \"-r\" " + rate + "))))\n(utt.save.wave (SynthText " +
                          Quoted(text) + ") " + Quoted(wav) + " 'riff)\n(format stderr \"" + marker + "\\n\")\n";
    std::string line, why;
    if (!Send(request) || !Await(marker, kFestivalSentenceMs, line, why)) {
      Stop(&why);
      return why;
    }
    std::error_code ec;
    if (!fs::exists(wav, ec) || fs::file_size(wav, ec) <= 44)
      return "festival wrote no sound" + (heard_.empty() ? "" : ": " + Shorten(heard_));
    return "";
  }

 private:
  std::string Start() {
    int in[2], err[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) != 0) return "cannot start festival";
    if (pipe2(err, O_CLOEXEC) != 0) {
      close(in[0]);
      close(in[1]);
      return "cannot start festival";
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[1], 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::vector<std::string> argv = {voice_.program, "--pipe"};
    std::vector<char*> args;
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[1]);
    close(err[1]);
    if (rc != 0) {
      close(in[0]);
      close(err[0]);
      return voice_.program + " could not be run";
    }
    pid_ = pid;
    in_ = in[0];
    err_ = err[0];
    buffered_.clear();
    heard_.clear();
    std::string line, why;
    if (!Send("(voice_" + voice_.name + ")\n(format stderr \"velunto-ready %l\\n\" current-voice)\n") ||
        !Await("velunto-ready", kFestivalStartMs, line, why)) {
      Stop(&why);
      return "festival did not start: " + why;
    }
    if (line != "velunto-ready " + voice_.name) {
      Stop();
      return "festival cannot load the voice " + voice_.name + (heard_.empty() ? "" : ": " + Shorten(heard_));
    }
    return "";
  }

  // Ends the process; with `why`, adds how it ended (for one that failed).
  void Stop(std::string* why = nullptr) {
    if (pid_ < 0) return;
    close(in_);  // festival ends at the end of its input
    in_ = -1;
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 50 && !ended; ++i) {
      pid_t r = waitpid(pid_, &status, WNOHANG);
      if (r == pid_ || (r < 0 && errno != EINTR)) ended = true;
      else std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!ended) {
      kill(pid_, SIGKILL);
      while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
      }
    }
    if (why && ended) {
      if (WIFSIGNALED(status)) *why += " (festival was killed by signal " + std::to_string(WTERMSIG(status)) + ")";
      else if (WIFEXITED(status)) *why += " (festival ended with status " + std::to_string(WEXITSTATUS(status)) + ")";
    }
    if (why && !heard_.empty()) *why += ": " + Shorten(heard_);
    close(err_);
    err_ = -1;
    pid_ = -1;
  }

  bool Send(const std::string& text) {
    for (size_t at = 0; at < text.size();) {
      ssize_t n = send(in_, text.data() + at, text.size() - at, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      at += static_cast<size_t>(n);
    }
    return true;
  }

  // Reads festival's standard error up to the line that starts with
  // `marker`, which goes to `line`; every other line is kept in heard_.
  // False, with `why`, at the end of the output or after `timeoutMs`.
  bool Await(const std::string& marker, int timeoutMs, std::string& line, std::string& why) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      for (size_t nl; (nl = buffered_.find('\n')) != std::string::npos;) {
        std::string l = buffered_.substr(0, nl);
        buffered_.erase(0, nl + 1);
        if (l.rfind(marker, 0) == 0) {
          line = l;
          return true;
        }
        heard_ += l + "\n";
      }
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) {
        why = "festival did not answer within " + std::to_string(timeoutMs / 1000) + " s";
        return false;
      }
      pollfd p{err_, POLLIN, 0};
      int r = poll(&p, 1, static_cast<int>(left.count()));
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) continue;
      char buf[4096];
      ssize_t n = read(err_, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        why = "festival stopped";
        return false;
      }
      buffered_.append(buf, static_cast<size_t>(n));
    }
  }

  Voice voice_;
  pid_t pid_ = -1;
  int in_ = -1, err_ = -1;
  int requests_ = 0;
  bool cannotStart_ = false;
  std::string buffered_, heard_;
};

// What the job slots of one Make share.
struct SoundMaker::Shared {
  std::atomic<bool> festivalGone{false};  // festival cannot speak: the rest goes to espeak-ng
  std::mutex mutex;                       // guards notes
  std::vector<std::string> notes;

  void Note(const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex);
    std::fprintf(stderr, "velunto_content: %s\n", line.c_str());
    notes.push_back(line);
  }
};

SoundMaker::SoundMaker(std::string outDir, std::string workDir, int jobs, Voice voice)
    : outDir_(std::move(outDir)), workDir_(std::move(workDir)), jobs_(jobs < 1 ? 1 : jobs), voice_(std::move(voice)) {}

std::string SoundMaker::MissingTool(const std::vector<std::string>& tools) {
  for (const std::string& t : tools) {
    // Each of our tools answers --version with status 0.
    if (Spawn({t, "--version"}, "/dev/null") != 0) return t;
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

std::string SoundMaker::Run(const SoundRecipe& recipe, const Voice& v, int slot, Festival& festival,
                            bool& voiceFailed) const {
  voiceFailed = false;
  std::string base = workDir_ + "/sound" + std::to_string(slot);
  std::string raw = base + ".raw.wav", trim = base + ".trim.wav", wav = base + ".wav", mp3 = base + ".mp3",
              log = base + ".log";
  std::error_code ec;
  for (const std::string& f : {raw, trim, wav, mp3, log}) fs::remove(f, ec);
  std::string stamp = recipe.Stamp(v), gain;
  auto commands = recipe.Commands(v);
  for (size_t step = 0; step < commands.size(); ++step) {
    std::vector<std::string> cmd = commands[step];
    for (std::string& arg : cmd) {
      if (arg == "{raw}") arg = raw;
      else if (arg == "{trim}") arg = trim;
      else if (arg == "{wav}") arg = wav;
      else if (arg == "{mp3}") arg = mp3;
      else if (arg == "{stamp}") arg = stamp;
      else if (arg == "{gain}") arg = gain;
    }
    const bool speaks = step == 0 && recipe.source == SoundRecipe::Source::Speech;
    if (cmd.front() == "festival") {
      std::string why = festival.Speak(cmd[3], cmd[2], cmd[4]);
      if (!why.empty()) {
        voiceFailed = true;
        return why;
      }
      continue;
    }
    fs::remove(log, ec);
    int rc = Spawn(cmd, log);
    if (rc != 0) {
      voiceFailed = speaks;
      std::string out = Shorten(ReadText(log));
      return recipe.path + ": " + cmd.front() + (rc < 0 ? " could not be run" : " failed with status " + std::to_string(rc)) +
             (out.empty() ? "" : ": " + out);
    }
    if (cmd.back() == "stats") {
      std::string stats = ReadText(log);
      double rms = Stat(stats, "RMS lev dB"), peak = Stat(stats, "Pk lev dB");
      if (!std::isfinite(rms) || !std::isfinite(peak) || SoundRecipe::kLoudnessDb - rms > 50) {
        voiceFailed = recipe.source == SoundRecipe::Source::Speech;
        return recipe.path + ": " + (recipe.source == SoundRecipe::Source::Speech ? v.Describe() : "sox") +
               " made only silence";
      }
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.2f",
                    std::min(SoundRecipe::kLoudnessDb - rms, -SoundRecipe::kHeadroomDb - peak));
      gain = buf;
    }
  }
  if (!fs::exists(mp3, ec) || fs::file_size(mp3, ec) <= 128) return recipe.path + ": lame wrote no sound";
  fs::path target = fs::path(outDir_) / recipe.path;
  fs::create_directories(target.parent_path(), ec);
  fs::rename(mp3, target, ec);
  if (ec) {
    // Another file system: copy beside the target, then rename, so the
    // target is never half written.
    fs::path part = target;
    part += ".part";
    ec.clear();
    fs::copy_file(mp3, part, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(part, target, ec);
    if (ec) {
      fs::remove(part, ec);
      return recipe.path + ": cannot write it: " + ec.message();
    }
  }
  for (const std::string& f : {raw, trim, wav, mp3, log}) fs::remove(f, ec);
  return "";
}

std::string SoundMaker::MakeOne(const SoundRecipe& recipe, int slot, Festival& festival, Shared& shared) const {
  Voice v = recipe.SpokenBy(shared.festivalGone ? Voice::Espeak() : voice_);
  bool voiceFailed = false;
  std::string err = Run(recipe, v, slot, festival, voiceFailed);
  if (err.empty() || v.engine != Voice::Engine::Festival || !voiceFailed) return err;
  if (festival.CannotStart()) {
    if (!shared.festivalGone.exchange(true)) shared.Note(err + "; the rest is spoken by espeak-ng");
  } else {
    shared.Note(recipe.path + ": " + err + "; spoken by espeak-ng instead");
  }
  return Run(recipe, recipe.SpokenBy(Voice::Espeak()), slot, festival, voiceFailed);
}

SoundMaker::Result SoundMaker::Make(const std::vector<SoundRecipe>& sounds) const {
  Result r;
  std::vector<size_t> todo;
  auto findTodo = [&] {
    r.kept = 0;
    todo.clear();
    for (size_t i = 0; i < sounds.size(); ++i) {
      std::string path = (fs::path(outDir_) / sounds[i].path).string();
      if (ReadStamp(path) == sounds[i].Stamp(sounds[i].SpokenBy(voice_))) ++r.kept;
      else todo.push_back(i);
    }
  };
  findTodo();
  if (todo.empty()) return r;
  // Two runs on one working folder (two builds at once) would overwrite each
  // other's working files: the second waits for the first, then looks again
  // at what is left to make.
  std::error_code ec;
  fs::create_directories(workDir_, ec);
  int lock = open((workDir_ + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lock >= 0) {
    while (flock(lock, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  struct Unlock {
    int fd;
    ~Unlock() {
      if (fd >= 0) close(fd);
    }
  } unlock{lock};
  findTodo();
  if (todo.empty()) return r;
  std::vector<std::string> errors(todo.size());
  std::atomic<size_t> next{0};
  Shared shared;
  auto work = [&](int slot) {
    Festival festival(voice_);
    for (size_t n; (n = next.fetch_add(1)) < todo.size();) errors[n] = MakeOne(sounds[todo[n]], slot, festival, shared);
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
  r.notes = std::move(shared.notes);
  return r;
}

}  // namespace content
