/*
 * Finds the summary entries whose item has class CON151 and turns each into a row of its own and,
 * for some employees, a further item. The days come from the attendance sheet in two passes that
 * must keep their order: the first resets the totals and counts the leave itself, the second adds
 * the rest days up to the next leave. Four switches, in the order holidays, Saturdays, Sundays,
 * other rest days, travel through both passes and decide which days count. Entries are handled one
 * by one, and `*righe` carries the row count through them.
 */
#include "payslip_engine/eventi/causali_con151.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/eventi/assenze_malattia_mensili.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/ore_eventi_presenze.hpp"
#include "payslip_engine/presenze/presenze_cig_solidarieta.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/assenze_malattia_mensili.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace pr = pds::pres;
namespace rp = pds::ripres;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

// The event's item, when the event and its item can be read; 0 otherwise.
int causaleEvento(int codice, std::vector<char>& evento, std::vector<char>& definizione) {
    // Both buffers are overwritten at each call, and the caller may rely on them only when the
    // result is not 0. Pointers taken into them go stale at the next call.
    evento.assign(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    if (fnLeggiTabellaEventi(codice, evento.data()) != 1) return 0;
    const int voce = pds::intero(evento.data(), ev::EV_CAUSALE);
    return leggiDefinizioneCausale(voce, definizione) ? voce : 0;
}

// The class is read from the item, not from the event, so different events can lead to the same
// kind of leave.
bool diCon151(const std::vector<char>& definizione) {
    return pds::testo(definizione.data(), ca::CA_CLASSE) == "CON151";
}

// The end of entry `i`, held within the summary's own month: an entry that ends on the 10th of the
// following month gives the last day of this one.
int32_t fineNelMese(const char* riepilogo, int i) {
    const int anno = pds::intero(riepilogo, rp::RP_ANNO);
    const int mese = pds::intero(riepilogo, rp::RP_MESE);
    const int32_t ultimo = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
    return std::min(pds::data(riepilogo, rp::RP_EVP_FINE, i), ultimo);
}

}  // namespace

// All or nothing: the results are zeroed first and filled only after the last day has been read.
// One day that fails leaves both at zero, and since the return value is 0 either way, the caller
// has to look at `giorni`.
int fnGiorniEventoDaFoglio(const char* classe, int dipendente, int primo, int ultimo,
                           const char* oreGiorno, char* ore, char* giorni, int festivi, int sabati,
                           int domeniche, int altri) {
    Dec{}.salva(ore, 7);
    Dec{}.salva(giorni, 7);
    char dipendenteProspetto[pds::prospetto_malattia::tracciato.lunghezza] = {};
    pds::setIntero(dipendenteProspetto, pds::prospetto_malattia::PM_DIPENDENTE, dipendente);
    // These run on through the days without being reset, so after the loop they hold the
    // interval's totals.
    char o[7] = {}, g[7] = {};
    for (int d = primo; d <= ultimo; ++d) {
        // The switches change order here: this function takes holidays, Saturdays, Sundays,
        // others, while the sheet reader wants Saturdays, Sundays, holidays, others. As all are
        // plain ints, the compiler would not notice a swap.
        if (fnGiorniDaFoglioPresenze(dipendenteProspetto, o, g, oreGiorno, classe, d, sabati,
                                     domeniche, festivi, altri) == 0)
            return 0;
    }
    std::copy(o, o + 7, ore);
    std::copy(g, g + 7, giorni);
    return 0;
}

