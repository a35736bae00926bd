#pragma once
// The detail of the additional CIG contribution in the company's declaration folder, which the
// desk shows as "Dettaglio calcolo contributo addizionale": "cigcongd" holds the lost pay, rate
// and contribution of a worker under one authorisation, "cigcongq" the weeks counted for each
// earlier event of the window of the current one.
//
// Records: the worker's mtele record of the month ("DC": period, position, tax code, names), the
// "evcig" events and the two detail records of LUNGHEZZA_RECORD_CIGCONG bytes.

#include "platform/core/decimale.hpp"
#include "platform/descriptors/lav/cigcongd.hpp"

namespace kal::filing {

inline constexpr int LUNGHEZZA_RECORD_CIGCONG = pds::cigcongd::tracciato.lunghezza;

// Clears the cigcongd record (its blank layout 31).
void sbAzzeraRecordCigCongD(char* record);

// Sets the key and the worker of the cigcongd record: the period and position of the worker
// record, the event's authorisation number (41), date (56), year and month, the worker's tax
// code and names; and its lost pay, rate and contribution. The other fields stay.
void sbImpostaRecordCigCongD(char* record, const char* mtele, const char* evento,
                             core::Dec retribuzionePersa, core::Dec aliquota, core::Dec contributo);

// Builds (cleared first) the cigcongq record of the earlier event `precedente` counted in the
// window of `evento` with `settimane` weeks; the progressive is left at 0.
void sbImpostaRecordCigCongQ(char* record, const char* mtele, const char* evento,
                             const char* precedente, core::Dec settimane);

// The progressive of the cigcongq record in `record`: that of the record with the same key and
// the same earlier event when there is one, else the highest of the period and position + 1 (1
// when none). -1 with "Errore <%d> in apertura archivio: %s" when the archive does not open.
int fnProgressivoCigCongQ(int azienda, const char* record);

// Writes the cigcongq record under its progressive (fnProgressivoCigCongQ). 0 written, -1 when
// the archive does not open or the write fails (shown).
int fnScriviCigCongQ(int azienda, char* record);

// Writes the cigcongd record; a record of the same key already there keeps its fields and takes
// the new rate, with the lost pay, the contribution and the CIG hours increased by the new ones.
// 0 written, -1 when the archive does not open or the write fails (shown).
int fnScriviCigCongD(int azienda, const char* record);

}  // namespace kal::filing
