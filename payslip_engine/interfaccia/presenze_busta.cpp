/*
 * Turns the imported attendance sheet into the day and hour quantities of the payslip. The
 * import's result and the period derived from it feed a chain of numbered steps that write, limit
 * and sometimes clear the same few payslip fields, so a later step often relies on, or overrides,
 * an earlier one. Three early exits cut the chain short: an import answer below 1, an end of
 * employment found in the month's summary, and worker classes '2' and '4'. The family-allowance
 * days are limited twice, first against the month's other payslips and then by a plain ceiling.
 */
#include "payslip_engine/interfaccia/presenze_busta.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/assegni/giorni_assegni_presenze.hpp"
#include "payslip_engine/calendario/giorni_busta.hpp"
#include "payslip_engine/calendario/giorni_ore_busta.hpp"
#include "payslip_engine/calendario/rateo_mese_assunzione.hpp"
#include "payslip_engine/calendario/settimana_sei_giorni.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/familiari_dipendente.hpp"
#include "payslip_engine/contesto/giorni_mese.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/contesto/sezioni_log_tfr.hpp"
#include "payslip_engine/interfaccia/importa_presenze.hpp"
#include "payslip_engine/presenze/giorni_eventi_presenze.hpp"
#include "payslip_engine/presenze/presenze_busta.hpp"
#include "payslip_engine/testata/elementi_contratto.hpp"
#include "platform/calctrace/log_calcoli_arg.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/congedo_paternita.hpp"
#include "platform/labor/festivita_calendario.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cal = pds::calenda;
namespace dip = pds::dip;
namespace rp = pds::ripres;
using core::Dec;

constexpr int DECIMALI_LOG = 5;

}  // namespace

