/*
 * Writes the payslip rows that deduct accruals of the 13th to 16th pays, and the rows of accruals
 * paid in advance, with full time and part time apart. Both passes scan the used rows for these
 * pays, run a calculation per pay row and note its outcome in an array of eight; the cleanup then
 * removes the rows and log steps whose outcome stayed 0. Amounts come from the employee's yearly
 * records, this payslip's other data and the preceding payslips. A separate warning covers sheet
 * amounts that the employee's INPS table leaves out.
 */
#include "payslip_engine/imposta/detrazioni_ratei.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/mensilita_tfr/mensilita_aggiuntive.hpp"
#include "payslip_engine/mensilita_tfr/valorizza_mensilita.hpp"
#include "payslip_engine/regole_comuni/detrazioni_ratei.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabina.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dc = pds::dipc;
namespace dd = pds::dipd;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace ti = pds::tabina;

// The items of one pay and the log steps under which they are valued.
struct VociMensilita {
    // Compared as a prefix, so it also matches the part-time item: TREDI matches TREDIP.
    const char* fonte;  // the pay's rows (five characters)
    const char* fontePartTime;
    const char* detrazione;
    // Log step of the item named just before it; clearing and writing must use the same step, or
    // old figures stay in the log.
    int campoDetrazione;
    const char* detrazionePartTime;
    int campoDetrazionePartTime;
    const char* anticipo;
    int campoAnticipo;
    const char* anticipoPartTime;
    int campoAnticipoPartTime;
};
// Indexed by the pay number less 13: the 14th is entry 1, whose full-time deduction goes on row
// DETR14 under step 232. The deduction and advance names must be six characters long, since the
// row search reads exactly six.
const VociMensilita VOCI[4] = {
    {"TREDI", "TREDIP", "DETR13", 221, "DET13P", 220, "DANT13", 223, "DAN13P", 222},
    {"QUATT", "QUATTP", "DETR14", 232, "DET14P", 231, "DANT14", 234, "DAN14P", 233},
    {"QUIND", "QUINDP", "DETR15", 241, "DET15P", 240, "DANT15", 243, "DAN15P", 242},
    {"SEDIC", "SEDICP", "DETR16", 250, "DET16P", 249, "DANT16", 252, "DAN16P", 251},
};

// Pointers to the field descriptors of one pay, so that one month test serves the four pays.
// `modo` is null for the 15th and 16th and must be checked before use.
struct CampiMensilita {
    const pds::Campo* paga;        // company pays it
    const pds::Campo* mese;        // company month of payment
    const pds::Campo* dipendente;  // employee switch
    const pds::Campo* modo;        // employee accrual mode (13th and 14th)
};
const CampiMensilita CAMPI[4] = {
    {&dt::DT_TREDICESIMA, &dt::DT_FINE_MATURAZIONE_13, &di::DIP_TREDICESIMA,
     &di::DIP_TREDICESIMA_2},
    {&dt::DT_QUATTORDICESIMA, &dt::DT_FINE_MATURAZIONE_14, &di::DIP_QUATTORDICESIMA,
     &di::DIP_QUATTORDICESIMA_2},
    {&dt::DT_QUINDICESIMA, &dt::DT_FINE_MATURAZIONE_15, &di::DIP_QUINDICESIMA, nullptr},
    {&dt::DT_SEDICESIMA, &dt::DT_FINE_MATURAZIONE_16, &di::DIP_SEDICESIMA, nullptr},
};

char byteDi(const char* r, const pds::Campo& c) {
    return pds::lettera(r, c);
}

LogCalcoliArg testoLog(const std::string& t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t.c_str());
}

// The pay of a row: 0 the 13th ... 3 the 16th, -1 none; `partTime` for TREDIP and the others.
int mensilitaRiga(const char* r, bool& partTime) {
    // The part-time names are tried first: TREDIP also begins with TREDI, so the prefix test below
    // would take it for full time.
    for (int k = 0; k < 4; ++k) {
        if (pds::testo(r, rcb::RCB_PERSONALIZZAZIONE) == std::string_view(VOCI[k].fontePartTime)) {
            partTime = true;
            return k;
        }
    }
    for (int k = 0; k < 4; ++k) {
        if (personalizzazione(r, VOCI[k].fonte)) {
            partTime = false;
            return k;
        }
    }
    return -1;
}

