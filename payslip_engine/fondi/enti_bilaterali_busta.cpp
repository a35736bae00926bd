/*
 * Computes what the company and the employee owe to each bilateral body on a payslip and stores it
 * in one archive row per body. sbRegistraEntiBilateraliBusta first rebuilds the rows from the
 * employee's record; sbCalcolaEntiBilateraliBusta then reads them all and passes each to
 * fnCalcolaEnteBilateraleRiga, which works out the base, the five item quotas, the totals and the
 * solidarity contribution. A StatoCalcolo travels through the request's DatiUtente and carries the
 * workforce and the lowered social-security base from one body to the next. Employee quotas may
 * reduce the payslip's tax or social-security base, and the latter is rounded only after the last
 * body. Searches over other payslips use visitor callbacks that leave their result in a struct
 * passed as data.
 */
#include "payslip_engine/fondi/enti_bilaterali_busta.hpp"

#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/righe_settore.hpp"
#include "payslip_engine/causali/righe_voci_legge.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/fondi/fondo_assistenziale.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/enbilbus.hpp"
#include "platform/descriptors/pag/enbilnum.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabebi.hpp"
#include "platform/descriptors/pag/tcosol.hpp"
#include "platform/labor/enti_bilaterali.hpp"
#include "platform/labor/forza_media_fondo.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

// The average for the payslip's INPS position, year and month comes back in a seven-byte decimal
// field. It is kept as a decimal, so fractions count when it is compared with 15.
core::Dec fnForzaAziendaleBusta(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    char media[7] = {};
    labor::fnElaboraPosizioniINPSAzienda(std::atoi(ctx->codiceDittaTesto),
                                         pds::intero(busta, pds::buste::BU_POSIZIONE_INPS),
                                         pds::intero(busta, pds::buste::BU_ANNO),
                                         pds::intero(busta, pds::buste::BU_MESE), nullptr, media);
    return core::Dec::carica(media, 7);
}

