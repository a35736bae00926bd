#include "filing_engine/posting/codice_998.hpp"

#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/posting/posta_voce_codice.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace bu = pds::buste;

constexpr int LUNGHEZZA_DECIMALE = 7;

}  // namespace

void sbPostaCodice998(const char* parametri, const char* mtele, const char* dipendente,
                      const char* busta, const char* qualifica, const char* aliquota,
                      const char* /*azienda*/) {
    if (!pds::inizia(dipendente, pds::dip::DIP_MASSIMALE_L335, "S")) return;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    Dec base, tasso;
    if (genere == 'A' || genere == 'B') {
        char primo[LUNGHEZZA_DECIMALE];
        char secondo[LUNGHEZZA_DECIMALE];
        fnLeggiImportiArchivioSBuste(busta, primo, secondo);
        base = pds::dec(busta, bu::BU_IMPONIBILE_998) + pds::dec(busta, bu::BU_IMPONIBILE_FERIE) +
               Dec::carica(primo, LUNGHEZZA_DECIMALE) + Dec::carica(secondo, LUNGHEZZA_DECIMALE);
        tasso = pds::dec(busta, bu::BU_ALIQUOTA_SECONDA);
        if (aliquota != nullptr) tasso -= Dec::carica(aliquota, LUNGHEZZA_DECIMALE);
    } else if (genere == 'C' || genere == 'I' || genere == 'L') {
        base = pds::dec(busta, bu::BU_IMPONIBILE_998_CIL);
        tasso = pds::dec(qualifica, pds::tabqu::TQ_RIFERIMENTO_PRIMO);
    } else {
        return;
    }
    char importo[LUNGHEZZA_DECIMALE];
    Dec::dividi(base * tasso, Dec::daIntero(100)).salva(importo, LUNGHEZZA_DECIMALE);
    labor::svc4::fnArrotondLire_EuroW32(importo, 0, statoCalcolo().gestioneEuro);
    const Dec contributo = Dec::carica(importo, LUNGHEZZA_DECIMALE);
    if (contributo.segno() <= 0) return;
    char imponibile[LUNGHEZZA_DECIMALE];
    base.salva(imponibile, LUNGHEZZA_DECIMALE);
    sbPostaVoce998(parametri, mtele, busta, qualifica, imponibile, importo);
}

}  // namespace kal::filing
