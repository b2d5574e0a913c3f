// The frames of the converter procedures of Q2971Interface (rel2Gen,
// gen2Rel, ...), for XCALL, written once for every unit that converts:
// yConvert(value, &result) takes the converter from the value's sort to
// the result's sort, puts the value into its parameter and the address of
// result into its result reference.
#pragma once

#include <type_traits>

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"

// The converter procedure from In to Out: its frame, the frame's parameter
// and its descriptor.
template <class In, class Out>
struct yConverterOf;

// Each ends with a declaration, so that its use ends with a semicolon.
#define yCONVERTER_(Stem, Param)                                                                \
  template <>                                                                                   \
  struct yConverterOf<decltype(yVDef_z_Q2971Interface_##Stem::Param),                           \
                      std::remove_pointer_t<decltype(yVDef_z_Q2971Interface_##Stem::Result)>> { \
    using Frame = yVDef_z_Q2971Interface_##Stem;                                                \
    static constexpr auto Arg = &Frame::Param;                                                  \
    static constexpr xPrdIdStruct *Procedure = &yPrdR_z_Q2971Interface_##Stem;                  \
  };                                                                                            \
  static_assert(true)
yCONVERTER_(00_add2gen, add);
yCONVERTER_(01_gen2add, gen);
yCONVERTER_(02_gen2setup, gen);
yCONVERTER_(03_setup2gen, SETUP);
yCONVERTER_(04_gen2rel, gen);
yCONVERTER_(05_rel2gen, RELEASE);
yCONVERTER_(06_gen2relc, gen);
yCONVERTER_(07_relc2gen, relcvar);
yCONVERTER_(08_gen2status, gen);
yCONVERTER_(09_status2gen, STATUS);
yCONVERTER_(0A_addack2gen, addack);
yCONVERTER_(0B_gen2addack, gen);
yCONVERTER_(0C_gen2drop, gen);
yCONVERTER_(0D_drop2gen, drop);
yCONVERTER_(0E_gen2proc, gen);
yCONVERTER_(0F_gen2statusenq, gen);
yCONVERTER_(0G_gen2alert, gen);
yCONVERTER_(0H_alert2gen, alert);
yCONVERTER_(0I_proc2gen, proc);
yCONVERTER_(0J_statusenq2gen, se);
yCONVERTER_(0K_gen2con, gen);
yCONVERTER_(0L_con2gen, con);
yCONVERTER_(0M_addrej2gen, addrej);
yCONVERTER_(0N_gen2addrej, gen);
yCONVERTER_(0O_dropack2gen, drop);
yCONVERTER_(0P_gen2dropack, gen);
yCONVERTER_(0Q_gen2palert, gen);
yCONVERTER_(0R_gen2conack, gen);
yCONVERTER_(0S_conack2gen, ca);
yCONVERTER_(0T_gen2rest, gen);
yCONVERTER_(0U_rest2gen, rest);
yCONVERTER_(0V_gen2restack, gen);
yCONVERTER_(0W_restack2gen, rest);
yCONVERTER_(0X_palert2gen, alert);
yCONVERTER_(0Y_gen2unknown, gen);
yCONVERTER_(0Z_unknown2gen, UNKNOWN);
yCONVERTER_(10_gen2notf, gen);
yCONVERTER_(11_notf2gen, notfvar);
#undef yCONVERTER_

// The frame of the converter from In to Out, for XCALL: Value into its
// parameter, Result the address its procedure result goes to.
template <class In, class Out>
xPrdNode yConvert(const In &Value, Out *Result) {
  using C = yConverterOf<In, Out>;
  auto *F = xGetPrdOf<typename C::Frame>(C::Procedure);
  F->*C::Arg = Value;
  F->Result = Result;
  return &F->Head;
}
