#pragma once
// evcigbs: the CIG events of each pay item of a payslip (`EventoCigBustaRecord`). A record holds
// the payslip key, the CIG kind (int16 at 10), a progressive (int16 at 12), the event number
// (int16 at 14), the advance mark (int16 at 80: 0, or 99 for a payment the employer does not
// advance) and the state flag (101: 'N' new, 'S' confirmed). Its key is the payslip key, the CIG
// kind and the progressive; key 1 is the payslip key, the pay-item code (int16 at 16) and the
// event number. Its operations name their source line in open failures.

#include "platform/descriptors/home/evcigbs_esteso.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"

namespace kal::payslip {

namespace ev_cig_busta {
inline constexpr int LUNGHEZZA = pds::evcigbs::tracciato.lunghezza;
// Room after the record for the fields outside it: the kind's description and the event's
// authorisation.
inline constexpr int LUNGHEZZA_DESCRIZIONE = pds::evcigbs_esteso::EBE_DESCRIZIONE.lunghezza;
inline constexpr int LUNGHEZZA_AUTORIZZAZIONE = pds::evcigbs_esteso::EBE_AUTORIZZAZIONE.lunghezza;
inline constexpr int LUNGHEZZA_ESTESA = pds::evcigbs_esteso::tracciato.lunghezza;
static_assert(pds::evcigbs_esteso::EBE_RECORD.lunghezza == LUNGHEZZA);
}  // namespace ev_cig_busta

// 1 when the personalisation code (its first five letters) is one of the CIG items.
int fnIsCausaleCIG(const char* personalizzazione);
// The kind number of a CIG item: 1 CIGOR, 2 CIGST, 3 CIGOS, 4 CIGSS, 5 CIGDE, 6 CIGFI, 7 CGSFI,
// 8 CGDFI, 99 ASSCI, 0 any other.
int fnTipoCausaleCIG(const char* personalizzazione);
// The description of a kind number (above 99: the same kind less 99, not advanced by the
// employer) into the field, blank-filled and cut to its length; nothing for a length below 1.
void sbDescrizioneTipologiaCig(int tipo, char* campo, int lunghezza);

// One more than the payslip's last progressive of the CIG kind; 1 when there is none; -1 when the
// archive cannot be opened.
int fnProssimoNumeroEvCigBs(const char* percorso, const char* busta, int tipoCig);
// Deletes every record of the payslip: 1 when one was met, 0 when none, -1 not opened.
int fnEliminaTuttiEvCigBsBusta(const char* percorso, const char* busta);
// With `cancella` deletes the payslip's confirmed records (1 when a deletion failed), else
// confirms them all (the result of the last write).
int fnCancellaRecordEvCigBsBusta(const char* percorso, const char* busta, int cancella);
// Deletes the given record: 0 done, 1 failed (shown), -1 not opened.
int fnCancellaRecordEvCigBsSingolo(const char* percorso, const char* record);
// Writes or rewrites the record: 0 done, 1 failed, -1 not opened.
int fnScriviRecordEvCigBs(const char* percorso, const char* record);
// Copies the payslip's records to another archive: the number met, -1 when either cannot open.
int fnCopiaRecordEvCigBs(const char* sorgente, const char* destinazione, const char* busta);

// Clears a record (2,048 bytes) to its empty form: 0 done, 1 not.
int fnAzzeraRecordEvCigBs(char* record);
// The payslip key of the record (the CIG kind cleared).
void sbChiaveEvCigBs(const char* busta, char* record);
// The first record of the payslip for the pay item (key 1): 1 found (in `record`), 0 not, -1 when
// the archive cannot be opened.
int fnLeggiRecordEvCigBs(const char* percorso, const char* busta, int causale, char* record);
// The record of the payslip for the pay item and event number (key 1): 1, 0 or -1 as above.
int fnLeggiEvCigBsDaCausaleEvento(const char* percorso, const char* busta, int causale, int evento,
                                  char* record);
// Reads the pay item's record and deletes it: 0 done or nothing to delete, 1 failed, -1 not
// opened.
int fnEliminaRecordEvCigBs(const char* percorso, const char* busta, int causale);
// Confirms the pay item's record; nothing happens for a code of 0 or less or a missing record.
int fnConfermaRecordEvCigBs(const char* percorso, const char* busta, int causale);
// Walk with a callback and first-or-next with the caller's handle, as the other work archives.
int fnScorriRecordEvCigBs(const char* percorso, const char* busta,
                          int (*callback)(const char* record, void* dati), void* dati);
int fnLeggiEvCigBsSuccessivo(const char* percorso, const char* busta, int* handle, char* record);

// Fills the fields after the record (`record` has room for ev_cig_busta::LUNGHEZZA_ESTESA bytes):
// the description of its kind, and the authorisation of its event read from the company's
// "evcig". A locked "evcig" is told and leaves the authorisation as it was; other failures are
// silent. 0; -1 when "evcig" cannot be opened.
int fnCampiFuoriFillerEvCigBs(int azienda, int dipendente, char* record);

}  // namespace kal::payslip
