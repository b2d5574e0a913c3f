// Routines shared by the broker client, the kernel's broker link and the broker: the classes of
// message kinds and the texts of the client's error codes.
#pragma once

// Message kinds: the hundreds digit gives the class, 1 a request and 2 a reply; the reply to
// request k is k + 100 from the receiver of the request. Other kinds are notices.
inline int SPKindClass(int kind) { return (kind % 1000) / 100; }
inline bool SPIsRequest(int kind) { return SPKindClass(kind) == 1; }
inline bool SPIsReplyTo(int kind, int request) {
  return SPIsRequest(request) && SPKindClass(kind) == 2 && kind / 1000 == request / 1000 &&
         kind % 100 == request % 100;
}

// The message kinds that the broker itself handles or sends.
enum SPBrokerKind : int {
  SPKindOldHello = 1002,
  SPKindGoodbye = 1003,
  SPKindErrorNotice = 1004,
  SPKindAnnounce = 1005,
  SPKindStartTool = 1101,
  SPKindIsAlive = 1103,
  SPKindToolPids = 1104,
  // Over TCP the first message: the secret of the broker's secret file; the reply 1210 is "0"
  // when the secret is right, else "1 <code>" and the broker closes the connection.
  SPKindSecret = 1110,
  SPKindHello = 1111,
};

// The text of a client error code; "Unknown error code" for a code without one.
const char *SPErrorString(int code);
