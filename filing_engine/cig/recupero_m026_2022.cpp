/*
 * Posts the January to June bases of a worker once, from the main payslip of August, September or
 * October 2022. sbRecuperoM026AgoOtt2022 passes through its gates in order: period and kind of
 * payslip, absence of an earlier declaration, then a rate from fnAliquotaDaTipoDipc. After that it
 * reads each record of the same person month by month; visitaBusta adds the bases that bustaValida
 * admits into a BasiMese, and the month's total is rounded, multiplied by the rate and posted.
 */
#include "filing_engine/cig/recupero_m026_2022.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/cig/base_busta_recupero_2022.hpp"
#include "filing_engine/cig/rapporti_persona.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/totale_voci_tele_rv.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "filing_engine/tfr_funds/voce_recupero_2022.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace lf = labor::files;
using core::Dec;

constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
constexpr int CODICE_TABELLA_QUALIFICHE = 50;
constexpr int MASSIMO_RAPPORTI = 100;

// The payslips of one month of an employee record that count for the recovery.
struct BasiMese {
    int azienda = 0;
    Dec totale;
};

// Two independent ways in: the type of the qualification, or the category in the payslip's other
// data. The second is tried whenever the first fails, including when the qualification cannot be
// read; if the other data cannot be read either, the payslip is left out. A zero type byte matches
// none of the letters.
bool bustaValida(const char* riferimento) {
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(riferimento, bu::BU_QUALIFICA), 0,
                                            CODICE_TABELLA_QUALIFICHE, "/usr/pag/base/tabqu",
                                            qualifica.data(), 1) == 1 &&
        std::string_view("6CDRW").find(
            *pds::posto(qualifica.data(), pds::tabqu::TQ_TIPO_QUALIFICA)) != std::string_view::npos)
        return true;
    std::vector<char> altri(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    if (lf::fnLAVAccessoAltriDatiBustaW32(riferimento, altri.data(), lf::MODO_LEGGI, 0) != 0)
        return false;
    const std::string_view codice = pds::testo(altri.data(), pds::abuste::AB_CATEGORIA);
    return codice == "PA" || codice == "PC" || codice == "M0" || codice == "M2";
}

// The admission test looks at the reference payslip that the base stands on, not at the visited
// one, so a payslip that leans on another is judged by that other's qualification and category.
int visitaBusta(char* busta, void* dati) {
    auto* b = static_cast<BasiMese*>(dati);
    Dec base;
    std::vector<char> bustaBase;
    const char* riferimento = nullptr;
    if (!fnBaseBustaRecupero2022(b->azienda, busta, bustaBase, base, riferimento)) return 1;
    if (bustaValida(riferimento)) b->totale += base;
    return 1;
}

}  // namespace

// Turns the employee's class into a rate, with the payslip's qualification as fallback. Class 5
// gives 4.70 directly; class 8 goes to the fallback, which yields a rate just for qualification
// type '6'.
int fnAliquotaDaTipoDipc(const char* dipendente, const char* busta, const char* nuovoConguaglio,
                         char* aliquota) {
    if (dipendente == nullptr || busta == nullptr || aliquota == nullptr) return 0;
    std::vector<char> dipc(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    const bool letti = lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
                           dipc.data(), pds::intero(dipendente, pds::dip::DIP_ANNO),
                           pds::intero(dipendente, pds::dip::DIP_NUMERO), lf::MODO_LEGGI, 0) == 0;
    // A failed read is treated like class 0, so both lead to the fallback.
    const int classe = letti ? pds::intero(dipc.data(), pds::dipc::DC_CLASSE) : 0;
    if (!letti || classe == 0 || classe == 8 || classe == 9) {
        std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
        if (fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) != 1 ||
            *pds::posto(qualifica.data(), pds::tabqu::TQ_TIPO_QUALIFICA) != '6')
            return 0;
        const int chiave1 =
            nuovoConguaglio != nullptr ? pds::intero(nuovoConguaglio, pds::abuste::AB_SETTORE) : 0;
        const int chiave2 =
            nuovoConguaglio != nullptr ? pds::intero(nuovoConguaglio, pds::abuste::AB_FASCIA) : 0;
        // One nonzero number of the pair is enough to go to the dated record, looked up at the
        // payslip's date; null data count as no key.
        if (chiave1 == 0 && chiave2 == 0) {
            std::memcpy(aliquota, pds::posto(qualifica.data(), pds::tabqu::TQ_ALIQUOTA_1), LD);
        } else {
            std::vector<char> elemento(lf::LUNGHEZZA_ELEMENTO_SETTORE, '\0');
            if (lf::fnLAVTrovaDecorrenzaW32(chiave1, chiave2, pds::posto(busta, bu::BU_DATA),
                                            elemento.data()) < 0)
                return 0;
            std::memcpy(aliquota, pds::posto(elemento.data(), pds::idsett::IS_ALIQUOTA_118), LD);
        }
        // The field has already been copied here, so a return of 0 for a zero rate leaves it
        // overwritten: callers must go by the return value.
        return Dec::carica(aliquota, LD).zero() ? 0 : 1;
    }
    const char* valore = nullptr;
    switch (classe) {
        case 1:
        case 2:
            valore = "1.70";
            break;
        case 3:
            valore = "2.00";
            break;
        case 4:
        case 5:
            valore = "4.70";
            break;
        case 6:
        case 7:
            valore = "3.30";
            break;
        // Classes outside 0 to 9 have no rate, and the whole recovery is then skipped.
        default:
            return 0;
    }
    Dec::daTesto(valore)->salva(aliquota, LD);
    return 1;
}

