// The monitor commands that switch the broker environment, the co-simulation
// and the environment tool. At most one of the two environment links is on.
#include "kernel/krnio.h"
#include "toolbus/krnpost.h"

namespace {

bool xPMNotConnected() {
  if (xSysD.BrokerConnected) return false;
  xPrintString("No connection to QRV\n");
  return true;
}

void xPMBothLinksRefused() {
  xPrintString("You cannot have both VORN communication and communicating\n");
  xPrintString("simulation at the same time\n");
}

} // namespace

void xStartQRVEnv() {
  if (xPMNotConnected()) return;
  if (xSysD.EnvTextMode) {
    xPrintString("Handling of SDL environment already on\n");
  } else if (xSysD.TestToolMode) {
    xPMBothLinksRefused();
  } else {
    xSysD.EnvTextMode = 1;
    xPrintString("Handling of SDL environment started\n");
  }
}

void xStopQRVEnv() {
  if (xPMNotConnected()) return;
  if (!xSysD.EnvTextMode) {
    xPrintString("Handling of SDL environment already off\n");
  } else {
    xSysD.EnvTextMode = 0;
    xPrintString("Handling of SDL environment stopped\n");
  }
}

void xCallQRVEnv() {
  if (xPMNotConnected()) return;
  xPrintString("Checking for incoming signals from the QRV communication mechanism\n");
  xInPM();
}

void xStartVORNCom() {
  if (xPMNotConnected()) return;
  if (xSysD.TestToolMode) {
    xPrintString("Handling of VORN communication already on\n");
  } else if (xSysD.EnvTextMode) {
    xPMBothLinksRefused();
  } else {
    xSysD.TestToolMode = 1;
    xPrintString("Handling of VORN communication started\n");
  }
}

void xStartUI() {
  if (xPMNotConnected()) return;
  xPrintString("Starting UI...\n");
  xInit_UI_sdlenv();
  xPrintString(xSysD.EnvToolPid != 0 ? "UI is started\n" : "Error during start up of UI\n");
}
