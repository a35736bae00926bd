#pragma once
// The code converters of the customers and suppliers: record type, subject kind, sex, residence,
// VAT holder and legal nature. Every converter compares exactly and never fails: a code outside
// its table reads as 0, a value outside it gives the empty text.

#include <cstdint>
#include <string>
#include <string_view>

#include "archive_objects/base/convertitore.hpp"

namespace kal::archivi {

// Record type: "C" or "D" 1 (customer), "F" or "G" 2 (supplier).
int32_t fnEnumTipoRecordCFFromValue(std::string_view codice);
// 1 "C" ("D" in the euro form), 2 "F" ("G"); empty for another kind.
std::string fnValueTipoRecordCFFromEnum(int32_t tipo, bool euro = false);
// 1 "Cliente" ("Clienti"), 2 "Fornitore" ("Fornitori"); lower case wins over upper case.
std::string fnDescrizioneCliFor(int32_t tipo, bool plurale = false, bool minuscolo = false,
                                bool maiuscolo = false);

// Subject kind: "N" 1, "D" 2, "E" 4, "F" 8, "S" 16.
int32_t fnEnumDittaIndividualeFromValue(std::string_view codice);
std::string fnValueDittaIndividualeFromEnum(int32_t valore);
std::string fnDescrizioneDittaIndividuale(int32_t valore);

// Sex: "M" 77, "F" 70.
int32_t fnEnumSessoFromValue(std::string_view codice);
std::string fnValueSessoFromEnum(int32_t valore);

// Residence: "R" 1, "N" 2, "E" 4.
int32_t fnEnumSoggettoResidenteFromValue(std::string_view codice);
std::string fnValueSoggettoResidenteFromEnum(int32_t valore);
std::string fnDescrizioneSoggettoResidente(int32_t valore, bool abbreviata = false,
                                           bool maiuscolo = false);

// VAT holder: "T" 1, "N" 2.
int32_t fnEnumTipoSoggettoFromValue(std::string_view codice);
std::string fnValueTipoSoggettoFromEnum(int32_t valore);
std::string fnDescrizioneTipoSoggetto(int32_t valore, bool abbreviata = false,
                                      bool maiuscolo = false);

// Legal nature: "F" 1 (natural person), "S" 2 (company).
int32_t fnEnumNaturaCFFromValue(std::string_view codice);
std::string fnValueNaturaCFFromEnum(int32_t valore);
std::string fnDescrizioneNaturaCF(int32_t valore, bool abbreviata = false, bool maiuscolo = false);

// The tables themselves, for the classes that show them.
extern const TabellaCodici TABELLA_TIPO_RECORD_CF;
extern const TabellaCodici TABELLA_DITTA_INDIVIDUALE;
extern const TabellaCodici TABELLA_SESSO;
extern const TabellaCodici TABELLA_SOGGETTO_RESIDENTE;
extern const TabellaCodici TABELLA_TIPO_SOGGETTO;
extern const TabellaCodici TABELLA_NATURA_CF;

}  // namespace kal::archivi