// Adds the rest days of a gap to the caller's totals, which must already hold valid amounts. The
// sums are kept apart until the end, so a gap broken by work or by another event returns 1 and
// adds nothing, not even the rest days met before the break. It returns 0 when the gap was added,
// and also when the sheet archive cannot be opened.
int fnGiorniRiposoTraEventi(int dipendente, int primo, int ultimo, const char* oreGiorno, char* ore,
                            char* giorni, int festivi, int sabati, int domeniche, int altri) {
    isam::ArchivioAperto pres("pres", 'r', 'm');
    if (!pres) return 0;
    std::vector<char> r(static_cast<std::size_t>(pres.lunghezzaRecord()), '\0');
    Dec o, g;
    const Dec giornaliere = Dec::carica(oreGiorno, 7);
    for (int32_t d = primo; d <= ultimo; ++d) {
        const core::DataCivile c = core::dataDaNumero(d);
        // A day without a sheet record neither counts nor breaks the gap.
        if (leggiGiornoFoglio(pres, r, dipendente, c.anno, c.mese, c.giorno) != 0) continue;
        const char* giorno = r.data();
        // A single day with worked hours ends the search: the two leaves are then not joined by
        // rest alone.
        if (!pds::dec(giorno, pr::PR_ORE).zero()) return 1;
        const bool riposo = pds::lettera(giorno, pr::PR_FESTIVO) == 'S';
        const int settimana = core::giornoSettimana(d);
        bool festivo = false, aggiunto = false;
        for (int k = 0; k < pr::PR_EVENTO.ripetizioni; ++k) {
            if (pds::intero(giorno, pr::PR_EVENTO, k) == 0) continue;
            const bool slotFestivo = pds::testo(giorno, pr::PR_MARCA_EVENTO, k) == "FES";
            // On a rest day an event other than a holiday breaks the gap. On a day that is not a
            // rest day, events are passed over and the day simply does not count.
            if (riposo && !slotFestivo) return 1;
            if (!riposo || !slotFestivo) continue;
            festivo = true;
            // A holiday on a Sunday is left to the Sunday rule further down. On other days each
            // holiday slot adds its hours, but the day itself is counted once, which `aggiunto`
            // ensures.
            if (festivi != 0 && settimana != 7) {
                o += pds::dec(giorno, pr::PR_ORE_EVENTO, k);
                if (!aggiunto) g += Dec::daIntero(1);
                aggiunto = true;
            }
        }
        if (riposo && !aggiunto) {
            // Reached when the holiday rule added nothing. A Saturday or Sunday follows its own
            // switch even if it is a holiday; a weekday holiday left out by `festivi` is not let
            // back in as an ordinary rest day. With 8 daily hours, a plain weekend with both
            // switches on gives 16 hours and 2 days.
            const bool vale = (settimana == 6 && sabati != 0) ||
                              (settimana == 7 && domeniche != 0) ||
                              (settimana < 6 && altri != 0 && !festivo);
            if (vale) {
                o += giornaliere;
                g += Dec::daIntero(1);
            }
        }
    }
    (Dec::carica(ore, 7) + o).salva(ore, 7);
    (Dec::carica(giorni, 7) + g).salva(giorni, 7);
    return 0;
}

// The rest days between entry `indice` (ending on `fine`) and the next CON151 leave of the
// summary: an entry without a readable item moves the gap's start past its end.
void fnGiorniTraEventiCon151(const char* riepilogo, int indice, int dipendente, int32_t fine,
                             const char* oreGiorno, char* ore, char* giorni,
                             const int interruttori[4]) {
    const int anno = pds::intero(riepilogo, rp::RP_ANNO);
    const int mese = pds::intero(riepilogo, rp::RP_MESE);
    const int32_t ultimo = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
    int32_t inizio = fine + 1;
    // Local buffers, because the caller still holds pointers into its own pair while this runs.
    std::vector<char> evento, definizione;
    for (int j = indice + 1; j < rp::EVENTI_PERIODICI; ++j) {
        const int primo = pds::intero(riepilogo, rp::RP_EVP_INIZIO, j);
        const int codice = pds::intero(riepilogo, rp::RP_EVP_CODICE, j);
        // No later leave in the month: rest days after the last one are not added.
        if (primo == 0 || codice == 0) return;
        if (causaleEvento(codice, evento, definizione) == 0) {
            inizio = std::min(pds::data(riepilogo, rp::RP_EVP_FINE, j), ultimo) + 1;
            continue;
        }
        // An entry with a readable item of another class does not move the start. Its days stay
        // inside the gap, and the sheet decides whether they break it.
        if (!diCon151(definizione)) continue;
        // The gap ends on the day before the next leave. A leave ending on the 10th and one
        // starting on the 15th leave the 11th to the 14th; if the next starts on the 11th, the gap
        // is empty and skipped.
        const int32_t finePausa = core::numeroGiorno(anno, mese, primo) - 1;
        if (finePausa >= inizio)
            fnGiorniRiposoTraEventi(dipendente, inizio, finePausa, oreGiorno, ore, giorni,
                                    interruttori[0], interruttori[1], interruttori[2],
                                    interruttori[3]);
        // Only the gap up to the nearest leave is taken, so that the one after it is left to that
        // leave's own turn and is not counted twice.
        return;
    }
}