namespace {

using core::Dec;
using valori::arrotonda;
using valori::leggi;
using valori::perc;
using valori::scrivi;
namespace bil = labor::bilaterali;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace da = pds::dipa;
namespace eb = pds::tabebi;
namespace en = pds::enbilbus;
namespace rcb = pds::riga_causale_busta;

// The same slot number j links the rates in the body's definition with the quotas in the payslip
// row, so both must be walked over the same five slots.
constexpr int VOCI_ENTE = 5;
// Values of the body's deduction option: 1 lowers the income-tax base by the employee's total, 2
// the social-security bases. With other values nothing is deducted.
constexpr int DEDUZIONE_IRPEF = 1;
constexpr int DEDUZIONE_PREVIDENZIALE = 2;

int ditta(const CalcoloBustaContext* ctx) {
    return std::atoi(ctx->codiceDittaTesto);
}

// What the computation of the rows carries from row to row.
struct StatoCalcolo {
    CalcoloBustaContext* ctx;
    // Starts from the unrounded social-security base and loses each deductible employee total; it
    // becomes the contributions base at the end.
    Dec imponibileInps;  // K
    // Set by the first deduction of kind 2. While it is false the driver leaves the
    // social-security bases as they were.
    bool ricalcolaPrevidenziale = false;
    bool deduzionePrevidenzialeLoggata = false;
    // Empty means not asked yet, which a plain zero could not tell apart from a workforce of zero.
    std::optional<Dec> forzaAziendale{};  // asked once, for the first body with extra rates
};

// Holds copies of the rows, so that the archive reading is finished before the calculation starts
// rewriting them.
struct RigheLette {
    std::vector<std::vector<char>> righe;
};

// Copies the full row length and always asks to go on, so all the rows of the request are
// collected.
int raccogli(char* riga, void* dati) {
    static_cast<RigheLette*>(dati)->righe.emplace_back(riga, riga + bil::LUNGHEZZA_RIGA_ENTE);
    return bil::VISITA_PROSEGUI;
}

// The position in prossimo lasts from one call of the generator to the next; without it each call
// would start again from the first code.
struct DatiRegistrazione {
    const char* supplementari;
    char sottogenere;
    int prossimo = 0;
};

// Fills one row per call and returns 1, or 0 when the slots are used up. Empty slots are passed
// over: codes 10001, 0, 10003 give two rows, and the third call returns 0.
int fnRigaEnteBilateraleDaAnagrafica(char* riga, int /*indice*/, void* dati) {
    auto* d = static_cast<DatiRegistrazione*>(dati);
    while (d->prossimo < da::DA_ENTI_BILATERALI.ripetizioni) {
        const int codice = pds::intero(d->supplementari, da::DA_ENTI_BILATERALI, d->prossimo++);
        if (codice == 0) continue;
        pds::setIntero(riga, en::EN_CODICE_ENTE, codice);
        pds::setLettera(riga, en::EN_STATO, 'A');
        pds::setLettera(riga, en::EN_SOTTOGENERE, d->sottogenere);
        pds::setLettera(riga, en::EN_INDICATORE, 'N');
        return 1;
    }
    return 0;
}

// A negative figure counts too. The extra rates above 15 employees are not looked at, so a body
// that has only those is treated as having no figures.
bool cifreVoci(const char* ente) {
    for (int j = 0; j < VOCI_ENTE; ++j)
        if (!pds::dec(ente, eb::EB_AZIENDA, j).zero() ||
            !pds::dec(ente, eb::EB_DIPENDENTE, j).zero())
            return true;
    return false;
}

// The body's base for the payslip (before the final rounding).
Dec imponibileEnte(CalcoloBustaContext* ctx, const char* ente) {
    const char* busta = ctx->recordBusta;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const char sottogenere = pds::lettera(busta, bu::BU_SOTTOGENERE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const bool opOrdinario = pds::lettera(ente, eb::EB_BASE_ORDINARIO) == '1';
    Dec totaleT, totaleC;
    // The rows are filled from the top, so the first zero code ends the grid.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        char definizione[DIMENSIONE_RECORD];
        // An item whose definition cannot be read adds nothing to either total.
        if (labor::svc4::LeggiArchivioLire_Euro(codiceRiga(ctx, n), 0, ' ', "/usr/pag/base/causa",
                                                definizione, 0) < 1)
            continue;
        const char a = pds::lettera(definizione, ca::CA_ASSOGGETTAMENTO_ENTI);
        const char tipo = pds::lettera(r, rcb::RCB_TIPO);
        // The T rows are summed only when the ordinary-pay option is off, as that option adds its
        // own amount further down. The C rows do not depend on it.
        if (tipo == 'T' && (a == '1' || a == '3' || a == '4') && !opOrdinario)
            totaleT += valori::importo(r);
        if (tipo == 'C' && (a == '3' || a == '4')) totaleC += valori::importo(r);
    }
    const bool baseTfr = pds::lettera(ente, eb::EB_BASE_TFR) == '1';
    // Tells whether the body's options named a base, even one that comes to zero. Only if none did
    // can the social-security base stand in at the end.
    bool applicata = baseTfr;
    Dec somma;
    auto prendi = [&](const pds::Campo& opzione, Dec valore) {
        if (pds::lettera(ente, opzione) != '1') return;
        applicata = true;
        somma += valore;
    };
    prendi(eb::EB_BASE_PAGA_BASE, pds::dec(busta, bu::BU_PAGA_BASE));
    prendi(eb::EB_BASE_CONTINGENZA, pds::dec(busta, bu::BU_CONTINGENZA));
    prendi(eb::EB_BASE_SUPERMINIMO, pds::dec(busta, bu::BU_SUPERMINIMO));
    prendi(eb::EB_BASE_SCATTI, pds::dec(busta, bu::BU_SCATTI));
    prendi(eb::EB_BASE_CAUSALI, totaleT);
    // With the TFR option the month's TFR base replaces the chosen elements here, but they stay in
    // somma, which still feeds the quotas of the extra months.
    Dec base = baseTfr ? pds::dec(busta, bu::BU_IMPONIBILE_TFR_MESE) : somma;
    // Kept before the proportioning below, since the quotas of the extra months start from the
    // full monthly elements.
    const Dec nonRiproporzionata = somma;
    if (genere == 'B') {
        char v[7];
        // The proportioning routines work in place on a seven-byte field, so the sum goes out to v
        // and is read back from it.
        scrivi(v, somma);
        if (pds::lettera(ente, eb::EB_PART_TIME) == '1') {
            sbRiproporzionaPartTime(ctx, busta, v);
            // For a part-time body the elements stay only on base payslip number 0; further base
            // payslips of the month start from zero.
            if (pds::intero(busta, bu::BU_NUMERO) > 0) scrivi(v, Dec{});
        } else {
            sbRiproporzionaImportoMensile(ctx, v);
        }
        // A TFR base is not proportioned, so the result in v is dropped in that case.
        if (!baseTfr) base = leggi(v);
    }
    // Added after the proportioning, so the C rows enter in full.
    if (pds::lettera(ente, eb::EB_BASE_CAUSALI) == '1') base += totaleC;
    Dec ordinario;
    if (opOrdinario) {
        applicata = true;
        const Dec effettivo = pds::dec(busta, bu::BU_IMPORTO_ORDINARIO_EFFETTIVO);
        // A positive effective amount wins. Otherwise the monthly pay is used, except on an A
        // payslip of kind N, where the ordinary part stays zero.
        if (effettivo > Dec{})
            ordinario = effettivo;
        else if (!(genere == 'A' && sottogenere == 'N'))
            ordinario = pds::dec(busta, bu::BU_RETRIBUZIONE_MENSILE);
        base += ordinario;
    }
    Dec rilevazione;
    if (pds::lettera(ente, eb::EB_BASE_RILEVAZIONE) == '1') {
        applicata = true;
        // Without the survey record the amount is zero, yet the option still counts as applied.
        if (ctx->recordRBuste != nullptr)
            for (int k = 0; k < pds::rbuste::RB_IMPORTI_ENTI_BILATERALI.ripetizioni; ++k)
                rilevazione +=
                    pds::dec(ctx->recordRBuste, pds::rbuste::RB_IMPORTI_ENTI_BILATERALI, k);
        base += rilevazione;
    }
    const Dec fisso = pds::dec(ente, eb::EB_IMPONIBILE_FISSO);
    // The amount for the quotas uses the elements before proportioning and leaves out the C rows,
    // so it can differ from base.
    Dec perQuote = nonRiproporzionata + ordinario + rilevazione;
    Dec quota13, quota14;
    sbBaseFissaEQuoteMensilita(ctx, fisso, base, perQuote, quota13, quota14);
    // On the payslip of an extra month the two quotas replace the base altogether. On a base
    // payslip each is added only if the body also applies to that extra month's own payslip: a
    // base of 1000 with an applicable quota of 80 becomes 1080.
    if (genere == 'A' && (sottogenere == 'T' || sottogenere == 'Q')) {
        base = quota13 + quota14;
    } else if (genere == 'B') {
        if (!quota13.zero() && fnEnteBilateraleApplicabile(ente, mese, 'A', 'T') != 0)
            base += quota13;
        if (!quota14.zero() && fnEnteBilateraleApplicabile(ente, mese, 'A', 'Q') != 0)
            base += quota14;
    }
    // Last resort for a percentage body with no option and no fixed base. It must stay after the
    // quotas, because it overwrites whatever they left in base.
    if (!applicata && fisso.zero() && pds::lettera(ente, eb::EB_TIPO_CONTRIBUTO) == 'P')
        base = pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE);
    return base;
}

