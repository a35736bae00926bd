/*
 * Carries out what follows from a header field of the payslip once it has been typed: limits are
 * checked, and the days, allowances, tax-adjustment marks and item rows that depend on it are
 * worked out again. fnDopoCampoTestata takes the number of the field just left and hands it to its
 * handler, with call type 0 where one is wanted. The checks read the typed value from
 * ctx->recordBusta, where some also correct it, and answer 1 for accepted or 0 for refused. The
 * termination check is the widest: it keeps the mark, date, tax-adjustment letter and adjustment
 * type in step, both in the record and in the context.
 */
#include "payslip_engine/interfaccia/controlli_testata_busta.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/assegni/assegni_familiari.hpp"
#include "payslip_engine/assegni/assegni_periodi_precedenti.hpp"
#include "payslip_engine/assegni/causale_anfcon.hpp"
#include "payslip_engine/assegni/giorni_busta.hpp"
#include "payslip_engine/assegni/periodo_dipendente.hpp"
#include "payslip_engine/calendario/giorni_busta.hpp"
#include "payslip_engine/calendario/giorni_calendario_busta.hpp"
#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/solidarieta_causali.hpp"
#include "payslip_engine/cig/maturazione_cig.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/copia_variazione.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/contributi_inps.hpp"
#include "payslip_engine/ferie/maturazione_cig.hpp"
#include "payslip_engine/ferie/riposo_compensativo.hpp"
#include "payslip_engine/imposta/assegni_familiari.hpp"
#include "payslip_engine/imposta/causali_automatiche_mese.hpp"
#include "payslip_engine/imposta/conguaglio_anno_precedente.hpp"
#include "payslip_engine/imposta/controllo_cessazione.hpp"
#include "payslip_engine/testata/azzera_campi_fiscali.hpp"
#include "payslip_engine/testata/controlli_passaggio_diretto.hpp"
#include "payslip_engine/testata/tipo_conguaglio.hpp"
#include "platform/base/aritmetica.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace tc = pds::tabco;
using core::Dec;

constexpr int GIORNI_ASSEGNI_MESE = 26;
constexpr int STILE_DOMANDA = 68;
// These two limits stand in only when the contract record holds zero hours or zero days.
constexpr int ORE_MASSIME_MESE = 176;
constexpr int GIORNI_MASSIMI_MESE = 26;
// At most this many earlier payslips are listed in the message.
constexpr int VOCI_ELENCO = 15;
// The items of the allowance arrears that the recomputation sets again.
constexpr int CAUSALI_ARRETRATI_ASSEGNI[] = {10446, 10447, 10448};

// Call type 1 is left out, so its values pass without a limit check. Types 2 and 3 are checked,
// but the allowance and detraction checks recompute only for 0 and 19.
bool chiamataDiControllo(int tipo) {
    return tipo == 0 || tipo == 2 || tipo == 3 || tipo == 19;
}

// `aperto` tells an archive that could not be opened from a month without days, as both leave the
// total at zero. The total covers each payslip counted, the list only the first ones: with 17
// payslips all 17 are summed and 15 are shown.
struct GiorniAltreBuste {
    bool aperto = false;
    int totale = 0;
    std::vector<std::pair<int, int>> elenco;  // payslip number, days
};

// The days of the field `campo` that the employee's other base and additional payslips of the
// payslip's month carry, up to the payslip itself.
GiorniAltreBuste giorniAltreBusteMese(const char* busta, const pds::Campo& campo) {
    GiorniAltreBuste g;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        // The failure is told here, so the callers only have to look at `aperto` and refuse the
        // field.
        char testo[96];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: buste",
                      buste.errore());
        sbErroreBusta(99, testo);
        return g;
    }
    g.aperto = true;
    std::vector<char> record(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    char* r = record.data();
    pds::setLettera(r, bu::BU_TIPO, 'B');
    pds::copia(r, busta, bu::BU_ANNO);
    pds::copia(r, busta, bu::BU_DIPENDENTE);
    pds::copia(r, busta, bu::BU_MESE);
    // A blank kind sorts before 'A' and 'B', and number 0 is the lowest, so the read starts ahead
    // of the employee's first payslip of the month.
    pds::setLettera(r, bu::BU_GENERE, ' ');
    pds::setIntero(r, bu::BU_NUMERO, 0);
    int rc = buste.leggiDaChiave(record);
    // ENOREC and ENOCURR only mean that nothing follows the key, which is the normal case of a
    // month without other payslips, and give no message.
    if (rc != 0 && rc != isam::ENOREC && rc != isam::ENOCURR) {
        char testo[96];
        std::snprintf(testo, sizeof testo, "Errore <%d> in lettura archivio: buste", rc);
        sbErroreBusta(99, testo);
    }
    for (; rc == 0; rc = buste.leggiSuccessivo(record)) {
        if (pds::lettera(r, bu::BU_TIPO) != 'B' ||
            pds::intero(r, bu::BU_DIPENDENTE) != pds::intero(busta, bu::BU_DIPENDENTE))
            break;
        const char genere = pds::lettera(r, bu::BU_GENERE);
        if (genere != 'A' && genere != 'B') continue;
        // Reaching the payslip itself ends the sum. Its stored days must not be added, because the
        // caller adds the days now typed, and the payslips after it do not count against it.
        if (genere == pds::lettera(busta, bu::BU_GENERE) &&
            pds::intero(r, bu::BU_NUMERO) == pds::intero(busta, bu::BU_NUMERO))
            break;
        if (pds::intero(r, bu::BU_ANNO) != pds::intero(busta, bu::BU_ANNO) ||
            pds::intero(r, bu::BU_MESE) != pds::intero(busta, bu::BU_MESE))
            continue;
        const int giorni = pds::intero(r, campo);
        // Payslips without days are kept out of the list too, so they do not use up its places.
        if (giorni == 0) continue;
        g.totale += giorni;
        if (static_cast<int>(g.elenco.size()) < VOCI_ELENCO)
            g.elenco.emplace_back(pds::intero(r, bu::BU_NUMERO), giorni);
    }
    return g;
}

