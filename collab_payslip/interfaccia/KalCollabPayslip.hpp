#pragma once
// The exported operations of KalCollabPayslip and its export table. Every export is a C routine
// under the name the callers use; a payslip operation is also known by its decorated name
// ("_" + name + "W32@" + the byte count of its arguments), which only the export table carries.

#include <cstdint>
#include <span>

#define KAL_ESPORTA_SUB extern "C" __attribute__((visibility("default")))

KAL_ESPORTA_SUB int32_t fnGestioneBusta(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB int32_t fnDipDeceduto_NumeroBusta(const char* busta);
KAL_ESPORTA_SUB int32_t fnControllaGGDetrazione(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB int32_t fnControllaGGRetribuiti(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB int32_t fnTotalizzaGGDetrazioni(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB int32_t fnVerificaPrecedenteBusta(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB void sbCalcolaDetrazioniAssegni(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB int32_t fnControllaCampoIncapienzaImpostaAssFisc(const char* record,
                                                                 int32_t codice);
KAL_ESPORTA_SUB int32_t fnSalvaBustaPaga(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB int32_t fnCancellaBusta(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB int32_t fnGestioneEsc(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB int32_t fnControllaContrattoSelezionato(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB int32_t fnCalcolaCompenso(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB int32_t fnCTRLCodiceCausale(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB int32_t fnVerificaGGHH(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB int32_t fnVerificaImportoCausale(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB int32_t fnGestioneCausale(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB void sbEliminaCausale(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB void sbCalcolaImporti(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB void sbCalcolaImportiCalcMan(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB void sbRicalcolaDopoModificaDetrazioni(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB void sbDatiRicalcoloDetrazioni(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB void sbRicalcolaBustaDetrazioni(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB int32_t fnControllaComponentiFamiliari(const char* busta, int32_t ditta,
                                                       int32_t riservato, int32_t mostra);
KAL_ESPORTA_SUB int32_t fnCaricaCausaliIRPEF(const char* busta, const char* altriDati,
                                             const char* datiConguaglio, int32_t ditta,
                                             int32_t valuta, char* testoRimborso,
                                             char* testoIntegrativo, int32_t modo);
KAL_ESPORTA_SUB int32_t fnCalcolaAliquotaTassazioneSeparata(const char* busta, int32_t ditta,
                                                            int32_t valuta, char* aliquota);
KAL_ESPORTA_SUB int32_t fnMessaggioRedditoUtileCalcoloDetrazLavDipW32(const char* ditta,
                                                                      const char* busta,
                                                                      const char* recordA,
                                                                      const char* recordB,
                                                                      char* testo);
KAL_ESPORTA_SUB int32_t SUB_fnGiorniDetrazionePrimoSemestreW32(
    const char* numerica, const char* anagrafica, const char* ditta, const char* busta,
    int32_t giorniAnno, int32_t conRapportiPrecedenti, int32_t secondoConteggio);
// A stored payslip brought in line with the wage-cost survey: 0, or -1 to -5 with the message in
// `messaggio` (a buffer of at least 256 bytes).
KAL_ESPORTA_SUB int32_t fnAdeguaBustaPagaSUB_RilSalariW32(const char* busta, int32_t ditta,
                                                          char* messaggio);
KAL_ESPORTA_SUB int32_t fnAzzeraConguaglio(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB void sbSettaFlagTipoConguaglio(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB int32_t fnControllaFlagConguaglio(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB void sbControllaContrINAIL(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB int32_t fnGestioneDopoCase(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB int32_t fnGestioneTestata(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB void sbDatiRicalcoloNoTaxArea(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB void sbDatiRicalcoloNoTaxFamily(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB void sbRicalcolaBustaNoTaxArea(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB void sbRicalcolaBustaNoTaxFamily(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB void sbCalcolaImponibileIRPEFNoTax(const char* busta, const char* anagrafica,
                                                   const char* altriDati,
                                                   const char* datiConguaglio,
                                                   char* testoImponibile, char* testoReddito,
                                                   int32_t conImponibile);
KAL_ESPORTA_SUB int32_t fnSettaiMesi(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB int32_t fnControllaAlmenoUnMesediErogazione(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB int32_t fnCalcolaGGContribuitiW32(char* busta, char* calendario,
                                                  const char* giorniLavorati);
KAL_ESPORTA_SUB int32_t fnLeggiGGContribuitiW32(const char* busta, const char* calendario);
KAL_ESPORTA_SUB void sbCreaCalendarioTemporaneoW32(char* calendario, const char* anno);
KAL_ESPORTA_SUB int32_t fnIsGiornoFestivoW32(int32_t giorno, const char* calendario,
                                             const int16_t* mese);
KAL_ESPORTA_SUB int32_t fnBuste_AggiungiIndice11e12_W32(int32_t azienda);
KAL_ESPORTA_SUB int32_t fnTrovaDipIdoneo(char* chiaveBusta, int32_t azienda, int32_t modo,
                                         int32_t tipo);
KAL_ESPORTA_SUB int32_t fnBustaDipIdoneoW32(int32_t azienda, const char* anagrafica,
                                            const char* busta);
KAL_ESPORTA_SUB int32_t fnLeggiCentrodiCostoExW32(int32_t azienda, int32_t anno,
                                                  int32_t collaboratore, int32_t codice,
                                                  int32_t quale);
KAL_ESPORTA_SUB int32_t fnVerificaAggiornamento(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB int32_t fnControllaDataFinePeriodo(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB void sbElaboraDataFinePeriodo(void** ambiente, char* hostRecord);
KAL_ESPORTA_SUB int32_t ProgressiviFiscaliBustaPaga_fnScriviFileTempW32(const char* nome,
                                                                        int32_t azienda,
                                                                        const char* busta,
                                                                        const char* causali,
                                                                        int32_t tipo);

namespace kal::collab {

struct VoceEsportazione {
    const char* nome;
    void (*routine)();
};

// Every name of the table, plain and decorated, with its routine.
std::span<const VoceEsportazione> tabellaEsportazioni();
// The routine of an exported name, or null.
void (*trovaEsportazione(const char* nome))();

}  // namespace kal::collab
