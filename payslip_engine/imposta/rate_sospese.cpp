/*
 * Turns the instalment plans kept in the employee's supplementary records into locked rows of the
 * payslip's item table, and places the family bonus by the same route. sbRateTributiSospesi and
 * sbRateCausaliFor load the record into a local buffer, check that its plan fields form a real
 * plan, turn them into day numbers and hand each item to a function that works out the month's
 * amount. That amount, zero included, goes to impostaRigaBloccata, which empties the old row
 * before it decides whether a new one is set, so a repeated calculation does not double it. The
 * suspended plans store a newly computed instalment back in their record, while the C data are
 * only read. The last month of a C plan also walks the year's stored payslips through
 * fnVisitaBustaRataCausale.
 */
#include "payslip_engine/imposta/rate_sospese.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace da = pds::dipa;
namespace dc = pds::dipc;
using core::Dec;

constexpr int RIGHE = riga_causale::NUMERO_RIGHE;
constexpr int PROSEGUI = 1;
// Ten years of monthly instalments: more is no plan.
constexpr int MASSIMO_RATE = 120;

// The length is capped at six, so a field that fills its six characters without a closing zero can
// be passed as it is.
bool stessaPersonalizzazione(const char* r, const char* personalizzazione) {
    return pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE,
                       std::string_view(personalizzazione, strnlen(personalizzazione, 6)));
}

// The rounding routine works in place on a 7-byte field, so the amount passes through a buffer and
// is loaded again afterwards.
Dec arrotondatoValuta(Dec importo) {
    char campo[7];
    importo.salva(campo, 7);
    labor::svc4::fnArrotondLire_EuroW32(campo, 0, valoriModulo().flagValuta);
    return Dec::carica(campo, 7);
}

// A negative number counts as the main payslip here, just like number 0.
bool bustaBasePrincipale(const char* busta) {
    return pds::lettera(busta, bu::BU_GENERE) == 'B' && pds::intero(busta, bu::BU_NUMERO) <= 0;
}

// The first day of the month that lies `mesi` months after the given month.
int primoGiornoDopoMesi(int anno, int mese, int mesi) {
    // Months are counted from zero so that the division carries into the year: November 2020 plus
    // 3 gives 10 + 3 = 13, hence year 2020 + 1 and month 13 % 12 + 1 = 2, February 2021. The index
    // must not be negative, since the remainder would then give a month below 1.
    const int indice = (mese - 1) + mesi;
    return core::numeroGiorno(anno + indice / 12, indice % 12 + 1, 1);
}

// An amount of the suspended plans. Their bytes are read as texts elsewhere in the record (the
// bonus and benefit texts), which an empty record holds blank. A stored amount of payroll size
// begins with a zero byte (or 0xFF when negative), never with a blank: a field that begins with a
// blank holds the text, not an amount.
Dec importoPiano(const char* dati, const pds::Campo& campo) {
    if (*pds::posto(dati, campo) == ' ') return Dec{};
    return pds::dec(dati, campo);
}

// Keeps bytes that hold another reading of the record from reaching the date arithmetic and the
// division by the number of instalments.
bool pianoValido(int anno, int mese, int rate) {
    return anno >= 1900 && anno <= 2999 && mese >= 1 && mese <= 12 && rate >= 1 &&
           rate <= MASSIMO_RATE;
}

// The plan limits are first days of months too, so comparing the three numbers compares whole
// months, both ends included.
int meseDellaBusta(const char* busta) {
    return core::numeroGiorno(pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE), 1);
}

}  // namespace

