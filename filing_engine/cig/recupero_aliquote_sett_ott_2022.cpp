/*
 * Posts, for non-apprentice payslips of the first half of 2022, the gap between two contribution
 * amounts, with both rates worked out anew for each payslip. The entry point takes the item's
 * amount from the run payslip and settles whether a first rate applies at all, then has the
 * payslips of the person's employee records read with visitaBusta as callback. That callback
 * settles the renewal key pair first, because the rates depend on it, and posts when the resulting
 * pair names the requested item. The shared Serie holds the run payslip's data, the second amount
 * and the stop flag.
 */
#include "filing_engine/cig/recupero_aliquote_sett_ott_2022.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/tabella_settore.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/cig/base_busta_recupero_2022.hpp"
#include "filing_engine/cig/rapporti_persona.hpp"
#include "filing_engine/cig/recupero_aliquote_bis_2022.hpp"
#include "filing_engine/cig/recupero_luglio_2022.hpp"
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
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/requisito_occupazionale_cigs.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::filing {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace is = pds::idsett;
namespace lf = labor::files;
using core::Dec;

constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
constexpr int NUMERO_VOCI = 40;
// Sizes the number array and is passed as its limit, so one change here keeps the two in step.
constexpr int MASSIMO_RAPPORTI = 100;
// The renewal table of the October 2022 contracts whose payslips of the first half take the
// October payslip's rates.
constexpr int TABELLA_RINNOVO_OTTOBRE = 132;
// The part of a band's description that names it, without its bracketed range.
constexpr std::size_t LUNGHEZZA_DESCRIZIONE_FASCIA = 50;
// The body whose rate enters the employee's whole rate.
constexpr std::string_view ENTE_INPS = "0001";

// Meant for literals: text that does not parse would leave an empty result to be dereferenced.
Dec aliquota(const char* testo) {
    return *Dec::daTesto(testo);
}

// The employee's whole rates of 2022 that bore the wage-supplement share of 0.90.
bool aliquotaConQuotaCig(const Dec& a) {
    // The match is exact, with no tolerance: 9.49 qualifies and 9.50 does not.
    for (const char* v : {"6.14", "6.84", "7.54", "9.14", "9.49", "10.19", "10.89"})
        if (a == aliquota(v)) return true;
    return false;
}

// Takes the key pair as given, since chiaveBusta may already have replaced the payslip's own. The
// date looked up is that of `busta`.
bool elementoDatato(int primo, int secondo, const char* busta, std::vector<char>& elemento) {
    elemento.assign(lf::LUNGHEZZA_ELEMENTO_SETTORE, '\0');
    return lf::fnLAVTrovaDecorrenzaW32(primo, secondo, pds::posto(busta, bu::BU_DATA),
                                       elemento.data()) >= 0;
}

// The key pair of a payslip of the first half: its own, or the run payslip's in an October run
// renewed under table 132; when the company's average workforce lies outside the requirement of
// the pair's dated record, the pair of the band that holds it.
void chiaveBusta(int azienda, const char* busta, const char* nuovoConguaglio,
                 const char* bustaCorrente, const char* nuovoCorrente, int* primo, int* secondo) {
    *primo = nuovoConguaglio != nullptr ? pds::intero(nuovoConguaglio, ab::AB_SETTORE) : 0;
    *secondo = nuovoConguaglio != nullptr ? pds::intero(nuovoConguaglio, ab::AB_FASCIA) : 0;
    // `bustaCorrente` and `nuovoCorrente` belong to the run payslip, not to the one being visited.
    // The replacement comes before the workforce test so that the test judges the pair really
    // used.
    if (nuovoCorrente != nullptr && pds::intero(bustaCorrente, bu::BU_MESE) == 10 &&
        pds::intero(nuovoCorrente, ab::AB_SETTORE) == TABELLA_RINNOVO_OTTOBRE) {
        *primo = TABELLA_RINNOVO_OTTOBRE;
        *secondo = pds::intero(nuovoCorrente, ab::AB_FASCIA);
    }
    // Without a pair there is no dated record to check, and the caller then takes the first rate
    // from the qualification.
    if (*primo == 0 && *secondo == 0) return;
    int media = 0;
    labor::svc5::RequisitoOccupazionaleCIGS_fnMediaForzaAziendaleW32(azienda, busta, nullptr,
                                                                     &media);
    std::vector<char> elemento;
    // Without a positive average or a dated record the requirement cannot be checked, so the pair
    // stays as it is.
    if (media <= 0 || !elementoDatato(*primo, *secondo, busta, elemento)) return;
    // A band without an upper bound sets no workforce requirement.
    const int massimo = pds::intero(elemento.data(), is::IS_REQUISITO_MASSIMO);
    // Both limits belong to the range: with a requirement of 16 to 50, an average of 50 keeps the
    // pair and 51 starts the search.
    if (massimo <= 0 ||
        (media >= pds::intero(elemento.data(), is::IS_REQUISITO_MINIMO) && media <= massimo))
        return;
    int settore = 0, fascia = 0;
    // When no band fits, the pair is kept and not cleared, so the rates still come from its own
    // dated record.
    if (fnCercaSettoreIdsett(elemento.data(), media, &settore, &fascia) == 1) {
        *primo = settore;
        *secondo = fascia;
    }
}

// What the walk of the person's payslips carries.
struct Serie {
    // The first five fields are pointers of one type, filled by position in the entry point; a new
    // or moved field must be matched there.
    const char* parametri;
    const char* mtele;
    const char* codice;
    const char* bustaCorrente;
    const char* nuovoCorrente;
    int azienda;
    int voce;
    // Decided once from the run payslip and applied to each visited payslip.
    bool senzaPrimaAliquota;
    char* secondoImporto;
    // Set by the first failed posting; the callback and the loop over employee records both test
    // it.
    bool fermo = false;
};

// Returns 1 whatever the outcome, so the stop travels through `fermo` and later calls of the same
// walk return at the test below.
int visitaBusta(char* busta, void* dati) {
    auto* s = static_cast<Serie*>(dati);
    if (s->fermo) return 1;
    Dec base;
    std::vector<char> bustaBase;
    const char* riferimento = nullptr;
    if (!fnBaseBustaRecupero2022(s->azienda, busta, bustaBase, base, riferimento)) return 1;
    std::vector<char> nuovo(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    const bool conNuovo =
        lf::fnLAVAccessoDatiNuovoConguaglioW32(riferimento, nuovo.data(), lf::MODO_LEGGI, 0) == 0;
    const char* nuovoConguaglio = conNuovo ? nuovo.data() : nullptr;
    int primo = 0, secondo = 0;
    // Must come before the rates: it fills the pair that fnAliquoteBustaPrimoSemestre uses to
    // choose between the dated record and the qualification.
    chiaveBusta(s->azienda, riferimento, nuovoConguaglio, s->bustaCorrente, s->nuovoCorrente,
                &primo, &secondo);
    char prima[LD], seconda[LD];
    if (fnAliquoteBustaPrimoSemestre(riferimento, nuovoConguaglio, primo, secondo, prima,
                                     seconda) != 1)
        return 1;
    // Replaces the first rate after it was computed, so a payslip whose rates cannot be found is
    // still skipped, even when its first rate would become zero.
    if (s->senzaPrimaAliquota) Dec{}.salva(prima, LD);
    // The reverse of the test in the apprentice series, so a payslip recognised as an apprentice's
    // is posted there and not here.
    if (fnIsQualificaApprendista(riferimento, nuovoConguaglio) == 1) return 1;
    int voce = 0;
    if (fnVoceDaCoppiaAliquote(prima, seconda, &voce) != 1 || voce != s->voce) return 1;
    const Dec cento = Dec::daIntero(100);
    // With a base of 1500 and rates 0.30 and 0.90 this gives 4.50 - 13.50 = -9.00, posted as 9.00.
    Dec differenza = Dec::dividi(base * Dec::carica(prima, LD), cento) -
                     Dec::dividi(base * Dec::carica(seconda, LD), cento);
    char importo[LD], campoBase[LD];
    differenza.salva(importo, LD);
    // The signed difference is rounded as a whole; a result of zero at the currency's decimals is
    // then dropped below.
    labor::svc4::fnArrotondLire_EuroW32(importo, 0, statoCalcolo().gestioneEuro);
    differenza = Dec::carica(importo, LD);
    if (differenza.segno() < 0) differenza = -differenza;
    if (differenza.zero()) return 1;
    differenza.salva(importo, LD);
    base.salva(campoBase, LD);
    // Year and month come from the visited payslip, even when base data was read through
    // `riferimento`.
    if (fnPostaVoceRecupero(s->parametri, s->mtele, s->secondoImporto, s->codice,
                            pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
                            campoBase, importo) < 1)
        s->fermo = true;
    return 1;
}

}  // namespace

// Adds to `totale` and does not overwrite it, so the caller must store a valid decimal there
// first. A row of -12.50 raises a total of 0 to 12.50, and a second row of the same item is not
// counted.
int fnVoceBustaSettOtt2022(const char* busta, const char* causali, int voce, char* totale) {
    if (busta == nullptr || causali == nullptr || totale == nullptr) return 0;
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (pds::intero(busta, bu::BU_ANNO) != 2022 || (mese != 9 && mese != 10)) return 0;
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(causali, pds::cbuste::CB_CODICE, i);
        if (codice == 0) break;
        if (codice != voce) continue;
        Dec importo = pds::dec(causali, pds::cbuste::CB_IMPORTO, i);
        if (importo.segno() < 0) importo = -importo;
        (Dec::carica(totale, LD) + importo).salva(totale, LD);
        return 1;
    }
    return 0;
}

