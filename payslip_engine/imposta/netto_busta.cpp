/*
 * Works out the net of the payslip: from the gross total it takes off contributions, taxes, funds
 * and withholding rows, lets the tax adjustment step in, then settles recoveries, loans, rounding
 * and a negative result. sbCalcolaCausaliRitenuteAddizionali drives the sequence and the other
 * routines are its steps or the tests it relies on. They pass amounts to each other through the
 * record at ctx->recordBusta and through ctx->netto, writing a field and reading it back later, so
 * the order of the calls is part of the result. BU_NETTO_LIRE holds the net in the working
 * currency, lire or euro, until sbNettoLireEuro fills both currency fields. A negative net is
 * normally turned into a debit in BU_CREDITO_DA_RESTITUIRE.
 */
#include "payslip_engine/imposta/netto_busta.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/imposta/quote_anno_precedente.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"

#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/causali_formula.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/conversioni_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/imponibile_inail.hpp"
#include "payslip_engine/imposta/assistenza_fiscale.hpp"
#include "payslip_engine/imposta/imponibile_annuo_conguaglio.hpp"
#include "payslip_engine/imposta/prestiti_busta.hpp"
#include "payslip_engine/imposta/totali_busta.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/enbilbus.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/labor/enti_bilaterali.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace en = pds::enbilbus;
namespace nu = pds::numerica;
namespace rb = pds::rbuste;
namespace rcb = pds::riga_causale_busta;
namespace sb = pds::sbuste;
namespace tb = pds::tabae;
using valori::arrotonda;
using valori::perc;

// The index i picks the occurrence of a repeated field, counted from 0; single fields leave it at
// 0.
Dec val(const char* r, const pds::Campo& c, int i = 0) {
    return pds::dec(r, c, i);
}
void put(char* r, const pds::Campo& c, Dec v, int i = 0) {
    pds::setDec(r, c, v, i);
}
char byte(const char* r, const pds::Campo& c) {
    return pds::lettera(r, c);
}

