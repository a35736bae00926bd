/*
 * Recovers base, amount and rate of a reduction item from the text of the payslip's log lines.
 * fnLeggiRiduzioneIVSDaLogBusta fills a context and starts the scan; the visitor filters the lines
 * by step and year, picks the first pattern and passes them to the parser. A line of steps 373-375
 * is complete in itself. In steps 370-372 a rate line only leaves its values in the context, and a
 * later month line adds them to the outputs, so the lines must arrive in log order.
 */
#include "filing_engine/reliefs/riduzione_ivs_log_busta.hpp"

#include <fmt/core.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/reliefs/importo_da_testo.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/bustelog.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bl = pds::bustelog;
constexpr int LUNGHEZZA_TESTO = 178;
// Length of the five fixed patterns below. analizzaRecupero uses it to find where the base starts,
// so a fixed pattern of another length would shift that position.
constexpr int LUNGHEZZA_MODELLO = 11;
constexpr int LUNGHEZZA_DATI_S = 4096;

constexpr const char* MODELLO_080 = " = 0,80% di";
constexpr const char* MODELLO_200 = " = 2,00% di";
constexpr const char* MODELLO_300 = " = 3,00% di";
constexpr const char* MODELLO_600 = " = 6,00% di";
constexpr const char* MODELLO_700 = " = 7,00% di";
constexpr const char* SEPARATORE = " = ";
// The byte E0 is the accented letter in a single-byte character set. The search compares bytes, so
// the same words saved as UTF-8 would not match.
constexpr const char* GIA_EROGATO = "Riduz.0,80% IVS gi\xE0 erogato";

constexpr const char* nomiMese[] = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                    "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                    "Settembre", "Ottobre",  "Novembre", "Dicembre"};

bool testoVuoto(const char* testo) {
    for (int i = 0; i < LUNGHEZZA_TESTO && testo[i] != '\0'; ++i)
        if (testo[i] != ' ') return false;
    return true;
}

// The line's text right-aligned in 178 characters, as the log shows it.
std::string testoAllineato(const char* rigaLog) {
    const char* testo = pds::posto(rigaLog, bl::BL_TESTO);
    // The length is bounded because a full field need not end with a terminator.
    const std::size_t n = strnlen(testo, LUNGHEZZA_TESTO);
    return std::string(LUNGHEZZA_TESTO - n, ' ') + std::string(testo, n);
}

// Position of `cercato` in the text from `da`; npos when absent.
std::size_t cerca(const std::string& testo, const char* cercato, std::size_t da = 0) {
    return testo.find(cercato, da);
}

// Adds, so that several lines of the same item sum up in the output.
void aggiungi(char* uscita, core::Dec valore) {
    if (uscita != nullptr) campi::salvaDecimale(uscita, 0, campi::decimale(uscita, 0) + valore);
}

// Replaces, so with several matching lines the last rate stands.
void imposta(char* uscita, core::Dec valore) {
    if (uscita != nullptr) campi::salvaDecimale(uscita, 0, valore);
}

// The number read after position `posizione`, brought to the currency (mode 0).
core::Dec importoArrotondato(const std::string& testo, std::size_t posizione) {
    char valore[7] = {};
    fnLeggiImportoDaTesto(testo.c_str(), valore, static_cast<int>(posizione));
    return arrotondatoValuta(campi::decimale(valore, 0), 0);
}

// Unlike importoArrotondato this keeps the number as written; the bases are read this way.
core::Dec numeroDopo(const std::string& testo, std::size_t posizione) {
    char valore[7] = {};
    fnLeggiImportoDaTesto(testo.c_str(), valore, static_cast<int>(posizione));
    return campi::decimale(valore, 0);
}

// The rate of the payslip's S data as the log writes it: three decimals with the decimal comma
// and one trailing '0' dropped ("6,50" for 6.5); empty when the S data cannot be read.
std::string modelloDatiS(const char* busta, core::Dec& aliquota) {
    // Cleared before the early returns, so a failed read leaves a zero rate beside the empty
    // pattern.
    aliquota = core::Dec();
    if (busta == nullptr) return {};
    std::vector<char> dati(LUNGHEZZA_DATI_S, '\0');
    if (labor::files::fnLAVAccessoDatiArchivioSBusteW32(busta, dati.data(),
                                                        labor::files::MODO_LEGGI_ESTESO, 0) != 0)
        return {};
    aliquota = pds::dec(dati.data(), pds::sbuste::SB_ALIQUOTA_TAGLIO_CUNEO);
    std::string testo = aliquota.testo(3);
    if (const auto punto = testo.find('.'); punto != std::string::npos) testo[punto] = ',';
    if (!testo.empty() && testo.back() == '0') testo.pop_back();
    return fmt::format(" = {}% di", testo);
}

