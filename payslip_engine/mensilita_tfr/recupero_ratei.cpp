/*
 * Writes on a base payslip the rows that take back part of an additional pay already paid in the
 * month. Control starts in sbRecuperoRateiBusteAggiuntive, which calls fnRecuperoRateiMensilita
 * for each pay whose letter is found. That method works out the months lost and the amount to
 * deduct, asks the user, then writes, refreshes or removes the deduction row and RECRAT. The
 * instalment comes from a locked row of this payslip or from the stored payslips, read through the
 * two fnImporto methods. Two flags in `altriDati`, the notice and the answer, are shared by the
 * pays, so what the first one sets also steers the later ones.
 */
#include "payslip_engine/mensilita_tfr/recupero_ratei.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/mensilita_tfr/mensilita_aggiuntive.hpp"
#include "payslip_engine/mensilita_tfr/ratei_mensilita.hpp"
#include "payslip_engine/mensilita_tfr/valorizza_mensilita.hpp"
#include "payslip_engine/regole_comuni/detrazioni_ratei.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace dt = pds::ditte;

// One pay's item prefix, payslip letter, deduction items and switches, kept together so that one
// index selects them all. The two deduction items must have six characters, since they are
// searched and copied with that fixed length.
struct Mensilita {
    const char* fonte;  // five characters
    char lettera;
    const char* ordinale;
    const char* detrazione;
    const char* detrazionePartTime;
    const pds::Campo* paga;
    const pds::Campo* genere;
    const pds::Campo* mese;
    const pds::Campo* dipendente;
};
// The order is a rule: the index is the pay number less 13, so 15 gives row 2, QUIND. The same
// index selects the occurrence of AB_DETRAZIONE_RATEI and the place in `bustaAggiuntiva`. The 15th
// has the letter D because Q is the 14th's.
const Mensilita MENSILITA[4] = {
    {"TREDI", 'T', "tredicesima", "DETR13", "DET13P", &dt::DT_TREDICESIMA,
     &dt::DT_TREDICESIMA_IN_BUSTA, &dt::DT_FINE_MATURAZIONE_13, &di::DIP_TREDICESIMA},
    {"QUATT", 'Q', "quattordicesima", "DETR14", "DET14P", &dt::DT_QUATTORDICESIMA,
     &dt::DT_QUATTORDICESIMA_IN_BUSTA, &dt::DT_FINE_MATURAZIONE_14, &di::DIP_QUATTORDICESIMA},
    {"QUIND", 'D', "quindicesima", "DETR15", "DET15P", &dt::DT_QUINDICESIMA,
     &dt::DT_QUINDICESIMA_IN_BUSTA, &dt::DT_FINE_MATURAZIONE_15, &di::DIP_QUINDICESIMA},
    {"SEDIC", 'S', "sedicesima", "DETR16", "DET16P", &dt::DT_SEDICESIMA,
     &dt::DT_SEDICESIMA_IN_BUSTA, &dt::DT_FINE_MATURAZIONE_16, &di::DIP_SEDICESIMA},
};

char byteDi(const char* r, const pds::Campo& c) {
    return pds::lettera(r, c);
}

// The pay type of the accrual: the progressives' own, else the master's.
char tipoPaga(const CalcoloBustaContext* ctx) {
    // Blank and NUL both mean that the progressives have no pay type of their own.
    const char t = ctx->mensilitaAggiuntive.tipoRetribuzione;
    if (t != ' ' && t != '\0') return t;
    return byteDi(ctx->anagraficaDipendente, di::DIP_TIPO_TREDICESIMA);
}

// The months the payslip's absence did not let accrue: a monthly-paid employee's days by 30
// (a remainder of 15 days or more makes one month more), an hourly or daily employee's hours or
// days by 12, to three decimals.
Dec mesiNonMaturati(const CalcoloBustaContext* ctx) {
    const Dec assenza = pds::dec(ctx->recordBusta, bu::BU_TRATTENUTA_TREDICESIMA);
    if (assenza.zero()) return Dec{};
    switch (tipoPaga(ctx)) {
        case 'M': {
            // The fraction is dropped after rounding, so 44.99 days count as 44: one month, with a
            // remainder of 14 that adds nothing. With 45 days the remainder is 15 and the answer
            // is 2; with 10 days it is 0, although there was an absence.
            const long long giorni = assenza.arrotondato(2).parteIntera();
            return Dec::daIntero(giorni / 30 + (giorni % 30 >= 15 ? 1 : 0));
        }
        case 'H':
        case 'G':
            // An absence of 30 gives 2.5 months: here, unlike the monthly case, a part of a month
            // is kept.
            return Dec::dividi(assenza, Dec::daIntero(12)).arrotondato(3);
        default:
            return Dec{};
    }
}

