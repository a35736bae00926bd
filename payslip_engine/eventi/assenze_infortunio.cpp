/*
 * Works out how many days or hours an injured worker is absent and writes them on the payslip's
 * ASINF and ASIFP rows. The three public functions choose the unit, the cap and which rows to
 * make; each then hands over to one shared routine that finds or creates the row, recounts the
 * event, settles the quantity and drops the row if it comes to zero. The recount leaves its
 * figures in the statement record, so that record changes as rows are built.
 */
#include "payslip_engine/eventi/assenze_infortunio.hpp"

#include <string_view>

#include "payslip_engine/calendario/calendario_evento.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/part_time.hpp"
#include "payslip_engine/eventi/conteggi_infortunio.hpp"
#include "payslip_engine/eventi/paghe_evento.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/presenze/ore_eventi_presenze.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/infor.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace dp = pds::dip;
namespace inf = pds::infor;
namespace rcb = pds::riga_causale_busta;

// Picks which of the two user-entered flags governs the row, and whether the attendance hours
// depend on the contractual timetable check.
enum class Assenza { Mese, Pregressa };

// The event's days counted by the recount (only the first class is left after it).
Dec giorniContati(const char* prospetto) {
    Dec q = Dec::daIntero(pds::intero(prospetto, inf::IF_GIORNI_PROSPETTO));
    for (int k = 0; k < 3; ++k) q = q + pds::dec(prospetto, inf::IF_GIORNI_CONTATI, k);
    return q;
}

bool inOre(const char* personalizzazione) {
    // The unit is the last letter of the item name: "ASINFH" is in hours, "ASINFG" in days. The
    // name must not be empty, since back() on an empty view is undefined.
    return std::string_view(personalizzazione).back() == 'H';
}

// Builds one absence row: the event's days recounted over its window (`conteggio`), in hours
// when the item is kept in hours, or `forzata` when given; added to the row during a calculation
// unless the user entered the row in this operation, capped at `tetto`.
int rigaAssenza(CalcoloBustaContext* ctx, char* prospetto, const char* personalizzazione,
                int conteggio, Assenza assenza, const char* quantitaPrecedente, const Dec* forzata,
                Dec tetto) {
    const char* a = ctx->anagraficaDipendente;
    // The item's row when the payslip has it (two statements add up in one row), else a new row
    // filled from the item's definition.
    int n = fnTrovaRigaPersonalizzazione(ctx, personalizzazione);
    if (n < 0 &&
        (fnInserisciCausalePersonalizzazione(ctx, personalizzazione, &n, 6) != 1 || n < 0)) {
        fnSegnalaPersonalizzazioneAssente(personalizzazione);
        return 0;
    }
    char* r = riga(ctx, n);
    // The recount must come first: it puts its result in the statement's day fields, which
    // giorniContati then adds up.
    sbContaGiorniEvento(ctx, prospetto, conteggio);
    Dec q = giorniContati(prospetto);
    if (inOre(personalizzazione)) {
        q = q * pds::dec(a, dp::DIP_ORE_GIORNALIERE);
        // The attendance sheet gives the hours of the event in place of the computed ones.
        if (ctx->gestionePresenze != 0 && pds::lettera(prospetto, inf::IF_SENZA_PRESENZE) != 'S') {
            const bool contrattuale = assenza != Assenza::Pregressa ||
                                      fnOrarioContrattualeDipendente(ctx, ctx->recordBusta) != 0;
            // The hours buffer goes in with the computed hours and is read back afterwards, so
            // those hours stand if the call leaves it alone.
            char ore[7], oreGiorno[7];
            q.salva(ore, 7);
            pds::dec(a, dp::DIP_ORE_GIORNALIERE).salva(oreGiorno, 7);
            fnGiorniEventoMalattiaInfortunio(prospetto, ore, oreGiorno, 9, -1,
                                             contrattuale ? 'X' : ' ', ' ', ' ', ' ');
            q = Dec::carica(ore, 7);
        }
    }
    // A forced quantity replaces the count, attendance hours included, but still goes through the
    // adding and the cap below.
    if (forzata != nullptr) q = *forzata;

    const std::string_view tipo(ctx->tipoOperazione, 5);
    // Blanks and NULs both mean no operation; the explicit length 2 keeps the NUL in the set.
    const bool calcolo =
        tipo.find_first_not_of(std::string_view(" \0", 2)) != std::string_view::npos;
    const int immesse = assenza == Assenza::Mese
                            ? ctx->assenzeInfortunio.assenzeInfortunioImmesse
                            : ctx->assenzeInfortunio.assenzeInfortunioPregresseImmesse;
    const Dec precedente =
        quantitaPrecedente != nullptr ? Dec::carica(quantitaPrecedente, 7) : Dec();
    Dec quantita;
    // With 4 days on the row and 6 counted, a calculation gives 10. Otherwise the row's present
    // content is dropped: a previous quantity of 5 is restored as 5, and with none the 6 counted
    // are taken.
    if (calcolo && immesse != 1)
        quantita = pds::dec(r, rcb::RCB_ORE) + q;
    else
        quantita = !precedente.zero() && precedente != q ? precedente : q;
    if (quantita > tetto) quantita = tetto;
    pds::setDec(r, rcb::RCB_ORE, quantita);
    // Stores the byte value 1, not the character '1'.
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);

    // The pays of an earlier month, for a company that pays the month's events at them.
    const int meseBusta = pds::intero(ctx->recordBusta, bu::BU_MESE);
    if (fnIsRecordVConValoreDiverso(ctx->recordDitta, meseBusta,
                                    core::dataDaNumero(pds::data(prospetto, inf::IF_INIZIO)).mese,
                                    core::dataDaNumero(pds::data(prospetto, inf::IF_FINE)).mese)) {
        char oraria[7], giornaliera[7];
        fnScorriBustePerEvento(ctx, nullptr, oraria, giornaliera, codiceRiga(ctx, n));
        const bool orario = pds::lettera(r, rcb::RCB_UNITA) == 'H';
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec::carica(orario ? oraria : giornaliera, 7));
    }

    // Removal comes last because closing the rows up can put another row at index n and under r.
    if (quantita.zero()) {
        fnEliminaRigaCausale(ctx, n);
        sbCompattaRigheCausali(ctx);
    }
    return 0;
}

}  // namespace

