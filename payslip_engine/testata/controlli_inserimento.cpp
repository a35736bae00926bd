/*
 * Puts a new payslip through a chain of checks that ends at the first refusal, then gives the
 * payslip its number in the month. The class letter of the employee master sends a deceased worker
 * down one branch and everybody else down another, which settles whether the termination
 * adjustment is redone. The checks pass results on through the context: the adjustment mode, the
 * request letters, the payslip record and the work record. The number comes last because it needs
 * the open "buste" archive and may put further questions to the user. A refusal can leave earlier
 * changes in the context, so callers must go by the return value.
 */
#include "payslip_engine/testata/controlli_inserimento.hpp"

#include <cstdio>
#include <cstring>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/buste_numerate_mese.hpp"
#include "payslip_engine/contesto/buste_rapporto.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/codice_fine_rapporto.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/dipendente_idoneo.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/testata/controlli_buste_anno.hpp"
#include "payslip_engine/testata/fine_apprendistato.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace sb = pds::sbuste;

// With the two question styles the caller tests the answer: 0 goes on, any other value declines.
// With the notice style the answer is ignored.
constexpr int STILE_AVVISO = 12;
constexpr int STILE_DOMANDA = 140;
constexpr int STILE_DOMANDA_CONFERMA = 76;
// The numbers a payslip of the month can take: the probe reads them all, and a month whose
// highest number is the last of them has no room for another payslip.
constexpr int ULTIMO_NUMERO_BUSTA = 98;

// Both letters are needed: option 'N' on a payslip that is not additional does not count. This is
// the one kind still open after the employment has ended, so the checks below use it as their
// exception.
bool aggiuntivaAltro(const char* busta) {
    return pds::lettera(busta, bu::BU_GENERE) == 'A' &&
           pds::lettera(busta, bu::BU_SOTTOGENERE) == 'N';
}

const char* const DOMANDA_RIEFFETTUA =
    "Per il dipendente selezionato risulta gi\xe0"
    " elaborato il conguaglio per fine rapporto.\n"
    "Si vuole rieffettuare il conguaglio fiscale?";

// The answer yes to redoing the termination adjustment.
void rieffettuaConguaglio(CalcoloBustaContext* ctx, int modo) {
    // Only the fiscal request is raised; the social-security request is cleared, even though the
    // payslip's own contribution letter becomes 'C'.
    ctx->segnoConguaglioFiscale = 'C';
    ctx->segnoConguaglioPrevidenziale = ' ';
    pds::setLettera(ctx->recordBusta, bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
    pds::setLettera(ctx->recordBusta, bu::BU_CONTRIBUTIVA, 'C');
    // The mode is 4 when the earlier closing payslip lies in the same month as the new one, and 1
    // in the other cases.
    ctx->tipoConguaglio = modo;
}
// The answer no: mode 2 with both request letters blank. The payslip record is not touched, so a
// closing mark already in it stays.
void nonRieffettuaConguaglio(CalcoloBustaContext* ctx) {
    ctx->tipoConguaglio = 2;
    ctx->segnoConguaglioFiscale = ' ';
    ctx->segnoConguaglioPrevidenziale = ' ';
}

// The month of an earlier payslip that closed the employment; a failure counts as none.
// Its termination data come into the current payslip.
int mesePrecedenteLicenziamento(CalcoloBustaContext* ctx) {
    // Callers test for a month above 0. Because the call also fills termination data into the
    // payslip, it has to run before fnBustaAltroDeceduto looks at the payslip's termination date.
    return fnMeseBustaLicenziamentoPrecedente(
        ctx, pds::intero(ctx->anagraficaDipendente, dip::DIP_NUMERO));
}

// Steps 1 and 2: employee in force and hired by the pay date. 1 refused.
int controlloInForzaEAssunzione(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const char posizione = pds::lettera(anagrafica, dip::DIP_CLASSE_LAVORATORE);
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    // Class '3' stops base payslips and additional ones with an option other than 'N'. An
    // additional payslip with 'N' goes on to the hiring check.
    if (posizione == '3' && (genere == 'B' || (genere == 'A' && !aggiuntivaAltro(busta)))) {
        fnMessaggioBusta(10, 15, 0, STILE_AVVISO,
                         "Il dipendente selezionato risulta non pi\xf9"
                         " in forza in Azienda.\nSe "
                         "dev'essere inserita una busta paga per erogare arretrati retributivi con "
                         "relativo ricalcolo del conguaglio fiscale, si deve utilizzare una busta "
                         "aggiuntiva con attiva l'opzione di 'N - Altro'.");
        return 1;
    }
    const int anno = ctx->annoRiferimento;
    const int mese = ctx->meseRiferimento;
    // Day number of the last day of the pay month, for March that of the 31st. An invalid year or
    // month gives 0, and any real hiring date then counts as later.
    const int32_t ultimoGiorno = core::dataValida(anno, mese, 1)
                                     ? core::numeroGiorno(anno, mese, fnGiorniMese(mese, anno))
                                     : 0;
    const int32_t assunzione = pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE);
    bool rifiuto = false;
    // With 'S' the hiring date is held against the end of the month, otherwise against the
    // payslip's own date. For a payslip dated the 10th and a hiring on the 20th of the same month,
    // 'S' lets it pass and any other letter refuses it.
    if (pds::lettera(ctx->recordDitta, dt::DT_ORARIO_CALCOLATO) == 'S') {
        if (assunzione > ultimoGiorno) {
            // The company option accepts a hiring after the end of the month, but the payslip then
            // goes on with attendance handling switched off.
            if (fnOpzioneDittaDataDipendenteMese(ctx) != 0)
                ctx->gestionePresenze = 0;
            else
                rifiuto = true;
        }
    } else if (assunzione > pds::data(busta, bu::BU_DATA)) {
        // Hiring on the very date of the payslip is accepted, since only a later date refuses.
        rifiuto = true;
    }
    if (rifiuto) {
        fnMessaggioBusta(15, 23, 0, STILE_AVVISO,
                         "Il dipendente risulta assunto in data posteriore a quella di "
                         "retribuzione.");
        return 1;
    }
    return 0;
}

