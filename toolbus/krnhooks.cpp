// The broker link's side of the kernel's hooks (kernel/hooks.h): start-up
// with or without the broker, monitor output to the user-interface tool,
// waiting for its commands, and environment signals sent as texts.
#include "kernel/hooks.h"

#include <cstdio>

#include "kernel/envlink.h"
#include "kernel/krnio.h"
#include "toolbus/krnpost.h"

void xHookConnect(int argc, char **argv) { xInitPM(argc, argv); }

bool xHookPrint(const char *Text) {
  if (xLinkD.UIToolPid == 0) return false;
  xSendPrintString(Text);
  return true;
}

bool xHookToolInput() { return xLinkD.UIToolPid != 0; }

void xHookWaitForInput() {
  if (!xLinkD.BrokerConnected && !xEnvLinkPolling()) return;
  if (xLinkD.UIToolPid == 0) {
    // A line already read ahead is taken at once; until one is there, the
    // broker is served and the environment link polled as their input comes.
    while ((xLinkD.BrokerConnected || xEnvLinkPolling()) && !xSysD.UICommandPending &&
           !xStdinLineWaiting(0)) {
      if (xEnvLinkPolling()) xEnvLink()->Poll();
      if (xSysD.UICommandPending || xStdinLineWaiting(0)) break;
      xLinkWaitForInput(true, nullptr);
      xInPM();
    }
  } else if (!xSysD.UICommandPending) {
    xLoopForMessage();
  }
}

bool xHookEnvironmentSignal(xSignalNode S, xIdNode Channel) {
  // A registered environment link is the only destination.
  if (const xEnvLinkStruct *Link = xEnvLink()) {
    Link->Output(S);
    return true;
  }
  if (!xLinkD.EnvTextMode && !xSysD.TestToolMode) return false;
  xOutPM(S, Channel);
  return true;
}
