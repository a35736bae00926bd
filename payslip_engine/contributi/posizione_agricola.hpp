#pragma once
// The agricultural position data of a payslip: set up from the payslip's stored pay-item record
// (when an existing payslip is opened), the employee's supplementary data and the agricultural
// positions table, corrected by the host in its window (action 8) and kept in the context.

#include "payslip_engine/contesto/contesto_busta.hpp"

namespace kal::payslip {

// The data of the operation that `ctx` serves, kept in the context itself.
DatiPosizioneAgricola& datiPosizioneAgricola(CalcoloBustaContext* ctx);

// For an employee whose contract is of pay kind '1': puts the position data into the payslip,
// lets the host correct them (action 8) and takes them back into the context. When the contract
// is missing or of another kind, the contract read's answer (0 missing, 1 other kind, -1 table
// not readable) and nothing is changed; -1 when the stored pay-item record of an opened payslip
// cannot be read (told); 0 when the host saw the data or the opened payslip has no pay-item
// record.
int sbImpostaDatiContrattoBusta(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
