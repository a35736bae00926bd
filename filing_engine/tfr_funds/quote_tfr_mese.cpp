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

void sbRilevaImportiBusteMese(const char* parametri, const char* azienda, const char* dipendente,
                              const char* recordLavoratore, int* flag1, int* flag2, int* flag3) {
    if (pds::lettera(azienda, pds::ditte::DT_QUOTE_TFR) != 'S') return;
    const int codiceAzienda = aziendaParametri(parametri);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", codiceAzienda);
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), percorso);
        return;
    }
    namespace ab = pds::abuste;
    const int anno = pds::intero(dipendente, pds::dip::DIP_ANNO);
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    const int mese = meseParametri(parametri);
    std::vector<char> nuovoConguaglio(LUNGHEZZA_RECORD, 0);
    std::vector<char> posizione(LUNGHEZZA_POSIZIONE_INPS, ' ');
    fnVisitaBusteMeseAB(buste, anno, numero, mese, [&](const char* p) {
        if (labor::files::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(
                p, nuovoConguaglio.data(), 1, codiceAzienda, 0) != 0 ||
            fnHaPosizioneINPSBusta(p) != 1 || fnIsPosizioneINPSBustaDiversa(parametri, p) != 0 ||
            fnLeggiPosizioneINPS_Busta(codiceAzienda, p, posizione.data()) <= 0 ||
            fnIsBustaAltroRapportoDenuncia(parametri, nullptr, recordLavoratore, p,
                                           nuovoConguaglio.data(), posizione.data()) != 0)
            return true;
        if (flag1 != nullptr && !pds::dec(nuovoConguaglio.data(), ab::AB_QUOTA_TFR_1).zero())
            *flag1 = -1;
        if (flag2 != nullptr && !pds::dec(nuovoConguaglio.data(), ab::AB_QUOTA_TFR_2).zero())
            *flag2 = -1;
        if (flag3 != nullptr && pds::lettera(p, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S') *flag3 = -1;
        return true;
    });
}

}  // namespace kal::filing
