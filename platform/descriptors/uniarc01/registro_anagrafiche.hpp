#pragma once
// "uniana": the single registry of subjects the document archive completes a document's subject
// from, "/usr/base/uniana", one archive for every company. A subject record ("S") holds its
// name, first name, tax code (and the one printed in its place when filled) and VAT number.
// Key 0: record type, subject code.
// Layout and place chosen here.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::registro_anagrafiche {

inline constexpr Campo UATIPOREC{"UATIPOREC", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo UACODICE{"UACODICE", 1, 4, TipoCampo::Long, 0};
inline constexpr Campo UARAGSOC{"UARAGSOC", 5, 60, TipoCampo::Testo, 0};
inline constexpr Campo UANOME{"UANOME", 65, 40, TipoCampo::Testo, 0};
inline constexpr Campo UACODFIS{"UACODFIS", 105, 16, TipoCampo::Testo, 0};
inline constexpr Campo UACODFISSTAMPE{"UACODFISSTAMPE", 121, 16, TipoCampo::Testo, 0};
// Long enough for a foreign subject's VAT number as an e-invoice carries it.
inline constexpr Campo UAPARTIVA{"UAPARTIVA", 137, 28, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {UATIPOREC, UACODICE,       UARAGSOC, UANOME,
                                  UACODFIS,  UACODFISSTAMPE, UAPARTIVA};

inline constexpr ParteChiave chiave0[] = {parteTesto(UATIPOREC.offset, UATIPOREC.lunghezza),
                                          parteLong(UACODICE.offset)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr std::string_view PERCORSO = "/usr/base/uniana";
inline constexpr std::string_view TIPO_ANAGRAFICA = "S";
inline constexpr Tracciato tracciato{"uniana", 256, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::registro_anagrafiche
