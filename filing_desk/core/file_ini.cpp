/*
 * Reads and writes single values of an INI file without keeping its content: each call loads the
 * lines again, so a change on disk is seen by the next call. sezioneDi and voceDi interpret a line
 * for both reading and writing, which therefore agree on what a section and a key are. A write
 * changes or adds one entry in the loaded lines and then rewrites the whole file. The printer
 * settings are built on the read and turn its texts into numbers.
 */
#include "filing_desk/core/file_ini.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/nomi.hpp"
#include "platform/env/ambiente.hpp"

namespace kal::desk {

namespace {

// The longest value a read gives back.
constexpr std::size_t LUNGHEZZA_VALORE = 254;

// The result points into the text received, which must outlive it.
std::string_view senzaSpazi(std::string_view testo) {
    const auto inizio = testo.find_first_not_of(" \t");
    if (inizio == std::string_view::npos) return {};
    const auto fine = testo.find_last_not_of(" \t");
    return testo.substr(inizio, fine - inizio + 1);
}

using core::stessoNome;

// A file that cannot be opened gives no lines, so a read finds nothing and a write starts a new
// file. The file is opened as binary, hence the carriage return is removed here; WriteIniFile puts
// it back.
std::vector<std::string> righeFile(const std::string& percorso) {
    std::vector<std::string> righe;
    std::ifstream f(percorso, std::ios::binary);
    for (std::string riga; std::getline(f, riga);) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        righe.push_back(riga);
    }
    return righe;
}

// The section a line opens, or nothing for any other line.
std::optional<std::string_view> sezioneDi(std::string_view riga) {
    riga = senzaSpazi(riga);
    // The length is tested first because front and back need at least one character.
    if (riga.size() < 2 || riga.front() != '[' || riga.back() != ']') return std::nullopt;
    return senzaSpazi(riga.substr(1, riga.size() - 2));
}

// The key of a "key=value" line and its value, or nothing.
std::optional<std::pair<std::string_view, std::string_view>> voceDi(std::string_view riga) {
    // The first equals sign splits the line, so "A=b=c" has key "A" and value "b=c".
    const auto uguale = riga.find('=');
    if (uguale == std::string_view::npos) return std::nullopt;
    const std::string_view chiave = senzaSpazi(riga.substr(0, uguale));
    if (chiave.empty() || chiave.front() == ';') return std::nullopt;
    return std::pair{chiave, senzaSpazi(riga.substr(uguale + 1))};
}

// The number the text begins with (sign, digits, a decimal point and digits), whatever the
// locale; 0 when it begins with none.
double numeroIniziale(std::string_view testo) {
    // Reading stops at the first character that does not fit: "12.5 x" gives 12.5, "-3" gives -3
    // and "1,5" gives 1.
    testo = senzaSpazi(testo);
    std::size_t i = 0;
    double segno = 1;
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-'))
        segno = testo[i++] == '-' ? -1 : 1;
    double valore = 0;
    for (; i < testo.size() && std::isdigit(static_cast<unsigned char>(testo[i])); ++i)
        valore = valore * 10 + (testo[i] - '0');
    if (i < testo.size() && testo[i] == '.') {
        double peso = 0.1;
        for (++i; i < testo.size() && std::isdigit(static_cast<unsigned char>(testo[i])); ++i) {
            valore += (testo[i] - '0') * peso;
            peso /= 10;
        }
    }
    return segno * valore;
}

}  // namespace

std::string cIniFile::ReadIniFile(std::string_view strSection, std::string_view strKey) const {
    bool nellaSezione = false;
    for (const std::string& riga : righeFile(env::percorsoReale(percorso_))) {
        if (const auto sezione = sezioneDi(riga)) {
            // Set again at each section line, so a later section of the same name is searched too.
            nellaSezione = stessoNome(*sezione, strSection);
            continue;
        }
        if (!nellaSezione) continue;
        if (const auto voce = voceDi(riga); voce && stessoNome(voce->first, strKey)) {
            std::string_view valore = voce->second;
            // A value between quotes is given without them.
            if (valore.size() >= 2 && (valore.front() == '"' || valore.front() == '\'') &&
                valore.back() == valore.front())
                valore = valore.substr(1, valore.size() - 2);
            return std::string(valore.substr(0, LUNGHEZZA_VALORE));
        }
    }
    return {};
}

