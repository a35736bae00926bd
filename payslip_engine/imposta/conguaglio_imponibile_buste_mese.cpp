/*
 * Adds up the figures of the month's other payslips that the annual adjustment needs. Each entry
 * point packs the current payslip's options and the target records into one walk state and hands
 * it, with a callback, to the standard payslip reader. The callbacks choose by kind, number,
 * options and calculation mode which amounts of a record count. Results accumulate in the totals,
 * the passed records and the context, so a second walk over the same targets would count the
 * payslips twice. A failure inside a callback travels back through the outcome field of the walk
 * state.
 */
#include "payslip_engine/imposta/conguaglio_imponibile_buste_mese.hpp"

#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/fondi/contributi_assistenziali_anno.hpp"
#include "payslip_engine/fondi/fondi_pensione_anno.hpp"
#include "payslip_engine/fondi/fondi_pensione_fine_anno.hpp"
#include "payslip_engine/fondi/fondi_tabae.hpp"
#include "payslip_engine/fondi/previdenza_complementare.hpp"
#include "payslip_engine/imposta/conguaglio_imponibile_totali.hpp"
#include "payslip_engine/imposta/descrizione_incentivo.hpp"
#include "payslip_engine/imposta/notax_area.hpp"
#include "payslip_engine/imposta/riduzioni_buste_precedenti.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dt = pds::ditte;
namespace sb = pds::sbuste;
using core::Dec;

// The year in which the month's additional payslips give their assistance contributions through
// the sector table's funds instead of the APAST item.
constexpr int ANNO_FONDI_SETTORE = 2014;

// The current payslip and the options the rules of the walk turn on.
struct Corrente {
    // Points at the context's own payslip image, while the fields below are a snapshot taken
    // before the walk and do not follow later changes to it.
    const char* busta;
    char genere;
    int numero;
    int mese;
    char codice;        // payslip 218
    char opzione;       // payslip 107
    char opzioneDitta;  // company 388
    bool cessazione;
    bool annoPrecedente;  // January or February of the company's deferred adjustment
    int modo;             // calculation mode
};

// The state one walk carries through the reader's untyped pointer. It owns none of the records:
// the totals are a reference and the buffers belong to the caller, so all must outlive the walk.
struct Visita {
    CalcoloBustaContext* ctx;
    TotaliImponibileConguaglio& t;
    char* conguaglio;
    char* datiSBuste;
    char* destinazione;
    Corrente c;
    int esito = 0;  // 0 go on; 1 stopped (told); 2 other data unreadable
};

Dec letto(const char* r, const pds::Campo& campo) {
    return pds::dec(r, campo);
}

bool stessaBusta(const Visita& v, const char* r) {
    // Kind and number are enough to know the payslip, because the walk is already limited to one
    // employee, year and month.
    return pds::lettera(r, bu::BU_GENERE) == v.c.genere &&
           pds::intero(r, bu::BU_NUMERO) == v.c.numero;
}
// The record has the current payslip's kind and a number not below the current one.
bool nonPrecedente(const Visita& v, const char* r) {
    // A record of the other kind always gives false here. For base payslip 2, base 2 and base 3
    // give true, while base 1 and additional 5 give false and so count as earlier.
    return pds::lettera(r, bu::BU_GENERE) == v.c.genere &&
           pds::intero(r, bu::BU_NUMERO) >= v.c.numero;
}

// The record's taxable income, by its own and the current payslip's codes.
void prendiImponibile(Visita& v, const char* r) {
    const char codice = pds::lettera(r, bu::BU_STATO_RAPPORTO);
    // The code rule: a current payslip with code '2' keeps apart the income of records with
    // another code.
    const bool aParte = v.c.codice == '2' && codice != '2';
    const Dec imponibile = letto(r, bu::BU_IMPONIBILE_IRPEF);
    if (pds::lettera(r, bu::BU_ESCLUSA_REDDITO_NOTAX) == 'S') {
        if (aParte) v.t.imponibileMese = imponibile;
    } else if (pds::lettera(r, bu::BU_GENERE) == 'A' && aParte) {
        // Assigned, not added, unlike the month's income. With current code '2', an additional
        // payslip with code '1' and income 500 sets the separate amount to 500, while one with
        // code '2' and income 800 adds 800 to the month.
        v.t.imponibileAParte = imponibile;
    } else {
        v.t.imponibileMese += imponibile;
    }
}