// The row holding the item (six characters) among the used rows; -1 when none.
int rigaVoce(const CalcoloBustaContext* ctx, const char* voce) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n)
        if (pds::testo(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE) == std::string_view(voce, 6))
            return n;
    return -1;
}

// The row of the item to be written: -1 when its row is fixed by hand, when it has none and the
// host allows no new rows, or when no row can take it.
int rigaDaScrivere(CalcoloBustaContext* ctx, const char* voce) {
    // A row fixed by hand is refused before the insertion is tried, so its amount cannot be
    // overwritten.
    const int esistente = rigaVoce(ctx, voce);
    if (esistente >= 0 && bloccata(riga(ctx, esistente))) return -1;
    if (esistente < 0 && ctx->interruttore != 0) return -1;
    int n = -1;
    if (fnInserisciCausalePersonalizzazione(ctx, voce, &n, 6) != 1 || n < 0) return -1;
    // The six characters are written without a terminator; `rigaVoce` finds the row again by
    // exactly these six.
    std::memcpy(pds::posto(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE), voce, 6);
    return n;
}

// The amount into the row's unit amount and final amount, logged under the step code, the final
// amount negated for a deduction row.
void scriviImportoLog(CalcoloBustaContext* ctx, int n, int campo, const char* valore,
                      const std::string& descrizioneFonte) {
    char* r = riga(ctx, n);
    char sorgente[7];
    std::memcpy(sorgente, valore, 7);
    movebyte_log(ctx, campo, "", pds::posto(r, rcb::RCB_IMPORTO_UNITARIO),
                 testoLog("Importo causale"), sorgente, testoLog(descrizioneFonte), 7);
    movebyte_log(ctx, campo, "", pds::posto(r, rcb::RCB_IMPORTO),
                 testoLog("Importo finale causale"), sorgente, testoLog(descrizioneFonte), 7);
    // The sign changes after both log calls, so the log shows the amount as received. With 100.00
    // on a row of sign '-', the unit amount stays 100.00 and the final amount becomes -100.00.
    if (byteDi(r, rcb::RCB_SEGNO) == '-') setDec(r, rcb::RCB_IMPORTO, Dec{} - importo(r));
}

void cancellaLog(const CalcoloBustaContext* ctx, int campo) {
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), campo);
}

// The switch "Mensilita' aggiuntive in detrazione" of the employee's tables: false when a table
// the employee names cannot be read or when none of them asks for the deductions.
bool detrazioniDaTabelle(const CalcoloBustaContext* ctx) {
    const char* a = ctx->anagraficaDipendente;
    const int inps = pds::intero(a, di::DIP_TABELLA_INDENNITA);
    const int inail = pds::intero(a, di::DIP_TABELLA_INFORTUNI);
    // A table number of zero or less means the employee has no such table; with neither table
    // there is nothing to ask for the deductions.
    if (inps <= 0 && inail <= 0) return false;
    bool richieste = false;
    if (inps > 0) {
        char interruttore = ' ';
        if (fnInterruttoreDetrazioneTabellaInps(ctx, &interruttore) != 1) return false;
        richieste = interruttore == 'S';
    }
    if (inail > 0) {
        char r[DIMENSIONE_RECORD] = {};
        // A failed reading here overrides an 'S' already found in the INPS table. When both tables
        // are read, one 'S' is enough.
        if (labor::svc4::LeggiArchivioLire_Euro(inail, 0, '1', "/usr/pag/base/tabina", r, 0) != 1)
            return false;
        richieste = richieste || byteDi(r, ti::TI_MENSILITA_IN_DETRAZIONE) == 'S';
    }
    return richieste;
}

// Running sums handed to the payslip visitor; `indice` is the pay's place from 0 to 3 in the
// accrual field.
struct Totali {
    Dec tempoPieno, partTime;
    int indice;
};

