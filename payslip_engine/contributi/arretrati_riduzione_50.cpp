/*
 * Pays the worker back for reductions missed in earlier months by revisiting stored payslips and
 * putting one total on the payslip in work. sbArretratiRiduzione50 sets the period and the monthly
 * table, and fnScorriBusteArretrati walks first the payslips of earlier employments, then those of
 * the current one. Each payslip reaches fnBustaArretratoRiduzione50, which picks the base or the
 * TFR calculation and adds the result to its month. The walks share one state: its table collects
 * the amounts, and its found flag, once set, makes the caller drop them all. An old item is
 * removed before the walk, so a recalculation starts afresh.
 */
#include "payslip_engine/contributi/arretrati_riduzione_50.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/conversioni_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/nome_mese_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/ente_settore.hpp"
#include "payslip_engine/contributi/riduzione_50.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/testo_composto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dp = pds::dipprec;
namespace lf = labor::files;
using core::Dec;

// On a stored payslip, 10510 means the month already had its own reduction and owes nothing, 10511
// means the arrears were already paid, and 10453 is a relief amount that limits what can be given
// back.
constexpr int CAUSALE_RIDUZIONE_MESE = 10510;
constexpr int CAUSALE_ARRETRATI = 10511;
constexpr int CAUSALE_SGRAVIO = 10453;
constexpr int LOG_ARRETRATI = 387;
constexpr int ANNO_ARRETRATI = 2022;
// A TFR payslip counts up to 30 November 2022: from December the month's own reduction applies.
constexpr int ULTIMO_GIORNO_TFR_ANNO = 2022, ULTIMO_GIORNO_TFR_MESE = 11,
              ULTIMO_GIORNO_TFR_GIORNO = 30;
constexpr int MESI_ANNO = 12;
// Companions are read into buffers as large as the payslip slots that hold them.
constexpr std::size_t LUNGHEZZA_COMPAGNO = 4096;

// Walks reach the payslips of the year up to, and not including, those of the month before the
// payslip in work (blank kind, number 0).
constexpr int FINO_ALLA_BUSTA = -1;
constexpr int GENERE_INIZIALE = ' ';

LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

// The result never exceeds the exact positive value: 4.4625 becomes 4.462.
Dec treDecimali(Dec v) {
    return v.arrotondato(3, core::ModoArrotondamento::Difetto);
}

// The solidarity fund's part of the employee rate is not reduced, so it comes off before halving.
// A rate of 9.19 with a fund rate of 0.265 leaves 8.925, and half of it, 4.4625, is kept as 4.462.
// A result of zero or less means there is no rate to give back.
Dec metaAliquota(Dec aliquota, Dec fondo) {
    return treDecimali(Dec::dividi(aliquota - fondo, Dec::daIntero(2)));
}

// Packs year and month into one number that sorts by time, so that periods compare by whole
// months: any day of July 2022 gives 202207, below 202301.
int annoMese(int32_t data) {
    const core::DataCivile d = core::dataDaNumero(data);
    return d.anno * 100 + d.mese;
}

// The company number is padded to four digits: company 12 and "buste" give /usr/pag/0012/buste.
std::string percorsoDitta(const char* archivio, int ditta) {
    char p[64];
    core::componiTesto(p, sizeof p, FMT_COMPILE("/usr/pag/{:04d}/{}"), ditta, archivio);
    return p;
}

// Only one payslip of a kind may carry the arrears: number 0, and either a base payslip 'B' or an
// additional one 'A' marked 'N'. The visitor accepts the same two kinds as sources, but without
// testing the number.
bool principaleOAggiuntivaSola(const char* busta) {
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (pds::intero(busta, bu::BU_NUMERO) != 0) return false;
    return genere == 'B' || (genere == 'A' && pds::lettera(busta, bu::BU_BASE_N) == 'N');
}

// The item row and its log field go together, otherwise the log would explain an amount the
// payslip no longer has.
void togliArretrati(CalcoloBustaContext* ctx) {
    fnRimuoviRigheCodiceCausale(ctx, CAUSALE_ARRETRATI);
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), LOG_ARRETRATI);
}