// Step 4: a deceased worker. 1 refused.
int controlloDeceduto(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    char* anagrafica = ctx->anagraficaDipendente;
    const int32_t cessazioneAnagrafica = pds::data(anagrafica, dip::DIP_DATA_CESSAZIONE);
    const bool altro = aggiuntivaAltro(busta);
    // Two closing payslips, or a termination date already on the master, leave room for nothing
    // but an additional payslip with option 'N'. Past this test, any other payslip is known to
    // have no termination date on the master.
    if ((fnEsistonoDueBusteCessazione(ctx, busta) != 0 || cessazioneAnagrafica != 0) && !altro) {
        sbAvvisoDecedutoConBusteFinali();
        return 1;
    }
    const int mese = mesePrecedenteLicenziamento(ctx);
    // Neither an earlier closing payslip nor a termination date: nothing has been closed yet, so
    // the payslip is an ordinary one for this check.
    if (mese <= 0 && cessazioneAnagrafica == 0) return 0;
    // A base payslip that gets here follows a closing payslip and is the one that pays the heirs
    // what had accrued. With one closing payslip in March and no date on the master, a base
    // payslip in April passes, while an additional one passes only with option 'N'.
    if (pds::lettera(busta, bu::BU_GENERE) == 'B') return 0;
    if (!altro) {
        fnMessaggioBusta(0, 0, 0, STILE_AVVISO,
                         "Il lavoratore risulta deceduto e la busta di conguaglio \xe8"
                         " gi\xe0"
                         " stata "
                         "elaborata. In questa condizione sar\xe0"
                         " possibile inserire solamente una "
                         "busta base per l'erogazione di tutti gli importi maturati in capo al "
                         "deceduto da erogare agli eredi.");
        return 1;
    }
    // Only additional payslips with option 'N' reach this call, with a date from the master or an
    // earlier closing payslip behind them.
    return fnBustaAltroDeceduto(ctx, cessazioneAnagrafica);
}

