#pragma once
// A worker's reconciliation records 'A' of a period in tele_ril ("/usr/lav/<company>/tele_ril")
// and the tests on them that keep the worker out of a company exemption item: incentives that do
// not go together with L553 or L906, and the solidarity reliefs L983 and L990 already taken.
// The items looked at are the forty slots of codes at 493 + 4i and amounts at 653 + 7i; a slot
// counts when its code is filled, is not the pay-item pseudo-code "11" and its amount is not zero.

namespace kal::filing {

// Visitor of the walk: called with each record; 2 stops the walk.
using VisitatoreTeleRil = int (*)(const char* record, void* contesto);

// Walks the worker's (employee number) records 'A' of (anno, mese); when the company has no
// centralised INPS position only those of the number of the position `posizione` (10 characters).
// 0 done, -1 when tele_ril cannot be opened (shown).
int fnScorriTeleRilDipendente(int azienda, int anno, int mese, int dipendente,
                              const char* posizione, VisitatoreTeleRil visitatore, void* contesto);

// For the exemptions "L553" and "L906": 1 when one of the worker's slots holds an incentive that
// excludes them ("GECO", "GAPP", "GALT", "GI36", "GI48", "EG36", "EG48", "RIOC", "IOLA", "ILAV",
// "IOLC", "TURI", "ILAC", and for L906 also "ACAS"); 0 otherwise and for any other code; -1 when
// tele_ril cannot be opened.
int fnEsisteIncentivoIncompatibileTeleRil(int azienda, int anno, int mese, int dipendente,
                                          const char* posizione, const char* codice);

// For the exemption "L904": 1 when one of the worker's slots holds a code whose DM10 record is of
// section 10, 124, 137, 138 or 140 and does not let it go together with L904 (no 'X' at 207);
// 0 otherwise; -1 when tele_ril cannot be opened.
int fnEsisteVoceIncompatibileL904(int azienda, int anno, int mese, int dipendente,
                                  const char* posizione);

// 1 when one of the worker's slots holds "L983" or "L990", else 0.
int fnEsisteCodiceL983_L990(int azienda, int anno, int mese, int dipendente, const char* posizione);

}  // namespace kal::filing