// The reduction of a base or additional payslip of the month, T. Returns false when the payslip
// already carries item 10511 (the walk then ends).
bool arretratoBusta(StatoArretratiRiduzione50& s, char* p, const char* testoMese, Dec& t) {
    // Leaves t at zero whenever it returns early with true, so a payslip already reduced, or one
    // without a readable adjustment record, adds nothing to its month while the walk goes on. If
    // the items cannot be read, the payslip is treated as having none.
    CalcoloBustaContext* ctx = s.ctx;
    std::vector<char> causali(LUNGHEZZA_COMPAGNO, '\0');
    Dec sgravio;
    bool ridotta = false;
    if (lf::fnLAVLeggiRecordCausaleWithPathNameW32(p, causali.data(), 1, s.ditta, 0) == 0) {
        for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
            const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
            if (codice == 0) break;
            // The scan goes on after 10510, because a later row may hold 10511, which must end the
            // whole walk and not just skip this payslip.
            if (codice == CAUSALE_RIDUZIONE_MESE) ridotta = true;
            if (codice == CAUSALE_ARRETRATI) {
                s.trovato = 1;
                return false;
            }
            // The relief may sit on several rows, so their amounts add up.
            if (codice == CAUSALE_SGRAVIO) sgravio += pds::dec(causali.data(), cb::CB_IMPORTO, i);
        }
    }
    if (ridotta) return true;
    std::vector<char> nc(LUNGHEZZA_COMPAGNO, '\0');
    if (lf::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(p, nc.data(), 1, s.ditta, 0) != 0)
        return true;
    // Half of the payslip's own employee rate, net of the fund rate stored in its adjustment
    // record.
    const Dec r = metaAliquota(pds::dec(p, bu::BU_ALIQUOTA),
                               pds::dec(nc.data(), ab::AB_NC_ALIQUOTA_LAVORATORE));
    // These buffers stay zero when the rate is not positive, so the plain reduction in x is then
    // zero too.
    char b[7] = {}, rr[7] = {}, x[7] = {};
    r.salva(rr, 7);
    if (r > Dec{}) {
        fnImponibileRiduzione50(ctx, s.ditta, p, pds::posto(p, bu::BU_IMPONIBILE_PREVIDENZIALE),
                                pds::posto(p, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO),
                                s.inizio, s.fine, b);
        // The reduction is first worked out without logging, because the comparison with the net
        // deductions below decides which calculation the log will show.
        Dec::dividi(Dec::carica(b, 7) * r, Dec::daIntero(100)).salva(x, 7);
    }
    char tt[7] = {};
    // Logs base times rate and leaves the amount in tt, from which the callers load t.
    const auto riduzioneLoggata = [&] {
        perc_dec_log(ctx, LOG_ARRETRATI, "", b, testoLog("Imponibile INPS"), rr,
                     testoLog("% contributi c/dip. ridotta 50%"), tt, testoLog(testoMese));
    };
    if (!sgravio.zero()) {
        // With the relief item the month gives back at most the employee's net deductions.
        const Dec ivs = pds::dec(p, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE);
        const Dec netto = pds::dec(p, bu::BU_RITENUTE_INPS) - sgravio -
                          pds::dec(nc.data(), ab::AB_NC_IMPORTO_FONDO_BUSTA_LAVORATORE) - ivs;
        // Example: deductions of 300.00, relief of 200.00, fund share of 5.00 and no additional
        // IVS leave 95.00. A reduction of 120.00 is cut to 95.00, while one of 80.00 is given in
        // full. If the net is negative it counts as zero, and a positive reduction then gives
        // nothing back.
        const Dec n = netto > Dec{} ? netto : Dec{};
        if (!(Dec::carica(x, 7) < n) && n > Dec{}) {
            char s7[7] = {}, ivs7[7] = {}, n7[7] = {};
            sgravio.salva(s7, 7);
            ivs.salva(ivs7, 7);
            // Repeats the subtraction of the net amount one step at a time for the log, with n7
            // carrying the running result. The terms must stay the same as those of netto, since t
            // is taken from this chain and the cap was chosen from netto.
            meno_dec_log(ctx, LOG_ARRETRATI, "&", pds::posto(p, bu::BU_RITENUTE_INPS),
                         testoLog("Imponibile INPS"), s7, testoLog("Importo causale cod. 10453"),
                         n7, testoLog(""));
            meno_dec_log(ctx, LOG_ARRETRATI, "&", n7, testoLog(""),
                         pds::posto(nc.data(), ab::AB_NC_IMPORTO_FONDO_BUSTA_LAVORATORE),
                         testoLog("di cui contributo fondo solidariet\xe0 c/dip"), n7,
                         testoLog(""));
            meno_dec_log(ctx, LOG_ARRETRATI, "&", n7, testoLog(""), ivs7,
                         testoLog("contributi IVS 1%"), n7, testoLog(""));
            movebyte_log(ctx, LOG_ARRETRATI, "@", tt, testoLog(testoMese), n7,
                         testoLog("Ritenute c/dipendente nette"), 7);
            t = Dec::carica(tt, 7);
        } else if (Dec::carica(x, 7) < n) {
            riduzioneLoggata();
            t = Dec::carica(tt, 7);
        }
    } else if (r > Dec{}) {
        riduzioneLoggata();
        t = Dec::carica(tt, 7);
    }
    // The share of the other body (ENPALS) of the sector table.
    if (fnEnteDaTabellaSettore(s.dipendente, p) >= 0) {
        // This share is added on top of the INPS amount and is not subject to the relief cap. It
        // uses the rate held in the walk's state, which comes from the payslip in work and not
        // from the month being visited. An unreadable companion record loses only this share.
        std::vector<char> altri(LUNGHEZZA_COMPAGNO, '\0');
        if (lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(p, altri.data(), 1, s.ditta, 0) == 0) {
            char be[7] = {}, re[7] = {}, u[7] = {};
            fnImponibileRiduzione50(ctx, s.ditta, p,
                                    pds::posto(altri.data(), ab::AB_IMPONIBILE_RIDOTTO),
                                    pds::posto(p, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO),
                                    s.inizio, s.fine, be);
            Dec::dividi(s.aliquotaEnte, Dec::daIntero(2)).salva(re, 7);
            perc_dec_log(ctx, LOG_ARRETRATI, "", be, testoLog("Imponibile ENPALS"), re,
                         testoLog("% Dipendente tab. Altri Enti ridotta 50%"), u, testoLog(""));
            const Dec quota = treDecimali(Dec::carica(u, 7));
            if (quota > Dec{}) t += quota;
        }
    }
    return true;
}

