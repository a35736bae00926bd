/*
 * Takes a new payslip from the host's request to its calculation. The entry point clears the
 * context's counters and outputs, then chooses by ctx->tipoOperazione between a fresh entry, a
 * rebuild from the archive, a "BIM" entry and a cancellation. A fresh entry prepares the employee,
 * runs the checks, empties the work archives, settles the adjustment marks, loads the header and
 * calculates, in that order, because the steps share the payslip, the master and the marks held in
 * the context. A calculation that answers -99 makes the same call go on as a rebuild.
 */
#include "payslip_engine/interfaccia/nuova_busta.hpp"

#include <cstring>
#include <string>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_anfp.hpp"
#include "payslip_engine/contesto/bus_causa.hpp"
#include "payslip_engine/contesto/codice_fine_rapporto.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/date_cessazione.hpp"
#include "payslip_engine/interfaccia/gestione_cantieri.hpp"
#include "payslip_engine/interfaccia/passi_nuova_busta.hpp"
#include "payslip_engine/interfaccia/sequenza_busta.hpp"
#include "payslip_engine/testata/date_cessazione.hpp"
#include "platform/base/file.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cbu = pds::cbuste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace rcb = pds::riga_causale_busta;

// Gives the stored byte as it is: a field that was zeroed reads '\0' and a blanked one ' ', so a
// test for an absent mark may have to accept both.
char byteDi(const char* record, const pds::Campo& campo) {
    return *pds::posto(record, campo);
}
void impostaByte(char* record, const pds::Campo& campo, char valore) {
    *pds::posto(record, campo) = valore;
}

// Compares the first n characters only: "DIP" with 3 also matches "DIP1", "DIP2" and "DIP3".
bool tipoInizia(const CalcoloBustaContext* ctx, const char* testo, std::size_t n) {
    return std::memcmp(ctx->tipoOperazione, testo, n) == 0;
}

// Copies the host's adjustment marks into the payslip (tax mark 109, contribution mark 107).
void riportaSegniHost(CalcoloBustaContext* ctx) {
    impostaByte(ctx->recordBusta, bu::BU_CONGUAGLIO_FISCALE, ctx->segnoConguaglioFiscale);
    impostaByte(ctx->recordBusta, bu::BU_LETTERA_CONGUAGLIO_2, ctx->segnoConguaglioPrevidenziale);
}
// Blanks the marks in the payslip alone. The context keeps its own pair, and riportaSegniHost
// would bring them back, so a caller that drops the adjustment for good must blank those too.
void azzeraSegniBusta(CalcoloBustaContext* ctx) {
    impostaByte(ctx->recordBusta, bu::BU_CONGUAGLIO_FISCALE, ' ');
    impostaByte(ctx->recordBusta, bu::BU_LETTERA_CONGUAGLIO_2, ' ');
}

// The company's adjustment month (0 stands for December).
int meseConguaglioDitta(const CalcoloBustaContext* ctx) {
    // The stored value is returned unchanged, so a caller for whom 0 matters has to treat it as
    // December itself.
    return pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
}

// Removes the payslip's movements of one absence kind from the holiday and leave ledger.
void cancellaMovimentiTipo(CalcoloBustaContext* ctx, ArgomentiPasso& a, char tipo,
                           const pds::Campo& inizioMaturazione) {
    const char* busta = ctx->recordBusta;
    const int inizio = pds::intero(ctx->recordDitta, inizioMaturazione);
    for (const char codice : {'5', '6', '1', '8'}) {
        // With accrual type 'A' and an accrual that starts in December, or has no start month, the
        // movements of code '5' are kept; the other three codes are still removed.
        if (codice == '5' && byteDi(busta, bu::BU_TIPO_MATURAZIONE_FERIE) == 'A' &&
            (inizio == 0 || inizio == 12))
            continue;
        // The step takes both letters in one number, the kind in the low byte and the code in the
        // next one: 'F' (0x46) and '5' (0x35) give 0x3546.
        a.numero = static_cast<unsigned char>(tipo) | (static_cast<unsigned char>(codice) << 8);
        passoCancellaMovimentiFeper(ctx, a);
    }
}