namespace {

// Which rows of the personalisation a locked amount replaces, and which definition fills it.
enum class SegnoRate { Trattenute, NonPiu, Qualsiasi };

// Picks a row in two passes, empties it, then fills it again if there is an amount to place and a
// definition that the payslip admits. Answers 1 only when a row was set; with 0 the old row may
// still have been removed.
int impostaRigaBloccata(CalcoloBustaContext* ctx, const char* personalizzazione,
                        const char* importo, SegnoRate segni) {
    int n = -1;
    for (int i = 0; i < RIGHE && n < 0; ++i) {
        const char* r = riga(ctx, i);
        // A code of zero or less marks a free row, which is passed over whatever its other fields
        // hold.
        if (codiceRiga(ctx, i) <= 0) continue;
        const char segno = pds::lettera(r, rcb::RCB_SEGNO);
        if (segni == SegnoRate::Trattenute && segno != '-') continue;
        // Rejects just '+', so a row whose sign is neither '+' nor '-' is replaced as well.
        if (segni == SegnoRate::NonPiu && segno == '+') continue;
        if (stessaPersonalizzazione(r, personalizzazione)) n = i;
    }
    // Runs only when the first pass found nothing, because its condition needs n still at -1.
    for (int i = 0; i < RIGHE && n < 0; ++i)
        if (codiceRiga(ctx, i) <= 0) n = i;
    // No row of the item and no free row: the table is left untouched.
    if (n < 0) return 0;
    // The row goes before the amount is looked at; this is how a call with amount zero takes away
    // the row of an earlier calculation.
    fnEliminaRigaCausale(ctx, n);

    // Rounding comes before the test against zero, so an amount that rounds to zero sets no row.
    const Dec valore = arrotondatoValuta(Dec::carica(importo, 7));
    char definizione[DIMENSIONE_RECORD] = {};
    // With nothing to place, letta is 0 and the definition stays empty; the short-circuit below
    // then avoids asking about the exclusion of an item that was not read.
    const int letta =
        valore <= Dec{} ? 0
        : segni == SegnoRate::Qualsiasi
            ? fnLeggiCausalePersonalizzazione(personalizzazione, definizione)
            : fnLeggiCausalePersonalizzazioneTipo(personalizzazione, '-', definizione);
    // The emptied row must not leave a hole among the used rows, whatever stops the item here.
    if (letta != 1 ||
        fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione, ca::CA_CODICE)) != 0) {
        sbCompattaRigheCausali(ctx);
        return 0;
    }
    // The amounts and the lock are written after the row is filled from the definition, so that
    // the definition's own values cannot replace them.
    sbImpostaRigaDaDefinizione(ctx, n, definizione, 'C');
    char* r = riga(ctx, n);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, valore);
    pds::setDec(r, rcb::RCB_IMPORTO, valore);
    // The lock is the byte value 1, not the character '1'.
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    // Compacting can move rows, so neither n nor r may be used after it.
    sbCompattaRigheCausali(ctx);
    return 1;
}

}  // namespace

// Both choices fill the row from a '-' definition; they differ in which old row may be replaced.
int fnImpostaRigaRataBloccata(CalcoloBustaContext* ctx, const char* personalizzazione,
                              const char* importo, bool soloTrattenute) {
    return impostaRigaBloccata(ctx, personalizzazione, importo,
                               soloTrattenute ? SegnoRate::Trattenute : SegnoRate::NonPiu);
}

int fnImpostaRigaImportoBloccato(CalcoloBustaContext* ctx, const char* personalizzazione,
                                 const char* importo) {
    return impostaRigaBloccata(ctx, personalizzazione, importo, SegnoRate::Qualsiasi);
}

void sbInserisciCausaleBONFAM(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    std::vector<char> dati(DIMENSIONE_RECORD, 0);
    if (labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(
            dati.data(), pds::intero(anagrafica, pds::dip::DIP_ANNO),
            pds::intero(anagrafica, pds::dip::DIP_NUMERO), 1, 1) != 0)
        return;
    // Month 0 means that no bonus is set; otherwise the bonus belongs to the one payslip month
    // that equals it.
    const int mese = pds::intero(dati.data(), da::DA_MESE_BONUS_FAMIGLIA);
    if (mese == 0 || mese != pds::intero(busta, bu::BU_MESE)) return;
    // The number must be exactly 0 here, while bustaBasePrincipale also admits negative ones.
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' || pds::intero(busta, bu::BU_NUMERO) != 0) return;
    if (pds::dec(dati.data(), da::DA_IMPORTO_BONUS_FAMIGLIA) <= Dec{}) return;
    fnImpostaRigaImportoBloccato(ctx, "BONFAM",
                                 pds::posto(dati.data(), da::DA_IMPORTO_BONUS_FAMIGLIA));
}