// Shared by two searches: one looks for a given body and item and ignores importo, the other looks
// for importo and ignores codiceEnte and voce.
struct CercaAddebito {
    int ditta;
    int codiceEnte;
    int voce;
    Dec importo;  // for the amount search
    bool trovato = false;
};

// One non-zero quota, the company's or the employee's, is enough, and the reading stops there.
int visitaRigaAddebitata(char* riga, void* dati) {
    auto* c = static_cast<CercaAddebito*>(dati);
    if (!pds::dec(riga, en::EN_QUOTA_AZIENDA, c->voce).zero() ||
        !pds::dec(riga, en::EN_QUOTA_DIPENDENTE, c->voce).zero()) {
        c->trovato = true;
        return bil::VISITA_FERMA;
    }
    return bil::VISITA_PROSEGUI;
}


// The visitor gets only the payslip, so the archive request is rebuilt from that payslip's own
// key. Callers read the outcome from trovato, not from the returned 2 or 1.
int visitaBustaAddebitata(char* busta, void* dati) {
    auto* c = static_cast<CercaAddebito*>(dati);
    const bil::StrutturaENBILBUS s = fnRichiestaEntiBilateraliBusta(busta, c->ditta, c->codiceEnte);
    bil::fnLetturaArchivioENBILBUS_W32(&s, visitaRigaAddebitata, c);
    return c->trovato ? 2 : 1;
}

// Only the company's quotas are compared, in all five slots, and the match must be exact to the
// last digit.
int visitaRigaImporto(char* riga, void* dati) {
    auto* c = static_cast<CercaAddebito*>(dati);
    for (int j = 0; j < VOCI_ENTE; ++j)
        if (pds::dec(riga, en::EN_QUOTA_AZIENDA, j) == c->importo) {
            c->trovato = true;
            return bil::VISITA_FERMA;
        }
    return bil::VISITA_PROSEGUI;
}

// The request carries body code 0, since the amount is looked for without naming a body.
int visitaBustaImporto(char* busta, void* dati) {
    auto* c = static_cast<CercaAddebito*>(dati);
    const bil::StrutturaENBILBUS s = fnRichiestaEntiBilateraliBusta(busta, c->ditta, 0);
    bil::fnLetturaArchivioENBILBUS_W32(&s, visitaRigaImporto, c);
    return c->trovato ? 2 : 1;
}

int fnEsisteImportoEnteBilateraleMese(int ditta, int dipendente, Dec importo, int anno, int mese) {
    CercaAddebito c{ditta, 0, 0, importo};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno, mese, dipendente, "B", 0, mese, ' ', 0,
                                                       0, visitaBustaImporto, &c);
    return c.trovato ? 1 : 0;
}

// With no start month and year the employee's share is always due. With a start of 7/2020, June
// 2020 gives false, while July 2020 and January 2021 give true.
bool dipendenteDovuto(const char* ente, int anno, int mese) {
    const int meseInizio = pds::intero(ente, eb::EB_MESE_INIZIO_DIPENDENTE);
    const int annoInizio = pds::intero(ente, eb::EB_ANNO_INIZIO_DIPENDENTE);
    if (meseInizio == 0 && annoInizio == 0) return true;
    return anno > annoInizio || (anno == annoInizio && mese >= meseInizio);
}

}  // namespace

// Takes the whole key from the payslip record and needs no context, which lets the visitors use it
// for payslips other than the current one.
labor::bilaterali::StrutturaENBILBUS fnRichiestaEntiBilateraliBusta(const char* busta, int ditta,
                                                                    int codiceEnte) {
    labor::bilaterali::StrutturaENBILBUS s;
    labor::bilaterali::sbInizializzaStrutturaENBILBUS_W32(&s);
    s.TipoRecord = pds::lettera(busta, bu::BU_TIPO);
    s.Anno = pds::intero(busta, bu::BU_ANNO);
    s.Dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    s.Mese = pds::intero(busta, bu::BU_MESE);
    s.Genere = pds::lettera(busta, bu::BU_GENERE);
    s.Numero = pds::intero(busta, bu::BU_NUMERO);
    s.Ditta = ditta;
    s.CodiceEnte = codiceEnte;
    return s;
}

