/*
 * Keeps the app in a child process and speaks to it line by line. Quit and Kill both end in
 * CheckLog, which drops the child after searching its log for defects, so that Launch can put a
 * new run in its place.
 */
#include "support/app/FlowTest.h"

#include <signal.h>

#include <atomic>
#include <thread>

void FlowTest::Launch(const std::vector<std::string>& arguments) {
  Quit();
  _child.emplace(program, arguments);
}

std::string FlowTest::Exchange(const std::string& line) {
  if (auto answer = _child.value().Exchange(line)) return *answer;
  throw std::runtime_error("the app ended before it answered: " + line);
}

void FlowTest::Quit() {
  if (!_child) return;
  EXPECT_EQ(_child->Finish(), 0) << "the app's exit code";
  CheckLog();
}

void FlowTest::Kill() {
  _child.value().Kill();
  CheckLog();
}

int FlowTest::EndWith(int signal) {
  kill(_child.value().Pid(), signal);
  return _child->Finish();
}

bool FlowTest::KillDuring(const std::string& line, const std::function<bool()>& condition) {
  std::atomic<bool> answered = false, killed = false;
  std::thread watch([&, pid = _child.value().Pid()] {
    while (!answered && !condition()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    if (!answered) killed = kill(pid, SIGKILL) == 0;
  });
  // The answer is ignored: an app killed halfway gives none, and here that is the wanted outcome.
  _child->Exchange(line);
  answered = true;
  watch.join();
  if (!killed) return false;
  Kill();
  return true;
}

void FlowTest::CheckLog() {
  // The newline in front lets the fault sign match on the log's first line too. The copy must be
  // taken before the reset, as Log() reads through the child.
  const std::string log = '\n' + Log();
  _child.reset();
  for (const char* sign : {"\nfault: ", "Sanitizer", "runtime error:"})
    EXPECT_EQ(log.find(sign), std::string::npos) << "the app reported a defect";
  if (HasFailure()) std::fprintf(stderr, "The app's log:%s", log.c_str());
}