int fnRiduzioneSospesoApplicabile(const CalcoloBustaContext* ctx, const char* personalizzazione) {
    if (std::string_view(personalizzazione, strnlen(personalizzazione, 6)) != "ALTSOS") return 1;
    const char* anagrafica = ctx->anagraficaDipendente;
    return pds::lettera(anagrafica, pds::dip::DIP_RITENUTE_SOSPESE) == 'S' &&
                   pds::lettera(anagrafica, pds::dip::DIP_SOSPENSIONE_COVID) == 'S'
               ? 1
               : 0;
}

void sbRataCausaleSospesa(CalcoloBustaContext* ctx, const char* personalizzazione, int inizio,
                          int fine, char* dati, const pds::Campo& rata, const pds::Campo& rate,
                          const pds::Campo& totale, const pds::Campo& pagato,
                          const pds::Campo& ridotto) {
    // A total field that begins with a blank reads as zero, so an item without an amount ends
    // here.
    const Dec totaleVoce = importoPiano(dati, totale);
    if (totaleVoce.zero()) return;
    const char* busta = ctx->recordBusta;
    Dec importo;
    const int mese = meseDellaBusta(busta);
    const int numeroRate = pds::intero(dati, rate);
    // Outside the plan's months the amount stays zero, and the call at the end then removes the
    // item's earlier row without setting another.
    if (mese >= inizio && mese <= fine && numeroRate > 0) {
        // A zero instalment means "not worked out yet". Once stored it is reused, so a later
        // change of the total, the percentage or the number of instalments has no effect on it
        // until the field is zero again.
        if (importoPiano(dati, rata).zero()) {
            const Dec percentuale = importoPiano(dati, da::DA_SOSPESI_PERCENTUALE_RIDUZIONE);
            Dec totaleRidotto;
            // The percentage is the share still to be paid, not the discount: a total of 1,200 at
            // 40 gives a reduced total of 480, and 12 instalments of 40.
            if (fnRiduzioneSospesoApplicabile(ctx, personalizzazione) == 1 && !percentuale.zero())
                totaleRidotto = Dec::dividi(totaleVoce * percentuale, Dec::daIntero(100));
            // Stored even when zero, which the next line reads as "no reduction" and goes back to
            // the full total.
            pds::setDec(dati, ridotto, totaleRidotto);
            const Dec base = totaleRidotto.zero() ? totaleVoce : totaleRidotto;
            pds::setDec(dati, rata,
                        arrotondatoValuta(Dec::dividi(base, Dec::daIntero(numeroRate))));
            // Mode 3 stores the record, where the reads use 1. The buffer is the caller's and is
            // shared by the items, so each store also carries the instalments worked out before
            // it.
            labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(
                dati, pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_DIPENDENTE), 3, 1);
        }
        const Dec pagatoVoce = importoPiano(dati, pagato);
        importo = importoPiano(dati, rata);
        // Takes up the excess that rounding leaves on the last instalment: 100 in 6 instalments
        // rounded to cents is 16.67, five of them make 83.35, and the sixth becomes 16.65 instead
        // of 16.67. If more than the total is already paid the result is negative, and no row is
        // set.
        if (pagatoVoce + importo > totaleVoce) importo = totaleVoce - pagatoVoce;
    }
    char valore[7];
    importo.salva(valore, 7);
    fnImpostaRigaRataBloccata(ctx, personalizzazione, valore, false);
}