// The index of the first row with this item. The scan ends at the first row without a code, so the
// rows must be contiguous for a later one to be found.
int rigaVoce(const CalcoloBustaContext* ctx, std::string_view voce) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n)
        if (pds::testo(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE) == voce) return n;
    return -1;
}

// The item written with its unit amount and final amount (negated for a deduction row); the
// row's index, -1 when none could take it.
int scriviVoce(CalcoloBustaContext* ctx, const char* voce, Dec unitarioVoce, Dec importoVoce) {
    int n = -1;
    // The insertion must both succeed and give an index before the row is touched.
    if (fnInserisciCausalePersonalizzazione(ctx, voce, &n, 6) != 1 || n < 0) return -1;
    char* r = riga(ctx, n);
    std::memcpy(pds::posto(r, rcb::RCB_PERSONALIZZAZIONE), voce, 6);
    setDec(r, rcb::RCB_IMPORTO_UNITARIO, unitarioVoce);
    // The sign is read from the row itself, so the insertion has to come first. On a '-' row a
    // unit amount of 100 for 1.5 months keeps 100 as unit amount and gets -150 as final amount.
    setDec(r, rcb::RCB_IMPORTO, byteDi(r, rcb::RCB_SEGNO) == '-' ? -importoVoce : importoVoce);
    return n;
}

bool vuoto(char c) {
    return c == ' ' || c == '\0';
}

}  // namespace

int fnImportoCausaleMensilitaBusta(const char* busta, const char* causale, char* totale) {
    // Zeroed before any reading, so that the caller finds a valid decimal even when the item
    // record cannot be read.
    scrivi(totale, Dec{});
    char causali[2100] = {};
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali, 1, 1) != 0) return 0;
    static constexpr std::string_view FONTI[] = {"TREDI", "QUATT", "QUIND", "SEDIC"};
    Dec somma;
    int trovata = 0;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali, cb::CB_CODICE, i);
        // The codes are contiguous: the first zero ends the list.
        if (codice == 0) break;
        char definizione[DIMENSIONE_RECORD] = {};
        // A definition that cannot be read ends the search with 0 even after earlier matches.
        // `totale` then holds a partial sum, so it counts only together with -1.
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', "/usr/pag/base/causa", definizione,
                                                0) != 1)
            return 0;
        const std::string_view p = pds::testo(definizione, ca::CA_CLASSE).substr(0, 5);
        const bool voce = causale != nullptr
                              ? p == std::string_view(causale).substr(0, 5)
                              : std::find(std::begin(FONTI), std::end(FONTI), p) != std::end(FONTI);
        if (!voce) continue;
        somma += pds::dec(causali, cb::CB_TARIFFA, i);
        scrivi(totale, somma);
        // Set by the presence of the item, whatever its amount: an item worth zero still answers
        // -1.
        trovata = -1;
    }
    return trovata;
}

// The visitor answers true to go on and false to stop. The walk ends at the first payslip with the
// item, and totals of several payslips are not added up, because each call of
// fnImportoCausaleMensilitaBusta starts `totale` again from zero.
int fnImportoCausaleBusteAggiuntiveMese(const char* busta, const char* causale, char lettera,
                                        char* totale) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) return 0;
    int esito = 0;
    perOgniBustaAggiuntivaMese(buste, busta, [&](const char* t) {
        if (pds::lettera(t, bu::BU_SOTTOGENERE) != lettera) return true;
        if (fnImportoCausaleMensilitaBusta(t, causale, totale) != -1) return true;
        esito = -1;
        return false;
    });
    return esito;
}

