#include "payslip_engine/contributi/domestici_ore.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace pr = pds::pres;
namespace rcb = pds::riga_causale_busta;

constexpr int SETTIMANE = 5;
constexpr int GIORNI_SETTIMANA = 7;

// The holiday and leave items of the whole month (hours 'H', days 'G'), which belong to no week.
constexpr const char* FERIE_MESE[] = {"FERSOH", "FERSOG", "FERETH", "FERETG", "FECSOH", "FECSOG",
                                      "FEINTG", "FEINTH", "FEINFG", "FEINFH", "FEFIG"};

// Days of an item in hours: times the fixed monthly quantity (else the hourly divisor) over the
// daily divisor, as the holiday ledger converts them.
Dec oreDaGiorni(const CalcoloBustaContext* ctx, Dec giorni) {
    const char* an = ctx->anagraficaDipendente;
    Dec orario = pds::dec(an, di::DIP_ORE_MENSILI_PROPRIE);
    if (orario.zero()) orario = pds::dec(an, di::DIP_ORE_TEMPO_PIENO);
    return valori::dividi(giorni * orario, pds::dec(an, di::DIP_ORE_MENSILI));
}

// The hours of the rows whose personalisation is the code (hours as they stand, days converted).
Dec oreRighe(const CalcoloBustaContext* ctx, std::string_view codice, bool inGiorni) {
    Dec ore;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (pds::testo(r, rcb::RCB_PERSONALIZZAZIONE) != codice) continue;
        ore += inGiorni ? oreDaGiorni(ctx, valori::quantita(r)) : valori::quantita(r);
    }
    return ore;
}

Dec oreFerieMese(const CalcoloBustaContext* ctx) {
    Dec ore;
    for (const char* codice : FERIE_MESE)
        ore += oreRighe(ctx, codice, codice[std::strlen(codice) - 1] == 'G');
    return ore;
}

// The days of the month the walk counts: the payslip period, from the day after the reference
// date, up to the termination date of a terminated payslip.
struct Periodo {
    int32_t dal = 0, al = 0;
};

Periodo periodoContato(const CalcoloBustaContext* ctx, int32_t riferimento) {
    const char* busta = ctx->recordBusta;
    Periodo p{pds::data(busta, bu::BU_PERIODO_INIZIO), pds::data(busta, bu::BU_PERIODO_FINE)};
    if (riferimento >= p.dal) p.dal = riferimento + 1;
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    if (cessazione != 0 && cessazione < p.al) p.al = cessazione;
    return p;
}

// Walks the weeks of the month: the first `posti` weeks into their own amounts, the days of the
// later ones into the last amount given (`resto`). Answers the weeks walked into the own amounts.
int percorriSettimane(CalcoloBustaContext* ctx, std::span<char*> posti, char* resto,
                      int32_t riferimento, int modo) {
    const Periodo p = periodoContato(ctx, riferimento);
    if (p.dal == 0 || p.al < p.dal) return 0;
    // The week of the period's start, from its Sunday, but not before the hiring date.
    int32_t inizio = core::sabatoDaGiorno(p.dal) - (GIORNI_SETTIMANA - 1);
    inizio = std::max(inizio, pds::data(ctx->anagraficaDipendente, di::DIP_DATA_ASSUNZIONE));
    int settimane = 0;
    for (int32_t s = inizio; s <= p.al; s = core::sabatoDaGiorno(s) + 1) {
        const int32_t fine = std::min(core::sabatoDaGiorno(s), p.al);
        const int32_t dal = std::max(s, p.dal);
        if (dal > fine) continue;
        if (settimane < static_cast<int>(posti.size())) {
            ++settimane;
            sbValorizzaFerieFidal(ctx, posti[static_cast<std::size_t>(settimane - 1)], dal, fine,
                                  settimane, modo);
        } else {
            sbValorizzaFerieFidal(ctx, resto, dal, fine, 0, modo);
        }
    }
    if (modo == 0) valori::aggiungi(resto, oreFerieMese(ctx));
    return settimane;
}

}  // namespace

void sbValorizzaFerieFidal(CalcoloBustaContext* ctx, char* ore, int32_t dal, int32_t al,
                           int settimana, int modo) {
    Dec somma;
    {
        isam::ArchivioAperto pres("pres", 'r', 'm');
        if (pres) {
            std::vector<char> r(static_cast<std::size_t>(pres.lunghezzaRecord()), '\0');
            const int dipendente = pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE);
            for (int32_t g = dal; g <= al; ++g) {
                const core::DataCivile d = core::dataDaNumero(g);
                std::fill(r.begin(), r.end(), '\0');
                pds::setLettera(r.data(), pr::PR_TIPO, 'A');
                pds::setIntero(r.data(), pr::PR_ANNO, d.anno);
                pds::setIntero(r.data(), pr::PR_MESE, d.mese);
                pds::setIntero(r.data(), pr::PR_GIORNO, d.giorno);
                pds::setIntero(r.data(), pr::PR_DIPENDENTE, dipendente);
                if (pres.leggiEsatto(r) == 0) somma += pds::dec(r.data(), pr::PR_ORE);
            }
        }
    }
    if (modo == 0 && settimana >= 1 && settimana <= SETTIMANE) {
        const std::string n = std::to_string(settimana);
        somma += oreRighe(ctx, "FEINH" + n, false) + oreRighe(ctx, "FEING" + n, true);
    }
    valori::aggiungi(ore, somma);
}

