#pragma once
// The codes the deadline record stores for its enumerated values: a value outside its table gives
// the empty text (or the number 0), a code outside its table the value 0. Codes are compared
// exactly: case counts and nothing is trimmed. They have a namespace of their own: other archives
// use the same names for tables of their own.

#include <cstdint>
#include <string>
#include <string_view>

namespace kal::archivi::scadenze {

// The side of a deadline: 1 receivable, 2 payable.
enum enScadenzaAttivaPassiva : int32_t { ScadenzaAttiva = 1, ScadenzaPassiva = 2 };

// The payment type; the stored numbers do not follow the values (64 is stored as 5, 16 and 32 as
// 6 and 7).
enum enTipoPagamento : int32_t {
    RimessaDiretta = 1,
    RicevutaBancaria = 2,
    Tratta = 4,
    Cambiale = 8,
    Altro1 = 16,
    Altro2 = 32,
    Contanti = 64,
};

// The nature of a deadline; renewed (8) has no code of its own and is stored only with actual
// (9) or presumed (10).
enum enTipoScadenze : int32_t {
    ScadenzaEffettiva = 1,
    ScadenzaPresunta = 2,
    ScadenzaRicorsiva = 4,
    ScadenzaRinnovata = 8,
    ScadenzaEffettivaRinnovata = 9,
    ScadenzaPresuntaRinnovata = 10,
};

// The position of a deadline.
enum enPosizioneScadenza : int32_t {
    PosizioneInsoluta = 1,
    PosizioneIncassataPagata = 2,
    PosizioneAperta = 4,
    PosizioneInBanca = 8,
    PosizioneChiusa = 16,
    PosizioneStornata = 32,
};

// The account kind: customer, supplier, chart-of-accounts account.
enum enTipoConto : int32_t { ContoCliente = 1, ContoFornitore = 2, ContoPianoDeiConti = 4 };

// The document type of a professional-fee invoice deadline.
enum enTipoDocumento : int32_t {
    DocumentoF = 1,
    DocumentoC = 2,
    DocumentoV = 4,
    DocumentoD = 8,
    DocumentoN = 16,
};

// The effect mark.
enum enEffettoScadenza : int32_t { EffettoA = 1, EffettoC = 2 };

// The sequence of a SEPA direct-debit mandate (values, not bits).
enum enTipoMandatoRID : int32_t {
    MandatoContinuativo = 1,
    MandatoPrimoEffetto = 2,
    MandatoUltimoEffetto = 3,
    MandatoSingolo = 4,
};

// The procedure a deadline comes from (8: professional-fee billing).
enum enTipoMovimento : int32_t {
    MovimentoC = 1,
    MovimentoA = 2,
    MovimentoB = 4,
    MovimentoParcellazione = 8,
    MovimentoF = 16,
};

// The outcome-request option of the company's bank.
enum enOpzioneRichiestaEsito : int32_t { Esito0 = 1, Esito1 = 2, Esito2 = 3 };

// The formats of the credit-transfer and RID files sent to the company's bank.
enum enFormatoFile : int32_t { FormatoCBI = 1, FormatoSepaCBI = 2, FormatoSepaISO = 3 };

// "A" 1, "P" 2.
int32_t fnEnumScadenzaAttivaPassivaFromValue(std::string_view codice);
std::string fnValueScadenzaAttivaPassivaFromEnum(int32_t valore);
// Stored numbers 1-7 and the values of `enTipoPagamento`.
int32_t fnEnumTipoPagamentoFromValue(int32_t numero);
int32_t fnValueTipoPagamentoFromEnum(int32_t valore);
int32_t fnEnumTipoScadenzeFromValue(std::string_view codice);
std::string fnValueTipoScadenzeFromEnum(int32_t valore);
int32_t fnEnumPosizioneFromValue(std::string_view codice);
std::string fnValuePosizioneFromEnum(int32_t valore);
int32_t fnEnumTipoContoFromValue(std::string_view codice);
std::string fnValueTipoContoFromEnum(int32_t valore);
int32_t fnEnumTipoDocumentoFromValue(std::string_view codice);
std::string fnValueTipoDocumentoFromEnum(int32_t valore);
int32_t fnEnumEffettoScadenzaFromValue(std::string_view codice);
std::string fnValueEffettoScadenzaFromEnum(int32_t valore);
int32_t fnEnumTipoMandatoRIDFromValue(std::string_view codice);
std::string fnValueTipoMandatoRIDFromEnum(int32_t valore);
int32_t fnEnumTipoMovimentoFromValue(std::string_view codice);
std::string fnValueTipoMovimentoFromEnum(int32_t valore);
int32_t fnEnumOpzioneRichiestaEsitoFromValue(std::string_view codice);
std::string fnValueOpzioneRichiestaEsitoFromEnum(int32_t valore);
// " " (a single blank) CBI, "S" SEPA CBI, "I" SEPA ISO; one table for both files.
int32_t fnEnumFormatoFileFromValue(std::string_view codice);
std::string fnValueFormatoBonificoFromEnum(int32_t valore);
std::string fnValueFormatoRidFromEnum(int32_t valore);

// The texts of the values, short or full; the empty text for a value outside the table.
std::string fnDescrizioneTipoScadenze(int32_t valore, bool abbreviata);
// Position 2 reads "Incassata" on the receivable side (1), "Pagata" on any other.
std::string fnDescrizionePosizione(int32_t posizione, int32_t attivaPassiva, bool abbreviata);
std::string fnDescrizioneTipoPagamento(int32_t valore, bool abbreviata);
// In upper case with `maiuscolo`.
std::string fnDescrizioneTipoMandatoRID(int32_t valore, bool maiuscolo);

}  // namespace kal::archivi::scadenze