// Two tests in turn: the body must be enabled for this kind of payslip, then its contribution type
// decides. Percentages apply in any month, fixed amounts only in the months of their periodicity;
// an unknown kind, type or periodicity gives 0.
int fnEnteBilateraleApplicabile(const char* ente, int mese, char genere, char sottogenere) {
    if (genere == 'B') {
        if (pds::lettera(ente, eb::EB_SU_BUSTE_BASE) != 'S') return 0;
    } else if (genere == 'A') {
        // Maps the kinds N, T and Q to the three option slots; -1 stops the test before the array
        // is read.
        const int k = sottogenere == 'N' ? 0 : sottogenere == 'T' ? 1 : sottogenere == 'Q' ? 2 : -1;
        if (k < 0 || pds::lettera(ente, eb::EB_SU_AGGIUNTIVE, k) != 'S') return 0;
    } else {
        return 0;
    }
    const char tipo = pds::lettera(ente, eb::EB_TIPO_CONTRIBUTO);
    if (tipo == 'P') return 1;
    if (tipo != 'I') return 0;
    switch (pds::intero(ente, eb::EB_PERIODICITA_IMPORTI)) {
        case 1:
            return 1;
        case 2:
            return mese % 2 == 0 ? 1 : 0;
        // A periodicity of 3 gives March, June, September and December; 2, 4 and 6 work in the
        // same way.
        case 3:
            return mese % 3 == 0 ? 1 : 0;
        case 4:
            return mese % 4 == 0 ? 1 : 0;
        case 6:
            return mese % 6 == 0 ? 1 : 0;
        case 12:
            return mese == 12 ? 1 : 0;
        // Listed months: with 3 and 9 in the list, March applies and April does not. An entirely
        // empty list means every month.
        case 13: {
            bool elencati = false;
            for (int k = 0; k < eb::EB_MESI_ELENCATI.ripetizioni; ++k) {
                const int m = pds::intero(ente, eb::EB_MESI_ELENCATI, k);
                if (m != 0) elencati = true;
                if (m != 0 && m == mese) return 1;
            }
            return elencati ? 0 : 1;
        }
        default:
            return 0;
    }
}

int fnEnteBilateraleGiaAddebitato(int ditta, const char* busta, int codiceEnte, int voce) {
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    // Payslip number 0 has no earlier base payslip in the month, so the archives are not read.
    if (numero <= 0) return 0;
    CercaAddebito c{ditta, codiceEnte, voce, Dec{}};
    const int mese = pds::intero(busta, bu::BU_MESE);
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE), "B", -1, mese,
        'B', numero, 0, visitaBustaAddebitata, &c);
    return c.trovato ? 1 : 0;
}

// Gives the amount of the first row with this code; further rows with the same code are not
// summed. When there is none the field is set to zero, so the caller finds a valid amount either
// way.
int fnImportoCausaleCodice(CalcoloBustaContext* ctx, int codice, char* importo) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n)
        if (codiceRiga(ctx, n) == codice) {
            scrivi(importo, valori::importo(riga(ctx, n)));
            return 1;
        }
    scrivi(importo, Dec{});
    return 0;
}

int fnInserisciCausaleCodice(CalcoloBustaContext* ctx, int codice) {
    char importo[7];
    // An item already on the payslip is left as it is, so calling this for several bodies does not
    // add it twice.
    if (fnImportoCausaleCodice(ctx, codice, importo) != 0) return 1;
    char quattro[7];
    scrivi(quattro, Dec::daIntero(4));
    fnImpostaRigaCodiceCausale(ctx, codice, nullptr, quattro, quattro);
    // The grid is searched again, so the result says whether the row is really there and not
    // merely that an insertion was tried.
    return fnImportoCausaleCodice(ctx, codice, importo);
}

// Any archive error becomes -1, and mostraErrore decides only whether the user sees the message.
// The calculation goes on to the next body in either case.
int fnScriviRigaEnteBilaterale(int ditta, const char* riga, int mostraErrore) {
    const int rc = bil::fnScriviRigaENBILBUS_W32(ditta, riga);
    if (rc == 0) return 0;
    if (mostraErrore != 0)
        sbErroreBusta(99, fmt::format("Errore <{}> in scrittura file: enbilbus", rc).c_str());
    return -1;
}

int fnContributoSolidarietaEnteBilaterale(CalcoloBustaContext* /*ctx*/, int codice,
                                          const char* importo, char* risultato) {
    // Zeroed first, so a missing code or rate record leaves a valid zero beside the 0 returned.
    scrivi(risultato, Dec{});
    char tcosol[DIMENSIONE_RECORD];
    if (codice == 0 ||
        labor::svc4::LeggiArchivioLire_Euro(codice, 0, 'A', "/usr/pag/base/tcosol", tcosol, 1) < 1)
        return 0;
    // The rate is a percentage: 50.00 at 10 gives 5.00.
    scrivi(risultato,
           arrotonda(perc(leggi(importo), pds::dec(tcosol, pds::tcosol::TS_ALIQUOTA)), 0));
    return 1;
}

void sbCancellaEntiBilateraliBusta(CalcoloBustaContext* ctx) {
    const bil::StrutturaENBILBUS s = fnRichiestaEntiBilateraliBusta(ctx, ctx->recordBusta);
    bil::fnCancellaElementiENBILBUS_W32(&s);
}

bil::StrutturaENBILBUS fnRichiestaEntiBilateraliBusta(CalcoloBustaContext* ctx, const char* busta) {
    bil::StrutturaENBILBUS s = bil::fnRichiestaENBILBUSBusta_W32(busta, ditta(ctx));
    return s;
}