// The temporary copy of a work archive, when it exists (a missing one holds no records).
bool archivioTemporaneo(int (*path)(int, char*), char* percorso) {
    // An answer of 0 or less means that there is no path to look at. The path comes without
    // extension, so the data file's is added for the test.
    if (path(0, percorso) <= 0) return false;
    return base::Exists((std::string(percorso) + ".dat").c_str()) != 0;
}

// The payslip's records in the temporary work archives, emptied before the calculation. False
// when the building sites must be emptied (a step not built yet, which refuses) or an October
// 2023 leave difference cannot be collected.
bool svuotaArchiviLavoro(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    char* busta = ctx->recordBusta;
    // Either the flag or the kind marks a rebuild. A rebuild keeps the BusAnfp records and skips
    // the building sites and the October 2023 step.
    const bool dip1 = ctx->bustaDIP1 != 0 || tipoInizia(ctx, "DIP1", 4);
    passoCancellaCigSolBusta(ctx, a);
    char percorso[LUNGHEZZA_PERCORSO];
    if (archivioTemporaneo(fnPathArchivioEvCigBs, percorso))
        fnEliminaTuttiEvCigBsBusta(percorso, busta);
    if (archivioTemporaneo(fnPathArchivioBusCausa, percorso)) {
        // The first row with code 0 ends the used part of the grid. Rows with period flag 'S' or
        // with 'X' in byte 367 are passed over, and the walk goes on behind them.
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
            const char* riga = ctx->righeCausali[n];
            const int codice = leggiParola(riga, rcb::RCB_CODICE);
            if (codice == 0) break;
            if (byteDi(riga, rcb::RCB_FLAG_PERIODO) != 'S' &&
                byteDi(riga, rcb::RCB_BYTE_367) != 'X')
                fnConfermaRecordBusCausa(percorso, busta, codice);
        }
    }
    if (!dip1 && archivioTemporaneo(fnPathArchivioBusAnfp, percorso))
        fnCancellaRecordBusAnfpBusta(percorso, busta);
    int r = 0;
    if (!dip1 && GestioneCantieri_fnIsGestioneAttivataW32(valoriModulo().annoBusta) != 0 &&
        !passoCantieriBusta(ctx, a, r))
        return false;
    passoCancellaPrestitiBusta(ctx, a);
    passoCancellaEntiBilateraliBusta(ctx, a);
    // An October 2023 payslip whose leave difference cannot be collected is not calculated.
    if (!dip1 && passoBusRes30Ottobre2023(ctx, a) != 0) return false;
    return true;
}

}  // namespace

