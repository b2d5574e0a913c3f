// Signal logs: no log is open until the monitor opens one.
#include "monitor/siglog.h"

void xMonitorSignalLog(xSignalNode S, int Result, xIdNode *Path, int PathLength) { (void)S; (void)Result; (void)Path; (void)PathLength; }