// `acapoFinale` only adds a blank line after each row. The buffer has room for the fixed text with
// two integers of full length.
std::string elencoBuste(const GiorniAltreBuste& g, bool acapoFinale) {
    std::string testo;
    char riga[64];
    for (const auto& [numero, giorni] : g.elenco) {
        std::snprintf(riga, sizeof riga, "\n         [%d]             [%d]         %s", numero,
                      giorni, acapoFinale ? "\n" : "");
        testo += riga;
    }
    return testo;
}

// The month's allowance worked down to the days typed.
void assegnoPerGiorni(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    const int giorni = pds::intero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI);
    // 26 days are the whole month, so the amount already worked out stands and nothing is reduced.
    if (giorni != GIORNI_ASSEGNI_MESE) {
        if (fnAssegniFamiliariDaQualifica(ctx) == 1) {
            // Without the companion record the daily rate is zero, and so is the allowance that
            // comes from it.
            const Dec giornaliero = ctx->datiSBuste != nullptr
                                        ? pds::dec(ctx->datiSBuste, pds::sbuste::SB_ANF_GIORNALIERO)
                                        : Dec{};
            const Dec mensile = pds::dec(busta, bu::BU_ANF_MENSILE);
            Dec assegno = giornaliero * Dec::daIntero(giorni);
            // The month's amount is the ceiling: 20 days at 5.00 make 100.00, but with a monthly
            // amount of 90.00 only 90.00 is given.
            if (assegno > mensile) {
                assegno = mensile;
            } else if (pds::intero(busta, bu::BU_NUMERO) != 0) {
                // For a further payslip, what the earlier ones of the month paid counts as well.
                // With 100.00 for the month, 60.00 already paid and 50.00 due here, a positive
                // test brings this payslip down to 100.00 - 60.00 = 40.00.
                char pagato[7] = {};
                char importo[7] = {};
                assegno.salva(importo, 7);
                ANF_sbImpErogatoBustePrec(pds::intero(ctx->recordDitta, pds::ditte::DT_DITTA),
                                          busta, pagato, nullptr);
                if (ANF_fnTestSuperamentoImportoMensile(pagato, importo,
                                                        pds::posto(busta, bu::BU_ANF_MENSILE)) != 0)
                    assegno = mensile - Dec::carica(pagato, 7);
            }
            pds::setDec(busta, bu::BU_IMPORTO_CIG, assegno);
        } else {
            // Without a daily rate by qualification, the amount in the record is itself scaled to
            // the days, so it must still be the full month's amount when this runs.
            ANF_sbRiproporzionaImportoPerGiorni(pds::posto(busta, bu::BU_IMPORTO_CIG), giorni);
        }
        pds::setDec(busta, bu::BU_TOTALE_IMPORTI_CIG, pds::dec(busta, bu::BU_IMPORTO_CIG));
    }
    // Comes last because zero days also pass through the block above; whatever that left in the
    // two amounts is cleared here.
    if (giorni == 0) {
        pds::setDec(busta, bu::BU_TOTALE_IMPORTI_CIG, Dec{});
        pds::setDec(busta, bu::BU_IMPORTO_CIG, Dec{});
    }
}

}  // namespace

