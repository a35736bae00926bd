#pragma once
// The two IRPEF amounts the host shows while it edits the payslip's tax refund items: the
// refund of the tax credit and the refund of the adjustment, with the current year's figures of
// an adjustment at the end of a collaboration made with the previous year's carried in first.

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// `modo` 1 adds the source to the target, another mode copies it: a 7-byte decimal (`tipo` 5) or
// an int16 (`tipo` 1); other kinds do nothing.
void sbSommaOCopiaCampo(int modo, char* destinazione, const char* origine, int tipo);

// The current year's figures of the other data (`altriDati`) carried into the payslip (and, for a
// payslip already saved, into `datiConguaglio`), only on a payslip of the company's previous-year
// adjustment month `mese` (1 or 2) that ends the collaboration.
void sbRiportaDatiConguaglioSub(int modo, int mese, char* busta, const char* altriDati,
                                char* datiConguaglio);

// The refund of the tax credit (`rimborso`) and of the adjustment (`integrativo`) the payslip
// gives: -1 with both set, 0 (both zero) when the month's tax exceeds its gross or net tax.
int fnCaricaCausaliIRPEFSub(const char* busta, const char* datiConguaglio, const char* anagrafica,
                            core::Dec& rimborso, core::Dec& integrativo);

// The export's work on plain records: 0 when the numeric sheet of the payslip year cannot be
// read (the texts untouched), else the computation's answer with the amounts as 12-character
// texts with two decimals.
int fnCaricaCausaliIRPEFEsportataSub(const char* busta, const char* altriDati,
                                     const char* datiConguaglio, int ditta, int valuta,
                                     char* testoRimborso, char* testoIntegrativo, int modo);

// The income and the taxable income of the No Tax computation the host shows while it edits the
// payslip's tax items, from the payslip, the collaborator's master and the payslip's other data and
// new-adjustment records: up to 2006 the income the payslip was worked on (else the master's), or
// the adjustment's on an adjustment payslip; from 2007, for a collaborator with deductions, the
// same, and with `conImponibile` the adjustment's income as the taxable income and, at the end of
// a collaboration, the income its deferred adjustment kept. Both zero otherwise.
void fnImponibileIRPEFNoTaxSub(const char* busta, const char* anagrafica, const char* altriDati,
                               const char* datiConguaglio, core::Dec& reddito,
                               core::Dec& imponibile, int conImponibile);
// The export's work: the taxable income into `testoImponibile` and the income into
// `testoReddito`, as 12-character texts with two decimals; nothing without the four records.
void sbCalcolaImponibileIRPEFNoTaxEsportataSub(const char* busta, const char* anagrafica,
                                               const char* altriDati, const char* datiConguaglio,
                                               char* testoImponibile, char* testoReddito,
                                               int conImponibile);

}  // namespace kal::collab
