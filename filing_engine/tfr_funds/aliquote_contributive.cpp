/*
 * Works out a payslip's solidarity-fund rates and amounts, and how far its qualification's rates
 * exceed those in force for the sector. Base and additional payslips take their fund rates
 * ready-made from the new-adjustment data; the other kinds have them computed from the fund
 * record, the worker's contract and, for some funds, the company's workforce. The difference
 * calculation finds company and fund itself, then calls the rate calculation and adds the first
 * fund rate to its own first result. Amounts are rounded by the currency setting in the shared
 * calculation state, so they depend on the current run.
 */
#include "filing_engine/tfr_funds/aliquote_contributive.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "filing_engine/tfr_funds/aliquote_fondo_periodo.hpp"
#include "filing_engine/tfr_funds/forza_media_fondo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace fs = pds::fonsol;
namespace lf = labor::files;
using core::Dec;

namespace ab = pds::abuste;
namespace tq = pds::tabqu;

// The dated sector element is an idsett 'D' record.
namespace is = pds::idsett;
constexpr int CODICE_TABELLA_QUALIFICHE = 50;

bool isGenereAB(char g) {
    return g == 'A' || g == 'B';
}

bool isGenereCIL(char g) {
    return g == 'C' || g == 'I' || g == 'L';
}

// Takes a plain byte offset instead of a field descriptor, because the INPS position lies at an
// offset picked at run time from the payslip's kind. It reads 16 bits, and the offset must not be
// negative.
int intero(const char* record, int offset) {
    return core::caricaInt16(record + offset);
}

std::vector<char> nuovoRecord(std::size_t lunghezza = 2048) {
    return std::vector<char>(lunghezza, '\0');
}

// Replaces the caller's vector, so pointers into its earlier contents become invalid. The contents
// count only when the result is true.
bool leggiNuovoConguaglio(const char* busta, std::vector<char>& dati) {
    dati = nuovoRecord();
    return lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, dati.data(), lf::MODO_LEGGI, 0) == 0;
}

// The rates of a payslip of kind C, I or L from its fund; false when the fund gives none to the
// worker.
bool aliquoteFondoAltriGeneri(const char* busta, const char* parametri, const char* fondo,
                              const char* supplementari, Dec& a1, Dec& a2) {
    const int azienda = aziendaParametri(parametri);
    std::vector<char> qualifica = nuovoRecord();
    labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_QUALIFICA_CIL), 0,
                                        CODICE_TABELLA_QUALIFICHE, "/usr/pag/base/tabqu",
                                        qualifica.data(), 1);
    std::vector<char> dipendente(lf::LUNGHEZZA_RECORD_DIPENDENTE, ' ');
    lf::fnLAVAccessoAnagraficaDipendentiW32(dipendente.data(), pds::intero(busta, bu::BU_ANNO),
                                            pds::intero(busta, bu::BU_DIPENDENTE), lf::MODO_LEGGI,
                                            0);
    // The contract type serves twice: it decides whether a fund limited to 'I' contracts applies,
    // and it is handed on as the force mode when the fund does not go by workforce.
    const char rapporto = fnCodificaTipoRapportoInd_Det(
        azienda, annoParametri(parametri), dipendente.data(), supplementari, busta, nullptr);
    if (pds::lettera(fondo, fs::FS_ESCLUDI_DIRIGENTI) == 'S' &&
        (pds::inizia(qualifica.data(), tq::TQ_70, "D1") ||
         pds::inizia(qualifica.data(), tq::TQ_70, "D2")))
        return false;
    if (pds::lettera(fondo, fs::FS_SOLO_INDETERMINATO) == 'S' && rapporto != 'I') return false;

    char r1[7] = {}, r2[7] = {};
    // Without this flag the force pointer is null, which makes fnAliquotaFondoPeriodo skip the
    // band search whatever the contract letter is and use the given fund's own steps.
    if (pds::lettera(fondo, fs::FS_FORZA_AZIENDALE) != 'S') {
        fnElaboraPosizioniINPSAziendaV(azienda, busta, fondo, rapporto, nullptr, r1, r2);
    } else {
        // The rates by the workforce follow the INPS position of the month's base payslip.
        std::vector<char> base = nuovoRecord();
        // The base payslip found may belong to an earlier month, hence the comparison. If a June
        // payslip leads to a base payslip of May, the worker gets no rates.
        if (fnCercaBustaBase(azienda, busta, base.data()) <= 0 ||
            pds::intero(base.data(), bu::BU_ANNO) != pds::intero(busta, bu::BU_ANNO) ||
            pds::intero(base.data(), bu::BU_MESE) != pds::intero(busta, bu::BU_MESE))
            return false;
        char forza[7] = {};
        fnElaboraPosizioniINPSAzienda(azienda, pds::intero(base.data(), bu::BU_POSIZIONE_INPS),
                                      pds::intero(base.data(), bu::BU_ANNO),
                                      pds::intero(base.data(), bu::BU_MESE), nullptr, forza);
        // Mode 'S' together with a force turns on the band search. Passing the base payslip
        // instead of `busta` makes its date set the period of the rates.
        fnElaboraPosizioniINPSAziendaV(azienda, base.data(), fondo, 'S', forza, r1, r2);
    }
    a1 = Dec::carica(r1, 7);
    a2 = Dec::carica(r2, 7);
    return true;
}