// Step 5: the other positions. 1 refused.
int controlloConguaglioCessazione(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const bool altro = aggiuntivaAltro(busta);
    const int mese = mesePrecedenteLicenziamento(ctx);
    if (mese > 0) {
        // Without a start-of-employment date on the master, a closed employment admits only the
        // additional payslip with option 'N'. With that date set, other kinds go on to the
        // question too.
        if (pds::data(anagrafica, dip::DIP_DATA_INIZIO_RAPPORTO) == 0 && !altro) {
            fnMessaggioBusta(10, 15, 0, STILE_AVVISO,
                             "Per il dipendente prescelto \xe8"
                             " gi\xe0"
                             " stata elaborata una busta con "
                             "conguaglio fiscale per licenziamento.In questa condizione \xe8"
                             " "
                             "possibile inserire soltanto buste paga di tipo \"Aggiuntivo\" con "
                             "opzioni \"N - Altro\" oppure l'elaborazione del prospetto di TFR se "
                             "non ancora erogato.");
            return 1;
        }
        // An answer of 0 means yes. If the closing payslip was in May, a new one in May is redone
        // with mode 4 and one in July with mode 1.
        if (fnMessaggioBusta(10, 15, 0, STILE_DOMANDA, DOMANDA_RIEFFETTUA) != 0)
            nonRieffettuaConguaglio(ctx);
        else
            rieffettuaConguaglio(ctx, mese == pds::intero(busta, bu::BU_MESE) ? 4 : 1);
        // Leaves before the reopening of the year-end adjustment is considered; that offer is made
        // only when no earlier closing payslip was found.
        return 0;
    }
    // No closing payslip was found, yet the master says the worker is no longer in force: the year
    // of termination decides whether the adjustment can still be reopened.
    if (pds::lettera(anagrafica, dip::DIP_CLASSE_LAVORATORE) == '3' && altro) {
        const int32_t cessazione = pds::data(anagrafica, dip::DIP_DATA_CESSAZIONE);
        // A missing termination date counts as year 0 and so falls on the side of the earlier
        // years.
        const int annoCessazione = cessazione != 0 ? core::dataDaNumero(cessazione).anno : 0;
        // A termination in 2023 with a payslip of 2024 takes this branch, which only informs and
        // sets mode 3. A termination in 2024 leads to the question instead.
        if (annoCessazione < pds::intero(busta, bu::BU_ANNO)) {
            char testo[400];
            std::snprintf(testo, sizeof testo,
                          "Il conguaglio fiscale per il dipendente \xe8"
                          " stato elaborato nell'anno %d, "
                          "per cui non \xe8"
                          " possibile riaprire lo sviluppo dello stesso in busta "
                          "paga.\nIn queste condizioni \xe8"
                          " possibile l'inserimento di sole causali "
                          "a Tassazione Separata o non assoggettate a fiscale.",
                          annoCessazione);
            fnMessaggioBusta(13, 10, 0, STILE_AVVISO, testo);
            // Both the context's requests and the payslip's own letters are blanked, so that
            // neither still asks for an adjustment alongside mode 3.
            ctx->segnoConguaglioFiscale = ' ';
            ctx->segnoConguaglioPrevidenziale = ' ';
            pds::setLettera(busta, bu::BU_CONTRIBUTIVA, ' ');
            pds::setLettera(busta, bu::BU_LETTERA_CONGUAGLIO_2, ' ');
            ctx->tipoConguaglio = 3;
        } else {
            const std::string testo = std::string(DOMANDA_RIEFFETTUA) + "\n";
            if (fnMessaggioBusta(10, 15, 0, STILE_DOMANDA, testo.c_str()) != 0)
                nonRieffettuaConguaglio(ctx);
            else
                rieffettuaConguaglio(ctx, 1);
        }
    }
    // Reached also after mode 1, 2 or 3 has been set just above, so this check can still refuse
    // the payslip whatever was answered there.
    return fnRiaperturaConguaglioFiscale(ctx) != 0 ? 1 : 0;
}