int sbCausaliCon151(CalcoloBustaContext* ctx, int, const char* massimo, int mesePrecedente,
                    int* righe) {
    int anno = ctx->annoRiferimento;
    int mese = ctx->meseRiferimento;
    // Here a non-zero argument means the month before, the opposite sense of `meseBusta` in the
    // waiting-day rows. January goes back to December of the year before.
    if (mesePrecedente != 0 && --mese < 1) {
        mese = 12;
        --anno;
    }
    const char* anagrafica = ctx->anagraficaDipendente;
    const char* busta = ctx->recordBusta;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> riepilogo(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
    fnLeggiRipres(dipendente, anno, mese, riepilogo.data());
    if (pds::lettera(riepilogo.data(), rp::RP_TIPO) != 'R') return 0;
    const char* r = riepilogo.data();
    const bool diviso = pds::lettera(ctx->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO) == 'V';
    const char tipoOrario = pds::lettera(anagrafica, dip::DIP_TIPO_ORARIO);
    const bool fisso = fnDipendenteConImportoFisso(ctx) == 1;
    // The rest days count with the leave unless a fixed-amount employee keeps his own hours.
    const int riposi = fisso && (tipoOrario == 'V' || tipoOrario == 'M') ? 0 : 1;
    char oreGiorno[7];
    pds::dec(anagrafica, dip::DIP_ORE_GIORNALIERE).salva(oreGiorno, 7);
    std::vector<char> evento, definizione;
    for (int i = 0; i < rp::EVENTI_PERIODICI; ++i) {
        const int primo = pds::intero(r, rp::RP_EVP_INIZIO, i);
        const int codice = pds::intero(r, rp::RP_EVP_CODICE, i);
        if (primo == 0 || codice == 0) break;
        const int voce = causaleEvento(codice, evento, definizione);
        if (voce == 0 || !diCon151(definizione)) continue;
        const char* e = evento.data();
        // In the month before, or for a firm with flag 'V', an entry counts only if its start day
        // belongs to the part being paid, asked for with 'P' or 'C'.
        if ((diviso || mesePrecedente != 0) &&
            fnIsVocePresenzeCigSolidarieta(ctx->recordDitta, primo, e,
                                           mesePrecedente != 0 ? 'P' : 'C') == 0)
            continue;
        const int32_t inizio = core::numeroGiorno(anno, mese, primo);
        const int32_t fine = fineNelMese(r, i);
        const std::string classe(pds::testo(e, ev::EV_MARCA));
        // The bound is tested first, so the slot after the table's end is never read. For the last
        // entry the search for a following leave is skipped.
        const bool ultima = i + 1 >= rp::EVENTI_PERIODICI ||
                            pds::intero(r, rp::RP_EVP_INIZIO, i + 1) == 0 ||
                            pds::intero(r, rp::RP_EVP_CODICE, i + 1) == 0;
        auto giorniCon = [&](const int interruttori[4], char* ore, char* giorni) {
            // This call must come first: it clears `ore` and `giorni`, so rest days added before
            // it would be lost. That is also why the callers can pass buffers they have not set.
            fnGiorniEventoDaFoglio(classe.c_str(), dipendente, inizio, fine, oreGiorno, ore, giorni,
                                   interruttori[0], interruttori[1], interruttori[2],
                                   interruttori[3]);
            if (!ultima)
                fnGiorniTraEventiCon151(r, i, dipendente, fine, oreGiorno, ore, giorni,
                                        interruttori);
            return Dec::carica(giorni, 7);
        };

        // 1-3. The leave's own row.
        const int interruttori[4] = {1, riposi, riposi, riposi};
        char ore[7], giorni[7];
        const Dec g = giorniCon(interruttori, ore, giorni);
        const char* d = definizione.data();
        // An excluded item or a full grid drops only this row; the further item below is still
        // tried.
        if (g > Dec{} && fnCausaleEsclusaTipoBusta(ctx, voce) == 0 &&
            *righe < riga_causale::NUMERO_RIGHE) {
            const int n = (*righe)++;
            sbImpostaRigaDaDefinizione(ctx, n, d, 'C');
            char* riga = ctx->righeCausali[n];
            // Hours are derived from the days, not taken from `ore`: 5 days at 8 daily hours on
            // the payslip give 40.
            pds::setDec(riga, rcb::RCB_ORE,
                        pds::lettera(d, ca::CA_UNITA) == 'H'
                            ? g * pds::dec(busta, bu::BU_ORE_GIORNALIERE)
                            : g);
            const Dec aliquota = pds::dec(e, ev::EV_ALIQUOTA);
            pds::setDec(riga, rcb::RCB_PERCENTUALE,
                        aliquota.zero() ? pds::dec(d, ca::CA_PERCENTUALE_PROPOSTA) : aliquota);
            if (pds::lettera(d, ca::CA_RICHIESTA_PREPARAZIONE) == 'S') {
                pds::setData(riga, rcb::RCB_DATA_INIZIO, inizio);
                pds::setData(riga, rcb::RCB_DATA_FINE, fine);
            }
        }

        // 4. The further item of a part-time employee of the month.
        const int ulteriore = pds::intero(e, ev::EV_CAUSALE_MESE_FISSO);
        std::vector<char> definizioneUlteriore;
        // `d` and `e` are still in use at this point, hence the separate buffer for the second
        // definition.
        if (ulteriore == 0 || fnDipendenteConImportoFissoMese(ctx) != 1 ||
            !leggiDefinizioneCausale(ulteriore, definizioneUlteriore))
            continue;
        const char* du = definizioneUlteriore.data();
        const int proprie = !fisso || (tipoOrario != 'V' && tipoOrario != 'M') ? 1 : 0;
        // `proprie` comes out the same as `riposi`, so the difference from the first count is the
        // Sunday switch, here off. A gap made of a resting Saturday and Sunday adds 2 days to the
        // leave's row but 1 to this count.
        const int interruttoriUlteriore[4] = {1, proprie, 0, proprie};
        const Dec gu = giorniCon(interruttoriUlteriore, ore, giorni);
        char dal[4] = {}, al[4] = {};
        if (pds::lettera(du, ca::CA_RICHIESTA_PREPARAZIONE) == 'S') {
            core::salvaInt32(dal, inizio);
            core::salvaInt32(al, fine);
        }
        int n = -1;
        if (fnInserisciCausalePeriodo(ctx, ulteriore, "      ", 0, dal, al, &n, 2) != 1 || n < 0)
            continue;
        char* riga = ctx->righeCausali[n];
        // The dates are read back from the buffers, so an item that does not ask for them gets
        // zero in both.
        pds::setData(riga, rcb::RCB_DATA_INIZIO, core::caricaInt32(dal));
        pds::setData(riga, rcb::RCB_DATA_FINE, core::caricaInt32(al));
        // An item in hours is set, not summed: it takes the smaller of `massimo` and the
        // employee's full-time hours, whatever the row held before.
        if (pds::lettera(du, ca::CA_UNITA) == 'H') {
            pds::setDec(
                riga, rcb::RCB_ORE,
                std::min(Dec::carica(massimo, 7), pds::dec(anagrafica, dip::DIP_ORE_TEMPO_PIENO)));
        } else {
            // An item in days adds up over the leaves that share the row, up to the employee's
            // monthly figure: with 20 in the row, 10 more and a limit of 26, the row ends at 26.
            pds::setDec(riga, rcb::RCB_ORE,
                        std::min(pds::dec(riga, rcb::RCB_ORE) + gu,
                                 pds::dec(anagrafica, dip::DIP_ORE_MENSILI)));
        }
        *righe = std::max(*righe, n + 1);
    }
    return 0;
}

}  // namespace kal::payslip
