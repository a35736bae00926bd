/*
 * Computes how much of the seniority increments must be taken back from the TFR base for the
 * months before the current payslip. The entry function reads each month's payslips twice: a first
 * visitor finds out which kinds of payslip count, a second one adds up the share of each accepted
 * payslip. That share is chosen by pay type, part-time type and sickness or injury, and its steps
 * go to two log sections. A per-month state links the visitors and holds the switches that stop a
 * monthly amount from being taken twice.
 */
#include "payslip_engine/contributi/scatti_esclusi_tfr.hpp"

#include <cstdio>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/giorni_mese.hpp"
#include "payslip_engine/contesto/calcolo_fondo_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/nome_mese_busta.hpp"
#include "payslip_engine/contributi/sezioni_log_tfr_anno.hpp"
#include "payslip_engine/contributi/tempo_lavorato.hpp"
#include "payslip_engine/mensilita_tfr/scatti_esclusi_tfr.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace lf = labor::files;
using core::Dec;
using fondo_log::Sezione;

constexpr int DIMENSIONE = 2048;

constexpr int ANNO = 2018;

constexpr long RILASCIO_SENZA_STORNO = 14000;

// A step written to both sections of the log; the value of the last.
template <typename F>
Dec inEntrambe(CalcoloBustaContext* ctx, F passo) {
    // The step runs twice, once per section, so it must work only on values fixed beforehand: a
    // step that changed a captured variable would apply the change twice.
    passo(Sezione{ctx, SEZIONE_LOG_TFR_ANNO});
    return passo(Sezione{ctx, SEZIONE_LOG_TFR_ANNO_NETTO});
}

// S / divisor x quantity, logged.
Dec proporzione(CalcoloBustaContext* ctx, Dec scatti, Dec divisore, const char* testoDivisore,
                Dec quantita, const char* testoQuantita) {
    // The division is logged before the multiplication: increments of 52 with divisor 26 and
    // quantity 20 give 2, then 40.
    return inEntrambe(ctx, [&](Sezione s) {
        const Dec v = fondo_log::copia(s, scatti, "Scatti");
        const Dec d = fondo_log::dividi(s, v, "Scatti", divisore, testoDivisore);
        return fondo_log::moltiplica(s, d, "Scatti", quantita, testoQuantita);
    });
}

Dec intero(int n) {
    return Dec::daIntero(n);
}

// State of one month, handed to both visitors through their untyped pointer. The two switches are
// passed on by address to the share calculation, which sets them when a payslip has taken the
// month's full or part-time amount.
struct StatoMese {
    CalcoloBustaContext* ctx;
    Dec totale;
    int interoPreso = 0;
    int partTimePreso = 0;
    bool conImponibile = false;
};

// The flag is raised by the first payslip with a non-zero TFR base and is not lowered again within
// the month, so one such payslip is enough.
int bustaConImponibileTFR(char* letta, void* dati) {
    auto* s = static_cast<StatoMese*>(dati);
    if (pds::dec(letta, bu::BU_IMPONIBILE_TFR_MESE).zero()) return 1;
    s->conImponibile = true;
    return 2;
}

// Filters one payslip and adds its share to the month. The exclusions come before the reason-code
// read and the calculation, so a skipped payslip neither writes log steps nor uses up a
// once-per-month switch.
int sommaStornoTFRBusta(char* letta, void* dati) {
    auto* s = static_cast<StatoMese*>(dati);
    const char genere = pds::lettera(letta, bu::BU_GENERE);
    if (genere == 'A' && pds::lettera(letta, bu::BU_SOTTOGENERE) == 'N') return 3;
    // The limit itself is excluded: release 13999 is still reversed, 14000 is not.
    if (labor::svc5::PAG_fnReleaseBusta_ToLongW32(letta) >= RILASCIO_SENZA_STORNO) return 1;
    if (pds::dec(letta, bu::BU_SCATTI).zero()) return 1;
    // Kind 'B' is exempt from this test because the first pass has already settled it for the
    // month: one 'B' payslip with a base admits the others, even those whose own base is zero.
    if (genere != 'B' && pds::dec(letta, bu::BU_IMPONIBILE_TFR_MESE).zero()) return 1;
    if (pds::lettera(letta, bu::BU_STATO_RAPPORTO) == '5' && pds::intero(letta, bu::BU_NUMERO) == 0)
        return 1;
    std::vector<char> causali(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0');
    if (lf::fnLAVLeggiRecordCausaleW32(letta, causali.data(), 1, 0) != 0) return 1;
    int mese = 0, anno = 0;
    // The competence month is taken from the payslip and may differ from the month being read; the
    // share calculation uses it to count the time worked.
    sbMeseAnnoCompetenza(s->ctx->recordDitta, letta, &mese, &anno);
    char storno[7];
    sbStornoScattiBusta(letta, causali.data(), s->ctx->anagraficaDipendente, s->ctx->recordDitta,
                        s->ctx->gestionePresenze, anno, mese, storno, s->ctx, &s->interoPreso,
                        &s->partTimePreso);
    s->totale += Dec::carica(storno, 7);
    return 1;
}

}  // namespace