// The record's incentive reduction, logged in the reductions column: the one its other data hold,
// or, when they hold none, the exempt share of its taxable income, kept in its other data.
int prendiRiduzione(Visita& v, const char* r, char* altri, const char* formato) {
    // A payslip marked as not paid gives no reduction and no log line.
    if (pds::lettera(r, bu::BU_NON_PAGATA) == 'S') return 0;
    // The computed share goes into the caller's buffer first, so the line below reads the same
    // field whichever source supplied it.
    if (letto(altri, ab::AB_QUOTA_ESENTE_INCENTIVO).zero())
        pds::setDec(altri, ab::AB_QUOTA_ESENTE_INCENTIVO, fnRiduzioneIncentivoBusta(v.ctx, r));
    const Dec riduzione = letto(altri, ab::AB_QUOTA_ESENTE_INCENTIVO);
    const char* supplementare = v.ctx->datiSupplementariDipendente;
    char descrizione[64] = {};
    fnDescrizioneIncentivo(supplementare, pds::intero(v.c.busta, bu::BU_ANNO),
                           pds::intero(v.c.busta, bu::BU_DIPENDENTE), descrizione);
    // The marker is replaced as plain text, so a percent sign inside the description is not taken
    // for a format here. A format without the marker is kept as it stands.
    std::string testo(formato);
    const auto segnaposto = testo.find("%s");
    if (segnaposto != std::string::npos) testo.replace(segnaposto, 2, descrizione);
    // The call logs the step and returns the new running total, which must be assigned back or the
    // next record would start from the old one.
    v.t.riduzioni = fnPassoSubtotale(v.ctx, 'V', v.t.riduzioni, riduzione, testo.c_str());
    return 0;
}

// The record's pension-fund contributions and exempt items.
int prendiContributi(Visita& v, const char* r, const char* altri) {
    // Employee and company amounts are kept in separate totals; the fund base and the exempt items
    // below come partly from the record's fields and partly from its pay items.
    v.t.fondoDipendente += letto(r, bu::BU_FP_RETRIBUZIONE_CONVENZIONALE) +
                           letto(r, bu::BU_FP_RETRIBUZIONE_UTILE_TFR) +
                           letto(r, bu::BU_FONDO_DIPENDENTE);
    v.t.fondoAzienda += letto(r, bu::BU_FONDO) + letto(r, bu::BU_FONDO_2);
    char tutte[7] = {};
    char dipendente[7] = {};
    char cotfrm[7] = {};
    fnTotaliContributiPrevidenzaComplementare(v.ctx, r, tutte, dipendente, cotfrm, 1);
    v.t.baseFondo +=
        letto(r, bu::BU_TESORERIA_1) + letto(r, bu::BU_TESORERIA_2) + Dec::carica(cotfrm, 7);
    v.t.esentiFondo += Dec::carica(tutte, 7);
    v.t.esentiFondoDipendente += Dec::carica(dipendente, 7);
    char secondo[7] = {};
    sbTotaliCausaliSecondoFondo(v.ctx, r, secondo, 1);
    v.t.esentiSecondoFondo += Dec::carica(secondo, 7);
    v.t.contributiAssoggettati += letto(altri, ab::AB_CONTRIBUTI_ASSOGGETTATI);
    return 0;
}

void prendiRitenute(Visita& v, const char* r) {
    const Dec irpef = letto(r, bu::BU_IMPOSTA_DOVUTA);
    // Both targets are read, increased and written back, so they add to whatever they held. With
    // tax 300 and bracket withholding 40, the new-adjustment record grows by 340 and the SBuste
    // record by 300 only.
    pds::setDec(v.conguaglio, ab::AB_NC_RITENUTE_ANNUE,
                letto(v.conguaglio, ab::AB_NC_RITENUTE_ANNUE) + irpef +
                    letto(r, bu::BU_RITENUTA_ALIQUOTA_SCAGLIONE));
    pds::setDec(v.datiSBuste, sb::SB_RITENUTE_ANNO,
                letto(v.datiSBuste, sb::SB_RITENUTE_ANNO) + irpef);
}