// Chooses the marks by the payslip's kind: a base payslip depends on its linked payslips, option
// 'T' takes the host's marks unless a transfer stops it, and the others take them only with an
// adjustment type. The master must already be read, because the transfer is looked up there. Each
// path returns true.
bool fnImpostaSegniConguaglioBusta(CalcoloBustaContext* ctx, ArgomentiPasso& a,
                                   bool avvisoPassaggioDiretto) {
    char* busta = ctx->recordBusta;
    const char genere = byteDi(busta, bu::BU_GENERE);
    const char opzione = byteDi(busta, bu::BU_SOTTOGENERE);
    if (genere == 'B') {
        // The third mark and the carried amounts are cleared before the linked payslips are read,
        // so that none of an earlier payslip's values remain.
        ctx->terzoSegnoConguaglio = ' ';
        std::memset(ctx->importiRiportati, 0, 2 * sizeof ctx->importiRiportati[0]);
        if (passoLeggiBusteCollegateConguaglio(ctx, a) != 0) {
            // A non-zero answer blanks the marks in both the payslip and the context. With 'S' in
            // the termination field nothing is changed here, and the marks already in the payslip
            // stand.
            if (byteDi(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S') {
                azzeraSegniBusta(ctx);
                ctx->segnoConguaglioFiscale = ' ';
                ctx->segnoConguaglioPrevidenziale = ' ';
            }
        } else {
            riportaSegniHost(ctx);
        }
    } else if (opzione == 'T') {
        const char trasferito = byteDi(ctx->anagraficaDipendente, dip::DIP_TRASFERIMENTO);
        // A blank and a zero byte both mean no transfer. When the caller passes false for the
        // warning, a transferred employee is treated like the others and takes the host's marks.
        if (avvisoPassaggioDiretto && trasferito != ' ' && trasferito != '\0') {
            fnMessaggioBusta(0, 0, 0, 12,
                             "Il dipendente risulta trasferito ad altra azienda tramite passaggio "
                             "diretto e pertanto nella busta non verr\xe0 sviluppato il conguaglio "
                             "fiscale.");
            azzeraSegniBusta(ctx);
        } else {
            riportaSegniHost(ctx);
            pds::setIntero(busta, bu::BU_TIPO_CONGUAGLIO, ctx->tipoConguaglio);
        }
    } else if (ctx->tipoConguaglio == 0) {
        // Type 0 means that no adjustment was asked for, so the payslip loses both its marks and
        // its type.
        azzeraSegniBusta(ctx);
        pds::setIntero(busta, bu::BU_TIPO_CONGUAGLIO, 0);
    } else {
        riportaSegniHost(ctx);
        pds::setIntero(busta, bu::BU_TIPO_CONGUAGLIO, ctx->tipoConguaglio);
    }
    return true;
}

namespace {

// The year-end adjustment of January or February does not apply to a worker hired in the
// payslip's own year.
void azzeraSegniAssuntoNellAnno(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    const int mese = pds::intero(busta, bu::BU_MESE);
    // With adjustment month 1, a January 2024 payslip of a worker hired on 15 January 2024 loses
    // the marks, while one hired in 2023 keeps them. The marks go from context and payslip alike,
    // and this runs after fnImpostaSegniConguaglioBusta, which would otherwise copy them back.
    if (mese == meseConguaglioDitta(ctx) && (mese == 1 || mese == 2) &&
        fnDataInAnnoMese(pds::posto(ctx->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE),
                         pds::intero(busta, bu::BU_ANNO), 0) != 0) {
        ctx->segnoConguaglioFiscale = ' ';
        ctx->segnoConguaglioPrevidenziale = ' ';
        azzeraSegniBusta(ctx);
    }
}

}  // namespace

bool fnTipoOperazioneNuovaBusta(const char* tipo) {
    // The list must stay in step with the branches of fnGestioneNuovaBusta. The comparison with
    // "DIP\0" includes the terminator, so the bare "DIP" is accepted but "DIP4" is not; `tipo`
    // must therefore have at least four readable bytes.
    return std::memcmp(tipo, "IMM", 3) == 0 || std::memcmp(tipo, "BIM", 3) == 0 ||
           std::memcmp(tipo, "DIP1", 4) == 0 || std::memcmp(tipo, "DIP\0", 4) == 0 ||
           std::memcmp(tipo, "DIP2", 4) == 0 || std::memcmp(tipo, "DIP3", 4) == 0 ||
           std::memcmp(tipo, "CANC", 4) == 0;
}

int fnPreparaRecordVuotiBusta(CalcoloBustaContext*, char* busta, char* altriDati,
                              char* nuovoConguaglio) {
    struct Vuoto {
        char* record;
        int layout;
    };
    for (const Vuoto& v : {Vuoto{busta, 0}, Vuoto{altriDati, 24}, Vuoto{nuovoConguaglio, 27}}) {
        // Zeroing comes first, then the routine sets the empty values of the record's layout. A
        // failure stops at once with 1, and the records after it are left as they were. Each
        // buffer must hold DIMENSIONE_RECORD_VUOTO bytes.
        std::memset(v.record, 0, DIMENSIONE_RECORD_VUOTO);
        if (labor::svc4::fnLAVAzzeraBufferConLimiteExW32("pagbus02", v.record,
                                                         DIMENSIONE_RECORD_VUOTO, v.layout) != 0)
            return 1;
    }
    return 0;
}

// Gives 1 to go on and 0 to stop. On success the context holds the employee's master, on which the
// later steps of the entry rely.
int fnPreparaDipendenteBusta(CalcoloBustaContext* ctx, char* altriDati) {
    char* busta = ctx->recordBusta;
    ArgomentiPasso a;
    a.altriDati = altriDati;
    passoImpostaDittaBusta(ctx, a);
    if (passoControllaTabellaDetrazioni(ctx, a) != 0) return 0;

    // The tax year is kept aside because the steps below may leave the field at 0; it is put back
    // at the end only in that case.
    const int annoFiscale = pds::intero(busta, bu::BU_ANNO_FISCALE);
    // A base payslip has no option and no description, and both are also cleared in the context's
    // copy so that the two agree.
    if (byteDi(busta, bu::BU_GENERE) == 'B') {
        impostaByte(busta, bu::BU_SOTTOGENERE, ' ');
        ctx->datiBusta.letteraOpzione = ' ';
        pds::setTesto(busta, bu::BU_DESCRIZIONE, "");
        std::memset(ctx->datiBusta.testo13, ' ', bu::BU_DESCRIZIONE.lunghezza);
    }

    char* anagrafica = ctx->anagraficaDipendente;
    // These fields tell the read which master is wanted. For the kinds that begin with "DIP" the
    // number already in the context is kept; for the others it starts from 0.
    pds::setIntero(anagrafica, dip::DIP_ANNO, valoriModulo().annoBusta);
    impostaByte(anagrafica, dip::DIP_TIPO, 'A');
    if (!tipoInizia(ctx, "DIP", 3)) pds::setIntero(anagrafica, dip::DIP_NUMERO, 0);
    if (altriDati != nullptr) pds::setIntero(altriDati, ab::AB_ANNO_ADDIZIONALE_COMUNALE, 0);
    a.numero = valoriModulo().annoBusta;
    if (passoLeggiAnagraficaDipendente(ctx, a) != 0) return 0;

    const char genere = byteDi(busta, bu::BU_GENERE);
    const char opzione = byteDi(busta, bu::BU_SOTTOGENERE);
    if (genere == 'A') {
        const char tredicesima = byteDi(anagrafica, dip::DIP_TREDICESIMA);
        const char quattordicesima = byteDi(anagrafica, dip::DIP_QUATTORDICESIMA);
        // Each option letter is matched with its own setting in the master, where 'N' refuses the
        // payslip: 'T' the thirteenth, 'Q' the fourteenth, 'D' the fifteenth and 'S' the sixteenth
        // month's pay.
        const bool nonDefinita =
            (opzione == 'T' && tredicesima == 'N') || (opzione == 'Q' && quattordicesima == 'N') ||
            (opzione == 'D' && byteDi(anagrafica, dip::DIP_QUINDICESIMA) == 'N') ||
            (opzione == 'S' && byteDi(anagrafica, dip::DIP_SEDICESIMA) == 'N');
        // Only the thirteenth and fourteenth have a second setting, tested here: '2' there means
        // that the pay belongs to the termination payslip, so a payslip of its own is refused.
        const bool inFineRapporto =
            (opzione == 'T' && tredicesima == 'S' &&
             byteDi(anagrafica, dip::DIP_TREDICESIMA_2) == '2') ||
            (opzione == 'Q' && quattordicesima == 'S' &&
             byteDi(anagrafica, dip::DIP_QUATTORDICESIMA_2) == '2');
        if (nonDefinita) {
            fnMessaggioBusta(12, 15, 0, 12,
                             "In anagrafica del dipendente non \xe8 definita l'erogazione della "
                             "mensilit\xe0 aggiuntiva.\nProcedere a modificare il valore presente "
                             "in anagrafica per continuare con l'elaborazione.");
            return 0;
        }
        if (inFineRapporto) {
            fnMessaggioBusta(12, 15, 0, 12,
                             "In anagrafica del dipendente l'erogazione della mensilit\xe0 "
                             "aggiuntiva \xe8 definita nel contesto dello  sviluppo della busta "
                             "di fine rapporto.\nProcedere a modificare il valore presente in "
                             "anagrafica per continuare con l'elaborazione.");
            return 0;
        }
    }
    // Unlike the two refusals above, this is only a notice, and the preparation goes on.
    if (byteDi(anagrafica, dip::DIP_POSIZIONE) == '4' && genere == 'A' && opzione != 'N')
        fnMessaggioBusta(12, 15, 0, 12,
                         "In anagrafica dipendente risulta assegnata la posizione 4, "
                         "corrispondente a \"Militare in aspettativa\".");
    if (pds::intero(busta, bu::BU_ANNO_FISCALE) == 0)
        pds::setIntero(busta, bu::BU_ANNO_FISCALE, annoFiscale);
    return 1;
}

int fnImmissioneBusta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                      char* datiBusteCE) {
    char* busta = ctx->recordBusta;
    ArgomentiPasso a;
    a.altriDati = altriDati;
    a.datiSBuste = datiSBuste;
    a.datiBusteCE = datiBusteCE;
    int r = 0;

    // The answer is a set of bits that protects ledger movements further down: 1 for kind 'F', 2
    // for 'P' and 4 for 'A'. A value of 5 keeps 'F' and 'A', and only the movements of 'P' are
    // deleted.
    const int passaggioDiretto = passoBustaRapportoPassaggioDiretto(ctx, a);

    if (fnPreparaDipendenteBusta(ctx, altriDati) == 0) return 0;
    if (passoRicaricaAnagraficaDipendente(ctx, a) == 1) return 0;
    if (passoControllaBustaPrimaPassaggioDiretto(ctx, a) != 0) return 0;
    if (passoControlliInserimentoBusta(ctx, a) != 0) return 0;
    // The end of the employment the header carries: its code from its kind, and its checks,
    // which mark the payslip for the termination's tax adjustment.
    if (pds::data(busta, bu::BU_DATA_CESSAZIONE) > 0) {
        fnCodiceFineRapportoDaTipo(pds::posto(busta, bu::BU_TIPO_FINE_RAPPORTO),
                                   pds::posto(busta, bu::BU_MOTIVO_CESSAZIONE),
                                   ctx->anagraficaDipendente, busta, ctx->datiNuovoConguaglio);
        char segno = byteDi(busta, bu::BU_CONGUAGLIO_FISCALE);
        if (fnControllaDateCessazione(ctx, &segno, 0, altriDati) != 0) return 0;
        // The context must follow the mark that the checks left in the payslip, because
        // fnImpostaSegniConguaglioBusta later copies the context's mark into the payslip and would
        // undo it.
        ctx->segnoConguaglioFiscale = byteDi(busta, bu::BU_CONGUAGLIO_FISCALE);
    }

    if ((ctx->tipoConguaglio == 4 || ctx->tipoConguaglio == 1) && altriDati != nullptr &&
        byteDi(altriDati, ab::AB_RECUPERO_L) != 'X' &&
        byteDi(ctx->anagraficaDipendente, dip::DIP_RECUPERI_L) == 'S') {
        // The step answers twice: its return value says whether the search could be made, and r
        // whether something was found. A failed search stops the entry, while a search without
        // result just leaves the mark unset.
        if (!passoEsisteRecuperoLMesiAnno(ctx, a, r)) return 0;
        if (r == 1) impostaByte(altriDati, ab::AB_RECUPERO_L, 'X');
    }

    // The ledger movements of the kinds the direct transfer did not bring.
    if ((passaggioDiretto & 1) == 0) cancellaMovimentiTipo(ctx, a, 'F', dt::DT_INIZIO_FERIE);
    if ((passaggioDiretto & 2) == 0) cancellaMovimentiTipo(ctx, a, 'P', dt::DT_INIZIO_PERMESSI);
    if ((passaggioDiretto & 4) == 0) cancellaMovimentiTipo(ctx, a, 'A', dt::DT_INIZIO_ALTRI);

    // The number of the employee just read goes into the payslip before the work archives are
    // emptied, because the records to delete there are found through the payslip.
    pds::setIntero(busta, bu::BU_DIPENDENTE,
                   pds::intero(ctx->anagraficaDipendente, dip::DIP_NUMERO));
    if (!svuotaArchiviLavoro(ctx, a)) return 0;

    if (passoCaricaOrarioCalendarioPeriodo(ctx, a) != 0) return 0;
    if (passoScadenzeMeseApprendistato(ctx, a) == 1) return 0;
    impostaByte(busta, bu::BU_STORICIZZATA, '0');

    // The marks are settled in three steps whose order counts: first by the payslip's kind, then
    // cleared for a worker hired in the year, and only then is the adjustment type's flag
    // determined from the result.
    fnImpostaSegniConguaglioBusta(ctx, a, true);
    azzeraSegniAssuntoNellAnno(ctx);
    passoDeterminaFlagTipoConguaglio(ctx, a);

    // The year-end check of a payslip that closes the year's adjustment.
    const char genere = byteDi(busta, bu::BU_GENERE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int meseConguaglio = meseConguaglioDitta(ctx);
    // With adjustment month 0 the December payslip qualifies, with 2 the February one. The tax
    // mark must be 'C' after the steps above, and the payslip must already have a number.
    if ((genere == 'B' || (genere == 'A' && byteDi(busta, bu::BU_SOTTOGENERE) == 'T')) &&
        (mese == meseConguaglio || (mese == 12 && meseConguaglio == 0)) &&
        byteDi(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C' && pds::intero(busta, bu::BU_NUMERO) > 0) {
        if (passoControllaBustaConConguaglioFineAnno(ctx, a) != 0) return 0;
        // The master is read again after the year-end check, so that the header is loaded from a
        // fresh record.
        if (passoRicaricaAnagraficaDipendente(ctx, a) == 1) return 0;
    }

    // The steps share this one argument, so it is set again before each use: the year for the
    // header, then the calculation mode for the workforce requirement.
    a.numero = valoriModulo().annoBusta;
    if (passoCaricaTestataBusta(ctx, a) != 0) return 0;
    if (tipoInizia(ctx, "IMM", 3)) {
        a.numero = ctx->modoCalcolo;
        passoRequisitoDimensionaleImmissione(ctx, a);
    }

    // The context's contribution mark wins over the payslip's: after a direct transfer only the
    // payslip's marks were blanked, and this line writes the context's one back.
    impostaByte(busta, bu::BU_LETTERA_CONGUAGLIO_2, ctx->segnoConguaglioPrevidenziale);
    char importoLavoro[7] = {};
    const int calcolo = fnCalcoloImmissioneBusta(ctx, altriDati, datiSBuste, datiBusteCE,
                                                 importoLavoro);

    // A refused calculation leaves no workforce-threshold record of its own.
    char percorso[LUNGHEZZA_PERCORSO];
    // The record is removed only after the answer 1, and only when the employee's month has no
    // other base payslip that still needs it.
    if (calcolo == 1 && fnPathArchivioBusDimd(std::stoi(ctx->codiceDittaTesto), percorso) > 0 &&
        passoEsisteAltraBustaBaseMese(ctx, a) == 0)
        passoCancellaRecordBusDimd(ctx, a);
    // The rebuild request is passed on before the general test, since a payslip marked 'N' would
    // otherwise turn it into a plain refusal.
    if (calcolo == -99) return -99;
    // Besides 0, negative answers other than -99 count as done, as long as the payslip is not
    // marked 'N'.
    if (byteDi(busta, bu::BU_ESITO_CALCOLO) == 'N' || calcolo >= 1) return 0;
    return 1;
}

// The result runs opposite to that of fnImmissioneBusta: here 0 is success and 1 a refusal.
int fnGestioneNuovaBusta(CalcoloBustaContext* ctx, char* bufferOperazione) {
    ctx->assuntoNelPeriodo = 0;
    for (int32_t& c : ctx->contatori)
        c = 0;
    ctx->paroleLavoro[1] = 0;
    ctx->paroleLavoro[2] = 0;
    impostaByte(ctx->recordBusta, bu::BU_TIPO, 'B');

    // The empty records stay in the context's work area for the rebuild.
    char vuoti[3][DIMENSIONE_RECORD_VUOTO];
    if (fnPreparaRecordVuotiBusta(ctx, vuoti[0], vuoti[1], vuoti[2]) != 0) {
        sbErroreBusta(99, "Impossibile preparare i record vuoti della busta (pagbus02).");
        return 1;
    }

    // The amount copied is the size of the context's note rows, so the field in the operation
    // buffer must be at least that long.
    std::memcpy(ctx->righeNote, pds::posto(bufferOperazione, cbu::CB_RIGHE_NOTE),
                sizeof ctx->righeNote);
    std::memset(ctx->uscita1356, 0, sizeof ctx->uscita1356);
    std::memset(ctx->uscita1705, 0, sizeof ctx->uscita1705);
    std::memset(ctx->uscita1707, 0, sizeof ctx->uscita1707);

    ArgomentiPasso a;
    a.altriDati = ctx->altriDatiBusta;
    a.datiSBuste = ctx->datiSBuste;
    a.datiBusteCE = ctx->datiBusteCE;
    const char* tipo = ctx->tipoOperazione;
    if (std::memcmp(tipo, "IMM", 3) == 0 || std::memcmp(tipo, "DIP1", 4) == 0) {
        const int immissione =
            fnImmissioneBusta(ctx, ctx->altriDatiBusta, ctx->datiSBuste, ctx->datiBusteCE);
        // Turns the entry's answer round, 0 into 1 and 1 into 0; only -99 goes on to the rebuild
        // below.
        if (immissione != -99) return immissione == 0 ? 1 : 0;
        // The calculation asked for a rebuild: the same call goes on as "DIP1", and every later
        // call of the host sees that kind.
        std::memset(ctx->tipoOperazione, 0, sizeof ctx->tipoOperazione);
        std::memcpy(ctx->tipoOperazione, "DIP1", 4);
        ctx->bustaDIP1 = 1;
        // The number tells the archive step where the call comes from: 1 after a calculation that
        // asked for the rebuild, 0 for the kinds chosen by the host.
        a.numero = 1;
        return passoImmissioneBustaDaArchivio(ctx, a);
    }
    if (std::memcmp(tipo, "DIP\0", 4) == 0 || std::memcmp(tipo, "DIP2", 4) == 0 ||
        std::memcmp(tipo, "DIP3", 4) == 0) {
        a.numero = 0;
        return passoImmissioneBustaDaArchivio(ctx, a);
    }
    if (std::memcmp(tipo, "BIM", 3) == 0) {
        // The answer is stored before the "BIM" step runs, because that step receives only the
        // context and the common arguments.
        ctx->paroleLavoro[1] = passoEsisteBustaNonStoricizzata(ctx, a);
        return passoImmissioneBustaBIM(ctx, a);
    }
    if (std::memcmp(tipo, "CANC", 4) == 0) {
        passoCancellaBustaTemporanea(ctx, a);
        // A cancellation also ends with 1, although it did its work: no payslip is left for the
        // caller's final steps.
        return 1;
    }
    // Any other kind is refused, so that the frame's final steps never run on what the caller
    // left in the payslip slot.
    sbErroreBusta(99, "Tipo di operazione della nuova busta non previsto.");
    return 1;
}

}  // namespace kal::payslip