// The employee's payslip kinds as the close tells them apart.
struct Genere {
    char genere;
    char lettera;
    bool conguaglio;  // 'C' at 109: the payslip carries the tax adjustment
    bool cessazione;  // 'S' at 1920
    bool secondaria;  // not the main base payslip
    char stato;       // 218
};
// Takes a snapshot of the record. sbConguaglioFiscaleBusta may blank BU_CONGUAGLIO_FISCALE later,
// and its caller goes on testing the flag as it stood before; reading the record again there would
// change which branch runs.
Genere genereDi(const char* busta) {
    return {byte(busta, bu::BU_GENERE),
            byte(busta, bu::BU_SOTTOGENERE),
            byte(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C',
            byte(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S',
            fnIsBustaSecondaria(busta) != 0,
            byte(busta, bu::BU_STATO_RAPPORTO)};
}

bool inizia(const char* r, std::string_view testo) {
    return valori::personalizzazione(r, testo);
}

// The fixed rate of 1936.27 lire to the euro. daScalato takes the value with five decimals, so
// 193627000 stands for 1936.27, just as 50000 in fnArrotondaNetto stands for 0.5.
Dec cambioLire() {
    return Dec::daScalato(193627000);
}

// The withholding personalisations a tax-adjustment payslip leaves out of the net: the
// adjustment itself settles them.
constexpr std::string_view ESCLUSE_CONGUAGLIO[] = {"IRPSOS", "REGSOS", "COMSOS", "INPSOS", "UDATT",
                                                   "RIMDTL", "BONIRP", "CUNIRP", "DETRAP", "CUNRAP",
                                                   "CUNIAP", "DETRES", "CUNRAT", "BIRPAP"};
// The withholding rows whose amount the net takes as it stands.
constexpr std::string_view VERSATE[] = {"IRPVER", "IRPVEC", "ADDREG", "IMPVER", "IMPVEC",
                                        "IMPLAQ", "IMPAQC", "CEDVER", "CEDVEC"};

bool unaDi(const char* r, std::span<const std::string_view> elenco) {
    for (std::string_view e : elenco)
        if (inizia(r, e)) return true;
    return false;
}

// The employee's bilateral-body withholdings of the payslip.
int sommaEnte(char* riga, void* dati) {
    *static_cast<Dec*>(dati) += val(riga, en::EN_TOTALE_DIPENDENTE);
    // The visit has to go on after each row, otherwise only the first body's withholding would
    // reach the total.
    return labor::bilaterali::VISITA_PROSEGUI;
}
// The search key is copied from the payslip itself, so only rows of this employee, month, kind and
// number are summed. The visitor adds into the local total through its address; when no row is
// visited the result stays zero.
Dec ritenuteEntiBilaterali(const CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    labor::bilaterali::StrutturaENBILBUS s;
    labor::bilaterali::sbInizializzaStrutturaENBILBUS_W32(&s);
    s.TipoRecord = byte(busta, bu::BU_TIPO);
    s.Anno = pds::intero(busta, bu::BU_ANNO);
    s.Dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    s.Mese = pds::intero(busta, bu::BU_MESE);
    s.Genere = byte(busta, bu::BU_GENERE);
    s.Numero = pds::intero(busta, bu::BU_NUMERO);
    s.Ditta = std::atoi(ctx->codiceDittaTesto);
    Dec totale;
    labor::bilaterali::fnLetturaArchivioENBILBUS_W32(&s, sommaEnte, &totale);
    return totale;
}

// A negative net that is carried to the next payslip as its debit (1069).
void riportaNegativo(CalcoloBustaContext* ctx, Dec debito) {
    char* busta = ctx->recordBusta;
    // This overwrites the debit field, so callers first check that no recovery is in progress:
    // sbRecuperoNettoNegativo may already have written its own figure there.
    put(busta, bu::BU_CREDITO_DA_RESTITUIRE, debito);
    // The debit is read back before the cessation residue is added below, so BU_IMPORTO_FNETTO
    // drops by the plain debit only. With a debit of 100 and a residue of 20 it falls by 100,
    // while the debit field ends at 120. Swapping the two steps would change it by 120.
    if (ctx->netto.recuperoFisso != 0)
        put(busta, bu::BU_IMPORTO_FNETTO,
            val(busta, bu::BU_IMPORTO_FNETTO) - val(busta, bu::BU_CREDITO_DA_RESTITUIRE));
    if (genereDi(busta).cessazione)
        put(busta, bu::BU_CREDITO_DA_RESTITUIRE,
            val(busta, bu::BU_CREDITO_DA_RESTITUIRE) +
                valori::leggi(ctx->netto.residuoConguaglioCessazione));
}

// True while a negative net of an earlier payslip is still being recovered. The callers then leave
// a negative net where it is instead of opening a new debit with riportaNegativo.
bool recuperoInCorso(const CalcoloBustaContext* ctx) {
    return !valori::leggi(ctx->netto.nettoNegativoPrecedente).zero();
}

// Step 1 of the split: the rows of the case's letter, less the amounts their classes mark.
Dec totaleRigheQuota(CalcoloBustaContext* ctx, char lettera) {
    const char* busta = ctx->recordBusta;
    Dec totale;
    // One mark for each class that has an amount of its own on the payslip. The amount belongs to
    // the class and not to the row, so it is subtracted once however many rows carry the class:
    // two rows of class 2 at 100 and 50 with BU_IMPONIBILE_RIDOTTO at 30 give 150 - 30 = 120.
    bool segnati[4] = {false, false, false, false};
    // Rows are filled from position 0 without gaps; the first one with code 0 ends the list. The
    // other loops over the rows rely on the same rule.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (byte(r, rcb::RCB_TIPO) != 'C') continue;
        const char classe = byte(r, rcb::RCB_CODICE_PREVIDENZIALE);
        if (classe == '0' || classe == '7' || byte(r, rcb::RCB_PARTE_RIPARTO) != lettera) continue;
        totale += valori::importo(r);
        if (classe == '2') segnati[0] = true;
        if (classe == '3') segnati[1] = true;
        if (classe == '4') segnati[2] = true;
        if (classe == '8') segnati[3] = true;
    }
    // Same order as the marks above: classes 2, 3, 4 and 8. The two lists must be changed
    // together.
    const pds::Campo* campi[4] = {&bu::BU_IMPONIBILE_RIDOTTO, &bu::BU_LIMITE_QUOTA,
                                  &bu::BU_ESENTE_PREVIDENZIALE_4,
                                  &bu::BU_ESENTE_LIMITE_PREVIDENZIALE};
    for (int k = 0; k < 4; ++k)
        if (segnati[k]) totale -= val(busta, *campi[k]);
    return totale;
}

// Step 2 of the split.
void dividiQuote(char* busta, Dec totale, const pds::Campo& parte, const pds::Campo& altra) {
    const Dec differenza = val(busta, bu::BU_IMPONIBILE_PREVIDENZIALE) - totale;
    if (differenza.segno() < 0) {
        put(busta, parte, fnArrotondaNetto(val(busta, bu::BU_IMPONIBILE_CONTRIBUTI), 12));
    } else {
        // Mode 12 has no case of its own in fnArrotondaNetto and takes its default rounding, which
        // does not depend on the currency unit.
        put(busta, parte, fnArrotondaNetto(totale, 12));
        put(busta, altra, fnArrotondaNetto(differenza, 12));
    }
}

}  // namespace

// The steps of the close that later work of the payroll builds: each stops the payslip by its
// name.
// The February 2009 item RECDEC: a percentage, as the item defines it, of the amount the
// employee's numeric sheet of 2008 holds at 497; a row entered by hand stays. 0.
int sbValorizzaRecdec2009(CalcoloBustaContext* ctx, char* busta) {
    if (fnPeriodoRecdec2009(busta) == 0) return 0;
    // The search for a locked row comes before anything is inserted, so an amount typed by hand is
    // neither replaced nor doubled by a second row.
    for (int k = 0; k < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, k) != 0; ++k)
        if (valori::personalizzazione(riga(ctx, k), "RECDEC") && valori::bloccata(riga(ctx, k)))
            return 0;
    std::vector<char> numerica(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            numerica.data(), 2008, pds::intero(busta, bu::BU_DIPENDENTE), 1, 1) != 0)
        return 0;
    const Dec base = val(numerica.data(), nu::NU_IMPORTO_RECDEC);
    int n = -1;
    // The zero test stands first so that the insertion is not even tried without a base, and no
    // empty RECDEC row is left on the payslip.
    if (base.zero() || fnInserisciCausalePersonalizzazione(ctx, "RECDEC", &n, 6) != 1 || n < 0)
        return 0;
    std::vector<char> definizione(4096, '\0');
    Dec percentuale;
    if (fnLeggiCausalePersonalizzazione("RECDEC", definizione.data()) == 1)
        percentuale = val(definizione.data(), ca::CA_PERCENTUALE_PROPOSTA);
    char* r = ctx->righeCausali[n];
    put(r, rcb::RCB_IMPORTO_UNITARIO, base);
    put(r, rcb::RCB_PERCENTUALE, percentuale);
    // An item without a percentage, or whose definition could not be read, takes the whole base as
    // its amount.
    Dec importo = percentuale.zero() ? base : valori::perc(base, percentuale);
    importo = valori::arrotonda(importo, 0);
    // The amount is stored with its sign, since the net adds row amounts as they are.
    put(r, rcb::RCB_IMPORTO, pds::lettera(r, rcb::RCB_SEGNO) == '-' ? -importo : importo);
    return 0;
}

