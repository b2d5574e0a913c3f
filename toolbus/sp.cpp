/*
 * Turns a tool's calls into broker messages and hands incoming messages back one at a time. Tool
 * data passes through sendable and fillSendBuffer, which share the one buffer hData, so an SPInit
 * that allocated it must come first. Sending to a tool type first asks the broker for that type's
 * pids; messages arriving during this wait go into deferred, and SPRead drains that queue before
 * it reads the connection. SPExit drops the buffer, the last message and the queue together.
 */
#include "toolbus/sp.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

SMBuffer *hData = nullptr;
SPMessRec mess{};
int32_t thisTool = 0;
const SPMListRec *thisSPMList = nullptr;
int32_t logMode = 0;

const SPMListRec spMList[] = {
    {"simulator", 26000},
    {"environment", 27000},
    {"msceditor", 7000},
    {"start", 1101},
    {"stop", 3101},
    {"gettool", 1103},
    {"getpid", 1104},
    {"showsource", 5104},
    {"show", 4105},
    {"msccreate", 7103},
    {"mscinsertobject", 4106},
    {"showobject", 4111},
    {"", 18101},
    {"", 25101},
    {nullptr, 0},
};

namespace {

constexpr int32_t SendBufferSize = 100;
constexpr int32_t SendBufferSlack = 100;
constexpr int32_t ToolPidsReply = SPKindToolPids + 100;

// Messages that arrived while SPSendToTool waited for the broker's answer; SPRead hands them out
// first, in arrival order.
std::deque<SPMessRec> deferred;

// Clearing the pointer makes a second release of the same record harmless, since SMFree ignores
// null.
void releaseMessage(SPMessRec &record) {
  SMFree(record.data);
  record.data = nullptr;
  record.length = 0;
}

void clearDeferred() {
  for (SPMessRec &record : deferred) releaseMessage(record);
  deferred.clear();
}

// The checks of every send: a send buffer (a successful SPInit) and a kind this tool may send.
bool sendable(int32_t kind) {
#if QRV_TOOLBUS_REVISION == SP_REV_OLD
  if (!hData) {
    // With a session but no buffer the allocation is what failed, hence "no memory"; without a
    // session the tool is not connected.
    sperrno = isASession == 1 ? 1013 : 1001;
    return false;
  }
#else
  if (!hData) {
    sperrno = 1010;
    return false;
  }
#endif
  if (ValidMessageToSend(kind) != 0) {
    sperrno = 1201;
    return false;
  }
  return true;
}

// Copies the data into the send buffer, growing it when needed; the length to send, or -1.
int32_t fillSendBuffer(const char *data, int32_t length) {
  // Nothing to copy counts as success with length 0, so a message may go out without data.
  if (!data || length <= 0) return 0;
  if (length > SPMaxMessageLength) {
    sperrno = 1014;
    return -1;
  }
  if (length > hData->size) {
    // SMReAlloc frees the old buffer when it fails, so hData must take the result even when it is
    // null; sendable then refuses later sends. A 250-byte message makes a 350-byte buffer.
    hData = SMReAlloc(hData, length + SendBufferSlack);
    if (!hData) {
      sperrno = 1013;
      return -1;
    }
  }
  std::memcpy(hData->bytes, data, static_cast<size_t>(length));
  return length;
}

int sendTo(int32_t receiverPid, int32_t kind, const char *data, int32_t length, bool broadcast) {
  if (!sendable(kind)) return -1;
  int32_t n = fillSendBuffer(data, length);
  if (n < 0) return -1;
  int16_t result = broadcast ? SPBroadcastMessage(kind, hData->bytes, n)
                             : SPSendMessage(kind, hData->bytes, n, receiverPid);
  return result == 0 ? 0 : -1;
}

// Waits, at most spBrokerReplyTimeoutMs, for the broker's 1204; other messages are deferred.
bool awaitToolPids(SPMessRec *reply) {
  auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(spBrokerReplyTimeoutMs);
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    SPMessRec record{};
    // The remaining time is clamped to 0, which still takes a message already there; a negative
    // value could mean waiting without limit.
    if (SPReadMessage(&record, left.count() > 0 ? static_cast<int>(left.count()) : 0) != 0)
      return false;
    // A 1204 whose sender is not 0 did not come from the broker and is deferred like the rest.
    if (record.kind == ToolPidsReply && record.sender == 0) {
      *reply = record;
      return true;
    }
    // The queued copy takes over record.data; whoever removes it from the queue must release it.
    deferred.push_back(record);
  }
}

} // namespace