void sbOreSettimanaliMese(CalcoloBustaContext* ctx, char* importi, char* totale, int* settimane,
                          int32_t riferimento, int modo) {
    char* posti[SETTIMANE];
    for (int w = 0; w < SETTIMANE; ++w) {
        posti[w] = importi + w * 7;
        valori::scrivi(posti[w], Dec{});
    }
    char resto[7] = {};
    const int n = percorriSettimane(ctx, posti, resto, riferimento, modo);
    valori::scrivi(totale, valori::leggi(resto));
    if (settimane != nullptr) *settimane = n;
}

void sbOreSeiPeriodiMese(CalcoloBustaContext* ctx, char* importi, int32_t riferimento, int modo) {
    char* posti[SETTIMANE];
    for (int w = 0; w <= SETTIMANE; ++w)
        valori::scrivi(importi + w * 7, Dec{});
    for (int w = 0; w < SETTIMANE; ++w)
        posti[w] = importi + w * 7;
    percorriSettimane(ctx, posti, importi + SETTIMANE * 7, riferimento, modo);
}

void fnBustaPrecedenteEsiste(CalcoloBustaContext* /*ctx*/, const char* busta, int32_t* data) {
    *data = 0;
    if (pds::lettera(busta, bu::BU_MALATTIA) != 'S') return;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) return;
    const std::size_t lunghezza = static_cast<std::size_t>(buste.lunghezzaRecord());
    std::vector<char> r(std::max(lunghezza, static_cast<std::size_t>(bu::tracciato.lunghezza)),
                        '\0');
    const std::span<char> immagine(r.data(), lunghezza);
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    for (const pds::Campo* c : {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE})
        pds::copia(r.data(), busta, *c);
    pds::setLettera(r.data(), bu::BU_GENERE, 'M');
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
    pds::copia(r.data(), busta, bu::BU_CENTRO_COSTO);
    pds::copia(r.data(), busta, bu::BU_SOTTOCENTRO_COSTO);
    for (int rc = buste.leggiDaChiave(immagine); rc == 0; rc = buste.leggiSuccessivo(immagine)) {
        const char genere = pds::lettera(r.data(), bu::BU_GENERE);
        if (pds::lettera(r.data(), bu::BU_TIPO) != 'B' ||
            pds::intero(r.data(), bu::BU_DIPENDENTE) != pds::intero(busta, bu::BU_DIPENDENTE) ||
            pds::intero(r.data(), bu::BU_MESE) != pds::intero(busta, bu::BU_MESE) ||
            pds::intero(r.data(), bu::BU_ANNO) != pds::intero(busta, bu::BU_ANNO) ||
            (genere != 'M' && genere != 'N'))
            break;
        const int32_t d = pds::data(r.data(), bu::BU_DATA_RIFERIMENTO_COLLEGATA);
        if (std::memcmp(pds::posto(r.data(), bu::BU_CHIAVE_COLLEGATA), busta, 10) == 0 && d != 0)
            *data = d;
    }
}

void sbTotaleCinqueImporti(CalcoloBustaContext* ctx, char* totale) {
    char importi[SETTIMANE * 7] = {}, resto[7] = {};
    int32_t data = 0;
    fnBustaPrecedenteEsiste(ctx, ctx->recordBusta, &data);
    int settimane = 0;
    sbOreSettimanaliMese(ctx, importi, resto, &settimane, data, 1);
    Dec somma;
    for (int w = 0; w < SETTIMANE; ++w)
        somma += valori::leggi(importi + w * 7);
    valori::scrivi(totale, somma);
}

void sbTotaleSeiImporti(CalcoloBustaContext* ctx, char* totale) {
    char importi[(SETTIMANE + 1) * 7] = {};
    int32_t data = 0;
    fnBustaPrecedenteEsiste(ctx, ctx->recordBusta, &data);
    sbOreSeiPeriodiMese(ctx, importi, data, 1);
    Dec somma;
    for (int w = 0; w <= SETTIMANE; ++w)
        somma += valori::leggi(importi + w * 7);
    valori::scrivi(totale, somma);
}

}  // namespace kal::payslip