core::Dec aliquotaModello(const char* modello) {
    // Index 3 is the first digit after " = ". The 0,80% pattern falls to the default, and on that
    // zero the callers leave the rate output alone. Only the whole digit is seen, so a rate such
    // as 6,50 must not be taken from here.
    switch (modello[3]) {
        case '2':
            return core::Dec::daIntero(2);
        case '3':
            return core::Dec::daIntero(3);
        case '6':
            return core::Dec::daIntero(6);
        case '7':
            return core::Dec::daIntero(7);
        default:
            return core::Dec();
    }
}

// Handles one line of a catch-up step, which is either a rate line, an "already paid" line or a
// month line. The first two only update the last values kept in the context; the outputs for base
// and amount change on a month line alone.
int analizzaRecupero(const std::string& testo, const char* modello, int anno, int mese,
                     ContestoLogRiduzioneIVS& c) {
    const char* usato = modello;
    std::size_t p = cerca(testo, usato);
    if (p == std::string::npos && anno >= 2023) {
        usato = MODELLO_300;
        p = cerca(testo, usato);
    }
    if (p != std::string::npos) {
        const std::size_t dopo = p + LUNGHEZZA_MODELLO;
        // The position passed is that of the pattern's last character. In " = 0,80% di 1500,00 =
        // 12,00" the base 1500,00 is read after "di", and the search for the amount starts beyond
        // the pattern because the pattern itself begins with " = ".
        campi::salvaDecimale(c.ultimoImponibile, 0, numeroDopo(testo, dopo - 1));
        // The amount follows the base: the next " = " after the pattern.
        if (const std::size_t u = cerca(testo, SEPARATORE, dopo); u != std::string::npos)
            campi::salvaDecimale(c.ultimoImporto, 0,
                                 importoArrotondato(testo, u + std::strlen(SEPARATORE) - 1));
        const core::Dec aliquota = aliquotaModello(usato);
        if (!aliquota.zero()) imposta(c.aliquota, aliquota);
        return 1;
    }
    if (anno > 2022 || (anno == 2022 && mese >= 10)) {
        // From October 2022 this line replaces the amount kept from the rate line, while the base
        // stays, so the month line that follows adds the old base with the new amount.
        if (const std::size_t m = cerca(testo, GIA_EROGATO); m != std::string::npos) {
            if (const std::size_t u = cerca(testo, SEPARATORE, m + std::strlen(GIA_EROGATO));
                u != std::string::npos)
                campi::salvaDecimale(c.ultimoImporto, 0,
                                     importoArrotondato(testo, u + std::strlen(SEPARATORE) - 1));
            return 1;
        }
    }
    // A month outside 1-12 has no name in the table, and 0 is what the callers pass for the
    // month's own reduction.
    if (c.mese < 1 || c.mese > 12) return 1;
    // For month 3 of 2022 the marker is "(Anno 2022 Mese Marzo)"; year and name must both match.
    const std::string marcatore =
        fmt::format("(Anno {:04d} Mese {})", c.anno, nomiMese[c.mese - 1]);
    const core::Dec base = campi::decimale(c.ultimoImponibile, 0);
    // A zero base means that no rate line came before, so there is nothing to assign to the month.
    if (cerca(testo, marcatore.c_str()) != std::string::npos && !base.zero()) {
        c.trovato = true;
        aggiungi(c.imponibile, base);
        aggiungi(c.importo, campi::decimale(c.ultimoImporto, 0));
    }
    return 1;
}

