/*
 * Brings the month before's attendance events into the payslip of a company that splits the
 * attendance month, in one of two passes chosen by `completo`. The first takes the periodic events
 * from the monthly summary and may have the payslip computed again. The second reads the daily
 * sheet into the event table ctx->presenzeMese, merges the entries, then classifies each one again
 * and either builds its row or adds it to a RaccoltaEventiMese developed at the end. That table is
 * the state the steps share, so it is cleared first, and the merge must come between filling and
 * reading it.
 */
#include "payslip_engine/interfaccia/causali_eventi_presenze.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/cig_anno_2020.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/causali_carenza_malattia.hpp"
#include "payslip_engine/eventi/causali_con151.hpp"
#include "payslip_engine/eventi/causali_eventi_presenze.hpp"
#include "payslip_engine/eventi/congedo_parentale_presenze.hpp"
#include "payslip_engine/eventi/file_malpre.hpp"
#include "payslip_engine/eventi/paghe_evento.hpp"
#include "payslip_engine/eventi/quote_mensilita_permessi.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/eventi/straordinari_presenze.hpp"
#include "payslip_engine/interfaccia/aggiorna_assenze.hpp"
#include "payslip_engine/interfaccia/file_malpre.hpp"
#include "payslip_engine/interfaccia/ricalcolo_completo.hpp"
#include "payslip_engine/presenze/banca_ore.hpp"
#include "payslip_engine/presenze/causali_eventi_presenze.hpp"
#include "payslip_engine/presenze/cig_solidarieta_presenze.hpp"
#include "payslip_engine/presenze/codici_straordinario.hpp"
#include "payslip_engine/presenze/fasce_straordinario.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/presenze_busta.hpp"
#include "payslip_engine/presenze/presenze_cig_solidarieta.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dip = pds::dip;
namespace ev = pds::eventi;
using core::Dec;

// Prefix test: "CONOR1" matches "CONOR", while "CON" does not, because substr then returns the
// whole shorter text and the comparison fails.
bool inizia(std::string_view p, std::initializer_list<std::string_view> codici) {
    for (std::string_view c : codici)
        if (p.substr(0, c.size()) == c) return true;
    return false;
}

namespace ab = pds::abuste;
namespace pr = pds::pres;
namespace rp = pds::ripres;

// The month before a month.
void mesePrima(int& anno, int& mese) {
    // January rolls back to December of the year before: 2024/1 becomes 2023/12, while 2024/3
    // becomes 2024/2. Both arguments are changed in place.
    if (--mese < 1) {
        mese = 12;
        --anno;
    }
}

// The employee's summary of a month into `riepilogo`; false when the month has none.
bool leggiRiepilogoMese(const CalcoloBustaContext* ctx, int anno, int mese,
                        std::vector<char>& riepilogo) {
    // The buffer is zeroed and the result of the read is not looked at: the record type is the
    // test. If the read leaves the buffer untouched, the type is zero, not 'R', and the month
    // counts as having no summary.
    riepilogo.assign(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
    fnLeggiRipres(pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE), anno, mese, riepilogo.data());
    return pds::lettera(riepilogo.data(), rp::RP_TIPO) == 'R';
}