void sbRegistraEntiBilateraliBusta(CalcoloBustaContext* ctx) {
    // The old rows go first; otherwise a second run would add to them, and bodies taken off the
    // employee's record would stay on the payslip.
    sbCancellaEntiBilateraliBusta(ctx);
    bil::StrutturaENBILBUS s = fnRichiestaEntiBilateraliBusta(ctx, ctx->recordBusta);
    DatiRegistrazione dati{ctx->datiSupplementariDipendente,
                           pds::lettera(ctx->recordBusta, bu::BU_SOTTOGENERE)};
    // The new rows carry the body, state and kind but no amounts; sbCalcolaEntiBilateraliBusta
    // fills those in, so it has to run afterwards.
    bil::fnAccodaElementiENBILBUS_W32(&s, fnRigaEnteBilateraleDaAnagrafica, &dati, 0);
}

// Both ends are included: 10001 and 10004 give 1, 10000 and 10005 give 0.
int fnEnteBilateraleArtigiano(int codiceEnte) {
    return codiceEnte >= 10001 && codiceEnte <= 10004 ? 1 : 0;
}

Dec fnSommaContributiEBNA(const char* riga, const char* ente) {
    const char tipo = pds::lettera(ente, eb::EB_TIPO_CONTRIBUTO);
    Dec somma;
    for (int j = 0; j < VOCI_ENTE; ++j) {
        // Only the slots the definition names EBNA are summed, whatever else the row holds.
        if (pds::testo(ente, eb::EB_CODICE_VOCE, j) != "EBNA") continue;
        const Dec azienda = pds::dec(riga, en::EN_QUOTA_AZIENDA, j);
        // The fixed EBNA amounts of the craft bodies' January 2016 payslips.
        const bool fissoEbna = azienda == *Dec::daTesto("7.65") ||
                               azienda == *Dec::daTesto("10.42") ||
                               azienda == *Dec::daTesto("10.84");
        // A percentage body counts any company quota, a fixed-amount body only the three amounts
        // above: with EBNA quotas of 7.65 and 5.00 it gives 7.65. The test is on exact decimals.
        if (tipo == 'P' || (tipo == 'I' && fissoEbna)) somma += azienda;
    }
    return somma;
}

namespace {

// The January 2016 payslips whose base and EBNA amounts give the FSBA arrears.
struct ArretratiFsba {
    int ditta;
    int codiceEnte;
    // The definition read for the February payslip, also used to pick the EBNA items out of
    // January's rows.
    const char* ente;
    Dec imponibile;
    Dec ebna;
};

int sommaRigaEbna(char* riga, void* dati) {
    auto* a = static_cast<ArretratiFsba*>(dati);
    a->ebna += fnSommaContributiEBNA(riga, a->ente);
    return bil::VISITA_PROSEGUI;
}

int sommaBustaGennaio2016(char* busta, void* dati) {
    auto* a = static_cast<ArretratiFsba*>(dati);
    // Added once per payslip, outside the visit of the rows, so several rows of the body do not
    // multiply the base.
    a->imponibile += pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE);
    const bil::StrutturaENBILBUS s = fnRichiestaEntiBilateraliBusta(busta, a->ditta, a->codiceEnte);
    bil::fnLetturaArchivioENBILBUS_W32(&s, sommaRigaEbna, a);
    return 1;
}

// The FSBA arrears of the main base payslip of February 2016: the January 2016 base at the FSBA
// rate of the body's items, less what January's EBNA amounts took above the 7.65 of the fixed
// item; 0 for any other payslip or body.
Dec arretratiFsbaFebbraio2016(const char* busta, int ditta, int codiceEnte, const char* ente) {
    if (pds::intero(busta, bu::BU_ANNO) != 2016 || pds::intero(busta, bu::BU_MESE) != 2 ||
        pds::lettera(busta, bu::BU_GENERE) != 'B' || pds::intero(busta, bu::BU_NUMERO) != 0)
        return Dec{};
    // Only the first 15 characters of the description count, and upper and lower case are treated
    // alike.
    std::string descrizione(pds::testo(ente, eb::EB_DESCRIZIONE).substr(0, 15));
    for (char& c : descrizione)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (descrizione.find("FSBA") == std::string::npos) return Dec{};
    const Dec aliquotaFsba = *Dec::daTesto("0.45");
    Dec r;
    // The rate is added once for each slot whose company rate is exactly 0.45, so two such slots
    // give 0.90.
    for (int j = 0; j < VOCI_ENTE; ++j)
        if (pds::dec(ente, eb::EB_AZIENDA, j) == aliquotaFsba) r += aliquotaFsba;
    if (r.zero()) return Dec{};
    ArretratiFsba a{ditta, codiceEnte, ente, Dec{}, Dec{}};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(2016, 1,
                                                       pds::intero(busta, bu::BU_DIPENDENTE), "AB",
                                                       0, 1, ' ', 0, 0, sommaBustaGennaio2016, &a);
    // Without EBNA amounts in January there are no arrears at all, whatever the base.
    if (a.ebna.zero()) return Dec{};
    Dec eccedenza = a.ebna - *Dec::daTesto("7.65");
    if (eccedenza < Dec{}) eccedenza = Dec{};
    // A January base of 2000 at 0.45 gives 9.00. With 10.42 of EBNA the excess over 7.65 is 2.77
    // and the arrears are 6.23; with 7.65 there is no excess and they are 9.00. A negative result
    // becomes zero.
    const Dec arretrati = arrotonda(perc(a.imponibile, r) - eccedenza, 0);
    return arretrati < Dec{} ? Dec{} : arretrati;
}

