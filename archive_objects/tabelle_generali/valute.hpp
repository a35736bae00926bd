#pragma once
// The currencies (`cUniBusVALUTATestata`), archive "valuta" of the installation: one header per
// currency with its code, kind and name.

#include <cstdint>
#include <string>

#include "archive_objects/base/archivio_base.hpp"

namespace kal::archivi {

class cUniBusVALUTATestata : public IUniBusArchivio {
  public:
    cUniBusVALUTATestata();

    // Keys: 0 type, code, exchange date (empty for a header); 1 type, name; 3 type, kind.
    void SetKey0(int32_t tipoRecord, const std::string& codice, int32_t dataCambio = 0,
                 bool filtro = false);
    void SetKey1(int32_t tipoRecord, const std::string& denominazione, bool filtro = false);
    void SetKey3(int32_t tipoRecord, int32_t tipoValuta, bool filtro = false);
    int FilterKey0(const std::string& tipoRecord, const std::string& codice, int32_t dataCambio);
    int FilterKey1(const std::string& tipoRecord, const std::string& descrizione);
    int FilterKey3(const std::string& tipoRecord, const std::string& tipoValuta);
    std::string GetItemKey(const std::string& codice = {});
    // A view only when one is named: 0 without a name or when a record was chosen (then in the
    // record), else the view's answer.
    int Vista(const std::string& nomeVista = {}, int chiave = -1);
    // The first or last header in code order: 0 found, 1 none, -1 failure.
    int FindFirstLast(bool ultimo = false, bool bloccato = false);

    int32_t FldTipoRecord();
    void ImpostaFldTipoRecord(int32_t tipo);
    std::string FldCodice() { return std::get<std::string>(valore("VAL1CODICE")); }
    void ImpostaFldCodice(const std::string& v) { scrivi("VAL1CODICE", testo(v)); }
    std::string FldDenominazione() { return std::get<std::string>(valore("VAL1DESCR")); }
    void ImpostaFldDenominazione(const std::string& v) { scrivi("VAL1DESCR", testo(v)); }
    int32_t FldTipoValuta();
    void ImpostaFldTipoValuta(int32_t tipo);

  protected:
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    int esitoChiaveSenzaFiltro(int chiave) const override { return chiave == 2 ? -1 : 0; }
    void scriviDefault() override { scrivi("VAL1TIPREC", testo("1")); }
    int esitoValidita() const override { return 0; }
    std::string chiaveItemCaricamento() override { return GetItemKey(); }
    std::string titoloCaricamento() const override { return "Caricamento dati valuta "; }
    std::string titoloElementi() const override { return "Caricamento dati valute "; }
    std::string testoRecordAvanzamento() override;
    std::string testoItemAvanzamento() override { return testoRecordAvanzamento(); }
};

}  // namespace kal::archivi
