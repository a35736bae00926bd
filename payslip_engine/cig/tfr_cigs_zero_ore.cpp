/*
 * Turns a stretch of extraordinary CIG without worked hours into a TFR amount, in two stages, the
 * second fed with the outputs of the first. The first walks the month's periodic events backwards
 * from a reference day, checks the attendance records under them and gives hours and dates. The
 * second rebuilds a full month's pay from the calendar and the employee's master and scales it to
 * those hours. It does not check that a period was found, so the first stage's result has to be
 * tested before calling it. Amounts travel as 7-byte decimals and dates as 4-byte integers.
 */
#include "payslip_engine/cig/tfr_cigs_zero_ore.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "payslip_engine/calendario/calendario_intervallo.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/eventi_periodici.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace ev = pds::eventi;
namespace pr = pds::pres;
namespace rp = pds::ripres;
using namespace valori;

// The log field of the TFR on wage-supplement hours.
constexpr int CAMPO_LOG_TFR_CIG = 76;
constexpr int LUNGHEZZA_RIPRES = 512;
constexpr std::size_t LUNGHEZZA_CALENDARIO = 768;
// Hours of a working year in the theoretical TFR of the period.
constexpr int ORE_ANNUE = 2000;

LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}
// A log operand given by the field's offset in its record and marked numeric, where testoLog gives
// fixed wording.
LogCalcoliArg logCampo(const pds::Campo& c) {
    return {c.offset, 0, calclog::ARG_NUMERO};
}

// `formato` must hold exactly one integer conversion, since `codice` is the sole argument. A text
// beyond 159 characters is cut, not written past the buffer.
void errore(const char* formato, int codice) {
    char testo[160];
    std::snprintf(testo, sizeof testo, formato, codice);
    sbErroreBusta(99, testo);
}

int dipendente(const CalcoloBustaContext* ctx) {
    return pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE);
}

// The employee's attendance record of a day: true when read.
bool giornoPresenze(isam::ArchivioAperto& pres, int dip, int32_t giorno, std::vector<char>& r) {
    // The key is the type 'A', the date split into its parts, and the employee. The buffer is
    // cleared first because callers reuse it from day to day, and the previous record must not
    // linger around the new key. False covers a missing record and a failed read alike; callers
    // skip both.
    const core::DataCivile d = core::dataDaNumero(giorno);
    std::fill(r.begin(), r.end(), '\0');
    pds::setLettera(r.data(), pr::PR_TIPO, 'A');
    pds::setIntero(r.data(), pr::PR_ANNO, d.anno);
    pds::setIntero(r.data(), pr::PR_MESE, d.mese);
    pds::setIntero(r.data(), pr::PR_GIORNO, d.giorno);
    pds::setIntero(r.data(), pr::PR_DIPENDENTE, dip);
    return pres.leggiEsatto(std::span<char>(r.data(), r.size())) == 0;
}

// Trailing blanks and NULs are trimmed so that a padded "FES " equals "FES"; an unused slot comes
// back empty. The view points into `r` and is valid only until the buffer is filled again.
std::string_view codiceEvento(const char* r, int k) {
    std::string_view c = pds::testo(r, pr::PR_MARCA_EVENTO, k);
    while (!c.empty() && (c.back() == ' ' || c.back() == '\0'))
        c.remove_suffix(1);
    return c;
}

bool unoDi(std::string_view codice, std::initializer_list<std::string_view> ammessi) {
    for (std::string_view a : ammessi)
        if (codice == a) return true;
    return false;
}

// The personalisation of the pay item of an event of the events table.
std::string personalizzazioneEvento(const char* evento) {
    // Goes from the event to its pay item, and from there to the item's personalisation. When the
    // item cannot be read the result is empty, which fnPeriodoEventiCig takes as an event of
    // another kind. The text is copied out because the buffer dies with the function.
    std::vector<char> definizione(2048, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(evento, ev::EV_CAUSALE), 0, ' ',
                                            "/usr/pag/base/causa", definizione.data(), 0) != 1)
        return {};
    return std::string(pds::testo(definizione.data(), pds::causa::CA_CLASSE));
}

