#pragma once
// Layout 0 of "uniedift": the shared table of export codes, archive "/usr/base/edifact": by record
// kind ("I" EDIFACT tax and exemption codes, "C" nature codes of the XML invoice, "O" order codes
// of the NSO ordering system) a code, its description and, for the nature codes, the VAT nature
// ("N1".."N7") in two forms. Keys: 0 code (the kinds share codes); 1 kind, code.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniedift::edifact {

inline constexpr std::string_view DESCRITTORE = "uniedift";
inline constexpr int LAYOUT = 0;
inline constexpr std::string_view ARCHIVIO = "/usr/base/edifact";
inline constexpr Campo EDITIPOREC{"EDITIPOREC", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo EDICODEDIFACT{"EDICODEDIFACT", 1, 10, TipoCampo::Testo, 0};
inline constexpr Campo EDIDESCRIZ{"EDIDESCRIZ", 11, 200, TipoCampo::Testo, 0};
inline constexpr Campo EDINATURA{"EDINATURA", 211, 10, TipoCampo::Testo, 0};
inline constexpr Campo EDITIPOPA{"EDITIPOPA", 221, 2, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {EDITIPOREC, EDICODEDIFACT, EDIDESCRIZ, EDINATURA, EDITIPOPA};
inline constexpr ParteChiave tipo = parteTesto(EDITIPOREC.offset, EDITIPOREC.lunghezza);
inline constexpr ParteChiave codice = parteTesto(EDICODEDIFACT.offset, EDICODEDIFACT.lunghezza);
inline constexpr ParteChiave chiave0[] = {codice};
inline constexpr ParteChiave chiave1[] = {tipo, codice};
inline constexpr Chiave chiavi[] = {{true, chiave0}, {false, chiave1}};
inline constexpr Tracciato tracciato{"edifact", 256, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniedift::edifact