bool cIniFile::WriteIniFile(std::string_view strSection, std::string_view strKey,
                            std::string_view strBuffer) const {
    if (strSection.empty() || strKey.empty()) return false;
    const std::string percorso = env::percorsoReale(percorso_);
    std::vector<std::string> righe = righeFile(percorso);
    const std::string nuova = std::string(strKey) + "=" + std::string(strBuffer);
    // Where a new entry would go: after the section line or its last line that is not blank. With
    // "[P]", "A=1" and a blank line at 0, 1 and 2 it is 2, which keeps the blank line between
    // sections.
    std::optional<std::size_t> fineSezione;
    bool nellaSezione = false;
    bool scritta = false;
    for (std::size_t i = 0; i < righe.size() && !scritta; ++i) {
        if (const auto sezione = sezioneDi(righe[i])) {
            // The next section line ends the search, even when it repeats the same name.
            if (nellaSezione) break;
            nellaSezione = stessoNome(*sezione, strSection);
            if (nellaSezione) fineSezione = i + 1;
            continue;
        }
        if (!nellaSezione) continue;
        if (const auto voce = voceDi(righe[i]); voce && stessoNome(voce->first, strKey)) {
            // The whole line is replaced, so the key takes the caller's spelling and old quotes
            // go.
            righe[i] = nuova;
            scritta = true;
        } else if (!senzaSpazi(righe[i]).empty()) {
            fineSezione = i + 1;
        }
    }
    if (!scritta) {
        if (fineSezione) {
            righe.insert(righe.begin() + static_cast<std::ptrdiff_t>(*fineSezione), nuova);
        } else {
            righe.push_back("[" + std::string(strSection) + "]");
            righe.push_back(nuova);
        }
    }
    std::ofstream f(percorso, std::ios::binary | std::ios::trunc);
    for (const std::string& riga : righe)
        f << riga << "\r\n";
    // The flush pushes out buffered text first, so that a failed write shows in the answer.
    return static_cast<bool>(f.flush());
}

void sbLeggiImpostazioniStampante(std::string_view percorsoIni, std::string_view sezione,
                                  std::string& nomeDispositivo, std::string& nomeDriver,
                                  int32_t& video, int32_t& copie) {
    std::error_code errore;
    // Without the file the four outputs keep the caller's values.
    if (!std::filesystem::exists(env::percorsoReale(percorsoIni), errore)) return;
    cIniFile ini;
    ini.IniPathName(percorsoIni);
    nomeDispositivo = ini.ReadIniFile(sezione, "DEVICENAME");
    nomeDriver = ini.ReadIniFile(sezione, "DRIVERNAME");
    // Just "S" gives 0; a missing key gives 1.
    video = ini.ReadIniFile(sezione, "VIDEO") == "S" ? 0 : 1;
    // In the default rounding mode halves go to the even number: "2.5" gives 2 and "3.5" gives 4.
    const double arrotondato = std::nearbyint(numeroIniziale(ini.ReadIniFile(sezione, "COPIES")));
    // Converting a double outside the int32_t range is undefined, so such a number becomes 0
    // copies: "3000000000" gives 0.
    if (!std::isfinite(arrotondato) ||
        arrotondato > static_cast<double>(std::numeric_limits<int32_t>::max()) ||
        arrotondato < static_cast<double>(std::numeric_limits<int32_t>::min()))
        copie = 0;
    else
        copie = static_cast<int32_t>(arrotondato);
}

}  // namespace kal::desk