// The working day before `giorno`, passing over Sundays and Saturdays.
int32_t giornoLavorativoPrecedente(int32_t giorno) {
    // From a Monday it steps over Sunday and Saturday and gives Friday. Public holidays are not
    // skipped: a midweek holiday is returned as it is, so a run goes on across it only if an event
    // covers that day.
    int32_t g = giorno - 1;
    while (core::giornoSettimana(g) == 6 || core::giornoSettimana(g) == 7)
        --g;
    return g;
}

}  // namespace

// Days without an attendance record are passed over, not refused, so an interval with no records
// at all also gives -1. One day with worked hours, or one foreign event, is enough to end the scan
// with 0.
int fnPresenzeSoloEventiCig(CalcoloBustaContext* ctx, int32_t primo, int32_t ultimo) {
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return 0;
    std::vector<char> r(static_cast<std::size_t>(pres.lunghezzaRecord()), '\0');
    for (int32_t g = primo; g <= ultimo; ++g) {
        if (!giornoPresenze(pres, dipendente(ctx), g, r)) continue;
        if (!pds::dec(r.data(), pr::PR_ORE).zero()) return 0;
        for (int k = 0; k < pr::PR_MARCA_EVENTO.ripetizioni; ++k) {
            const std::string_view c = codiceEvento(r.data(), k);
            if (!c.empty() && !unoDi(c, {"CIG", "CIS", "FES", "MAO"})) return 0;
        }
    }
    return -1;
}

int fnPeriodoEventoData(CalcoloBustaContext* ctx, int32_t* primo, int32_t* ultimo,
                        int32_t riferimento, char* evento) {
    {
        // This handle serves only to report an archive that cannot be opened; the summary itself
        // is read by fnLeggiRipres below.
        isam::ArchivioAperto ripres("ripres", 'r', 'm');
        if (!ripres) {
            errore("Errore <%d> in apertura archivio: ripres", ripres.errore());
            return 0;
        }
    }
    // Starts as zeros: if nothing is read into it, the first slot has day 0 and the function ends
    // with 0.
    std::vector<char> riepilogo(LUNGHEZZA_RIPRES, '\0');
    fnLeggiRipres(dipendente(ctx), ctx->annoRiferimento, ctx->meseRiferimento, riepilogo.data());
    TabellaEventiAperta eventi;
    if (!eventi.aperta()) return 0;
    std::vector<char> e;
    const char* voce = riepilogo.data();
    const int voci = std::min<int>(labor::svc5::MAX_NUM_EV_PERIOD, rp::RP_EVP_INIZIO.ripetizioni);
    for (int i = 0; i < voci; ++i) {
        const int giorno = pds::intero(voce, rp::RP_EVP_INIZIO, i);
        // A start day of 0 closes the list, while a slot with a day but no code, or with an event
        // missing from the table, is merely skipped.
        if (giorno == 0) break;
        const int codice = pds::intero(voce, rp::RP_EVP_CODICE, i);
        if (codice == 0) continue;
        if (!eventi.leggi(codice, e)) continue;
        // The slot holds the start as a day of the reference month but the end as a full date, so
        // an event may run past the month. With start day 11 in March 2024 and end 5 April, 31
        // March falls inside. Both ends are included and the first matching slot wins.
        const int32_t inizio =
            core::numeroGiorno(ctx->annoRiferimento, ctx->meseRiferimento, giorno);
        const int32_t fine = pds::data(voce, rp::RP_EVP_FINE, i);
        if (inizio <= riferimento && riferimento <= fine) {
            *primo = inizio;
            *ultimo = fine;
            // The whole event record is copied, so the caller's buffer must be at least that long;
            // null means the caller wants the dates alone.
            if (evento != nullptr) std::memcpy(evento, e.data(), e.size());
            return 1;
        }
    }
    return 0;
}

