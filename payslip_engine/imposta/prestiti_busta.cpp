/*
 * Deducts the employee's loan instalments from a payslip's amount to be paid and keeps the
 * matching loan movements. The main pass first deletes the movements the payslip already has, then
 * takes the active loans one after another, works out each instalment, writes its movement and
 * lowers the amount. The amount field inside the payslip record is the shared working value: it is
 * adjusted for the time of the pass or of a single loan and put back afterwards, so each
 * adjustment needs its exact reverse. The instalment rule itself sits in the labor library; the
 * code here gathers its inputs from the stored payslips, the pay items and the loan record.
 */
#include "payslip_engine/imposta/prestiti_busta.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/prestiti.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/prestiti_rate.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace pr = pds::prestiti;
namespace rcb = pds::riga_causale_busta;

constexpr int CODICE_CAUSALE_10445 = 10445;

// A non-zero `collaboratore` selects the "sub" archives, zero the "pag" ones. The same value has
// to go through a whole calculation, or movements would be deleted in one place and written in
// another.
std::string percorsoPrestiti(int azienda, int collaboratore) {
    return labor::fnPercorsoPrestiti(collaboratore != 0 ? "sub" : "pag", azienda);
}

// Handed to the labor loan routines as their error callback, so that their texts come out as
// payslip errors.
void mostraErrore(const char* testo) {
    sbErroreBusta(99, testo);
}

int aziendaDi(const char* ditta) {
    return pds::intero(ditta, pds::ditte::DT_DITTA);
}

// The payslip's key (year, employee, month, kind, number) of its loan movements.
labor::BustaPrestiti chiaveBusta(const char* busta) {
    // The values are matched by position, so their order must follow the members of BustaPrestiti.
    return {pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_DIPENDENTE),
            pds::intero(busta, bu::BU_MESE), *pds::posto(busta, bu::BU_GENERE),
            pds::intero(busta, bu::BU_NUMERO)};
}

bool tipoLimitatoDalNetto(char tipo) {
    return labor::fnPrestitoCessione(tipo);
}

// The value goes through a 7-byte decimal field because the rounding call changes such a field in
// place, following the currency flag of the module values.
Dec arrotondaValuta(Dec importo) {
    char campo[7];
    importo.salva(campo, 7);
    labor::svc4::fnArrotondLire_EuroW32(campo, 0, valoriModulo().flagValuta);
    return Dec::carica(campo, 7);
}

Dec positivo(Dec d) {
    return d.segno() < 0 ? -d : d;
}

// The amounts that never count for loans: the payslip's four advances and deductions.
Dec importiEsclusi(const char* busta) {
    return pds::dec(busta, bu::BU_IMPORTO_CIG) + pds::dec(busta, bu::BU_TOTALE_TIPO_2) +
           pds::dec(busta, bu::BU_IMPORTO_CIG_2) + pds::dec(busta, bu::BU_TOTALE_TIPO_1);
}

// The rows of item 10445 taken from ('-') or given back to ('+') the amount to be paid.
void sbAggiornaImportoCausale10445(CalcoloBustaContext* ctx, char* busta, const pds::Campo& campo,
                                   char segno) {
    if (ctx == nullptr) return;
    Dec importo = pds::dec(busta, campo);
    // The first row with code 0 ends the scan, so the rows must be filled from the top without
    // gaps.
    for (int i = 0; i < riga_causale::NUMERO_RIGHE; ++i) {
        const char* riga = ctx->righeCausali[i];
        const int codice = leggiParola(riga, rcb::RCB_CODICE);
        if (codice == 0) break;
        if (codice != CODICE_CAUSALE_10445) continue;
        // The amount counts without its sign: a row of 50 or of -50 lowers the field by 50 with
        // '-' and raises it by 50 with '+'. The two passes cancel out only while the rows stay the
        // same between them.
        const Dec valore = positivo(pds::dec(riga, rcb::RCB_IMPORTO));
        if (segno == '-')
            importo -= valore;
        else
            importo += valore;
    }
    pds::setDec(busta, campo, importo);
}