// Works on three situations: the mark set, the mark gone but a date left behind, and neither.
// `marca` and `dataDigitata` are compared with what the record now holds to tell what has changed,
// and `rielaborata` takes the recalculation's own path in several places. Returns 1 when accepted,
// 0 when the termination is refused, and a negative number when the call is turned away before
// anything is touched.
int fnControlloFineRapporto(CalcoloBustaContext* ctx, int tipoChiamata, char marca,
                            int32_t dataDigitata, char /*secondo*/, char /*terzo*/,
                            char* altriDati) {
    char* busta = ctx->recordBusta;
    const char x = pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE);
    // The three negative results are, in order, a type 1 call with a mark but no date, a mark that
    // is neither 'S' nor empty, and a call type outside 0 to 3 and 19.
    if (tipoChiamata == 1 && x == 'S' && pds::data(busta, bu::BU_DATA_CESSAZIONE) == 0) return -1;
    if (x != 'S' && x != ' ' && x != '\0') return -2;
    if (!(tipoChiamata >= 0 && tipoChiamata <= 3) && tipoChiamata != 19) return -3;

    const char* anagrafica = ctx->anagraficaDipendente;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int meseDitta = pds::intero(ctx->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO);
    // A company without an adjustment month uses December. The early-year test below compares with
    // the company's own value instead, so a zero there never makes January or February an
    // adjustment month.
    const int meseConguaglio = meseDitta == 0 ? 12 : meseDitta;
    // January or February as the company's adjustment month: the previous year's deferred
    // adjustment is made on this payslip.
    const bool conguaglioInizioAnno = (mese == 1 || mese == 2) && mese == meseDitta;
    const bool base = pds::lettera(busta, bu::BU_GENERE) == 'B';
    const bool stagionale = pds::lettera(anagrafica, di::DIP_LAVORATORE_STAGIONALE) == 'S';
    const bool rielaborata = ctx->modoCalcolo == 1;
    const bool conguaglioProprio = ctx->terzoSegnoConguaglio == 'S';
    auto vuoto = [](char c) { return c == ' ' || c == '\0'; };
    auto inserisciCausaliAutomatiche = [&] {
        // The automatic items are set again only when the caller passes a date; without one there
        // was no termination for them to follow.
        if (dataDigitata != 0) fnInserisciCausaliAutomaticheMese(ctx, altriDati, 1);
    };
    // The tax-adjustment letter withdrawn with the termination, unless the second letter or the
    // operation's own setting keeps it.
    auto ritiraConguaglioFiscale = [&] {
        // A filled second letter keeps the tax-adjustment letter, except when conguaglioProprio is
        // set: then it is withdrawn whatever the second letter says.
        if (vuoto(pds::lettera(busta, bu::BU_LETTERA_CONGUAGLIO_2)) || conguaglioProprio)
            pds::setLettera(busta, bu::BU_CONGUAGLIO_FISCALE, ' ');
    };
    // The date, kind, reason and ASPI mark go together, so that a payslip without a termination
    // keeps no remnant of one.
    auto ritiraCessazione = [&] {
        pds::setData(busta, bu::BU_DATA_CESSAZIONE, 0);
        pds::setLettera(busta, bu::BU_TIPO_FINE_RAPPORTO, ' ');
        pds::setTesto(busta, bu::BU_MOTIVO_CESSAZIONE, "  ");
        pds::setLettera(busta, bu::BU_ASPI_FINE_RAPPORTO, 'N');
    };
    // The header's days (and on a base payslip the family allowance) worked out again, when the
    // user wants them.
    auto ricalcoloTestata = [&] {
        // A yes/no question: asked with the engine's question style, so that "N" keeps the
        // header as it is.
        if (fnMessaggioBusta(18, 7, 0, STILE_DOMANDA,
                             " Si vogliono interamente ricalcolare i dati di Testata (S/N)? ") != 0)
            return false;
        if (rielaborata) {
            sbImpostaPeriodoDipendente(ctx, altriDati, ctx->recordLavoro, 1);
        } else {
            fnCalcolaGiorniLavoratiBusta(ctx, altriDati);
            // The family allowance is worked out only on a base payslip whose calculation flag is
            // not 'N'; the recalculation path above does not come through here.
            if (base && pds::lettera(busta, bu::BU_FLAG_CALCOLO) != 'N')
                sbCalcolaAssegniNucleoFamiliare(ctx, altriDati, 0, 1);
        }
        return true;
    };

    int esito = 1;
    // Types 1, 2, 3 and 19 end up here and go straight to the closing calls, which run for them as
    // well.
    if (x == 'S' && tipoChiamata != 0) {
        // The engine's own passes over a termination header change nothing of it.
    } else if (x == 'S') {
        int passaggio = 0;
        // This is a warning and not a refusal: `passaggio` stays 0 and the termination is handled
        // below as usual. The direct-transfer question is not asked in this case.
        if (fnEsisteAltraBustaPrecedenteAnno(ctx) == 1) {
            fnMessaggioBusta(12, 18, 0, 12,
                             "La scheda numerica del dipendente non risulta aggiornata con i "
                             "progressivi di tutte le buste elaborate nell'anno.\nE' "
                             "obbligatorio, prima d'affrontare la fase di conguaglio fine "
                             "rapporto, compiere un controllo ed eventualmente eseguire "
                             "l'aggiornamento ciclo mensile.");
        } else {
            passaggio = fnAvvisoPassaggioDiretto(anagrafica, busta, 1);
            // Decides only whether the notice of a single adjustment over two tax periods is
            // shown; nothing is written to the payslip from it.
            const bool meseConguaglioDitta =
                mese == meseConguaglio &&
                pds::lettera(ctx->recordDitta, pds::ditte::DT_CONGUAGLIO_AGGIUNTIVE) == 'S' &&
                pds::lettera(busta, bu::BU_LETTERA_CONGUAGLIO_2) != '3';
            if (passaggio == 0 && pds::lettera(anagrafica, di::DIP_CLASSE_LAVORATORE) != '5' &&
                base && !conguaglioProprio && (meseConguaglioDitta || conguaglioInizioAnno))
                fnMessaggioBusta(12, 18, 0, 12,
                                 "Selezionando la casella \"Fine rapporto\" verr\xe0 eseguito un "
                                 "unico conguaglio fiscale per il periodo di imposta attuale e "
                                 "per quello precedente.");
        }
        if (passaggio == 1) {
            // A worker transferred to another company ends no employment here.
            pds::setLettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE, ' ');
            esito = 0;
        } else {
            const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
            if (cessazione != 0) {
                // Any result other than zero refuses the field, but the steps after this block
                // still run, so the days and the adjustment type follow what the record holds by
                // then.
                if (fnControlloCessazione(ctx, &ctx->segnoConguaglioFiscale, dataDigitata,
                                          altriDati) != 0) {
                    esito = 0;
                } else {
                    // The RESIMP rows are dropped only once the date has been accepted; a refused
                    // one leaves them in place.
                    sbEliminaRighePersonalizzazione(ctx, "RESIMP");
                    if (rielaborata) {
                        // In a recalculation a deceased worker gets the death mark, and any other
                        // the tax-adjustment letter 'C'. The automatic items are inserted again
                        // only when a different date was there before.
                        if (pds::lettera(anagrafica, di::DIP_CLASSE_LAVORATORE) == '5') {
                            pds::setLettera(busta, bu::BU_DECESSO, 'S');
                        } else {
                            pds::setLettera(busta, bu::BU_CONGUAGLIO_FISCALE, 'C');
                            if (dataDigitata != 0 && dataDigitata != cessazione)
                                fnInserisciCausaliAutomaticheMese(ctx, altriDati, 1);
                        }
                    }
                }
            } else {
                // A mark without a date ends nothing: the payslip goes back to an ordinary one.
                inserisciCausaliAutomatiche();
                pds::setLettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE, ' ');
                ritiraConguaglioFiscale();
                ctx->segnoConguaglioFiscale = ' ';
                sbAzzeraCampiFiscaliBusta(ctx);
                // The adjustment type is held twice, in the context and in the record, and both
                // are cleared so that they cannot disagree.
                ctx->tipoConguaglio = 0;
                pds::setIntero(busta, bu::BU_TIPO_CONGUAGLIO, 0);
            }
            // Read again instead of using the value taken above, because fnControlloCessazione
            // works on the same context in between.
            const int32_t dataBusta = pds::data(busta, bu::BU_DATA_CESSAZIONE);
            // With `marca` 'S', no date passed and a date in the record, an ordinary call counts
            // as unchanged, but a recalculation counts as changed, since the last test has no
            // exception for an empty date.
            const bool cambiata = marca != 'S' ||
                                  (dataDigitata != 0 && dataDigitata != dataBusta) ||
                                  (rielaborata && dataBusta != dataDigitata);
            if (cambiata) {
                // A termination within the payslip's month, or no date at all, offers the user the
                // recalculation of the header. A date in another month clears the calculated
                // fields without asking.
                if (dataBusta == 0 ||
                    fnDataInAnnoMese(pds::posto(busta, bu::BU_DATA_CESSAZIONE), anno, mese) == 1) {
                    ricalcoloTestata();
                } else {
                    // A termination of an earlier month: this payslip's days are not the
                    // month's own.
                    sbAzzeraCampiCalcolatiBusta(ctx, altriDati);
                }
                if (stagionale) ctx->flagHost = 1;
                fnMaturazioneFeriePermessiDuranteCig(ctx, 2, altriDati);
            }
            fnDeterminaFlagTipoConguaglio(ctx, busta);
        }
    } else if (pds::data(busta, bu::BU_DATA_CESSAZIONE) != 0) {
        // The mark is gone while the date is still there, so the date is removed whatever `marca`
        // says; the wider undoing below is only for a mark that was 'S'.
        ritiraCessazione();
        if (marca == 'S') {
            // The whole month's days are set before the question in ricalcoloTestata, so they
            // stand if the user answers no: 30 for an April payslip.
            pds::setIntero(busta, bu::BU_GIORNI_DETRAZIONE, fnGiorniMese(mese, anno));
            inserisciCausaliAutomatiche();
            pds::setLettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE, ' ');
            ritiraConguaglioFiscale();
            ctx->segnoConguaglioFiscale = ' ';
            if (pds::intero(busta, bu::BU_TIPO_CONGUAGLIO) != 0 || ctx->tipoConguaglio != 0) {
                ctx->tipoConguaglio = 0;
                pds::setIntero(busta, bu::BU_TIPO_CONGUAGLIO, 0);
            }
            ricalcoloTestata();
            fnMaturazioneFeriePermessiDuranteCig(ctx, 2, altriDati);
        }
        if (stagionale) ctx->flagHost = 1;
        fnDeterminaFlagTipoConguaglio(ctx, busta);
    } else {
        // An ordinary payslip has its tax-adjustment letter set from the month alone: 'C' in the
        // adjustment month, blank in the others. One marked not active, or with calculation flag
        // 'N', keeps its letter at this step.
        if (pds::lettera(busta, bu::BU_NON_ATTIVO) != 'S' &&
            pds::lettera(busta, bu::BU_FLAG_CALCOLO) != 'N')
            pds::setLettera(busta, bu::BU_CONGUAGLIO_FISCALE, mese == meseConguaglio ? 'C' : ' ');
        inserisciCausaliAutomatiche();
        pds::setLettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE, ' ');
        // The date is already zero on this path; the call matters for the kind, the reason and the
        // ASPI mark, which can still hold values.
        ritiraCessazione();
        // Has to follow the setting by month above, because it takes away a 'C' that was just
        // written.
        if (conguaglioProprio) pds::setLettera(busta, bu::BU_CONGUAGLIO_FISCALE, ' ');
        // The fiscal sign and fields are cleared only while the social-security sign is empty; a
        // filled one leaves them untouched.
        if (vuoto(ctx->segnoConguaglioPrevidenziale)) {
            ctx->segnoConguaglioFiscale = ' ';
            sbAzzeraCampiFiscaliBusta(ctx);
        }
        if (conguaglioInizioAnno)
            sbPreparaConguaglioAnnoPrecedente(ctx, ctx->datiNuovoConguaglio, ctx->datiSBuste);
        if (stagionale && marca != x) ctx->flagHost = 1;
        fnDeterminaFlagTipoConguaglio(ctx, busta);
    }

    // Whatever the mark became: the compensatory rest to pay out and the solidarity items of the
    // additional pays follow the termination.
    fnAvvisoRiposoCompensativo(ctx, altriDati);
    // The old rows are removed before new ones are valued, so that running the check again does
    // not pile them up.
    sbRimuoviCausaliCDSR(ctx);
    fnValorizzaCausaliCDSR(ctx);
    return esito;
}