// Reads the archive twice with one buffer: first the exact band record to learn its name, then the
// sector's bands in key order. `settore` and `fascia` are written only on success.
int fnCercaSettoreIdsett(const char* elementoDatato, int media, int* settore, int* fascia) {
    if (elementoDatato == nullptr || settore == nullptr || fascia == nullptr) return 0;
    const int settoreElemento = pds::intero(elementoDatato, is::IS_SETTORE);
    isam::ArchivioAperto idsett("/usr/pag/base/idsett", 'r', 'm');
    if (!idsett) return 0;
    std::vector<char> r(static_cast<std::size_t>(idsett.lunghezzaRecord()), '\0');
    const std::span<char> record(r);
    // The description of the dated record's own band, without its bracketed range.
    pds::setTesto(r.data(), is::IS_TIPO, "B");
    pds::setIntero(r.data(), is::IS_SETTORE, settoreElemento);
    pds::setIntero(r.data(), is::IS_FASCIA, pds::intero(elementoDatato, is::IS_FASCIA));
    pds::setIntero(r.data(), is::IS_ELEMENTO, 0);
    // Without the band's own record there is no name to compare, so the search ends.
    if (idsett.leggiEsatto(record) != 0) return 0;
    std::string_view nome = pds::testo(r.data(), is::IS_DESCRIZIONE);
    nome = nome.substr(0, std::min(nome.size(), LUNGHEZZA_DESCRIZIONE_FASCIA));
    // A description such as "Alfa (16-50)" becomes "Alfa "; one without a bracket is kept whole.
    nome = nome.substr(0, nome.find('('));
    // `nome` is only a view of the record buffer, which is cleared and refilled below, so the text
    // must be copied first.
    const std::string prefisso(nome);
    // Clearing the key parts left from the first read makes the scan start at the sector's lowest
    // band.
    std::fill(r.begin(), r.end(), '\0');
    pds::setTesto(r.data(), is::IS_TIPO, "B");
    pds::setIntero(r.data(), is::IS_SETTORE, settoreElemento);
    for (int rc = idsett.leggiDaChiave(record); rc == 0; rc = idsett.leggiSuccessivo(record)) {
        // Leaving the type or sector ends the scan, as the records come in key order; a band that
        // merely does not fit is passed over with `continue`.
        if (*pds::posto(r.data(), is::IS_TIPO) != 'B' ||
            pds::intero(r.data(), is::IS_SETTORE) != settoreElemento)
            break;
        if (media < pds::intero(r.data(), is::IS_FASCIA_MINIMO) ||
            media > pds::intero(r.data(), is::IS_FASCIA_MASSIMO))
            continue;
        if (pds::testo(r.data(), is::IS_DESCRIZIONE).substr(0, prefisso.size()) != prefisso)
            continue;
        *settore = settoreElemento;
        *fascia = pds::intero(r.data(), is::IS_FASCIA);
        return 1;
    }
    return 0;
}

