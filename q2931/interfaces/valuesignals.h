// The value signals of package Q2931ssInterface as two signal sets: the 19
// value indications (towards the model) and the 19 value requests (towards
// the tester), each carrying one Q2931ssMessage. Units and connections that
// take them all name these sets.
#pragma once

#include "kernel/layer/declare.h"
#include "q2931/interfaces/q2931ssinterface.h"

// Groups signal descriptors into two compile-time sets, so that a unit or connection can name one
// set instead of 19 signals. Both sets cover the same 19 messages, one per direction, but list
// them in different orders: third comes add_party_reject here and drop_party in the requests. A
// position in one set therefore says nothing about the other. Being constexpr, the sets can refer
// to the descriptors but not read their contents, which are ordinary run-time objects.
inline constexpr auto yValueIndications = xSignals(
    ySigR_z_Q2931ssInterface_0B_setup_val_ind, ySigR_z_Q2931ssInterface_14_add_party_val_ind,
    ySigR_z_Q2931ssInterface_18_add_party_reject_val_ind,
    ySigR_z_Q2931ssInterface_16_add_party_acknowledge_val_ind,
    ySigR_z_Q2931ssInterface_0J_connect_acknowledge_val_ind,
    ySigR_z_Q2931ssInterface_0F_alerting_val_ind,
    ySigR_z_Q2931ssInterface_0D_call_proceeding_val_ind,
    ySigR_z_Q2931ssInterface_11_party_alerting_val_ind, ySigR_z_Q2931ssInterface_0H_connect_val_ind,
    ySigR_z_Q2931ssInterface_0L_release_val_ind,
    ySigR_z_Q2931ssInterface_0N_release_complete_val_ind,
    ySigR_z_Q2931ssInterface_1A_drop_party_val_ind,
    ySigR_z_Q2931ssInterface_1C_drop_party_acknowledge_val_ind,
    ySigR_z_Q2931ssInterface_0R_status_enquiry_val_ind, ySigR_z_Q2931ssInterface_0P_status_val_ind,
    ySigR_z_Q2931ssInterface_0X_notify_val_ind, ySigR_z_Q2931ssInterface_0T_restart_val_ind,
    ySigR_z_Q2931ssInterface_0V_restart_acknowledge_val_ind,
    ySigR_z_Q2931ssInterface_0Z_facility_val_ind);

// Match a request to its indication by message name, not by number. Usually the request has the
// lower number, as with setup 0A and 0B, but facility (request 10, indication 0Z) and
// party_alerting (request 12, indication 11) are the other way round.
inline constexpr auto yValueRequests = xSignals(
    ySigR_z_Q2931ssInterface_0A_setup_val_req, ySigR_z_Q2931ssInterface_13_add_party_val_req,
    ySigR_z_Q2931ssInterface_19_drop_party_val_req,
    ySigR_z_Q2931ssInterface_1B_drop_party_acknowledge_val_req,
    ySigR_z_Q2931ssInterface_0I_connect_acknowledge_val_req,
    ySigR_z_Q2931ssInterface_0K_release_val_req,
    ySigR_z_Q2931ssInterface_0M_release_complete_val_req,
    ySigR_z_Q2931ssInterface_0Q_status_enquiry_val_req, ySigR_z_Q2931ssInterface_0O_status_val_req,
    ySigR_z_Q2931ssInterface_0W_notify_val_req, ySigR_z_Q2931ssInterface_10_facility_val_req,
    ySigR_z_Q2931ssInterface_12_party_alerting_val_req,
    ySigR_z_Q2931ssInterface_0C_call_proceeding_val_req,
    ySigR_z_Q2931ssInterface_0E_alerting_val_req,
    ySigR_z_Q2931ssInterface_15_add_party_acknowledge_val_req,
    ySigR_z_Q2931ssInterface_17_add_party_reject_val_req,
    ySigR_z_Q2931ssInterface_0G_connect_val_req, ySigR_z_Q2931ssInterface_0S_restart_val_req,
    ySigR_z_Q2931ssInterface_0U_restart_acknowledge_val_req);
