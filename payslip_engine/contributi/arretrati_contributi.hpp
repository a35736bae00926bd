#pragma once
// The contributions carried by arrears of earlier years that are subject to contributions: the
// shares of the sector's other entities and of the managers' funds, and the relief of the
// employee IVS rate, all of which belong to the separately taxed amount rather than to the
// ordinary IRPEF base (payslip 999, "Contributi Previdenziali Tass.Separ").
//
// An arrears amount that enters the month's contribution base raises every row computed on that
// base: the share of a row is the arrears (at most the row's base of the month) at the row's
// employee rate. Rows built on pay elements or fixed bases, and rows paid as fixed amounts, do
// not grow with the arrears and give no share.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The shares of the ten other entities of the sector record 'A' (`settore`), for arrears
// `arretrati`, added to payslip 999.
void sbArretratiPerEnte(CalcoloBustaContext* ctx, char* busta, const char* altriDati,
                        const char* settore, core::Dec arretrati);
// The shares of the eight managers' funds of kind 'L' or 'M' of the sector record 'B'
// (`settore`), added to payslip 999.
void sbArretratiPerFondo(CalcoloBustaContext* ctx, char* busta, const char* altriDati,
                         const char* settore, core::Dec arretrati);
// Both, for the payslip's arrears rounded to whole units, when the payslip has a sector code;
// a sector record that cannot be read gives no share of its kind.
void sbArretratiAltriEntiFondi(CalcoloBustaContext* ctx, char* busta, const char* altriDati);
// The relief of the employee IVS rate applied to the payslip (S data 1136) taken off 999 on the
// arrears (payslip 985).
void sbQuotaArretratiSBuste(char* busta, const char* sBuste);

}  // namespace kal::payslip
