#pragma once
// ced: the sender data ("ced " records, year and month 0 in the master record), in
// "/usr/lav/base/ced". The key includes the sender code: older archives whose key has three parts
// are rebuilt on it.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::ced {

inline constexpr Campo CED_TIPO{"CED_TIPO", 0, 4, TipoCampo::Testo, 0};
inline constexpr Campo CED_ANNO{"CED_ANNO", 4, 2, TipoCampo::Intero, 0};
inline constexpr Campo CED_MESE{"CED_MESE", 6, 2, TipoCampo::Intero, 0};
inline constexpr Campo CED_CODICE_MITTENTE{"CED_CODICE_MITTENTE", 131, 2, TipoCampo::Intero, 0};
inline constexpr Campo CED_TIPO_MITTENTE{"CED_TIPO_MITTENTE", 372, 2, TipoCampo::Intero, 0};
// The sender's data written into the header of the UniEmens file: its tax code or VAT number,
// its name, the tax code of the person who sends, the software house and the INPS office.
inline constexpr Campo CDCF_PI{"CDCF_PI", 8, 16, TipoCampo::Testo, 0};
inline constexpr Campo CDRAG{"CDRAG", 24, 40, TipoCampo::Testo, 0};
inline constexpr Campo CDCFRESPTRAS{"CDCFRESPTRAS", 64, 16, TipoCampo::Testo, 0};
inline constexpr Campo CDCF_PI_SH{"CDCF_PI_SH", 80, 16, TipoCampo::Testo, 0};
inline constexpr Campo CDSEDEINPS{"CDSEDEINPS", 96, 5, TipoCampo::Testo, 0};
// The name of the INPS office, beside its code, as the sender section shows it. The file writes
// only the code. Declared as part of the element number, so that the blank record keeps its
// bytes zero as the tables already written hold them.
inline constexpr Campo CDDESCINPS{"CDDESCINPS", 101, 30, TipoCampo::Testo, 0,
                                  "CED_CODICE_MITTENTE"};

// The same fields under the names of the desk's descriptor "lavmente".
inline constexpr Campo CDREC{"CDREC", 0, 4, TipoCampo::Testo, 0, "CED_TIPO"};
inline constexpr Campo CDANNO{"CDANNO", 4, 2, TipoCampo::Intero, 0, "CED_ANNO"};
inline constexpr Campo CDMESE{"CDMESE", 6, 2, TipoCampo::Intero, 0, "CED_MESE"};
inline constexpr Campo CDNUMELE{"CDNUMELE", 131, 2, TipoCampo::Intero, 0, "CED_CODICE_MITTENTE"};
inline constexpr Campo CDMITTIP{"CDMITTIP", 372, 2, TipoCampo::Intero, 0, "CED_TIPO_MITTENTE"};

// The two characters of code 0 the desk's sender look-up puts at 512 of its start key.
inline constexpr Campo CED_512{"CED_512", 512, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {CED_TIPO,
                                  CED_ANNO,
                                  CED_MESE,
                                  CED_CODICE_MITTENTE,
                                  CED_TIPO_MITTENTE,
                                  CDCF_PI,
                                  CDRAG,
                                  CDCFRESPTRAS,
                                  CDCF_PI_SH,
                                  CDSEDEINPS,
                                  CDDESCINPS,
                                  CDREC,
                                  CDANNO,
                                  CDMESE,
                                  CDNUMELE,
                                  CDMITTIP};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 4), parteIntero(4), parteIntero(6),
                                          parteIntero(131)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"ced", 2048, campi, chiavi, 8, "lav/base"};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::ced
