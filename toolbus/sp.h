// Broker client interface: registering as a tool, sending to a pid, a tool type or everyone, and
// reading the messages addressed to this program. Built on the transport in postf.h.
#pragma once

#include <cstdint>

#include "toolbus/postf.h"
#include "toolbus/spcomrot.h"

// A message list: {name, message number} rows ended by a row whose number is 0.
struct SPMListRec {
  const char *name;
  int32_t number;
};

// The message list of the library, for a tool to hand to SPInit: the rows of the tool kinds that
// this system names (the simulator, the environment tool, the chart editor) and of the requests
// that its programs make, then two rows without a name.
extern const SPMListRec spMList[];

// State of the interface.
extern SMBuffer *hData;               // send buffer, from the first successful SPInit until SPExit
extern SPMessRec mess;                // the message read last
extern int32_t thisTool;              // tool type given to SPInit
extern const SPMListRec *thisSPMList; // message list given to SPInit, or null
extern int32_t logMode;               // "POSTDEBUG" was set at SPInit: every kind may be sent

// Connects as a tool of the given type; this client's broker pid, or -1 with sperrno.
int SPInit(int toolType, const char *programPath, const SPMListRec *messageList);
// Releases the send buffer and the last message, says goodbye and closes the connection.
int SPExit();
int SPSendToPid(int32_t receiverPid, int32_t kind, const char *data, int32_t length);
int SPBroadcast(int32_t kind, const char *data, int32_t length);
// Sends the message to every running client of the tool type: 0, or -1 with 1200 when none runs.
int SPSendToTool(int32_t toolType, int32_t kind, const char *data, int32_t length);
// Reads the next message (-1 waits without limit, 0 takes only what is there). `data` receives a
// copy of the `length` data bytes followed by a zero byte, which the caller releases with free;
// null when the message has no data.
int SPRead(int milliseconds, int32_t *senderPid, int32_t *kind, char **data, int32_t *length);
// The number of the first row of the message list whose name equals the text, or -1.
int SPConvert(const char *name);
// 0 when this tool may send the kind, -1 when not.
int ValidMessageToSend(int32_t kind);
