#pragma once
// The rates of a solidarity fund for a period: the validity steps of the fund record and, for the
// funds whose rate depends on the company's size, the fund of the workforce band of the fund's
// type (table "/usr/pag/base/fosoltip"). Rates are 7-byte decimals (percentages).

namespace kal::filing {

constexpr int LUNGHEZZA_RECORD_TIPO_FONDO = 512;

// Reads the fund-type record of the 2-character `codice` into `record` (`lunghezza` bytes, at most
// LUNGHEZZA_RECORD_TIPO_FONDO). 1 read, 0 none, -1 when the table cannot be read.
int fnLeggiTipoFondoSolidarieta(const char* codice, int lunghezza, char* record);

// The band of the workforce `forza` (7-byte decimal) in the fund-type record: 0 between the
// limits at 105 and 112, 1 between 121 and 128, 2 from 137 on when 137 is set; else -1.
int fnFasciaForzaFondo(const char* tipoFondo, const char* forza);

// The two rates of the fund record `fondo` in force in month `mese` of year `anno` into
// `aliquota1` and `aliquota2` (either may be null), both zero when no step is in force. With
// `modoForza` 'S' and a workforce `forza` (may be null) the fund of the workforce band replaces
// the record given. With `alternativo` 1 the funds 10018 and 10019 are split at three workers in
// 2021 and a large FIS fund of January to June 2022 (else July to December 2022) takes the 2023
// rates, when the payroll record of company `azienda` asks for it. The code of the fund used.
int fnAliquotaFondoPeriodo(int azienda, int mese, int anno, const char* fondo, char modoForza,
                           const char* forza, char* aliquota1, char* aliquota2, int alternativo);

// fnAliquotaFondoPeriodo for the period of a payslip (kinds 'A' and 'B' the date at 33; 'C', 'I'
// and 'L' the date at 121; otherwise the year at 1 and the month at 5), payslip rules.
int fnElaboraPosizioniINPSAziendaV(int azienda, const char* busta, const char* fondo,
                                   char modoForza, const char* forza, char* aliquota1,
                                   char* aliquota2);

}  // namespace kal::filing