// Rounds to the unit of the working currency, 1 euro or 1000 lire: mode 1 to the nearest, 2 up, 3
// down, 4 up to the half unit. In euro 1234.30 becomes 1234, 1235, 1234 and 1234.50. Other modes
// take the common rounding.
Dec fnArrotondaNetto(Dec importo, int modo) {
    const bool euro = valoriModulo().flagValuta != 0;
    const Dec unita = euro ? Dec::daIntero(1) : Dec::daIntero(1000);
    using M = core::ModoArrotondamento;
    switch (modo) {
        case 1:
            return importo.arrotondatoA(unita, M::Vicino);
        case 2:
            return importo.arrotondatoA(unita, M::Eccesso);
        case 3:
            return importo.arrotondatoA(unita, M::Difetto);
        case 4:
            return importo.arrotondatoA(euro ? Dec::daScalato(50000) : Dec::daIntero(500),
                                        M::Eccesso);
        default:
            return arrotonda(importo, 0);
    }
}

// Splits the contribution base between the A and C fields, then lets later rules replace the
// result: the building fund, next the cooperative case or, failing that, the special fund amount.
// Each rule zeroes both fields before writing, so the last one that applies decides alone.
void sbRipartisciImponibileQuoteAC(CalcoloBustaContext* ctx, const char* anagrafica) {
    char* busta = ctx->recordBusta;
    const Genere g = genereDi(busta);
    if (val(busta, bu::BU_TOTALE_LORDO).segno() > 0 && (g.genere == 'B' || g.genere == 'A')) {
        // Kind B, or kind A with letter N, counts the rows of part A and leaves the rest to C; the
        // other payslips of kind A do the reverse.
        const bool casoA = g.genere == 'B' || g.lettera == 'N';
        const char lettera = casoA ? 'A' : 'C';
        const pds::Campo& parte = casoA ? bu::BU_BASE_SGRAVIO_A : bu::BU_BASE_SGRAVIO_C;
        const pds::Campo& altra = casoA ? bu::BU_BASE_SGRAVIO_C : bu::BU_BASE_SGRAVIO_A;
        put(busta, bu::BU_BASE_SGRAVIO_C, Dec{});
        put(busta, bu::BU_BASE_SGRAVIO_A, Dec{});
        dividiQuote(busta, totaleRigheQuota(ctx, lettera), parte, altra);
        if (pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) != 0) {
            // The building workers' fund share of its own base joins the rows of the case.
            const Dec prima = valori::leggi(ctx->valutazione.cassaEdileAliquote[0]);
            const Dec seconda = valori::leggi(ctx->valutazione.cassaEdileAliquote[1]);
            // Case A uses the second rate alone and case C the difference between the two. With
            // rates of 14 and 5, case A takes 5 and case C takes 9, so that together they make up
            // the first rate.
            const Dec aliquota = casoA ? seconda : prima - seconda;
            put(busta, bu::BU_BASE_SGRAVIO_C, Dec{});
            put(busta, bu::BU_BASE_SGRAVIO_A, Dec{});
            dividiQuote(busta,
                        totaleRigheQuota(ctx, lettera) +
                            perc(val(busta, bu::BU_IMPONIBILE_GRATIFICA_CE), aliquota),
                        parte, altra);
        }
        if (byte(anagrafica, dip::DIP_TIPO_DIPENDENTE) == 'D' &&
            byte(anagrafica, dip::DIP_REGIME_COOPERATIVA) == 'S') {
            put(busta, bu::BU_BASE_SGRAVIO_C, Dec{});
            put(busta, bu::BU_BASE_SGRAVIO_A, Dec{});
            const Dec a = val(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
            const Dec b = val(busta, bu::BU_IMPONIBILE_MASSIMALE);
            // The whole base goes to the opposite field, taking the larger of the two bases, and
            // the case's own field stays at zero.
            put(busta, altra, fnArrotondaNetto(a < b ? b : a, 12));
        } else if (valori::leggi(ctx->netto.importoSpecialeFondo).segno() > 0) {
            put(busta, bu::BU_BASE_SGRAVIO_C, Dec{});
            put(busta, bu::BU_BASE_SGRAVIO_A, Dec{});
            put(busta, altra, fnArrotondaNetto(val(busta, bu::BU_IMPONIBILE_CONTRIBUTI), 12));
        }
    }
    // From here on the kind no longer matters: with a positive gross, kinds other than A and B
    // also get BU_MINIMALE_1209, using whatever BU_BASE_SGRAVIO_A already holds. Without a
    // positive gross the fields keep their values.
    if (val(busta, bu::BU_TOTALE_LORDO).segno() <= 0) return;
    put(busta, bu::BU_MINIMALE_1209,
        arrotonda(val(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO) -
                      val(busta, bu::BU_BASE_SGRAVIO_A),
                  0));
}