// Both outputs need LD bytes and are left untouched when the result is 0.
int fnAliquoteBustaPrimoSemestre(const char* busta, const char* nuovoConguaglio, int primo,
                                 int secondo, char* prima, char* seconda) {
    if (busta == nullptr || prima == nullptr || seconda == nullptr) return 0;
    Dec valorePrima;
    // The two sources exclude each other: with a pair, a missing record or one with another
    // effective date gives 0, and the qualification is not tried.
    if (primo == 0 && secondo == 0) {
        std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
        if (fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) != 1) return 0;
        valorePrima = pds::dec(qualifica.data(), pds::tabqu::TQ_ALIQUOTA_2);
    } else {
        std::vector<char> elemento;
        if (!elementoDatato(primo, secondo, busta, elemento) ||
            pds::data(elemento.data(), is::IS_DECORRENZA) != core::numeroGiorno(2022, 7, 1))
            return 0;
        valorePrima = pds::dec(elemento.data(), is::IS_ALIQUOTA_126);
    }
    // Builds the whole employee rate before the lookup: a payslip rate of 9.49 plus an INPS row of
    // 0.70 gives 10.19, which is listed, so the second rate is 0.90. With 0.10 taken off for the
    // renewal it is 10.09 and the second rate is 0.
    Dec totale = pds::dec(busta, bu::BU_ALIQUOTA);
    std::vector<char> tabae;
    // If the sector's table cannot be read, the total goes on without these rows and the payslip
    // is not refused.
    if (fnLeggiTabellaSettore(pds::intero(busta, bu::BU_SETTORE), tabae)) {
        namespace tb = pds::tabae;
        for (int k = 0; k < tb::TB_CODICE_ENTE_MAPPATO.ripetizioni; ++k) {
            char ente[4];
            labor::svc5::fnRimappaCodiceEnteW32(
                pds::posto(tabae.data(), tb::TB_CODICE_ENTE_MAPPATO, k), ente);
            // The view is given its length because `ente` has four bytes and no room for a
            // terminator.
            if (std::string_view(ente, sizeof ente) == ENTE_INPS)
                totale += pds::dec(tabae.data(), tb::TB_ALIQUOTA_LAVORATORE, k);
        }
    }
    if (nuovoConguaglio != nullptr)
        totale -= pds::dec(nuovoConguaglio, ab::AB_NC_ALIQUOTA_LAVORATORE);
    valorePrima.salva(prima, LD);
    (aliquotaConQuotaCig(totale) ? aliquota("0.90") : Dec{}).salva(seconda, LD);
    return 1;
}

