#include "collab_payslip/interfaccia/KalCollabPayslip.hpp"

#include <cstring>

#include "collab_payslip/contributi/rilevazione_salari_sub.hpp"
#include "collab_payslip/imposta/avviso_detrazione_minima_sub.hpp"
#include "collab_payslip/imposta/tassazione_separata_sub.hpp"
#include "collab_payslip/interfaccia/causali_irpef_sub.hpp"
#include "collab_payslip/interfaccia/conguaglio_flag_sub.hpp"
#include "collab_payslip/interfaccia/collaboratori_idonei_sub.hpp"
#include "collab_payslip/interfaccia/controllo_familiari_sub.hpp"
#include "collab_payslip/interfaccia/data_fine_periodo_sub.hpp"
#include "collab_payslip/interfaccia/gestione_busta_sub.hpp"
#include "collab_payslip/interfaccia/gestione_testata_sub.hpp"
#include "collab_payslip/interfaccia/indici_buste_sub.hpp"
#include "collab_payslip/interfaccia/progressivi_fiscali_sub.hpp"
#include "collab_payslip/interfaccia/scansioni_buste_sub.hpp"
#include "collab_payslip/testata/assistenza_fiscale_sub.hpp"
#include "collab_payslip/testata/calendario_temporaneo_sub.hpp"
#include "collab_payslip/testata/giorni_primo_semestre_sub.hpp"
#include "collab_payslip/testata/mesi_erogazione_sub.hpp"

int32_t fnGestioneBusta(void** ambiente, char* hostRecord) {
    return kal::collab::fnGestioneBusta(ambiente, hostRecord);
}

int32_t fnDipDeceduto_NumeroBusta(const char* busta) {
    return busta == nullptr ? 1 : kal::collab::fnIsBustaSecondariaSub(busta);
}

int32_t fnControllaGGDetrazione(void** ambiente, char* hostRecord) {
    return kal::collab::fnControllaGGDetrazione(ambiente, hostRecord);
}
int32_t fnControllaGGRetribuiti(void** ambiente, char* hostRecord) {
    return kal::collab::fnControllaGGRetribuiti(ambiente, hostRecord);
}
int32_t fnTotalizzaGGDetrazioni(void** ambiente, char* hostRecord) {
    return kal::collab::fnTotalizzaGGDetrazioni(ambiente, hostRecord);
}
int32_t fnVerificaPrecedenteBusta(void** ambiente, char* hostRecord) {
    return kal::collab::fnVerificaPrecedenteBusta(ambiente, hostRecord);
}
void sbCalcolaDetrazioniAssegni(void** ambiente, char* hostRecord) {
    kal::collab::sbCalcolaDetrazioniAssegni(ambiente, hostRecord);
}
int32_t fnSalvaBustaPaga(void** ambiente, char* hostRecord) {
    return kal::collab::fnSalvaBustaPaga(ambiente, hostRecord);
}
int32_t fnCancellaBusta(void** ambiente, char* hostRecord) {
    return kal::collab::fnCancellaBusta(ambiente, hostRecord);
}
int32_t fnGestioneEsc(void** ambiente, char* hostRecord) {
    return kal::collab::fnGestioneEsc(ambiente, hostRecord);
}
int32_t fnControllaContrattoSelezionato(void** ambiente, char* hostRecord) {
    return kal::collab::fnControllaContrattoSelezionato(ambiente, hostRecord);
}
int32_t fnCalcolaCompenso(void** ambiente, char* hostRecord) {
    return kal::collab::fnCalcolaCompenso(ambiente, hostRecord);
}
int32_t fnCTRLCodiceCausale(void** ambiente, char* hostRecord) {
    return kal::collab::fnCTRLCodiceCausale(ambiente, hostRecord);
}
int32_t fnVerificaGGHH(void** ambiente, char* hostRecord) {
    return kal::collab::fnVerificaGGHH(ambiente, hostRecord);
}
int32_t fnVerificaImportoCausale(void** ambiente, char* hostRecord) {
    return kal::collab::fnVerificaImportoCausale(ambiente, hostRecord);
}
int32_t fnGestioneCausale(void** ambiente, char* hostRecord) {
    return kal::collab::fnGestioneCausale(ambiente, hostRecord);
}
void sbEliminaCausale(void** ambiente, char* hostRecord) {
    kal::collab::sbEliminaCausale(ambiente, hostRecord);
}
void sbCalcolaImporti(void** ambiente, char* hostRecord) {
    kal::collab::sbCalcolaImporti(ambiente, hostRecord);
}
void sbCalcolaImportiCalcMan(void** ambiente, char* hostRecord) {
    kal::collab::sbCalcolaImportiCalcMan(ambiente, hostRecord);
}
void sbRicalcolaDopoModificaDetrazioni(void** ambiente, char* hostRecord) {
    kal::collab::sbRicalcolaDopoModificaDetrazioni(ambiente, hostRecord);
}
void sbDatiRicalcoloDetrazioni(void** ambiente, char* hostRecord) {
    kal::collab::sbDatiRicalcoloDetrazioni(ambiente, hostRecord);
}
void sbRicalcolaBustaDetrazioni(void** ambiente, char* hostRecord) {
    kal::collab::sbRicalcolaBustaDetrazioni(ambiente, hostRecord);
}
int32_t fnControllaCampoIncapienzaImpostaAssFisc(const char* record, int32_t codice) {
    return record == nullptr ? 0
                             : kal::collab::fnControllaCampoIncapienzaImpostaAssFiscSub(record,
                                                                                       codice);
}
// The warning before an adjustment payslip is saved whose work deduction is below the
// collaborators' minimum.
int32_t fnMessaggioRedditoUtileCalcoloDetrazLavDipW32(const char* ditta, const char* busta,
                                                      const char* recordA, const char* recordB,
                                                      char* testo) {
    if (ditta == nullptr || busta == nullptr || recordA == nullptr || recordB == nullptr ||
        testo == nullptr)
        return 0;
    return kal::collab::fnMessaggioRedditoUtileDetrazioneSub(ditta, busta, recordA, recordB,
                                                              testo);
}

