#pragma once
// Start keys of the F5 look-up lists of the options page, and the values the chosen record gives
// back to the options record. A key is a buffer of 4,096 blanks with the key fields at the
// positions of the archive's layout; "raw" values are the option field's stored bytes, copied
// unchanged.

#include <cstdint>
#include <string>

namespace kal::toolbox {
class AISRecord;
}

namespace kal::desk {

inline constexpr std::size_t LUNGHEZZA_CHIAVE_RICERCA = 4096;

// The worker's monthly records (mtele): month and year of the options.
std::string fnChiaveRicercaMese(const toolbox::AISRecord& opzioni);
// TMPMESE, SELEZIONEVISTA_TIPO and SELEZIONEVISTA_MATRICOLA from the chosen monthly record.
void sbSceltaMese(const std::string& scelto, toolbox::AISRecord& opzioni);

// Company-period records (atele) of the options' year and month for the company.
std::string fnChiaveRicercaAtele(const toolbox::AISRecord& opzioni, int32_t codiceAzienda);
// INPS positions of the company ("\pag\base\inps").
std::string fnChiaveRicercaInps(const toolbox::AISRecord& opzioni, int32_t codiceAzienda);
// Agricultural positions of the company ("\lav\base\posagr").
std::string fnChiaveRicercaPosAgr(int32_t codiceAzienda);
// ENPALS positions of the company ("\lav\base\posenp").
std::string fnChiaveRicercaPosEnp(const toolbox::AISRecord& opzioni, int32_t codiceAzienda);
// TMPINPS from the chosen record of each list.
void sbSceltaAtele(const std::string& scelto, toolbox::AISRecord& opzioni);
void sbSceltaInps(const std::string& scelto, toolbox::AISRecord& opzioni);
void sbSceltaPosAgr(const std::string& scelto, toolbox::AISRecord& opzioni);
void sbSceltaPosEnp(const std::string& scelto, toolbox::AISRecord& opzioni);

// The sender table (ced), positioned on the element TMPRINAI.
std::string fnChiaveRicercaCed(const toolbox::AISRecord& opzioni);
void sbSceltaCed(const std::string& scelto, toolbox::AISRecord& opzioni);

}  // namespace kal::desk
