#pragma once
// The shared tests of the exemption and incentive computations: the groups of incentive codes and
// what the worker's declared incentive items of a group add up to, the worker's exemption kind,
// the event amounts of a worker record and the agricultural qualifications of the two- and
// three-year exemption.
//
// Incentive items are the worker's "VC" records of tele_rv: code at 323, two 7-byte amounts at
// 330 and 337, worker code at 16 (16 characters) and progressive at 32.

#include <span>

namespace kal::filing {

// A list of 4-character codes.
using ListaCodici = std::span<const char* const>;

// The codes of an incentive group (0 to 5); an empty list for another group.
//   0 the main list (36 codes), 1 disabled workers ("DI79", "DI67", "DI45"), 2 "GECO",
//   3 "ACAS", 4 the main list without "GECO" and "ACAS", 5 "GECO", "GAPP", "GALT".
ListaCodici fnListaGruppoIncentivi(int gruppo);

// 1 when the 4-character code equals one of the list's codes, else 0.
int fnCodiceInLista(const char* codice, ListaCodici lista);

// Adds to `importo1` the amounts at 330 and to `importo2` those at 337 (7-byte decimals; either
// may be null) of the worker's "VC" items of the year and month in the company's tele_rv whose
// worker code is `lavoratore` (16 characters), whose progressive is `progressivo` (any when
// negative) and whose code is in the list. The same amount given as both outputs receives the sum
// of both amounts. 1 when an item was found, else 0 (also when the archive cannot be opened: the
// error is shown).
int fnTotaleVociCodiceTeleRV(int azienda, int anno, int mese, const char* lavoratore,
                             int progressivo, char* importo1, char* importo2, ListaCodici lista);

// `fnTotaleVociCodiceTeleRV` with the codes of a group; a group outside 0-5 reads nothing and
// answers the group number.
int fnCercaCodiceIncentivoGruppo(int azienda, int anno, int mese, const char* lavoratore,
                                 int progressivo, char* importo1, char* importo2, int gruppo);

// Clears both outputs, then totals the items of the main group (0).
int fnTotaleIncentiviGruppoPrincipale(int azienda, int anno, int mese, const char* lavoratore,
                                      int progressivo, char* importo1, char* importo2);

// The worker's internal exemption kind (1-43, 0 none): the kind of the employment for the
// exemption type of the supplementary data (2-byte integer at 1359).
int fnTipoEsoneroDipendente(const char* datiSupplementari);

// Masks of the event groups of a worker record (tele_r): bit k-1 for group k, 1 to 12.
constexpr int MASCHERA_TUTTI_GRUPPI_EVENTI = 0x0fff;

// 1 when, for the first group (1 to 12) whose bit is set in `maschera`, any of its five amounts or
// its further amount is not zero; when no group has amounts and `meseProprio` is set, 1 when any
// of the record's own month figures (1476, 1483, 1490, 1497, 1504, 1778) is not zero; else 0.
int fnHaImportiEventi(const char* recordLavoratore, int maschera, int meseProprio);

// 1 when the qualification is an agricultural one of the two- or three-year exemption: contribution
// class (2-byte integer at 1775) 5 and category (2 characters at 1310) "2 ", "3 " or "9 ". The
// qualification is the given record (2,048 bytes) or, without one, the record of the positive
// code `codice` in "/usr/pag/base/tabqu" (a missing record answers 0). A worker-type letter, when
// given (not blank), replaces the first character of the category.
int fnEsoneroBiennaleTriennale_CodQualAgricoltura(int codice, const char* qualifica,
                                                  char letteraTipo);

}  // namespace kal::filing