// Whether the dependants changed against the month before (0, told when `mostra`), for the
// payslip record of the current company.
int32_t fnControllaComponentiFamiliari(const char* busta, int32_t ditta, int32_t riservato,
                                       int32_t mostra) {
    return kal::collab::fnControllaComponentiFamiliari(busta, ditta, riservato, mostra);
}

// The deduction days of the first half of 2020 of a payslip, for the collaborator's numeric
// sheet and master, the company record and the payslip; 0 without them.
int32_t SUB_fnGiorniDetrazionePrimoSemestreW32(const char* numerica, const char* anagrafica,
                                               const char* ditta, const char* busta,
                                               int32_t giorniAnno, int32_t conRapportiPrecedenti,
                                               int32_t secondoConteggio) {
    if (numerica == nullptr || anagrafica == nullptr || ditta == nullptr || busta == nullptr)
        return 0;
    return kal::collab::fnGiorniDetrazionePrimoSemestreSub(
        numerica, anagrafica, ditta, busta, giorniAnno, conRapportiPrecedenti, secondoConteggio);
}

// The two IRPEF refund amounts of the payslip as 12-character texts with two decimals.
int32_t fnCaricaCausaliIRPEF(const char* busta, const char* altriDati, const char* datiConguaglio,
                             int32_t ditta, int32_t valuta, char* testoRimborso,
                             char* testoIntegrativo, int32_t modo) {
    return kal::collab::fnCaricaCausaliIRPEFEsportataSub(busta, altriDati, datiConguaglio, ditta,
                                                         valuta, testoRimborso, testoIntegrativo,
                                                         modo);
}

// The rate of separate taxation of a stored payslip of the company (7-byte decimal, cleared
// first). 0.
int32_t fnCalcolaAliquotaTassazioneSeparata(const char* busta, int32_t ditta, int32_t valuta,
                                            char* aliquota) {
    return kal::collab::fnCalcolaAliquotaTassazioneSeparataSub(busta, ditta, valuta, aliquota);
}

int32_t fnAdeguaBustaPagaSUB_RilSalariW32(const char* busta, int32_t ditta, char* messaggio) {
    return kal::collab::fnAdeguaBustaPagaRilSalariSub(busta, ditta, messaggio);
}