int sbGestionePresenzeBusta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                            char* datiBusteCE) {
    // This is the context's own record, so helpers that receive only ctx work on the same bytes as
    // the field writes below. Moving a call across a write therefore changes what that helper
    // sees.
    char* busta = ctx->recordBusta;
    char* anagrafica = ctx->anagraficaDipendente;
    PresenzeMeseContesto& pm = ctx->presenzeMese;

    // 1. The import.
    pds::setIntero(ctx->datiNuovoConguaglio, ab::AB_NC_GIORNI_FUORI_RAPPORTO, 0);
    // These counters live in the context and outlast the call; zeroing them before the import
    // keeps a second run from starting with the values of the first.
    pm.nonCopertiPrima = 0;
    pm.nonCopertiDopo = 0;
    int conteggio = 0;
    EsitoImport e;
    std::vector<char> calendario(cal::tracciato.lunghezza, '\0');
    const int importato =
        fnImportaPresenzeInBusta(ctx, &conteggio, &e.giorniConteggiati, &e.fine, calendario.data(),
                                 0, &e.oreGiornaliere, altriDati, datiSBuste, datiBusteCE);
    if (importato < 1) return importato;
    // The pointer refers to the local vector's storage, so the vector must stay alive and must not
    // be resized while e is in use.
    e.calendario = calendario.data();

    // 2. An end of employment entered in the month's summary.
    std::vector<char> riepilogo;
    // A positive date replaces the rest of the preparation: the calculated fields are cleared,
    // then the end of employment is recorded. The answer is 1, the same as after a full run, so
    // the caller cannot tell the two apart by it.
    if (leggiRiepilogo(ctx, riepilogo) && pds::data(riepilogo.data(), rp::RP_DATA_358) > 0) {
        sbAzzeraCampiCalcolatiBusta(ctx, altriDati);
        registraCessazione(ctx, pds::data(riepilogo.data(), rp::RP_DATA_358),
                           pds::lettera(riepilogo.data(), rp::RP_TIPO_CESSAZIONE), true);
        return 1;
    }

    // 3. Leave of absence and military service keep their quantities.
    const char posizione = pds::lettera(anagrafica, dip::DIP_CLASSE_LAVORATORE);
    if (posizione == '2' || posizione == '4') return 1;

    // 4-6. Paid quantity, family-allowance days and the employment days of the month.
    const Periodo p = periodo(ctx, e.fine);
    // Guards each later write of the family-allowance days except the clearing in step 11, which
    // applies whether or not the allowance is active.
    const bool assegni = fnAssegniFamiliariAttivi(ctx) == 1;
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    const bool base = pds::lettera(busta, bu::BU_GENERE) == 'B';
    const int campoMese = giorniCalendarioMese(ctx, e.calendario);
    int giorniRapporto = p.giorniMese;
    if (p.parziale) {
        if (assegni) pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, e.giorniConteggiati);
        // Days are counted with both ends included. Hired on the 5th and ended on the 20th gives
        // 20 - 4 = 16; ended on the 20th with a hiring day of 0 or 1 gives 20; hired on the 10th
        // of a 30-day month with no end gives 30 - 10 + 1 = 21. Step 7 takes p.lunghezzaPropria
        // off this count before comparing it with 15.
        if (p.giornoCessazione > 0)
            giorniRapporto =
                p.giornoCessazione - (p.giornoAssunzione > 1 ? p.giornoAssunzione - 1 : 0);
        else if (p.giornoAssunzione > 0)
            giorniRapporto = p.giorniMese - p.giornoAssunzione + 1;
    } else if (assegni) {
        pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, campoMese);
    }
    quantitaRetribuite(ctx, e, p);
    // Read after quantitaRetribuite and written back in step 10, so that the limit against the
    // other payslips starts from this value.
    const Dec minimaleImpostato = pds::dec(busta, bu::BU_GG_ORE_MINIMALE);

    // 7. The accrual quantity of a month worked for at least 15 days.
    if (giorniRapporto - p.lunghezzaPropria >= 15)
        pds::setDec(busta, bu::BU_GG_ORE_TFR,
                    pds::lettera(anagrafica, dip::DIP_TIPO_PAGA) == '3'
                        ? Dec::daIntero(campoMese) * e.oreGiornaliere
                        : Dec::daIntero(campoMese));
    // 8. The calendar days of the period.
    if (base) pds::setIntero(busta, bu::BU_NUMERO_POSIZIONE, p.lunghezza);

    // 9. Family-allowance days against the other payslips of the month.
    if (assegni) {
        // For a base payslip the limit equals p.lunghezza, so the test p.lunghezza < limite below
        // can hold only for the other kinds.
        const int limite = base ? p.lunghezza : giorniRapporto;
        int altre = 0;
        // Payslip number 0 skips the lookup and keeps altre at 0, which leaves it the whole
        // conventional month as its ceiling.
        if (numero > 0) {
            int giorni = 0, detrazioni = 0;
            fnGiorniAltreBusteMese(ctx, &giorni, &altre, &detrazioni);
        }
        const int giorniAssegni = pds::intero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI);
        if (ctx->presenzeMese.meseParziale != 0 || p.lunghezza < limite ||
            (e.fine == 'S' && (p.giornoFinePeriodo < limite || numero > 0))) {
            // The other payslips' days count first and this one gets what remains: with 12 days in
            // the others, the ceiling here is GIORNI_MESE_CONVENZIONALI - 12.
            if (giorniAssegni + altre > GIORNI_MESE_CONVENZIONALI)
                pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, GIORNI_MESE_CONVENZIONALI - altre);
        } else if (numero == 0 && giorniAssegni > GIORNI_MESE_CONVENZIONALI) {
            pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, GIORNI_MESE_CONVENZIONALI);
        }
    }

    // 10. Employees without calendar days, the other payslips' quantities.
    if (pds::lettera(anagrafica, dip::DIP_CATEGORIA_LAVORATORE) == 'N' &&
        pds::lettera(anagrafica, dip::DIP_DETRAZIONI_LAVORATORE) == 'N')
        pds::setIntero(busta, bu::BU_NUMERO_POSIZIONE, 0);
    // Restored ahead of fnLimitaGiorniConAltreBuste; done afterwards, it would overwrite any
    // reduction made there.
    pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, minimaleImpostato);
    if (numero > 0) fnLimitaGiorniConAltreBuste(ctx, busta, e.fine);
    // Catches what step 9 leaves alone, such as a numbered payslip that meets none of the
    // partial-period conditions.
    if (assegni && pds::intero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI) > GIORNI_MESE_CONVENZIONALI)
        pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, GIORNI_MESE_CONVENZIONALI);

    // 11. An employment that ended before any counted day.
    if (e.giorniConteggiati == 0 && e.fine == 'S') {
        pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, 0);
        pds::setIntero(busta, bu::BU_NUMERO_POSIZIONE, 0);
        pds::setDec(busta, bu::BU_ORE_LAVORATE, Dec{});
        pds::setIntero(busta, bu::BU_GIORNI, 0);
        // Called after the clearing, so it finds the days already at zero.
        sbRiportaGiorniSuRecordCompagno(ctx);
    }

    // 14. A month without accrual clears the estimated severance pay.
    if (pds::dec(busta, bu::BU_GG_ORE_TFR).zero()) {
        cfinit_log(ctx, SEZIONE_LOG_BASE_TFR, "", busta,
                   LogCalcoliArg{bu::BU_IMPONIBILE_TFR_MESE.offset, 0, calclog::ARG_NUMERO},
                   bu::BU_IMPONIBILE_TFR_MESE.lunghezza, DECIMALI_LOG);
        // The field is passed by its own address here, which leaves the log argument free to carry
        // a text instead of an offset.
        LogCalcoliArg descrizione{};
        cfinit_log(ctx, SEZIONE_LOG_TFR_PRESUNTO, "", pds::posto(busta, bu::BU_DIVISORE_QUOTE),
                   fnLogArgTesto(&descrizione, "TFR presunto"), bu::BU_DIVISORE_QUOTE.lunghezza,
                   DECIMALI_LOG);
    }
    if (pds::intero(busta, bu::BU_SETTIMANE) < 0) pds::setIntero(busta, bu::BU_SETTIMANE, 0);
    // Must follow the restore in step 10, which would otherwise bring the quantity back for an
    // employee without a minimum table.
    if (pds::intero(anagrafica, dip::DIP_TABELLA_MINIMI) == 0)
        pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, Dec{});

    // 15. The month's accrual rules, the six-day week and the family-allowance days.
    sbRateoMeseAssunzione(ctx);
    if (pds::lettera(anagrafica, dip::DIP_LAVORO_DOMICILIO) == 'S')
        sbCalcolaGiorniSettimanaSeiGiorni(ctx, busta);
    fnContaGiorniLavorativiMese(ctx, altriDati);

    // 16. Calendar days of a seasonal worker: worked days and their share of rest days.
    if (pds::lettera(anagrafica, dip::DIP_STAGIONALE) == 'S' &&
        pds::lettera(anagrafica, dip::DIP_LAVORATORE_STAGIONALE) == 'S') {
        const int lavorati = pds::intero(busta, bu::BU_GIORNI);
        int giorni = lavorati;
        // The share of rest days is rounded up by adding the divisor less one. With 10 days
        // worked, 8 rest days and 22 working days, (80 + 21) / 22 gives 4, so 14 days in all. The
        // test also avoids a division by zero.
        if (pm.giorniLavorativi > 0)
            giorni += (lavorati * pm.giorniRiposo + pm.giorniLavorativi - 1) / pm.giorniLavorativi;
        else
            giorni += lavorati * pm.giorniRiposo;
        // Replaces the value set in step 8 and never exceeds the month: without working days, 5
        // worked and 8 rest days give 5 + 40 = 45, cut to 30 in a 30-day month.
        pds::setIntero(busta, bu::BU_NUMERO_POSIZIONE, std::min(giorni, p.giorniMese));
    }

    // 17. The event days of the sheet.
    fnGiorniEventiPresenzeMese(ctx, anagrafica, ctx->datiSupplementariDipendente, busta, 0);

    // 18. The accrual hours of an hourly accrual, the contract's pay elements.
    if (pds::lettera(anagrafica, dip::DIP_TIPO_PAGA) == '3' &&
        pds::dec(busta, bu::BU_GG_ORE_TFR) > pds::dec(anagrafica, dip::DIP_ORE_TEMPO_PIENO))
        pds::setDec(busta, bu::BU_GG_ORE_TFR, pds::dec(anagrafica, dip::DIP_ORE_TEMPO_PIENO));
    // Runs once the accrual hours have been capped; the early returns of steps 1 to 3 leave
    // without it.
    sbElementiPagaDaContratto(ctx, altriDati);
    return 1;
}

}  // namespace kal::payslip
