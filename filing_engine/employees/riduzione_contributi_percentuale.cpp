/*
 * Cuts three figures of one worker's monthly record in place: the rate, a second amount and the
 * contributions due. A chain of early returns leaves the record untouched unless flag, period,
 * S-archive amounts and percentage all allow the reduction. The parts of the rate and of the
 * contributions that come from the qualification and the new adjustment are set apart before the
 * percentage is applied. A run cuts the values it finds, so a second call on the same record would
 * reduce them again.
 */
#include "filing_engine/employees/riduzione_contributi_percentuale.hpp"

#include <cstdint>

#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/totali_sezione.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/tabqu.hpp"

namespace kal::filing {

namespace {

namespace mt = pds::mtele;
using core::Dec;

namespace tr = pds::tele_r;

constexpr int LD = 7;

// The result is not rounded, so the contribution parts below are subtracted at full precision and
// rounding falls on the final share.
Dec percento(const Dec& valore, const Dec& percentuale) {
    return Dec::dividi(valore * percentuale, Dec::daIntero(100));
}

Dec dueDecimali(const Dec& valore) {
    return valore.arrotondato(2);
}

}  // namespace

void sbRiduzioneContributiPercentuale(const char* parametri, const char* supplementari,
                                      const char* busta, const char* nuovoConguaglio,
                                      const char* qualifica, const char* mtele, char* teleR) {
    if (parametri == nullptr || supplementari == nullptr || busta == nullptr ||
        qualifica == nullptr || mtele == nullptr || teleR == nullptr)
        return;
    if (!pds::inizia(supplementari, pds::dipa::DA_RIDUZIONE_CONTRIBUTI, "S")) return;
    // Year and month join into one comparable number: February 2019 gives 201902 and stops, March
    // gives 201903 and goes on.
    if (annoParametri(parametri) * 100 + meseParametri(parametri) < 201903) return;
    char primo[LD], secondo[LD];
    if (fnLeggiImportiArchivioSBuste(busta, primo, secondo) == 0) return;
    const Dec p = pds::dec(supplementari, pds::dipa::DA_PERCENTUALE_RIDUZIONE);
    if (p.zero()) return;
    const Dec aliquotaQualifica = pds::dec(qualifica, pds::tabqu::TQ_ALIQUOTA_ADDIZIONALE);
    const Dec aliquotaConguaglio =
        nuovoConguaglio != nullptr ? pds::dec(nuovoConguaglio, pds::abuste::AB_NC_ALIQUOTA) : Dec{};

    const Dec aliquota = pds::dec(teleR, tr::TR_ALIQUOTA);
    // With rate 10, qualification rate 1, no adjustment rate and 50 percent: 9 is reducible, 4.50
    // comes off and 5.50 remains.
    pds::setDec(
        teleR, tr::TR_ALIQUOTA,
        aliquota - dueDecimali(percento(aliquota - aliquotaQualifica - aliquotaConguaglio, p)));
    const Dec secondoImporto = pds::dec(teleR, tr::TR_IMPORTO_ULTERIORE_BUSTA);
    if (!secondoImporto.zero())
        pds::setDec(teleR, tr::TR_IMPORTO_ULTERIORE_BUSTA,
                    secondoImporto - dueDecimali(percento(secondoImporto, p)));

    // The parts of the contributions due that the reduction does not touch.
    const Dec imponibile = pds::dec(teleR, tr::TR_IMPONIBILE);
    char voci[LD];
    Dec{}.salva(voci, LD);
    const int32_t offsetTeleS[] = {pds::tele_s::TS_IMPORTO_G.offset};
    fnTotaleVociArchivioSezione("tele_s", 1, "G  ", offsetTeleS, aziendaParametri(parametri),
                                pds::testo(mtele, pds::mtele::MT_TIPO)[1],
                                pds::intero(mtele, mt::MT_ANNO), pds::intero(mtele, mt::MT_MESE),
                                pds::posto(mtele, mt::MT_POSIZIONE),
                                pds::posto(mtele, mt::MT_LAVORATORE),
                                pds::intero(mtele, mt::MT_PROGRESSIVO), -1, voci, 0, 1);
    const Dec dovuto = pds::dec(teleR, tr::TR_CONTRIBUTO);
    // Contributions of 200 on a taxable 2,000, with qualification rate 1, no adjustment rate and
    // items of 20, leave 160 reducible; at 50 percent 80 comes off and 120 stays due.
    const Dec riducibile = dovuto - percento(imponibile, aliquotaQualifica) -
                           percento(imponibile, aliquotaConguaglio) - Dec::carica(voci, LD);
    const Dec quota = arrotondatoValuta(percento(riducibile, p));
    Dec nuovo = dovuto - quota;
    if (nuovo.segno() < 0) nuovo = Dec{};
    pds::setDec(teleR, tr::TR_CONTRIBUTO, nuovo);
}

}  // namespace kal::filing