void sbRateTributiSospesi(CalcoloBustaContext* ctx, const char* busta) {
    if (!bustaBasePrincipale(busta)) return;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> dati(DIMENSIONE_RECORD, 0);
    if (labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(dati.data(), anno, dipendente, 1,
                                                                 1) != 0)
        return;
    char* d = dati.data();
    // Names the three fields that describe a plan by reference to their descriptors, so one lambda
    // serves the three plans.
    struct Piano {
        const pds::Campo& anno;
        const pds::Campo& mese;
        const pds::Campo& rate;
    };
    // The plan's first and last month, or false when one of its three fields is not set. The
    // plan's bytes have other readings in this record (the part-time change): a plan that is not
    // a month of a year with a positive number of instalments is no plan.
    auto periodo = [d](const Piano& p, int& inizio, int& fine) {
        const int a = pds::intero(d, p.anno), m = pds::intero(d, p.mese),
                  r = pds::intero(d, p.rate);
        if (a == 0 || m == 0 || r == 0) return false;
        if (!pianoValido(a, m, r)) return false;
        inizio = primoGiornoDopoMesi(a, m, 0);
        // The starting month takes the first instalment, hence r - 1: a plan of 3 from November
        // 2020 ends in January 2021.
        fine = primoGiornoDopoMesi(a, m, r - 1);
        return true;
    };
    struct Voce {
        const char* nome;
        const pds::Campo& rata;
        const pds::Campo& totale;
        const pds::Campo& pagato;
        const pds::Campo& ridotto;
    };
    // These items share the months and the number of instalments of plan 1, but each has its own
    // instalment, total, paid and reduced amounts.
    const Voce piano1[] = {
        {"IRPSOS", da::DA_IRPSOS_RATA, da::DA_IRPSOS_TOTALE, da::DA_IRPSOS_PAGATO,
         da::DA_IRPSOS_RIDOTTO},
        {"I10SOS", da::DA_I10SOS_RATA, da::DA_I10SOS_TOTALE, da::DA_I10SOS_PAGATO,
         da::DA_I10SOS_RIDOTTO},
        {"ITSSOS", da::DA_ITSSOS_RATA, da::DA_ITSSOS_TOTALE, da::DA_ITSSOS_PAGATO,
         da::DA_ITSSOS_RIDOTTO},
        {"REGSOS", da::DA_REGSOS_RATA, da::DA_REGSOS_TOTALE, da::DA_REGSOS_PAGATO,
         da::DA_REGSOS_RIDOTTO},
        {"COMSOS", da::DA_COMSOS_RATA, da::DA_COMSOS_TOTALE, da::DA_COMSOS_PAGATO,
         da::DA_COMSOS_RIDOTTO},
        {"ACCSOS", da::DA_ACCSOS_RATA, da::DA_ACCSOS_TOTALE, da::DA_ACCSOS_PAGATO,
         da::DA_ACCSOS_RIDOTTO},
        {"IALSOS", da::DA_IALSOS_RATA, da::DA_IALSOS_TOTALE, da::DA_IALSOS_PAGATO,
         da::DA_IALSOS_RIDOTTO},
    };
    // Reused by the three plans. periodo writes them only when it answers true, so they may be
    // read only under its test.
    int inizio = 0, fine = 0;
    if (periodo({da::DA_SOSPESI1_ANNO, da::DA_SOSPESI1_MESE, da::DA_SOSPESI1_RATE}, inizio, fine))
        for (const Voce& v : piano1)
            sbRataCausaleSospesa(ctx, v.nome, inizio, fine, d, v.rata, da::DA_SOSPESI1_RATE,
                                 v.totale, v.pagato, v.ridotto);

    if (periodo({da::DA_SOSPESI2_ANNO, da::DA_SOSPESI2_MESE, da::DA_SOSPESI2_RATE}, inizio, fine)) {
        sbRataCausaleSospesa(ctx, "INPSOS", inizio, fine, d, da::DA_INPSOS_RATA,
                             da::DA_SOSPESI2_RATE, da::DA_INPSOS_TOTALE, da::DA_INPSOS_PAGATO,
                             da::DA_INPSOS_RIDOTTO);
        // The second INPS amount: its instalment is worked out once and goes into the payslip's
        // other data in that calculation.
        if (importoPiano(d, da::DA_INPSOS2_RATA).zero()) {
            const Dec totale = importoPiano(d, da::DA_INPSOS2_TOTALE);
            // The divisor is at least 1, because periodo has accepted the plan.
            const Dec rata =
                Dec::dividi(totale, Dec::daIntero(pds::intero(d, da::DA_SOSPESI2_RATE)));
            pds::setDec(d, da::DA_INPSOS2_RATA, rata);
            labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(d, anno, dipendente, 3, 1);
            const Dec pagato = importoPiano(d, da::DA_INPSOS2_PAGATO);
            // The stored instalment is the full one, while the payslip's copy is cut to what is
            // due: with a total of 900 in 3 and 700 paid, 300 is stored and 200 goes to the
            // payslip. Without other data the store alone takes place.
            if (ctx->altriDatiBusta != nullptr)
                pds::setDec(ctx->altriDatiBusta, pds::abuste::AB_RATA_INPS_SOSPESA,
                            pagato + rata > totale ? totale - pagato : rata);
        }
    }

    if (periodo({da::DA_SOSPESI3_ANNO, da::DA_SOSPESI3_MESE, da::DA_SOSPESI3_RATE}, inizio, fine))
        sbRataCausaleSospesa(ctx, "ALTSOS", inizio, fine, d, da::DA_ALTSOS_RATA,
                             da::DA_SOSPESI3_RATE, da::DA_ALTSOS_TOTALE, da::DA_ALTSOS_PAGATO,
                             da::DA_ALTSOS_RIDOTTO);
}