int fnControlloGiorniOreRetribuiti(CalcoloBustaContext* ctx, char* /*altriDati*/,
                                   int tipoChiamata) {
    const char* busta = ctx->recordBusta;
    // A local record is used for the contract, so ctx->recordLavoro keeps its content through this
    // check.
    char contratto[DIMENSIONE_RECORD] = {};
    pds::setLettera(contratto, tc::TC_TIPO, '1');
    std::memcpy(pds::posto(contratto, tc::TC_CONTRATTO), pds::posto(busta, bu::BU_CONTRATTO),
                tc::TC_CONTRATTO.lunghezza);
    pds::setLettera(contratto, tc::TC_LIVELLO, pds::lettera(busta, bu::BU_LIVELLO));
    // Without the contract there is no limit to compare with, and the typed value is accepted.
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', "/usr/pag/base/tabco", contratto, 1) != 1)
        return 1;
    const Dec oreContratto = pds::dec(contratto, tc::TC_ORE_MESE_CONTRATTO);
    const Dec giorniContratto = pds::dec(contratto, tc::TC_GIORNI_MESE_CONTRATTO);
    // A contract of 173 hours gives a limit of 173, one with zero hours a limit of 176. For days
    // only the whole part counts: 21.67 gives 21, so 21.5 paid days are refused.
    const Dec oreMassime = oreContratto.zero() ? Dec::daIntero(ORE_MASSIME_MESE) : oreContratto;
    const long long giorniMassimi =
        giorniContratto.zero() ? GIORNI_MASSIMI_MESE : giorniContratto.parteIntera();
    // Only payslip number 0 is held to the limits; the further ones of the month pass.
    if (pds::intero(busta, bu::BU_NUMERO) != 0) return 1;
    const Dec retribuiti = pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE);
    if (!chiamataDiControllo(tipoChiamata) || retribuiti.zero()) return 1;
    char testo[160];
    // A part-timer by the qualification's pay code or the master's mark is held against hours.
    const std::string_view codice(ctx->tabelle.codiceRetribuzioneQualifica, 2);
    if (codice == "O2" || codice == "I2" ||
        pds::lettera(ctx->anagraficaDipendente, di::DIP_FLAG_PART_TIME) == 'S') {
        // A value equal to the limit is accepted. When refused it is only told, and the typed
        // figure stays in the record.
        if (retribuiti <= oreMassime) return 1;
        std::snprintf(testo, sizeof testo,
                      "Il numero di Ore retribuite digitato supera il valore massimo del mese di "
                      "%s.",
                      oreMassime.testo(3).c_str());
    } else {
        if (retribuiti <= Dec::daIntero(giorniMassimi)) return 1;
        std::snprintf(testo, sizeof testo,
                      "Il numero di Giorni retribuiti digitato supera il valore massimo del mese "
                      "di %lld.",
                      giorniMassimi);
    }
    fnMessaggioBusta(13, 18, 0, 12, testo);
    return 0;
}

