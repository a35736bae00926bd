/*
 * Walks the termination payslips of one employee's month and turns each filled item slot into
 * amounts of the worker's tele_p record. The slot's code is looked up in the pay-item table, and
 * the class found there decides which routine takes the slot. The routines defined here add to
 * what teleP already holds, so that record must be prepared before the walk. They also switch on
 * section indicators in a shared array and do not reset them.
 */
#include "filing_engine/pay_records/voci_cessazione_tele_p.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/pay_records/record_tele_p.hpp"
#include "filing_engine/pay_records/voce_disint.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace ca = pds::causa;
namespace dp = pds::dip;
namespace tp = pds::tele_p;
namespace lf = labor::files;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int SABATO = 6;
// Section-flag block: the availability allowance, and indicator position of the event groups.
constexpr int INDICATORE_INDISP = 88 - PRIMA_SEZIONE_TELE_R;
constexpr int INDICATORE_GRUPPI_EVENTO = 4;

int annoDi(int32_t giorno) {
    return core::dataDaNumero(giorno).anno;
}

// Weeks are counted as the Saturdays in the period: Monday to Sunday gives 1, Sunday to the
// following Friday gives 0.
int settimane(int32_t inizio, int32_t fine) {
    return inizio != 0 && fine != 0 ? fnContaGiorniSettimana(inizio, fine, SABATO) : 0;
}

int giorni(int32_t inizio, int32_t fine) {
    return inizio != 0 && fine != 0 ? fnGiorniPeriodoEvento(inizio, fine) : 0;
}

// A class shorter than six characters must be followed by a blank, so "PREAV" does not match a
// longer class that begins the same way. A six-character class such as "INDISP" is accepted on the
// comparison alone.
bool classeVoce(const char* causa, const char* classe) {
    return std::memcmp(pds::posto(causa, ca::CA_CLASSE), classe, std::strlen(classe)) == 0 &&
           (std::strlen(classe) == 6 ||
            pds::posto(causa, ca::CA_CLASSE)[std::strlen(classe)] == ' ');
}

}  // namespace

// The amounts come from `origine`, while the category is looked up through `busta`, so the two may
// be different payslips. When the source holds group amounts, `importo`, `inizio` and `fine` are
// not used.
int sbGruppoEventoDaRecord(char* teleP, const char* /*parametri*/, const char* /*recordAzienda*/,
                           const char* dipendente, const char* origine, const char* busta,
                           int32_t inizio, int32_t fine, Dec importo) {
    std::vector<char> altriDati(LUNGHEZZA_RECORD, 0);
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altriDati.data(), lf::MODO_LEGGI, 0) != 0)
        return 0;
    char categoria[2];
    sbCodiceOPredefinito(pds::posto(dipendente, dp::DIP_CATEGORIA),
                         pds::posto(altriDati.data(), ab::AB_CATEGORIA), categoria);
    // The hours code of a part-time notice period needs the worker's calendar: it stays blank.
    constexpr int codiceOre = 0;
    bool conGruppi = false;
    for (int k = 0; k < bu::BU_IMPORTO_GRUPPO_CIL.ripetizioni; ++k)
        conGruppi = conGruppi || !pds::dec(origine, bu::BU_IMPORTO_GRUPPO_CIL, k).zero();
    if (!conGruppi) {
        // The part is capped by the amount: with 500 passed and 800 in the field it is 500, with
        // 300 in the field it is 300.
        const Dec parte = std::min(pds::dec(origine, bu::BU_IMPONIBILE_998_CIL), importo);
        fnAggiungiGruppoEvento(teleP, categoria, pds::intero(origine, bu::BU_ANNO), importo, parte,
                               inizio, fine, settimane(inizio, fine), giorni(inizio, fine),
                               codiceOre);
    } else {
        for (int k = 0; k < NUMERO_GRUPPI_EVENTO; ++k) {
            const Dec importoGruppo = pds::dec(origine, bu::BU_IMPORTO_GRUPPO_CIL, k);
            if (importoGruppo.zero()) continue;
            const int32_t dal = pds::data(origine, bu::BU_INIZIO_GRUPPO_CIL, k);
            const int32_t al = pds::data(origine, bu::BU_FINE_GRUPPO_CIL, k);
            // A group without a start date takes the source's year, and its weeks and days are 0,
            // since both counts need both dates.
            const int anno = dal != 0 ? annoDi(dal) : pds::intero(origine, bu::BU_ANNO);
            fnAggiungiGruppoEvento(teleP, categoria, anno, importoGruppo,
                                   pds::dec(origine, bu::BU_PARTE_GRUPPO_CIL, k), dal, al,
                                   settimane(dal, al), giorni(dal, al), codiceOre);
        }
    }
    if (fnHaDatiGruppiEvento(teleP) != 0)
        IndicatoriSezioniLavoratore[INDICATORE_GRUPPI_EVENTO] = 'S';
    return 0;
}