int sommaAltriDati(char* busta, void* dati) {
    Totali& t = *static_cast<Totali*>(dati);
    char altri[DIMENSIONE_RECORD] = {};
    // A payslip without readable other data adds nothing. The visitor returns 1 in every case, so
    // the reading goes through to its end.
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altri, 1, 1) != 0) return 1;
    const Dec v = pds::dec(altri, ab::AB_DETRAZIONE_RATEI, t.indice);
    // The kind of the payslip being read decides the sum its accrual joins, not the kind of the
    // current payslip.
    if (byteDi(busta, bu::BU_PART_TIME) == 'P')
        t.partTime += v;
    else
        t.tempoPieno += v;
    return 1;
}

// Builds the deduction of one pay and kind and writes its row. The result is 0 when the pay was
// not processed, which makes the cleanup remove the row, and 1 when it was, even if the total was
// zero or the row could not be written.
int detrazione(CalcoloBustaContext* ctx, const char* altriDati, int mensilita,
               int daBustaAggiuntiva, bool partTime) {
    if (mensilita < 13 || mensilita > 16) return 0;
    const int k = mensilita - 13;
    const VociMensilita& v = VOCI[k];
    if (!detrazioniDaTabelle(ctx)) return 0;
    if (fnSaltaDetrazioneMese(ctx, mensilita) == 1) return 0;
    const char* busta = ctx->recordBusta;
    char scheda[DIMENSIONE_RECORD] = {};
    if (labor::files::fnLAVAccessoAltriDatiDipendentiW32(scheda, pds::intero(busta, bu::BU_ANNO),
                                                         pds::intero(busta, bu::BU_DIPENDENTE), 1,
                                                         1) != 0)
        return 0;
    const char* voce = partTime ? v.detrazionePartTime : v.detrazione;
    const int campo = partTime ? v.campoDetrazionePartTime : v.campoDetrazione;
    // The step is emptied before the additions below log into it, so a recalculation does not add
    // to the lines of the former one.
    cancellaLog(ctx, campo);
    char totale[7];
    scrivi(totale, Dec{});
    // Logs an addend and adds it to `totale`, which is both operand and result; it must therefore
    // hold a valid zero before the first call.
    auto aggiungiLog = [&](const char* valore, const std::string& descrizione) {
        char addendo[7];
        std::memcpy(addendo, valore, 7);
        piu_dec_log(ctx, campo, "", totale, testoLog(""), addendo, testoLog(descrizione), totale,
                    testoLog(""));
    };
    // The sheet's amount and the preceding payslips count only in the pass started from a pay row.
    // For an additional payslip the total is this payslip's own accrual alone. Example: sheet
    // 20.00, own accrual 10.00 and preceding 30.00 give 60.00 from a pay row, but 10.00 with
    // `daBustaAggiuntiva` at 1.
    if (daBustaAggiuntiva == 0)
        aggiungiLog(
            pds::posto(scheda,
                       partTime ? dd::DD_DETRAZIONE_PART_TIME : dd::DD_DETRAZIONE_TEMPO_PIENO, k),
            testoConNumero(partTime ? "P-T %d^ in detrazione (da numerica)"
                               : "F-T %d^ in detrazione (da numerica)",
                      mensilita));
    // This payslip's accrual joins just one of the two kinds: part time when the employee has a
    // fixed amount, full time otherwise. Without this test both rows would deduct it.
    if ((fnDipendenteConImportoFisso(ctx) != 0) == partTime)
        aggiungiLog(pds::posto(altriDati, ab::AB_DETRAZIONE_RATEI, k),
                    testoConNumero("In detrazione rateo %d^ (da busta)", mensilita));
    if (daBustaAggiuntiva == 0) {
        char tempoPieno[7] = {}, partTimePrec[7] = {};
        // Both sums are fetched in one reading, and the kind being calculated then picks its own.
        sbSommaCampoAltriDatiBustePrecedenti(busta, tempoPieno, partTimePrec, k);
        aggiungiLog(
            partTime ? partTimePrec : tempoPieno,
            testoConNumero(partTime ? "In detrazione rateo %d^ (da buste precedenti non agg.)"
                                    : "In detrazione rateo %d^ (da buste precedenti non.agg.)",
                           mensilita));
    }
    if (!leggi(totale).zero()) {
        const int n = rigaDaScrivere(ctx, voce);
        // With no row to write, as when it is fixed by hand, the row stays untouched and the pay
        // still counts as processed, so the cleanup spares it.
        if (n >= 0) scriviImportoLog(ctx, n, campo, totale, "");
    } else {
        fnRimuoviRigheConPrefissoPersonalizzazione(ctx, voce, 6);
        cancellaLog(ctx, campo);
    }
    // The scans stop at the first row with code 0, so a gap among the rows would hide those behind
    // it.
    sbCompattaRigheCausali(ctx);
    return 1;
}