// The reduction of a TFR payslip dated inside the period and up to 30 November 2022, at the rate
// of the base payslip it belongs to. False when the payslip ends the walk.
bool arretratoBustaTFR(StatoArretratiRiduzione50& s, char* p, const char* testoMese, Dec& t) {
    const int32_t data = pds::data(p, bu::BU_DATA_CIL);
    // Ending the walk here does not set the found flag, so the amounts gathered from earlier
    // payslips still count.
    if (!pds::dec(p, bu::BU_IMPORTO_ELAM_CIL).zero() || data == 0) return false;
    const int32_t limite = core::numeroGiorno(ULTIMO_GIORNO_TFR_ANNO, ULTIMO_GIORNO_TFR_MESE,
                                              ULTIMO_GIORNO_TFR_GIORNO);
    // The upper bound is the fixed November limit and not the end of the period; a payslip outside
    // the range counts nothing and the walk goes on.
    if (data < s.inizio || data > limite) return true;
    std::vector<char> base(LUNGHEZZA_COMPAGNO, '\0'), nc(LUNGHEZZA_COMPAGNO, '\0');
    if (fnCercaBustaBase(s.ditta, p, base.data()) <= 0) return true;
    if (lf::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(base.data(), nc.data(), 1, s.ditta, 0) !=
        0)
        return true;
    // The employee rate is read from the TFR payslip itself; the base payslip supplies only the
    // fund rate to take off.
    const Dec r = metaAliquota(pds::dec(p, bu::BU_ALIQUOTA_DIPENDENTE_L),
                               pds::dec(nc.data(), ab::AB_NC_ALIQUOTA_LAVORATORE));
    if (!(r > Dec{})) return true;
    char rr[7] = {}, tt[7] = {};
    r.salva(rr, 7);
    perc_dec_log(s.ctx, LOG_ARRETRATI, "", pds::posto(p, bu::BU_IMPONIBILE_PREVIDENZIALE_CAUSALI_L),
                 testoLog("Imponibile previdenziale causali Busta TFR"), rr,
                 testoLog("% c/dipendente ridotta 50%"), tt, testoLog(testoMese));
    t = Dec::carica(tt, 7);
    return true;
}

}  // namespace

