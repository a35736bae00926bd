#include "filing_engine/exemptions/incentivo_disabili.hpp"

#include <fmt/format.h>

#include <cstring>
#include <memory>
#include <string>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/exemptions/tipo_esonero_busta.hpp"
#include "filing_engine/exemptions/tipo_esonero_tele_rv.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/mesi_trascorsi.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LUNGHEZZA_DECIMALE = 7;
// Worker items of the exemption kinds declared in tele_rv.
constexpr int SEZIONE_VOCI_LAVORATORE = 10140;
// Group of the disabled-worker incentives among the worker's declared incentives.
constexpr int GRUPPO_INCENTIVI_DISABILI = 1;

Dec carica(const char* campo) {
    return Dec::carica(campo, LUNGHEZZA_DECIMALE);
}

// The month's contribution base of the employee's base and additional payslips.
Dec imponibileMese(int azienda, const char* busta) {
    Dec totale;
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", azienda);
    const int mese = pds::intero(busta, pds::buste::BU_MESE);
    labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
        percorso.c_str(), pds::intero(busta, pds::buste::BU_ANNO), mese,
        pds::intero(busta, pds::buste::BU_DIPENDENTE), "AB", 0, mese, ' ', 0, 0,
        [](char* letta, void* dati) {
            *static_cast<Dec*>(dati) += pds::dec(letta, pds::buste::BU_IMPONIBILE_CONTRIBUTI);
            return 1;
        },
        &totale);
    return totale;
}

void posta(const char* parametri, const char* mtele, const char* datiDisabile, const char* busta,
           const char* qualifica, const char* codice, const char* importo) {
    auto voce = std::make_unique<VoceDM10>();
    sbInizializzaVoceDM10(voce.get(), parametri, mtele);
    voce->RecordQualifica = qualifica;
    std::memcpy(voce->Codice, codice, 4);
    std::memcpy(voce->Importo, importo, LUNGHEZZA_DECIMALE);
    // The exemptions declared as worker items take the incentive with them, in the months the
    // payslip was computed under one.
    if (fnIsTipoEsonero27_41(fnTipoEsoneroBusta(busta)) == 1) {
        voce->Sezione = SEZIONE_VOCI_LAVORATORE;
        std::memcpy(voce->Testo, pds::posto(datiDisabile, pds::dipa::DA_CODICE_ESONERO),
                    pds::dipa::DA_CODICE_ESONERO.lunghezza);
    }
    sbImpostaGiorniImportoVoce(voce.get(), busta);
    if (fnRegistraCodicePostato(voce->Codice) == 0) voce->NumeroLavoratori = 1;
    fnPostaVoceDM10(voce.get());
}

// The worker's disabled-worker incentives declared for a month of 2016.
Dec incentivoDichiarato(int azienda, int mese, const char* mtele) {
    char totale[LUNGHEZZA_DECIMALE];
    Dec{}.salva(totale, LUNGHEZZA_DECIMALE);
    const std::string lavoratore(pds::posto(mtele, pds::mtele::MT_LAVORATORE),
                                 pds::mtele::MT_LAVORATORE.lunghezza);
    fnCercaCodiceIncentivoGruppo(azienda, 2016, mese, lavoratore.c_str(),
                                 pds::intero(mtele, pds::mtele::MT_PROGRESSIVO), totale, totale,
                                 GRUPPO_INCENTIVI_DISABILI);
    return carica(totale);
}

}  // namespace

int fnCodiceIncentivoDisabili(int tipo, char* codice) {
    const char* scelto = nullptr;
    int percentuale = 0;
    switch (tipo) {
        case 1:
            scelto = "DI79", percentuale = 70;
            break;
        case 2:
            scelto = "DI67", percentuale = 35;
            break;
        case 3:
        case 4:
            scelto = "DI45", percentuale = 70;
            break;
        default:
            return 0;
    }
    std::memcpy(codice, scelto, 4);
    return percentuale;
}

void sbImportoIncentivoDisabili(const char* imponibile, int percentuale, const char* massimale,
                                char* importo) {
    Dec::dividi(carica(imponibile) * Dec::daIntero(percentuale), Dec::daIntero(100))
        .salva(importo, LUNGHEZZA_DECIMALE);
    labor::svc4::fnArrotondLire_EuroW32(importo, 0, statoCalcolo().gestioneEuro);
    if (carica(importo) > carica(massimale)) std::memcpy(importo, massimale, LUNGHEZZA_DECIMALE);
}

void sbPostaIncentivoDisabili(const char* parametri, const char* mtele,
                              const char* datiSupplementari, const char* datiDisabile,
                              const char* busta, const char* qualifica) {
    if (datiSupplementari == nullptr || datiDisabile == nullptr) return;
    if (pds::posto(datiSupplementari, pds::dip::DIP_INCENTIVO_DISABILI)[0] != 'S') return;
    char codice[4];
    const int percentuale =
        fnCodiceIncentivoDisabili(pds::intero(datiDisabile, pds::dipa::DA_TIPO_DISABILE), codice);
    if (percentuale == 0) return;

    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    const int meseInizio = pds::intero(datiDisabile, pds::dipa::DA_MESE_INIZIO_DISABILE);
    const int annoInizio = pds::intero(datiDisabile, pds::dipa::DA_ANNO_INIZIO_DISABILE);
    const int inizio = annoInizio * 100 + meseInizio;
    const int fine = pds::intero(datiDisabile, pds::dipa::DA_ANNO_FINE_DISABILE) * 100 +
                     pds::intero(datiDisabile, pds::dipa::DA_MESE_FINE_DISABILE);
    const int periodo = anno * 100 + mese;
    if (periodo < inizio || periodo > fine) return;

    const int azienda = aziendaParametri(parametri);
    char imponibile[LUNGHEZZA_DECIMALE];
    char importo[LUNGHEZZA_DECIMALE];
    imponibileMese(azienda, busta).salva(imponibile, LUNGHEZZA_DECIMALE);
    const char* massimale = pds::posto(datiDisabile, pds::dipa::DA_MASSIMALE_DISABILE);
    sbImportoIncentivoDisabili(imponibile, percentuale, massimale, importo);
    posta(parametri, mtele, datiDisabile, busta, qualifica, codice, importo);

    // The first declaration of these incentives, June 2016, also declares the months of 2016
    // before it when none of them was declared yet.
    if (!(anno == 2016 && mese == 6 && annoInizio == 2016 && meseInizio < 6)) return;
    const Dec maggio = incentivoDichiarato(azienda, 5, mtele);
    if (!(incentivoDichiarato(azienda, 4, mtele) + maggio).zero()) return;
    const int precedenti = labor::svc5::fnMesiTrascorsiW32(annoInizio, meseInizio, 2016, 6) - 1;
    if (precedenti <= 0) return;
    char arretrato[LUNGHEZZA_DECIMALE];
    (Dec{} - (carica(massimale) * Dec::daIntero(precedenti) - maggio))
        .salva(arretrato, LUNGHEZZA_DECIMALE);
    posta(parametri, mtele, datiDisabile, busta, qualifica, codice, arretrato);
}

}  // namespace kal::filing
