/*
 * Adds up the bonus items of a payslip and stores the total, with its text, in a tele_p record.
 * Each item's class comes from its definition, looked up by code. A company flag then chooses the
 * destination: the caller's record, changed in memory only, or the kind 'P' record, which is read
 * or created, updated and written back here. A zero total changes neither.
 */
#include "filing_engine/employees/totale_causali_bonus.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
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

constexpr std::string_view CLASSI_BONUS[] = {"BONUSP", "BONU13", "BONU14", "BONU15", "BONU16"};

// The class field is compared as exactly six bytes, so it needs no terminator.
bool classeBonus(const char* causa) {
    const std::string_view classe(pds::posto(causa, pds::causa::CA_CLASSE), 6);
    for (std::string_view c : CLASSI_BONUS)
        if (c == classe) return true;
    return false;
}

// The total is added to what the record already holds, while the text is replaced: 100 in the
// record and 50 here give 150. Calling this twice on one record therefore counts the bonus twice.
void riporta(char* teleP, Dec totale, const char* supplementari) {
    pds::setDec(teleP, pds::tele_p::TP_TOTALE_BONUS,
                pds::dec(teleP, pds::tele_p::TP_TOTALE_BONUS) + totale);
    std::memcpy(pds::posto(teleP, pds::tele_p::TP_TESTO_BONUS),
                pds::posto(supplementari, pds::dipa::DA_TESTO_BONUS),
                pds::tele_p::TP_TESTO_BONUS.lunghezza);
}

}  // namespace

int sbTotaleCausaliBonus(char* teleP, const char* parametri, const char* azienda,
                         const char* supplementari, const char* voci) {
    Dec totale;
    std::vector<char> causa(LUNGHEZZA_CAUSA, '\0');
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = static_cast<int>(pds::intero(voci, cb::CB_CODICE, i));
        if (codice <= 0) break;
        // An item whose definition cannot be read is skipped and the walk goes on; a code of zero
        // or less ends it.
        if (fnLeggiCausa(codice, causa.data()) == 1 && classeBonus(causa.data()))
            totale += pds::dec(voci, cb::CB_IMPORTO, i);
    }
    // Amounts that cancel out, such as 100 and -100, also count as no bonus.
    if (totale.zero()) return BONUS_NESSUNO;
    if (pds::lettera(azienda, pds::ditte::DT_ORARIO_CALCOLATO) != 'S') {
        riporta(teleP, totale, supplementari);
        return BONUS_RECORD_CORRENTE;
    }
    const int ditta = aziendaParametri(parametri);
    std::vector<char> record(LUNGHEZZA_TELE_P, '\0');
    char* r = record.data();
    // When the read does not succeed, the record is started anew. The buffer is cleared for its
    // layout first, then the flags are set and the key request comes last, because clearing
    // afterwards would wipe both.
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
