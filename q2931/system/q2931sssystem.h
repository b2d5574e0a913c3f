// The structure that the Q.2931 test systems share: one block holding the
// network element manager NEM, an access point, the protocol block Q2931ss
// and the SAAL replacement SAAL, with the same gates, channels, routes and
// signal lists in each. A system names its own system and top block, the
// types of its inner blocks, its access point, its NEM and how many trunks
// reach the tester; yInitQ2931ssSystem builds the rest from one table.
//
// A program runs one system: the blocks and instance sets below are defined
// by the system the program links (the protocol sets and the converter here,
// the blocks and the NEM and access-point sets in the system's own file).
#pragma once

#include <vector>

#include "kernel/layer/layer.h"

extern xBlockIdStruct yBlkR_NEM, yBlkR_Q2931ss, yBlkR_SAAL;
extern xPrsIdStruct yPrsR_NEM, yPrsR_IncomingPartyControl, yPrsR_IncomingCallControl,
    yPrsR_OutgoingCallControl, yPrsR_OutgoingPartyControl, yPrsR_Coord, yPrsR_IORestart,
    yPrsR_CoordControl, yPrsR_Converter;

// What one system sets itself.
struct yQ2931ssSystemLayout {
  xSystemIdStruct &System;
  xBlockIdStruct &Top;
  xBlockIdStruct &AP;  // the access point's block
  xPrsIdStruct &APSet; // its instance set, and that set's start-up signal
  xSignalIdStruct &APStart;
  xSignalIdStruct &NEMStart; // the start-up signal of the set NEM
  const char *UCChannel;     // the channel from the top block's gate UC to the access point
  const char *UCRoute;       // the route from the access point's gate UC to its process
  // The numbers n of the tester's channels Ln, each reaching the top block
  // at its gate TSAALLn and SAAL at SAALLn, in the order of those gates.
  std::vector<int> TesterLinks;
};

// The whole structure: the system node, the package initialiser of
// Q2931ssTest, the channels and blocks in their order, the environment's
// connections (the tester's channels in number order, then O); then the kernel
// records, registered with the exported procedures and the initial
// instances NEM, the access point, CoordControl and Converter. Once only.
void yInitQ2931ssSystem(const yQ2931ssSystemLayout &Layout);

// An inner block of the top block Top, of block type Type, whose virtual
// procedures are Virtuals (null: those of its type).
constexpr xBlockIdStruct yInnerBlock(xBlockIdStruct &Top, const char *Name, xBlockIdStruct &Type,
                                     xPrdIdNode *Virtuals) {
  xBlockIdStruct B{};
  B.Id = xIdStruct{xBlockEC, nullptr, nullptr, &Top.Id, Name};
  B.Super = &Type.Id;
  B.VirtPrdList = Virtuals;
  B.NumberOfInst = 1;
  return B;
}
