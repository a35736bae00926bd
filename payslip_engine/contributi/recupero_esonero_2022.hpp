#pragma once
// The September/October 2022 recovery of the 2022 exemption: the employee contribution of the
// January to June 2022 payslips at the rates due from 1 July 2022, against the rate they carried,
// paid as items 10500 to 10503 (10504 to 10507 for the apprentices and the qualifications of
// types W, R, C and D), once per person over the two months; and the amount kept for the
// employee, paid on the October 2022 main payslip as item 10509.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 and the item and log field of the two rates (due from July `a`, paid `b`, 7-byte decimals;
// `causale` and `campo` may be null), 0 when the pair gives no item.
int fnCausaleRecuperoEsonero(const char* a, const char* b, int* causale, int* campo);
int fnCausaleRecuperoEsoneroBis(const char* a, const char* b, int* causale, int* campo);

// 1 for a September or October 2022 payslip that carries the recovery.
int fnBustaEsonero2022Ammessa(int azienda, const char* anagrafica, const char* busta);

// 1 when the other month of the pair already carries the items, for any employment of the person.
int fnRecuperoEsonero2022GiaEffettuato(int azienda, const char* anagrafica, const char* busta);
int fnRecuperoEsonero2022GiaEffettuatoBis(int azienda, const char* anagrafica, const char* busta);

// The requirement rate of the employee's occupational-requirement code into `aliquota`: 1 with
// the rate (zero for the codes without one), 0 when there is no recovery for him.
int fnRequisitoDipendente(int azienda, const char* anagrafica, const char* busta,
                          const char* nuovoConguaglio, char* aliquota);

// The steps; 0, or -1 when the employee archive cannot be opened (told).
int sbRecuperoEsonero2022(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                          const char* busta, const char* altriDati, const char* nuovoConguaglio);
int sbRecuperoEsonero2022Bis(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                             const char* busta, const char* altriDati, const char* nuovoConguaglio);
// The same recovery (items 10500 to 10503, or with `bis` 10504 to 10507) for a worker whose
// contributions his other companies keep: the person's first-half payslips of each other company
// of the installation, under his tax code. 0, or -1 when an employee archive of one of them
// cannot be opened (told).
int fnRecuperoEsonero2022AltreAziende(CalcoloBustaContext* ctx, const char* ditta,
                                      const char* anagrafica, const char* busta,
                                      const char* nuovoConguaglio, bool bis);
// Item 10509 on the October 2022 main payslip from the employee's F data.
void sbCausale10509Ottobre2022(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                               const char* busta, const char* altriDati);

}  // namespace kal::payslip
