#include "archive_objects/tabelle_generali/valute.hpp"

#include "archive_objects/base/codici_tabelle_generali.hpp"
#include "archive_objects/base/vista.hpp"
#include "platform/descriptors/uniarc01/valute.hpp"

namespace kal::archivi {

namespace {

constexpr int ID_VALUTE = 15;

}  // namespace

cUniBusVALUTATestata::cUniBusVALUTATestata()
    : IUniBusArchivio({"cUniBusVALUTATestata", ID_VALUTE, pds::uniarc01::valute::LAYOUT}) {}

std::string cUniBusVALUTATestata::GetMacro(int indice) const {
    static const char* const NOMI[] = {"VAL1TIPREC", "VAL1CODICE", "VAL1DATACAMBIO", "VAL1DESCR",
                                       "VAL1TIPOVALUTA"};
    return indice >= 0 && indice < 5 ? NOMI[indice] : "";
}

std::vector<int> cUniBusVALUTATestata::campiChiave(int chiave) const {
    switch (chiave) {
        case 0:
            return {0, 1, 2};
        case 1:
            return {0, 3};
        case 3:
            return {0, 4};
        default:
            return {};
    }
}

int32_t cUniBusVALUTATestata::FldTipoRecord() {
    return fnEnumTipoRecordValutaFromValue(std::get<std::string>(valore("VAL1TIPREC")));
}
void cUniBusVALUTATestata::ImpostaFldTipoRecord(int32_t tipo) {
    scrivi("VAL1TIPREC", testo(fnValueTipoRecordValutaFromEnum(tipo)));
}
int32_t cUniBusVALUTATestata::FldTipoValuta() {
    return fnEnumTipoValutaFromValue(std::get<std::string>(valore("VAL1TIPOVALUTA")));
}
void cUniBusVALUTATestata::ImpostaFldTipoValuta(int32_t tipo) {
    scrivi("VAL1TIPOVALUTA", testo(fnValueTipoValutaFromEnum(tipo)));
}

void cUniBusVALUTATestata::SetKey0(int32_t t, const std::string& codice, int32_t data, bool f) {
    SetKey(0, {testo(fnValueTipoRecordValutaFromEnum(t)), testo(codice), data}, f);
}
void cUniBusVALUTATestata::SetKey1(int32_t t, const std::string& d, bool f) {
    SetKey(1, {testo(fnValueTipoRecordValutaFromEnum(t)), testo(d)}, f);
}
void cUniBusVALUTATestata::SetKey3(int32_t t, int32_t tipoValuta, bool f) {
    SetKey(
        3,
        {testo(fnValueTipoRecordValutaFromEnum(t)), testo(fnValueTipoValutaFromEnum(tipoValuta))},
        f);
}
int cUniBusVALUTATestata::FilterKey0(const std::string& t, const std::string& c, int32_t d) {
    return FilterKey(0, {testo(t), testo(c), d});
}
int cUniBusVALUTATestata::FilterKey1(const std::string& t, const std::string& d) {
    return FilterKey(1, {testo(t), testo(d)});
}
int cUniBusVALUTATestata::FilterKey3(const std::string& t, const std::string& v) {
    return FilterKey(3, {testo(t), testo(v)});
}

std::string cUniBusVALUTATestata::GetItemKey(const std::string& codice) {
    try {
        return "K|" + (codice.empty() ? FldCodice() : codice);
    } catch (...) {
        Error()->AddError(membro(".GetItemKey()"));
        return {};
    }
}

std::string cUniBusVALUTATestata::testoRecordAvanzamento() {
    return "VALUTA: " + FldCodice() + " - " + FldDenominazione();
}

int cUniBusVALUTATestata::Vista(const std::string& nomeVista, int chiave) {
    try {
        std::string buffer = record().Buffer();
        buffer.resize(8192, ' ');
        if (nomeVista.empty()) return 0;
        const int esito = mostraVista(nomeVista, buffer, GetPathArchivio(false), chiave);
        if (esito != 0) return esito;
        record().ImpostaBuffer(buffer);
        return 0;
    } catch (...) {
        Error()->AddError(membro(".Vista(" + nomeVista + ")"));
        return -1;
    }
}

int cUniBusVALUTATestata::FindFirstLast(bool ultimo, bool bloccato) {
    return primoUltimo(
        membro(".FindFirstLast()"), 0, "1", "VAL1TIPREC",
        [&] { SetKey0(1, ultimo ? cUniEnv01::MAX_STRING() : std::string{}, 0); }, ultimo, bloccato,
        true);
}

}  // namespace kal::archivi
