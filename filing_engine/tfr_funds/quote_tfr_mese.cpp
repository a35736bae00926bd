#include "filing_engine/tfr_funds/quote_tfr_mese.hpp"

#include <fmt/format.h>

#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/posting/ricerca_record_mese.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;

constexpr int LUNGHEZZA_RECORD = 2048;
// New adjustment data: the monthly TFR shares.

}  // namespace

void sbRilevaQuoteTFRMese(const char* parametri, const char* recordAzienda, const char* dipendente,
                          const char* mtele, int* primo, int* secondo, int* terzo) {
    if (*pds::posto(recordAzienda, pds::ditte::DT_QUOTE_TFR) != 'S') return;
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", aziendaParametri(parametri));
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), percorso);
        return;
    }
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    std::vector<char> b(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    impostaChiaveBusta(b.data(), anno, numero, mese, 'A', 0);
    std::vector<char> nuovoConguaglio(LUNGHEZZA_RECORD, 0);
    for (int rc = buste.leggiDaChiave(b); rc == 0; rc = buste.leggiSuccessivo(b)) {
        const char* p = b.data();
        if (pds::lettera(p, bu::BU_TIPO) != 'B' || pds::intero(p, bu::BU_ANNO) != anno ||
            pds::intero(p, bu::BU_DIPENDENTE) != numero || pds::intero(p, bu::BU_MESE) != mese)
            break;
        const char genere = pds::lettera(p, bu::BU_GENERE);
        if (genere != 'A' && genere != 'B') continue;
        if (fnHaPosizioneINPSBusta(p) == 0 || fnIsPosizioneINPSBustaDiversa(parametri, p) != 0)
            continue;
        if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(p, nuovoConguaglio.data(),
                                                             labor::files::MODO_LEGGI, 0) != 0)
            continue;
        if (fnIsBustaAltroRapportoDenuncia(parametri, nullptr, mtele, p, nuovoConguaglio.data(),
                                           nullptr) != 0)
            continue;
        if (!pds::dec(nuovoConguaglio.data(), pds::abuste::AB_QUOTA_TFR_1).zero()) *primo = -1;
        if (!pds::dec(nuovoConguaglio.data(), pds::abuste::AB_QUOTA_TFR_2).zero()) *secondo = -1;
        if (pds::lettera(p, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S') *terzo = -1;
    }
}

}  // namespace kal::filing