// Step 1 of the split month: the periodic events of the month before that this payslip pays. The
// sickness and injury events go to their statements, the COP events become their rows; when a
// row came, the payslip is computed again. 0 done; -1 stopped (told).
int eventiPeriodiciMesePrecedente(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                                  char* datiBusteCE, int* righe, int anno, int mese) {
    std::vector<char> riepilogo;
    if (!leggiRiepilogoMese(ctx, anno, mese, riepilogo)) return 0;
    const char* rr = riepilogo.data();
    std::vector<char> evento(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    // Only a COP item sets this. The sickness branch leaves it false, so a month with statements
    // alone ends after the loop without computing the payslip again.
    bool cambiato = false;
    for (int i = 0; i < rp::EVENTI_PERIODICI; ++i) {
        const int inizio = pds::intero(rr, rp::RP_EVP_INIZIO, i);
        const int codice = pds::intero(rr, rp::RP_EVP_CODICE, i);
        // The first slot without a start or a code ends the list, whereas an event the table does
        // not know skips only its own slot.
        if (inizio == 0 || codice == 0) break;
        if (fnLeggiTabellaEventi(codice, evento.data()) != 1) continue;
        const char* e = evento.data();
        if (fnIsVocePresenzeCigSolidarieta(ctx->recordDitta, inizio, e, 'P') == 0) continue;
        // An event that ends within the month before needs no flag; one that ends elsewhere is
        // taken only with 'S' in EV_MESE_PRECEDENTE. With February as the month before, an event
        // ending on 20 February passes and one ending on 3 March needs the flag.
        const core::DataCivile fine = core::dataDaNumero(pds::data(rr, rp::RP_EVP_FINE, i));
        const bool finisceNelMese = fine.anno == anno && fine.mese == mese;
        if (!finisceNelMese && pds::lettera(e, ev::EV_MESE_PRECEDENTE) != 'S') continue;
        if (fnIsClasseMalattiaInfortunio(e) == 1) {
            fnScriviFileMalpreTmp(ctx, rr, e, i, altriDati, datiSBuste, datiBusteCE, 0);
        } else if (pds::testo(e, ev::EV_MARCA) == "COP") {
            // The COP items of the month before.
            sbCausaliCarenzaMalattia(ctx, codice, 0, righe);
            cambiato = true;
        }
    }
    if (!cambiato) return 0;
    // The COP rows changed the payslip, so the complete recalculation runs first and the absences
    // are updated after it. A failure of either gives -1.
    if (sbRicalcoloCompletoBusta(ctx, altriDati, datiSBuste, datiBusteCE, 0) != 0) return -1;
    const int ricalcolo = pds::lettera(ctx->recordBusta, bu::BU_FLAG_CALCOLO) == 'S' ? 0 : 1;
    return sbAggiornaAssenzeERicalcola(ctx, altriDati, datiSBuste, datiBusteCE, *righe, 2,
                                       ricalcolo) != 0
               ? -1
               : 0;
}

// The quantity of a slot: a daily item's hours divided by the day's hours, then the Saturday
// factor of the events that ask for it.
Dec quantitaSlot(CalcoloBustaContext* ctx, const char* giorno, const char* evento, Dec q,
                 char unita, Dec oreGiorno) {
    // A day without hours gives no day to divide by: the slot keeps its hours.
    if (unita == 'G' && !oreGiorno.zero()) q = Dec::dividi(q, oreGiorno);
    // The factor is 12/10 and comes after the division: 8 hours of an 8-hour day make 1 day, then
    // 1.2, and an hourly item of 8 becomes 9.6. It needs the event's flag, 'S' days in the
    // calendar of the employee's schedule and a 0 from fnSabatoSettimanaFestivo.
    if (pds::lettera(evento, ev::EV_MAGGIORAZIONE_SABATO) == 'S' &&
        fnCalendarioHaGiorniS(
            ctx, pds::intero(ctx->anagraficaDipendente, dip::DIP_CODICE_ORARIO)) == 1 &&
        fnSabatoSettimanaFestivo(ctx, giorno) == 0)
        q = Dec::dividi(q * Dec::daIntero(12), Dec::daIntero(10));
    return q;
}

// Step 2 of the split month: the entries of the month before's sheet that this payslip pays.
// 1 done; 0 stopped (told).
int vociFoglioMesePrecedente(CalcoloBustaContext* ctx, int anno, int mese, bool retfig,
                             char unitaRetfig) {
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) {
        sbErroreAperturaArchivio("pres", pres.errore());
        return 0;
    }
    char* busta = ctx->recordBusta;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> giorno(static_cast<std::size_t>(pres.lunghezzaRecord()), '\0');
    std::vector<char> evento(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    const int giorni = core::giorniNelMese(anno, mese);
    for (int g = 1; g <= giorni; ++g) {
        char* r = giorno.data();
        if (leggiGiornoFoglio(pres, giorno, dipendente, anno, mese, g) != 0) continue;
        const int32_t data = core::numeroGiorno(anno, mese, g);
        // The day's hours with its absences, and the notional hours of the sheet.
        Dec h = pds::dec(r, pr::PR_ORE), figurative;
        // This pass over the slots must end before the next one starts, since h divides the daily
        // items and needs all the day's absences. With 4 hours in PR_ORE and an absence of 4, h is
        // 8 and that absence is worth 0.5 as a daily item.
        for (int k = 0; k < pr::PR_EVENTO.ripetizioni; ++k) {
            if (fnLeggiTabellaEventi(pds::intero(r, pr::PR_EVENTO, k), evento.data()) != 1 ||
                pds::lettera(evento.data(), ev::EV_GENERE) != 'A')
                continue;
            const Dec oreSlot = pds::dec(r, pr::PR_ORE_EVENTO, k);
            h += oreSlot;
            if (retfig && pds::lettera(evento.data(), ev::EV_RETRIBUZIONE_FIGURATIVA) == 'S')
                figurative += oreSlot;
        }
        if (retfig) {
            // For a daily RETFIG the notional hours become a part of the day, 4 of 8 giving 0.5;
            // the sum over the days is then added to what the payslip already holds.
            if (unitaRetfig == 'G' && !h.zero() && !figurative.zero())
                figurative = Dec::dividi(figurative, h);
            pds::setDec(busta, bu::BU_QUANTITA_RETFIG,
                        pds::dec(busta, bu::BU_QUANTITA_RETFIG) + figurative);
        }
        for (int k = 0; k < pr::PR_EVENTO.ripetizioni; ++k) {
            const int codice = pds::intero(r, pr::PR_EVENTO, k);
            if (codice == 0) break;
            if (pds::testo(r, pr::PR_MARCA_EVENTO, k) == "FES") continue;
            int causale = 0;
            char unita = 'H';
            // Cleared before each classification so that no field of the previous slot's event can
            // be read as this one's.
            std::fill(evento.begin(), evento.end(), '\0');
            const int classe =
                fnClassificaEventoCausale(ctx, codice, &causale, 0, evento.data(), &unita, 0);
            // Only a class below CLASSE_PRESENZA_INUTILIZZABILE is an error and stops everything.
            // That class itself still enters the table here and is dropped later, when the rows
            // are built.
            if (classe < CLASSE_PRESENZA_INUTILIZZABILE) return 0;
            const char* e = evento.data();
            // Sickness and injury are left out because the pass over the periodic events takes
            // them from the summary.
            if (fnIsClasseMalattiaInfortunio(e) == 1) continue;
            if (fnIsVocePresenzeCigSolidarieta(ctx->recordDitta, g, e, 'P') == 0) continue;
            VoceEventoMese* v = nullptr;
            for (VoceEventoMese& x : ctx->presenzeMese.voci)
                if (x.evento == 0) {
                    // An entry is free while its event code is 0, and it is claimed only when the
                    // code is written further down. No path between may skip to the next slot, or
                    // the hours already added would stay in an entry that still looks free.
                    v = &x;
                    break;
                }
            if (v == nullptr) break;
            const Dec oreSlot = pds::dec(r, pr::PR_ORE_EVENTO, k);
            (Dec::carica(v->oreGrezze, 7) + oreSlot).salva(v->oreGrezze, 7);
            // The month's total takes only the positive classes, while the entry keeps its hours
            // whatever the class.
            if (classe > 0)
                (Dec::carica(ctx->presenzeMese.oreGrezzeTotali, 7) + oreSlot)
                    .salva(ctx->presenzeMese.oreGrezzeTotali, 7);
            std::vector<char> definizione;
            const int voceEvento = pds::intero(e, ev::EV_CAUSALE);
            const bool letta = leggiDefinizioneCausale(voceEvento, definizione);
            std::string p;
            // When the definition cannot be read, p stays empty: the entry gets no dates or CONOR
            // hours here, and its hours are rounded below like those of a CIG item.
            if (letta) {
                p = std::string(pds::testo(definizione.data(), ca::CA_CLASSE));
                if (fnIsCausaleDatata(definizione.data()) == 1) {
                    v->primaData = data;
                    v->ultimaData = data;
                }
                // For a CONOR item outside the two exceptions tested here, a non-zero amount
                // replaces the day's hours as divisor, and h keeps it for the slots that follow on
                // the same day.
                const Dec conor = pds::dec(ctx->datiNuovoConguaglio, ab::AB_NC_IMPORTO_CONOR);
                if (inizia(p, {"CONOR"}) && !conor.zero() &&
                    fnIsCodiceConorSenzaEventoCig(p.c_str()) == 0 &&
                    fnIsCausaleConorSenzaEventoCig(voceEvento) == 0)
                    h = conor;
            }
            v->evento = codice;
            v->causale = causale;
            if (classe == CLASSE_PRESENZA_STRAORDINARIO) {
                // Overtime keeps the raw hours of the slot under the code computed for that day;
                // the rounding, the conversion to days and the additional items below do not
                // concern it.
                v->causale = fnCodiceEventoStraordinario(
                    ctx, r, e, pds::lettera(e, ev::EV_RIPOSO_SETTIMANALE) == 'S' ? 1 : 0);
                v->primaData = data;
                oreSlot.salva(v->quantita, 7);
                continue;
            }
            Dec q = oreSlot;
            // The rounding acts on the hours, before any conversion: 3.333 hours become 3.33 and
            // only then are divided by the day's hours.
            if (!letta || fnIsCausaleCIG(p.c_str()) == 1) q = q.arrotondato(2);
            q = quantitaSlot(ctx, r, e, q, unita, h);
            q.salva(v->quantita, 7);
            fnCausaliAggiuntiveEvento(ctx, r, k, h, 1);
        }
    }
    return 1;
}

}  // namespace

