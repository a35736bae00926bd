#pragma once
// The instalments of the payment terms (`cUniBusRATESCAD`, archive "ratescad" of the data root's
// "Base" folder): one record per instalment of a term, with its deadline type, day, start of
// term, deadline day, advance flag and the shares of the document total, taxable amount and VAT
// that fall on it. The class stores what it is given: it neither numbers the instalments nor
// checks them against their term.

#include <cstdint>
#include <string>

#include "archive_objects/base/archivio_base.hpp"
#include "platform/core/decimale.hpp"

namespace kal::archivi {

class cUniBusRATESCAD : public IUniBusArchivio {
  public:
    cUniBusRATESCAD();

    std::string TipoRecord() const { return "P"; }

    // Key 0; a bound of the largest long code is written as the largest 2-byte code.
    void SetKey0(const std::string& tipoRecord, int32_t codicePagamento, int32_t numeroRata,
                 bool filtro);
    // "K|kind|code|number" of the values given, or of the record when the kind is empty.
    std::string GetItemKey(const std::string& tipoRecord = {}, int32_t codicePagamento = 0,
                           int32_t numeroRata = 0);
    static int32_t GetValueTipoScadenzaFromEnum(int32_t valore);
    static int32_t GetEnumTipoScadenzaFromValue(int32_t codice);

    std::string FldTipoRecord();
    void ImpostaFldTipoRecord(const std::string& v) { scrivi("RSTIPREC", testo(v)); }
    int32_t FldCodicePagamento() { return numeroCampo("RSCOD"); }
    void ImpostaFldCodicePagamento(int32_t v) { scrivi("RSCOD", v); }
    int32_t FldNumeroRata() { return numeroCampo("RSNRORATA"); }
    void ImpostaFldNumeroRata(int32_t v) { scrivi("RSNRORATA", v); }
    int32_t FldTipoScadenza();
    void ImpostaFldTipoScadenza(int32_t v);
    int32_t FldGiorno() { return numeroCampo("RSGIORNO"); }
    void ImpostaFldGiorno(int32_t v) { scrivi("RSGIORNO", v); }
    int32_t FldDecorrenza();
    void ImpostaFldDecorrenza(int32_t v);
    int32_t FldGiornoScadenza() { return numeroCampo("RSGIORNOSCAD"); }
    void ImpostaFldGiornoScadenza(int32_t v) { scrivi("RSGIORNOSCAD", v); }
    bool FldAnticipata();
    void ImpostaFldAnticipata(bool v) { scrivi("RSANTICIPATA", testo(v ? "S" : "N")); }
    core::Dec FldPercentualeDocumento() { return importo("RSPERCDOC"); }
    void ImpostaFldPercentualeDocumento(core::Dec v) { scrivi("RSPERCDOC", v); }
    core::Dec FldPercentualeImponibile() { return importo("RSPERCIMP"); }
    void ImpostaFldPercentualeImponibile(core::Dec v) { scrivi("RSPERCIMP", v); }
    core::Dec FldPercentualeIVA() { return importo("RSPERCIVA"); }
    void ImpostaFldPercentualeIVA(core::Dec v) { scrivi("RSPERCIVA", v); }

  protected:
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    void scriviDefault() override { ImpostaFldTipoRecord(TipoRecord()); }
    std::string titoloCaricamento() const override { return "Caricamento Rate"; }
    std::string testoLettura() const override { return "Lettura "; }
    std::string titoloElementi() const override { return "Caricamento Rate "; }

  private:
    int32_t numeroCampo(std::string_view nome);
    core::Dec importo(std::string_view nome);
};

}  // namespace kal::archivi