// Steps 7 to 9: the payslip's number in the month. 1 refused.
int numeroBusta(CalcoloBustaContext* ctx, isam::ArchivioAperto& buste) {
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const int dipendente = pds::intero(anagrafica, dip::DIP_NUMERO);
    // The first payslip of the month takes number 0 and needs none of the confirmations below.
    if (fnEsisteBustaStessoMese(ctx, dipendente, 0) == 0) {
        pds::setIntero(busta, bu::BU_NUMERO, 0);
        return 0;
    }
    // The key ('B', year, employee, month, kind) is in the context's work record.
    std::vector<char> ultima(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    // The rebuild of a stored payslip does not count the payslip it computes again.
    const char* operazione = ctx->tipoOperazione;
    // The terminator is part of the first comparison, so plain "DIP" matches but "DIP1" does not.
    // "DIP1" is no rebuild here and is handled separately further down.
    const bool ricostruzione = std::memcmp(operazione, "DIP\0", 4) == 0 ||
                               std::strncmp(operazione, "DIP2", 4) == 0 ||
                               std::strncmp(operazione, "DIP3", 4) == 0;
    // A rebuild passes its own number as the one to leave out; -1 leaves out none.
    const BusteNumerateMese trovate = fnBusteNumerateMese(
        buste, std::span<const char>(ctx->recordLavoro, sizeof ctx->recordLavoro),
        ULTIMO_NUMERO_BUSTA, ricostruzione ? pds::intero(busta, bu::BU_NUMERO) : -1, ultima);
    const int massimo = trovate.massimo;
    const int conteggio = trovate.conteggio;
    if (ricostruzione && conteggio == 0) return 0;  // the stored payslip keeps its number
    // The work record held the search key for the call above, so it may be overwritten only now.
    // The shorter of the two lengths bounds the copy.
    std::memcpy(ctx->recordLavoro, ultima.data(),
                std::min(ultima.size(), sizeof ctx->recordLavoro));
    // With 97 as the highest number the new payslip can still become 98; with 98 it is refused.
    if (conteggio > 0 && massimo >= ULTIMO_NUMERO_BUSTA) {
        sbErroreBusta(99, "NON SI POSSONO INSERIRE PIU' BUSTE");
        return 1;
    }
    const bool dip1 = std::strncmp(ctx->tipoOperazione, "DIP1", 4) == 0;
    // "DIP1", or a hiring date different from that of the last payslip, takes the next number at
    // once: no question is asked and the unpaid mark is not carried over.
    if (dip1 || pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE) !=
                    pds::data(ultima.data(), bu::BU_DATA_ASSUNZIONE)) {
        pds::setIntero(busta, bu::BU_NUMERO, massimo + 1);
        return 0;
    }
    const bool deceduto = pds::lettera(anagrafica, dip::DIP_CLASSE_LAVORATORE) == '5';
    // For a deceased worker the host is not asked. A refusal here leaves the payslip's number as
    // it was.
    if (!deceduto && fnConfermaAltraBustaMese(ctx, massimo, conteggio) == 0) return 1;
    // The number is written before the last question, so a payslip refused there already carries
    // it.
    pds::setIntero(busta, bu::BU_NUMERO, massimo + 1);
    if (deceduto) {
        // A reminder only: whatever the user does with it, the insertion goes on.
        if (fnIsBustaSecondaria(busta) != 0)
            fnMessaggioBusta(0, 0, 0, STILE_AVVISO,
                             "Ricordarsi di inserire l'importo dell'indennit\xe0"
                             " sostitutiva del "
                             "preavviso, spettante al dipendente deceduto e, se dovute, le altre "
                             "indennit\xe0"
                             " equiparate al TFR per le quali si deve procedere "
                             "all'assoggettamento alla contribuzione previdenziale.\nTali importi "
                             "non verranno effettivamente erogati nella busta in elaborazione ma "
                             "saranno riportati nella busta di TFR, in quanto sottoposti allo "
                             "stesso assoggettamento fiscale del TFR ed erogati agli aventi "
                             "diritto.");
    } else if (fnMessaggioBusta(8, 14, 0, STILE_DOMANDA_CONFERMA,
                                "Proseguendo con l'inserimento, le buste gi\xe0"
                                " elaborate saranno "
                                "considerate non ricalcolabili.\nLe modifiche apportate alle "
                                "Schede Anagrafiche/Numeriche saranno considerate solo cambiando "
                                "il valore del campo \"Calcoli manuali\" delle buste "
                                "precedentemente inserite.") != 0) {
        return 1;
    }
    // The unpaid state follows the month's last payslip, so that payslips of the same kind do not
    // end up with different states.
    if (pds::lettera(ultima.data(), bu::BU_NON_PAGATA) == 'S') {
        fnMessaggioBusta(8, 14, 0, STILE_AVVISO,
                         "La presente busta sar\xe0"
                         " considerata 'non pagata' come la precedente "
                         "busta, della medesima tipologia, gi\xe0"
                         " inserita.");
        pds::copia(busta, ultima.data(), bu::BU_NON_PAGATA);
        pds::copia(busta, ultima.data(), bu::BU_RISPOSTA_NON_PAGATA);
        std::vector<char> datiS(static_cast<std::size_t>(sb::tracciato.lunghezza), 0);
        // The companion record is changed only when the context has one and that of the last
        // payslip could be read; otherwise its mark stays as it is, and the insertion still
        // succeeds.
        if (ctx->datiSBuste != nullptr &&
            labor::files::fnLAVAccessoDatiArchivioSBusteW32(ultima.data(), datiS.data(),
                                                            labor::files::MODO_LEGGI, 1) == 0)
            pds::copia(ctx->datiSBuste, datiS.data(), sb::SB_NON_PAGATA);
    }
    return 0;
}

}  // namespace

int fnConfermaAltraBustaMese(CalcoloBustaContext* ctx, int numeroMassimo, int conteggio) {
    // Batch mode cannot wait for an answer, so it counts as a yes.
    if (ctx->modoHost == 3) return 1;
    ArgomentiHost argomenti;
    argomenti.parola1 = numeroMassimo;
    argomenti.parola2 = conteggio;
    const int risposta = fnChiamaHost(ctx, 0, argomenti);
    // Every other answer, 0 included, refuses.
    return risposta == 1 || risposta == -1 ? 1 : 0;
}

