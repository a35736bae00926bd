/*
 * Maps the bank table onto the shared archive base: typed calls become a column name, or a key
 * number with its values, and the base works on the record. Key 0 is the code, key 1 ABI with CAB,
 * key 2 the name, and SetKey and FilterKey use the same numbers. Key 0 also needs the kind byte,
 * which SetKey0 writes before it sets the key.
 */
#include "archive_objects/pagamenti_banche/banche.hpp"

#include <fmt/format.h>

#include <variant>

#include "platform/descriptors/uniarc01/banche.hpp"

namespace kal::archivi {

namespace {

constexpr int ID_ARCHIVIO_BANCHE = 13;

// Order matters: GetMacro hands out these names by position and the constants below index the same
// list, so 5 is TBCOAZ (ABI) and 6 is TBCODIPE (CAB). A name inserted before them would shift the
// key fields.
constexpr const char* kCampi[] = {
    "TBCODE",        "TBNOME",       "TBDIPE",      "TBPROV",          "TBLUOG",
    "TBCOAZ",        "TBCODIPE",     "TBINDBANCA",  "TBCAPBANCA",      "TBCODICEBIC",
    "TBCODICEPAESE", "TBCHECKDIGIT", "TBCODICECIN", "TBCONTOCORRENTE",
};
constexpr int CODICE = 0, NOME = 1, ABI = 5, CAB = 6;

}  // namespace

cUniBusBANCHE::cUniBusBANCHE()
    : IUniBusArchivio({"cUniBusBANCHE", ID_ARCHIVIO_BANCHE, pds::uniarc01::banche::LAYOUT}) {}

std::string cUniBusBANCHE::GetMacro(int indice) const {
    return indice >= 0 && indice < static_cast<int>(std::size(kCampi)) ? kCampi[indice] : "";
}

// Fields stand in the order in which SetKey1 and FilterKey1 pass their values, ABI before CAB; an
// unknown key number gives an empty list.
std::vector<int> cUniBusBANCHE::campiChiave(int chiave) const {
    switch (chiave) {
        case 0:
            return {CODICE};
        case 1:
            return {ABI, CAB};
        case 2:
            return {NOME};
        default:
            return {};
    }
}

std::string cUniBusBANCHE::testoCampo(std::string_view nome) {
    const Valore v = valore(nome);
    if (const auto* t = std::get_if<std::string>(&v)) return *t;
    return testoValore(v);
}

// A value not held as a 32-bit integer reads as 0, which GetItemKey takes to mean that no code was
// given.
int32_t cUniBusBANCHE::FldCodice() {
    const Valore v = valore("TBCODE");
    const auto* n = std::get_if<int32_t>(&v);
    return n != nullptr ? *n : 0;
}
void cUniBusBANCHE::ImpostaFldCodice(int32_t v) {
    scrivi("TBCODE", v);
}

void cUniBusBANCHE::SetKey0(int32_t codiceBanca, bool filtro) {
    // The table's key begins with the kind byte, a blank on every bank (the payroll reads the
    // same table): it is written with the code so that a key set on a cleared record finds them.
    try {
        scriviValore(campo(filtro ? recordFiltro() : record(), "TBTIPO"), testo(" "));
    } catch (...) {
        // The failure is recorded and SetKey is not reached, so the key is not set on a record
        // without its kind byte.
        Error()->AddError(membro(".SetKey0()"));
        return;
    }
    SetKey(0, {codiceBanca}, filtro);
}

void cUniBusBANCHE::SetKey1(const std::string& codABI, const std::string& codCAB, bool filtro) {
    SetKey(1, {testo(codABI), testo(codCAB)}, filtro);
}

void cUniBusBANCHE::SetKey2(const std::string& descrizione, bool filtro) {
    SetKey(2, {testo(descrizione)}, filtro);
}

int cUniBusBANCHE::FilterKey0(int32_t codiceMassimo) {
    return FilterKey(0, {codiceMassimo});
}
int cUniBusBANCHE::FilterKey1(const std::string& codABI, const std::string& codCAB) {
    return FilterKey(1, {testo(codABI), testo(codCAB)});
}
int cUniBusBANCHE::FilterKey2(const std::string& descrizione) {
    return FilterKey(2, {testo(descrizione)});
}

std::string cUniBusBANCHE::GetItemKey(int32_t codiceBanca) {
    if (codiceBanca != 0) return "K|" + std::to_string(codiceBanca);
    return IUniBusArchivio::GetItemKey();
}

std::string cUniBusBANCHE::testoRecordAvanzamento() {
    return fmt::format("Banca :{} - {}", FldCodice(), FldDenominazione());
}

// The banks carry no record type: their blank kind byte is what every bank holds.
int cUniBusBANCHE::FindFirstLast(bool ultimo, bool bloccato) {
    // The key is set at one end of the code range: 0 for the first bank, MAX_INT for the last.
    return primoUltimo(
        membro(".FindFirstLast()"), 0, "", "TBTIPO",
        [&] { SetKey0(ultimo ? cUniEnv01::MAX_INT : 0); }, ultimo, bloccato, true);
}

}  // namespace kal::archivi