// The month is taken from the start of the payslip's period, and both end months of the reduction
// period are included. Kinds other than those handled pass through with t at zero.
int fnBustaArretratoRiduzione50(char* p, void* dati) {
    constexpr int AVANTI = 3, FINE = 2;
    StatoArretratiRiduzione50& s = *static_cast<StatoArretratiRiduzione50*>(dati);
    const int32_t periodo = pds::data(p, bu::BU_PERIODO_INIZIO);
    const core::DataCivile d = core::dataDaNumero(periodo);
    char nome[16] = {};
    sbNomeMese(d.mese, nome);
    char testoMese[48];
    std::snprintf(testoMese, sizeof testoMese, "Anno %d Mese %s", d.anno, nome);
    const int am = d.anno * 100 + d.mese;
    if (am < annoMese(s.inizio) || am > annoMese(s.fine)) return AVANTI;
    Dec t;
    const char genere = pds::lettera(p, bu::BU_GENERE);
    if (genere == 'B' || (genere == 'A' && pds::lettera(p, bu::BU_BASE_N) == 'N')) {
        if (!arretratoBusta(s, p, testoMese, t)) return FINE;
    } else if (genere == 'L') {
        if (!arretratoBustaTFR(s, p, testoMese, t)) return FINE;
    }
    // Rounding happens for each payslip before adding, so a month with a base and an additional
    // payslip holds the sum of two rounded amounts.
    if (t > Dec{} && s.tabella != nullptr)
        sbAccumulaTotaleMese(*s.tabella, d.mese, valori::arrotonda(t, 0));
    return AVANTI;
}

// Needs an exact match on the full key, with number 0. A payslip or item record that cannot be
// read counts as not carrying the item.
int fnBustaBaseConCausale(int anno, int mese, int dipendente, int codice) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) return 0;
    std::vector<char> b(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setLettera(b.data(), bu::BU_TIPO, 'B');
    pds::setIntero(b.data(), bu::BU_ANNO, anno);
    pds::setIntero(b.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(b.data(), bu::BU_MESE, mese);
    pds::setLettera(b.data(), bu::BU_GENERE, 'B');
    pds::setIntero(b.data(), bu::BU_NUMERO, 0);
    if (buste.leggiEsatto(b) != 0) return 0;
    std::vector<char> causali(LUNGHEZZA_COMPAGNO, '\0');
    if (lf::fnLAVLeggiRecordCausaleW32(b.data(), causali.data(), 1, 0) != 0) return 0;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int c = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (c == 0) break;
        // The first matching row settles the answer: it counts only if the item's definition can
        // also be read.
        if (c != codice) continue;
        std::vector<char> definizione(LUNGHEZZA_COMPAGNO, '\0');
        return labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', "/usr/pag/base/causa",
                                                   definizione.data(), 1) == 1
                   ? 1
                   : 0;
    }
    return 0;
}

int sbArretratiRapportiPrecedenti(CalcoloBustaContext* ctx, StatoArretratiRiduzione50& stato,
                                  int ditta, const char* busta, int meseInizio) {
    (void)ctx;
    (void)meseInizio;
    isam::ArchivioAperto precedenti(percorsoDitta("dipprec", ditta), 'r', 'm');
    if (!precedenti) return 0;
    std::vector<char> r(static_cast<std::size_t>(precedenti.lunghezzaRecord()), '\0');
    if (r.size() < static_cast<std::size_t>(dp::tracciato.lunghezza)) return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    pds::setLettera(r.data(), dp::DPR_TIPO, 'N');
    pds::setIntero(r.data(), dp::DPR_ANNO, anno);
    pds::setIntero(r.data(), dp::DPR_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), dp::DPR_PROGRESSIVO, 0);
    // The read starts at progressive 0 and follows the key order, so the first record of another
    // type, year or employee ends the list.
    for (int rc = precedenti.leggiDaChiave(r); rc == 0; rc = precedenti.leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), dp::DPR_TIPO) != 'N' ||
            pds::intero(r.data(), dp::DPR_ANNO) != anno ||
            pds::intero(r.data(), dp::DPR_DIPENDENTE) != dipendente)
            break;
        const int altraDitta = pds::intero(r.data(), dp::DPR_ALTRA_AZIENDA);
        const int altroDipendente = pds::intero(r.data(), dp::DPR_ALTRO_DIPENDENTE);
        // Only a direct transfer that names both the other company and the worker's number there
        // is followed.
        if (pds::lettera(r.data(), dp::DPR_PASSAGGIO_DIRETTO) != 'S' || altraDitta == 0 ||
            altroDipendente == 0)
            continue;
        // The other company's payslips of the same worker: his own master says whether he is an
        // entertainment worker (the earlier employment's record holds no such mark).
        StatoArretratiRiduzione50 copia = stato;
        // The copy changes only the company. Its table pointer still leads to the caller's table,
        // so the amounts land in the same months, but the found flag is a separate value and has
        // to be carried back by hand.
        copia.ditta = altraDitta;
        lf::fnLAVFunzioneStandardLetturaBusteExW32(
            percorsoDitta("buste", altraDitta).c_str(), anno, 1, altroDipendente, "ABL",
            FINO_ALLA_BUSTA, pds::intero(busta, bu::BU_MESE) - 1, GENERE_INIZIALE, 0, 0,
            fnBustaArretratoRiduzione50, &copia);
        if (copia.trovato != 0) {
            stato.trovato = 1;
            return 0;
        }
    }
    return 0;
}