// Additional payslips of an option the loan is not deducted in.
bool esclusoDaAggiuntiva(const char* prestito, const char* busta) {
    // Base payslips are never excluded. On an additional one only an explicit 'N' in the loan's
    // flag for that option excludes it; a blank flag, or an option other than N, T and Q, lets the
    // deduction go on.
    if (*pds::posto(busta, bu::BU_GENERE) != 'A') return false;
    const char opzione = *pds::posto(busta, bu::BU_SOTTOGENERE);
    return (opzione == 'N' && *pds::posto(prestito, pr::PR_AGGIUNTIVA_N) == 'N') ||
           (opzione == 'T' && *pds::posto(prestito, pr::PR_AGGIUNTIVA_T) == 'N') ||
           (opzione == 'Q' && *pds::posto(prestito, pr::PR_AGGIUNTIVA_Q) == 'N');
}

// The movements of one stored payslip: this loan's and the other loans' deducted amounts.
void sbSommaMovimentiPrestitiBusta(int azienda, const char* prestito, const char* busta,
                                   Dec* questo, Dec* altri, int collaboratore) {
    labor::sbSommaMovimentiPrestitiBusta(percorsoPrestiti(azienda, collaboratore), prestito,
                                         chiaveBusta(busta), questo, altri, mostraErrore);
}

void sbSommaRatePrestitiMese(int azienda, const char* prestito, const char* busta, Dec* percentuale,
                             Dec* totale, Dec* condivisi, int collaboratore) {
    labor::sbSommaRatePrestitiMese(percorsoPrestiti(azienda, collaboratore), prestito,
                                   chiaveBusta(busta), percentuale, totale, condivisi,
                                   mostraErrore);
}

// The accumulator that travels through the `void*` of the payslip walks. The first three members
// are inputs, set by position; the month visitor fills all three sums, the year visitor only
// `rateQuesto`.
struct SommeMese {
    const char* prestito;
    int azienda;
    int collaboratore;
    Dec netto;
    Dec rateQuesto;
    Dec rateAltri;
};

// Adds one payslip of the month to the sums: a net of 1,500 with 100 of excluded amounts adds
// 1,400, before the pay-item correction.
int sommaBustaMese(char* busta, void* dati) {
    auto* s = static_cast<SommeMese*>(dati);
    // A payslip this loan is not deducted in adds nothing at all, neither its net nor the
    // instalments of the other loans.
    if (esclusoDaAggiuntiva(s->prestito, busta)) return 3;
    s->netto += pds::dec(busta, bu::BU_NETTO_EURO) - importiEsclusi(busta);
    // Source 1 reads the rows stored for that payslip, since the rows in the calculation context
    // belong to the payslip being worked out.
    if (tipoLimitatoDalNetto(*pds::posto(s->prestito, pr::PR_TIPO)))
        s->netto += sbRettificaNettoCausaliPrestito(busta, 1, nullptr,
                                                    *pds::posto(s->prestito, pr::PR_TIPO));
    sbSommaMovimentiPrestitiBusta(s->azienda, s->prestito, busta, &s->rateQuesto, &s->rateAltri,
                                  s->collaboratore);
    return 1;
}

// No exclusion test is made here: whatever was already deducted for the loan counts as repaid, on
// additional payslips too.
int sommaBustaAnno(char* busta, void* dati) {
    auto* s = static_cast<SommeMese*>(dati);
    sbSommaMovimentiPrestitiBusta(s->azienda, s->prestito, busta, &s->rateQuesto, nullptr,
                                  s->collaboratore);
    return 1;
}

// What the employee's stored payslips of the year before this one repaid of the loan.
Dec sbImportoRimborsatoPrestitoAnno(const char* ditta, const char* prestito, const char* busta,
                                    int collaboratore) {
    // Unlike the month's walk in sbTrattenutaPrestito, this one starts from month 1 and passes no
    // payslip kind.
    SommeMese s{prestito, aziendaDi(ditta), collaboratore, {}, {}, {}};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), nullptr, -1,
        pds::intero(busta, bu::BU_MESE), *pds::posto(busta, bu::BU_GENERE),
        pds::intero(busta, bu::BU_NUMERO), -1, sommaBustaAnno, &s);
    return s.rateQuesto;
}

