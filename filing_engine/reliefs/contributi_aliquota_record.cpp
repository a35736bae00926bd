/*
 * Works out the employer contributions of a worker's month as percentages of the taxable base in
 * the tele_r record, and tells from a kind and two flags whether that way of counting applies. The
 * output field is zeroed first and receives the sum only at the end, so an early return leaves a
 * valid zero in it.
 */
#include "filing_engine/reliefs/contributi_aliquota_record.hpp"

#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/pag/abuste.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace tr = pds::tele_r;
namespace tp = pds::tele_p;
namespace ab = pds::abuste;

constexpr int LD = 7;
constexpr int LUNGHEZZA_TELE_P = tp::tracciato.lunghezza;
// The employer contributions of the worker's tele_p record.
constexpr const pds::Campo* TP_CONTRIBUTI[] = {&tp::TP_CONTRIBUTO, &tp::TP_CONTRIBUTO_2,
                                               &tp::TP_CONTRIBUTO_3, &tp::TP_CONTRIBUTO_4};

// x % of `base`, unrounded.
Dec percento(Dec base, Dec aliquota) {
    // Multiplies before dividing, so the quotient is taken once: 1.40 % of 2000 is 2800 / 100 =
    // 28.
    return Dec::dividi(base * aliquota, Dec::daIntero(100));
}

}  // namespace

int fnTestFlagSS(int tipo, char flag1, char flag2) {
    switch (tipo) {
        case 0:
        case 2:
            return flag1 == 'S' && flag2 == 'S' ? 1 : 0;
        case 1:
            return flag2 == 'S' ? 1 : 0;
        default:
            return 0;
    }
}

void sbContributiAliquotaRecord(const char* parametri, const char* chiaveLavoratore,
                                const char* teleR, const char* teleR2, const char* nuovoConguaglio,
                                char* totale) {
    if (totale == nullptr) return;
    // Done before the records are tested for null, so a caller that reads `totale` after such a
    // return finds zero and not old bytes.
    Dec{}.salva(totale, LD);
    if (teleR == nullptr || teleR2 == nullptr) return;
    const Dec t = pds::dec(teleR, tr::TR_IMPONIBILE);
    Dec somma = percento(t, pds::dec(teleR2, pds::tele_r2::TR2_ALIQUOTA_SGRAVIO)) +
                percento(t, pds::dec(teleR, tr::TR_ALIQUOTA_ENTE_SPETTACOLO));
    if (nuovoConguaglio != nullptr) {
        if (!pds::dec(nuovoConguaglio, ab::AB_NC_IMPORTO_1).zero())
            somma += percento(t, *Dec::daTesto("1.40"));
        // The amount only switches this share on and does not enter the sum: with a base of 2000
        // and a detail number of 3, the addition is 10 x 3 = 30.
        if (!pds::dec(nuovoConguaglio, ab::AB_NC_IMPORTO_2).zero())
            somma += percento(t, *Dec::daTesto("0.50")) *
                     Dec::daIntero(pds::intero(nuovoConguaglio, ab::AB_NUMERO_DETTAGLIO));
    }
    if (parametri != nullptr && chiaveLavoratore != nullptr) {
        std::vector<char> teleP(LUNGHEZZA_TELE_P, '\0');
        // Only a result of 1 counts as a record found; otherwise the four amounts stay out of the
        // sum.
        if (fnEsisteRecordTeleP(aziendaParametri(parametri), chiaveLavoratore, teleP.data()) == 1)
            for (const pds::Campo* campo : TP_CONTRIBUTI)
                somma += pds::dec(teleP.data(), *campo);
    }
    somma.salva(totale, LD);
}

}  // namespace kal::filing
