/*
 * Brings the periodic events of the attendance summaries to the statement programs by way of
 * fnScriviFileMalpreTmp. sbCaricaEventiPeriodiciMese first has fnControllaEventiNonIndennizzati
 * look for events of earlier months to offer, then goes through the entries of the payslip month
 * itself. The two steps are tied by the date evasi, the end of the last earlier event accepted:
 * entries of the payslip month that start no later than it are passed over. EVENTI_NON_DISPONIBILE
 * from the first step keeps the second from running.
 */
#include "payslip_engine/interfaccia/eventi_periodici_mese.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/str_evento_continuato.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/eventi/eventi_periodici_mese.hpp"
#include "payslip_engine/eventi/file_malpre.hpp"
#include "payslip_engine/eventi/str_evento_continuato.hpp"
#include "payslip_engine/fondi/str_evento_continuato.hpp"
#include "payslip_engine/interfaccia/file_malpre.hpp"
#include "payslip_engine/presenze/presenze_cig_solidarieta.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/testata/periodo_busta.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/chiave_lavoro_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace rp = pds::ripres;

bool unoDi(std::string_view v, std::initializer_list<std::string_view> elenco) {
    return std::find(elenco.begin(), elenco.end(), v) != elenco.end();
}

int giornoDi(int32_t data) {
    // 0 stands for no date, so a test for a period that begins on day 1 fails on an empty date,
    // and dataDaNumero is not asked to convert it.
    return data == 0 ? 0 : core::dataDaNumero(data).giorno;
}

int meseAssoluto(int anno, int mese) {
    // One running number lets months be compared across the turn of the year: 2023/12 gives 24288
    // and 2024/1 gives 24289.
    return anno * 12 + mese;
}

void mesePrima(int& anno, int& mese) {
    if (--mese < 1) {
        mese = 12;
        --anno;
    }
}

// With 'V' in DT_ORARIO_CALCOLATO both event loops leave out the entries for which
// fnIsVocePresenzeCigSolidarieta answers 0.
bool sonoDiviso(const CalcoloBustaContext* ctx) {
    return pds::lettera(ctx->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO) == 'V';
}

bool leggiRiepilogo(int dipendente, int anno, int mese, std::vector<char>& riepilogo) {
    // Success is read from the record and not from the result of fnLeggiRipres: the buffer is
    // cleared first, so a type other than 'R' afterwards means there is no summary. The clearing
    // also drops what an earlier read left, which matters when a second month is tried in the same
    // buffer.
    riepilogo.assign(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
    fnLeggiRipres(dipendente, anno, mese, riepilogo.data());
    return pds::lettera(riepilogo.data(), rp::RP_TIPO) == 'R';
}

int dipendenteBusta(const CalcoloBustaContext* ctx) {
    return pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE);
}

// RP_EVP_INIZIO is a day of the month, and 0 marks a free entry. The loops stop at the first free
// entry, so they count on the table being filled from the front without gaps.
bool vocePiena(const char* riepilogo, int i) {
    return pds::intero(riepilogo, rp::RP_EVP_INIZIO, i) != 0;
}

}  // namespace