// Tries the patterns from the usual to the rare, depending on the year and month of the log line.
// Only the base and the rate are taken; the amount output is left untouched.
int analizzaMese(const std::string& testo, const char* modello, int anno, int mese,
                 ContestoLogRiduzioneIVS& c) {
    const bool daLuglio2023 = anno > 2023 || (anno == 2023 && mese >= 7);
    std::string usato = modello;
    std::size_t p = cerca(testo, usato.c_str());
    // The assignment inside the search keeps `usato` equal to the pattern being looked for, since
    // both the position of the base and the rate are derived from it afterwards.
    if (p == std::string::npos && anno >= 2023) p = cerca(testo, (usato = MODELLO_300).c_str());
    if (p == std::string::npos && daLuglio2023) {
        if ((p = cerca(testo, (usato = MODELLO_600).c_str())) == std::string::npos)
            p = cerca(testo, (usato = MODELLO_700).c_str());
    }
    bool aliquotaBusta = false;
    core::Dec aliquotaDatiS;
    // Last resort, for item 10465 only: the S data are read from the archive just when no fixed
    // pattern matched.
    if (p == std::string::npos && daLuglio2023 && c.sezione == fnSezioneLogRiduzioneIVS(10465)) {
        usato = modelloDatiS(c.busta, aliquotaDatiS);
        if (!usato.empty() && (p = cerca(testo, usato.c_str())) != std::string::npos)
            aliquotaBusta = true;
    }
    if (p == std::string::npos) return 1;
    // The pattern's real length is needed here, because one built from the S data can be longer: "
    // = 5,755% di" has 12 characters, not 11.
    aggiungi(c.imponibile, numeroDopo(testo, p + usato.size() - 1));
    c.trovato = true;
    const core::Dec aliquota = aliquotaBusta ? aliquotaDatiS : aliquotaModello(usato.c_str());
    if (aliquotaBusta || !aliquota.zero()) imposta(c.aliquota, aliquota);
    return 2;
}

}  // namespace

// Steps 370-372 and 373-375 must remain two separate ranges, because the line parser chooses its
// way of reading by them.
int fnSezioneLogRiduzioneIVS(int voce) {
    switch (voce) {
        case 10465:
            return 373;
        case 10466:
            return 374;
        case 10467:
            return 375;
        case 10468:
            return 370;
        case 10469:
            return 371;
        case 10470:
            return 372;
        default:
            return -1;
    }
}

int fnAnalizzaRigaLogRiduzioneIVS(const char* rigaLog, const char* modello, void* contesto) {
    if (rigaLog == nullptr || modello == nullptr || contesto == nullptr) return 1;
    auto& c = *static_cast<ContestoLogRiduzioneIVS*>(contesto);
    const std::string testo = testoAllineato(rigaLog);
    const int anno = static_cast<int>(pds::intero(rigaLog, bl::BL_ANNO));
    const int mese = static_cast<int>(pds::intero(rigaLog, bl::BL_MESE));
    if (c.sezione >= 370 && c.sezione <= 372)
        return analizzaRecupero(testo, modello, anno, mese, c);
    return analizzaMese(testo, modello, anno, mese, c);
}

int fnVisitaRigaLogRiduzioneIVS(const char* rigaLog, void* contesto) {
    if (rigaLog == nullptr || contesto == nullptr) return 1;
    const auto& c = *static_cast<ContestoLogRiduzioneIVS*>(contesto);
    if (pds::intero(rigaLog, bl::BL_SEZIONE) != c.sezione) return 1;
    if (testoVuoto(pds::posto(rigaLog, bl::BL_TESTO))) return 1;
    const int anno = static_cast<int>(pds::intero(rigaLog, bl::BL_ANNO));
    const int mese = static_cast<int>(pds::intero(rigaLog, bl::BL_MESE));
    // Lines before 2022 are ignored. For 2022 the pattern is 0,80% up to September and 2,00% from
    // October; later years also start from 2,00% and the parser tries the higher rates.
    if (anno < 2022) return 1;
    const char* modello = anno == 2022 && mese < 10 ? MODELLO_080 : MODELLO_200;
    fnAnalizzaRigaLogRiduzioneIVS(rigaLog, modello, contesto);
    return 1;
}

int fnLeggiRiduzioneIVSDaLogBusta(int azienda, const char* busta, int voce, char* imponibile,
                                  char* importo, char* aliquota, int mese, int anno) {
    const int sezione = fnSezioneLogRiduzioneIVS(voce);
    if (sezione < 0 || busta == nullptr) return 0;
    ContestoLogRiduzioneIVS contesto;
    contesto.sezione = sezione;
    contesto.mese = mese;
    contesto.anno = anno;
    contesto.imponibile = imponibile;
    contesto.importo = importo;
    contesto.aliquota = aliquota;
    contesto.busta = busta;
    // The scan's own result is not used: only a value added to the outputs makes the answer 1.
    fnScorriLogBusta(azienda, busta, sezione, fnVisitaRigaLogRiduzioneIVS, &contesto);
    return contesto.trovato ? 1 : 0;
}

}  // namespace kal::filing