// The employee totals of one body on the month's payslips before this one.
struct TotaleMese {
    int ditta;
    int codiceEnte;
    // Grows through both readings, the numeric sheet's and the payslips', so one struct must serve
    // for the two.
    Dec totale;
};

int sommaRigaDipendente(char* riga, void* dati) {
    static_cast<TotaleMese*>(dati)->totale += pds::dec(riga, en::EN_TOTALE_DIPENDENTE);
    return bil::VISITA_PROSEGUI;
}

int sommaBustaMese(char* busta, void* dati) {
    auto* t = static_cast<TotaleMese*>(dati);
    const bil::StrutturaENBILBUS s = fnRichiestaEntiBilateraliBusta(busta, t->ditta, t->codiceEnte);
    bil::fnLetturaArchivioENBILBUS_W32(&s, sommaRigaDipendente, t);
    return 1;
}

// Counterpart of sommaRigaDipendente for the numeric sheet, whose rows have their own layout and
// therefore their own field.
int sommaRigaNumerica(char* riga, void* dati) {
    static_cast<TotaleMese*>(dati)->totale += pds::dec(riga, pds::enbilnum::NB_TOTALE_DIPENDENTE);
    return bil::VISITA_PROSEGUI;
}

}  // namespace

void sbTotaleAnnuoEnteBilaterale(int ditta, const char* busta, char* riga, const char* ente) {
    const bool base = pds::lettera(busta, bu::BU_GENERE) == 'B';
    // The year closes on the December base payslip or on one with the tax adjustment 'C'. A
    // termination adjustment 'S' is enough by itself, on any kind of payslip.
    const bool fineAnno = base && (pds::intero(busta, bu::BU_MESE) == 12 ||
                                   pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C');
    if (!fineAnno && pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S') return;
    if (pds::lettera(ente, eb::EB_TOTALE_ANNUO) != 'S') return;
    // Copied byte for byte over the length of the row's field, so the definition's field must be
    // at least as long.
    std::memcpy(pds::posto(riga, en::EN_CODICE_ANNUO), pds::posto(ente, eb::EB_CODICE_ANNUO),
                en::EN_CODICE_ANNUO.lunghezza);
    const int codiceEnte = pds::intero(riga, en::EN_CODICE_ENTE);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    // The months already carried onto the numeric sheet.
    TotaleMese t{ditta, codiceEnte, Dec{}};
    bil::StrutturaENBILNUM n;
    bil::sbInizializzaStrutturaENBILNUM_W32(&n);
    n.TipoRecord = 'N';
    n.Anno = anno;
    n.Dipendente = dipendente;
    n.Ditta = ditta;
    n.Modo = 2;
    n.CodiceEnte = codiceEnte;
    bil::fnLetturaArchivioENBILNUM_W32(&n, sommaRigaNumerica, &t);
    // The month's earlier payslips, then this one.
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        anno, mese, dipendente, "AB", -1, mese, pds::lettera(busta, bu::BU_GENERE),
        pds::intero(busta, bu::BU_NUMERO), 0, sommaBustaMese, &t);
    // The row's employee total must already be set. With 40 on the numeric sheet, 10 on earlier
    // payslips of the month and 5 on this row, the annual total is 55.
    pds::setDec(riga, en::EN_TOTALE_ANNUO, t.totale + pds::dec(riga, en::EN_TOTALE_DIPENDENTE));
}

// Works on the collected copy of a row, with the archive request as its data and the StatoCalcolo
// inside it. It always asks to continue, so one body that cannot be computed does not stop the
// others.
int fnCalcolaEnteBilateraleRiga(char* r, void* datiRichiesta) {
    auto* s = static_cast<bil::StrutturaENBILBUS*>(datiRichiesta);
    auto* stato = static_cast<StatoCalcolo*>(s->DatiUtente);
    CalcoloBustaContext* ctx = stato->ctx;
    char* busta = ctx->recordBusta;
    const int codice = pds::intero(r, en::EN_CODICE_ENTE);
    if (codice == 0) return bil::VISITA_PROSEGUI;
    char ente[DIMENSIONE_RECORD];
    // A body without a readable definition, or without figures, leaves its stored row untouched.
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, 'E', "/usr/pag/base/tabebi", ente, 1) < 1)
        return bil::VISITA_PROSEGUI;
    if (!cifreVoci(ente)) return bil::VISITA_PROSEGUI;
    // Cleared before the applicability test, so a body that does not apply this month is stored
    // with zeros in these fields and not with the amounts of an earlier run.
    for (const pds::Campo* c :
         {&en::EN_IMPONIBILE, &en::EN_TOTALE_AZIENDA, &en::EN_TOTALE_DIPENDENTE,
          &en::EN_DEDOTTO_IRPEF, &en::EN_IMPONIBILE_SOLIDARIETA, &en::EN_CONTRIBUTO_SOLIDARIETA,
          &en::EN_TOTALE_ANNUO})
        pds::setDec(r, *c, Dec{});
    for (int j = 0; j < VOCI_ENTE; ++j) {
        pds::setDec(r, en::EN_QUOTA_AZIENDA, Dec{}, j);
        pds::setDec(r, en::EN_QUOTA_DIPENDENTE, Dec{}, j);
        pds::setIntero(r, en::EN_CODICE_VOCE, 0, j);
    }
    pds::setTesto(r, en::EN_CODICE_ANNUO, "");
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const char sottogenere = pds::lettera(busta, bu::BU_SOTTOGENERE);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    if (fnEnteBilateraleApplicabile(ente, mese, genere, sottogenere) == 0) {
        // The annual total is due even when nothing is charged this month: a body charged every
        // quarter may still close its year on a termination payslip.
        sbTotaleAnnuoEnteBilaterale(s->Ditta, busta, r, ente);
        fnScriviRigaEnteBilaterale(s->Ditta, r, 1);
        return bil::VISITA_PROSEGUI;
    }
    const bool oltre15Previsto = !pds::dec(ente, eb::EB_AZIENDA_OLTRE_15).zero() ||
                                 !pds::dec(ente, eb::EB_DIPENDENTE_OLTRE_15).zero();
    // The workforce is asked for only when a body has extra rates, and once for the whole payslip.
    if (oltre15Previsto && !stato->forzaAziendale)
        stato->forzaAziendale = fnForzaAziendaleBusta(ctx);
    // Strictly more than 15: exactly 15 does not bring in the extra rates, 15.5 does. The optional
    // is read only when the step above has filled it.
    const bool oltre15 = oltre15Previsto && *stato->forzaAziendale > Dec::daIntero(15);

    const Dec imponibile = imponibileEnte(ctx, ente);
    const bool dovuto = dipendenteDovuto(ente, anno, mese);
    const char tipo = pds::lettera(ente, eb::EB_TIPO_CONTRIBUTO);
    const bool principale = genere == 'B' && numero == 0;
    char importo10464[7];
    // Looked up for fixed-amount bodies on A payslips and on the main base payslip. For craft
    // bodies in February 2022 the item is first inserted if January held a quota of 7.65, so the
    // insertion has to come before the lookup that fills importo10464.
    const bool con10464 = tipo == 'I' && (genere == 'A' || principale) && [&] {
        if (principale && anno == 2022 && mese == 2 && fnEnteBilateraleArtigiano(codice) != 0 &&
            fnEsisteImportoEnteBilateraleMese(s->Ditta, pds::intero(busta, bu::BU_DIPENDENTE),
                                              *Dec::daTesto("7.65"), 2022, 1) != 0)
            fnInserisciCausaleCodice(ctx, 10464);
        return fnImportoCausaleCodice(ctx, 10464, importo10464) != 0;
    }();
    Dec totaleAzienda, totaleDipendente;
    for (int j = 0; j < VOCI_ENTE; ++j) {
        // The item code is stored before the test on the rates, so slots without figures keep
        // theirs too.
        pds::setIntero(r, en::EN_CODICE_VOCE, pds::intero(ente, eb::EB_CODICE_CAUSALE, j), j);
        const Dec aliquotaAzienda = pds::dec(ente, eb::EB_AZIENDA, j);
        const Dec aliquotaDipendente = pds::dec(ente, eb::EB_DIPENDENTE, j);
        if (aliquotaAzienda.zero() && aliquotaDipendente.zero()) continue;
        Dec azienda, dipendente;
        if (tipo == 'P') {
            azienda = perc(imponibile, aliquotaAzienda);
            // The extra rates go on the first slot only. With a base of 2000, a rate of 0.45 and
            // an extra 0.15, the company's quota is 9.00 plus 3.00, which is 12.00.
            if (j == 0 && oltre15)
                azienda += perc(imponibile, pds::dec(ente, eb::EB_AZIENDA_OLTRE_15));
            if (dovuto) {
                dipendente = perc(imponibile, aliquotaDipendente);
                if (j == 0 && oltre15)
                    dipendente += perc(imponibile, pds::dec(ente, eb::EB_DIPENDENTE_OLTRE_15));
            }
        } else if (tipo == 'I' && (genere == 'A' || genere == 'B')) {
            // A fixed amount is owed once a month: base payslip 1 does not charge an item that an
            // earlier base payslip of the same month already carries.
            const bool giaAddebitato =
                genere == 'B' && numero > 0 &&
                fnEnteBilateraleGiaAddebitato(s->Ditta, busta, codice, j) != 0;
            if (!giaAddebitato) {
                azienda = aliquotaAzienda;
                if (dovuto) dipendente = aliquotaDipendente;
            }
            // Goes to the company's side only, on each slot that has figures. It never meets
            // giaAddebitato, which needs a base payslip numbered above 0, where con10464 is false.
            if (con10464) azienda += leggi(importo10464);
        }
        // Each quota is rounded before it is summed, so the totals agree with the quotas stored in
        // the row.
        azienda = arrotonda(azienda, 0);
        dipendente = arrotonda(dipendente, 0);
        pds::setDec(r, en::EN_QUOTA_AZIENDA, azienda, j);
        pds::setDec(r, en::EN_QUOTA_DIPENDENTE, dipendente, j);
        totaleAzienda += azienda;
        totaleDipendente += dipendente;
    }
    const Dec arretrati = arretratiFsbaFebbraio2016(busta, s->Ditta, codice, ente);
    if (!arretrati.zero()) {
        pds::setDec(r, en::EN_ARRETRATI, arretrati);
        // The arrears fall on the company alone; the employee's total does not change.
        totaleAzienda += arretrati;
    }
    // Rounded only for storage: the percentages above were taken on the unrounded base.
    pds::setDec(r, en::EN_IMPONIBILE, arrotonda(imponibile, 0));
    totaleAzienda = arrotonda(totaleAzienda, 0);
    totaleDipendente = arrotonda(totaleDipendente, 0);
    pds::setDec(r, en::EN_TOTALE_AZIENDA, totaleAzienda);
    pds::setDec(r, en::EN_TOTALE_DIPENDENTE, totaleDipendente);
    const int deduzione = pds::intero(ente, eb::EB_DEDUZIONE_DIPENDENTE);
    if (deduzione == DEDUZIONE_IRPEF) pds::setDec(r, en::EN_DEDOTTO_IRPEF, totaleDipendente);
    const int solidarieta = pds::intero(ente, eb::EB_ALIQUOTA);
    if (solidarieta != 0) {
        const Dec quota = pds::dec(ente, eb::EB_IMPORTO_SOLIDARIETA);
        // The solidarity contribution is due on the company's total unless the body sets its own
        // figure. That figure is an amount for a fixed-amount body and a percentage of the base
        // otherwise: 0.20 on 2000 gives 4.00.
        Dec soggetto = totaleAzienda;
        if (!quota.zero()) soggetto = tipo == 'I' ? quota : arrotonda(perc(imponibile, quota), 0);
        pds::setDec(r, en::EN_IMPONIBILE_SOLIDARIETA, soggetto);
        if (soggetto > Dec{}) {
            char s24[7], s31[7];
            scrivi(s24, soggetto);
            fnContributoSolidarietaEnteBilaterale(ctx, solidarieta, s24, s31);
            // Only a positive contribution is written; otherwise the zero set at the start stays.
            if (leggi(s31) > Dec{}) pds::setDec(r, en::EN_CONTRIBUTO_SOLIDARIETA, leggi(s31));
        }
    }
    if (!totaleDipendente.zero() && deduzione == DEDUZIONE_IRPEF) {
        // The income-tax step's working copy of the base follows payslip 838.
        char* copia = ctx->imposta.imponibileIRPEFCalcolo;
        // Both copies of the income-tax base must fall by the same amount, or the later tax step
        // would still tax the employee's quota.
        pds::setDec(busta, bu::BU_IMPONIBILE_IRPEF,
                    pds::dec(busta, bu::BU_IMPONIBILE_IRPEF) - totaleDipendente);
        scrivi(copia, leggi(copia) - totaleDipendente);
    }
    if (!totaleDipendente.zero() && deduzione == DEDUZIONE_PREVIDENZIALE) {
        // The rounded social-security base is left alone here and rewritten by the driver after
        // the last body, so the bodies that fall back on it all see the same figure.
        pds::setDec(busta, bu::BU_IMPONIBILE_1202,
                    pds::dec(busta, bu::BU_IMPONIBILE_1202) - totaleDipendente);
        pds::setDec(
            busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO,
            pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO) - totaleDipendente);
        stato->imponibileInps -= totaleDipendente;
        stato->ricalcolaPrevidenziale = true;
    }
    sbTotaleAnnuoEnteBilaterale(s->Ditta, busta, r, ente);
    fnScriviRigaEnteBilaterale(s->Ditta, r, 1);
    return bil::VISITA_PROSEGUI;
}