// Writes the advance of one pay and kind from the employee's yearly record. Unlike the deduction
// it does not ask the tables' switch; the skipped month applies to both. The result is 1 once the
// record is read, even when the advance is zero or its row is already fixed, so the cleanup leaves
// that row alone.
int anticipo(CalcoloBustaContext* ctx, int mensilita, bool partTime) {
    if (mensilita < 13 || mensilita > 16) return 0;
    const int k = mensilita - 13;
    const VociMensilita& v = VOCI[k];
    if (fnSaltaDetrazioneMese(ctx, mensilita) == 1) return 0;
    const char* busta = ctx->recordBusta;
    char dati[DIMENSIONE_RECORD] = {};
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            dati, pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_DIPENDENTE), 1, 1) !=
        0)
        return 0;
    const char* anticipato =
        pds::posto(dati, partTime ? dc::DC_ANTICIPO_PART_TIME : dc::DC_ANTICIPO_TEMPO_PIENO, k);
    if (!leggi(anticipato).zero()) {
        const char* voce = partTime ? v.anticipoPartTime : v.anticipo;
        const int campo = partTime ? v.campoAnticipoPartTime : v.campoAnticipo;
        const int n = rigaDaScrivere(ctx, voce);
        if (n >= 0) {
            // Cleared only once a row is granted: a row fixed earlier keeps the log steps that
            // explain it.
            cancellaLog(ctx, campo);
            // The advance is fixed once written: later calculations leave the row as it is.
            pds::setLettera(riga(ctx, n), rcb::RCB_BLOCCATA, 1);
            scriviImportoLog(
                ctx, n, campo, anticipato,
                testoConNumero(partTime ? "P-T %d^ Ratei anticipati Importo (da numerica)"
                                        : "F-T %d^ Ratei anticipati Importo (da numerica)",
                               mensilita));
        }
    }
    sbCompattaRigheCausali(ctx);
    return 1;
}

// The rows of the pays not processed go, with their log steps.
void pulisci(CalcoloBustaContext* ctx, const int esiti[8], bool anticipi) {
    for (int k = 0; k < 4; ++k) {
        const VociMensilita& v = VOCI[k];
        // Even places hold full time and odd places part time: the 14th uses 2 and 3. A 0 covers
        // both a pay with no row on the payslip and a calculation that gave up early.
        if (esiti[2 * k] == 0) {
            fnRimuoviRigheConPrefissoPersonalizzazione(ctx, anticipi ? v.anticipo : v.detrazione,
                                                       6);
            cancellaLog(ctx, anticipi ? v.campoAnticipo : v.campoDetrazione);
        }
        if (esiti[2 * k + 1] == 0) {
            fnRimuoviRigheConPrefissoPersonalizzazione(
                ctx, anticipi ? v.anticipoPartTime : v.detrazionePartTime, 6);
            cancellaLog(ctx, anticipi ? v.campoAnticipoPartTime : v.campoDetrazionePartTime);
        }
    }
}