// Settles the RECOM rows against the net. Their total was kept out of the net by the caller and
// carries a minus sign when it recovers money, so sbCalcolaCausaliRitenuteAddizionali must have
// stored it in totaleCausaliRecom first.
void sbRecuperoNettoNegativo(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    Dec recom = valori::leggi(ctx->netto.totaleCausaliRecom);
    const bool rigaRecom = fnTrovaRigaPersonalizzazione(ctx, "RECOM") >= 0;
    const Dec netto = val(busta, bu::BU_NETTO_LIRE);
    if (netto.segno() <= 0) {
        // Nothing can be recovered from a net of zero or less, so the shortfall and the RECOM
        // total both become debit: a net of -100 and a total of -300 leave a debit of 400. This
        // applies even without a RECOM row, whose total is then zero.
        put(busta, bu::BU_CREDITO_DA_RESTITUIRE, -(netto + recom));
        put(busta, bu::BU_NETTO_LIRE, Dec{});
        put(busta, bu::BU_IMPORTO_FNETTO, -recom);
        if (genereDi(busta).cessazione)
            put(busta, bu::BU_CREDITO_DA_RESTITUIRE,
                val(busta, bu::BU_CREDITO_DA_RESTITUIRE) +
                    valori::leggi(ctx->netto.residuoConguaglioCessazione));
        return;
    }
    recom = -recom;
    const Dec resto = netto - recom;
    if (!rigaRecom) return;
    // The net covers only part of the recovery. A net of 200 against 300 is used up whole: 200
    // goes to BU_IMPORTO_FNETTO, 100 stays as debit and the net becomes zero.
    if (resto.segno() < 0) {
        put(busta, bu::BU_CREDITO_DA_RESTITUIRE, -resto);
        put(busta, bu::BU_IMPORTO_FNETTO, netto);
        put(busta, bu::BU_NETTO_LIRE, Dec{});
    } else {
        // The recovery is covered in full. With a net of 1000, a RECOM total of -300 and an
        // earlier negative net of 500, 300 is recovered, 200 remains as debit and 700 is paid.
        put(busta, bu::BU_IMPORTO_FNETTO, recom);
        put(busta, bu::BU_CREDITO_DA_RESTITUIRE,
            valori::leggi(ctx->netto.nettoNegativoPrecedente) - recom);
        put(busta, bu::BU_NETTO_LIRE, resto);
    }
}

// Fills both currency fields, and has to be the last step on the net. When working in euro,
// BU_NETTO_LIRE comes in holding euro and goes out holding lire, so a second call would take lire
// for euro.
void sbNettoLireEuro(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    char cambio[7];
    cambioLire().salva(cambio, 7);
    if (valoriModulo().flagValuta == 0) {
        fnConvertiImportoLireEuro(pds::posto(busta, bu::BU_NETTO_LIRE),
                                  pds::posto(busta, bu::BU_NETTO_EURO), 7, cambio, 7, 'E', 'M',
                                  nullptr);
        return;
    }
    // The euro amount must be copied before the conversion, which overwrites the field it comes
    // from. A net of 1000 euro corresponds to 1936270 lire.
    put(busta, bu::BU_NETTO_EURO, val(busta, bu::BU_NETTO_LIRE));
    fnConvertiImportoLireEuro(pds::posto(busta, bu::BU_NETTO_EURO),
                              pds::posto(busta, bu::BU_NETTO_LIRE), 7, cambio, 7, 'L', 'M',
                              nullptr);
}