int32_t fnAzzeraConguaglio(void** ambiente, char* hostRecord) {
    return kal::collab::fnAzzeraConguaglio(ambiente, hostRecord);
}
void sbSettaFlagTipoConguaglio(void** ambiente, char* hostRecord) {
    kal::collab::sbSettaFlagTipoConguaglio(ambiente, hostRecord);
}
int32_t fnControllaFlagConguaglio(void** ambiente, char* hostRecord) {
    return kal::collab::fnControllaFlagConguaglio(ambiente, hostRecord);
}
void sbControllaContrINAIL(void** ambiente, char* hostRecord) {
    kal::collab::sbControllaContrINAIL(ambiente, hostRecord);
}
int32_t fnGestioneDopoCase(void** ambiente, char* hostRecord) {
    return kal::collab::fnGestioneDopoCase(ambiente, hostRecord);
}
int32_t fnGestioneTestata(void** ambiente, char* hostRecord) {
    return kal::collab::fnGestioneTestata(ambiente, hostRecord);
}

void sbDatiRicalcoloNoTaxArea(void** ambiente, char* hostRecord) {
    kal::collab::sbDatiRicalcoloNoTaxArea(ambiente, hostRecord);
}
void sbDatiRicalcoloNoTaxFamily(void** ambiente, char* hostRecord) {
    kal::collab::sbDatiRicalcoloNoTaxFamily(ambiente, hostRecord);
}
void sbRicalcolaBustaNoTaxArea(void** ambiente, char* hostRecord) {
    kal::collab::sbRicalcolaBustaNoTaxArea(ambiente, hostRecord);
}
void sbRicalcolaBustaNoTaxFamily(void** ambiente, char* hostRecord) {
    kal::collab::sbRicalcolaBustaNoTaxFamily(ambiente, hostRecord);
}
// The income (into the second text) and the taxable income (into the first) of the No Tax
// computation, from the payslip, the master and the payslip's other data and adjustment records.
void sbCalcolaImponibileIRPEFNoTax(const char* busta, const char* anagrafica, const char* altriDati,
                                   const char* datiConguaglio, char* testoImponibile,
                                   char* testoReddito, int32_t conImponibile) {
    kal::collab::sbCalcolaImponibileIRPEFNoTaxEsportataSub(
        busta, anagrafica, altriDati, datiConguaglio, testoImponibile, testoReddito, conImponibile);
}

int32_t fnSettaiMesi(void** ambiente, char* hostRecord) {
    return kal::collab::fnSettaiMesi(ambiente, hostRecord);
}
int32_t fnControllaAlmenoUnMesediErogazione(void** ambiente, char* hostRecord) {
    return kal::collab::fnControllaAlmenoUnMesediErogazione(ambiente, hostRecord);
}
// The month's contribution days of the payslip by the host's calendar and working-days records:
// 1 computed (stored on the payslip), 0 when the period has no start or end or a record is
// missing.
int32_t fnCalcolaGGContribuitiW32(char* busta, char* calendario, const char* giorniLavorati) {
    if (busta == nullptr || calendario == nullptr || giorniLavorati == nullptr) return 0;
    return kal::collab::fnCalendarioGiorniContribuitiSub(busta, calendario, giorniLavorati);
}
// The contribution days of a calendar record already built; 0 without the records.
int32_t fnLeggiGGContribuitiW32(const char* busta, const char* calendario) {
    if (busta == nullptr || calendario == nullptr) return 0;
    return kal::collab::fnLeggiGiorniContribuitiSub(busta, calendario);
}
// The temporary calendar (682 bytes) of the year held in the caller's 2-byte field.
void sbCreaCalendarioTemporaneoW32(char* calendario, const char* anno) {
    if (calendario == nullptr || anno == nullptr) return;
    int16_t valore = 0;
    std::memcpy(&valore, anno, sizeof valore);
    kal::collab::sbCreaCalendarioTemporaneoSub(calendario, valore);
}
// 1 when the day of the month held at `mese` is a weekday holiday of the temporary calendar.
int32_t fnIsGiornoFestivoW32(int32_t giorno, const char* calendario, const int16_t* mese) {
    if (calendario == nullptr || mese == nullptr) return 0;
    return kal::collab::fnGiornoFestivoSub(giorno, calendario, *mese);
}
int32_t fnBuste_AggiungiIndice11e12_W32(int32_t azienda) {
    return kal::collab::fnBusteAggiungiOrdiniCentroCostoSub(azienda);
}

// The next collaborator of the company who may receive the payslip of the key, in the order of
// `tipo` (0 code, 1 surname and first name, 2 second code): 1 found (written into the key), 0 none.
int32_t fnTrovaDipIdoneo(char* chiaveBusta, int32_t azienda, int32_t modo, int32_t tipo) {
    return kal::collab::fnTrovaDipIdoneoSub(chiaveBusta, azienda, modo, tipo);
}