int fnPeriodoEventiCig(CalcoloBustaContext* ctx, int32_t* primo, int32_t* ultimo,
                       int32_t riferimento) {
    // Each turn finds the event around `data`, then moves `data` to the working day before its
    // start. With events from 4 to 15 March 2024 and from 18 to 29 March, a reference of 29 March
    // gives 18-29 first; the day before Monday 18 is Friday 15, which brings in the other event
    // and makes the period 4-29. If the first event already fails, the result is 0 and the outputs
    // are left untouched.
    int esito = 0;
    bool primoEvento = true;
    bool deroga = false;
    std::vector<char> evento(2048, '\0');
    for (int32_t data = riferimento;;) {
        int32_t inizio = 0, fine = 0;
        if (fnPeriodoEventoData(ctx, &inizio, &fine, data, evento.data()) != 1) break;
        const std::string p = personalizzazioneEvento(evento.data());
        // Only the first five characters count, so padding or a suffix does not matter. `codice`
        // is a view into `p`, which must therefore stay a named string for the whole turn.
        const std::string_view codice = std::string_view(p).substr(0, 5);
        if (!unoDi(codice, {"CIGSS", "CIGST", "CGSFI", "CIGDE"})) break;
        // The check covers the event from end to end: one worked day inside it drops the entire
        // event and stops the walk, while the later events already gathered are kept.
        if (fnPresenzeSoloEventiCig(ctx, inizio, fine) != -1) break;
        if (primoEvento) {
            *primo = inizio;
            *ultimo = fine;
            // Decided once, by the event around the reference day. If that one is CIGDE, the
            // result stays 0 whatever is found further back, even though the dates are filled in,
            // so callers must go by the result and not by the dates.
            deroga = codice == "CIGDE";
            esito = deroga ? 0 : -1;
            primoEvento = false;
        } else {
            // An earlier event of the run: the period starts with it and still ends where the
            // run ends.
            *primo = inizio;
            if (!deroga) esito = -1;
        }
        // The loop ends because each event found contains a day before the current start, so
        // `primo` moves strictly back, and no event of the summary starts before the month.
        data = giornoLavorativoPrecedente(*primo);
    }
    return esito;
}

int fnPeriodoCigZeroOre(CalcoloBustaContext* ctx, char* ore, char* primoGiorno,
                        char* ultimoGiorno) {
    // Cleared first so that an early return leaves zero hours and dates. Later exits with 0 may
    // still leave the dates, or even the hours, filled in.
    scrivi(ore, Dec{});
    std::memset(primoGiorno, 0, 4);
    std::memset(ultimoGiorno, 0, 4);
    const char* busta = ctx->recordBusta;
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    int32_t riferimento = 0;
    // With the attendance sheet, the first day from the period's start marked as the month's
    // reference day.
    if (pds::lettera(ctx->recordDitta, dt::DT_RIPRESE_ORARIO) == 'S') {
        isam::ArchivioAperto pres("pres", 'r', 'm');
        if (pres) {
            std::vector<char> r(static_cast<std::size_t>(pres.lunghezzaRecord()), '\0');
            const int anno = ctx->annoRiferimento, mese = ctx->meseRiferimento;
            const core::DataCivile inizio =
                core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_INIZIO));
            // Only the day number comes from the period's start; month and year are those of the
            // context. The lower bound of 1 covers a start whose day comes out as 0.
            for (int g = std::max(inizio.giorno, 1); g <= core::giorniNelMese(anno, mese); ++g) {
                const int32_t giorno = core::numeroGiorno(anno, mese, g);
                if (giornoPresenze(pres, dipendente(ctx), giorno, r) &&
                    pds::lettera(r.data(), pr::PR_GIORNO_RIFERIMENTO) == 'S') {
                    riferimento = giorno;
                    break;
                }
            }
        }
    }
    // A marked day of the sheet takes precedence over the termination date; with neither there is
    // no point to walk back from.
    if (riferimento == 0) riferimento = cessazione;
    if (riferimento == 0) return 0;
    int32_t primo = 0, ultimo = 0;
    if (fnPeriodoEventiCig(ctx, &primo, &ultimo, riferimento) == 0) return 0;
    core::salvaInt32(primoGiorno, primo);
    core::salvaInt32(ultimoGiorno, ultimo);
    // Every day of the period without worked hours and only with CIG, solidarity and holiday
    // events; the hours of the events that are not holidays.
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return 0;
    std::vector<char> r(static_cast<std::size_t>(pres.lunghezzaRecord()), '\0');
    // The events were checked one by one, but the Saturdays and Sundays between two of them were
    // not; this pass covers the joined period, and admits "SOL" as well.
    int esito = -1;
    Dec totale;
    for (int32_t g = primo; g <= ultimo; ++g) {
        if (!giornoPresenze(pres, dipendente(ctx), g, r)) continue;
        if (!pds::dec(r.data(), pr::PR_ORE).zero()) return 0;
        for (int k = 0; k < pr::PR_MARCA_EVENTO.ripetizioni; ++k) {
            const std::string_view c = codiceEvento(r.data(), k);
            if (c.empty()) continue;
            // A foreign event turns the result to 0 without leaving the loop, so the hours are
            // still totalled and written. Ten days with 8 hours of "CIG" and one with 8 of "FES"
            // give 80.
            if (!unoDi(c, {"CIG", "CIS", "FES", "MAO", "SOL"})) esito = 0;
            if (c != "FES") totale += pds::dec(r.data(), pr::PR_ORE_EVENTO, k);
        }
    }
    scrivi(ore, totale);
    return esito;
}

