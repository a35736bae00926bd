#pragma once
// The company finalisation of the hiring exemptions: once all the employees of the company have
// been computed, the workers queued in "mtele700" get the exemption actually applied (at most the
// contributions available), the part not absorbed is carried to the next months and recovered
// when there is room, the progressive totals are brought forward and the worker's tele_r record
// is written back. It also takes over the exemption a worker used at a previous employer (direct
// transfer, numeric card 910) once, in the month in which it is first found.
//
// tele_r fields: 1476 quota, 1483 available, 1490 applied, 1497 excess of the month, 1504 carry
// to the next month, 1048 and 1198 'S' once a recovery was posted. Amounts are 7-byte decimals.

#include "platform/descriptors/tracciato.hpp"

namespace kal::filing {

// Runs the finalisation for the company of the run parameters (year 19, month 21, company 111).
// Kinds 27 to 41 are declared as coded items "KC" of the worker's tele_rv (and recorded in the
// reconciliation) instead of DM10 items.
void sbFinalizzaEsoneriAssunzione(const char* parametri, const char* recordAzienda);

// The applied amount (1490) of a kind outside 27-41: the quota, at most the available
// contributions; the part above them goes to the month's excess (1497).
void sbApplicatoEsonero(char* teleR);

// The applied amount of kinds 29, 30, 38 and 39, whose exemption is a yearly amount of which
// `usato` (7 bytes) was already used: the available contributions while the rest of the quota
// exceeds them, else the rest of the quota (zero when nothing is left).
void sbApplicatoEsoneroAnnuale(char* teleR, const char* usato);

// The carry after the month's posting. Kinds 7-16, 18-23 and 25-41 carry nothing (1497 cleared).
// For the others the month's excess adds to the carry `riporto` (7 bytes, updated) or, without
// excess, room left by the quota (1483 above 1476) recovers the carry: the recovered amount goes
// into `recupero`. 1504 = the carry. 1 when there is an amount to recover, else 0.
int fnRiportoRecuperoEsonero(int tipo, char* teleR, char* riporto, char* recupero);

// Posts one recovery item of the kind for the worker and payslip: the recovery code, or with
// `negativo` set and a negative amount the restitution code with the amount made positive. The
// employee, reconciliation integers and position number come from the payslip (3, 112, 114,
// 162). The posting's result; 0 when the kind has no code or the amount is zero.
int sbPostaRecuperoEsonero(const char* parametri, const char* recordLavoratore,
                           const char* datiSupplementari, const char* busta,
                           const char* nuovoConguaglio, int tipo, const char* importo,
                           int negativo);

// Posts `importo` as the exemption item of the kind for the worker and the payslip: the code of
// the kind (type 33 its second code at 1526; `codiceRiserva`, when given, for a kind without a
// code of its own, and with `tipo` 0 the code itself), the employee, reconciliation integers and
// position from the payslip (3, 112, 114, 162), its days and hours, the worker counted on the
// code's first posting; under a Covid suspension of the position also the same amount negated under
// the position's code. The posting's result.
int sbPostaEsoneroBusta(const char* parametri, const char* recordLavoratore,
                        const char* datiSupplementari, const char* busta,
                        const char* nuovoConguaglio, int tipo, const char* codiceRiserva,
                        const char* importo);

// Kinds 27 to 41: files `importo` as the worker's coded item "KC" of tele_rv (key of `teleR`) for
// the month of reference (mese, anno) under the exemption code of the kind (type 33 its second
// code), with the hiring date (485) as text: kinds 29-34 and 37 the record manager's 8-character
// date text, 38-41 "yyyy-mm-dd", the others "N"; the employee, reconciliation integers and
// position are the payslip's. A filed item is recorded in the reconciliation. The filing's
// result; 0 without a code.
int sbPostaVoceInformativaEsonero(const char* parametri, const char* teleR,
                                  const char* datiSupplementari, const char* busta,
                                  const char* nuovoConguaglio, int tipo, int mese, int anno,
                                  const char* importo);

// Kind 1: the worker's "DL76" item of tele_rv (code 323, amount 330) is held to the room the
// exemption leaves (tele_r 1483 - 1490): deleted when there is none, cut to it when it is larger;
// the reduction is taken off the "DL76" amount of the payslip's reconciliation record (tele_ril
// 'A': codes from 493, amounts from 653).
void sbRiduciDL76EsoneroTipo1(int azienda, const char* busta, const char* teleR);

// 1 when the end date of the exemption falls so that this month no longer carries: one of the
// supplementary dates 477, 481, 473 (only the date field `campo` when one is given), the first of
// them that lies in the previous month or in the run's month, is the last day of the previous
// month or a day other than the last of the run's month. Else 0.
int fnFineEsoneroNelPeriodo(const char* parametri, const char* datiSupplementari,
                            const pds::Campo* campo);

// Reports a worker taken over by direct transfer without the previous employer's INPS number:
// four lines of one new message in the company's report.
void sbAvvisoMatricolaINPSProvenienza(const char* recordAzienda, int dipendente,
                                      const char* cognome, const char* nome,
                                      const char* codiceAssunzione);

// The hiring code of the worker record (140) for the kind after a direct transfer: "1M" for
// kinds 1 and 2, "2T" for 3, 4, 10-16, 22, 23, 25 and 26, blank otherwise (2 characters).
void sbCodiceAssunzioneTrasferimento(int tipo, char* codice);

}  // namespace kal::filing
