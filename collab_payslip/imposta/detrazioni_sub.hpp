#pragma once
// The collaborator's tax deductions of a payslip: the work-income deduction of the year's income
// ("Detrazione lavoro dipendente", which the collaborators' payroll applies to the collaboration
// income), proportioned to the year's days and then to the payslip's days.

#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/labor/rapporti_precedenti.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

// The collaborator's master and numeric sheet of `anno` for the deductions of `busta`: 0 read,
// else the failing read's code. `nessuna` when the master wants no deductions at all (the
// numeric sheet is then not read).
int fnLeggiDatiDetrazioniSub(const char* busta, int anno, std::vector<char>& anagrafica,
                             std::vector<char>& numerica, bool& nessuna);
// The collaborator's earlier employments of the year (the worker of the numeric sheet `numerica`,
// in the company's collaborators' folder) summed into `r`; false when there is none or the archive
// cannot be read (the totals stay cleared).
bool fnSommaRapportiPrecedentiSub(const CalcoloBustaSubContext* ctx, const char* numerica,
                                  labor::svc5::StrutturaArchDipPrec& r);
// The deductions of the month (the payslip's work, spouse, children and other-members fields).
void sbCalcolaDetrazioniMeseSub(CalcoloBustaSubContext* ctx, char* altriDati);
// The amount of the correction band (lower limits `da`, upper `a`, amounts `importo`, five each)
// that holds the income; zero outside them.
core::Dec fnCorrettivoDetrazioneSub(const char* tabella, const pds::Campo& da, const pds::Campo& a,
                                    const pds::Campo& importo, core::Dec reddito);
// A coefficient of a deduction's bands, truncated to four decimals before it multiplies; zero
// over a zero width.
core::Dec fnCoefficienteDetrazioneSub(core::Dec numeratore, core::Dec denominatore);
// 1 when the month's deductions take the days of the year from the payslip (the numeric sheet
// `numerica` has none), so that the work deduction's steps are logged; else 0.
int fnDetrazioniDaGiorniBusta(const char* numerica);
// The work-income deduction of income `reddito` for `giorni` days of the year: the deduction
// table of the year is `tabella`; `minima` when the minimum deduction applies. Its steps are
// logged in section `sezione`, emptied first; -1 logs nothing.
core::Dec fnDetrazioneLavoroSub(CalcoloBustaSubContext* ctx, const char* tabella, core::Dec reddito,
                                int giorni, bool minima, int sezione);
// The deductions of the open payslip for the host's deductions window into the exchange record
// `scambio` (ricalcolo_detrazioni): the year's amounts into the payslip's recalculated fields,
// the month's shares and the numeric sheet's figures into the record. `proiezione` asks for the
// days of the year and the annual income afresh (the income option 'N' none, 'F' the master's,
// otherwise the projection of the year's income); `aggiuntivi` lets the
// days of the payslips not yet on the numeric sheet raise the days of the year. `mesi` are the
// payslip's twelve month marks. 0 done or nothing due, the failure of a master or sheet read, 1
// on a secondary payslip of a collaborator of kind 5.
int sbCalcolaDetrazioniRicalcoloSub(CalcoloBustaSubContext* ctx, char* scambio, int proiezione,
                                    int aggiuntivi, const char* mesi);
// The deductions of the year-end adjustment into `destinazione` (the work deduction, the family
// ones): 0 done or nothing due, the failure of a master or sheet read, 1 on a secondary payslip
// of a collaborator of kind 5.
int sbCalcolaDetrazioniConguaglioSub(CalcoloBustaSubContext* ctx, char* destinazione);

}  // namespace kal::collab