void sbOreLavorabiliPeriodo(CalcoloBustaContext* ctx, const char* tipiGiorno, const char* /*ditta*/,
                            const char* anagrafica, const char* busta, char* giorni, char* ore) {
    const core::DataCivile fine = core::dataDaNumero(pds::data(busta, bu::BU_PERIODO_FINE));
    const char classe = pds::lettera(anagrafica, di::DIP_CLASSE_ORARIO);
    const char modo = pds::lettera(anagrafica, di::DIP_MODO_RIPROPORZIONE);
    int contati = 0;
    const int n = fine.mese > 0 ? core::giorniNelMese(fine.anno, fine.mese) : 0;
    for (int g = 1; g <= n; ++g) {
        // Index 0 is unused, so the day number indexes directly. In March 2024, with Monday to
        // Friday marked 'L' and the other days not workable, the count is 21; for class '3' with
        // mode 'S' each calendar day counts, giving 31. Without a period end the loop does not
        // run.
        const char tipo = tipiGiorno[g];
        const bool lavorabile = tipo == 'L' || tipo == 'X' || tipo == 'Y';
        if (classe != '3') {
            if (lavorabile) ++contati;
        } else if (modo == ' ' || modo == '\0' || modo == 'N') {
            if (lavorabile) ++contati;
        } else if (modo == 'S') {
            ++contati;
        }
    }
    // A monthly employee paid on the calendar's standard days takes them from the calendar.
    if (classe == '3' && modo == 'R') {
        // In mode 'R' the loop above has counted nothing, so the sum is just the calendar's
        // figure. The monthly values are indexed from 0, hence the month less one. If the calendar
        // cannot be read the days stay 0.
        std::vector<char> calendario(LUNGHEZZA_CALENDARIO, '\0');
        if (fnLeggiCalendarioAnnoMese(ctx, calendario.data(), fine.anno, fine.mese) == 0)
            contati +=
                pds::intero(calendario.data(), pds::calenda::CA_GIORNI_STANDARD, fine.mese - 1);
    }
    // Hours follow from the days: 21 days at 8 daily hours give 168.
    const Dec d = Dec::daIntero(contati);
    scrivi(giorni, d);
    scrivi(ore, d * pds::dec(anagrafica, di::DIP_ORE_GIORNALIERE));
}