int fnControllaEventiNonIndennizzati(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                                     char* datiBusteCE, char* segno1, char* segno2,
                                     int32_t* dataEvasi, int anno, int mese, int annoPrima,
                                     int mesePrima, int mesiSuccessivi) {
    (void)annoPrima;
    (void)mesePrima;
    const int dipendente = dipendenteBusta(ctx);
    // 1-2. The summary of the month examined (the payslip month's when that has none).
    std::vector<char> riepilogo;
    // When the month examined has no summary the payslip month's is tried, unless they are the
    // same month, which has just failed. With neither there is nothing to offer.
    if (!leggiRiepilogo(dipendente, anno, mese, riepilogo) &&
        (meseAssoluto(anno, mese) == meseAssoluto(ctx->annoRiferimento, ctx->meseRiferimento) ||
         !leggiRiepilogo(dipendente, ctx->annoRiferimento, ctx->meseRiferimento, riepilogo)))
        return 0;
    const char* r = riepilogo.data();
    const int annoR = pds::intero(r, rp::RP_ANNO);
    const int meseR = pds::intero(r, rp::RP_MESE);
    // The summary of the payslip month, usually reached through the fallback above, is not a
    // source of earlier events; sbCaricaEventiPeriodiciMese goes through its entries itself.
    if (meseR == ctx->meseRiferimento && annoR == ctx->annoRiferimento) {
        *segno1 = 'S';
        *segno2 = 'S';
        return 0;
    }
    // The equal month has already left above, so what this stops is a summary later than the
    // payslip month.
    if (meseAssoluto(annoR, meseR) >= meseAssoluto(ctx->annoRiferimento, ctx->meseRiferimento))
        return 0;
    TabellaEventiAperta eventi;
    if (!eventi.aperta()) return 0;
    const bool principale = pds::intero(ctx->recordBusta, bu::BU_NUMERO) == 0;
    const bool periodoDalPrimo = giornoDi(pds::data(ctx->recordBusta, bu::BU_PERIODO_INIZIO)) == 1;
    // The month after the summary's is where the check for mesiSuccessivi looks for a payment; a
    // summary of 2023/12 gives 2024/1.
    int annoDopo = annoR, meseDopo = meseR + 1;
    if (meseDopo > 12) {
        meseDopo = 1;
        ++annoDopo;
    }
    bool malattia = false, infortunio = false;
    std::vector<char> evento;
    for (int i = 0; i < rp::EVENTI_PERIODICI && vocePiena(r, i); ++i) {
        const int codice = pds::intero(r, rp::RP_EVP_CODICE, i);
        if (codice == 0) continue;
        // 3. The event, its start and its end within the summary's month.
        if (!eventi.leggi(codice, evento)) return 0;
        const char* e = evento.data();
        const int primo = pds::intero(r, rp::RP_EVP_INIZIO, i);
        if (sonoDiviso(ctx) && fnIsVocePresenzeCigSolidarieta(ctx->recordDitta, primo, e, 'C') == 0)
            continue;
        const int32_t inizio = inizioVoce(r, i);
        int32_t fine = fineVoce(r, i);
        // The payment tests need both ends: EVENTO_CON_PROSPETTO is asked with fine, the end from
        // fineVoce, and EVENTO_CON_CARENZA with fineEvento, the end as the summary stores it.
        const int32_t fineEvento = pds::data(r, rp::RP_EVP_FINE, i);
        // 4. For the months before the month before, an event paid the month after ends the scan.
        if (mesiSuccessivi != 0 &&
            (fnEventoIndennizzatoInBuste(ctx, inizio, fine, annoDopo, meseDopo,
                                         EVENTO_CON_PROSPETTO) == 1 ||
             fnEventoIndennizzatoInBuste(ctx, inizio, fineEvento, annoDopo, meseDopo,
                                         EVENTO_CON_CARENZA) == 1 ||
             fnEventoIndennizzatoMeseSuccessivo(ctx, inizio, fine, annoDopo, meseDopo,
                                                fineEvento) == 1))
            break;
        // 5. Whether a payslip of the month (of the payslip month when the attendance period is
        // the month before) paid it.
        const bool periodoPrecedente =
            pds::lettera(ctx->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO) == 'S';
        // For a payslip of 2024/2 and a summary of 2024/1, 'S' in DT_ORARIO_CALCOLATO has the
        // payment looked for among the payslips of 2024/2, any other value among those of 2024/1.
        const int annoP = periodoPrecedente ? ctx->annoRiferimento : annoR;
        const int meseP = periodoPrecedente ? ctx->meseRiferimento : meseR;
        const bool pagato = fnEventoIndennizzatoInBuste(ctx, inizio, fine, annoP, meseP,
                                                        EVENTO_CON_PROSPETTO) == 1 ||
                            fnEventoIndennizzatoInBuste(ctx, inizio, fineEvento, annoP, meseP,
                                                        EVENTO_CON_CARENZA) == 1;
        // 6-7. A sickness that goes on into the payslip month.
        const std::string classe(pds::testo(e, ev::EV_MARCA));
        const bool malattiaVera = classe == "MAL" || classe == "MAS";
        int continuazione = 0;
        if (malattiaVera && periodoDalPrimo) {
            int32_t fineContinuazione = 0;
            continuazione =
                fnContinuazioneEventoMeseCorrente(ctx, r, i, codice, e, &fineContinuazione);
            // Paid, and not going on into the payslip month: nothing is left to do for this
            // sickness.
            if (continuazione == 0 && pagato) continue;
            if (continuazione != 0) {
                const int32_t fineVecchia = fine;
                fine = fineContinuazione;
                // The new end is written into the summary too, because fnScriviFileMalpreTmp reads
                // RP_EVP_FINE from there and does not receive fine. r points to the same buffer
                // and sees the change. A January sickness that goes on to 10 February is thus
                // handed over with 10 February as its end.
                pds::setData(riepilogo.data(), rp::RP_EVP_FINE, fineContinuazione, i);
                if (pagato) {
                    // The STR items of the sickness that goes on into the payslip month.
                    const int dati = fnCausaliStrDaEventoContinuato(ctx, inizio, fine, fineVecchia,
                                                                    annoR, meseR, r, i, codice, e);
                    if (dati == EVENTI_NON_DISPONIBILE) return EVENTI_NON_DISPONIBILE;
                    // Any answer but 1 leaves the paid sickness out. With 1 continuazione becomes
                    // 2, which fnScriviFileMalpreTmp writes as the character '2'.
                    if (dati != 1) continue;
                    continuazione = 2;
                }
            }
        }
        // 8-9. The main payslip offers what no payslip paid.
        bool accettato = false;
        // On a payslip with a number other than 0 accettato stays false: no question is asked and
        // no earlier event goes to a statement.
        if (principale) {
            const bool daMalattia =
                unoDi(classe, {"MAL", "MAO", "MAF", "MAS", "EMO", "RIE", "RIS", "RIC"});
            const bool daInfortunio = unoDi(classe, {"INF", "MAP", "RIN"});
            char testo[640];
            if (daMalattia) {
                // Where this holds continuazione is 2, since the branch for a paid sickness lets
                // no other value through.
                accettato = malattiaVera && continuazione != 0 && pagato;
                if (!accettato) {
                    std::snprintf(
                        testo, sizeof testo,
                        "Nel mese %d/%d \xe8 stato riscontrato un evento di %s  non indennizzato.\n"
                        "Nel caso in cui si decida di non indennizzare l'evento nell'attuale "
                        "busta paga, la richiesta di inserimento non verr\xe0 pi\xf9 proposta.\nSi "
                        "desidera inserirlo in Busta Paga ?",
                        meseR, annoR,
                        classe == "MAO" || classe == "MAF" ? "Maternit\xe0" : "Malattia");
                    // The answer 0 means yes.
                    accettato = fnMessaggioBusta(0, 0, 0, 140, testo) == 0;
                }
                if (accettato) {
                    // For a continued sickness fine is already the end of the continuation, so the
                    // date handed back can fall inside the payslip month. The caller relies on
                    // this to avoid taking the same sickness twice.
                    malattia = true;
                    *dataEvasi = fine;
                }
            } else if (daInfortunio) {
                std::snprintf(testo, sizeof testo,
                              "Nel mese %d/%d \xe8 stato riscontrato un evento di Infortunio non "
                              "indennizzato.\nNel caso in cui si decida di non indennizzare "
                              "l'evento nell'attuale busta paga, la richiesta di inserimento non "
                              "verr\xe0 pi\xf9 proposta.\nSi desidera inserirlo in Busta Paga ?",
                              meseR, annoR);
                // An injury has no shortcut like that of the continued sickness: the user's answer
                // alone decides.
                accettato = fnMessaggioBusta(0, 0, 0, 140, testo) == 0;
                if (accettato) {
                    infortunio = true;
                    *dataEvasi = fine;
                }
            }
        }
        // 10. The accepted event goes to its statement. One the user declined is not paid here,
        // even after an earlier one was accepted: the offer is not made again.
        if (accettato)
            fnScriviFileMalpreTmp(ctx, r, e, i, altriDati, datiSBuste, datiBusteCE, continuazione);
    }
    // 1 means that an event was accepted, by the user or by the shortcut; the result of
    // fnScriviFileMalpreTmp does not enter into it.
    return malattia || infortunio ? 1 : 0;
}

