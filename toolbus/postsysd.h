// Broker-link section of xSysD.
#pragma once

#include <cstdint>

struct xPostData {
  int32_t BrokerConnected;
  int32_t OwnBrokerPid;
  int32_t StartedByBroker;
  int32_t TestToolMode;
  int32_t TestToolPid;
  int32_t EnvTextMode;
  int32_t EnvToolPid;
  int32_t UIToolPid;
  int32_t ChartEditorPid;
  int32_t ChartId;
};