int fnControlloGiorniAssegni(CalcoloBustaContext* ctx, char* altriDati, int tipoChiamata) {
    char* busta = ctx->recordBusta;
    const int giorni = pds::intero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI);
    // Further payslips are checked on the sum with the earlier ones of the month, whereas payslip
    // number 0 is checked on its own days alone.
    if (pds::intero(busta, bu::BU_NUMERO) != 0) {
        if (chiamataDiControllo(tipoChiamata) && giorni != 0) {
            const GiorniAltreBuste g = giorniAltreBusteMese(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI);
            if (!g.aperto) return 0;
            // With 16 days on earlier payslips and 12 typed, the sum of 28 passes 26: the field is
            // set to the 10 that remain and the call is refused, so nothing is recomputed on this
            // pass.
            if (g.totale + giorni > GIORNI_ASSEGNI_MESE) {
                const std::string testo =
                    "Sommando il numero di Giorni Assegni digitato con quelli gi\xe0 goduti nel "
                    "mese dal dipendente, viene superato il valore mensile di 26\nI giorni gi\xe0 "
                    "erogati nelle precedenti buste elaborate sono :\n    Numero Busta  -  Giorni "
                    "Assegni" +
                    elencoBuste(g, true);
                fnMessaggioBusta(5, 18, 0, 12, testo.c_str());
                pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI,
                               GIORNI_ASSEGNI_MESE - g.totale);
                return 0;
            }
        }
    } else if (giorni > GIORNI_ASSEGNI_MESE) {
        // Here the value is cut to 26 and the check goes on, so the recomputation below already
        // uses the corrected days.
        fnMessaggioBusta(13, 18, 0, 12, "Non \xe8 possibile indicare un valore maggiore di 26.");
        pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, GIORNI_ASSEGNI_MESE);
    }
    if (tipoChiamata == 0 || tipoChiamata == 19) {
        // The order matters: the full allowance is worked out first and assegnoPerGiorni then
        // reduces it to the typed days. Called the other way round, the reduction would be
        // overwritten.
        sbCalcolaAssegniNucleoFamiliare(ctx, altriDati, 1, 0);
        assegnoPerGiorni(ctx);
        sbAssegniPeriodiPrecedentiDaBusAnfp(ctx);
        // The existing ANFCON and ANFCOA rows go before the arrears are calculated, so that old
        // rows do not remain beside the new result.
        sbEliminaRighePersonalizzazione(ctx, "ANFCON");
        sbEliminaRighePersonalizzazione(ctx, "ANFCOA");
        sbCalcolaArretratiAssegniFamiliari(ctx);
        for (int codice : CAUSALI_ARRETRATI_ASSEGNI)
            fnRimuoviRigheCodiceCausale(ctx, codice);
    }
    return 1;
}