int sbAssenzeInfortunioPartTime(CalcoloBustaContext* ctx, char* prospetto,
                                const char* quantitaAsinf, const char* quantitaAsifp) {
    const char* a = ctx->anagraficaDipendente;
    const bool ore =
        fnDipendentePartTime(ctx) == 1 && pds::lettera(a, dp::DIP_TIPO_PART_TIME) == 'I';
    const Dec tetto =
        ore ? pds::dec(a, dp::DIP_ORE_MENSILI_PROPRIE) : pds::dec(a, dp::DIP_ORE_MENSILI);
    rigaAssenza(ctx, prospetto, ore ? "ASIFPH" : "ASIFPG", 0, Assenza::Pregressa, quantitaAsifp,
                nullptr, tetto);
    const core::DataCivile fine = core::dataDaNumero(pds::data(prospetto, inf::IF_FINE));
    // An injury from 25 March to 10 April, seen from an April calendar, gives both rows; one
    // ending on 31 March gives ASIFP alone.
    if (fine.mese == pds::intero(prospetto, inf::IF_MESE_CALENDARIO))
        rigaAssenza(ctx, prospetto, ore ? "ASINFH" : "ASINFG", 1, Assenza::Mese, quantitaAsinf,
                    nullptr, tetto);
    return 0;
}

int sbAssenzaInfortunioMese(CalcoloBustaContext* ctx, char* prospetto, const char* quantitaAsinf) {
    const char* a = ctx->anagraficaDipendente;
    const bool ore =
        fnDipendentePartTime(ctx) == 1 && pds::lettera(a, dp::DIP_TIPO_PART_TIME) == 'I';
    const Dec tetto =
        ore ? pds::dec(a, dp::DIP_ORE_MENSILI_PROPRIE) : pds::dec(a, dp::DIP_ORE_MENSILI);
    // An absence of the whole month of reference: the worker's month less what he worked.
    const int anno = ctx->annoRiferimento, mese = ctx->meseRiferimento;
    // Both dates must match the month's ends exactly; an event running past either end is left to
    // the recount instead.
    const bool meseIntero =
        pds::data(prospetto, inf::IF_INIZIO) == core::numeroGiorno(anno, mese, 1) &&
        pds::data(prospetto, inf::IF_FINE) ==
            core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
    Dec intero;
    const Dec lavorati = Dec::daIntero(pds::intero(ctx->recordBusta, bu::BU_GIORNI));
    // With 26 monthly days and 4 worked, 22 are absent. In hours, 80 monthly hours and 4 days
    // worked at 5 hours leave 60.
    if (meseIntero)
        intero = ore ? pds::dec(a, dp::DIP_ORE_MENSILI_PROPRIE) -
                           lavorati * pds::dec(a, dp::DIP_ORE_GIORNALIERE)
                     : pds::dec(a, dp::DIP_ORE_MENSILI) - lavorati;
    rigaAssenza(ctx, prospetto, ore ? "ASINFH" : "ASINFG", 1, Assenza::Mese, quantitaAsinf,
                meseIntero ? &intero : nullptr, tetto);
    return 0;
}

int sbAssenzaInfortunioPregressa(CalcoloBustaContext* ctx, char* prospetto,
                                 const char* quantitaAsifp) {
    const char* a = ctx->anagraficaDipendente;
    const bool partTime = fnDipendentePartTime(ctx) == 1;
    const bool ore = partTime || pds::lettera(a, dp::DIP_CLASSE_ORARIO) == '1';
    // Part-time is tested before the full-time case, so an hourly part-timer is capped at his own
    // monthly hours, not the full-time ones.
    const Dec tetto = !ore       ? pds::dec(a, dp::DIP_ORE_MENSILI)
                      : partTime ? pds::dec(a, dp::DIP_ORE_MENSILI_PROPRIE)
                                 : pds::dec(a, dp::DIP_ORE_TEMPO_PIENO);
    rigaAssenza(ctx, prospetto, ore ? "ASIFPH" : "ASIFPG", 0, Assenza::Pregressa, quantitaAsifp,
                nullptr, tetto);
    return 0;
}

}  // namespace kal::payslip
