/*
 * Keeps the section flags of one payslip at a time in two arrays, a static one here and the shared
 * IndicatoriSezioniLavoratore, and carries them into the tele_r record. Flags are blanked first,
 * then switched on, then joined into one block, which is what fnScriviRecordTeleRSezioni takes as
 * its input.
 */
#include "filing_engine/posting/sezioni_lavoratore.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

constexpr int INDICATORI_RECORD_LAVORATORE = PRIMA_SEZIONE_TELE_R;
// Stops the build if the two arrays no longer add up to the full block, on which the copies in
// sbComponiIndicatoriSezioni rely.
static_assert(INDICATORI_RECORD_LAVORATORE + NUMERO_INDICATORI_LAVORATORE ==
              NUMERO_INDICATORI_SEZIONE);
constexpr int LUNGHEZZA_TELE_R = 2048;
constexpr int LAYOUT_TELE_R = 5;

// Holds zero bytes, not blanks, until sbAzzeraIndicatoriSezioni has run.
char indicatoriRecord[INDICATORI_RECORD_LAVORATORE];

}  // namespace

// Hands out the live array, not a copy, and it has no terminating zero.
char* fnIndicatoriRecordLavoratore() {
    return indicatoriRecord;
}

void sbAzzeraIndicatoriSezioni() {
    std::fill(std::begin(indicatoriRecord), std::end(indicatoriRecord), ' ');
    std::fill(std::begin(IndicatoriSezioniLavoratore), std::end(IndicatoriSezioniLavoratore), ' ');
}

// Flag 39 is the last of the local array; flag 40 becomes position 0 of the other and 189 position
// 149. The index is not checked, so the caller must keep to the range.
void sbImpostaIndicatoreSezione(int indice) {
    if (indice < INDICATORI_RECORD_LAVORATORE)
        indicatoriRecord[indice] = 'S';
    else
        IndicatoriSezioniLavoratore[indice - INDICATORI_RECORD_LAVORATORE] = 'S';
}

// `blocco` needs room for all 190 flags; no terminator is added.
void sbComponiIndicatoriSezioni(char* blocco) {
    std::memcpy(blocco, indicatoriRecord, INDICATORI_RECORD_LAVORATORE);
    std::memcpy(blocco + INDICATORI_RECORD_LAVORATORE, IndicatoriSezioniLavoratore,
                NUMERO_INDICATORI_LAVORATORE);
}

int fnScriviRecordTeleRSezioni(char* indicatori, char* recordLavoratore, const char* parametri) {
    const int azienda = aziendaParametri(parametri);
    std::vector<char> record(LUNGHEZZA_TELE_R, 0);
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(record.data(), LUNGHEZZA_TELE_R,
                                                   LAYOUT_TELE_R) != 0)
        return 1;
    const char lettera = pds::posto(recordLavoratore, pds::mtele::MT_TIPO)[1];
    const int lettura =
        fnAccessoRecordTeleR(azienda, recordLavoratore, record.data(), lettera, ACCESSO_LEGGI);
    // A missing record is written new over the blank one; any other failure has been shown.
    if (lettura != 0 && !(lettura < 0 && isam::get_iserrno() == isam::ENOREC)) return 1;
    // Must come after the read, which would otherwise replace the flags with the stored ones. The
    // worker record is changed here already, before it is known whether the write succeeds.
    sbImpostaIndicatoriSezioni(indicatori, recordLavoratore, record.data(), 1);
    return fnAccessoRecordTeleR(azienda, recordLavoratore, record.data(), lettera,
                                ACCESSO_SCRIVI) == 0
               ? 0
               : 1;
}

}  // namespace kal::filing
