#pragma once
// Look-ups of the employee's payslips of the employment: the termination payslip of the last
// twelve months (in the company's own payslips or in another company's) and the termination
// payslip of the current employment over the years.

#include "payslip_engine/contesto/dipendente_idoneo.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The month of the first base payslip, in the twelve months ending with the current payslip's
// month, that records the end of the employee's current employment; 0 when none; -1 when "buste"
// cannot be opened (after its message). When the master's position is '5' the found payslip's
// termination data (1920, 1765, 118, 1572) are copied into the current payslip and its
// end-of-employment code (1757) is derived again.
int fnMeseBustaLicenziamentoPrecedente(CalcoloBustaContext* ctx, int dipendente);

// The same look-up in the payslips of company `azienda` ("/usr/pag/%04d/buste") for the payslip
// `busta` and the master `anagrafica`: the month (0 none, -1 the archive cannot be opened), with
// the found payslip's year into `anno` and its 2,048 bytes into `copia` (each may be null).
int fnBustaLicenziamentoAltraAzienda(int azienda, char* busta, const char* anagrafica,
                                     int dipendente, int* mese, int* anno, char* copia);

// 1 when a payslip (kind 'A' or 'B') of the employment that the master describes (same hiring
// date) records its end, or carries position '5', from year `anno` month `mese` back 98 years;
// its 2,048 bytes go into `copia` (may be null). -1 when "buste" cannot be opened, else 0.
int fnEsisteBustaCessazioneRapporto(const char* anagrafica, int mese, int anno, char* copia);

}  // namespace kal::payslip
