#pragma once
// The posting record of a contribution item: the DM10 code, the worker's key, the period and the
// quantities and amounts of the item, handed to the posting engine (fnPostaVoceDM10), which
// routes it by the code's section number into its declaration archive.

#include <cstdint>

#include "platform/descriptors/pag/codm10.hpp"

namespace kal::filing {

constexpr int LUNGHEZZA_RECORD_CODICE_DM10 = 512;
constexpr int LUNGHEZZA_RECORD_ARCHIVIO_VOCE = 2048;
constexpr int LUNGHEZZA_PATH_ARCHIVIO_VOCE = 260;
constexpr int LUNGHEZZA_DECIMALE_VOCE = 7;

// Decimals are 7-byte packed decimals with five decimals; texts are blank-padded characters.
struct VoceDM10 {
    char Codice[4];
    char RecordCodice[LUNGHEZZA_RECORD_CODICE_DM10];
    const char* RecordQualifica;  // the worker's qualification record; may be null
    int32_t Sezione;              // 0 = from RecordCodice
    int32_t Passo;                // 1 or 2, set by the engine
    int32_t Azienda;
    int32_t Dipendente;
    int32_t ParametroRil1;
    int32_t ParametroRil2;
    int32_t NumeroPosizioneInps;
    char TipoChiave;  // second character of the worker key's kind
    char PathArchivio[LUNGHEZZA_PATH_ARCHIVIO_VOCE];
    char RecordArchivio[LUNGHEZZA_RECORD_ARCHIVIO_VOCE];
    char Qualificatore;
    int16_t Giorni;
    char Ore[LUNGHEZZA_DECIMALE_VOCE];
    int16_t Settimane;
    int16_t NumeroLavoratori;
    char Imponibile[LUNGHEZZA_DECIMALE_VOCE];
    char Importo[LUNGHEZZA_DECIMALE_VOCE];  // negative for a credit
    char ImportoAggiuntivo[LUNGHEZZA_DECIMALE_VOCE];
    int32_t Anno;
    int32_t Mese;
    char PosizioneInps[10];
    char CodiceLavoratore[16];
    int32_t Progressivo;
    char Testo[15];
    char ImportoRiferimento[LUNGHEZZA_DECIMALE_VOCE];
    char Riferimento[16];
    char ValoreRiferimento[4];
    int32_t AggiornaQuadratura;  // 1 = update the reconciliation after the first pass
    int32_t Collaboratore;       // 1 = collaborator (reconciliation kept apart)
    int32_t Valore1;
    int32_t Valore2;
    int32_t NumeroRecord;
    const char* RecordCategoria;             // category at 618; may be null
    const char* RecordCategoriaPredefinita;  // default category at 508; may be null
    int32_t Conteggio;
};

// Sets up a posting: texts blank, quantities and amounts zero, AggiornaQuadratura 1; company,
// employee, period and the three work integers from the run's parameter record when given, the
// worker key's kind letter, position, worker code and progressive from `chiaveLavoratore` (a
// record beginning with the worker key, usually the mtele record) when given. RecordCodice and
// RecordArchivio are left as they are.
void sbInizializzaVoceDM10(VoceDM10* voce, const char* parametri, const char* chiaveLavoratore);

}  // namespace kal::filing