int fnControlloGiorniDetrazioni(CalcoloBustaContext* ctx, char* altriDati, int tipoChiamata,
                                int marca) {
    char* busta = ctx->recordBusta;
    const int giorni = pds::intero(busta, bu::BU_GIORNI_DETRAZIONE);
    if (pds::intero(busta, bu::BU_NUMERO) != 0) {
        if (chiamataDiControllo(tipoChiamata) && giorni != 0) {
            const GiorniAltreBuste g = giorniAltreBusteMese(busta, bu::BU_GIORNI_DETRAZIONE);
            if (!g.aperto) return 0;
            // The ceiling is the calendar length of the payslip's month, not a fixed 26: 18 days
            // already used and 14 typed make 32, too many even for a month of 31.
            const int limite =
                fnGiorniMese(pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_ANNO));
            if (g.totale + giorni > limite) {
                char testa[320];
                std::snprintf(testa, sizeof testa,
                              "Sommando il numero di Giorni Detrazioni digitato con quelle gi\xe0 "
                              "godute nel mese dal dipendente, viene superato il valore mensile "
                              "di %d\nI giorni gi\xe0 erogati nelle precedenti buste elaborate "
                              "sono :\n    Numero Busta  -  Giorni Detrazioni",
                              limite);
                const std::string testo = testa + elencoBuste(g, false);
                fnMessaggioBusta(5, 18, 0, 12, testo.c_str());
                // Unlike the allowance days, which are cut to what remains, these go back to zero
                // and have to be typed again.
                pds::setIntero(busta, bu::BU_GIORNI_DETRAZIONE, 0);
                return 0;
            }
        }
    } else {
        // For payslip number 0 the month comes from the context's reference period and not from
        // the record. Too many days are refused, but the typed value is left as it is.
        const int limite = fnGiorniMese(ctx->meseRiferimento, ctx->annoRiferimento);
        if (giorni > limite) {
            char testo[160];
            std::snprintf(testo, sizeof testo,
                          "Il numero di Giorni Detrazioni digitato supera il valore massimo del "
                          "mese di %d.",
                          limite);
            fnMessaggioBusta(13, 18, 0, 12, testo);
            return 0;
        }
    }
    if (tipoChiamata == 0 || tipoChiamata == 19) {
        // The third argument is 2 here and 1 for the allowance days, so the same routine is asked
        // for a different part of its work.
        sbCalcolaAssegniNucleoFamiliare(ctx, altriDati, 2, 0);
        if (marca != 0) pds::setLettera(busta, bu::BU_MODO_NOTAX, 'G');
    }
    return 1;
}

