// Times how long programs take to map their first window on the X display, in alternate
// rounds, and how much memory each holds once it has settled:
//   map_probe ROUNDS PROGRAM_A PROGRAM_B [PROGRAM...]
// A program may be given with variables of its own before it: "LANG=fr_FR.UTF-8 /path/program".
// For each round and program: start it, wait for the first MapNotify of a top-level
// window, wait 500 ms, read its resident set size, kill it. Prints the medians, and A against
// each other program: the median of the rounds' ratios of time, the difference of memory.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Sample {
  double ms;
  long rssKb;
};

long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

Sample Run(xcb_connection_t* connection, const char* program) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    std::string command = program;
    for (std::size_t space = command.find(' '); space != std::string::npos; space = command.find(' ')) {
      const std::string variable = command.substr(0, space);
      if (const std::size_t equals = variable.find('='); equals != std::string::npos)
        setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
      command.erase(0, space + 1);
    }
    execl(command.c_str(), command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  Sample sample{-1, -1};
  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                        !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
    std::free(event);
    if (mapped) {
      sample.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      break;
    }
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  sample.rssKb = ResidentKb(pid);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return sample;
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: map_probe ROUNDS PROGRAM_A PROGRAM_B [PROGRAM...]\n");
    return 2;
  }
  const int rounds = std::atoi(argv[1]);
  const std::vector<const char*> programs(argv + 2, argv + argc);
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "map_probe: no X display\n");
    return 1;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection);

  const std::size_t count = programs.size();
  std::vector<std::vector<double>> ms(count), ratios(count);
  std::vector<std::vector<long>> rss(count);
  for (const char* program : programs) Run(connection, program);  // one round each to warm the disk cache, not counted
  for (int round = 0; round < rounds; ++round) {
    std::vector<Sample> samples;
    samples.reserve(count);
    for (const char* program : programs) samples.push_back(Run(connection, program));
    for (std::size_t i = 0; i < count; ++i) {
      ms[i].push_back(samples[i].ms);
      rss[i].push_back(samples[i].rssKb);
      ratios[i].push_back(samples[0].ms / samples[i].ms);
    }
  }
  std::printf("%-12s %10s %12s\n", "", "shown (ms)", "memory (MB)");
  for (std::size_t i = 0; i < count; ++i)
    std::printf("%-12c %10.1f %12.1f\n", static_cast<char>('A' + i), Median(ms[i]),
                static_cast<double>(Median(rss[i])) / 1024.0);
  for (std::size_t i = 1; i < count; ++i)
    std::printf("A/%c: median of %d paired rounds %.2f; memory A-%c %+.1f MB\n", static_cast<char>('A' + i), rounds,
                Median(ratios[i]), static_cast<char>('A' + i),
                static_cast<double>(Median(rss[0]) - Median(rss[i])) / 1024.0);
  xcb_disconnect(connection);
  return 0;
}
