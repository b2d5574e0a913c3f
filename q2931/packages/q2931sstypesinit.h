// The registration of package Q2931ssTypes, the top of the package: a
// system, a test or a tool calls it once before it starts.
#pragma once

// Once only: inserts the package node, runs the initialisers of the packages
// it uses, then inserts the package's descriptors in the order of the tree
// and sets the two sets of code points where that order places them.
void yInit_q2931sstypes();
