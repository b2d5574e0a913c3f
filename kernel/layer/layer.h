// The unit layer: what every process type, process, procedure, operator,
// service, signal and sort of a system is written on. Include this header;
// it brings the rest (kernel/layer/declare.h: declarations; body.h: the
// bodies; actions.h: statements; symbols.h: the symbol tables and the
// start-up checks; sortfamily.h: the generated sorts). steps.h, included
// on its own, is the step engine: a procedure written as a table of steps.
//
// =========================================================================
// Guide
// =========================================================================
//
// A unit is written twice, as a declaration and as a body, and the two meet
// in named numbers. The declaration says what the kernel must know (the
// signal set, the states with what each does with each signal, the record
// types, the variables); the layer derives the kernel's tables from it at
// compile time (per state the action code and restart address of every
// signal of the set, the signal-set length, the record sizes, the
// properties of the state). The body is one C++ function with a switch
// over the restart address; every symbol of the diagram is one macro that
// names the symbol's number and kind where it is written. When the unit is
// registered the kernel probes the body (it runs each case label once with
// a probe flag, and the label answers instead of running): that gives the
// unit's symbol table (kinds, the reference "#QRVREF(TEXT,file,line)" of
// each symbol's own line, the coverage size) and checks the declaration
// against the body. What the compiler can decide stops the build; what
// only the probe sees stops the program at start-up with a message that
// names the unit and the mistake (tests/kernel/test_declarations.cpp lists
// each check).
//
// --- Names ---------------------------------------------------------------
//
// Everything of unit Stem is named from Stem (Game, Lamp_PT, ...):
//   yPrsR_Stem, yPrdR_Stem, ySrvR_Stem   its descriptor (process, procedure
//                                        or operator, service)
//   yVDef_Stem                           its record (you write it)
//   Stem_State                           a state's number (you write it)
//   Stem_Entry                           an entry's symbol number (you
//                                        write it; table and body use it)
//   yStaR_Stem_State                     a state's descriptor (YSTATE)
//   ySignals_Stem                        its signal set (YUNIT)
//   ySigR_Stem, ySignal_Stem             a signal's descriptor and the item
//                                        that registers it (YSIGNAL)
//
// --- Records -------------------------------------------------------------
//
// An instance record begins with the kernel's record, xPrsStruct Head, and
// goes on with the variables in declaration order; a frame begins with
// xPrdStruct Head, then the parameters (an in/out parameter or a result as
// a pointer to the caller's variable), then the locals; a service record
// with xSrvStruct Head. A subtype's record begins with its super type's
// record as Super (struct yVDef_Sub { yVDef_Super Super; ... }). Signal and
// timer records are xSignalRecord<T1, T2 ...> and xTimerRecord<T1 ...>,
// whose parameters are Param1, Param2 ...; name a record with several
// parameters with using first (a macro argument cannot hold its comma).
//
// --- Declaring a process type --------------------------------------------
//
//   YUNIT(Prs, Stem, ySigR_A, ySigR_B ...)    the signal set, in index order
//                                             (an argument may be a set made
//                                             with xSignals: its signals)
//   YUNIT_EXTENDS(Prs, Sub, Super, own ...)   a subtype: Super's, then own
//   YUNIT_EXTENDS_AT(Prs, Sub, Super, At, own ...)
//                                             the same, own before the signal
//                                             at position At of Super's set
//   YSTATE(Stem, State, items ...)            a state and what it does:
//     xInput(ySigR_A, Stem_Entry)             input, entered at Entry
//     xSave(ySigR_A)                          save
//     xSaveOthers()                           save *: every signal that no
//                                             other item names is saved
//     xPriority(ySigR_A, Stem_Entry)          priority input
//     xProvided(ySigR_A, Condition, Entry)    input with an enabling
//                                             condition (bool (xPrsNode));
//                                             saved while it is false
//     xContinuous(Priority, Condition, Entry) continuous signal; the lowest
//                                             priority whose condition
//                                             holds is taken
//     xSpontaneous(Entry)                     input none
//     xInputs(Set, Stem_Entry)                input of each signal of a set
//                                             (made with xSignals), entered
//                                             at one INPUT symbol
//     xItems(...)                             a named list of items that
//                                             several states share
//     xInputsFrom<Table>                      the inputs of the state's
//                                             column of the unit's state
//                                             table (below)
//     Every other signal of the set is discarded.
//   YSTATE_REDEFINED(Sub, Super, State, items ...)
//                                             a subtype's state that
//                                             redefines Super's: what it
//                                             does not name, Super's state
//                                             does (a redefined transition
//                                             is an item of a signal that
//                                             the super state also takes)
//   YSTATE_ASTERISK(Stem)                     the node "*" of the diagram's
//                                             asterisk state, for the symbol
//                                             tree only (its inputs are
//                                             items of every state)
//   YSTATE_ASTERISK_REFINES(Sub, Super)       the same for a subtype, linked
//                                             to Super's "*"
//   YSTATE_REFINES(Sub, Super, State, SuperState, items ...)
//                                             the same under a name of its
//                                             own, refining SuperState
//   YPROCESS(Stem, "Name", Parent, yVDef_Stem, Body, YSTATES(yStaR_Stem_A,
//            yStaR_Stem_B ...), {options})    the descriptor; the states in
//                                             number order (a subtype lists
//                                             the super type's states it
//                                             keeps, by their descriptors).
//     options, in this order: .Connections (null-terminated: the routes
//     leaving it), .MaxInstances (-1 unbounded), .InitialInstances, .Super
//     (the super type), .Virtuals (null-terminated: the virtual procedures
//     it declares or redefines, in slot order), .Services (null-terminated:
//     a process made of services, with Body and states nullptr), .IsType
//     (a process type). A process type that only gives variables and
//     procedures to its subtypes has Body and states nullptr too.
//   YPROCESS_OF(Stem, "Name", Parent, TypeStem, {options})
//                                             an instance set of a process
//                                             type: the type's body, states,
//                                             record, symbols and coverage
//   YPROCESS_TYPE_DECL(Stem, yVDef_Stem, Body, YSTATES(...))
//                                             in the header of a process
//                                             type (YUNIT there too) whose
//                                             instance sets other files
//                                             declare, each with
//   YPROCESS_OF_TYPE(Stem, "Name", Parent, TypeStem, {options})
//   YVARIABLE(yPrsR_Stem, "Name", yVDef_Stem, Field, Sort)
//   YFORMAL(yPrsR_Stem, "Name", yVDef_Stem, Field, Sort, StartUpRecord,
//           StartUpField)                     a formal parameter: copied
//                                             from the start-up signal when
//                                             the instance starts
//   YSTARTUP(Set, "Name", yPrsR_Set, Record)  the start-up signal of a set
//
// --- A state table -------------------------------------------------------
//
// A unit whose states take many signals each holds what they do as one
// table: a row per signal, in it a cell per state with the entry of the
// transition the signal starts there, 0 where the state has none (the
// signal is discarded; in a subtype, the super type's state decides). The
// columns are the unit's states, named once, in the order of the state
// list; each state takes the inputs of its own column, which the layer finds
// by the state's name. The compiler stops on a column list that is not the
// state list (a state missing, too many, two swapped), on a row with a cell
// too few or too many, and on a state of the unit that does not take its
// inputs from the table; the message names the unit. The call control's
// table (q2931/packages/callcontrol.cpp), some of its rows:
//
//   YSTATE_COLUMNS(z_Q2931ssTypes_0042V_callcontrol_pt, NullState, CallDelivered,
//                  CallReceived, ConnectRequest, ActiveState, OutgoingCallProceeding,
//                  IncomingCallProceeding, CallInitiated, CallPresent, ReleaseIndication,
//                  ReleaseRequest)
//   namespace {
//   #define yALL(T) { T, T, T, T, T, T, T, T, T, T, T }
//   constexpr yStateRow_z_Q2931ssTypes_0042V_callcontrol_pt yStateTable[] = {
//     //                                            Nul  CD  CR CoR Act OCP ICP  CI  CP RIn RRq
//     {&ySigR_z_AppQ2931ssInterface_0T_release_req, { 0, 16, 16, 16, 16, 16, 16,  0, 16,  0,  0}},
//     {&ySigR_z_Q2931ssTypes_0040C_releaseind,      { 0, 12, 12, 12, 12, 12, 12, 12,  0, 19, 25}},
//     {&ySigR_z_Q2931ssTypes_00411_drop_partyind,   {55,  4,  4,  4,  4, 55, 55, 55, 55, 55, 55}},
//     {&ySigR_z_Q2931ssTypes_0040O_notifyind,       { 0, 40, 40,  0, 40, 40, 40, 40,  0,  0,  0}},
//     {&ySigR_z_Q2931ssTypes_0040V_add_partyind,    yALL(49)},
//     {&ySigR_z_Q2931ssTypes_0042V01_t308,          { 0,  0,  0,  0,  0,  0,  0,  0,  0, 21,  0}},
//     {&ySigR_z_Q2931ssTypes_0042V03_delaydestroyt, { 1,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}},
//       ...
//   };
//   } // namespace
//   YSTATE(z_Q2931ssTypes_0042V_callcontrol_pt, NullState, xInputsFrom<yStateTable>)
//   YSTATE(z_Q2931ssTypes_0042V_callcontrol_pt, CallDelivered, xInputsFrom<yStateTable>)
//   ...
//
// YSTATE_COLUMNS(Stem, names ...) declares the columns (the descriptors
// yStaR_Stem_Name) and the row type yStateRow_Stem; it stands before the
// states and outside an unnamed namespace. A state may add items of its own
// to xInputsFrom<Table> (a save, a priority input). A subtype's table has a
// column for each of its states: the states it takes over unchanged have
// empty columns.
//
// A procedure: YPROCEDURE(Stem, "Name", Parent, yVDef_Stem, Body,
// {.Super = &yPrdR_Virtual (it redefines a virtual procedure), .IsOperator});
// with states: YUNIT_IN(Stem, OwnerStem) (the owner's signal set), its
// YSTATEs, then YPROCEDURE_STATES(Stem, "Name", Parent, yVDef_Stem, Body,
// YSTATES(...), {options}). Its parameters: YPARAMETER (by value, owned by
// the frame) and YINOUT (in/out or the result "ProcedureResult!", held by
// address). A service: YUNIT(Srv, Stem, signals ...), its states,
// YSERVICE(Stem, "Name", yPrsR_Process, yVDef_Stem, Body, YSTATES(...),
// {.Connections}); the process names its services in .Services. A struct
// sort's components: YCOMPONENT and YPRESENT (an optional one's flag); the
// generated sorts' families: sortfamily.h (YF, YO, YA within YT).
//
// A signal: YSIGNAL(Stem, Class, "Name", Parent, Record, Sort1, Sort2 ...)
// with Class xSignalEC, xTimerEC (Parent: its process type) or
// xRPCSignalEC (the pCALL_ and pREPLY_ signals of a remote procedure); the
// sorts must match the record's parameters.
//
// Registration: xRegister(items ...) in declaration order, each node after
// its parent and children in the order the symbol tree shows them; an item
// is a descriptor, an array of variables, a signal item ySignal_Stem or a
// node list (YNODES). Then the initial instances (SDL_Create) and
// xInsertExportedPrd for each exported remote procedure (its cell with
// .ServedWhileWaiting = true when the exporter's service of a call makes no
// remote call itself, kernel/krnsdl.h). A field whose
// size is not its sort's stops the start-up.
//
// --- Writing a body ------------------------------------------------------
//
//   static YPAD_FUNCTION(yPAD_Stem) {         a process (type)
//     YPAD_BEGIN(yVDef_Stem)                  yVarP: the record; VarP: the
//                                             kernel's; symbol 0, START
//     ... the start transition ...
//     XINPUT(Stem_Entry)                      an entry of kind INPUT;
//     XENTRY(Stem_Entry, PRIORITYINPUT)       of another kind
//                                             (CONTINUOUSSIGNAL,
//                                             PCALL_INPUT)
//     ... the transition ...
//     YPAD_END
//   }
// A procedure: static YPRD_FUNCTION(yPRD_Stem) { YPRD_BEGIN(yVDef_Stem) ...
// YPRD_END } (yPrdVarP: the frame); a service: YSRV_BEGIN / YSRV_END
// (yVarP: the service record, xVarsOf<yVDef_Process>(VarP) the process's).
//
// Symbols. Each symbol is written once, where its code begins:
//   XSYMBOL(N, Kind)          symbol N of kind TASK, OUTPUT, CREATE,
//                             DECISION, SET, RESET, CALL, RPC, NEXTSTATE,
//                             STOP, RETURN, JOIN, PREPLY_OUTPUT,
//                             PCALL_NEXTSTATE ... (xSymbolKind without xsk_)
//   XSTATEMENT(N, Kind)       symbol N that goes on with the task before it
//                             (symbol stepping passes over it)
//   XSTATEMENT_NEXT(N, K)     the K-th further statement of symbol N, with
//                             no number of its own
//   XLABEL(N, Kind)           connector N, behind the C++ label that joins
//                             go to; a restart number of its own, where the
//                             monitor is not asked (the symbol after it is)
// The numbers run from 0 without a gap (start-up check) and are unique (a
// duplicate case value is a compile error). A body declares no variable
// with an initialiser between its labels: use a block { ... }, the record or
// the frame.
// Actions, each after the symbol it belongs to:
//   XNEXTSTATE(Stem_State)    nextstate (nextstate -: VarP->State, in a
//                             procedure Frame->State, in a service
//                             VarP->ActiveSrv->State)
//   XSTOP                     stop
//   XSTART_SUPER(yPrsR_Super) the end of a subtype's start transition:
//                             the super type's start transition runs on
//   XCALL(Frame, Level, N)    call the procedure whose frame Frame is (its
//                             parameters assigned), in CALL symbol N; the
//                             transition goes on behind it. Level: 0 when
//                             the callee is declared in the calling
//                             procedure, n when n procedures further out,
//                             -1 when in the process (any from a process
//                             body)
//   XCALL_TO(Frame, Level, N, Kind)  the same, going on at symbol N,
//                             counted without asking the monitor
//   XRETURN                   return (what the frame owns is released)
//   XRPC_WAIT(&ySigR_pREPLY_X, N)    after the RPC symbol that output the
//                             call: wait for the reply; symbol N
//                             (PREPLY_INPUT) goes on with the reply
//   XJOIN(N, yl_label)        JOIN symbol N, then on at the connector
// Statements (actions.h): xGetSignalOf<Record>(&ySigR_X, To, VarP->Self)
// and xOutput(Record, Via) (To xSysD.NoReceiver: by routing), xOutputVia
// (Record, VarP, "Gate") through a gate of the sender's process;
// xSignalParams<Record>(VarP) the signal being consumed; xTimerOf,
// xSetTimer, xResetTimer; xRemoteCall and xRemoteReply; xGetPrdOf<Frame>
// (&yPrdR_X) a fresh frame, xGetVirtualPrdOf<Frame>(VarP, &yPrdR_Virtual)
// the version that the instance's type runs; xAssigned (a traced
// assignment), xDecision and xDecisionOf (a traced decision),
// xDecisionError; xOptional, xAssignOptional, xAlternative (checked reads
// of optional components and choices); xRunToEnd (a procedure run outside
// a process, on a stand-in instance).
//
// Memory: an instance, a frame and a signal own what their variables,
// parameters and components hold; the kernel releases it through their
// descriptors when the procedure returns, the instance stops or the signal
// is consumed, and recycled records come cleared. Assign a held value into
// a frame or a signal (it is copied); never free what a record owns.
//
// What is checked. While compiling (the error names the mistake, e.g.
// xDeclError_a_state_names_the_same_signal_twice): a state's signal that
// is not in the unit's signal set, a signal named twice in a state or in a
// signal set, an entry that is no symbol number, an enabling condition or
// continuous signal without its condition, signal sorts that do not match
// the record, a record that does not begin with the kernel's, a symbol
// number written twice, and the mistakes of a state table (above). At
// start-up, where the program stops with "Error in the declaration of
// <unit>:" and a line per mistake: an entry that the body lacks or has as
// another kind, symbol numbers with a gap, a state at the wrong place of
// its list or of another unit, a subtype's state list that does not match
// its super type's, a redefinition numbered unlike the state it redefines,
// a field whose size is not its sort's; and again the checks of signals (a
// build with GCC's null-pointer sanitizers cannot compare signals while
// compiling: there the tables are made when the program starts, and the
// start-up finds those mistakes).
//
// The kernel's hooks (kernel/hooks.h) are the only calls a body makes for
// the monitor: before each symbol (xSymbol: a coverage increment and the
// question whether to stop), where a transition resumes, and in the traced
// statements; a program without a monitor links the null hooks.
//
// ---- The example (compiled and run by tests/kernel/guide) ----------------
//
// #include "kernel/layer/layer.h"
//
// // --- Records and numbers (in a real unit: its header) ---------------------
//
// // The sort Setting: struct { Level Integer; Note Integer optional }.
// struct ySetting {
//   SDL_Integer Level;
//   SDL_Integer Note;
//   SDL_Boolean NotePresent;
// };
// // Instance records: the kernel's record first, then the variables. A
// // subtype's record begins with its super type's, as Super.
// struct yVDef_Lamp_PT {
//   xPrsStruct Head;
//   SDL_Integer Level;
//   SDL_Boolean Locked;
//   ySetting Cfg;
// };
// struct yVDef_Dimmer_PT {
//   yVDef_Lamp_PT Super;
//   SDL_Integer Power;
// };
// struct yVDef_Plant {
//   xPrsStruct Head;
//   SDL_Integer Watts;
// };
// // Frames: the kernel's frame first, then parameters and locals.
// struct yVDef_Shine {
//   xPrdStruct Head;
//   SDL_Integer Boost;
// };
// struct yVDef_Fade {
//   xPrdStruct Head;
// };
// // Signal and timer records: Param1, Param2 ... in order.
// using yPDef_Level = xSignalRecord<SDL_Integer>;
// using yPDef_Glow = xTimerRecord<SDL_Integer>;
//
// // State numbers (Unit_State), in the order of the state lists; a redefined
// // state keeps the number of the state it redefines.
// enum { Lamp_PT_Dark = 1, Lamp_PT_Lit = 2 };
// enum { Dimmer_PT_Dark = Lamp_PT_Dark };
// enum { Fade_Fading = 1 };
// enum { Plant_Running = 1 };
// // Entries: the symbol numbers where the state tables enter the bodies.
// // The tables and the bodies share these names.
// enum {
//   Lamp_PT_Press = 3,
//   Lamp_PT_Panic = 8,
//   Lamp_PT_Off = 11,
//   Lamp_PT_Glow = 15,
//   Lamp_PT_Out = 22
// };
// enum { Dimmer_PT_Press = 2 };
// enum { Fade_Glow = 3 };
// enum { Dimmer_Shine_Reply = 2 };
// enum { Plant_getPower = 2 };
//
// // --- Structure: system, block, channel, routes ----------------------------
//
// xSystemIdStruct ySysR_Guide = {
//     .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "Guide"}};
// xBlockIdStruct yBlkR_G = {.Id = {.EC = xBlockEC, .Parent = &ySysR_Guide.Id, .Name = "G"},
//                           .NumberOfInst = 1};
// extern xSignalIdStruct ySigR_Press, ySigR_Off, ySigR_Panic, ySigR_Status;
// extern xPrsIdStruct yPrsR_Lamp, yPrsR_Dimmer;
// extern xChannelIdStruct yChaR_In, yChaR_Out, yRouR_L_In, yRouR_L_Out, yRouR_D_In, yRouR_D_Out;
// static xSignalIdNode ySet_In[] = {&ySigR_Press, &ySigR_Off, &ySigR_Panic, nullptr};
// static xSignalIdNode ySet_Out[] = {&ySigR_Status, nullptr};
// static xIdNode yTo_In[] = {&yRouR_L_In.Id, &yRouR_D_In.Id, nullptr};
// static xIdNode yTo_Out[] = {&yEnvR_env.Id, nullptr};
// xChannelIdStruct yChaR_In = {.Id = {.EC = xChannelEC, .Parent = &ySysR_Guide.Id, .Name = "C"},
//                              .SignalSet = ySet_In,
//                              .ToId = yTo_In,
//                              .Reverse = &yChaR_Out};
// xChannelIdStruct yChaR_Out = {.Id = {.EC = xChannelEC, .Parent = &ySysR_Guide.Id, .Name = "C"},
//                               .SignalSet = ySet_Out,
//                               .ToId = yTo_Out,
//                               .Reverse = &yChaR_In};
// // Each direction of a route has lists of its own (start-up edits them).
// static xSignalIdNode ySet_L_In[] = {&ySigR_Press, &ySigR_Off, &ySigR_Panic, nullptr};
// static xSignalIdNode ySet_L_Out[] = {&ySigR_Status, nullptr};
// static xSignalIdNode ySet_D_In[] = {&ySigR_Press, &ySigR_Off, &ySigR_Panic, nullptr};
// static xSignalIdNode ySet_D_Out[] = {&ySigR_Status, nullptr};
// static xIdNode yTo_Lamp[] = {&yPrsR_Lamp.Id, nullptr}, yTo_LOut[] = {&yChaR_Out.Id, nullptr};
// static xIdNode yTo_Dimmer[] = {&yPrsR_Dimmer.Id, nullptr}, yTo_DOut[] = {&yChaR_Out.Id, nullptr};
// xChannelIdStruct yRouR_L_In = {.Id = {.EC = xSignalrouteEC, .Parent = &yBlkR_G.Id, .Name = "RL"},
//                                .SignalSet = ySet_L_In,
//                                .ToId = yTo_Lamp,
//                                .Reverse = &yRouR_L_Out};
// xChannelIdStruct yRouR_L_Out = {
//     .Id = {.EC = xSignalrouteEC, .Parent = &yBlkR_G.Id, .Name = "RL"},
//     .SignalSet = ySet_L_Out,
//     .ToId = yTo_LOut,
//     .Reverse = &yRouR_L_In};
// xChannelIdStruct yRouR_D_In = {.Id = {.EC = xSignalrouteEC, .Parent = &yBlkR_G.Id, .Name = "RD"},
//                                .SignalSet = ySet_D_In,
//                                .ToId = yTo_Dimmer,
//                                .Reverse = &yRouR_D_Out};
// xChannelIdStruct yRouR_D_Out = {
//     .Id = {.EC = xSignalrouteEC, .Parent = &yBlkR_G.Id, .Name = "RD"},
//     .SignalSet = ySet_D_Out,
//     .ToId = yTo_DOut,
//     .Reverse = &yRouR_D_In};
// // The environment's connections: the channel toward the system, and room
// // for channels added at run time.
// static xIdNode yEnvConnections[32] = {&yChaR_In.Id};
// xIdNode *xEnvConnections = yEnvConnections;
//
// // --- Sort Setting ----------------------------------------------------------
//
// xSortIdStruct ySrtR_Setting = {
//     .Id = {.EC = xSortEC, .Parent = &ySysR_Guide.Id, .Name = "Setting"},
//     .SortSize = sizeof(ySetting),
//     .SortType = xStruct};
// static std::array yComp_Setting = {
//     YCOMPONENT(ySrtR_Setting, "Level", ySetting, Level, xSrtR_SDL_Integer),
//     YCOMPONENT(ySrtR_Setting, "Note", ySetting, Note, xSrtR_SDL_Integer),
//     YPRESENT(ySrtR_Setting, "NotePresent", ySetting, NotePresent)};
//
// // --- Signals, timer, remote procedure --------------------------------------
//
// // YSIGNAL(Stem, class, name, parent, record, the parameters' sorts...)
// YSIGNAL(Press, xSignalEC, "Press", ySysR_Guide, yPDef_Level, xSrtR_SDL_Integer)
// YSIGNAL(Off, xSignalEC, "Off", ySysR_Guide, xSignalRecord<>)
// YSIGNAL(Panic, xSignalEC, "Panic", ySysR_Guide, xSignalRecord<>)
// YSIGNAL(Status, xSignalEC, "Status", ySysR_Guide, yPDef_Level, xSrtR_SDL_Integer)
// YSIGNAL(pCALL_getPower, xRPCSignalEC, "pCALL_getPower", ySysR_Guide, xSignalRecord<>)
// YSIGNAL(pREPLY_getPower, xRPCSignalEC, "pREPLY_getPower", ySysR_Guide, yPDef_Level,
//         xSrtR_SDL_Integer)
// extern xPrsIdStruct yPrsR_Lamp_PT, yPrsR_Plant;
// YSIGNAL(Glow, xTimerEC, "Glow", yPrsR_Lamp_PT, yPDef_Glow, xSrtR_SDL_Integer)
// // The start-up signals of the sets; Plant's carries its formal parameter.
// YSTARTUP(Lamp, "Lamp", yPrsR_Lamp, xSignalRecord<>)
// YSTARTUP(Dimmer, "Dimmer", yPrsR_Dimmer, xSignalRecord<>)
// YSTARTUP(Plant, "Plant", yPrsR_Plant, yPDef_Level)
// xRemotePrdIdStruct yRPCR_getPower = {
//     .Id = {.EC = xRemoteProcedureEC, .Parent = &ySysR_Guide.Id, .Name = "getPower"}};
// static xRemotePrdListStruct yRPCExp_getPower = {.Exporter = &yPrsR_Plant};
//
// static void yStatus(xPrsNode VarP, SDL_Integer Value) {
//   auto *S = xGetSignalOf<yPDef_Level>(&ySigR_Status, xSysD.NoReceiver, VarP->Self);
//   S->Param1 = Value;
//   xOutput(S);
// }
// static void ySetGlow(xPrsNode VarP, SDL_Integer Step) {
//   auto *T = xTimerOf<yPDef_Glow>(VarP, ySigR_Glow);
//   T->Param1 = Step;
//   xSetTimer(T, SDL_Duration_Lit(1, 0));
// }
//
// // --- Process type Lamp_PT ---------------------------------------------------
// //
// //   start 0: Level := 0, Locked := false (1); nextstate Dark (2)
// //   Dark, input Press(n) provided not Locked (3): Level := n, Cfg!Level :=
// //     n (4); call Shine(1) (5); set Glow(Level) (6); nextstate Lit (7)
// //   Dark and Lit, priority input Panic (8): Locked := not Locked (9);
// //     nextstate - (10)
// //   Dark saves Off; Lit, input Off (11): reset Glow(Level) (12); call Fade
// //     (13); join Darken (14)
// //   Lit, input Glow(k) (15): Level := Level - 1 (16); Level > 0 (17)?
// //     output Status(Level) (18); set Glow(Level) (19); nextstate Lit (20);
// //     else nextstate - (21)
// //   Lit, continuous signal Level <= 0, priority 1 (22): output Status(0)
// //     (23); connector Darken (24): nextstate Dark (25)
// //   virtual procedure Shine(Boost): output Status(Level + Boost) (1);
// //     return (2)
// //   procedure Fade, with the state Fading: set Glow(0) (1); nextstate
// //     Fading (2); Fading, saving Press, input Glow (3): return (4)
//
// // The signal set, in index order.
// YUNIT(Prs, Lamp_PT, ySigR_Press, ySigR_Off, ySigR_Panic, ySigR_Glow)
// static bool yUnlocked(xPrsNode VarP) { return !xVarsOf<yVDef_Lamp_PT>(VarP)->Locked; }
// static bool yOut(xPrsNode VarP) { return xVarsOf<yVDef_Lamp_PT>(VarP)->Level <= 0; }
// // Items that several states share.
// inline constexpr auto yLamp_Panic = xItems(xPriority(ySigR_Panic, Lamp_PT_Panic));
// YSTATE(Lamp_PT, Dark, xProvided(ySigR_Press, yUnlocked, Lamp_PT_Press), xSave(ySigR_Off),
//        yLamp_Panic)
// YSTATE(Lamp_PT, Lit, xInput(ySigR_Off, Lamp_PT_Off), xInput(ySigR_Glow, Lamp_PT_Glow),
//        xContinuous(1, yOut, Lamp_PT_Out), yLamp_Panic)
//
// static YPAD_FUNCTION(yPAD_Lamp_PT);
// static YPRD_FUNCTION(yPRD_Shine);
// static YPRD_FUNCTION(yPRD_Fade);
// extern xPrdIdStruct yPrdR_Shine;
// static xPrdIdNode yVirtuals_Lamp_PT[] = {&yPrdR_Shine, nullptr};
// YPROCESS(Lamp_PT, "Lamp_PT", yBlkR_G, yVDef_Lamp_PT, yPAD_Lamp_PT,
//          YSTATES(yStaR_Lamp_PT_Dark, yStaR_Lamp_PT_Lit),
//          {.Virtuals = yVirtuals_Lamp_PT, .IsType = true})
// static std::array yVars_Lamp_PT = {
//     YVARIABLE(yPrsR_Lamp_PT, "Level", yVDef_Lamp_PT, Level, xSrtR_SDL_Integer),
//     YVARIABLE(yPrsR_Lamp_PT, "Locked", yVDef_Lamp_PT, Locked, xSrtR_SDL_Boolean),
//     YVARIABLE(yPrsR_Lamp_PT, "Cfg", yVDef_Lamp_PT, Cfg, ySrtR_Setting)};
//
// YPROCEDURE(Shine, "Shine", yPrsR_Lamp_PT, yVDef_Shine, yPRD_Shine, {})
// static std::array yPars_Shine = {
//     YPARAMETER(yPrdR_Shine, "Boost", yVDef_Shine, Boost, xSrtR_SDL_Integer)};
// // Fade waits in a state of its own, in Lamp_PT's signal set.
// YUNIT_IN(Fade, Lamp_PT)
// YSTATE(Fade, Fading, xSave(ySigR_Press), xInput(ySigR_Glow, Fade_Glow))
// YPROCEDURE_STATES(Fade, "Fade", yPrsR_Lamp_PT, yVDef_Fade, yPRD_Fade, YSTATES(yStaR_Fade_Fading),
//                   {})
//
// // A call of Shine: the version of the instance's process type.
// static yVDef_Shine *yShine(xPrsNode VarP, SDL_Integer Boost) {
//   auto *F = xGetVirtualPrdOf<yVDef_Shine>(VarP, &yPrdR_Shine);
//   F->Boost = Boost;
//   return F;
// }
//
// static YPAD_FUNCTION(yPAD_Lamp_PT) {
//   YPAD_BEGIN(yVDef_Lamp_PT)
//   XSYMBOL(1, TASK)
//   yVarP->Level = 0;
//   yVarP->Locked = SDL_False;
//   XSYMBOL(2, NEXTSTATE)
//   XNEXTSTATE(Lamp_PT_Dark);
//
//   XINPUT(Lamp_PT_Press) // input Press(n), provided not Locked
//   XSYMBOL(4, TASK)
//   yVarP->Level = xSignalParams<yPDef_Level>(VarP)->Param1;
//   xAssigned("Level := ", &yVarP->Level, &xSrtR_SDL_Integer);
//   yVarP->Cfg.Level = yVarP->Level;
//   xAssigned("Cfg := ", &yVarP->Cfg, &ySrtR_Setting);
//   XSYMBOL(5, CALL)
//   XCALL(yShine(VarP, 1), 0, 5)
//   XSYMBOL(6, SET)
//   ySetGlow(VarP, yVarP->Level);
//   XSYMBOL(7, NEXTSTATE)
//   XNEXTSTATE(Lamp_PT_Lit);
//
//   XENTRY(Lamp_PT_Panic, PRIORITYINPUT) // priority input Panic
//   XSYMBOL(9, TASK)
//   yVarP->Locked = !yVarP->Locked;
//   XSYMBOL(10, NEXTSTATE)
//   XNEXTSTATE(VarP->State);
//
//   XINPUT(Lamp_PT_Off) // input Off
//   XSYMBOL(12, RESET) {
//     auto *T = xTimerOf<yPDef_Glow>(VarP, ySigR_Glow);
//     T->Param1 = yVarP->Level;
//     xResetTimer(T);
//   }
//   XSYMBOL(13, CALL)
//   XCALL(xGetPrdOf<yVDef_Fade>(&yPrdR_Fade), 0, 13)
//   XJOIN(14, yl_darken);
//
//   XINPUT(Lamp_PT_Glow) // input Glow(k)
//   XSYMBOL(16, TASK)
//   yVarP->Level -= 1;
//   XSYMBOL(17, DECISION)
//   if (xDecision(yVarP->Level > 0)) {
//     XSYMBOL(18, OUTPUT)
//     yStatus(VarP, yVarP->Level);
//     XSYMBOL(19, SET)
//     ySetGlow(VarP, yVarP->Level);
//     XSYMBOL(20, NEXTSTATE)
//     XNEXTSTATE(Lamp_PT_Lit);
//   }
//   XSYMBOL(21, NEXTSTATE)
//   XNEXTSTATE(VarP->State);
//
//   XENTRY(Lamp_PT_Out, CONTINUOUSSIGNAL) // continuous signal Level <= 0
//   XSYMBOL(23, OUTPUT)
//   yStatus(VarP, 0);
// yl_darken:
//   XLABEL(24, TASK) // connector Darken
//   XSYMBOL(25, NEXTSTATE)
//   XNEXTSTATE(Lamp_PT_Dark);
//   YPAD_END
// }
//
// static YPRD_FUNCTION(yPRD_Shine) {
//   YPRD_BEGIN(yVDef_Shine)
//   XSYMBOL(1, OUTPUT)
//   yStatus(VarP, xVarsOf<yVDef_Lamp_PT>(VarP)->Level + yPrdVarP->Boost);
//   XSYMBOL(2, RETURN)
//   XRETURN;
//   YPRD_END
// }
//
// static YPRD_FUNCTION(yPRD_Fade) {
//   YPRD_BEGIN(yVDef_Fade)
//   XSYMBOL(1, SET)
//   ySetGlow(VarP, 0);
//   XSYMBOL(2, NEXTSTATE)
//   XNEXTSTATE(Fade_Fading);
//
//   XINPUT(Fade_Glow) // input Glow, in Fading
//   XSYMBOL(4, RETURN)
//   XRETURN;
//   YPRD_END
// }
//
// // --- Process type Dimmer_PT, a subtype of Lamp_PT ---------------------------
// //
// //   start 0: Power := 0 (1); then Lamp_PT's start transition
// //   Dark (redefined), input Press(n) (2), in place of Lamp_PT's:
// //     Level := n / 2 (3); call Shine(0) (4); nextstate Lit (5)
// //   every other input: as in Lamp_PT
// //   Shine (redefined): call getPower of Plant (1), whose reply (2) sets
// //     Power; output Status(Power + Boost) (3); return (4)
//
// YUNIT_EXTENDS(Prs, Dimmer_PT, Lamp_PT, ySigR_pREPLY_getPower)
// YSTATE_REDEFINED(Dimmer_PT, Lamp_PT, Dark, xInput(ySigR_Press, Dimmer_PT_Press))
// static YPAD_FUNCTION(yPAD_Dimmer_PT);
// static YPRD_FUNCTION(yPRD_Dimmer_Shine);
// extern xPrdIdStruct yPrdR_Dimmer_Shine;
// static xPrdIdNode yVirtuals_Dimmer_PT[] = {&yPrdR_Dimmer_Shine, nullptr};
// YPROCESS(Dimmer_PT, "Dimmer_PT", yBlkR_G, yVDef_Dimmer_PT, yPAD_Dimmer_PT,
//          YSTATES(yStaR_Dimmer_PT_Dark, yStaR_Lamp_PT_Lit),
//          {.Super = &yPrsR_Lamp_PT, .Virtuals = yVirtuals_Dimmer_PT, .IsType = true})
// static std::array yVars_Dimmer_PT = {
//     YVARIABLE(yPrsR_Dimmer_PT, "Power", yVDef_Dimmer_PT, Power, xSrtR_SDL_Integer)};
// YPROCEDURE(Dimmer_Shine, "Shine", yPrsR_Dimmer_PT, yVDef_Shine, yPRD_Dimmer_Shine,
//            {.Super = &yPrdR_Shine})
//
// static YPAD_FUNCTION(yPAD_Dimmer_PT) {
//   YPAD_BEGIN(yVDef_Dimmer_PT)
//   XSYMBOL(1, TASK)
//   yVarP->Power = 0;
//   XSTART_SUPER(yPrsR_Lamp_PT);
//
//   XINPUT(Dimmer_PT_Press) // input Press(n), in the redefined Dark
//   XSYMBOL(3, TASK)
//   yVarP->Super.Level = xSignalParams<yPDef_Level>(VarP)->Param1 / 2;
//   XSYMBOL(4, CALL)
//   XCALL(yShine(VarP, 0), 0, 4)
//   XSYMBOL(5, NEXTSTATE)
//   XNEXTSTATE(Lamp_PT_Lit);
//   YPAD_END
// }
//
// static YPRD_FUNCTION(yPRD_Dimmer_Shine) {
//   YPRD_BEGIN(yVDef_Shine)
//   XSYMBOL(1, RPC)
//   xOutput(xRemoteCall<xSignalRecord<>>(VarP, yRPCR_getPower, ySigR_pCALL_getPower));
//   XRPC_WAIT(&ySigR_pREPLY_getPower, Dimmer_Shine_Reply) // the reply, inside the procedure
//   xVarsOf<yVDef_Dimmer_PT>(VarP)->Power = xSignalParams<yPDef_Level>(VarP)->Param1;
//   XSYMBOL(3, OUTPUT)
//   yStatus(VarP, xVarsOf<yVDef_Dimmer_PT>(VarP)->Power + yPrdVarP->Boost);
//   XSYMBOL(4, RETURN)
//   XRETURN;
//   YPRD_END
// }
//
// // --- The instance sets, and the process Plant -------------------------------
//
// static xIdNode yConn_Lamp[] = {&yRouR_L_Out.Id, nullptr};
// YPROCESS_OF(Lamp, "Lamp", yBlkR_G, Lamp_PT,
//             {.Connections = yConn_Lamp, .MaxInstances = 1, .InitialInstances = 1})
// static xIdNode yConn_Dimmer[] = {&yRouR_D_Out.Id, nullptr};
// YPROCESS_OF(Dimmer, "Dimmer", yBlkR_G, Dimmer_PT,
//             {.Connections = yConn_Dimmer, .MaxInstances = 1, .InitialInstances = 1})
//
// //   Plant(Watts): start 0: nextstate Running (1); the call of getPower (2):
// //     the reply with Watts (3); nextstate - (4)
// YUNIT(Prs, Plant, ySigR_pCALL_getPower)
// YSTATE(Plant, Running, xInput(ySigR_pCALL_getPower, Plant_getPower))
// static YPAD_FUNCTION(yPAD_Plant);
// YPROCESS(Plant, "Plant", yBlkR_G, yVDef_Plant, yPAD_Plant, YSTATES(yStaR_Plant_Running),
//          {.MaxInstances = 1, .InitialInstances = 1})
// static std::array yVars_Plant = {
//     YFORMAL(yPrsR_Plant, "Watts", yVDef_Plant, Watts, xSrtR_SDL_Integer, yPDef_Level, Param1)};
//
// static YPAD_FUNCTION(yPAD_Plant) {
//   YPAD_BEGIN(yVDef_Plant)
//   XSYMBOL(1, NEXTSTATE)
//   XNEXTSTATE(Plant_Running);
//
//   XENTRY(Plant_getPower, PCALL_INPUT) // the call of getPower
//   XSYMBOL(3, PREPLY_OUTPUT) {
//     auto *R = xRemoteReply<yPDef_Level>(VarP, ySigR_pREPLY_getPower);
//     R->Param1 = yVarP->Watts;
//     xOutput(R);
//   }
//   XSYMBOL(4, PCALL_NEXTSTATE)
//   XNEXTSTATE(VarP->State);
//   YPAD_END
// }
//
// // --- Registration: each node after its parent, in declaration order --------
//
// void yInit() {
//   xRegister(ySysR_Guide, yChaR_In, yChaR_Out, ySrtR_Setting, yComp_Setting, ySignal_Press,
//             ySignal_Off, ySignal_Panic, ySignal_Status, ySignal_pCALL_getPower,
//             ySignal_pREPLY_getPower, yRPCR_getPower, yBlkR_G, yRouR_L_In, yRouR_L_Out,
//             yRouR_D_In, yRouR_D_Out);
//   xRegister(yPrsR_Lamp_PT, ySignal_Glow, yStaR_Lamp_PT_Dark, yStaR_Lamp_PT_Lit, yVars_Lamp_PT,
//             yPrdR_Shine, yPars_Shine, yPrdR_Fade, yStaR_Fade_Fading);
//   xRegister(yPrsR_Dimmer_PT, yStaR_Dimmer_PT_Dark, yVars_Dimmer_PT, yPrdR_Dimmer_Shine);
//   xRegister(yPrsR_Lamp, ySigR_Lamp, yPrsR_Dimmer, ySigR_Dimmer);
//   xRegister(yPrsR_Plant, ySigR_Plant, yStaR_Plant_Running, yVars_Plant);
//   xInsertExportedPrd(&yRPCExp_getPower, &yRPCR_getPower);
//   // The initial instances, Plant with Watts = 7.
//   SDL_Create(xGetSignal(&ySigR_Lamp, xSysD.NullPId, xSysD.NullPId), &yPrsR_Lamp, 1);
//   SDL_Create(xGetSignal(&ySigR_Dimmer, xSysD.NullPId, xSysD.NullPId), &yPrsR_Dimmer, 1);
//   auto *P = xGetSignalOf<yPDef_Level>(&ySigR_Plant, xSysD.NullPId, xSysD.NullPId);
//   P->Param1 = 7;
//   SDL_Create(&P->Head, &yPrsR_Plant, 1);
// }
//
// ---- End of the example -------------------------------------------------
#pragma once

#include "kernel/krnos.h"
#include "kernel/krnpred.h"
#include "kernel/krnsdl.h"
#include "kernel/krntime.h"
#include "kernel/layer/actions.h"
#include "kernel/layer/body.h"
#include "kernel/layer/declare.h"
#include "kernel/layer/sortfamily.h"
#include "kernel/layer/symbols.h"
