/*
 * Finds the July 2022 recovery rate of a payslip, posts the months January to June at that rate,
 * and names or totals the pay items tied to pairs of rates. sbRecuperoContributoLuglio2022 first
 * asks fnAliquotaRecuperoLuglio2022 for the rate, and that answer also decides whether the payslip
 * starts a recovery at all. It then runs dichiaraMesi on the records reached by direct transfer
 * and on those of the same person; each month is read on its own, with visitaBusta adding the
 * bases into a BasiMese. Between functions, rates and amounts travel mostly as decimal fields of
 * LD bytes.
 */
#include "filing_engine/cig/recupero_luglio_2022.hpp"

#include <cstdio>
#include <cstring>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/cig/base_busta_recupero_2022.hpp"
#include "filing_engine/cig/passaggio_diretto.hpp"
#include "filing_engine/cig/rapporti_persona.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "filing_engine/tfr_funds/voce_recupero_2022.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace lf = labor::files;
using core::Dec;

constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
constexpr int NUMERO_VOCI = 40;
constexpr int MASSIMO_RAPPORTI = 100;
// The pay item of the July payslip that carries the difference of the second rate.
constexpr int VOCE_DIFFERENZA_M032 = 10499;

// The parsed result is dereferenced without a test, so testo has to be a well-formed decimal, as
// the literals of COPPIE are.
Dec aliquota(const char* testo) {
    return *Dec::daTesto(testo);
}

// Null data count as no renewal, so visitors and callers can pass the pointer on without testing
// it first.
bool tabellaRinnovo129_130(const char* nuovoConguaglio) {
    if (nuovoConguaglio == nullptr) return false;
    const int tabella = pds::intero(nuovoConguaglio, pds::abuste::AB_SETTORE);
    return tabella == 129 || tabella == 130;
}

// The month bases of one employee record of one company for one month.
struct BasiMese {
    int azienda = 0;
    Dec totale;
};

// Adds one payslip's base to the month's total. fnBaseBustaRecupero2022 yields the base together
// with the payslip it stands on, and the renewal table is looked up on that reference payslip, not
// on the visited one. Exclusion needs both a successful read and table 129 or 130: when the
// new-adjustment data cannot be read, the base still counts. Skipped and added payslips return the
// same 1.
int visitaBusta(char* busta, void* dati) {
    auto* b = static_cast<BasiMese*>(dati);
    Dec base;
    std::vector<char> bustaBase;
    const char* riferimento = nullptr;
    if (!fnBaseBustaRecupero2022(b->azienda, busta, bustaBase, base, riferimento)) return 1;
    std::vector<char> nuovo(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    if (lf::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(riferimento, nuovo.data(),
                                                           lf::MODO_LEGGI, b->azienda, 0) == 0 &&
        tabellaRinnovo129_130(nuovo.data()))
        return 1;
    b->totale += base;
    return 1;
}

// Declares the months January to June of one employee record of `azienda` (its payslips in that
// company's folder); a filing that fails ends the months.
void dichiaraMesi(const char* parametri, const char* mtele, const char* codice, int azienda,
                  int anno, int dipendente, const Dec& percentuale, char* secondoImporto) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", azienda);
    for (int m = 1; m <= 6; ++m) {
        // The visitor adds to the total, so each month needs a fresh one.
        BasiMese basi;
        basi.azienda = azienda;
        lf::fnLAVFunzioneStandardLetturaBusteExW32(percorso, anno, m, dipendente, "ABCIL", 0, m,
                                                   ' ', 0, 0, visitaBusta, &basi);
        // A month without counted payslips, or whose bases cancel out, posts nothing, and the loop
        // goes on to the next.
        if (basi.totale.zero()) continue;
        char base[LD], importo[LD];
        basi.totale.salva(base, LD);
        // The base is rounded before the rate is applied, so the amount follows from the very base
        // declared beside it. A rounded base of 1000.00 at 0.27 gives 1000.00 * 0.27 / 100 = 2.70
        // before its own rounding.
        labor::svc4::fnArrotondLire_EuroW32(base, 1, statoCalcolo().gestioneEuro);
        Dec::dividi(Dec::carica(base, LD) * percentuale, Dec::daIntero(100)).salva(importo, LD);
        labor::svc4::fnArrotondLire_EuroW32(importo, 0, statoCalcolo().gestioneEuro);
        // The same writable secondoImporto goes to each call, so whatever one filing changes in it
        // is seen by the following months and, through the caller, by the following records.
        if (fnPostaVoceRecupero(parametri, mtele, secondoImporto, codice, anno, m, base, importo) <
            1)
            return;
    }
}

