#pragma once
// Look-ups in the shared tables of the labour area and of the base area: DM10 code mappings,
// contract codes, CNEL codes, the studio personalisation and the company's registry code.

namespace kal::filing {

// "/usr/lav/base/mapdm" record 'A' + number. 0 found, 1 not, -1 when the table does not open.
int fnLeggiMappaturaDM(int numero, char* record);
// Copies the text, without its terminator and at most `lunghezza` characters, into the field.
void sbCopiaTestoCampo(char* campo, const char* testo, int lunghezza);

// Replaces the 4-character contract code by its UniEmens code (1519 of "/usr/lav/base/codcontr")
// or, when that is blank, by `predefinito` (when given). 1 found, 0 not, -1 when the table does
// not open.
int fnLeggiCodiceContrattoUniemens(char* codiceContratto, const char* predefinito);

// Replaces the 4-character CNEL code by its successor (1124 of "/usr/lav/base/codcnel") when the
// successor's starting date (1110) lies in a month after the declaration period. 1 replaced, 0
// not, -1 when the table does not open.
int fnAggiornaCodiceCnel(const char* parametri, char* codiceCnel);

// "/usr/base/studio" record "lav ". 0 found; -1 after a notice otherwise.
int fnLeggiPersonalizzazioneStudio(char* record);
// 1 when the studio record holds a month (22) and a year (24) and the declaration period is not
// before that month.
int fnPeriodoDaPersonalizzazioneStudio(const char* parametri);

// 1 when the company's unica record holds "822000" at 1106.
int fnIsAziendaCodice822000(int azienda);

}  // namespace kal::filing