// Writes to `storno` the part of the payslip's increments to take back. Ordinary payslips are
// split by pay type, and sickness or injury payslips by the time worked in the competence month.
// The caller must keep the two switches across the payslips of one month and reset them for the
// next.
void sbStornoScattiBusta(const char* busta, const char* causali, const char* anagrafica,
                         const char* ditta, int presenze, int annoCompetenza, int meseCompetenza,
                         char* storno, CalcoloBustaContext* ctx, int* interoPreso,
                         int* partTimePreso) {
    // The zero is written first because the caller adds `storno` without knowing whether one of
    // the early returns was taken.
    Dec::daIntero(0).salva(storno, 7);
    // 1. Only a qualification that exists.
    std::vector<char> qualifica(DIMENSIONE, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_QUALIFICA), 0, 50,
                                            "/usr/pag/base/tabqu", qualifica.data(), 0) != 1)
        return;
    const Dec s = pds::dec(busta, bu::BU_SCATTI);
    const char tipoPaga = pds::lettera(anagrafica, dip::DIP_CLASSE_ORARIO);
    const char partTime = pds::lettera(anagrafica, dip::DIP_TIPO_PART_TIME);
    const char carattere664 = pds::lettera(anagrafica, dip::DIP_MODO_RIPROPORZIONE);
    const bool daCalendario = pds::lettera(anagrafica, dip::DIP_TIPO_PAGA) == '2';
    const Dec orario = pds::dec(anagrafica, dip::DIP_ORE_TEMPO_PIENO);
    const Dec giornaliero = pds::dec(anagrafica, dip::DIP_ORE_MENSILI);
    const Dec contrattuali = pds::dec(busta, bu::BU_ORE);
    // One of the three signs is enough to leave the ordinary path: either status byte, or a reason
    // code of group 0.
    const bool speciale = pds::lettera(busta, bu::BU_MALATTIA) == 'S' ||
                          pds::lettera(busta, bu::BU_INFORTUNIO) == 'S' ||
                          fnBustaHaCausaliGruppo(causali, 0) == 1;
    Dec r;
    bool conValore = false;
    if (!speciale) {
        // 2. Ordinary payslips, by the pay type.
        const char classe = pds::lettera(busta, bu::BU_STATO_RAPPORTO);
        if (classe == '4' || classe == '2' || classe == '7') return;
        // Types '1' and '2' are decided before the contractual hours are looked at, so those hours
        // matter only for the other types.
        if (tipoPaga == '1') {
            r = proporzione(ctx, s, orario, "Divisore orario", pds::dec(busta, bu::BU_ORE_LAVORATE),
                            "Ore Lavorate");
        } else if (tipoPaga == '2') {
            r = proporzione(ctx, s, giornaliero, "Divisore giornaliero",
                            intero(pds::intero(busta, bu::BU_GIORNI)), "Giorni lavorati");
        } else if (!contrattuali.zero()) {
            // Type 'I' takes its contractual share once a month: a second payslip of the month
            // leaves the result at zero and gives nothing. Type 'R' follows the hours worked, so
            // each payslip brings its own share.
            if (partTime == 'I' && *partTimePreso == 0) {
                r = proporzione(ctx, s, orario, "Divisore orario", contrattuali,
                                "Ore contrattuali dipendente Part-Time");
                *partTimePreso = 1;
            } else if (partTime == 'R') {
                r = proporzione(ctx, s, orario, "Divisore orario",
                                pds::dec(busta, bu::BU_ORE_LAVORATE), "Ore Lavorate");
            }
        } else if (tipoPaga == '3') {
            // Blank, 'N' and NUL all mean a share by days worked. 'R' uses the paid quantity
            // instead, while 'S' takes the increments whole, on the first payslip of the month
            // only.
            if (carattere664 == ' ' || carattere664 == 'N' || carattere664 == '\0')
                r = proporzione(ctx, s, giornaliero, "Divisore giornaliero",
                                intero(pds::intero(busta, bu::BU_GIORNI)), "Giorni lavorati");
            else if (carattere664 == 'R')
                r = proporzione(ctx, s, giornaliero, "Divisore giornaliero",
                                pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE), "GG/Ore Retribuite");
            else if (carattere664 == 'S' && *interoPreso == 0) {
                r = inEntrambe(ctx, [&](Sezione x) { return fondo_log::copia(x, s, "Scatti"); });
                *interoPreso = 1;
            }
        }
        conValore = !r.zero();
    } else {
        // 3. Payslips of sickness or injury statements: the time worked in the competence month.
        int giorni = 0;
        // Gives the hours worked and, as a side effect, fills `giorni`, even when the hours then
        // come from the attendance data.
        auto ore = [&] {
            sbGiorniLavorativiCalendarioMese(ditta, anagrafica, busta, annoCompetenza,
                                             meseCompetenza, &giorni);
            if (presenze == 1) {
                char h[7];
                // The attendance function gets a copy, so the caller's record stays as it is;
                // `busta` must therefore have the full 2048 bytes readable.
                std::vector<char> copia(busta, busta + DIMENSIONE);
                fnOreLavorateDaPresenze(annoCompetenza, meseCompetenza, copia.data(), h);
                return Dec::carica(h, 7);
            }
            // Without attendance data the hours are days times daily hours: 20 days of 8 hours
            // give 160.
            return intero(giorni) * pds::dec(busta, bu::BU_ORE_GIORNALIERE);
        };
        if (!contrattuali.zero()) {
            if (daCalendario && !(tipoPaga == '3' && partTime == 'I')) {
                r = proporzione(ctx, s, orario, "Divisore orario", ore(), "Ore lavorate");
            } else if (*partTimePreso == 0) {
                // The contractual share ignores the time worked, so it is granted once; later
                // payslips of the month return with the zero already stored.
                r = proporzione(ctx, s, orario, "Divisore orario", contrattuali,
                                "Ore contrattuali dipendente Part-Time");
                *partTimePreso = 1;
            } else {
                return;
            }
        } else if (daCalendario && !(tipoPaga == '3' && carattere664 == 'S')) {
            if (tipoPaga == '1') {
                r = proporzione(ctx, s, orario, "Divisore orario", ore(), "Ore lavorate");
            } else {
                // Called only to fill `giorni`; the hours it returns are not needed here.
                ore();
                r = proporzione(ctx, s, giornaliero, "Divisore giornaliero", intero(giorni),
                                "Giorni lavorati");
            }
        } else if (*interoPreso == 0) {
            r = inEntrambe(ctx, [&](Sezione x) { return fondo_log::copia(x, s, "Scatti"); });
            *interoPreso = 1;
        } else {
            return;
        }
        // Unlike the ordinary path, a computed zero still counts as a value here and gets its
        // closing log line.
        conValore = true;
    }
    if (!conValore) return;
    char mese[12];
    sbNomeMese(pds::intero(busta, bu::BU_MESE), mese);
    char testo[96];
    std::snprintf(testo, sizeof testo, "Storno scatti busta Anno %04d Mese %s  tipo %c %d",
                  pds::intero(busta, bu::BU_ANNO), mese, pds::lettera(busta, bu::BU_GENERE),
                  pds::intero(busta, bu::BU_NUMERO));
    // The copy leaves the value unchanged; it closes the calculation in both sections with a line
    // naming the payslip.
    r = inEntrambe(ctx, [&](Sezione x) { return fondo_log::copia(x, r, testo); });
    r.salva(storno, 7);
}

