#pragma once
// The UniEmens-CIG elements of a worker: the base element that the weekly coverage builder leaves
// in unicig_r (element number 0) is split into one element per authorised CIG event of the
// declaration month that INPS pays directly, each with only the weeks of its event, the event's
// code in those weeks, its dates, the payment data (IBAN, union code) and the amounts of its pay
// items; then the event totals of the elements are filled from the run's temporary CIG events.

#include "platform/core/decimale.hpp"

namespace kal::filing {

// Builds the elements of kind `tipo` ('C' declaration month, 'P' previous month) of family
// `famiglia` ('U') of the worker of the pay-data record `datiRetributivi` (his key at 2 to 33).
// `parametri` the run parameters; `azienda`, `dipendente`, `supplementare`, `busta` and `voci` the
// company, employee master, employee supplementary, payslip and payslip pay-item records. Needs the
// payslip's additional data, else does nothing. Opens /usr/lav/<company>/unicig_r for update and
// evcig of the current payroll folder; reads the base element ('U' + kind, key, 1 at 34, 0 at 36):
// without it nothing is done. Each direct-payment event of the declaration month whose INPS
// position is the payslip's and whose pay item is on the payslip becomes (or updates) an element;
// the base element is then deleted ("Errore <%d> in cancellazione archivio: %s" on failure). A
// write failure ends the scan of the events. Always 0: unicig_r or evcig that cannot be opened
// leave everything unchanged.
int fnCostruisciElementiUnicig(const char* parametri, const char* azienda,
                               const char* datiRetributivi, const char* dipendente,
                               const char* supplementare, const char* busta, const char* voci,
                               char famiglia, char tipo);

// The code of the first of the payslip's 40 pay items, with a readable definition whose
// personalisation fits the event's CIG type (CIGFI for 6, 10 and 14, CGSFI for 7, CGDFI for 8),
// that the payslip's CIG base events hold with the event's number; 0 when none.
int fnCausaleCigEvento(int azienda, const char* evento, const char* busta, const char* voci);

// Keeps in `elemento` only the weeks in which pay item `causale` stands on an attendance day of
// employee `dipendente`, each week with only the event's code; the other weeks are taken out and
// the following ones move up. Nothing when the attendance archive cannot be opened.
void sbSettimaneEvento(const char* azienda, int dipendente, int causale, char* elemento,
                       const char* evento, const char* busta);

// Fills the event totals of the worker's 'UC' and 'UP' elements (key of `datiRetributivi`) from the
// temporary CIG events HOME/evcigtmp; codes left without a total are dropped. 0 done; 1 when
// unicig_r cannot be opened ("Errore <%d> in apertura archivio: %s").
int fnImportiEventiUnicig(const char* parametri, const char* azienda, const char* dipendente,
                          const char* datiRetributivi);

// 1 when one of the employee's own pay items has a personalisation beginning with TRSIN or equal
// to TRSFIS (union dues withheld); else 0.
int fnDipendenteConTrattenutaSindacale(int azienda, const char* dipendente);

// 0 when one of the payslip's pay items with personalisation TRSIN... or TRSFIS has a non-zero
// amount (the payslip withheld the dues); otherwise fnDipendenteConTrattenutaSindacale.
int fnSindacatoDaIndicare(int azienda, const char* dipendente, const char* supplementare,
                          const char* voci);

// -1 when one of the employee's own pay items has the personalisation `personalizzazione` (5
// characters), its amount in `importo`; 0 when none (`importo` 0).
int fnImportoCausaleDipCau(const char* personalizzazione, int azienda, const char* dipendente,
                           core::Dec* importo);

// The monthly family allowance of the payslip's month in the employee's yearly supplementary data
// (0 when missing).
void sbImportoMensileANFSupplementare(const char* busta, core::Dec* importo);

// Adds the family allowances of the element's event (pay item at 709): the first allowance to the
// element (86, or from June 2022 the information item "0035"), the second to 713.
void sbImportiANFElemento(const char* parametri, const char* supplementare, const char* busta,
                          char* elemento);

// The amount of the RIPEN pay items of the event for the element, added to `importo`.
void sbImportoRIPENElemento(int azienda, const char* dipendente, const char* busta,
                            const char* voci, const char* evento, core::Dec* importo);

// 1 when `codice` is "CDR" and the payslip's contribution type is 82, 83, 86 or 87.
int fnIsCdrFondo(const char* codice, const char* busta);

// 1 when `codice` is "AOR" or "ASR" and the payslip falls under the single ceiling of 2022.
int fnIsAorAsrMassimaleUnico(const char* codice, const char* busta);

// Posts `importo` as the information item "0035" of the element (unicigrv). The posting's answer;
// 0 when the amount is zero or the item record cannot be cleared.
int fnPostaANFUnicig(const char* parametri, const char* supplementare, core::Dec importo,
                     const char* elemento);

}  // namespace kal::filing