// The assistance contributions of the record, source by source: those of `fontiDestinazione`
// into the driver's target record, those of `fontiConguaglio` into the new-adjustment record.
int prendiAssistenza(Visita& v, const char* r, std::initializer_list<int> fontiDestinazione,
                     std::initializer_list<int> fontiConguaglio) {
    // The year is that of the record read, not of the current payslip.
    const int anno = pds::intero(r, bu::BU_ANNO);
    // A source whose records cannot be read adds nothing; the others go on.
    for (int fonte : fontiDestinazione)
        sbContributiAssistenzialiAnno(v.ctx, r, fonte, anno, 1, v.destinazione);
    for (int fonte : fontiConguaglio)
        sbContributiAssistenzialiAnno(v.ctx, r, fonte, anno, 1, v.conguaglio);
    return 0;
}

bool meseDifferito(const Corrente& c) {
    return c.annoPrecedente;
}

// Rule 4 of a record, by the first case that fits.
int prendiRecord(Visita& v, const char* r, char* altri) {
    const Corrente& c = v.c;
    const bool stessa = stessaBusta(v, r);
    const bool genereA = pds::lettera(r, bu::BU_GENERE) == 'A';
    // Deduction days are left out in mode 5 and in the deferred January or February, where the
    // adjustment concerns the year before.
    auto giorni = [&] {
        if (c.modo != 5 && !meseDifferito(c))
            v.t.giorni += pds::intero(r, bu::BU_GIORNI_DETRAZIONE);
    };
    // Modes 1 and 4 ignore the company and payslip options. Income and reductions come from
    // earlier records only, contributions from each record but the current payslip, and days from
    // each record, the current payslip's own included.
    if (c.modo == 1 || c.modo == 4) {
        if (!nonPrecedente(v, r)) {
            prendiImponibile(v, r);
            if (prendiRiduzione(v, r, altri, "Importo riduzione - %s buste nel mese") != 0)
                return 1;
        }
        if (c.modo == 4 && !stessa && prendiAssistenza(v, r, {1, 4}, {11, 13}) != 0) return 1;
        if (!stessa && prendiContributi(v, r, altri) != 0) return 1;
        if (c.modo != 5) v.t.giorni += pds::intero(r, bu::BU_GIORNI_DETRAZIONE);
        if (c.modo == 4 && !nonPrecedente(v, r)) {
            // These two surcharges are copied, not summed, into the current payslip: after several
            // earlier records, those of the last one read remain.
            char* cur = v.ctx->recordBusta;
            pds::setDec(cur, bu::BU_ADDIZIONALE_REGIONALE_RICALCOLO,
                        letto(r, bu::BU_ADDIZIONALE_REGIONALE));
            pds::setDec(cur, bu::BU_ADDIZIONALE_COMUNALE_RICALCOLO,
                        letto(r, bu::BU_ADDIZIONALE_COMUNALE));
        }
        return 0;
    }
    if (c.genere == 'B') {
        // The base payslip adjusts the whole month here, additional payslips included: with
        // company option 'N', with 'S' and payslip option '3', or on termination whatever the
        // options are.
        if (c.opzioneDitta == 'N' || (c.opzioneDitta == 'S' && c.opzione == '3') || c.cessazione) {
            const bool altra = genereA || pds::intero(r, bu::BU_NUMERO) != c.numero;
            if (altra) {
                prendiImponibile(v, r);
                if (prendiRiduzione(v, r, altri, "Importo riduzione - %s buste nel mese") != 0)
                    return 1;
                if (prendiAssistenza(v, r, {1, 4}, {11, 13}) != 0) return 1;
            }
            if (!stessa) {
                if (prendiContributi(v, r, altri) != 0) return 1;
                prendiRitenute(v, r);
                giorni();
            }
            return 0;
        }
        // With option '2' only additional payslips count, and source 9 joins the assistance
        // contributions. A base payslip with option '1' matches neither case and takes nothing
        // from the record.
        if (c.opzioneDitta == 'S' && c.opzione == '2' && genereA) {
            prendiImponibile(v, r);
            if (prendiRiduzione(v, r, altri, "Importo riduzione - %s buste nel mese") != 0)
                return 1;
            if (prendiAssistenza(v, r, {1, 4, 9}, {11, 13}) != 0) return 1;
            if (prendiContributi(v, r, altri) != 0) return 1;
            prendiRitenute(v, r);
            giorni();
        }
        return 0;
    }
    if (c.genere == 'A' && c.opzioneDitta == 'S' && c.opzione != '3') {
        // With modoCalcolo 0 each record but the payslip itself counts, of either kind. Otherwise
        // only additional payslips with a lower number do: number 3 takes 1 and 2, but neither 4
        // nor a base payslip.
        const bool contata = v.ctx->modoCalcolo == 0 ? !stessa
                                                     : pds::lettera(r, bu::BU_GENERE) == c.genere &&
                                                           pds::intero(r, bu::BU_NUMERO) < c.numero;
        if (!contata) return 0;
        // Only option '1' brings in income, reductions and withholdings; with any other option
        // reaching this point the record gives its fund contributions alone.
        if (c.opzione == '1') {
            prendiImponibile(v, r);
            const char* formato = v.ctx->modoCalcolo == 0 ? "Importo riduzione - %s buste nel mese"
                                                          : "Importo riduzione - %s";
            if (prendiRiduzione(v, r, altri, formato) != 0) return 1;
            prendiRitenute(v, r);
        }
        return prendiContributi(v, r, altri);
    }
    return 0;
}

