// The fixture of the tests against the real qrvbroker: a broker in the test's private directory,
// the library client registered with it when asked, raw protocol clients, and reading helpers.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/toolbus/clientfixture.h"

// Stops a broker whose standard error is captured and gives the lines it wrote before its end,
// failing the test unless it ended with status 0 and its end line ("SIGTERM received; ending").
inline std::vector<std::string> faultsBeforeTheEnd(testkit::BrokerProcess &broker) {
  EXPECT_EQ(broker.stop(), 0);
  std::vector<std::string> lines = broker.restOfErrors();
  if (lines.empty() || lines.back().rfind("qrvbroker: SIGTERM received; ending", 0) != 0) {
    ADD_FAILURE() << "no end line after " << lines.size() << " lines";
    return lines;
  }
  lines.pop_back();
  return lines;
}

class BrokerTest : public ClientTest {
 protected:
  void startBroker(const std::vector<std::string> &args = {}, bool captureStderr = false) {
    broker = std::make_unique<testkit::BrokerProcess>(dir.path(), args, captureStderr);
    ASSERT_TRUE(broker->ready());
  }
  // The broker, with this test program registered as the simulator (pid in `lib`).
  void startWithSimulator(const std::vector<std::string> &args = {}) {
    startBroker(args);
    lib = SPInit(26000, "sim", nullptr);
    ASSERT_GT(lib, 0);
  }
  testkit::RawClient raw(int toolType) {
    testkit::RawClient client;
    EXPECT_TRUE(client.connectUnix(broker->socketPath()));
    EXPECT_GT(client.hello(toolType), 0);
    return client;
  }
  // The next message for the library client, within the deadline.
  struct Read {
    int result;
    int32_t sender, kind, length;
    std::string text;
  };
  Read read() {
    Read r{};
    char *data = nullptr;
    r.result = SPRead(testkit::Deadline, &r.sender, &r.kind, &data, &r.length);
    if (data) r.text = data;
    std::free(data);
    return r;
  }
  // A message from the raw client reaches the library client next.
  void expectPassed(testkit::RawClient &from, const std::string &text) {
    ASSERT_TRUE(from.sendText(26001, lib, text));
    Read r = read();
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.text, text);
    EXPECT_EQ(r.sender, from.pid());
  }
  // The raw client's next message, as "kind sender text".
  static std::string next(testkit::RawClient &client) {
    auto frame = client.receive();
    if (!frame) return "(nothing)";
    return std::to_string(frame->kind) + " " + std::to_string(frame->sender) + " " + frame->text();
  }

  std::unique_ptr<testkit::BrokerProcess> broker;
  int lib = 0;
};