void sbDopoGiorniLavorati(CalcoloBustaContext* ctx, char* altriDati) {
    char* busta = ctx->recordBusta;
    const char* a = ctx->anagraficaDipendente;
    // Both seasonal marks of the master are needed, and attendance must not be managed; otherwise
    // the calendar days and the detractions stay as they are.
    if (pds::lettera(a, di::DIP_STAGIONALE) == 'S' &&
        pds::lettera(a, di::DIP_LAVORATORE_STAGIONALE) == 'S' && ctx->gestionePresenze == 0) {
        fnGiorniCalendarioBusta(ctx);
        sbCalcolaAssegniNucleoFamiliare(ctx, altriDati, 2, 0);
    }
    // Done for every employee, seasonal or not: 20 days at 6.40 hours a day give 128.00 hours,
    // replacing what the field held.
    pds::setDec(
        busta, bu::BU_ORE_LAVORATE,
        Dec::daIntero(pds::intero(busta, bu::BU_GIORNI)) * pds::dec(a, di::DIP_ORE_GIORNALIERE));
}

namespace {

// The field numbers of the header that the host hands over once left.
enum CampoTestata {
    // These values are shared with the host, so a change has to be made on both sides. The number
    // of the termination field is not among them: CAMPO_FINE_RAPPORTO is used alongside in the
    // switch.
    GIORNI_LAVORATI = 220,
    GIORNI_ASSEGNI = 330,
    GIORNI_DETRAZIONI = 340,
    CONTRIBUTO_AGGIUNTIVO = 361,
    SETTIMANE_RETRIBUITE = 370,
    GIORNI_ORE_RETRIBUITI = 380,
    PAGA_BASE = 390,
};
constexpr int SETTIMANE_MASSIME = 6;

// The contract level whose pay is a minimum of its own ('2') takes no base pay on the payslip
// once the level changes; the partial-pay percentage goes in every case.
void dopoContratto(CalcoloBustaContext* ctx) {
    // An 'S' in this letter leaves both the base pay and the partial-pay percentage as they are.
    if (ctx->datiNuovoConguaglio != nullptr &&
        pds::lettera(ctx->datiNuovoConguaglio, pds::abuste::AB_NC_LETTERA_121) == 'S')
        return;
    const char* a = ctx->anagraficaDipendente;
    char* contratto = ctx->recordLavoro;
    // The shared work record is emptied before it becomes a contract key, so whatever an earlier
    // step kept there is lost from here on.
    std::memset(contratto, 0, DIMENSIONE_RECORD);
    pds::setLettera(contratto, tc::TC_TIPO, '1');
    std::memcpy(pds::posto(contratto, tc::TC_CONTRATTO), pds::posto(a, pds::dip::DIP_CONTRATTO),
                tc::TC_CONTRATTO.lunghezza);
    pds::setLettera(contratto, tc::TC_LIVELLO, pds::lettera(a, pds::dip::DIP_LIVELLO));
    // The base pay is cleared only when the contract was actually read. The percentage below is
    // cleared even when it was not, provided the companion record is there.
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', "/usr/pag/base/tabco", contratto, 1) == 1 &&
        pds::lettera(contratto, tc::TC_TIPO_PAGA) == '2')
        pds::setDec(ctx->recordBusta, bu::BU_PAGA_BASE, Dec{});
    if (ctx->datiSBuste != nullptr)
        pds::setDec(ctx->datiSBuste, pds::sbuste::SB_PERCENTUALE_RETRIBUZIONE_PARZIALE, Dec{});
}