// Rule 5: the assistance contributions of the month's additional payslips, which the deductible
// charges of the adjustment read.
void prendiAssistenzaAggiuntive(Visita& v, const char* r, const char* altri) {
    const Corrente& c = v.c;
    // These modes are excluded whatever the options; the other modes must also pass the option
    // test below.
    if (c.modo == 1 || c.modo == 4) return;
    const bool opzioni = c.opzioneDitta == 'N' ||
                         (c.opzioneDitta == 'S' && (c.opzione == '2' || c.opzione == '3')) ||
                         (c.genere == 'A' && pds::lettera(c.busta, bu::BU_BASE_N) == 'T' &&
                          pds::lettera(c.busta, bu::BU_CONGUAGLIO_FISCALE) == 'C');
    if (!opzioni || pds::lettera(r, bu::BU_GENERE) != 'A') return;
    // A base payslip takes the month's additional payslips whatever their number, an additional
    // one only those numbered below it.
    if (!(c.genere == 'B' || pds::intero(r, bu::BU_NUMERO) < c.numero)) return;
    // The running total lives in the context, not in the walk's totals, and keeps growing from one
    // record to the next.
    char* totale = v.ctx->imponibileAnnuo.contributiAssistenzaAggiuntive;
    if (pds::intero(r, bu::BU_ANNO) >= ANNO_FONDI_SETTORE) {
        sbSommaFondiTabae(r, altri, totale);
    } else {
        char apast[7] = {};
        fnImportoCausaleAPAST(r, apast);
        (Dec::carica(totale, 7) + Dec::carica(apast, 7)).salva(totale, 7);
    }
}

