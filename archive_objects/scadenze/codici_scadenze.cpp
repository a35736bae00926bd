#include "archive_objects/scadenze/codici_scadenze.hpp"

#include <array>
#include <cctype>
#include <utility>

namespace kal::archivi::scadenze {

namespace {

// Payment type and the number it is stored as.
constexpr std::array<std::pair<int32_t, int32_t>, 7> PAGAMENTI = {{
    {RimessaDiretta, 1},
    {RicevutaBancaria, 2},
    {Tratta, 3},
    {Cambiale, 4},
    {Contanti, 5},
    {Altro1, 6},
    {Altro2, 7},
}};

// A value and its text code.
struct Codice {
    int32_t valore;
    std::string_view codice;
};

constexpr Codice TIPI_SCADENZE[] = {{ScadenzaEffettiva, "E"},
                                    {ScadenzaPresunta, "P"},
                                    {ScadenzaRicorsiva, "R"},
                                    {ScadenzaEffettivaRinnovata, "F"},
                                    {ScadenzaPresuntaRinnovata, "Q"}};
constexpr Codice POSIZIONI[] = {{PosizioneInsoluta, "I"}, {PosizioneIncassataPagata, "P"},
                                {PosizioneAperta, "A"},   {PosizioneInBanca, "B"},
                                {PosizioneChiusa, "C"},   {PosizioneStornata, "X"}};
constexpr Codice TIPI_CONTO[] = {
    {ContoCliente, "C"}, {ContoFornitore, "F"}, {ContoPianoDeiConti, "P"}};
constexpr Codice TIPI_DOCUMENTO[] = {
    {DocumentoF, "F"}, {DocumentoC, "C"}, {DocumentoV, "V"}, {DocumentoD, "D"}, {DocumentoN, "N"}};
constexpr Codice EFFETTI[] = {{EffettoA, "A"}, {EffettoC, "C"}};
constexpr Codice MANDATI[] = {{MandatoContinuativo, "R"},
                              {MandatoPrimoEffetto, "F"},
                              {MandatoUltimoEffetto, "A"},
                              {MandatoSingolo, "O"}};

constexpr Codice MOVIMENTI[] = {{MovimentoC, "C"},
                                {MovimentoA, "A"},
                                {MovimentoB, "B"},
                                {MovimentoParcellazione, "P"},
                                {MovimentoF, "F"}};
constexpr Codice ESITI[] = {{Esito0, "0"}, {Esito1, "1"}, {Esito2, "2"}};
constexpr Codice FORMATI[] = {{FormatoCBI, " "}, {FormatoSepaCBI, "S"}, {FormatoSepaISO, "I"}};

template <std::size_t N>
int32_t valoreDi(const Codice (&tabella)[N], std::string_view codice) {
    for (const auto& c : tabella)
        if (c.codice == codice) return c.valore;
    return 0;
}

template <std::size_t N>
std::string codiceDi(const Codice (&tabella)[N], int32_t valore) {
    for (const auto& c : tabella)
        if (c.valore == valore) return std::string(c.codice);
    return {};
}

// A value with its full and short texts (the short one empty when it is the same).
struct Testo {
    int32_t valore;
    std::string_view testo;
    std::string_view breve;
};

template <std::size_t N>
std::string testoDi(const Testo (&tabella)[N], int32_t valore, bool abbreviata) {
    for (const auto& t : tabella)
        if (t.valore == valore)
            return std::string(abbreviata && !t.breve.empty() ? t.breve : t.testo);
    return {};
}

constexpr Testo TESTI_SCADENZE[] = {
    {ScadenzaEffettiva, "Effettiva", ""},
    {ScadenzaPresunta, "Presunta", ""},
    {ScadenzaRicorsiva, "Ricorsiva", ""},
    {ScadenzaRinnovata, "Rinnovata", ""},
    {ScadenzaEffettivaRinnovata, "Effettiva\\Rinnovata", "Effett.\\Rinn."},
    {ScadenzaPresuntaRinnovata, "Presunta\\Rinnovata", "Presun.\\Rinn."},
};
constexpr Testo TESTI_POSIZIONI[] = {
    {PosizioneInsoluta, "Insoluta", ""},
    {PosizioneAperta, "Aperta", ""},
    {PosizioneInBanca, "Appoggiata in banca", "App.banca"},
    {PosizioneChiusa, "Chiusa", ""},
    {PosizioneStornata, "Stornata", "Storno"},
};
constexpr Testo TESTI_PAGAMENTI[] = {
    {RimessaDiretta, "Rimessa Diretta", "Rim. Diretta"},
    {RicevutaBancaria, "Ricevuta Bancaria", "Ric. Bancaria"},
    {Tratta, "Tratta", ""},
    {Cambiale, "Cambiale", ""},
    {Altro1, "Altro 1", ""},
    {Altro2, "Altro 2", ""},
    {Contanti, "Contanti", ""},
};
constexpr Testo TESTI_MANDATI[] = {
    {MandatoContinuativo, "Continuativa (RCUR)", ""},
    {MandatoPrimoEffetto, "Continuativa primo effetto (FRST)", ""},
    {MandatoUltimoEffetto, "Continuativa ultimo effetto (FNAL)", ""},
    {MandatoSingolo, "Singola (OOFF)", ""},
};

}  // namespace

int32_t fnEnumTipoScadenzeFromValue(std::string_view codice) {
    return valoreDi(TIPI_SCADENZE, codice);
}
std::string fnValueTipoScadenzeFromEnum(int32_t valore) {
    return codiceDi(TIPI_SCADENZE, valore);
}
int32_t fnEnumPosizioneFromValue(std::string_view codice) {
    return valoreDi(POSIZIONI, codice);
}
std::string fnValuePosizioneFromEnum(int32_t valore) {
    return codiceDi(POSIZIONI, valore);
}
int32_t fnEnumTipoContoFromValue(std::string_view codice) {
    return valoreDi(TIPI_CONTO, codice);
}
std::string fnValueTipoContoFromEnum(int32_t valore) {
    return codiceDi(TIPI_CONTO, valore);
}
int32_t fnEnumTipoDocumentoFromValue(std::string_view codice) {
    return valoreDi(TIPI_DOCUMENTO, codice);
}
std::string fnValueTipoDocumentoFromEnum(int32_t valore) {
    return codiceDi(TIPI_DOCUMENTO, valore);
}
int32_t fnEnumEffettoScadenzaFromValue(std::string_view codice) {
    return valoreDi(EFFETTI, codice);
}
std::string fnValueEffettoScadenzaFromEnum(int32_t valore) {
    return codiceDi(EFFETTI, valore);
}
int32_t fnEnumTipoMandatoRIDFromValue(std::string_view codice) {
    return valoreDi(MANDATI, codice);
}
std::string fnValueTipoMandatoRIDFromEnum(int32_t valore) {
    return codiceDi(MANDATI, valore);
}

int32_t fnEnumTipoMovimentoFromValue(std::string_view codice) {
    return valoreDi(MOVIMENTI, codice);
}
std::string fnValueTipoMovimentoFromEnum(int32_t valore) {
    return codiceDi(MOVIMENTI, valore);
}
int32_t fnEnumOpzioneRichiestaEsitoFromValue(std::string_view codice) {
    return valoreDi(ESITI, codice);
}
std::string fnValueOpzioneRichiestaEsitoFromEnum(int32_t valore) {
    return codiceDi(ESITI, valore);
}
int32_t fnEnumFormatoFileFromValue(std::string_view codice) {
    return valoreDi(FORMATI, codice);
}
std::string fnValueFormatoBonificoFromEnum(int32_t valore) {
    return codiceDi(FORMATI, valore);
}
std::string fnValueFormatoRidFromEnum(int32_t valore) {
    return codiceDi(FORMATI, valore);
}

std::string fnDescrizioneTipoScadenze(int32_t valore, bool abbreviata) {
    return testoDi(TESTI_SCADENZE, valore, abbreviata);
}

std::string fnDescrizionePosizione(int32_t posizione, int32_t attivaPassiva, bool abbreviata) {
    if (posizione == PosizioneIncassataPagata)
        return attivaPassiva == ScadenzaAttiva ? "Incassata" : "Pagata";
    return testoDi(TESTI_POSIZIONI, posizione, abbreviata);
}

std::string fnDescrizioneTipoPagamento(int32_t valore, bool abbreviata) {
    return testoDi(TESTI_PAGAMENTI, valore, abbreviata);
}

std::string fnDescrizioneTipoMandatoRID(int32_t valore, bool maiuscolo) {
    std::string t = testoDi(TESTI_MANDATI, valore, false);
    if (maiuscolo)
        for (char& c : t)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

int32_t fnEnumScadenzaAttivaPassivaFromValue(std::string_view codice) {
    if (codice == "A") return ScadenzaAttiva;
    if (codice == "P") return ScadenzaPassiva;
    return 0;
}

std::string fnValueScadenzaAttivaPassivaFromEnum(int32_t valore) {
    if (valore == ScadenzaAttiva) return "A";
    if (valore == ScadenzaPassiva) return "P";
    return {};
}

int32_t fnEnumTipoPagamentoFromValue(int32_t numero) {
    for (const auto& [valore, memorizzato] : PAGAMENTI)
        if (memorizzato == numero) return valore;
    return 0;
}

int32_t fnValueTipoPagamentoFromEnum(int32_t valore) {
    for (const auto& [v, memorizzato] : PAGAMENTI)
        if (v == valore) return memorizzato;
    return 0;
}

}  // namespace kal::archivi::scadenze