// Runs after the rows are registered. Each run subtracts the employee quotas from the bases it
// finds, so these must be computed afresh before it is run again.
void sbCalcolaEntiBilateraliBusta(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    if (pds::lettera(busta, bu::BU_GENERE) == 'A' &&
        pds::lettera(busta, bu::BU_SOTTOGENERE) == 'N' &&
        pds::intero(busta, bu::BU_TIPO_CONGUAGLIO) == 5)
        return;
    // A non-zero answer leaves the rows and the bases as they are.
    if (fnOpzioneDittaDataDipendenteMese(ctx) != 0) return;
    StatoCalcolo stato{ctx, pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO)};
    bil::StrutturaENBILBUS s = fnRichiestaEntiBilateraliBusta(ctx, ctx->recordBusta);
    // The request points to a local object, so it is good only until this function returns.
    s.DatiUtente = &stato;
    RigheLette lette;
    // A failed reading ends the step before any row or base is changed.
    if (bil::fnLetturaArchivioENBILBUS_W32(&s, raccogli, &lette) < 0) return;
    for (std::vector<char>& r : lette.righe)
        fnCalcolaEnteBilateraleRiga(r.data(), &s);
    // Without a social-security deduction the bases keep the values, and the rounding, they came
    // in with.
    if (!stato.ricalcolaPrevidenziale) return;
    // Deductions larger than the base would leave it negative, so it is brought up to zero before
    // the rounding below.
    for (const pds::Campo* c :
         {&bu::BU_IMPONIBILE_1202, &bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO})
        if (pds::dec(busta, *c) < Dec{}) pds::setDec(busta, *c, Dec{});
    // Rounded once, from the unrounded base after all the deductions; rounding body by body would
    // let the differences add up.
    pds::setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE,
                arrotonda(pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO), 1));
    pds::setDec(busta, bu::BU_IMPONIBILE_CONTRIBUTI, stato.imponibileInps);
}

}  // namespace kal::payslip