struct Coppia {
    const char* prima;
    const char* seconda;
    int voce;
};
constexpr Coppia COPPIE[] = {
    {"0.27", "0.90", 10500}, {"0", "0.90", 10501}, {"0.27", "0", 10502}, {"0.90", "0", 10503}};

// Compares decimal values, not bytes or text, and the order of the two rates matters: 0.27 then 0
// finds item 10502, while 0 then 0.27 finds nothing. The returned pointer refers to the constant
// table and is not to be freed.
const Coppia* cercaCoppia(const char* primaAliquota, const char* secondaAliquota) {
    if (primaAliquota == nullptr || secondaAliquota == nullptr) return nullptr;
    const Dec a = Dec::carica(primaAliquota, LD), b = Dec::carica(secondaAliquota, LD);
    for (const Coppia& c : COPPIE)
        if (a == aliquota(c.prima) && b == aliquota(c.seconda)) return &c;
    return nullptr;
}

}  // namespace

int fnVoceDaCoppiaAliquote(const char* primaAliquota, const char* secondaAliquota, int* voce) {
    const Coppia* c = cercaCoppia(primaAliquota, secondaAliquota);
    if (c == nullptr || voce == nullptr) return 0;
    *voce = c->voce;
    return 1;
}

int fnCoppiaAliquoteValida(const char* primaAliquota, const char* secondaAliquota) {
    return cercaCoppia(primaAliquota, secondaAliquota) != nullptr ? 1 : 0;
}

// The total is cumulative: the field must already hold a valid decimal, zero for a fresh sum.
// Starting from 5.00, rows of -12.00 and 3.00 for the item leave 20.00.
int fnTotaleVoceBusta(const char* causali, int voce, char* totale) {
    if (causali == nullptr || totale == nullptr) return 0;
    Dec somma = Dec::carica(totale, LD);
    int trovata = 0;
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = core::caricaInt16(pds::posto(causali, cb::CB_CODICE) + 2 * i);
        // The first zero code ends the list, so later rows are not looked at and item 0 can never
        // be found.
        if (codice == 0) break;
        if (codice != voce) continue;
        trovata = 1;
        Dec importo = pds::dec(causali, cb::CB_IMPORTO, i);
        if (importo.segno() < 0) importo = -importo;
        somma += importo;
    }
    if (trovata == 1) somma.salva(totale, LD);
    return trovata;
}