int fnControlliInserimentoBusta(CalcoloBustaContext* ctx) {
    // Needs no archive, so it can refuse before "buste" is opened.
    if (controlloInForzaEAssunzione(ctx) != 0) return 1;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        char testo[96];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: buste",
                      buste.errore());
        sbErroreBusta(99, testo);
        return 1;
    }
    // The two branches exclude each other: a deceased worker is never asked about redoing the
    // adjustment.
    if (pds::lettera(ctx->anagraficaDipendente, dip::DIP_CLASSE_LAVORATORE) == '5') {
        if (controlloDeceduto(ctx) != 0) return 1;
    } else if (controlloConguaglioCessazione(ctx) != 0) {
        return 1;
    }
    // The apprenticeship check runs only if the numeric card has passed, so a refusal by the first
    // does not bring up the second's messages.
    if (fnControlloNumericaAggiornata(ctx) != 0 || fnControlliQualificaApprendista(ctx) != 0)
        return 1;
    return numeroBusta(ctx, buste);
}

void sbAvvisoDecedutoConBusteFinali() {
    fnMessaggioBusta(0, 0, 0, STILE_AVVISO,
                     "Il lavoratore risulta deceduto e risultano gi\xe0"
                     " elaborate la busta di "
                     "conguaglio e la busta con il calcolo e l'esposizione di tutti gli altri "
                     "emolumenti, maturati in capo al lavoratore deceduto da erogare agli "
                     "eredi.\nIn questa condizione risulta possibile inserire solamente una "
                     "busta di tipo \"Aggiuntivo\" con opzione \"N - Altro\", per l'erogazione "
                     "di eventuali importi arretrati non considerati nella busta "
                     "precedentemente elaborata.");
}

int fnBustaAltroDeceduto(CalcoloBustaContext* ctx, int32_t cessazioneAnagrafica) {
    char* busta = ctx->recordBusta;
    char* anagrafica = ctx->anagraficaDipendente;
    // A date already in the payslip, possibly brought in from the earlier closing payslip, wins
    // over the master's, and the termination fields with it are left alone.
    int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    if (cessazione == 0) {
        cessazione = cessazioneAnagrafica;
        pds::setData(busta, bu::BU_DATA_CESSAZIONE, cessazione);
        pds::setLettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
        // The cause letter must be in place before the call below, which derives the termination
        // code from it.
        pds::setLettera(busta, bu::BU_TIPO_FINE_RAPPORTO, '4');
        // The two-character termination code of the one-letter cause.
        fnCodiceFineRapportoDaTipo(pds::posto(busta, bu::BU_TIPO_FINE_RAPPORTO),
                                   pds::posto(busta, bu::BU_MOTIVO_CESSAZIONE), anagrafica, busta,
                                   ctx->datiNuovoConguaglio);
        pds::setLettera(busta, bu::BU_ASPI_FINE_RAPPORTO, 'N');
    }
    // The search starts from the year of this date, so it has to follow the choice of date above.
    // Any result other than 0 refuses, including a failure to open the archive.
    if (fnEsisteBustaAggiuntivaAltroCessazione(ctx, busta, cessazione) != 0) {
        fnMessaggioBusta(0, 0, 0, STILE_AVVISO,
                         "Per il lavoratore selezionato risulta gi\xe0"
                         " elaborata una busta di tipo "
                         "\"Aggiuntivo\" con opzione \"N - Altro\", per l'erogazione di eventuali "
                         "importi arretrati non considerati nella busta precedentemente "
                         "elaborata.");
        return 1;
    }
    fnMessaggioBusta(0, 0, 0, STILE_AVVISO,
                     "Per il lavoratore selezionato risulta gi\xe0"
                     " elaborata la busta di conguaglio e "
                     "la busta con il calcolo e l'esposizione di tutti gli altri emolumenti, "
                     "maturati in capo al lavoratore deceduto da erogare agli eredi.\nCon la busta "
                     "di tipo \"Aggiuntivo\" con opzione \"N - Altro\", \xe8"
                     " possibile effettuare "
                     "solamente l'erogazione di eventuali importi arretrati non considerati nella "
                     "busta precedentemente elaborata.\nGli importi inseriti verranno assoggettati "
                     "all'aliquota del primo scaglione di reddito e verranno dichiarati in capo "
                     "agli eredi.");
    return 0;
}

}  // namespace kal::payslip