void sbRecuperoM026AgoOtt2022(const char* parametri, const char* recordAzienda,
                              const char* dipendente, const char* busta,
                              const char* nuovoConguaglio, const char* mtele, const char* codice) {
    if (parametri == nullptr || dipendente == nullptr || busta == nullptr || mtele == nullptr ||
        codice == nullptr)
        return;
    const int azienda = aziendaParametri(parametri);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (anno != 2022 || mese < 8 || mese > 10) return;
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    if (pds::intero(busta, bu::BU_NUMERO) != 0 ||
        !(genere == 'B' || (genere == 'A' && fnEsisteBustaBaseAzienda(busta, azienda) == 0)))
        return;
    const char* lavoratore = pds::posto(mtele, pds::mtele::MT_LAVORATORE);
    // The check covers all four months whatever the payslip's own, July included, so a recovery
    // already declared in any of them stops this one. An August payslip is therefore also held
    // back by an October declaration.
    for (int m = 7; m <= 10; ++m)
        if (fnTotaleVociTeleRV(azienda, anno, m, nullptr, lavoratore, -1, -1, codice, 0, 0,
                               nullptr) != 0)
            return;
    char aliquota[LD];
    if (fnAliquotaDaTipoDipc(dipendente, busta, nuovoConguaglio, aliquota) != 1) return;
    const Dec percentuale = Dec::carica(aliquota, LD);
    // Reading and posting use the year of the employee record, whereas the checks above use the
    // payslip's year.
    const int annoRapporti = pds::intero(dipendente, pds::dip::DIP_ANNO);
    int numeri[MASSIMO_RAPPORTI];
    const int rapporti = fnRapportiStessaPersona(azienda, dipendente, numeri, MASSIMO_RAPPORTI);
    for (int k = 0; k < rapporti; ++k) {
        const int numero = numeri[k];
        for (int m = 1; m <= 6; ++m) {
            // Starts each month from zero, because the visitor adds to whatever the total holds.
            BasiMese basi;
            basi.azienda = azienda;
            lf::fnLAVFunzioneStandardLetturaBusteW32(annoRapporti, m, numero, "ABCIL", 0, m, ' ', 0,
                                                     0, visitaBusta, &basi);
            if (basi.totale.zero()) continue;
            char base[LD], importo[LD];
            basi.totale.salva(base, LD);
            labor::svc4::fnArrotondLire_EuroW32(base, 1, statoCalcolo().gestioneEuro);
            // The rate is a percentage applied to the base as already rounded: 1500 at 1.70 gives
            // 1500 * 1.70 / 100 = 25.50, which is then rounded in its own mode.
            Dec::dividi(Dec::carica(base, LD) * percentuale, Dec::daIntero(100)).salva(importo, LD);
            labor::svc4::fnArrotondLire_EuroW32(importo, 0, statoCalcolo().gestioneEuro);
            // The break leaves the loop over months alone, so the person's next employee record is
            // still processed.
            if (fnPostaVoceRecuperoSemplice(parametri, mtele, codice, annoRapporti, m, base,
                                            importo) < 1)
                break;
        }
    }
}

}  // namespace kal::filing
