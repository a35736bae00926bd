/*
 * Prepares and marks the day tables and answers the questions about events asked while they are
 * filled. A table first gets its initial marks; then date ranges from pay items and statements are
 * laid over it day by day, later marks replacing earlier ones except where a paid waiting day is
 * protected. Ranges go through sbMarcaGiorniPeriodo, which picks the table and the entry from the
 * date. The tables belong to the caller, and nothing is kept here between calls.
 */
#include "payslip_engine/presenze/valori_presenze.hpp"

#include <algorithm>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace ev = pds::eventi;
namespace rcb = pds::riga_causale_busta;

// Personalisations that keep an event's days out of the contribution days. Five letters: every
// personalisation beginning with them; six letters: that personalisation only.
constexpr std::string_view NON_CONTRIBUTIVE[] = {
    "FIMIN1", "FIMIN2", "FIMIN3", "ASMIN1", "ASMIN2", "ASMIN3", "FAHAN2", "HANDIC",
    "FAHAN1", "ALCIN",  "CP35C2", "FIHAN1", "FIOTT1", "FIOTT2", "FIOTT3", "ASOTT1",
    "ASOTT2", "ASOTT3", "ASHAND", "DOSAN",  "DOSAH",  "PERNOR", "ASSING", "ASALT1",
    "ASALT2", "SCIOED", "CON151", "CIGOR",  "CIGOS",  "CIGSS",  "CIGST",  "CIGDE",
    "CIGFI",  "CGSFI",  "CGDFI",  "SOLID1", "SOLID2", "SOLID3", "SOLFIG",
};

constexpr std::string_view CLASSI_MALATTIA[] = {"MAL", "MAS", "RIC", "RIS", "EMO", "RIE",
                                                "MAO", "MAF", "INF", "MAP", "RIN"};

// The text without the blanks that pad a fixed-width field on the right.
std::string_view senzaSpazi(std::string_view t) {
    // NUL bytes go as well as blanks, since a field may come from a buffer filled with zeros; a
    // blank text becomes empty and matches no code.
    while (!t.empty() && (t.back() == ' ' || t.back() == '\0'))
        t.remove_suffix(1);
    return t;
}

void marca(GiornoPresenze& g, MarcaturaPeriodo modo) {
    switch (modo) {
        case MarcaturaPeriodo::Coperto:
            // A day already marked as paid waiting keeps its 'S' when a statement covers it; a 'C'
            // or a blank becomes 'N'.
            if (g.segno1 != 'S') g.segno1 = 'N';
            g.segno5 = 'N';
            g.segno2 = 'N';
            break;
        case MarcaturaPeriodo::AttesaPagata:
            g.segno1 = 'S';
            break;
        case MarcaturaPeriodo::AttesaCausale:
            g.segno1 = 'C';
            break;
        case MarcaturaPeriodo::Contributivo:
            g.segno5 = 'S';
            break;
        case MarcaturaPeriodo::PagatoIntero:
            g.segno2 = 'S';
            break;
    }
}

}  // namespace

void sbInizializzaGiorniMese(GiornoPresenze* tabella, int quanti) {
    for (int n = 0; n < quanti; ++n) {
        GiornoPresenze& g = tabella[n];
        // The whole entry is replaced, so marks laid earlier would be lost: this has to run before
        // any range is marked.
        g = GiornoPresenze{};
        std::fill(std::begin(g.nomeGiorno), std::end(g.nomeGiorno), ' ');
        g.segno1 = ' ';
        g.segno2 = ' ';
        g.segno3 = 'S';
        g.segno4 = 'N';
        g.segno5 = ' ';
    }
}