// A payslip whose items cannot be read is skipped and the walk goes on, so its amounts are missing
// from the sum.
int fnVisitaBustaRataCausale(char* busta, void* dati) {
    auto& voci = *static_cast<SommaRataCausale*>(dati);
    if (pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S') return PROSEGUI;
    std::vector<char> causali(DIMENSIONE_RECORD, 0);
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return PROSEGUI;
    std::vector<char> definizione(DIMENSIONE_RECORD, 0);
    for (int j = 0; j < cb::CB_CODICE.ripetizioni; ++j) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, j);
        // Code 0 ends the list, so the used positions are taken to be contiguous.
        if (codice == 0) break;
        // The stored payslip gives only the item's code; its class comes from the definition. The
        // buffer is cleared first so that nothing of the previous item remains.
        std::fill(definizione.begin(), definizione.end(), 0);
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione.data(),
                                                0) != 1)
            continue;
        if (!pds::inizia(definizione.data(), ca::CA_CLASSE, voci.personalizzazione)) continue;
        const Dec importo = pds::dec(causali.data(), cb::CB_IMPORTO, j);
        // Withholdings are stored negative and subtracted, so the sum grows as a positive amount:
        // -50 and -30 give 80. Positive amounts are left out, not offset.
        if (importo < Dec{}) voci.somma -= importo;
    }
    return PROSEGUI;
}

void sbSommaRateCausaleAnno(const char* busta, char* somma, const char* personalizzazione) {
    // The block starts from the caller's sum and views the caller's characters without copying
    // them, so both must be valid during the walk.
    SommaRataCausale voci{std::string_view(personalizzazione, strnlen(personalizzazione, 6)),
                          Dec::carica(somma, 7)};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "B", -1,
        pds::intero(busta, bu::BU_MESE), pds::lettera(busta, bu::BU_GENERE),
        pds::intero(busta, bu::BU_NUMERO), 0, fnVisitaBustaRataCausale, &voci);
    voci.somma.salva(somma, 7);
}