// Kinds 'A' and 'B' ignore `indice` and leave teleP untouched when there is no pay-item record or
// it yields no INDISP amount.
void sbEventoINDISP(char* teleP, const char* /*parametri*/, const char* /*dipendente*/,
                    const char* busta, int indice, const char* causali) {
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    char importo[LUNGHEZZA_DECIMALE];
    if (genere == 'A' || genere == 'B') {
        if (causali == nullptr ||
            lf::fnLAVLeggiImportoCausaleW32(causali, importo, "INDISP", 0) != 0)
            return;
    } else {
        std::memcpy(importo, pds::posto(busta, bu::BU_VOCE_IMPORTO, indice),
                    bu::BU_VOCE_IMPORTO.lunghezza);
    }
    // Each item is rounded on its own before the addition: two items of 10.40 add 10 each and give
    // 20, not 20.80.
    labor::svc4::fnArrotondLire_EuroW32(importo, 1, statoCalcolo().gestioneEuro);
    const Dec totale = pds::dec(teleP, tp::TP_INDISP) + Dec::carica(importo, 7);
    pds::setDec(teleP, tp::TP_INDISP, totale);
    if (!totale.zero()) IndicatoriSezioniLavoratore[INDICATORE_INDISP] = 'S';
}

int fnVociCessazioneTeleP(char* teleP, const char* parametri, const char* dipendente,
                          const char* busta, const char* recordAzienda) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), "buste");
        return 1;
    }
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendenteBusta = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    std::vector<char> b(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    *pds::posto(b.data(), bu::BU_TIPO) = 'B';
    pds::setIntero(b.data(), bu::BU_ANNO, anno);
    pds::setIntero(b.data(), bu::BU_DIPENDENTE, dipendenteBusta);
    pds::setIntero(b.data(), bu::BU_MESE, mese);
    *pds::posto(b.data(), bu::BU_GENERE) = 'C';
    // The walk starts at kind 'C', number 0, so kinds that sort before it, such as 'A' and 'B',
    // are not read.
    pds::setIntero(b.data(), bu::BU_NUMERO, 0);
    std::vector<char> causa(LUNGHEZZA_RECORD, 0);
    for (int rc = buste.leggiDaChiave(b); rc == 0; rc = buste.leggiSuccessivo(b)) {
        const char* p = b.data();
        if (*pds::posto(p, bu::BU_TIPO) != 'B' || pds::intero(p, bu::BU_ANNO) != anno ||
            pds::intero(p, bu::BU_DIPENDENTE) != dipendenteBusta ||
            pds::intero(p, bu::BU_MESE) != mese)
            break;
        const char genere = *pds::posto(p, bu::BU_GENERE);
        // Other kinds can lie between 'C' and 'L' in the same month, so they are skipped without
        // ending the walk.
        if (genere != 'C' && genere != 'L') continue;
        for (int i = 0; i < NUMERO_VOCI_CESSAZIONE; ++i) {
            const int codice = pds::intero(p, bu::BU_VOCE_CODICE_CIL, i);
            // The buffer `causa` is reused for each slot, so it is trusted only after a result of
            // 1; otherwise it could still hold the previous slot's item.
            if (codice == 0 || fnLeggiCausa(codice, causa.data()) != 1) continue;
            const Dec importo = pds::dec(p, bu::BU_VOCE_IMPORTO, i);
            if (classeVoce(causa.data(), "PREAV")) {
                if (*pds::posto(p, bu::BU_PREAVVISO_ESCLUSO_CIL) != '4' &&
                    *pds::posto(p, bu::BU_CARATTERE_VOCE_CIL, i) != 'B')
                    sbGruppoEventoDaRecord(teleP, parametri, recordAzienda, dipendente, p, busta, 0,
                                           0, importo);
            } else if (classeVoce(causa.data(), "POSPEN")) {
                sbImportoPOSPEN(teleP, parametri, dipendente, p, i, nullptr);
            } else if (classeVoce(causa.data(), "INDISP")) {
                // The null pay-item record is not reached: the payslip is of kind 'C' or 'L', and
                // those kinds take the amount from slot i.
                sbEventoINDISP(teleP, parametri, dipendente, p, i, nullptr);
            } else if (classeVoce(causa.data(), "DISINT")) {
                sbVoceDISINT(teleP, dipendente, recordAzienda, parametri, p, i, nullptr);
            }
        }
    }
    return 0;
}

}  // namespace kal::filing