void sbRecuperoAliquoteSettOtt2022(const char* parametri, const char* recordAzienda,
                                   const char* dipendente, const char* busta, const char* causali,
                                   const char* altriDati, const char* nuovoConguaglio,
                                   const char* mtele, int voce, const char* codice) {
    if (parametri == nullptr || recordAzienda == nullptr || dipendente == nullptr ||
        busta == nullptr || causali == nullptr || mtele == nullptr || codice == nullptr)
        return;
    char secondo[LD];
    // Needed before the call below, which adds to this field.
    Dec{}.salva(secondo, LD);
    // Also the check of year and month: a payslip outside September and October 2022 gives 0 and
    // ends the run here.
    if (fnVoceBustaSettOtt2022(busta, causali, voce, secondo) != 1) return;
    const int azienda = aziendaParametri(parametri);
    // A run payslip whose solidarity fund is not the wage-supplement fund bore no first rate.
    std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, '\0');
    // True only when a fund was read and its type differs; if none is found, the first rates
    // stand.
    const bool senzaPrima =
        fnLeggiFondoSolidarietaDaDati(
            azienda, pds::intero(recordAzienda, pds::ditte::DT_CAMPO_FONDO),
            pds::intero(busta, bu::BU_POSIZIONE_INPS), fondo.data(), busta, altriDati) == 1 &&
        !pds::inizia(fondo.data(), pds::fonsol::FS_TIPO_FONDO, "11");
    // `secondo` and the payslip pointers are borrowed, not copied, so they must outlive the loop
    // below.
    Serie serie{parametri, mtele, codice,     busta,  nuovoConguaglio,
                azienda,   voce,  senzaPrima, secondo};
    int numeri[MASSIMO_RAPPORTI];
    const int rapporti = fnRapportiStessaPersona(azienda, dipendente, numeri, MASSIMO_RAPPORTI);
    // One walk per employee number, all sharing `serie`, so a stop in one walk ends the loop.
    for (int k = 0; k < rapporti && !serie.fermo; ++k)
        lf::fnLAVFunzioneStandardLetturaBusteW32(pds::intero(dipendente, pds::dip::DIP_ANNO), 1,
                                                 numeri[k], "ABCIL", 0, 6, ' ', 0, 0, visitaBusta,
                                                 &serie);
}

}  // namespace kal::filing
