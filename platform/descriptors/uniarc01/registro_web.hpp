#pragma once
// "weblog": the invoicing product's web log of new subjects, "/usr/mag/base/weblog", one archive
// for all its companies. A record names a customer code that a web order took, under the record
// type "c" or "C". Key 0: record type, company, customer code.
// Layout and place chosen here: the record holds only its key.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::registro_web {

inline constexpr Campo WLTIPOREC{"WLTIPOREC", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo WLAZIENDA{"WLAZIENDA", 1, 4, TipoCampo::Long, 0};
inline constexpr Campo WLCODICE{"WLCODICE", 5, 4, TipoCampo::Long, 0};

inline constexpr Campo campi[] = {WLTIPOREC, WLAZIENDA, WLCODICE};

inline constexpr ParteChiave chiave0[] = {parteTesto(WLTIPOREC.offset, WLTIPOREC.lunghezza),
                                          parteLong(WLAZIENDA.offset), parteLong(WLCODICE.offset)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr std::string_view PERCORSO = "/usr/mag/base/weblog";
inline constexpr Tracciato tracciato{"weblog", 64, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::registro_web