int SPInit(int toolType, const char *programPath, const SPMListRec *messageList) {
#if QRV_TOOLBUS_REVISION == SP_REV_OLD
  releaseMessage(mess);
  thisTool = toolType;
  thisSPMList = messageList;
  if (!hData) hData = SMAlloc(SendBufferSize);
  return SPInitConnection(0, toolType, programPath);
#else
  if (std::getenv("POSTDEBUG")) logMode = 1;
  int pid = SPInitConnection(0, toolType, programPath);
  // A failed connect leaves the previous message, tool type and list untouched.
  if (pid == -1) return -1;
  releaseMessage(mess);
  thisTool = toolType;
  thisSPMList = messageList;
  if (!hData) hData = SMAlloc(SendBufferSize);
  if (!hData) {
    SPExitConnection();
    // Set after the close, so that 1013 is the code the caller finds.
    sperrno = 1013;
    return -1;
  }
  return pid;
#endif
}

int SPExit() {
  SMFree(hData);
  hData = nullptr;
  releaseMessage(mess);
  clearDeferred();
  return SPExitConnection();
}

int SPSendToPid(int32_t receiverPid, int32_t kind, const char *data, int32_t length) {
  return sendTo(receiverPid, kind, data, length, false);
}

int SPBroadcast(int32_t kind, const char *data, int32_t length) {
  return sendTo(0, kind, data, length, true);
}

// For the reply "0 2 311 312" the status is 0 and the count 2; the loop skips these two tokens and
// sends to 311 and then 312. A nonzero or unreadable status gives 1201, a count of 0 gives 1200.
int SPSendToTool(int32_t toolType, int32_t kind, const char *data, int32_t length) {
  if (!sendable(kind)) return -1;
  char query[16];
  int queryLength = std::snprintf(query, sizeof query, "%d", toolType);
  if (SPBroadcastMessage(SPKindToolPids, query, queryLength) != 0) return -1;
  SPMessRec reply{};
  if (!awaitToolPids(&reply)) return -1;
  // strtok below writes into its text, so it gets a private copy, and the reply can be released at
  // once.
  std::string text = reply.data ? reply.data->bytes : "";
  releaseMessage(reply);

  int status = 0, count = 0;
  if (std::sscanf(text.c_str(), "%d", &status) != 1 || status != 0) {
    sperrno = 1201;
    return -1;
  }
  if (std::sscanf(text.c_str(), "%d %d", &status, &count) != 2 || count == 0) {
    sperrno = 1200;
    return -1;
  }
  int32_t n = fillSendBuffer(data, length);
  if (n < 0) return -1;
  // Skip the status and the count; every further token is a pid.
  int token = 0;
  for (char *p = std::strtok(text.data(), " "); p; p = std::strtok(nullptr, " ")) {
    if (token++ < 2) continue;
    // The first failing send ends the loop; clients earlier in the list have already been sent the
    // message.
    if (SPSendMessage(kind, hData->bytes, n, static_cast<int32_t>(std::atoi(p))) != 0) return -1;
  }
  return 0;
}

int SPRead(int milliseconds, int32_t *senderPid, int32_t *kind, char **data, int32_t *length) {
#if QRV_TOOLBUS_REVISION != SP_REV_OLD
  if (!hData) {
    sperrno = 1010;
    return -1;
  }
#endif
  releaseMessage(mess);
  if (!deferred.empty()) {
    // mess takes over the data pointer, so the popped record must not be released; the timeout
    // plays no part on this path.
    mess = deferred.front();
    deferred.pop_front();
  } else if (SPReadMessage(&mess, milliseconds) != 0) {
    return -1;
  }
  char *copy = nullptr;
  if (mess.data && mess.length > 0) {
    copy = static_cast<char *>(std::malloc(static_cast<size_t>(mess.length) + 1));
    if (!copy) {
      sperrno = 1013;
      return -1;
    }
    std::memcpy(copy, mess.data->bytes, static_cast<size_t>(mess.length));
    copy[mess.length] = '\0';
  }
  *senderPid = mess.sender;
  *kind = mess.kind;
  *data = copy;
  *length = copy ? mess.length : 0;
  return 0;
}

int SPConvert(const char *name) {
  if (!thisSPMList || !name) return -1;
  for (const SPMListRec *row = thisSPMList; row->number != 0; ++row)
    if (row->name && std::strcmp(row->name, name) == 0) return row->number;
  return -1;
}

// The exceptions come first and the list last. With spMList, an ordinary tool may send 5104 (class
// 1, listed) but not 5204, whose class is 2.
int ValidMessageToSend(int32_t kind) {
#if QRV_TOOLBUS_REVISION != SP_REV_OLD
  if (logMode) return 0;
  constexpr int32_t StateChanged = 18102;
#else
  constexpr int32_t StateChanged = 18002;
#endif
  if (kind > 100000) return 0;
  if (thisTool == 26000 || thisTool == 25000 || thisTool == 32000) return 0;
  if (kind == 26001 || kind == 18103 || kind == StateChanged || kind == 3003) return 0;
  if (SPKindClass(kind) != 1) return -1;
  if (!thisSPMList) return -1;
  for (const SPMListRec *row = thisSPMList; row->number != 0; ++row)
    if (row->number == kind) return 0;
  return -1;
}