// `recupero` and `detrazione` enable the RECRAT row and the deduction row separately. The checks
// come first, then the notice, the question, the deduction and the recovery; a return before the
// question leaves RECRAT as it was.
int fnRecuperoRateiMensilita(CalcoloBustaContext* ctx, char* altriDati, int recupero,
                             int detrazione, int mensilita) {
    if (mensilita < 13 || mensilita > 16) return 1;
    const Mensilita& m = MENSILITA[mensilita - 13];
    const int k = mensilita - 13;
    const char* a = ctx->anagraficaDipendente;
    const char* d = ctx->recordDitta;
    char* busta = ctx->recordBusta;
    if ((byteDi(a, di::DIP_TIPO_DIPENDENTE) == 'D' &&
         byteDi(a, di::DIP_TIPO_COLLABORATORE) == '1') ||
        byteDi(a, di::DIP_MENSILITA_IMPORTO) == 'S')
        return 0;
    // The pay must be switched on for both company and employee, be of kind 'A' and have its
    // closing month equal to the payslip's. If that month is 6 for the 14th, only the payslip of
    // June goes on.
    if (byteDi(d, *m.paga) != 'S' || byteDi(d, *m.genere) != 'A' ||
        byteDi(a, *m.dipendente) != 'S' ||
        pds::intero(d, *m.mese) != pds::intero(busta, bu::BU_MESE))
        return 1;
    // The accrual is computed only when the payslip has no absence figure yet. It must precede the
    // two readings below, which take the figure it may have left in the record.
    if (pds::dec(busta, bu::BU_TRATTENUTA_TREDICESIMA).zero())
        sbCalcolaMaturazioneRatei(ctx, altriDati);
    const bool assenza = !pds::dec(busta, bu::BU_TRATTENUTA_TREDICESIMA).zero();
    const Dec mesi = mesiNonMaturati(ctx);
    const Dec detratto = pds::dec(altriDati, ab::AB_DETRAZIONE_RATEI, k);
    const bool tabellaInps = pds::intero(a, di::DIP_TABELLA_INDENNITA) > 0;
    // The item ending in P is chosen by the answer of fnDipendenteConImportoFisso: for the 13th,
    // DET13P instead of DETR13.
    const char* voceDetrazione =
        fnDipendenteConImportoFisso(ctx) != 0 ? m.detrazionePartTime : m.detrazione;

    // Deductions on the payslip that the employee's table does not show: said once, and their
    // rows go.
    if (detrazione != 0 && !detratto.zero() && tabellaInps) {
        char interruttore = ' ';
        // Only an answer of 1 makes the switch meaningful; with any other the rows stay as they
        // are.
        if (fnInterruttoreDetrazioneTabellaInps(ctx, &interruttore) == 1 && interruttore != 'S') {
            // The mark silences the message for the pays that follow, while their rows are still
            // removed below. It also turns off `daDetrarre`.
            if (byteDi(altriDati, ab::AB_AVVISO_DETRAZIONI_IGNORATE) != 'X') {
                char testo[512];
                std::snprintf(testo, sizeof testo,
                              "Nella busta in elaborazione sono presenti importi \"In detrazione\" "
                              "della %s mensilit\xe0"
                              " erogata. Se si vuole tenerne conto occorre "
                              "selezionare la casella \"Mensilit\xe0"
                              " aggiuntive in detrazione\" "
                              "posta all'interno della tabella indennit\xe0"
                              " c/INPS associata al "
                              "dipendente.",
                              m.ordinale);
                fnMessaggioBusta(7, 11, 0, 12, testo);
                pds::setLettera(altriDati, ab::AB_AVVISO_DETRAZIONI_IGNORATE, 'X');
            }
            fnRimuoviRigheConPrefissoPersonalizzazione(ctx, voceDetrazione, 6);
        }
    }
    // Both tests are needed: ten days of a monthly-paid employee are an absence but give zero
    // months, hence nothing to recover.
    const bool daRecuperare = assenza && mesi > Dec{};
    const bool daDetrarre = !detratto.zero() && tabellaInps &&
                            byteDi(altriDati, ab::AB_AVVISO_DETRAZIONI_IGNORATE) != 'X';
    if (!daRecuperare && !daDetrarre) return 1;

    // The answer to the recovery question is the payslip's: asked once.
    if (vuoto(byteDi(altriDati, ab::AB_MANTIENI_RITENUTE_INPS_NEGATIVE))) {
        char testo[1024];
        std::snprintf(
            testo, sizeof testo,
            "E' stata riscontrata la presenza di eventi che comportano una non maturazione, ovvero "
            "un importo in detrazione, relativamente alla mensilit\xe0"
            " aggiuntiva di %s "
            "precedentemente elaborata.\n\nSi vuole procedere all'esposizione in busta dei ratei "
            "di mensilit\xe0"
            " aggiuntiva da stornare?\n\nRispondendo [NO] il recupero e lo storno dei "
            "ratei si potr\xe0"
            " effettuare solo procedendo al ricalcolo della busta aggiuntiva, dopo "
            "la conferma della busta in elaborazione.\nIn caso contrario i ratei non maturati o da "
            "recuperare verranno persi.",
            m.ordinale);
        // Answer 0 is the yes. It is stored before use, so the next pay of the same payslip finds
        // it and does not ask again.
        const int risposta = fnMessaggioBusta(0, 0, 0, 76, testo);
        pds::setLettera(altriDati, ab::AB_MANTIENI_RITENUTE_INPS_NEGATIVE,
                        risposta == 0 ? 'S' : 'N');
    }
    if (byteDi(altriDati, ab::AB_MANTIENI_RITENUTE_INPS_NEGATIVE) != 'S') return 1;

    if (detrazione != 0 && !detratto.zero()) {
        // Without the allowance table the pay ends here with 0, before the recovery row is
        // considered.
        if (!tabellaInps) return 0;
        char interruttore = ' ';
        if (fnInterruttoreDetrazioneTabellaInps(ctx, &interruttore) == 1) {
            if (interruttore == 'S') {
                const int n = rigaVoce(ctx, std::string_view(voceDetrazione, 6));
                // A locked row keeps its amount. An unlocked one is refreshed in any case, while a
                // new one is added only when `ctx->interruttore` is 0.
                const bool fissa = n >= 0 && bloccata(riga(ctx, n));
                if (!fissa && (n >= 0 || ctx->interruttore == 0))
                    scriviVoce(ctx, voceDetrazione, detratto, detratto);
            } else {
                fnRimuoviRigheConPrefissoPersonalizzazione(ctx, voceDetrazione, 6);
            }
        }
    }

    // Tests the absence and not the months, so that an absence worth zero months can still reach
    // the removal of RECRAT when the deduction alone brought the run this far.
    if (recupero != 0 && assenza) {
        // The monthly instalment: from the pay's row fixed on this payslip, else from the
        // additional payslip of the month that paid it.
        Dec rata;
        bool rigaFonte = false;
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
            const char* r = riga(ctx, n);
            // Only a locked row gives the instalment; an unlocked row of the same item is passed
            // over and the search goes on.
            if (personalizzazione(r, m.fonte) && bloccata(r)) {
                rata = unitario(r);
                rigaFonte = true;
                break;
            }
        }
        if (!rigaFonte) {
            char totale[7] = {};
            // Without a source for the instalment RECRAT is left alone. The rows are compacted
            // before leaving because the deduction step may have changed them.
            if (fnImportoCausaleBusteAggiuntiveMese(busta, m.fonte, m.lettera, totale) != -1) {
                sbCompattaRigheCausali(ctx);
                return 1;
            }
            rata = leggi(totale);
        }
        // An instalment of 120 and 45 days of absence of a monthly-paid employee give 2 months and
        // 240 to recover.
        const Dec recuperato = rata.zero() ? Dec{} : rata * mesiNonMaturati(ctx);
        if (recuperato.zero()) {
            fnRimuoviRigheConPrefissoPersonalizzazione(ctx, "RECRAT", 6);
        } else if (rigaVoce(ctx, "RECRAT") >= 0 || ctx->interruttore == 0) {
            const int n = scriviVoce(ctx, "RECRAT", rata, recuperato);
            // An instalment taken from a locked row locks RECRAT too. That lock does not hold back
            // a later run, which rewrites the row whenever it finds it.
            if (n >= 0 && rigaFonte) pds::setLettera(riga(ctx, n), rcb::RCB_BLOCCATA, 1);
        }
    }
    sbCompattaRigheCausali(ctx);
    return 1;
}

int sbRecuperoRateiBusteAggiuntive(CalcoloBustaContext* ctx, char* altriDati, int recupero,
                                   int detrazione) {
    if (byteDi(ctx->recordBusta, bu::BU_GENERE) != 'B') return 0;
    // Must run before the loop, which compares the letters of the month's additional payslips with
    // the table.
    fnTipiBusteAggiuntiveMese(ctx);
    int esito = 0;
    // Each pay overwrites the answer of the one before: 0 from the 13th followed by 1 from the
    // 14th gives 1.
    for (int k = 0; k < 4; ++k)
        if (ctx->mensilita.bustaAggiuntiva[k] == MENSILITA[k].lettera)
            esito = fnRecuperoRateiMensilita(ctx, altriDati, recupero, detrazione, k + 13);
    return esito;
}

}  // namespace kal::payslip