int fnScriviMovimentoPrestito(int azienda, char* movimento, const char* prestito, const char* busta,
                              int collaboratore) {
    return labor::fnScriviMovimentoPrestito(percorsoPrestiti(azienda, collaboratore), movimento,
                                            prestito, chiaveBusta(busta), mostraErrore);
}

// One loan: its instalment worked out against the month's payslips, its movement written and the
// payslip's amount to be paid lowered.
void sbTrattenutaPrestito(const char* prestito, const char* ditta, const char* supplementari,
                          char* busta, Dec disponibile, const pds::Campo& importo,
                          int collaboratore) {
    SommeMese s{prestito, aziendaDi(ditta), collaboratore, {}, {}, {}};
    const char genere[2] = {*pds::posto(busta, bu::BU_GENERE), '\0'};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
        pds::intero(busta, bu::BU_DIPENDENTE), genere, -1, pds::intero(busta, bu::BU_MESE),
        genere[0], pds::intero(busta, bu::BU_NUMERO), -1, sommaBustaMese, &s);
    Dec rata;
    sbCalcolaRataPrestito(ditta, prestito, supplementari, busta, disponibile, s.netto, s.rateQuesto,
                          s.rateAltri, &rata, collaboratore);
    // Rounded before the checks and the cap, so that the movement and the payslip carry the same
    // figure.
    rata = arrotondaValuta(rata);
    // Only a negative instalment stops here; a zero one goes on to the movement.
    if (rata.segno() < 0) return;
    const Dec daPagare = pds::dec(busta, importo);
    // The instalment cannot take the amount below zero: 200 against 150 to be paid becomes 150,
    // while against -20 nothing is deducted or written.
    if (rata > daPagare) {
        if (daPagare.segno() < 0) return;
        rata = daPagare;
    }
    std::vector<char> movimento(LUNGHEZZA_RECORD_PRESTITO, 0);
    if (labor::svc4::fnLAVAzzeraBufferConLimiteExW32("pagbus02", movimento.data(),
                                                     LUNGHEZZA_RECORD_PRESTITO, 37) != 0)
        return;
    const char tipo = *pds::posto(prestito, pr::PR_TIPO);
    if (tipoLimitatoDalNetto(tipo)) pds::setDec(movimento.data(), pr::PR_DISPONIBILE, disponibile);
    pds::setDec(movimento.data(), pr::PR_RATA, rata);
    // The factor is 0.20 in scaled form, so an instalment of 250 records 50 here.
    if (*pds::posto(prestito, pr::PR_CON_QUINTO) == 'S')
        pds::setDec(movimento.data(), pr::PR_QUINTO,
                    arrotondaValuta(rata * Dec::daScalato(20 * Dec::SCALA / 100)));
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    int annoRif = 0;
    int meseRif = 0;
    // Rule 1 refers the movement to the payslip's own month, rule 2 to the following one. Rule 3
    // acts as rule 2 except in December, which keeps its own month and year. With other values
    // year and month stay 0.
    switch (pds::intero(prestito, pr::PR_REGOLA_RIFERIMENTO)) {
        case 1:
            annoRif = anno;
            meseRif = mese;
            break;
        case 3:
            if (mese >= 12) {
                annoRif = anno;
                meseRif = mese;
                break;
            }
            [[fallthrough]];
        case 2:
            sbMeseSuccessivo(mese, anno, &meseRif, &annoRif);
            break;
        default:
            break;
    }
    pds::setIntero(movimento.data(), pr::PR_ANNO_RIFERIMENTO, annoRif);
    pds::setIntero(movimento.data(), pr::PR_MESE_RIFERIMENTO, meseRif);
    // The amount is lowered only once the movement is written, so a failed write leaves the
    // payslip without a deduction that the loan archive does not know of.
    if (fnScriviMovimentoPrestito(aziendaDi(ditta), movimento.data(), prestito, busta,
                                  collaboratore) == 0)
        pds::setDec(busta, importo, pds::dec(busta, importo) - rata);
}

}  // namespace