int fnScorriBusteArretrati(CalcoloBustaContext* ctx, const char* busta, int ditta, int32_t inizio,
                           int32_t fine, const char* anagrafica, Dec aliquotaEnte,
                           TotaliMensili& tabella) {
    // The year and month tested here come from the context's payslip record, while the walks take
    // theirs from the payslip passed in.
    const int anno = pds::intero(ctx->recordBusta, bu::BU_ANNO);
    const int mese = pds::intero(ctx->recordBusta, bu::BU_MESE);
    if (anno != ANNO_ARRETRATI || anno * 100 + mese < annoMese(inizio)) return 1;
    // The walks stop before the current month, so they would not see an item already paid on this
    // month's base payslip. An additional payslip therefore checks it directly.
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    if (pds::lettera(busta, bu::BU_GENERE) == 'A' &&
        fnBustaBaseConCausale(pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
                              dipendente, CAUSALE_ARRETRATI) == 1)
        return 1;
    StatoArretratiRiduzione50 s;
    s.ctx = ctx;
    s.ditta = ditta;
    s.inizio = inizio;
    s.fine = fine;
    s.dipendente = anagrafica;
    s.aliquotaEnte = aliquotaEnte;
    s.tabella = &tabella;
    // The earlier employments come first and may set the found flag. Nothing clears it afterwards,
    // so the result is 1 whichever of the walks met the item.
    sbArretratiRapportiPrecedenti(ctx, s, ditta, busta, core::dataDaNumero(inizio).mese);
    lf::fnLAVFunzioneStandardLetturaBusteW32(pds::intero(busta, bu::BU_ANNO), 1, dipendente, "ABL",
                                             FINO_ALLA_BUSTA, pds::intero(busta, bu::BU_MESE) - 1,
                                             GENERE_INIZIALE, 0, 0, fnBustaArretratoRiduzione50,
                                             &s);
    return s.trovato;
}

int sbArretratiRiduzione50(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                           const char* busta, const char* altriDati) {
    (void)altriDati;
    if (pds::intero(busta, bu::BU_ANNO) != ANNO_ARRETRATI) return 0;
    int32_t inizio = 0, fine = 0;
    // When no period applies the function leaves before touching the payslip, so the removal below
    // happens only for workers within the reduction.
    if (fnPeriodoRiduzione50(ctx, ditta, anagrafica, busta, &inizio, &fine) != 1) return 0;
    // Must come before the test on the payslip's kind, so that a payslip not entitled to the
    // arrears also loses an item left by an earlier calculation.
    togliArretrati(ctx);
    TotaliMensili tabella;
    sbAzzeraTotaliMensili(tabella);
    if (!principaleOAggiuntivaSola(busta)) return 0;
    const int ente = fnEnteDaTabellaSettore(anagrafica, busta);
    // The index is checked against the twelve rows of the table; without a valid row the rate is
    // zero and the other body's share comes to nothing.
    const Dec aliquotaEnte =
        ente >= 0 && ente < 12 ? Dec::carica(ctx->tabelle.enti[ente].quotaLavoratore, 7) : Dec{};
    // On 1 the table may be partly filled, but it is dropped unread: neither the S data nor the
    // item is written from it.
    if (fnScorriBusteArretrati(ctx, busta, pds::intero(ditta, pds::ditte::DT_DITTA), inizio, fine,
                               anagrafica, aliquotaEnte, tabella) == 1) {
        togliArretrati(ctx);
        return 0;
    }
    Dec totale;
    // All twelve months are written, zeros included, so amounts from an earlier calculation do not
    // remain in the S data even when the total turns out to be zero.
    for (int m = 0; m < MESI_ANNO; ++m) {
        if (ctx->datiSBuste != nullptr)
            pds::setDec(ctx->datiSBuste, pds::sbuste::SB_ARRETRATI_MESE, tabella.mesi[m].importo,
                        m);
        totale += tabella.mesi[m].importo;
    }
    if (!(totale > Dec{})) return 0;
    char q[7] = {}, v[7] = {};
    Dec::daIntero(1).salva(q, 7);
    totale.salva(v, 7);
    fnImpostaRigaCausaleDaCodice(ctx, busta, CAUSALE_ARRETRATI, 'C', q, v, v, 1);
    return 0;
}

}  // namespace kal::payslip