int sbImponibileTfrTeoricoMese(CalcoloBustaContext* ctx, const char* anagrafica,
                               const char* /*busta*/, const char* elementiFissi, const char* giorni,
                               const char* ore, int campoLog, char* risultato) {
    const char classe = pds::lettera(anagrafica, di::DIP_CLASSE_ORARIO);
    // Zeroed first because a case that meets none of the branches below writes nothing, and the
    // function then returns 0.
    scrivi(risultato, Dec{});
    char quota[7] = {};
    // Fixed elements / the master's divisor x the factor.
    auto riproporziona = [&](const pds::Campo& divisore, const char* fattore,
                             LogCalcoliArg descrizioneFattore) {
        // Division comes first, so the log shows the unit value before the factor. Fixed elements
        // of 1,730.00 over 173 hours give 10.00, and 168 workable hours make 1,680.00.
        div_buf_log(ctx, campoLog, "&", elementiFissi, testoLog("Totale elementi fissi"),
                    anagrafica, logCampo(divisore), quota, testoLog(""));
        mul_buf_log(ctx, campoLog, "&", quota, testoLog(""), fattore, descrizioneFattore, risultato,
                    testoLog(""));
    };
    // Divisor and factor must be of the same kind: DIP_ORE_TEMPO_PIENO goes with hours, while
    // DIP_ORE_MENSILI is set against days in the branches that use it.
    if (classe == '1') {
        riproporziona(di::DIP_ORE_TEMPO_PIENO, ore, testoLog("Ore lavorabili"));
    } else if (classe == '2') {
        riproporziona(di::DIP_ORE_MENSILI, giorni, testoLog("Giorni lavorabili"));
    } else if (fnDipendenteConImportoFisso(ctx) != 0) {
        if (pds::lettera(anagrafica, di::DIP_TIPO_PART_TIME) == 'I')
            riproporziona(di::DIP_ORE_TEMPO_PIENO,
                          pds::posto(anagrafica, di::DIP_ORE_MENSILI_PROPRIE),
                          logCampo(di::DIP_ORE_MENSILI_PROPRIE));
        else
            riproporziona(di::DIP_ORE_TEMPO_PIENO, ore, testoLog("Ore lavorabili"));
    } else if (pds::dec(anagrafica, di::DIP_ORE_MENSILI) > leggi(giorni) ||
               pds::lettera(anagrafica, di::DIP_MODO_RIPROPORZIONE) != 'S') {
        riproporziona(di::DIP_ORE_MENSILI, giorni, testoLog("Giorni lavorabili"));
    }
    return leggi(risultato).zero() ? 0 : 1;
}

