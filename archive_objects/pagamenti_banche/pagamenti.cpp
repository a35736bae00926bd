/*
 * Gives typed access to the payment-term record by field name and supplies the base archive class
 * with the field names, key fields, defaults and texts it asks for through overrides. Three
 * settings (deadline type, starting point and tax charge) pass through code conversions both ways,
 * so callers handle enum numbers while the record holds stored codes. Reads are driven by the key:
 * ReadPagamento and FindFirstLast use SetKey0 to write the kind and code into the record that is
 * then searched from. SetKey0, GetItemKey and ReadPagamento turn exceptions into entries on the
 * error list.
 */
#include "archive_objects/pagamenti_banche/pagamenti.hpp"

#include <fmt/format.h>

#include <variant>

#include "archive_objects/pagamenti_banche/codici_pagamenti.hpp"
#include "platform/descriptors/uniarc01/pagamenti.hpp"

namespace kal::archivi {

namespace {

constexpr int ID_ARCHIVIO_TABPAGAM = 17;

// The order matters: GetMacro gives out these names by position, and the key indexes below count
// from the same start, so a name inserted or moved near the top also changes the keys.
constexpr const char* kCampi[] = {
    "PGTIPREC",     "PGCOD",        "PGDES",         "PGTIP",         "PGNRORAT",  "PGFLAGPERSON",
    "PGANTICIPATA", "PGTIPSCANEW",  "PGDECSCADENZE", "PGGIORNOFISSO", "PGADDIMP",  "PGMM1SALT",
    "PGMM2SALT",    "PGGIORNOSALT", "PGGG1INT",      "PGGGTRA",       "PGXMLTIPO", "PGXMLMOD",
};
constexpr int TIPREC = 0, COD = 1, DES = 2;

// Indexed by payment type less one: type 1 is the first text and type 7 the last.
constexpr const char* kTipiPagamento[] = {
    "Rimessa Diretta", "Ricevuta Bancaria", "Tratte", "Cambiale", "Contante", "Altro 1", "Altro 2"};

}  // namespace

cUniBusPagamenti::cUniBusPagamenti()
    : IUniBusArchivio(
          {"cUniBusPagamenti", ID_ARCHIVIO_TABPAGAM, pds::uniarc01::pagamenti::LAYOUT}) {}

std::string cUniBusPagamenti::GetMacro(int indice) const {
    return indice >= 0 && indice < static_cast<int>(std::size(kCampi)) ? kCampi[indice] : "";
}

// Both keys start with the record kind, then key 0 goes by code and key 1 by description; any
// other number yields an empty list.
std::vector<int> cUniBusPagamenti::campiChiave(int chiave) const {
    if (chiave == 0) return {TIPREC, COD};
    if (chiave == 1) return {TIPREC, DES};
    return {};
}

std::string cUniBusPagamenti::testoCampo(std::string_view nome) {
    const Valore v = valore(nome);
    if (const auto* t = std::get_if<std::string>(&v)) return *t;
    return testoValore(v);
}

// A value that is not held as a 32-bit integer reads as 0, so the result alone does not tell it
// from a stored zero.
int32_t cUniBusPagamenti::numeroCampo(std::string_view nome) {
    const Valore v = valore(nome);
    const auto* n = std::get_if<int32_t>(&v);
    return n != nullptr ? *n : 0;
}

bool cUniBusPagamenti::flag(std::string_view nome) {
    return campo(nome).Testo() == "S";
}

int32_t cUniBusPagamenti::FldTipoScadenza() {
    return fnEnumTipoScadenzaFromValue(numeroCampo("PGTIPSCANEW"));
}
void cUniBusPagamenti::ImpostaFldTipoScadenza(int32_t v) {
    scrivi("PGTIPSCANEW", fnValueTipoScadenzaFromEnum(v));
}
int32_t cUniBusPagamenti::FldDecorrenza() {
    return fnEnumDecorrenzaFromValue(testoCampo("PGDECSCADENZE"));
}
void cUniBusPagamenti::ImpostaFldDecorrenza(int32_t v) {
    scrivi("PGDECSCADENZE", testo(fnValueDecorrenzaFromEnum(v)));
}
int32_t cUniBusPagamenti::FldAddebitoImposta() {
    return fnEnumAddebitoImpostaFromValue(testoCampo("PGADDIMP"));
}
void cUniBusPagamenti::ImpostaFldAddebitoImposta(int32_t v) {
    scrivi("PGADDIMP", testo(fnValueAddebitoImpostaFromEnum(v)));
}

std::string cUniBusPagamenti::FldDecodificaTipoPagamento(int32_t tipoPagamento) {
    if (tipoPagamento < 1 || tipoPagamento > static_cast<int32_t>(std::size(kTipiPagamento)))
        return {};
    return kTipiPagamento[tipoPagamento - 1];
}

// With `filtro` the key goes into the filter record and the current record stays as it is. A
// failure is only added to the error list, so the caller gets no result to test.
void cUniBusPagamenti::SetKey0(const std::string& tipoRecord, int32_t codice, bool filtro) {
    try {
        auto& r = filtro ? recordFiltro() : record();
        scriviValore(campo(r, "PGTIPREC"), testo(tipoRecord));
        cUniEnv01::SetCampoChiaveLong(campo(r, "PGCOD"), codice);
    } catch (...) {
        Error()->AddError(membro(".SetKey0()"));
    }
}

void cUniBusPagamenti::SetKey1(const std::string& tipoRecord, const std::string& denominazione,
                               bool filtro) {
    SetKey(1, {testo(tipoRecord), testo(denominazione)}, filtro);
}

int cUniBusPagamenti::FilterKey0(const std::string& tipoRecord, int32_t codice) {
    return FilterKey(0, {testo(tipoRecord), codice});
}

int cUniBusPagamenti::FilterKey1(const std::string& tipoRecord, const std::string& descrizione) {
    return FilterKey(1, {testo(tipoRecord), testo(descrizione)});
}

std::string cUniBusPagamenti::GetItemKey(const std::string& codice) {
    // A given code is used as written: "007" makes "K|007", while a record with code 7 makes
    // "K|7".
    if (!codice.empty()) return "K|" + codice;
    try {
        return "K|" + std::to_string(FldCodice());
    } catch (...) {
        Error()->AddError(membro(".GetItemKey()"));
        return {};
    }
}

void cUniBusPagamenti::scriviDefault() {
    ImpostaFldTipoRecord(TipoRecordPagamento());
}

std::string cUniBusPagamenti::testoRecordAvanzamento() {
    return fmt::format("Pagamento :{} - {}", FldCodice(), FldDenominazione());
}

int cUniBusPagamenti::ReadPagamento(int32_t codice, bool bloccato, bool riposiziona) {
    int esito = 1;
    try {
        {
            // The inner block ends the life of `uso` before the result is checked and an error
            // added.
            UsoArchivio uso(*this, 0, true);
            if (!uso.aperto()) {
                esito = -1;
            } else {
                // Read takes no key argument, so the key has to be in the record before the call.
                SetKey0(TipoRecordPagamento(), codice);
                esito = Read(bloccato, riposiziona);
            }
        }
        if (esito == -1) Error()->AddError(membro(".ReadPagamento()"));
        return esito;
    } catch (...) {
        Error()->AddError(membro(".ReadPagamento()"));
        return esito;
    }
}

int cUniBusPagamenti::FindFirstLast(bool ultimo, bool bloccato) {
    return primoUltimo(
        membro(".FindFirstLast()"), 0, TipoRecordPagamento(), "PGTIPREC",
        [&] { SetKey0(TipoRecordPagamento(), ultimo ? cUniEnv01::MAX_INT : 0); }, ultimo, bloccato,
        true);
}

}  // namespace kal::archivi