void sbArrotondaNettoBusta(CalcoloBustaContext* ctx, int tipo) {
    char* busta = ctx->recordBusta;
    // Cleared first because the early return for a negative net would otherwise leave the rounding
    // of a previous calculation on the record.
    put(busta, bu::BU_ARROTONDAMENTO_NETTO, Dec{});
    put(busta, bu::BU_ARROTONDAMENTO_RIPRESO, Dec{});
    put(busta, bu::BU_STORNO_ARROTONDAMENTO, Dec{});
    const Dec netto = val(busta, bu::BU_NETTO_LIRE);
    if (netto.segno() < 0 && !recuperoInCorso(ctx)) {
        put(busta, bu::BU_NETTO_LIRE, Dec{});
        put(busta, bu::BU_NETTO_EURO, Dec{});
        // The regional and municipal surcharges still to be withheld join the debit, as there is
        // no net to take them from: a net of -100 with surcharges of 10 and 5 carries 115.
        riportaNegativo(ctx, -netto + val(busta, bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE) +
                                 val(busta, bu::BU_ADDIZIONALE_COMUNALE_DA_TRATTENERE));
        return;
    }
    const Dec precedente = valori::leggi(ctx->netto.arrotondamentoPrecedente);
    put(busta, bu::BU_ARROTONDAMENTO_RIPRESO, precedente);
    // The rounding given on the previous payslip is taken back before a new one is worked out, so
    // roundings do not pile up from month to month. At cessation no new rounding is applied, since
    // nothing later would take it back.
    const Dec senzaPrecedente = netto - precedente;
    if (genereDi(busta).cessazione) {
        put(busta, bu::BU_NETTO_LIRE, senzaPrecedente);
    } else {
        // Translates the company's choice into the modes of fnArrotondaNetto: 1 is up, 2 down, 3
        // to the nearest, and anything else up to the half unit. Entry 0 only keeps the positions
        // aligned.
        constexpr int MODI[] = {0, 2, 3, 1, 4};
        const Dec arrotondato =
            fnArrotondaNetto(senzaPrecedente, MODI[tipo >= 1 && tipo <= 4 ? tipo : 4]);
        // The rounding is measured from the amount at its normal precision, cents in euro and
        // whole lire otherwise. For 1234.56 euro rounded up, the net is 1235,
        // BU_ARROTONDAMENTO_NETTO is 0.44 and the reversal written at the end is -0.44.
        const Dec prima = senzaPrecedente.arrotondato(valoriModulo().flagValuta != 0 ? 2 : 0);
        put(busta, bu::BU_ARROTONDAMENTO_NETTO, arrotondato - prima);
        put(busta, bu::BU_NETTO_LIRE, arrotondato);
    }
    const Dec finale = val(busta, bu::BU_NETTO_LIRE);
    // Taking back the earlier rounding can push a small net below zero even though the first test
    // passed: at cessation, 0.30 less 0.50 leaves -0.20, which is carried as a debit of 0.20.
    // During a recovery the negative net stays and only the euro field is cleared.
    if (finale.segno() < 0) {
        if (!recuperoInCorso(ctx)) {
            put(busta, bu::BU_NETTO_LIRE, Dec{});
            riportaNegativo(ctx, -finale);
        }
        put(busta, bu::BU_NETTO_EURO, Dec{});
    } else {
        sbNettoLireEuro(ctx);
    }
    const Dec arrotondamento = val(busta, bu::BU_ARROTONDAMENTO_NETTO);
    if (!arrotondamento.zero()) put(busta, bu::BU_STORNO_ARROTONDAMENTO, -arrotondamento);
}

// Only kind B with number 0 qualifies, so other payslips of the same month do not get the item
// again.
int fnPeriodoRecdec2009(const char* busta) {
    return pds::intero(busta, bu::BU_ANNO) == 2009 && pds::intero(busta, bu::BU_MESE) == 2 &&
                   byte(busta, bu::BU_GENERE) == 'B' && pds::intero(busta, bu::BU_NUMERO) == 0
               ? 1
               : 0;
}

// The months that qualify are September to December 2010, April 2011, July to December 2012,
// October to December of 2013 and 2014, and January to March 2016. The year 2012 is covered by two
// tests, which meet between September and October.
int fnPeriodoQuoteResgra(const char* busta) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if ((anno == 2010 && mese >= 9) || (anno == 2011 && mese == 4)) return 1;
    if (anno == 2012 && mese >= 7 && mese <= 9) return 1;
    if (anno >= 2012 && anno <= 2014 && mese >= 10) return 1;
    return anno == 2016 && mese <= 3 ? 1 : 0;
}

// Returns the position, from 0, of the first slot of the sector's table whose remapped code is
// 0003. No sector, no table row and no matching slot all give -1.
int fnPosizioneEnte0003Tabae(const char* busta) {
    const int settore = pds::intero(busta, bu::BU_SETTORE);
    if (settore == 0) return -1;
    char record[DIMENSIONE_RECORD];
    if (fnLeggiTabellaBusta(settore, 0, 'A', "/usr/pag/base/tabae", record, 0) != 1) return -1;
    for (int k = 0; k < tb::TB_CODICE_ENTE_MAPPATO.ripetizioni; ++k) {
        char codice[4];
        labor::svc5::fnRimappaCodiceEnteW32(pds::posto(record, tb::TB_CODICE_ENTE_MAPPATO, k),
                                            codice);
        // The buffer holds four characters with no terminator, so the comparison has to state its
        // length.
        if (std::string_view(codice, sizeof codice) == "0003") return k;
    }
    return -1;
}