void sbMarcaGiorniPeriodo(CalcoloBustaContext* ctx, GiornoPresenze* corrente,
                          GiornoPresenze* precedente, const char* busta, int32_t dal, int32_t al,
                          MarcaturaPeriodo modo) {
    const int32_t inizioPeriodo = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t finePeriodo = pds::data(busta, bu::BU_PERIODO_FINE);
    // An unset start marks nothing. An unset or earlier end needs no test of its own, because the
    // loop then has no day to visit.
    if (dal <= 0) return;
    const int32_t ultimo = std::min(al, finePeriodo);
    for (int32_t n = dal; n <= ultimo; ++n) {
        const core::DataCivile d = core::dataDaNumero(n);
        const bool meseContesto = d.anno == ctx->annoRiferimento && d.mese == ctx->meseRiferimento;
        // The days of the paid month before the payslip starts are not the payslip's.
        if (meseContesto && n < inizioPeriodo) continue;
        GiornoPresenze* tabella = meseContesto ? corrente : precedente;
        // Day 1 goes to entry 0 and day 31 to entry 30, so both tables need 31 entries whatever
        // the month.
        marca(tabella[d.giorno - 1], modo);
    }
}

void sbMarcaAttesaCausali(CalcoloBustaContext* ctx, GiornoPresenze* corrente,
                          GiornoPresenze* precedente, const char* busta) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        if (codiceRiga(ctx, n) < 1) continue;
        const char* r = riga(ctx, n);
        if (!valori::personalizzazione(r, "MCAREN") && !valori::personalizzazione(r, "CARRIM"))
            continue;
        const int32_t dal = pds::data(r, rcb::RCB_DATA_INIZIO);
        const int32_t al = pds::data(r, rcb::RCB_DATA_FINE);
        if (dal <= 0 || al <= 0) continue;
        // The calls set different marks (1, 5 and 2), so their order among themselves is free. The
        // 'C' is provisional: loading the sheet turns it into 'S' when a sickness event is found
        // on the day.
        sbMarcaGiorniPeriodo(ctx, corrente, precedente, busta, dal, al,
                             MarcaturaPeriodo::AttesaCausale);
        sbMarcaGiorniPeriodo(ctx, corrente, precedente, busta, dal, al,
                             MarcaturaPeriodo::Contributivo);
        if (pds::dec(r, rcb::RCB_PERCENTUALE) == core::Dec::daIntero(100))
            sbMarcaGiorniPeriodo(ctx, corrente, precedente, busta, dal, al,
                                 MarcaturaPeriodo::PagatoIntero);
    }
}

int fnGiornoFuoriPeriodoSupplementare(CalcoloBustaContext* ctx, int32_t inizio, int32_t fine,
                                      int giorno) {
    if (inizio <= 0 || fine <= 0) return 0;
    const char* busta = ctx->recordBusta;
    const int anno = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO)).anno;
    const int mese = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_FINE)).mese;
    const core::DataCivile i = core::dataDaNumero(inizio);
    const core::DataCivile f = core::dataDaNumero(fine);
    // The first and last day belong to the period: with a start on the 10th, day 9 gives 1 and day
    // 10 gives 0.
    if (i.anno == anno && i.mese == mese && giorno < i.giorno) return 1;
    if (f.anno == anno && f.mese == mese && giorno > f.giorno) return 1;
    return 0;
}

int fnIsClasseEventoMalattia(std::string_view classe) {
    const std::string_view c = senzaSpazi(classe);
    // The whole trimmed class has to match, so a longer code that merely begins with MAL is not a
    // sickness class.
    return std::find(std::begin(CLASSI_MALATTIA), std::end(CLASSI_MALATTIA), c) !=
                   std::end(CLASSI_MALATTIA)
               ? 1
               : 0;
}

int fnIsPersonalizzazioneNonContributiva(std::string_view personalizzazione) {
    const std::string_view p = senzaSpazi(personalizzazione);
    for (std::string_view codice : NON_CONTRIBUTIVE) {
        // CIGOR therefore also matches CIGOR followed by any sixth character, while FIMIN1 matches
        // only itself once the padding is gone.
        const bool trovato = codice.size() == 5 ? p.substr(0, 5) == codice : p == codice;
        if (trovato) return 1;
    }
    return 0;
}

int fnIsCausaleNonContributiva(const char* evento) {
    const int codice = pds::intero(evento, ev::EV_CAUSALE);
    // An event without a pay item is answered like one whose item cannot be read: 0, so this test
    // does not take its days out of the contribution days.
    if (codice <= 0) return 0;
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione.data(), 1) <
        1)
        return 0;
    return fnIsPersonalizzazioneNonContributiva(pds::testo(definizione.data(), ca::CA_CLASSE));
}

}  // namespace kal::payslip
