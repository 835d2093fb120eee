#include <benchmark/benchmark.h>

#include <vector>

#include "runtime/Mp3Info.h"

// The length of a 3-minute MP3 file without a Xing/Info header: every frame
// header is visited (the worst case; with a header the cost is a few reads).
static void BM_Mp3LengthByCountingFrames(benchmark::State& state) {
  const int frames = 180 * 44100 / 1152;
  std::vector<uint8_t> bytes;
  bytes.reserve(static_cast<size_t>(frames) * 418);
  for (int i = 0; i < frames; ++i) {
    // MPEG-1 layer III, 128 kbit/s, 44.1 kHz; every other frame padded.
    bool pad = i % 2 == 1;
    std::vector<uint8_t> f(417 + (pad ? 1 : 0), 0x55);
    f[0] = 0xFF;
    f[1] = 0xFB;
    f[2] = static_cast<uint8_t>(0x90 | (pad ? 0x02 : 0));
    f[3] = 0x00;
    bytes.insert(bytes.end(), f.begin(), f.end());
  }
  double ms = 0;
  for (auto _ : state) {
    auto info = rt::Mp3Info::Parse(bytes);
    ms = info ? info->DurationMs() : -1;
    benchmark::DoNotOptimize(ms);
  }
  state.counters["MB"] = bytes.size() / 1e6;
  state.counters["duration_s"] = ms / 1000;
}
BENCHMARK(BM_Mp3LengthByCountingFrames)->Unit(benchmark::kMillisecond);