// Whether the collaborator of the master may receive the payslip in the company: 1 or 0.
int32_t fnBustaDipIdoneoW32(int32_t azienda, const char* anagrafica, const char* busta) {
    if (anagrafica == nullptr || busta == nullptr) return 0;
    return kal::collab::fnCollaboratoreIdoneoSub(azienda, anagrafica, busta);
}

// Whether a contract of the year of the collaborator carries the reference code (`quale` 1 the
// second, else the first): 1 or 0.
int32_t fnLeggiCentrodiCostoExW32(int32_t azienda, int32_t anno, int32_t collaboratore,
                                  int32_t codice, int32_t quale) {
    return kal::collab::fnContrattoConCodiceDittaSub(azienda, anno, collaboratore, codice, quale);
}

int32_t fnVerificaAggiornamento(void** ambiente, char* hostRecord) {
    return kal::collab::fnVerificaAggiornamento(ambiente, hostRecord);
}
int32_t fnControllaDataFinePeriodo(void** ambiente, char* hostRecord) {
    return kal::collab::fnControllaDataFinePeriodo(ambiente, hostRecord);
}
void sbElaboraDataFinePeriodo(void** ambiente, char* hostRecord) {
    kal::collab::sbElaboraDataFinePeriodo(ambiente, hostRecord);
}

// The collaborator's fiscal progressives of the payslip's year (and of the previous year when the
// payslip adjusts it) written into the caller's archive `nome`: 0 done, -1 failure.
int32_t ProgressiviFiscaliBustaPaga_fnScriviFileTempW32(const char* nome, int32_t azienda,
                                                        const char* busta, const char* causali,
                                                        int32_t tipo) {
    return kal::collab::fnScriviFileTempProgressiviSub(nome, azienda, busta, causali, tipo);
}