int sbCaricaEventiPeriodiciMese(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                                char* datiBusteCE) {
    // 1. The payslip's period, and the events table.
    fnDataFinePeriodoEBustaPrecedente(ctx);
    TabellaEventiAperta eventi;
    if (!eventi.aperta()) return 1;
    const int anno = ctx->annoRiferimento;
    const int mese = ctx->meseRiferimento;

    // 2. The unpaid events of the months before; around the turn of the year two more months.
    char segno1 = 'N', segno2 = 'N';
    // 0 means that no earlier event was accepted, and the test on evasi in the loop below is then
    // off.
    int32_t evasi = 0;
    int annoP = anno, meseP = mese;
    // A payslip of 2024/1 gets 2023/12 and 2023/11 from the two steps, one of 2024/2 gets 2024/1
    // and 2023/12.
    mesePrima(annoP, meseP);
    int annoPP = annoP, mesePP = meseP;
    mesePrima(annoPP, mesePP);
    int esito = fnControllaEventiNonIndennizzati(ctx, altriDati, datiSBuste, datiBusteCE, &segno1,
                                                 &segno2, &evasi, annoP, meseP, annoPP, mesePP, 0);
    if (esito == EVENTI_NON_DISPONIBILE) return EVENTI_NON_DISPONIBILE;
    // The search goes further back only when nothing was accepted from the month before.
    if (esito != 1) {
        const std::string_view codice618 =
            pds::testo(ctx->anagraficaDipendente, dip::DIP_CATEGORIA);
        // A January payslip has November examined as well, but only for the categories SY, SX and
        // SZ; a February payslip has December examined whatever the category. For 2024/1 with SY
        // that is 2023/11, for 2024/2 it is 2023/12. The last argument, 1, turns on the check that
        // ends the scan at an event paid in the month after.
        if (meseP == 12 && annoP == anno - 1 && unoDi(codice618, {"SY", "SX", "SZ"}))
            esito =
                fnControllaEventiNonIndennizzati(ctx, altriDati, datiSBuste, datiBusteCE, &segno1,
                                                 &segno2, &evasi, annoP, 11, annoP, 10, 1);
        else if (meseP == 1)
            esito =
                fnControllaEventiNonIndennizzati(ctx, altriDati, datiSBuste, datiBusteCE, &segno1,
                                                 &segno2, &evasi, annoP - 1, 12, annoP - 1, 11, 1);
        // Whether an event was accepted no longer matters from here on: evasi carries what the
        // loop needs.
        if (esito == EVENTI_NON_DISPONIBILE) return EVENTI_NON_DISPONIBILE;
    }

    // 3-5. The payslip month's events not yet handled go to their statements.
    std::vector<char> riepilogo(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
    fnLeggiRipresEventiPeriodo(ctx, dipendenteBusta(ctx), anno, mese, riepilogo.data());
    // A payslip month without a summary is a normal end, with the same 0 as a completed load.
    if (pds::lettera(riepilogo.data(), rp::RP_TIPO) != 'R') return 0;
    const char* r = riepilogo.data();
    const bool principioMese = giornoDi(pds::data(ctx->recordBusta, bu::BU_PERIODO_INIZIO)) == 1;
    std::vector<char> evento;
    for (int i = 0; i < rp::EVENTI_PERIODICI && vocePiena(r, i); ++i) {
        const int codice = pds::intero(r, rp::RP_EVP_CODICE, i);
        if (codice == 0) continue;
        // An event that cannot be read ends the loop; the entries before it have already been
        // dealt with.
        if (!eventi.leggi(codice, evento)) break;
        const char* e = evento.data();
        const int primo = pds::intero(r, rp::RP_EVP_INIZIO, i);
        if (sonoDiviso(ctx) && fnIsVocePresenzeCigSolidarieta(ctx->recordDitta, primo, e, 'C') == 0)
            continue;
        const int32_t inizio = inizioVoce(r, i);
        // An entry that starts no later than evasi counts as covered by the earlier event. If a
        // sickness accepted from January goes on to 10 February, the February entry that starts on
        // the 1st is skipped, while one that starts on the 11th is handed over.
        if (evasi != 0 && inizio <= evasi) continue;
        const std::string classe(pds::testo(e, ev::EV_MARCA));
        int indicatore = 0;
        if (classe == "MAL" || classe == "MAS") {
            // The days of the same sickness in the month before: a short episode carried over
            // may have its waiting days paid there.
            int breve = 0;
            // The call is made for breve, which starts at 0; its own result is not used.
            fnGiorniEventoPeriodoPrecedente(ctx, dipendenteBusta(ctx), annoP, meseP, inizio,
                                            pds::data(r, rp::RP_EVP_FINE, i), codice, 0, &breve);
            // With breve at 0, or a period that starts after day 1, indicatore stays 0 and appears
            // in malpre.tmp as a blank.
            if (breve != 0 && principioMese) {
                indicatore = fnCausaleStrcarDaCarenza(ctx, inizio, pds::data(r, rp::RP_EVP_FINE, i),
                                                      annoP, meseP, r, codice, e);
            }
        }
        // Entries are handed over one at a time, because a call that opens malpre.tmp replaces the
        // event written there before. Entries of other classes are passed over.
        if (fnIsClasseMalattiaInfortunio(e) == 1)
            fnScriviFileMalpreTmp(ctx, r, e, i, altriDati, datiSBuste, datiBusteCE, indicatore);
    }
    return 0;
}

}  // namespace kal::payslip
