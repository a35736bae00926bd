#include "filing_engine/reliefs/riduzione_contributi_percentuale.hpp"

#include <cstdint>

#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/totali_sezione.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"

namespace kal::filing {

namespace {

namespace mt = pds::mtele;
using core::Dec;

constexpr int LD = 7;
constexpr int SUP_RIDUZIONE = 1622;
constexpr int SUP_PERCENTUALE = 1312;
constexpr int QU_ALIQUOTA = 405;
constexpr int NC_ALIQUOTA = 1626;
constexpr int TR_IMPONIBILE = 82;
constexpr int TR_DOVUTO = 811;
constexpr int TR_ALIQUOTA = 1301;
constexpr int TR_SECONDO_IMPORTO = 1308;
constexpr int TS_IMPORTO = 109;

Dec decimale(const char* r, int offset) {
    return Dec::carica(r + offset, LD);
}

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
    if (supplementari[SUP_RIDUZIONE] != 'S') return;
    if (annoParametri(parametri) * 100 + meseParametri(parametri) < 201903) return;
    char primo[LD], secondo[LD];
    if (fnLeggiImportiArchivioSBuste(busta, primo, secondo) == 0) return;
    const Dec p = decimale(supplementari, SUP_PERCENTUALE);
    if (p.zero()) return;
    const Dec aliquotaQualifica = decimale(qualifica, QU_ALIQUOTA);
    const Dec aliquotaConguaglio =
        nuovoConguaglio != nullptr ? decimale(nuovoConguaglio, NC_ALIQUOTA) : Dec{};

    const Dec aliquota = decimale(teleR, TR_ALIQUOTA);
    (aliquota - dueDecimali(percento(aliquota - aliquotaQualifica - aliquotaConguaglio, p)))
        .salva(teleR + TR_ALIQUOTA, LD);
    const Dec secondoImporto = decimale(teleR, TR_SECONDO_IMPORTO);
    if (!secondoImporto.zero())
        (secondoImporto - dueDecimali(percento(secondoImporto, p)))
            .salva(teleR + TR_SECONDO_IMPORTO, LD);

    // The parts of the contributions due that the reduction does not touch.
    const Dec imponibile = decimale(teleR, TR_IMPONIBILE);
    char voci[LD];
    Dec{}.salva(voci, LD);
    const int32_t offsetTeleS[] = {TS_IMPORTO};
    fnTotaleVociArchivioSezione("tele_s", 1, "G  ", offsetTeleS, aziendaParametri(parametri),
                                mtele[1], pds::intero(mtele, mt::MT_ANNO),
                                pds::intero(mtele, mt::MT_MESE), mtele + mt::MT_POSIZIONE.offset,
                                mtele + mt::MT_LAVORATORE.offset,
                                pds::intero(mtele, mt::MT_PROGRESSIVO), -1, voci, 0, 1);
    const Dec dovuto = decimale(teleR, TR_DOVUTO);
    const Dec riducibile = dovuto - percento(imponibile, aliquotaQualifica) -
                           percento(imponibile, aliquotaConguaglio) - decimale(voci, 0);
    const Dec quota = arrotondatoValuta(percento(riducibile, p));
    Dec nuovo = dovuto - quota;
    if (nuovo.segno() < 0) nuovo = Dec{};
    nuovo.salva(teleR + TR_DOVUTO, LD);
}

}  // namespace kal::filing