int visitaBustaMese(char* r, void* dati) {
    Visita& v = *static_cast<Visita*>(dati);
    // A payslip already on the numeric sheet is skipped before anything is read from it, since its
    // amounts would otherwise count twice.
    if (pds::lettera(r, bu::BU_AGGIORNA_SCHEDA) == 'S') return 1;
    // Taken before the later filters, so the last record not yet on the sheet sets both values,
    // even when it is the current payslip. The annual tax is what mode 4 later stores as the
    // year's withholdings.
    v.t.codiceUltimaBusta = pds::lettera(r, bu::BU_STATO_RAPPORTO);
    v.t.impostaAnnuaUltimaBusta = letto(r, bu::BU_IMPOSTA_ANNUA);
    const Corrente& c = v.c;
    // The double-payslip items of the month's other payslips.
    const bool doppia = !nonPrecedente(v, r) && c.genere == 'B' &&
                        !(c.opzioneDitta == 'S' && (c.opzione == '1' || c.opzione == '2'));
    if (doppia) {
        char notax[7] = {};
        char fnotax[7] = {};
        char assistenza[7] = {};
        fnImportiNoTaxBusta(r, notax, fnotax, assistenza);
        v.t.noTax += Dec::carica(notax, 7);
        v.t.fNoTax += Dec::carica(fnotax, 7);
        v.t.assistenzaDoppia += Dec::carica(assistenza, 7);
    }
    // January and February payslips, terminations aside, stop here: the record has given its code,
    // annual tax and No Tax items, but no income, days or contributions.
    if ((c.mese == 1 || c.mese == 2) && !c.cessazione) return 1;
    std::vector<char> altri(DIMENSIONE_RECORD, '\0');
    // Without the other data the reductions and contributions cannot be worked out, so the walk
    // ends with outcome 2; amounts added from earlier records stay in the totals.
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(r, altri.data(), 1, 1) != 0) {
        v.esito = 2;
        return 2;
    }
    if (prendiRecord(v, r, altri.data()) != 0) {
        v.esito = 1;
        return 2;
    }
    prendiAssistenzaAggiuntive(v, r, altri.data());
    return 1;
}

// The second walk, for a termination payslip whose adjustment was already made: a base payslip
// takes the month's other payslips not yet on the numeric sheet.
int visitaBustaCessazione(char* r, void* dati) {
    Visita& v = *static_cast<Visita*>(dati);
    if (pds::lettera(r, bu::BU_AGGIORNA_SCHEDA) == 'S') return 1;
    v.t.codiceUltimaBusta = pds::lettera(r, bu::BU_STATO_RAPPORTO);
    v.t.impostaAnnuaUltimaBusta = letto(r, bu::BU_IMPOSTA_ANNUA);
    std::vector<char> altri(DIMENSIONE_RECORD, '\0');
    // Read before the kind test, so an unreadable record gives outcome 2 even when the payslip
    // itself would not have been counted.
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(r, altri.data(), 1, 1) != 0) {
        v.esito = 2;
        return 2;
    }
    if (v.c.genere != 'B' || stessaBusta(v, r)) return 1;
    // Only the No Tax items are limited to earlier payslips; the income, contributions,
    // withholdings and days below also come from later ones.
    if (!nonPrecedente(v, r)) {
        char notax[7] = {};
        char fnotax[7] = {};
        char assistenza[7] = {};
        fnImportiNoTaxBusta(r, notax, fnotax, assistenza);
        v.t.noTax += Dec::carica(notax, 7);
        v.t.fNoTax += Dec::carica(fnotax, 7);
        v.t.assistenzaDoppia += Dec::carica(assistenza, 7);
    }
    // A base payslip kept out of the month's income gives its taxable income only under the code
    // rule; any other record by the first walk's rules.
    const bool aParte = v.c.codice == '2' && pds::lettera(r, bu::BU_STATO_RAPPORTO) != '2';
    // The exclusion mark is tested on base payslips only, while the first walk honours it on
    // either kind. That is why the shared income step is not called here.
    if (pds::lettera(r, bu::BU_GENERE) == 'B' &&
        pds::lettera(r, bu::BU_ESCLUSA_REDDITO_NOTAX) == 'S') {
        if (aParte) v.t.imponibileMese = letto(r, bu::BU_IMPONIBILE_IRPEF);
    } else if (pds::lettera(r, bu::BU_GENERE) == 'A' && aParte) {
        v.t.imponibileAParte = letto(r, bu::BU_IMPONIBILE_IRPEF);
    } else {
        v.t.imponibileMese += letto(r, bu::BU_IMPONIBILE_IRPEF);
    }
    if (prendiRiduzione(v, r, altri.data(), "Importo riduzione - %s") != 0 ||
        prendiContributi(v, r, altri.data()) != 0) {
        v.esito = 1;
        return 2;
    }
    // Only the new-adjustment record grows here; the SBuste withholdings, which the first walk
    // also raises, are left as they are.
    pds::setDec(v.conguaglio, ab::AB_NC_RITENUTE_ANNUE,
                letto(v.conguaglio, ab::AB_NC_RITENUTE_ANNUE) + letto(r, bu::BU_IMPOSTA_DOVUTA) +
                    letto(r, bu::BU_RITENUTA_ALIQUOTA_SCAGLIONE));
    if (v.c.modo != 5) v.t.giorni += pds::intero(r, bu::BU_GIORNI_DETRAZIONE);
    return 1;
}

