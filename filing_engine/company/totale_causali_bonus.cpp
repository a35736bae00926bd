/*
 * Sums the payslip items whose cause belongs to one of the bonus classes and carries the total,
 * with its descriptive text, into a tele_p record. A company flag decides whether that is the
 * record in hand or one read from the archive, which is created when the read fails and then
 * written back. The result tells the caller which record received the bonus, if any.
 */
#include "filing_engine/company/totale_causali_bonus.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace cb = pds::cbuste;
using core::Dec;

constexpr int LD = 7;
constexpr int NUMERO_VOCI = 40;
constexpr int LUNGHEZZA_CAUSA = 2048;
constexpr int LUNGHEZZA_TELE_P = 2048;
constexpr int LAYOUT_TELE_P = 6;
// tele_p: the bonus total and its text.
constexpr int TP_TOTALE_BONUS = 933;
constexpr int TP_TESTO_BONUS = 940;
// Supplementary employee data: the text of the bonus.
constexpr int SU_TESTO_BONUS = 778;
constexpr int LUNGHEZZA_TESTO = 15;

constexpr std::string_view CLASSI_BONUS[] = {"BONUSP", "BONU13", "BONU14", "BONU15", "BONU16"};

bool classeBonus(const char* causa) {
    // The class is a fixed six-byte field without a terminator, so the view is given its length
    // explicitly.
    const std::string_view classe(causa + pds::causa::CA_CLASSE.offset, 6);
    for (std::string_view c : CLASSI_BONUS)
        if (c == classe) return true;
    return false;
}

void riporta(char* teleP, Dec totale, const char* supplementari) {
    // The total is added to what the record already holds, whereas the text replaces the previous
    // one. Running this twice on the same record counts the bonus twice.
    campi::salvaDecimale(teleP, TP_TOTALE_BONUS, campi::decimale(teleP, TP_TOTALE_BONUS) + totale);
    std::memcpy(teleP + TP_TESTO_BONUS, supplementari + SU_TESTO_BONUS, LUNGHEZZA_TESTO);
}

}  // namespace

int sbTotaleCausaliBonus(char* teleP, const char* parametri, const char* azienda,
                         const char* supplementari, const char* voci) {
    Dec totale;
    std::vector<char> causa(LUNGHEZZA_CAUSA, '\0');
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        // Codes and amounts are parallel arrays with different steps: for i = 3 the code is 6
        // bytes and the amount 21 bytes from the start of its array.
        const int codice = core::caricaInt16(voci + cb::CB_CODICE.offset + 2 * i);
        // The list is packed, so the first code that is zero or negative ends it.
        if (codice <= 0) break;
        if (fnLeggiCausa(codice, causa.data()) == 1 && classeBonus(causa.data()))
            totale += Dec::carica(voci + cb::CB_IMPORTO.offset + LD * i, LD);
    }
    // This tests the net sum: items of 50.00 and -50.00 cancel out, and then neither the amount
    // nor the text is written.
    if (totale.zero()) return BONUS_NESSUNO;
    if (azienda[pds::ditte::DT_569.offset] != 'S') {
        riporta(teleP, totale, supplementari);
        return BONUS_RECORD_CORRENTE;
    }
    const int ditta = aziendaParametri(parametri);
    std::vector<char> record(LUNGHEZZA_TELE_P, '\0');
    char* r = record.data();
    // Any non-zero result is handled as a record not there yet. The order matters: the buffer is
    // reset first, then the indicators are set, and the key goes in last, because a later reset
    // would wipe it before the write.
    if (fnAccessoRecordTeleP(ditta, teleP, r, 'P', ACCESSO_LEGGI) != 0) {
        if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r, LUNGHEZZA_TELE_P, LAYOUT_TELE_P) != 0)
            return BONUS_ERRORE_SCRITTURA;
        sbImpostaIndicatoriNonPresentiDatiAggiuntivi(r);
        fnAccessoRecordTeleP(ditta, teleP, r, 'P', ACCESSO_SOLO_CHIAVE);
    }
    riporta(r, totale, supplementari);
    return fnAccessoRecordTeleP(ditta, teleP, r, 'P', ACCESSO_SCRIVI) == 0 ? BONUS_RECORD_PRECEDENTE
                                                                           : BONUS_ERRORE_SCRITTURA;
}

}  // namespace kal::filing