// A loan applies when it is active in the payslip's month and its flags do not exclude this
// additional payslip, the same exclusion that sbTrattenutaPrestiti tests.
int fnIsPrestitoApplicabile(const char* prestito, const char* busta, int) {
    if (!labor::fnPrestitoAttivoNelMese(prestito, pds::intero(busta, bu::BU_ANNO),
                                        pds::intero(busta, bu::BU_MESE)))
        return 0;
    return esclusoDaAggiuntiva(prestito, busta) ? 0 : 1;
}

// Gives the correction that cancels the effect of the relevant pay items on the net: a '-' item of
// 30 adds 30 back, another item of 100 takes 100 off, together -70. With `fonte` 1 the rows are
// read from the archive for `busta`, otherwise they come from `ctx`. The result is zero when the
// rows cannot be read or the context is null.
Dec sbRettificaNettoCausaliPrestito(const char* busta, int fonte, CalcoloBustaContext* ctx,
                                    char tipoPrestito) {
    Dec rettifica;
    std::vector<char> causali;
    if (fonte == 1) {
        causali.assign(DIMENSIONE_RECORD, '\0');
        if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0)
            return rettifica;
    } else if (ctx == nullptr) {
        return rettifica;
    }
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    for (int i = 0; i < riga_causale::NUMERO_RIGHE; ++i) {
        const int codice = fonte == 1 ? pds::intero(causali.data(), cb::CB_CODICE, i)
                                      : leggiParola(ctx->righeCausali[i], rcb::RCB_CODICE);
        if (codice == 0) break;
        // A row whose definition is not read is left out of the correction, and the scan goes on
        // with the next one.
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione.data(),
                                                0) != 1)
            continue;
        // '1' counts for every loan, '2' only for loans of type '2', '3' only for the other types;
        // with another value the item is ignored.
        const char rilevanza = *pds::posto(definizione.data(), ca::CA_RILEVANZA_PRESTITI);
        const bool conta = rilevanza == '1' || (rilevanza == '2' && tipoPrestito == '2') ||
                           (rilevanza == '3' && tipoPrestito != '2');
        if (!conta) continue;
        // The stored sign is dropped, because the direction comes from the definition's sign
        // alone.
        const Dec valore = positivo(fonte == 1 ? pds::dec(causali.data(), cb::CB_IMPORTO, i)
                                               : pds::dec(ctx->righeCausali[i], rcb::RCB_IMPORTO));
        if (*pds::posto(definizione.data(), ca::CA_SEGNO) == '-')
            rettifica += valore;
        else
            rettifica -= valore;
    }
    return rettifica;
}

