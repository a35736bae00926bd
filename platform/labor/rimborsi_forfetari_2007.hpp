#pragma once
// The flat refunds of the 2007 decree, paid by both payrolls to a taxpayer whose net tax of 2006
// was zero: 150.00 for himself ("RIMFOD"), 150.00 for the dependent spouse ("RIMFOC") and 150.00
// for each dependent child or other dependant at his share ("RIMFOA"); the question that asks
// the operator to pay them, and the amounts worked out from the 2006 family buffer
// (familiari_carico).

#include "platform/core/decimale.hpp"

namespace kal::labor {

// The question asked before the refunds are put in the payslip (CP1252).
extern const char* const DOMANDA_RIMBORSI_FORFETARI_2007;
// The refund of each person, and the 2006 income above which nothing is due.
core::Dec fnRimborsoForfetario2007();
core::Dec fnLimiteRedditoRimborsiForfetari2007();

// 150.00 when the spouse, or a child in the spouse's place, was dependent in a month of the
// loaded year; else 0.
core::Dec fnRimborsoForfetarioConiuge2007(const char* familiari);
// 150.00 times the share of his last dependent month for each of the first `membri` members whose
// relationship is a child ('F') or another dependant ('A').
core::Dec fnRimborsoForfetarioFamiliari2007(const char* anagrafica, const char* familiari,
                                            int membri);

}  // namespace kal::labor
