/*
 * Finds what a payslip gives for the ELAM items and hands it to fnPostaVoceTeleRVTesto, with a
 * date from the employee's F data as the identifying text. The amount comes from the payslip or
 * its pay items through fnTotaleVoceDaOttobre2022, from the twelve monthly amounts of the further
 * data, or ready made from the caller. The amount is settled first and the F data read after it,
 * so a payslip with nothing to declare costs no F read. The posting functions return 0 whether or
 * not they posted, so their result tells a caller nothing.
 */
#include "filing_engine/posting/voci_elam.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/posting/codice_busta_ottobre_2022.hpp"
#include "filing_engine/posting/voce_tele_rv_riconciliata.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/campi.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace lf = labor::files;
using core::Dec;

// Bytes of a stored decimal. The `totale` and `importo` buffers of the callers are read or written
// raw at this width.
constexpr int LD = 7;
constexpr int NUMERO_VOCI = 40;

int annoBusta(const char* busta) {
    return pds::intero(busta, bu::BU_ANNO);
}
int meseBusta(const char* busta) {
    return pds::intero(busta, bu::BU_MESE);
}

// The identifier of the worker's ELAM items: the date at 249 of the F data of `anno` (the
// employee's year when 0), as "YYYYMMDD". False when the F data cannot be read.
bool identificativoELAM(const char* dipendente, char* testo, int anno = 0) {
    if (dipendente == nullptr) return false;
    std::vector<char> dati(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    // With `anno` 0 the year falls back to the one in the employee record; a failed read leaves
    // `testo` untouched.
    if (lf::fnLAVAccessoDatiSupplementariDipFDipendentiW32(
            dati.data(), anno != 0 ? anno : pds::intero(dipendente, pds::dip::DIP_ANNO),
            pds::intero(dipendente, pds::dip::DIP_NUMERO), lf::MODO_LEGGI, 0) != 0)
        return false;
    // Eight characters plus the terminator at index 8: `testo` needs at least 9 bytes, which is
    // what the callers here declare.
    isam::lddata(pds::posto(dati.data(), pds::dipf::DF_DATA_ELAM), testo, 8);
    testo[8] = '\0';
    return true;
}

}  // namespace

int fnTotaleVoceDaOttobre2022(const char* busta, const char* causali, int voce, char* totale) {
    // `totale` is added to, not set, so it must hold a valid decimal on entry: 100.00 with an item
    // of 25.50 becomes 125.50. When the result is 0 it is left as it was.
    if (busta == nullptr || totale == nullptr) return 0;
    const int anno = annoBusta(busta);
    // September 2022 stops here and October 2022 passes; January 2023 passes too, because the
    // month is tested for 2022 alone.
    if (anno < 2022 || (anno == 2022 && meseBusta(busta) < 10)) return 0;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    Dec aggiunta;
    if (genere == 'A' || genere == 'B') {
        // The pay-item record matters for these two kinds alone; the others may come with a null
        // `causali`.
        if (causali == nullptr) return 0;
        bool trovata = false;
        for (int i = 0; i < NUMERO_VOCI && !trovata; ++i) {
            const int codice = pds::intero(causali, pds::cbuste::CB_CODICE, i);
            if (codice == 0) break;
            if (codice != voce) continue;
            // Ends the search at the first match, so a second item with the same code is not
            // added.
            trovata = true;
            aggiunta = pds::dec(causali, pds::cbuste::CB_IMPORTO, i);
            if (aggiunta.segno() < 0) aggiunta = -aggiunta;
        }
        if (!trovata) return 0;
    } else if (genere == 'C' || genere == 'I' || genere == 'L') {
        aggiunta = pds::dec(busta, bu::BU_IMPORTO_ELAM_CIL);
        if (aggiunta.zero()) return 0;
    } else {
        return 0;
    }
    (Dec::carica(totale, LD) + aggiunta).salva(totale, LD);
    return 1;
}

int fnPostaVociELAM(const char* parametri, const char* dipendente, const char* busta,
                    const char* causali, const char* mtele, int voce, const char* codice) {
    char totale[LD];
    // Must be zeroed first, since the next call adds to what the buffer holds.
    Dec{}.salva(totale, LD);
    if (fnTotaleVoceDaOttobre2022(busta, causali, voce, totale) != 1) return 0;
    char identificativo[9];
    if (!identificativoELAM(dipendente, identificativo)) return 0;
    fnPostaVoceTeleRVTesto(parametri, mtele, codice, annoBusta(busta), meseBusta(busta),
                           identificativo, totale);
    return 0;
}

int fnPostaVociELAMMensili(const char* parametri, const char* dipendente, const char* busta,
                           const char* causali, const char* mtele, int voce, const char* codice) {
    // The pay item only opens the way here: its own amount is not used, the amounts come from the
    // further data.
    if (fnCodicePresenteInBustaDaOttobre2022(busta, causali, voce) != 1) return 0;
    std::vector<char> dati(pds::sbuste::tracciato.lunghezza, '\0');
    if (lf::fnLAVAccessoDatiArchivioSBusteW32(busta, dati.data(), lf::MODO_LEGGI_ESTESO, 0) != 0)
        return 0;
    Dec totale;
    for (int mese = 1; mese <= 12; ++mese) {
        const Dec importo = pds::dec(dati.data(), pds::sbuste::SB_ARRETRATI_MESE, mese - 1);
        // Negative months are left out rather than netted, so the total is positive as soon as one
        // month is. With -30.00 in January and 20.00 in March the total is 20.00 and March alone
        // is declared.
        if (importo.segno() > 0) totale += importo;
    }
    if (totale.segno() <= 0) return 0;
    char identificativo[9];
    if (!identificativoELAM(dipendente, identificativo)) return 0;
    for (int mese = 1; mese <= 12; ++mese) {
        // Month 1 is at index 0. The stored 7 bytes are passed on as they stand, without a new
        // conversion.
        const char* importo = pds::posto(dati.data(), pds::sbuste::SB_ARRETRATI_MESE, mese - 1);
        if (Dec::carica(importo, LD).segno() > 0)
            fnPostaVoceTeleRVTesto(parametri, mtele, codice, annoBusta(busta), mese, identificativo,
                                   importo);
    }
    return 0;
}

int fnPostaELAMImporto(const char* parametri, const char* record, const char* dipendente,
                       const char* importo) {
    if (record == nullptr || importo == nullptr || Dec::carica(importo, LD).zero()) return 0;
    // The F data are read for the year of the declaration record, which may differ from the year
    // in the employee record.
    const int anno = pds::intero(record, pds::mtele::MT_ANNO);
    char identificativo[9];
    if (!identificativoELAM(dipendente, identificativo, anno)) return 0;
    fnPostaVoceTeleRVTesto(parametri, record, "ELAM", anno,
                           pds::intero(record, pds::mtele::MT_MESE), identificativo, importo);
    return 0;
}

}  // namespace kal::filing