// Decides whether the payslip goes through the tax adjustment. It returns -1 when a step fails, 0
// when the caller must complete the net itself, and 1 when the caller must stop after its totals,
// without its own recovery, loans, rounding and currency steps.
int sbConguaglioFiscaleBusta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste) {
    char* busta = ctx->recordBusta;
    char* nuovo = ctx->datiNuovoConguaglio;
    const Genere g = genereDi(busta);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int meseConguaglio = pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
    const bool inizioAnno = (mese == 1 || mese == 2) && mese == meseConguaglio;
    const bool baseConguaglio = g.genere == 'B' && g.conguaglio;
    const int tipo = ctx->tipoConguaglio;
    const bool tipoSempre = tipo == 1 || tipo == 4 || tipo == 5;

    // Both helpers answer true outside their periods, so false means only that the step ran and
    // failed.
    auto recdec = [&] {
        if (fnPeriodoRecdec2009(busta) == 0) return true;
        return sbValorizzaRecdec2009(ctx, busta) == 0;
    };
    auto resgra = [&] {
        if (fnPeriodoQuoteResgra(busta) == 0) return true;
        return sbQuoteAnnoPrecedenteSenzaResgra(ctx, busta, altriDati) == 0;
    };

    // The caller has just written these two figures, so this reset works only because it runs
    // after them.
    if (baseConguaglio && g.stato == '2' && pds::intero(busta, bu::BU_NUMERO) != 0) {
        put(nuovo, ab::AB_NC_IMPOSTA_NETTA, Dec{});
        put(nuovo, ab::AB_NC_NETTO, Dec{});
    }
    const bool aggiuntivaDicembre = g.genere == 'A' && g.conguaglio && mese == 12;
    // The ordinary payslip leaves here, before the flags in ctx->netto are touched. Those that go
    // on are adjustment payslips of kind B, December ones of kind A, and any payslip when the
    // adjustment type is 1, 4 or 5.
    if (!baseConguaglio && !aggiuntivaDicembre && !tipoSempre) {
        if (!recdec()) return -1;
        put(nuovo, ab::AB_NC_IMPONIBILE_SOSTITUTIVA_LIMITE, Dec{});
        put(nuovo, ab::AB_NC_IMPONIBILE_SOSTITUTIVA_CONGUAGLIO, Dec{});
        put(nuovo, ab::AB_NC_IMPOSTA_SOSTITUTIVA_CONGUAGLIO, Dec{});
        return resgra() ? 0 : -1;
    }
    // A company that gives no adjustment month is treated as adjusting in December.
    if (meseConguaglio == mese || (meseConguaglio == 0 && mese == 12)) {
        ctx->netto.conguaglioFineAnnoAttivo = byte(busta, bu::BU_NON_ATTIVO) == 'S' ? 0 : 1;
        ctx->netto.conguaglioCessazioneAttivo = 0;
    }
    // Must follow the test on the month: for a cessation that falls in the adjustment month both
    // apply, and the cessation has to win.
    if (g.cessazione) {
        ctx->netto.conguaglioFineAnnoAttivo = 0;
        ctx->netto.conguaglioCessazioneAttivo = 1;
    }
    if (byte(ctx->anagraficaDipendente, dip::DIP_DETRAZIONI) == 'S') return 0;
    if (byte(busta, bu::BU_NON_ATTIVO) == 'S' || (g.stato == '5' && g.secondaria)) {
        // The adjustment is dropped by blanking the flag on the record, yet the routine still goes
        // on to return 1, as it does after a real adjustment.
        pds::setLettera(busta, bu::BU_CONGUAGLIO_FISCALE, ' ');
    } else {
        if (sbImponibileAnnuoConguaglio(ctx, altriDati, datiSBuste) != 0) return -1;
    }
    if ((g.cessazione || inizioAnno) && !recdec()) return -1;
    return resgra() ? 1 : -1;
}