// The year's excess over the first pension band changed by hand: the additional contribution due
// on it again, and the balance against the contribution already charged when the two differ.
void dopoEccedenzaFasciaAnnua(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    // Loads the rates into the context; it must come first because the percentage below reads
    // aliquotaAggiuntiva from there.
    sbCaricaValoriContributiINPS(ctx);
    char dovuto[7] = {};
    base::perc_dec(pds::posto(busta, bu::BU_ECCEDENZA_FASCIA_ANNUA),
                   ctx->contributiInps.aliquotaAggiuntiva, dovuto);
    // The rounding comes before the comparison, so the balance is the difference from the amount
    // really due and not from unrounded decimals.
    labor::svc4::fnArrotondLire_EuroW32(dovuto, 0, valoriModulo().flagValuta != 0 ? 1 : 0);
    pds::setDec(busta, bu::BU_CONTRIBUTO_AGGIUNTIVO_ANNUO, Dec::carica(dovuto, 7));
    const Dec trattenuto = pds::dec(busta, bu::BU_CONTRIBUTO_AGGIUNTIVO_TRATTENUTO);
    // The balance carries a sign: with 10.00 due and 8.00 already charged it is 2.00, and with
    // 12.00 charged it is -2.00.
    if (Dec::carica(dovuto, 7) != trattenuto)
        pds::setDec(busta, bu::BU_CONGUAGLIO_DATI_INPS, Dec::carica(dovuto, 7) - trattenuto);
}

}  // namespace

// Only the termination, allowance-day, detraction-day and paid-day fields can be refused. The
// others, and numbers not handled here, answer 1.
int fnDopoCampoTestata(CalcoloBustaContext* ctx, int campo, const char* contenuto) {
    char* busta = ctx->recordBusta;
    char* altri = ctx->altriDatiBusta;
    int esito = 1;
    switch (campo) {
        case CAMPO_FINE_RAPPORTO: {
            int32_t data = 0;
            // `contenuto` is a packed block: the mark in byte 0, the date in the four bytes after
            // it, then two letters, so at least seven bytes are needed. The date is copied out
            // because its position is not aligned for a direct read. The other fields take their
            // value from the record and do not use `contenuto`.
            std::memcpy(&data, contenuto + 1, sizeof data);
            esito = fnControlloFineRapporto(ctx, 0, contenuto[0], data, contenuto[5], contenuto[6],
                                            altri);
            break;
        }
        case GIORNI_LAVORATI:
            sbDopoGiorniLavorati(ctx, altri);
            // Runs after the worked days have been processed, so that the companion record
            // receives the figures as they stand after that step.
            sbRiportaGiorniSuRecordCompagno(ctx);
            break;
        case GIORNI_ASSEGNI:
            esito = fnControlloGiorniAssegni(ctx, altri, 0);
            break;
        case GIORNI_DETRAZIONI:
            esito = fnControlloGiorniDetrazioni(ctx, altri, 0, 1);
            break;
        case CONTRIBUTO_AGGIUNTIVO:
            dopoEccedenzaFasciaAnnua(ctx);
            break;
        case SETTIMANE_RETRIBUITE:
            // This limit only produces a notice: the typed weeks stay and the field is accepted.
            if (pds::intero(busta, bu::BU_SETTIMANE) > SETTIMANE_MASSIME)
                fnMessaggioBusta(13, 18, 0, 12,
                                 "Il numero di settimane retribuite non pu\xf2 essere superiore "
                                 "a 6.");
            break;
        case GIORNI_ORE_RETRIBUITI:
            esito = fnControlloGiorniOreRetribuiti(ctx, altri, 0);
            break;
        case PAGA_BASE:
            dopoContratto(ctx);
            break;
        default:
            break;
    }
    return esito;
}

}  // namespace kal::payslip