// Writes aliquotaOut only on success; every return of 0 leaves the caller's field as it was.
int fnAliquotaRecuperoLuglio2022(const char* parametri, const char* busta,
                                 const char* nuovoConguaglio, int selettore, char* aliquotaOut) {
    if (parametri == nullptr || busta == nullptr || aliquotaOut == nullptr) return 0;
    if (pds::intero(busta, bu::BU_ANNO) != 2022 || pds::intero(busta, bu::BU_MESE) != 7 ||
        pds::intero(busta, bu::BU_NUMERO) != 0)
        return 0;
    // An 'A' payslip stands in when no 'B' exists, so a month that has both starts the recovery
    // from the 'B' one and is not declared twice.
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    if (!(genere == 'B' ||
          (genere == 'A' && fnEsisteBustaBaseAzienda(busta, aziendaParametri(parametri)) == 0)))
        return 0;
    Dec valore;
    if (tabellaRinnovo129_130(nuovoConguaglio)) {
        std::vector<char> elemento(lf::LUNGHEZZA_ELEMENTO_SETTORE, '\0');
        if (lf::fnLAVTrovaDecorrenzaW32(pds::intero(nuovoConguaglio, pds::abuste::AB_SETTORE),
                                        pds::intero(nuovoConguaglio, pds::abuste::AB_FASCIA),
                                        pds::posto(busta, bu::BU_DATA), elemento.data()) < 0)
            return 0;
        // Any selector other than 0 takes the second rate.
        valore = pds::dec(elemento.data(), selettore == 0 ? pds::idsett::IS_ALIQUOTA_118
                                                          : pds::idsett::IS_ALIQUOTA_126);
    } else {
        // A renewal key other than 129 and 130 ends without a rate, even when just one of its two
        // numbers is set. The qualification's rate is for payslips with no key, or with null data.
        const bool chiave = nuovoConguaglio != nullptr &&
                            (pds::intero(nuovoConguaglio, pds::abuste::AB_SETTORE) != 0 ||
                             pds::intero(nuovoConguaglio, pds::abuste::AB_FASCIA) != 0);
        if (chiave) return 0;
        std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
        if (fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) != 1) return 0;
        valore = pds::dec(qualifica.data(),
                          selettore == 0 ? pds::tabqu::TQ_ALIQUOTA_1 : pds::tabqu::TQ_ALIQUOTA_2);
    }
    if (valore.zero()) return 0;
    valore.salva(aliquotaOut, LD);
    return 1;
}

void sbRecuperoContributoLuglio2022(const char* parametri, const char* /*recordAzienda*/,
                                    const char* dipendente, const char* busta, const char* causali,
                                    const char* nuovoConguaglio, const char* mtele,
                                    const char* codice, int selettore) {
    if (parametri == nullptr || dipendente == nullptr || busta == nullptr || mtele == nullptr ||
        codice == nullptr)
        return;
    char valore[LD];
    if (fnAliquotaRecuperoLuglio2022(parametri, busta, nuovoConguaglio, selettore, valore) != 1)
        return;
    const Dec percentuale = Dec::carica(valore, LD);
    char secondo[LD];
    // fnTotaleVoceBusta adds to what it finds, so the field has to be zero beforehand. It stays
    // zero for other codes and when item 10499 is missing.
    Dec{}.salva(secondo, LD);
    if (std::memcmp(codice, "M032", 4) == 0 && causali != nullptr)
        fnTotaleVoceBusta(causali, VOCE_DIFFERENZA_M032, secondo);
    const int azienda = aziendaParametri(parametri);
    const int anno = pds::intero(dipendente, pds::dip::DIP_ANNO);
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    // The months worked for the company the worker came from by direct transfer.
    PassaggioDiretto passaggi[MASSIMO_RAPPORTI];
    const int numeroPassaggi =
        fnPassaggiDirettiDipendente(azienda, anno, numero, passaggi, MASSIMO_RAPPORTI);
    // Each transfer brings its own company and employee number for reading payslips, while the
    // postings still go to the current worker's mtele at the current rate. The null second amount
    // keeps the total of item 10499 for the person's own records below.
    for (int k = 0; k < numeroPassaggi; ++k)
        dichiaraMesi(parametri, mtele, codice, passaggi[k].azienda, anno, passaggi[k].dipendente,
                     percentuale, nullptr);
    int numeri[MASSIMO_RAPPORTI];
    const int rapporti = fnRapportiStessaPersona(azienda, dipendente, numeri, MASSIMO_RAPPORTI);
    for (int k = 0; k < rapporti; ++k)
        dichiaraMesi(parametri, mtele, codice, azienda, anno, numeri[k], percentuale, secondo);
}

}  // namespace kal::filing