// Builds the net in layers: gross and contributions, funds, taxes, then the rows, and only after
// that adjustment, recovery, loans and rounding. Returns 1 when the adjustment fails and 0
// otherwise.
int sbCalcolaCausaliRitenuteAddizionali(CalcoloBustaContext* ctx, char* altriDati,
                                        char* datiSBuste) {
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const int tipo = ctx->tipoConguaglio;
    // A payslip without its S record has withheld nothing on other indemnities.
    const Dec ritenutaAltreIndennita =
        datiSBuste != nullptr ? val(datiSBuste, sb::SB_RITENUTA_ALTRE_INDENNITA_TFR) : Dec{};

    sbRipartisciImponibileQuoteAC(ctx, anagrafica);
    sbCalcolaImponibilePrevidenziale(ctx);
    const Genere g = genereDi(busta);
    const Dec totale = val(busta, bu::BU_TOTALE_LORDO);
    const bool positivo = totale.segno() > 0;
    const Dec retfig = valori::leggi(ctx->valutazione.importoRetfig);

    Dec netto;
    if (positivo) {
        netto = totale - val(busta, bu::BU_RITENUTE_INPS);
        for (int k = 0; k < 8; ++k)
            netto -= val(altriDati, ab::AB_QUOTA_DIPENDENTE_FONDO_DIRIGENTI, k);
        for (int k = 0; k < 10; ++k)
            netto -= val(altriDati, ab::AB_CONTRIBUTI_ENTI_1, k);
    } else {
        // Without a positive gross the total enters only in these cases; on other adjustment
        // payslips the net starts from BU_IMPORTO_CIG alone.
        const bool conTotale = (g.stato == '5' && g.secondaria) ||
                               (g.genere == 'A' && g.lettera != 'N') || !g.conguaglio;
        netto =
            conTotale ? totale + val(busta, bu::BU_IMPORTO_CIG) : val(busta, bu::BU_IMPORTO_CIG);
        netto += val(busta, bu::BU_TOTALE_TIPO_2) + val(busta, bu::BU_IMPORTO_CIG_2) +
                 val(busta, bu::BU_TOTALE_TIPO_1) - val(busta, bu::BU_RITENUTE_INPS);
        if (!retfig.zero()) netto -= val(busta, bu::BU_RITENUTE_CE_DIPENDENTE);
        // Taxes come off here only when the gross is exactly zero; a positive gross has them taken
        // further down and a negative one not at all. With a gross of 0, BU_IMPORTO_CIG at 500,
        // INPS at 30 and tax due at 40, the net is 430.
        if (totale.zero())
            netto = netto - val(busta, bu::BU_IMPOSTA_DOVUTA) -
                    val(busta, bu::BU_IMPOSTA_SEPARATA) - ritenutaAltreIndennita -
                    val(busta, bu::BU_IMPOSTA_ULTERIORE) -
                    val(altriDati, ab::AB_IMPOSTA_SOSTITUTIVA_PRODUTTIVITA);
    }
    const bool fondoSempre = byte(anagrafica, dip::DIP_DETRAZIONI) == 'S' ||
                             byte(busta, bu::BU_NON_ATTIVO) == 'S' || g.stato == '5' ||
                             (!g.conguaglio && (tipo == 0 || tipo == 2));
    if (fondoSempre || (positivo && g.conguaglio && tipo == 2))
        netto = netto - val(busta, bu::BU_FP_RETRIBUZIONE_CONVENZIONALE) -
                val(busta, bu::BU_FP_RETRIBUZIONE_UTILE_TFR);
    netto -= ritenuteEntiBilaterali(ctx) +
             val(ctx->datiNuovoConguaglio, ab::AB_ULTERIORE_ASSISTENZA) +
             val(busta, bu::BU_FONDO_DIPENDENTE);
    if (ctx->recordRBuste != nullptr)
        for (int k = 0; k < rb::RB_RITENUTE_NETTO.ripetizioni; ++k)
            netto -= val(ctx->recordRBuste, rb::RB_RITENUTE_NETTO, k);
    if (positivo) {
        Dec imposta =
            val(busta, bu::BU_IMPOSTA_DOVUTA) - val(busta, bu::BU_RITENUTA_ALIQUOTA_SCAGLIONE);
        // The deduction can cancel the tax but not turn it into a credit: 250 less 300 gives 0.
        // The reduced tax is written back because the adjustment data further down copy it from
        // the record, so this must run once on a freshly computed tax.
        if (imposta.segno() < 0) imposta = Dec{};
        put(busta, bu::BU_IMPOSTA_DOVUTA, imposta);
        netto = netto - imposta - val(busta, bu::BU_IMPOSTA_ULTERIORE) - ritenutaAltreIndennita -
                val(altriDati, ab::AB_IMPOSTA_SOSTITUTIVA_PRODUTTIVITA) -
                val(busta, bu::BU_ACCANTONAMENTI_CE) - val(busta, bu::BU_IMPOSTA_SEPARATA) -
                val(busta, bu::BU_RITENUTE_CE_DIPENDENTE) - val(altriDati, ab::AB_RITENUTA_1998) -
                val(altriDati, ab::AB_RITENUTA_2005);
        netto += val(busta, bu::BU_IMPORTO_CIG) + val(busta, bu::BU_IMPORTO_CIG_2) +
                 val(busta, bu::BU_TOTALE_TIPO_2) + val(busta, bu::BU_TOTALE_TIPO_1);
    }

    // The rows: withholdings into the net, items valued on the total.
    Dec recom;
    const bool cessazioneInAnno = g.conguaglio && pds::data(busta, bu::BU_DATA_CESSAZIONE) != 0 &&
                                  fnDataInAnnoMese(pds::posto(busta, bu::BU_DATA_CESSAZIONE),
                                                   pds::intero(busta, bu::BU_ANNO), 12) == 0;
    // Rows of category 3 move the net; the other rows only get their own amount here and leave the
    // net as it is.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        char* r = riga(ctx, n);
        if (byte(r, rcb::RCB_TIPO) != 'C') continue;
        if (byte(r, rcb::RCB_CATEGORIA) == '3') {
            // An adjustment payslip skips the whole list. Any other skips only IRPSOS, which is
            // added back near the end if the adjustment step returns 0.
            if (g.conguaglio ? unaDi(r, ESCLUSE_CONGUAGLIO) : inizia(r, "IRPSOS")) continue;
            if (inizia(r, "COVEL")) {
                const Dec base = val(busta, bu::BU_IMPONIBILE_PREVIDENZIALE);
                put(busta, bu::BU_IMPORTO_SEZIONE_13, base);
                const Dec quota = perc(base, valori::percentualeRiga(r));
                put(busta, bu::BU_IMPORTO_COVEL, arrotonda(quota, 0));
                put(r, rcb::RCB_IMPORTO_UNITARIO, quota);
                // The row keeps the unrounded share as its unit amount and the rounded one,
                // negative, as its amount. The net is reduced by the same rounded figure, so row
                // and net agree.
                put(r, rcb::RCB_IMPORTO, -arrotonda(quota, 0));
                netto -= val(busta, bu::BU_IMPORTO_COVEL);
            } else if (inizia(r, "RESIMP")) {
            } else if (unaDi(r, VERSATE)) {
                netto += valori::importo(r);
            } else if (cessazioneInAnno &&
                       (inizia(r, "COMAC") ||
                        (inizia(r, "ACCSO") && byte(r, rcb::RCB_SEGNO) == '+'))) {
            } else if (inizia(r, "RECOM")) {
                // Kept apart from the net, because sbRecuperoNettoNegativo has to compare the net
                // before recovery with the amount to recover.
                recom += valori::importo(r);
            } else {
                netto += valori::importo(r);
            }
        } else if (byte(r, rcb::RCB_TIPO_VALORIZZAZIONE) == '1') {
            const char modo = byte(r, rcb::RCB_TIPO_CALCOLO);
            const Dec percentuale = valori::percentualeRiga(r);
            if (modo == 'S' && !percentuale.zero()) {
                put(r, rcb::RCB_IMPORTO, perc(totale, percentuale));
            } else if (modo == 'P') {
                // This call comes before the reads below because it may change the row, which is
                // why the percentage is read again instead of using the value taken above.
                sbValorizzaCausaliCovelTrsin(ctx, altriDati, n);
                const Dec unitario = valori::unitario(r);
                Dec importo = unitario;
                // A percentage wins over a quantity, and with neither the unit amount stands. A
                // unit of 20 with quantity 3 and sign '-' gives -60.
                if (!valori::percentualeRiga(r).zero())
                    importo = perc(unitario, valori::percentualeRiga(r));
                else if (!valori::quantita(r).zero())
                    importo = unitario * valori::quantita(r);
                if (byte(r, rcb::RCB_SEGNO) == '-') importo = -importo;
                put(r, rcb::RCB_IMPORTO, arrotonda(importo, 0));
            }
        }
    }
    valori::scrivi(ctx->netto.totaleCausaliRecom, recom);

    const bool fineAnno = (g.genere == 'B' && pds::intero(busta, bu::BU_MESE) == 12) ||
                          (g.genere == 'B' && g.conguaglio) || g.cessazione;
    // Negative INPS withholdings are kept in altriDati before the payslip field is cleared. The
    // net has already been raised by them, so -40 still leaves 40 more in the net after the
    // clearing.
    if (fineAnno && val(busta, bu::BU_RITENUTE_INPS).segno() < 0) {
        put(altriDati, ab::AB_RITENUTE_INPS_NEGATIVE, val(busta, bu::BU_RITENUTE_INPS));
        if (fnPosizioneEnte0003Tabae(busta) < 0 &&
            byte(altriDati, ab::AB_MANTIENI_RITENUTE_INPS_NEGATIVE) != 'S')
            put(busta, bu::BU_RITENUTE_INPS, Dec{});
    }

    // Net and tax must be on the record and in the adjustment data before sbConguaglioFiscaleBusta
    // runs, since it may reset the copies.
    put(busta, bu::BU_NETTO_LIRE, netto);
    put(ctx->datiNuovoConguaglio, ab::AB_NC_NETTO, netto);
    put(ctx->datiNuovoConguaglio, ab::AB_NC_IMPOSTA_NETTA, val(busta, bu::BU_IMPOSTA_DOVUTA));
    sbValorizzaCausaleSgrmar(ctx);
    const int conguaglio = sbConguaglioFiscaleBusta(ctx, altriDati, datiSBuste);
    if (conguaglio < 0) return 1;
    if (conguaglio == 1) {
        sbValorizzaCausaleSgrmar(ctx);
        sbTotaliCausaliSospese(ctx);
        return 0;
    }
    sbTotaliCausaliSospese(ctx);
    // The IRPSOS rows left out of the loop come in only now, so the net stored in the adjustment
    // data does not contain them.
    if (!g.conguaglio) {
        Dec sospese;
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
            const char* r = riga(ctx, n);
            if (byte(r, rcb::RCB_TIPO) == 'C' && byte(r, rcb::RCB_CATEGORIA) == '3' &&
                inizia(r, "IRPSOS"))
                sospese += valori::importo(r);
        }
        put(busta, bu::BU_NETTO_LIRE, val(busta, bu::BU_NETTO_LIRE) + sospese);
    }
    sbTrattenuteAssistenzaFiscaleIncapienza(ctx);
    // Recovery comes before the loans, so instalments are weighed against what the recovery has
    // left. Both work on BU_NETTO_LIRE, which is why the net is read again afterwards.
    if (recuperoInCorso(ctx) || !recom.zero()) sbRecuperoNettoNegativo(ctx);
    // The loans repaid through the payslip.
    sbTrattenutaPrestiti(ctx, ctx->recordDitta, ctx->datiSupplementariDipendente, busta,
                         bu::BU_NETTO_LIRE, 0);

    netto = val(busta, bu::BU_NETTO_LIRE);
    if (!netto.zero()) {
        const char* ditta = ctx->recordDitta;
        if (byte(ditta, dt::DT_ARROTONDA_NETTO) == 'S') {
            const char kind = byte(ditta, dt::DT_TIPO_ARROTONDAMENTO_NETTO);
            sbArrotondaNettoBusta(ctx, kind >= '1' && kind <= '3' ? kind - '0' : 4);
            return 0;
        }
        if (netto.segno() > 0) {
            sbNettoLireEuro(ctx);
            return 0;
        }
        // Without rounding, a negative net is carried as debit unless a recovery is in progress;
        // in that case it stays negative in BU_NETTO_LIRE. The euro field is zero either way.
        if (!recuperoInCorso(ctx)) {
            put(busta, bu::BU_NETTO_LIRE, Dec{});
            riportaNegativo(ctx, arrotonda(-netto, 0));
        }
        put(busta, bu::BU_NETTO_EURO, Dec{});
        return 0;
    }
    // With a net of zero there is nothing to take the earlier rounding from, so it is shown as
    // taken back and given again: an earlier 0.30 goes into both fields and the reversal is -0.30.
    const Dec precedente = valori::leggi(ctx->netto.arrotondamentoPrecedente);
    put(busta, bu::BU_STORNO_ARROTONDAMENTO, Dec{});
    put(busta, bu::BU_ARROTONDAMENTO_RIPRESO, precedente);
    put(busta, bu::BU_ARROTONDAMENTO_NETTO, precedente);
    if (!precedente.zero()) put(busta, bu::BU_STORNO_ARROTONDAMENTO, -precedente);
    put(busta, bu::BU_NETTO_EURO, Dec{});
    return 0;
}

}  // namespace kal::payslip
