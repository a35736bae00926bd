/*
 * Turns one difference into a DM10 item of opposite sign, and into a second item when the Covid
 * suspension test answers 1. The first item is initialised before its code, amount and days are
 * filled in.
 */
#include "filing_engine/employees/recupero_acas.hpp"

#include <cstring>
#include <memory>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/covid_sospensione.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::filing {

namespace {
constexpr int LD = LUNGHEZZA_DECIMALE_VOCE;
}  // namespace

void sbPostaRecuperoACAS(const char* parametri, const char* mtele, const char* busta,
                         const char* qualifica, const char* differenza) {
    if (parametri == nullptr || mtele == nullptr || busta == nullptr || differenza == nullptr)
        return;
    namespace bu = pds::buste;
    const core::Dec importo = core::Dec::carica(differenza, LD);
    auto voce = std::make_unique<VoceDM10>();
    sbInizializzaVoceDM10(voce.get(), parametri, mtele);
    voce->RecordQualifica = qualifica;
    std::memcpy(voce->Codice, "ACAS", 4);
    (-importo).salva(voce->Importo, LD);
    sbImpostaGiorniImportoVoce(voce.get(), busta);
    // Registering answers 0 for a code not yet posted, and only then is the worker counted; later
    // items of the code keep the count set at initialisation.
    if (fnRegistraCodicePostato(voce->Codice) == 0) voce->NumeroLavoratori = 1;
    fnPostaVoceDM10(voce.get());

    // The original difference is passed with '-', which carries the inversion: 80 is to be posted
    // as -80. Handing over an amount already inverted would turn the sign twice.
    if (fnTestSospensioneCovidDipendente(
            FLAG_SOSPENSIONE_COVID, pds::intero(busta, bu::BU_ANNO),
            pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_DIPENDENTE),
            aziendaParametri(parametri), pds::posto(mtele, pds::mtele::MT_POSIZIONE)) == 1)
        fnPostaVoceCodicePosizione(parametri, mtele, qualifica, differenza,
                                   pds::intero(busta, bu::BU_POSIZIONE_INPS), '-');
}

}  // namespace kal::filing
