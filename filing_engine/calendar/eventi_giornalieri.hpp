#pragma once
// The sickness, maternity, parental-leave and injury statements of a payslip as day events of
// the worker's work area: every day of an absence gets its state, kinds and qualifiers, its pay
// and hours and the identifier the monthly declaration asks for (the medical certificate, the
// child's fiscal code or the expected birth date), and each absence is widened to whole
// Sunday-to-Saturday weeks. After the statements, the payslip's leave and absence items follow.

#include <cstdint>

#include "filing_engine/calendar/righe_eventi.hpp"

namespace kal::filing {

// Sources of an event: a sickness or maternity statement (buste, kinds 'M' and 'N'), an injury
// statement (infor, kind 'I').
constexpr int FONTE_MALATTIA = 0;
constexpr int FONTE_INFORTUNIO = 1;

// Which part of a statement one event is: 0 to 4 a period of the statement; the waiting days
// paid in part and in full, and the same for the second stage of the injury waiting days.
constexpr int EVENTO_CARENZA = -1;
constexpr int EVENTO_CARENZA_INTERA = -99;
constexpr int EVENTO_CARENZA_SECONDA = -2;
constexpr int EVENTO_CARENZA_SECONDA_INTERA = -98;

// The option kind bit: write events shorter than seven days anyway.
constexpr uint32_t OPZIONE_EVENTI_BREVI = 1u << 20;

// 1 when the building workers' fund `codiceCassa` leaves the event to the statement's fund
// amounts: its table is missing, or for injury its three injury rates (721, 728, 735) are all
// below 1, or for sickness one of its six sickness rates (611, 618, 625, 666, 673, 680) is set.
int fnCassaEdileCopreEvento(int codiceCassa, int fonte);

// Writes one event of the statement `denuncia` into `righe`: `busta` is the base payslip it
// belongs to, `altriDati` that payslip's other data, `causali` its pay-item record. `indice` and
// `fonte` as above; the kinds and qualifiers are the event's (OPZIONE_EVENTI_BREVI in
// `tipiBassi` is an option, not stored). `flagClassi` and `classi` are the worker's day-class
// cache. Returns 1 when a day was left out because the absence is shorter than seven days and
// its kinds are not written for short absences, else 0 (also when the day classes cannot be
// built, and nothing is written).
int fnCostruisciEventiGiornalieri(RigaEvento* righe, const char* azienda, const char* parametri,
                                  const char* dipendente, const char* denuncia, const char* busta,
                                  const char* altriDati, int indice, int fonte, uint32_t tipiBassi,
                                  uint32_t tipiAlti, uint32_t qualificatoriBassi,
                                  uint32_t qualificatoriAlti, const char* causali, int* flagClassi,
                                  char* classi);

// The short event payslips of the month before that belong to the same absence as the event
// payslip `denuncia` (kind 'M' in buste, 'I' in infor): those with the same start and another
// end, or, for a relapse, the first event, each lasting under 7 days. Each one's waiting days and
// periods are written with its own base payslip, pay items and other data; one whose base
// payslip or data cannot be read is passed over. 0 done; -1 when the archive cannot be opened
// (shown).
int sbEventiGiornalieriBusteCollegate(RigaEvento* righe, const char* denuncia, const char* azienda,
                                      const char* parametri, const char* dipendente,
                                      int* flagClassi, char* classi);

// The payslip walk: the sickness, maternity and parental-leave statements of the payslip (when
// it has them, 'S' at 119) and its injury statements ('S' at 199), each after its short linked
// payslips of the month before (for sickness only kind 'M'), with its waiting days and periods;
// then the payslip's leave and absence items (sbEventiDaVociBusta, which reads the
// pay-item record into `causali`). Returns 1 when a day of some statement was left out as a
// short absence, else 0. An archive of statements that cannot be opened is shown and skipped.
int sbEventiGiornalieriBusta(RigheEventi righe, const char* azienda, const char* parametri,
                             const char* dipendente, const char* busta, const char* altriDati,
                             char* causali, int* flagClassi, char* classi);

}  // namespace kal::filing
