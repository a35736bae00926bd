/*
 * Gives typed access to the single instalments of a payment term, each identified by record kind,
 * payment code and instalment number. Values come from the base class as variants, and the getters
 * here fall back to a neutral value when the type held is not the expected one. Deadline type and
 * starting point are converted between stored codes and enum numbers on the way in and out.
 */
#include "archive_objects/pagamenti_banche/rate_pagamenti.hpp"

#include <fmt/format.h>

#include <variant>

#include "archive_objects/pagamenti_banche/codici_pagamenti.hpp"
#include "platform/descriptors/uniarc01/rate_pagamenti.hpp"

namespace kal::archivi {

namespace {

constexpr int ID_ARCHIVIO_RATESCAD = 34;

// The first three names form the key, and campiChiave refers to them by position, so they must
// stay in front and in this order.
constexpr const char* kCampi[] = {"RSTIPREC",  "RSCOD",        "RSNRORATA",    "RSTIPOSCADENZA",
                                  "RSGIORNO",  "RSDECORRENZA", "RSGIORNOSCAD", "RSANTICIPATA",
                                  "RSPERCDOC", "RSPERCIMP",    "RSPERCIVA"};

}  // namespace

cUniBusRATESCAD::cUniBusRATESCAD()
    : IUniBusArchivio(
          {"cUniBusRATESCAD", ID_ARCHIVIO_RATESCAD, pds::uniarc01::rate_pagamenti::LAYOUT}) {}

std::string cUniBusRATESCAD::GetMacro(int indice) const {
    return indice >= 0 && indice < static_cast<int>(std::size(kCampi)) ? kCampi[indice] : "";
}

// Key 0 is the one key described here; other numbers yield an empty list.
std::vector<int> cUniBusRATESCAD::campiChiave(int chiave) const {
    if (chiave == 0) return {0, 1, 2};
    return {};
}

int32_t cUniBusRATESCAD::numeroCampo(std::string_view nome) {
    const Valore v = valore(nome);
    const auto* n = std::get_if<int32_t>(&v);
    return n != nullptr ? *n : 0;
}

// A value that is not a decimal gives a default-constructed Dec instead of an error.
core::Dec cUniBusRATESCAD::importo(std::string_view nome) {
    const Valore v = valore(nome);
    if (const auto* d = std::get_if<core::Dec>(&v)) return *d;
    return {};
}

std::string cUniBusRATESCAD::FldTipoRecord() {
    const Valore v = valore("RSTIPREC");
    const auto* t = std::get_if<std::string>(&v);
    return t != nullptr ? *t : std::string();
}

int32_t cUniBusRATESCAD::FldTipoScadenza() {
    return fnEnumTipoScadenzaFromValue(numeroCampo("RSTIPOSCADENZA"));
}
void cUniBusRATESCAD::ImpostaFldTipoScadenza(int32_t v) {
    scrivi("RSTIPOSCADENZA", fnValueTipoScadenzaFromEnum(v));
}
int32_t cUniBusRATESCAD::FldDecorrenza() {
    const Valore v = valore("RSDECORRENZA");
    const auto* t = std::get_if<std::string>(&v);
    // A value that is not text is looked up as an empty text, so the conversion function decides
    // the result in that case too.
    return fnEnumDecorrenzaFromValue(t != nullptr ? *t : std::string());
}
void cUniBusRATESCAD::ImpostaFldDecorrenza(int32_t v) {
    scrivi("RSDECORRENZA", testo(fnValueDecorrenzaFromEnum(v)));
}
bool cUniBusRATESCAD::FldAnticipata() {
    // The match is exact: "N", a lower-case "s" and an empty field all read as false.
    return campo("RSANTICIPATA").Testo() == "S";
}

int32_t cUniBusRATESCAD::GetValueTipoScadenzaFromEnum(int32_t valore) {
    return fnValueTipoScadenzaFromEnum(valore);
}
int32_t cUniBusRATESCAD::GetEnumTipoScadenzaFromValue(int32_t codice) {
    return fnEnumTipoScadenzaFromValue(codice);
}

// The fields are written one after another, so an exception on a later one leaves the earlier ones
// already changed, with the error on the list.
void cUniBusRATESCAD::SetKey0(const std::string& tipoRecord, int32_t codicePagamento,
                              int32_t numeroRata, bool filtro) {
    try {
        auto& r = filtro ? recordFiltro() : record();
        scriviValore(campo(r, "RSTIPREC"), testo(tipoRecord));
        cUniEnv01::SetCampoChiaveLong(campo(r, "RSCOD"), codicePagamento);
        cUniEnv01::SetCampoChiaveLong(campo(r, "RSNRORATA"), numeroRata);
    } catch (...) {
        Error()->AddError(membro(".SetKey0()"));
    }
}

std::string cUniBusRATESCAD::GetItemKey(const std::string& tipoRecord, int32_t codicePagamento,
                                        int32_t numeroRata) {
    // The bars keep neighbouring numbers apart: code 1 with instalment 23 gives "K|P|1|23", code
    // 12 with instalment 3 gives "K|P|12|3". With an empty kind the two numbers are ignored and
    // the base class builds the key.
    if (!tipoRecord.empty())
        return fmt::format("K|{}|{}|{}", tipoRecord, codicePagamento, numeroRata);
    return IUniBusArchivio::GetItemKey();
}

}  // namespace kal::archivi