// Collects the amounts for the labor rule that decides the instalment. The caller supplies the
// month's figures; the amount repaid in the year is summed here by a walk of its own on each call.
void sbCalcolaRataPrestito(const char* ditta, const char* prestito, const char* supplementari,
                           const char* busta, Dec disponibile, Dec nettoAltre, Dec rateQuesto,
                           Dec rateAltri, Dec* rata, int collaboratore) {
    labor::ImportiRataPrestito importi;
    importi.disponibile = disponibile;
    importi.nettoAltre = nettoAltre;
    importi.rateQuesto = rateQuesto;
    importi.rateAltri = rateAltri;
    importi.rimborsato = sbImportoRimborsatoPrestitoAnno(ditta, prestito, busta, collaboratore);
    // Without supplementary data the protected net keeps the default value of the structure.
    if (supplementari != nullptr)
        importi.nettoProtetto = pds::dec(supplementari, pds::dipa::DA_NETTO_PROTETTO);
    importi.tuttoIlResiduo = *pds::posto(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    *rata = labor::fnRataPrestito(percorsoPrestiti(aziendaDi(ditta), collaboratore), prestito,
                                  chiaveBusta(busta), importi, mostraErrore);
}

// Reduces the library's result to 0 for success and 1 for any failure.
int fnCancellaPrestitiBusta(int azienda, const char* busta, int collaboratore) {
    return labor::fnCancellaMovimentiPrestiti(percorsoPrestiti(azienda, collaboratore),
                                              chiaveBusta(busta), mostraErrore) == 0
               ? 0
               : 1;
}

// `importo` must have room for a 7-byte decimal and is written even when no movement is found;
// `trovato` may be null.
void sbLeggiImportoTrattenutoPrestiti(int azienda, const char* busta, char* importo,
                                      int collaboratore, int* trovato) {
    bool c = false;
    const Dec totale =
        labor::fnTotaleMovimentiPrestiti(percorsoPrestiti(azienda, collaboratore),
                                         chiaveBusta(busta), &c);
    if (trovato != nullptr) *trovato = c ? 1 : 0;
    totale.salva(importo, 7);
}

// Runs the whole deduction on the payslip field named by `importo`, which on entry holds the
// amount before loans and on exit the amount left after them.
void sbTrattenutaPrestiti(CalcoloBustaContext* ctx, const char* ditta, const char* supplementari,
                          char* busta, const pds::Campo& importo, int collaboratore) {
    const int azienda = aziendaDi(ditta);
    // The old movements go first, so that a recalculation starts without this payslip's earlier
    // instalments. If the deletion fails, nothing is deducted and the amount stays as it was.
    if (fnCancellaPrestitiBusta(azienda, busta, collaboratore) != 0) return;
    const Dec esclusi = importiEsclusi(busta);
    // The excluded amounts and the 10445 rows leave the base only while the loans are worked out;
    // the block after the loop puts them back under the same condition. A new exit between the two
    // would leave the field too low.
    if (collaboratore == 0) {
        pds::setDec(busta, importo, pds::dec(busta, importo) - esclusi);
        sbAggiornaImportoCausale10445(ctx, busta, importo, '-');
    }
    std::vector<std::vector<char>> prestiti;
    labor::fnPrestitiAttiviMese(percorsoPrestiti(azienda, collaboratore),
                                pds::intero(busta, bu::BU_ANNO),
                                pds::intero(busta, bu::BU_DIPENDENTE),
                                pds::intero(busta, bu::BU_MESE), &prestiti, mostraErrore);
    // The order of the list matters: each instalment reduces what the next loan finds. With 500 to
    // be paid, a first instalment of 200 leaves 300 for the second loan.
    for (const std::vector<char>& prestito : prestiti) {
        if (esclusoDaAggiuntiva(prestito.data(), busta)) continue;
        const char tipo = *pds::posto(prestito.data(), pr::PR_TIPO);
        // Both stay zero for loans not limited by the net, which makes the adjustment and its
        // reversal below neutral for them.
        Dec condivisi;
        Dec rettifica;
        if (tipoLimitatoDalNetto(tipo)) {
            rettifica = sbRettificaNettoCausaliPrestito(busta, 0, ctx, tipo);
            // For a loan with the shared percentage, the shared instalments of the month are added
            // back to the base, for this loan only.
            if (*pds::posto(prestito.data(), pr::PR_PERCENTUALE_CONDIVISA) == 'S') {
                sbSommaRatePrestitiMese(azienda, prestito.data(), busta, nullptr, nullptr,
                                        &condivisi, collaboratore);
                pds::setDec(busta, importo, pds::dec(busta, importo) + condivisi);
            }
        }
        pds::setDec(busta, importo, pds::dec(busta, importo) + rettifica);
        // Taken after the adjustments, so it is both the available amount passed to the rule and
        // the ceiling applied to the instalment.
        const Dec disponibile = pds::dec(busta, importo);
        sbTrattenutaPrestito(prestito.data(), ditta, supplementari, busta, disponibile, importo,
                             collaboratore);
        // Undoes the loan's adjustments, leaving only the instalment taken off. From 1,000 with a
        // correction of -70 and 50 shared, 980 is available; an instalment of 200 leaves 780, and
        // the reversal gives 780 + 70 - 50 = 800.
        pds::setDec(busta, importo, pds::dec(busta, importo) - rettifica - condivisi);
    }
    if (collaboratore == 0) {
        pds::setDec(busta, importo, pds::dec(busta, importo) + esclusi);
        sbAggiornaImportoCausale10445(ctx, busta, importo, '+');
    }
}

// Works on the "pag" archives for the payslip held in the context. The company text must begin
// with a number, as std::stoi throws otherwise.
int fnCancellaPrestitiImmissione(CalcoloBustaContext* ctx) {
    return fnCancellaPrestitiBusta(std::stoi(ctx->codiceDittaTesto), ctx->recordBusta, 0);
}

}  // namespace kal::payslip