void salva(char* campo, Dec valore) {
    if (campo != nullptr) valore.salva(campo, 7);
}

// A base of 1500.00 at a rate of 0.60 gives 900.00 / 100 = 9.00. The rounding works on the stored
// field, so the save has to come first.
void salvaImporto(char* campo, Dec base, Dec aliquota) {
    if (campo == nullptr) return;
    Dec::dividi(base * aliquota, Dec::daIntero(100)).salva(campo, 7);
    labor::svc4::fnArrotondLire_EuroW32(campo, 0, statoCalcolo().gestioneEuro);
}

}  // namespace

void sbCalcolaAliquoteContributive(const char* busta, const char* parametri, char* aliquota1,
                                   char* aliquota2, char* importo1, char* importo2,
                                   const char* fondo) {
    // A worker whose supplementary data cannot be read, or who is marked 'S' there, ends here with
    // the outputs unwritten, so callers have to give them a starting value.
    std::vector<char> supplementari = nuovoRecord();
    if (lf::fnLAVAccessoDatiSupplementariDipendentiW32(
            supplementari.data(), pds::intero(busta, bu::BU_ANNO),
            pds::intero(busta, bu::BU_DIPENDENTE), lf::MODO_LEGGI, 0) != 0 ||
        *pds::posto(supplementari.data(), pds::dipa::DA_SENZA_FONDO) == 'S')
        return;

    const char genere = pds::lettera(busta, bu::BU_GENERE);
    Dec base, a1, a2;
    if (isGenereAB(genere)) {
        base = pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
        std::vector<char> conguaglio;
        if (leggiNuovoConguaglio(busta, conguaglio)) {
            a1 = pds::dec(conguaglio.data(), ab::AB_NC_ALIQUOTA);
            a2 = pds::dec(conguaglio.data(), ab::AB_NC_ALIQUOTA_LAVORATORE);
        }
    } else {
        if (fondo == nullptr) return;
        base = pds::dec(busta, bu::BU_IMPORTO_CESSAZIONE);
        if (!aliquoteFondoAltriGeneri(busta, parametri, fondo, supplementari.data(), a1, a2))
            return;
    }
    // Also stops A and B payslips whose adjustment data could not be read, since both rates are
    // then still 0. One zero is enough: with 0.60 and 0.00 not even the 0.60 is written.
    if (a1.zero() || a2.zero()) return;
    salva(aliquota1, a1);
    salva(aliquota2, a2);
    salvaImporto(importo1, base, a1);
    salvaImporto(importo2, base, a2);
}