Corrente corrente(const CalcoloBustaContext* ctx, const TotaliImponibileConguaglio& totali) {
    const char* busta = ctx->recordBusta;
    // The values are matched to the fields by position, so a field added to the struct must be
    // added here at the same place. Several neighbours are plain letters, and a swap between them
    // would compile unnoticed.
    return {busta,
            pds::lettera(busta, bu::BU_GENERE),
            pds::intero(busta, bu::BU_NUMERO),
            pds::intero(busta, bu::BU_MESE),
            pds::lettera(busta, bu::BU_STATO_RAPPORTO),
            pds::lettera(busta, bu::BU_LETTERA_CONGUAGLIO_2),
            pds::lettera(ctx->recordDitta, dt::DT_CONGUAGLIO_AGGIUNTIVE),
            pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S',
            totali.annoPrecedente,
            ctx->tipoConguaglio};
}

int aperturaFallita() {
    // The error number is read first, before another archive call can replace it. The result 1
    // matches the walk outcome for a failure already told to the user.
    const std::string testo =
        "Errore <" + std::to_string(isam::get_iserrno()) + "> in apertura archivio: buste";
    sbErroreBusta(99, testo.c_str());
    return 1;
}

}  // namespace

int fnBusteMeseConguaglio(CalcoloBustaContext* ctx, TotaliImponibileConguaglio& totali,
                          char* conguaglio, char* datiSBuste, char* destinazione) {
    const char* busta = ctx->recordBusta;
    const int mese = pds::intero(busta, bu::BU_MESE);
    Visita v{ctx, totali, conguaglio, datiSBuste, destinazione, corrente(ctx, totali)};
    // Both kinds are read, with the same month as start and end of the range.
    const int letti = labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE), "AB", 0, mese,
        ' ', 0, 0, visitaBustaMese, &v);
    // A negative count means the archive could not be opened, so no callback outcome exists;
    // otherwise the result is 0, 1 or 2 as the callbacks left it.
    if (letti < 0) return aperturaFallita();
    return v.esito;
}

int fnBusteMeseCessazione(CalcoloBustaContext* ctx, TotaliImponibileConguaglio& totali,
                          char* conguaglio, char* datiSBuste, char* destinazione) {
    const char* busta = ctx->recordBusta;
    const int mese = pds::intero(busta, bu::BU_MESE);
    // A November-adjusting company's December leaver takes the month's additional payslips too.
    const bool conAggiuntive =
        mese == 12 && pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO) == 11;
    // A base payslip numbered 0 has no earlier one of its kind, so the walk is skipped and the
    // totals stay untouched. In December with adjustment month 11 it still runs, because
    // additional payslips may count.
    if (pds::intero(busta, bu::BU_NUMERO) <= 0 && !conAggiuntive) return 0;
    Visita v{ctx, totali, conguaglio, datiSBuste, destinazione, corrente(ctx, totali)};
    // The kinds follow the same test: payslip 2 of June reads base payslips only, while December
    // after a November adjustment reads both.
    const int letti = labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE),
        conAggiuntive ? "AB" : "B", 0, mese, ' ', 0, 0, visitaBustaCessazione, &v);
    if (letti < 0) return aperturaFallita();
    return v.esito;
}

}  // namespace kal::payslip