void sbRataCausaleFor(CalcoloBustaContext* ctx, const char* personalizzazione, int inizio, int fine,
                      const char* dati, const pds::Campo& rata, const pds::Campo& totale,
                      const pds::Campo& pagato) {
    const Dec totaleVoce = pds::dec(dati, totale);
    if (totaleVoce.zero()) return;
    // With 99.60 paid of 99.90 the whole parts are equal and nothing more is withheld; with 99.60
    // of 100.20 the item goes on.
    const Dec pagatoVoce = pds::dec(dati, pagato);
    // Only the whole currency units tell whether anything is still due.
    if (pagatoVoce.parteIntera() >= totaleVoce.parteIntera()) return;
    const char* busta = ctx->recordBusta;
    Dec importo;
    // Two zero dates are the caller's signal for a termination payslip.
    if (inizio == 0 && fine == 0) {
        importo = totaleVoce - pagatoVoce;
    } else {
        const int mese = meseDellaBusta(busta);
        if (mese >= inizio && mese <= fine) {
            if (pds::intero(busta, bu::BU_MESE) == core::dataDaNumero(fine).mese) {
                // Starts at zero because the sum is added to what the buffer holds.
                char trattenuto[7] = {};
                sbSommaRateCausaleAnno(busta, trattenuto, personalizzazione);
                // The last month makes up for rounding: with a total of 100, nothing paid before
                // and two earlier payslips at 33.33, it takes 33.34.
                importo = totaleVoce - pagatoVoce - Dec::carica(trattenuto, 7);
            } else {
                // Taken as stored; unlike the suspended plans, the instalment is not derived here
                // from the total.
                importo = pds::dec(dati, rata);
            }
        }
    }
    // Reached with zero outside the plan's months too, which clears the item's earlier row.
    char valore[7];
    importo.salva(valore, 7);
    fnImpostaRigaRataBloccata(ctx, personalizzazione, valore, false);
}

void sbRateCausaliFor(CalcoloBustaContext* ctx, const char* busta) {
    if (!bustaBasePrincipale(busta)) return;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    std::vector<char> dati(DIMENSIONE_RECORD, 0);
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            dati.data(), anno, pds::intero(busta, bu::BU_DIPENDENTE), 1, 1) != 0)
        return;
    const char* d = dati.data();
    const bool cessazione = pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    const int meseInizio = pds::intero(d, dc::DC_RATE_FOR_MESE_INIZIO);
    const int numeroRate = pds::intero(d, dc::DC_RATE_FOR_NUMERO);
    // A termination payslip needs no starting month, since the remainder is taken whatever the
    // plan's dates.
    if (meseInizio == 0 && !cessazione) return;
    // Without a number of instalments there is no plan, even at termination.
    if (numeroRate == 0) return;
    // The plan's bytes have another reading in this record (the family-allowance table).
    if (!cessazione && !pianoValido(anno, meseInizio, numeroRate)) return;
    int inizio = 0, fine = 0;
    if (!cessazione) {
        // The record gives only a month, so the plan starts in the payslip's own year: month 7
        // with 5 instalments runs from July to November.
        inizio = primoGiornoDopoMesi(anno, meseInizio, 0);
        fine = primoGiornoDopoMesi(anno, meseInizio, numeroRate - 1);
    }
    struct Voce {
        const char* nome;
        const pds::Campo& rata;
        const pds::Campo& totale;
        const pds::Campo& pagato;
    };
    // One row per item. All share the period computed above, and each has its own instalment,
    // total and paid fields.
    const Voce voci[] = {
        {"IRPFOR", dc::DC_IRPFOR_RATA, dc::DC_IRPFOR_TOTALE, dc::DC_IRPFOR_PAGATO},
        {"I10FOR", dc::DC_I10FOR_RATA, dc::DC_I10FOR_TOTALE, dc::DC_I10FOR_PAGATO},
        {"ITSFOR", dc::DC_ITSFOR_RATA, dc::DC_ITSFOR_TOTALE, dc::DC_ITSFOR_PAGATO},
        {"REGFOR", dc::DC_REGFOR_RATA, dc::DC_REGFOR_TOTALE, dc::DC_REGFOR_PAGATO},
        {"COMFOR", dc::DC_COMFOR_RATA, dc::DC_COMFOR_TOTALE, dc::DC_COMFOR_PAGATO},
        {"ACCFOR", dc::DC_ACCFOR_RATA, dc::DC_ACCFOR_TOTALE, dc::DC_ACCFOR_PAGATO},
        {"IALFOR", dc::DC_IALFOR_RATA, dc::DC_IALFOR_TOTALE, dc::DC_IALFOR_PAGATO},
    };
    for (const Voce& v : voci)
        sbRataCausaleFor(ctx, v.nome, inizio, fine, d, v.rata, v.totale, v.pagato);
}

}  // namespace kal::payslip