namespace kal::collab {

namespace {

template <class Fn>
void (*voce(Fn* f))() {
    return reinterpret_cast<void (*)()>(f);
}

const VoceEsportazione esportazioni[] = {
    {"fnGestioneBusta", voce(&::fnGestioneBusta)},
    {"_fnGestioneBustaW32@8", voce(&::fnGestioneBusta)},
    {"fnDipDeceduto_NumeroBusta", voce(&::fnDipDeceduto_NumeroBusta)},
    {"_fnDipDeceduto_NumeroBustaW32@4", voce(&::fnDipDeceduto_NumeroBusta)},
    {"fnControllaGGDetrazione", voce(&::fnControllaGGDetrazione)},
    {"_fnControllaGGDetrazioneW32@8", voce(&::fnControllaGGDetrazione)},
    {"fnControllaGGRetribuiti", voce(&::fnControllaGGRetribuiti)},
    {"_fnControllaGGRetribuitiW32@8", voce(&::fnControllaGGRetribuiti)},
    {"fnTotalizzaGGDetrazioni", voce(&::fnTotalizzaGGDetrazioni)},
    {"_fnTotalizzaGGDetrazioniW32@8", voce(&::fnTotalizzaGGDetrazioni)},
    {"fnVerificaPrecedenteBusta", voce(&::fnVerificaPrecedenteBusta)},
    {"_fnVerificaPrecedenteBustaW32@8", voce(&::fnVerificaPrecedenteBusta)},
    {"sbCalcolaDetrazioniAssegni", voce(&::sbCalcolaDetrazioniAssegni)},
    {"_sbCalcolaDetrazioniAssegniW32@8", voce(&::sbCalcolaDetrazioniAssegni)},
    {"fnSalvaBustaPaga", voce(&::fnSalvaBustaPaga)},
    {"_fnSalvaBustaPagaW32@8", voce(&::fnSalvaBustaPaga)},
    {"fnCancellaBusta", voce(&::fnCancellaBusta)},
    {"_fnCancellaBustaW32@8", voce(&::fnCancellaBusta)},
    {"fnGestioneEsc", voce(&::fnGestioneEsc)},
    {"_fnGestioneEscW32@8", voce(&::fnGestioneEsc)},
    {"fnControllaContrattoSelezionato", voce(&::fnControllaContrattoSelezionato)},
    {"_fnControllaContrattoSelezionatoW32@8", voce(&::fnControllaContrattoSelezionato)},
    {"fnCalcolaCompenso", voce(&::fnCalcolaCompenso)},
    {"_fnCalcolaCompensoW32@8", voce(&::fnCalcolaCompenso)},
    {"fnCTRLCodiceCausale", voce(&::fnCTRLCodiceCausale)},
    {"fnVerificaGGHH", voce(&::fnVerificaGGHH)},
    {"_fnVerificaGGHHW32@8", voce(&::fnVerificaGGHH)},
    {"fnVerificaImportoCausale", voce(&::fnVerificaImportoCausale)},
    {"_fnVerificaImportoCausaleW32@8", voce(&::fnVerificaImportoCausale)},
    {"fnGestioneCausale", voce(&::fnGestioneCausale)},
    {"_fnGestioneCausaleW32@8", voce(&::fnGestioneCausale)},
    {"sbEliminaCausale", voce(&::sbEliminaCausale)},
    {"_sbEliminaCausaleW32@8", voce(&::sbEliminaCausale)},
    {"sbCalcolaImporti", voce(&::sbCalcolaImporti)},
    {"_sbCalcolaImportiW32@8", voce(&::sbCalcolaImporti)},
    {"sbCalcolaImportiCalcMan", voce(&::sbCalcolaImportiCalcMan)},
    {"_sbCalcolaImportiCalcManW32@8", voce(&::sbCalcolaImportiCalcMan)},
    {"sbRicalcolaDopoModificaDetrazioni", voce(&::sbRicalcolaDopoModificaDetrazioni)},
    {"_sbRicalcolaDopoModificaDetrazioniW32@8", voce(&::sbRicalcolaDopoModificaDetrazioni)},
    {"sbDatiRicalcoloDetrazioni", voce(&::sbDatiRicalcoloDetrazioni)},
    {"_sbDatiRicalcoloDetrazioniW32@8", voce(&::sbDatiRicalcoloDetrazioni)},
    {"sbRicalcolaBustaDetrazioni", voce(&::sbRicalcolaBustaDetrazioni)},
    {"_sbRicalcolaBustaDetrazioniW32@8", voce(&::sbRicalcolaBustaDetrazioni)},
    {"fnControllaCampoIncapienzaImpostaAssFisc", voce(&::fnControllaCampoIncapienzaImpostaAssFisc)},
    {"_fnControllaCampoIncapienzaImpostaAssFiscW32@8",
     voce(&::fnControllaCampoIncapienzaImpostaAssFisc)},
    {"fnMessaggioRedditoUtileCalcoloDetrazLavDipW32",
     voce(&::fnMessaggioRedditoUtileCalcoloDetrazLavDipW32)},
    {"fnControllaComponentiFamiliari", voce(&::fnControllaComponentiFamiliari)},
    {"_fnControllaComponentiFamiliariW32@16", voce(&::fnControllaComponentiFamiliari)},
    {"SUB_fnGiorniDetrazionePrimoSemestreW32", voce(&::SUB_fnGiorniDetrazionePrimoSemestreW32)},
    {"fnCaricaCausaliIRPEF", voce(&::fnCaricaCausaliIRPEF)},
    {"_fnCaricaCausaliIRPEFW32@32", voce(&::fnCaricaCausaliIRPEF)},
    {"fnCalcolaAliquotaTassazioneSeparata", voce(&::fnCalcolaAliquotaTassazioneSeparata)},
    {"_fnCalcolaAliquotaTassazioneSeparataW32@16", voce(&::fnCalcolaAliquotaTassazioneSeparata)},
    {"fnAdeguaBustaPagaSUB_RilSalariW32", voce(&::fnAdeguaBustaPagaSUB_RilSalariW32)},
    {"fnAzzeraConguaglio", voce(&::fnAzzeraConguaglio)},
    {"_fnAzzeraConguaglioW32@8", voce(&::fnAzzeraConguaglio)},
    {"sbSettaFlagTipoConguaglio", voce(&::sbSettaFlagTipoConguaglio)},
    {"_sbSettaFlagTipoConguaglioW32@8", voce(&::sbSettaFlagTipoConguaglio)},
    {"fnControllaFlagConguaglio", voce(&::fnControllaFlagConguaglio)},
    {"_fnControllaFlagConguaglioW32@8", voce(&::fnControllaFlagConguaglio)},
    {"sbControllaContrINAIL", voce(&::sbControllaContrINAIL)},
    {"_sbControllaContrINAILW32@8", voce(&::sbControllaContrINAIL)},
    {"fnGestioneDopoCase", voce(&::fnGestioneDopoCase)},
    {"_fnGestioneDopoCaseW32@8", voce(&::fnGestioneDopoCase)},
    {"fnGestioneTestata", voce(&::fnGestioneTestata)},
    {"_fnGestioneTestataW32@8", voce(&::fnGestioneTestata)},
    {"sbDatiRicalcoloNoTaxArea", voce(&::sbDatiRicalcoloNoTaxArea)},
    {"_sbDatiRicalcoloNoTaxAreaW32@8", voce(&::sbDatiRicalcoloNoTaxArea)},
    {"sbCalcolaImponibileIRPEFNoTax", voce(&::sbCalcolaImponibileIRPEFNoTax)},
    {"_sbCalcolaImponibileIRPEFNoTaxW32@28", voce(&::sbCalcolaImponibileIRPEFNoTax)},
    {"sbRicalcolaBustaNoTaxArea", voce(&::sbRicalcolaBustaNoTaxArea)},
    {"_sbRicalcolaBustaNoTaxAreaW32@8", voce(&::sbRicalcolaBustaNoTaxArea)},
    {"sbDatiRicalcoloNoTaxFamily", voce(&::sbDatiRicalcoloNoTaxFamily)},
    {"_sbDatiRicalcoloNoTaxFamilyW32@8", voce(&::sbDatiRicalcoloNoTaxFamily)},
    {"sbRicalcolaBustaNoTaxFamily", voce(&::sbRicalcolaBustaNoTaxFamily)},
    {"_sbRicalcolaBustaNoTaxFamilyW32@8", voce(&::sbRicalcolaBustaNoTaxFamily)},
    {"fnSettaiMesi", voce(&::fnSettaiMesi)},
    {"_fnSettaiMesiW32@8", voce(&::fnSettaiMesi)},
    {"fnControllaAlmenoUnMesediErogazione", voce(&::fnControllaAlmenoUnMesediErogazione)},
    {"_fnControllaAlmenoUnMesediErogazioneW32@8", voce(&::fnControllaAlmenoUnMesediErogazione)},
    {"fnCalcolaGGContribuitiW32", voce(&::fnCalcolaGGContribuitiW32)},
    {"fnLeggiGGContribuitiW32", voce(&::fnLeggiGGContribuitiW32)},
    {"sbCreaCalendarioTemporaneoW32", voce(&::sbCreaCalendarioTemporaneoW32)},
    {"fnIsGiornoFestivoW32", voce(&::fnIsGiornoFestivoW32)},
    {"fnBuste_AggiungiIndice11e12_W32", voce(&::fnBuste_AggiungiIndice11e12_W32)},
    {"fnTrovaDipIdoneo", voce(&::fnTrovaDipIdoneo)},
    {"_fnTrovaDipIdoneoW32@16", voce(&::fnTrovaDipIdoneo)},
    {"fnBustaDipIdoneoW32", voce(&::fnBustaDipIdoneoW32)},
    {"fnLeggiCentrodiCostoExW32", voce(&::fnLeggiCentrodiCostoExW32)},
    {"fnVerificaAggiornamento", voce(&::fnVerificaAggiornamento)},
    {"_fnVerificaAggiornamentoW32@8", voce(&::fnVerificaAggiornamento)},
    {"fnControllaDataFinePeriodo", voce(&::fnControllaDataFinePeriodo)},
    {"_fnControllaDataFinePeriodoW32@8", voce(&::fnControllaDataFinePeriodo)},
    {"sbElaboraDataFinePeriodo", voce(&::sbElaboraDataFinePeriodo)},
    {"_sbElaboraDataFinePeriodoW32@8", voce(&::sbElaboraDataFinePeriodo)},
    {"ProgressiviFiscaliBustaPaga_fnScriviFileTempW32",
     voce(&::ProgressiviFiscaliBustaPaga_fnScriviFileTempW32)},
};

}  // namespace

std::span<const VoceEsportazione> tabellaEsportazioni() {
    return esportazioni;
}

void (*trovaEsportazione(const char* nome))() {
    if (nome == nullptr) return nullptr;
    for (const VoceEsportazione& v : esportazioni)
        if (std::strcmp(v.nome, nome) == 0) return v.routine;
    return nullptr;
}

}  // namespace kal::collab