// Returns 0 when there is nothing to take back. `importo` is left untouched if the employee has no
// increments or the flag is not 'S', but is written in every other case, even when the total is
// not positive.
int fnStornoTFRScattiAnzianita(CalcoloBustaContext* ctx, char* importo) {
    if (pds::dec(ctx->anagraficaDipendente, dip::DIP_IMPORTO_SCATTI).zero() ||
        pds::lettera(ctx->datiSupplementariDipendente, pds::dipa::DA_AGEVOLAZIONE_2018_2021) != 'S')
        return 0;
    const int dipendente = pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE);
    Dec totale;
    // Only months strictly before the payslip's are read: July covers January to June, and January
    // reads none and ends with 0.
    for (int mese = 1; mese < pds::intero(ctx->recordBusta, bu::BU_MESE); ++mese) {
        // The once-per-month switches start again with each month.
        StatoMese s{ctx, {}};
        // This pass must finish before the next one, whose list of payslip kinds depends on the
        // flag it sets.
        lf::fnLAVFunzioneStandardLetturaBusteW32(ANNO, mese, dipendente, "B", 0, mese, ' ', 0, 0,
                                                 bustaConImponibileTFR, &s);
        lf::fnLAVFunzioneStandardLetturaBusteW32(ANNO, mese, dipendente,
                                                 s.conImponibile ? "AB" : "A", 0, mese, ' ', 0, 0,
                                                 sommaStornoTFRBusta, &s);
        totale += s.totale;
    }
    totale.salva(importo, 7);
    if (!(totale > Dec{})) return 0;
    // The notice appears once per context: later calls return 1 directly, while the first returns
    // whatever the message function gives.
    if (ctx->scattiEsclusiTFR.avvisoMostrato != 0) return 1;
    ctx->scattiEsclusiTFR.avvisoMostrato = 1;
    return fnMessaggioBusta(
        13, 18, 0, 12,
        "In base a quanto stabilito con la selezione del flag \"Escludi da TFR\", l'importo degli "
        "scatti di anzianit\xe0 deve essere escluso dall'imponibile utile al calcolo del TFR "
        "annuale.\nLa quota di TFR erroneamente calcolata nelle buste inserite nei mesi precedenti "
        "verr\xe0 stornata dall'imponibile TFR utilizzato per il calcolo del TFR netto maturato al "
        "momento dello sviluppo del conguaglio.");
}

}  // namespace kal::payslip