void sbImponibileTfrTeoricoCig(CalcoloBustaContext* ctx, const char* ore, const char* primoGiorno,
                               const char* ultimoGiorno, char* altriDati) {
    const char* busta = ctx->recordBusta;
    const char* a = ctx->anagraficaDipendente;
    const char* d = ctx->recordDitta;
    const int f = CAMPO_LOG_TFR_CIG;
    // 1. The month's workable days and hours, and the contract.
    std::string tipi(1 + 24 * 31, ' ');
    // Start and end are the same month, so the day kinds are those of the reference month alone. A
    // failure here, or in reading the contract below, returns before the log field or `altriDati`
    // is touched.
    if (fnOreGiorniCalendarioIntervallo(ctx, ctx->meseRiferimento, ctx->annoRiferimento,
                                        ctx->meseRiferimento, ctx->annoRiferimento,
                                        tipi.data()) != 0)
        return;
    std::vector<char> contratto(2048, ' ');
    std::memcpy(pds::posto(contratto.data(), pds::tabco::TC_CONTRATTO),
                pds::posto(busta, bu::BU_CONTRATTO), bu::BU_CONTRATTO.lunghezza);
    pds::setLettera(contratto.data(), pds::tabco::TC_LIVELLO, pds::lettera(busta, bu::BU_LIVELLO));
    if (fnLeggiTabellaBusta(0, 0, '1', "/usr/pag/base/tabco", contratto.data(), 0) != 1) return;
    // 2. The year's monthly pays.
    int mensilita = 12;
    // An additional monthly pay counts when both the company and the employee have it marked 'S'.
    // With the first two marked on both sides the year has 14; if the employee lacks the second,
    // 13.
    const std::pair<const pds::Campo*, const pds::Campo*> aggiuntive[] = {
        {&dt::DT_TREDICESIMA, &di::DIP_TREDICESIMA},
        {&dt::DT_QUATTORDICESIMA, &di::DIP_QUATTORDICESIMA},
        {&dt::DT_QUINDICESIMA, &di::DIP_QUINDICESIMA},
        {&dt::DT_SEDICESIMA, &di::DIP_SEDICESIMA}};
    for (const auto& [ditta, dip] : aggiuntive)
        if (pds::lettera(d, *ditta) == 'S' && pds::lettera(a, *dip) == 'S') ++mensilita;
    // 3. The theoretical month.
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), f);
    char giorni[7] = {}, oreLavorabili[7] = {}, mese[7] = {};
    sbOreLavorabiliPeriodo(ctx, tipi.data(), d, a, busta, giorni, oreLavorabili);
    sbImponibileTfrTeoricoMese(ctx, a, busta, pds::posto(busta, bu::BU_RETRIBUZIONE_MENSILE),
                               giorni, oreLavorabili, f, mese);
    // 4. Over the monthly pays, the contract's coefficient (13.5 when it gives none) and a
    // year's 2,000 hours, for the hours of the period.
    char coefficiente[7] = {};
    // The scaled value carries five decimals, so 1350000 stands for 13.5. It is put in first and
    // replaced only by a coefficient other than zero.
    Dec::daScalato(1350000).salva(coefficiente, 7);
    if (!pds::dec(contratto.data(), pds::tabco::TC_COEFFICIENTE_TFR).zero())
        std::memcpy(coefficiente, pds::posto(contratto.data(), pds::tabco::TC_COEFFICIENTE_TFR), 7);
    char numero[7] = {}, fisso[7] = {}, importo[7] = {};
    scrivi(numero, Dec::daIntero(mensilita));
    scrivi(fisso, Dec::daIntero(ORE_ANNUE));
    // The dates serve only the wording of the log; the amount depends on `ore` alone.
    const core::DataCivile dal = core::dataDaNumero(core::caricaInt32(primoGiorno));
    const core::DataCivile al = core::dataDaNumero(core::caricaInt32(ultimoGiorno));
    char periodo[80];
    std::snprintf(periodo, sizeof periodo,
                  "Ore Cig periodo da %2.2d/%2.2d/%4.4d al %2.2d/%2.2d/%4.4d", dal.giorno, dal.mese,
                  dal.anno, al.giorno, al.mese, al.anno);
    // `importo` is both source and target of the following steps, so their order matters. A month
    // of 2,700.00 with 13 monthly pays gives 35,100.00; over 13.5 it is 2,600.00, over 2,000 it is
    // 1.30, and 80 hours make 104.00.
    mul_buf_log(ctx, f, "&", mese, testoLog("Imponibile TFR teorico busta in elaborazione"), numero,
                testoLog("Numero mensilit\xe0"), importo, testoLog(""));
    div_buf_log(ctx, f, "&", importo, testoLog(""), coefficiente,
                testoLog("Coefficiente TFR da contratto dip."), importo, testoLog(""));
    div_buf_log(ctx, f, "&", importo, testoLog(""), fisso, testoLog("Valore fisso"), importo,
                testoLog(""));
    mul_buf_log(ctx, f, "&", importo, testoLog(""), ore, testoLog(periodo), importo, testoLog(""));
    // Rounded once, after the last product, so that the small hourly value keeps its decimals
    // until then.
    ArrotondLire_Euro_log(ctx, f, "&", importo, testoLog(""), 0,
                          valoriModulo().flagValuta != 0 ? 1 : 0);
    // 5. Into the TFR on CIG hours.
    movebyte_log(ctx, f, "@", pds::posto(altriDati, ab::AB_IMPORTO_CIG_STRAORDINARIA),
                 testoLog("TFR CIGS a zero ore"), importo, testoLog(""), 7);
}

}  // namespace kal::payslip