void sbCalcolaDifferenzeAliquote(const char* parametri, const char* busta,
                                 const char* nuovoConguaglio, char* differenza1,
                                 char* differenza2) {
    // Written before the checks, so that the early returns below leave zeros instead of old bytes.
    salva(differenza1, Dec());
    salva(differenza2, Dec());
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (!isGenereAB(genere) && !isGenereCIL(genere)) return;
    std::vector<char> conguaglio;
    const char* nc = nuovoConguaglio;
    if (nc == nullptr && isGenereAB(genere) && leggiNuovoConguaglio(busta, conguaglio))
        nc = conguaglio.data();
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, ' ');
    if (fnPreparaDatiQualifica(busta, nc, qualifica.data()) != 1) return;

    const int azienda = aziendaParametri(parametri);
    Dec fondo1;
    std::vector<char> ditta = nuovoRecord();
    std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, ' ');
    // A negative offset is not read; position 0 goes into the fund search instead.
    const int offsetPosizione = fnOffsetPosizioneINPS(genere);
    if (labor::svc4::LeggiArchivioLire_Euro(azienda, 0, 'A', "/usr/pag/base/ditte", ditta.data(),
                                            0) == 1 &&
        fnLeggiFondoSolidarieta(azienda, pds::intero(ditta.data(), pds::ditte::DT_CAMPO_FONDO),
                                offsetPosizione >= 0 ? intero(busta, offsetPosizione) : 0,
                                fondo.data(), busta) == 1) {
        char a1[7] = {};
        sbCalcolaAliquoteContributive(busta, parametri, a1, nullptr, nullptr, nullptr,
                                      fondo.data());
        fondo1 = Dec::carica(a1, 7);
    }

    // A and B payslips take the sector key from the adjustment data, the others from the
    // qualification. With no adjustment data both halves stay 0 and are searched for as such.
    int settore = 0, fascia = 0;
    if (isGenereAB(genere)) {
        if (nc != nullptr) {
            settore = pds::intero(nc, ab::AB_NC_SETTORE);
            fascia = pds::intero(nc, ab::AB_NC_FASCIA);
        }
    } else {
        settore = pds::intero(qualifica.data(), tq::TQ_SETTORE);
        fascia = pds::intero(qualifica.data(), tq::TQ_FASCIA);
    }
    std::vector<char> elemento(lf::LUNGHEZZA_ELEMENTO_SETTORE, '\0');
    const bool inVigore =
        lf::fnLAVTrovaDecorrenzaW32(
            settore, fascia, pds::posto(busta, isGenereAB(genere) ? bu::BU_DATA : bu::BU_DATA_CIL),
            elemento.data()) >= 0;
    const char* q = qualifica.data();
    Dec d2 = pds::dec(q, tq::TQ_RIFERIMENTO_SECONDO) -
             (inVigore ? pds::dec(elemento.data(), is::IS_ALIQUOTA_IVS_DIPENDENTE)
                       : pds::dec(q, tq::TQ_ALIQUOTA_2_BASE));
    // The fund rate is added before negatives are cut off, so it can make up for a shortfall. A
    // reference of 30.00, a sector rate of 29.50 and a fund rate of 0.45 give 0.95; with a sector
    // rate of 31.00 the sum is -0.55 and 0 is stored.
    Dec d1 = pds::dec(q, tq::TQ_RIFERIMENTO_PRIMO) -
             (inVigore ? pds::dec(elemento.data(), is::IS_ALIQUOTA_IVS)
                       : pds::dec(q, tq::TQ_ALIQUOTA_1_BASE)) +
             fondo1;
    salva(differenza1, d1 < Dec() ? Dec() : d1);
    salva(differenza2, d2 < Dec() ? Dec() : d2);
}

}  // namespace kal::filing