// The pay rows of the payslip, in their order, each running the pass for its pay and kind.
template <typename F>
void perRigheMensilita(CalcoloBustaContext* ctx, int esiti[8], F passo) {
    // Codes are read afresh at each turn because the pass may change the rows. The rows it writes,
    // such as DETR13 or DANT13, match no pay name and start no further pass.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        bool partTime = false;
        const int k = mensilitaRiga(riga(ctx, n), partTime);
        if (k < 0) continue;
        esiti[2 * k + (partTime ? 1 : 0)] = passo(k + 13, partTime);
    }
}

}  // namespace

// Returns 1 when the payslip falls in the month after the company's month for the pay, the pay is
// not being paid, and the employee's mode, where there is one, is not '2'. Outside 13 to 16
// nothing is skipped.
int fnSaltaDetrazioneMese(const CalcoloBustaContext* ctx, int mensilita) {
    if (mensilita < 13 || mensilita > 16) return 0;
    const int k = mensilita - 13;
    const CampiMensilita& c = CAMPI[k];
    const char* busta = ctx->recordBusta;
    const char* d = ctx->recordDitta;
    const char* a = ctx->anagraficaDipendente;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int meseDitta = pds::intero(d, *c.mese);
    // The 13th accepts two pairs only: company month 11 with payslip 12, and 12 with 1, across the
    // year end. The others need the next number: company month 6 matches a payslip of July.
    const bool meseDopo = k == 0 ? (meseDitta == 11 && mese == 12) || (meseDitta == 12 && mese == 1)
                                 : mese == meseDitta + 1;
    // One of these is enough: the company does not pay it, the employee's switch is off, or the
    // payslip is a termination settlement.
    const bool nonPagata = byteDi(d, *c.paga) != 'S' || byteDi(a, *c.dipendente) != 'S' ||
                           byteDi(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    const bool modo = c.modo == nullptr || byteDi(a, *c.modo) != '2';
    return meseDopo && nonPagata && modo ? 1 : 0;
}

int fnCausaleDetrazioneRateoFullTime(CalcoloBustaContext* ctx, const char* altriDati, int mensilita,
                                     int daBustaAggiuntiva) {
    return detrazione(ctx, altriDati, mensilita, daBustaAggiuntiva, false);
}

int fnCausaleDetrazioneRateoPartTime(CalcoloBustaContext* ctx, const char* altriDati, int mensilita,
                                     int daBustaAggiuntiva) {
    return detrazione(ctx, altriDati, mensilita, daBustaAggiuntiva, true);
}

// Sums the accruals of one pay over the payslips read from month 1 of the same year, split by
// kind. Either output may be null when the caller needs only the other; with nothing read, the
// outputs receive zero.
void sbSommaCampoAltriDatiBustePrecedenti(const char* busta, char* tempoPieno, char* partTime,
                                          int indice) {
    Totali t{Dec{}, Dec{}, indice};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        pds::intero(busta, bu::BU_MESE), byteDi(busta, bu::BU_GENERE),
        pds::intero(busta, bu::BU_NUMERO), -1, sommaAltriDati, &t);
    if (tempoPieno != nullptr) scrivi(tempoPieno, t.tempoPieno);
    if (partTime != nullptr) scrivi(partTime, t.partTime);
}

int sbPulisciCausaliDetrazioneRatei(CalcoloBustaContext* ctx, const int esiti[8]) {
    pulisci(ctx, esiti, false);
    return 0;
}

int sbCausaliDetrazioneRatei(CalcoloBustaContext* ctx, const char* altriDati) {
    // All eight outcomes start at 0, so a pay that neither pass below reaches is cleaned up.
    int esiti[8] = {};
    perRigheMensilita(ctx, esiti, [&](int mensilita, bool partTime) {
        return detrazione(ctx, altriDati, mensilita, 0, partTime);
    });
    const char* busta = ctx->recordBusta;
    const char genere = byteDi(busta, bu::BU_GENERE);
    if (genere == 'B' || (genere == 'A' && byteDi(busta, bu::BU_SOTTOGENERE) == 'N')) {
        // Must come before the loop, which reads the kinds of additional payslip from the context.
        fnTipiBusteAggiuntiveMese(ctx);
        static constexpr char LETTERE[4] = {'T', 'Q', 'D', 'S'};
        for (int k = 0; k < 4; ++k) {
            // The letters follow the order of the pays, T for the 13th up to S for the 16th. On a
            // match both kinds are calculated anew, and their outcomes replace those of the row
            // pass.
            if (ctx->mensilita.bustaAggiuntiva[k] != LETTERE[k]) continue;
            esiti[2 * k] = fnCausaleDetrazioneRateoFullTime(ctx, altriDati, k + 13, 1);
            esiti[2 * k + 1] = fnCausaleDetrazioneRateoPartTime(ctx, altriDati, k + 13, 1);
        }
    }
    return sbPulisciCausaliDetrazioneRatei(ctx, esiti);
}