int sbGeneraCausaliDaFoglioPresenze(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                                    char* datiBusteCE, int* righe, int completo) {
    // Another company returns before the table is cleared, so its entries stay as they were.
    if (pds::lettera(ctx->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO) != 'V') return 0;
    sbAzzeraTabellaPresenze(ctx);
    const bool retfig = fnIsRetfigApplicabile(ctx) == 1;
    char unitaRetfig = 'H';
    if (retfig) {
        std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
        if (fnLeggiCausalePersonalizzazione("RETFIG", definizione.data()) == 1)
            unitaRetfig = pds::lettera(definizione.data(), ca::CA_UNITA);
    }
    int anno = ctx->annoRiferimento;
    int mese = ctx->meseRiferimento;
    mesePrima(anno, mese);
    if (completo == 0)
        return eventiPeriodiciMesePrecedente(ctx, altriDati, datiSBuste, datiBusteCE, righe, anno,
                                             mese);

    // 2-3. The entries of the month before's sheet, merged.
    if (vociFoglioMesePrecedente(ctx, anno, mese, retfig, unitaRetfig) == 0) return -1;
    // Until here each slot taken has an entry of its own; without the merge the loop below would
    // build rows slot by slot.
    sbAccorpaEventiMese(ctx);

    // 4-5. Each entry becomes its row, valued at the pays of the month it fell in, or is gathered
    // for its development.
    RaccoltaEventiMese raccolta;
    const bool dirigente = ctx->tabelle.codiceRetribuzioneQualifica[0] == 'D';
    std::vector<char> evento(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    bool fermo = false;
    for (const VoceEventoMese& voce : ctx->presenzeMese.voci) {
        // costruisciRiga reports a stop through fermo, which is seen at the next entry; the test
        // after the loop catches a stop on the last one.
        if (fermo) return -1;
        // An empty entry is skipped and does not end the scan, so gaps between the entries do not
        // matter.
        if (voce.evento == 0) continue;
        int causale = 0;
        char unita = ' ';
        std::fill(evento.begin(), evento.end(), '\0');
        // The class is not kept in the table, so it is worked out again, this time with the item
        // the entry carries.
        const int classe = fnClassificaEventoCausale(ctx, voce.evento, &causale, 1, evento.data(),
                                                     &unita, voce.causale);
        if (classe < CLASSE_PRESENZA_INUTILIZZABILE) return -1;
        const char* e = evento.data();
        if (classe == CLASSE_PRESENZA_INUTILIZZABILE) continue;
        if (classe == CLASSE_PRESENZA_STRAORDINARIO) {
            raccolta.straordinario = true;
            continue;
        }
        if (classe == CLASSE_PRESENZA_CONOR) {
            raccolta.congedoParentale = true;
            continue;
        }
        // An entry that carries an item other than its event's keeps its own and gets a row at
        // once, even for a class that the switch would gather.
        if (voce.causale != causale && voce.causale > 0) {
            sbControllaResiduiFeriePermessi(ctx, voce.causale, voce.quantita);
            costruisciRiga(ctx, voce, voce.causale, e, righe, &fermo, altriDati, true);
            continue;
        }
        switch (classe) {
            case CLASSE_PRESENZA_ORDINARIA:
                sbControllaResiduiFeriePermessi(ctx, causale, voce.quantita);
                costruisciRiga(ctx, voce, causale, e, righe, &fermo, altriDati, true);
                break;
            case CLASSE_PRESENZA_DONAZIONE:
                costruisciRiga(ctx, voce, causale, e, righe, &fermo, altriDati, true);
                break;
            case CLASSE_PRESENZA_CIG_ASSEGNI:
                // For a manager the message takes the place of the row, and the loop goes on with
                // the next entry: this is not a stop.
                if (dirigente) {
                    fnMessaggioBusta(15, 23, 0, 12,
                                     "Non pu\xf2 essere erogata la C.I.G. per i dirigenti.");
                } else {
                    raccolta.cigAssegni = true;
                    costruisciRiga(ctx, voce, causale, e, righe, &fermo, altriDati, true);
                }
                break;
            case CLASSE_PRESENZA_CIGO:
            case CLASSE_PRESENZA_CIGS:
            case CLASSE_PRESENZA_ASSCI:
            case CLASSE_PRESENZA_SOLIDARIETA:
                raccogliCigSolidarieta(raccolta, classe, causale, voce);
                break;
            case CLASSE_PRESENZA_CON151:
                // The hours of these entries add up, while the event code kept is that of the last
                // one met.
                raccolta.eventoCon151 = voce.evento;
                (Dec::carica(raccolta.oreCon151, 7) + Dec::carica(voce.oreGrezze, 7))
                    .salva(raccolta.oreCon151, 7);
                break;
            default:  // sickness, injury and COP: their own steps value them
                break;
        }
    }
    if (fermo) return -1;

    // 6. The developments, for the month the entries fell in.
    return sviluppaRaccolta(ctx, raccolta, anno, mese, 1, righe);
}

}  // namespace kal::payslip