int fnCausaleRateiAnticipatiFullTime(CalcoloBustaContext* ctx, int mensilita) {
    return anticipo(ctx, mensilita, false);
}

int fnCausaleRateiAnticipatiPartTime(CalcoloBustaContext* ctx, int mensilita) {
    return anticipo(ctx, mensilita, true);
}

void sbPulisciCausaliRateiAnticipati(CalcoloBustaContext* ctx, const int esiti[8]) {
    pulisci(ctx, esiti, true);
}

void sbCausaliRateiAnticipati(CalcoloBustaContext* ctx) {
    int esiti[8] = {};
    perRigheMensilita(ctx, esiti, [&](int mensilita, bool partTime) {
        return anticipo(ctx, mensilita, partTime);
    });
    sbPulisciCausaliRateiAnticipati(ctx, esiti);
}

void sbAvvisoDetrazioniNumerica(CalcoloBustaContext* ctx) {
    char interruttore = ' ';
    // The warning makes sense only when the INPS table was read and its switch is off; with 'S'
    // the sheet's amounts are asked for.
    if (fnInterruttoreDetrazioneTabellaInps(ctx, &interruttore) != 1 || interruttore == 'S') return;
    char scheda[DIMENSIONE_RECORD] = {};
    const char* a = ctx->anagraficaDipendente;
    if (labor::files::fnLAVAccessoAltriDatiDipendentiW32(scheda, pds::intero(a, di::DIP_ANNO),
                                                         pds::intero(a, di::DIP_NUMERO), 1, 1) != 0)
        return;
    bool marcata[4] = {false, false, false, false};
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n)
        for (int k = 0; k < 4; ++k)
            if (personalizzazione(riga(ctx, n), VOCI[k].fonte) &&
                (!pds::dec(scheda, dd::DD_DETRAZIONE_PART_TIME, k).zero() ||
                 !pds::dec(scheda, dd::DD_DETRAZIONE_TEMPO_PIENO, k).zero()))
                marcata[k] = true;
    static constexpr const char* UNA[4] = {
        "della tredicesima mensilit\xe0"
        " erogata",
        "della quattordicesima mensilit\xe0"
        " erogata",
        "della quindicesima mensilit\xe0"
        " erogata",
        "della sedicesima mensilit\xe0"
        " erogata"};
    // A single marked pay is named in the message, while two or more share the general wording:
    // the 13th and 14th together give "delle mensilità aggiuntive erogate".
    int quante = 0, ultima = -1;
    for (int k = 0; k < 4; ++k)
        if (marcata[k]) {
            ++quante;
            ultima = k;
        }
    if (quante == 0) return;
    const char* quali = quante == 1 ? UNA[ultima]
                                    : "delle mensilit\xe0"
                                      " aggiuntive erogate";
    char testo[512];
    std::snprintf(
        testo, sizeof testo,
        "Sulla scheda numerica sono presenti importi \"In detrazione\" %s in busta, se si "
        "vuole tenerne conto occorre selezionare la casella \"Mensilit\xe0"
        " aggiuntive in "
        "detrazione\" posta all'interno della tabella indennit\xe0"
        " c/INPS associata al "
        "dipendente.",
        quali);
    fnMessaggioBusta(7, 11, 0, 12, testo);
}

}  // namespace kal::payslip
