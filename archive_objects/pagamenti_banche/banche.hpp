#pragma once
// The bank table (`cUniBusBANCHE`, archive "banche" of the data root's "Base" folder, shared by
// every company): one record per bank branch with its code, ABI and CAB, name, branch, province,
// place, address, postcode, BIC and the parts of the bank's own IBAN. The caller chooses the code
// of a new bank; the class checks nothing of what it stores.

#include <cstdint>
#include <string>

#include "archive_objects/base/archivio_base.hpp"

namespace kal::archivi {

class cUniBusBANCHE : public IUniBusArchivio {
  public:
    cUniBusBANCHE();

    void SetKey0(int32_t codiceBanca, bool filtro = false);
    void SetKey1(const std::string& codABI, const std::string& codCAB, bool filtro = false);
    void SetKey2(const std::string& descrizione, bool filtro = false);
    // -1 when the current record lies beyond the bound (each key field compared by itself).
    int FilterKey0(int32_t codiceMassimo);
    int FilterKey1(const std::string& codABI, const std::string& codCAB);
    int FilterKey2(const std::string& descrizione);
    // "K|" and the code given, or the current record's code when 0.
    std::string GetItemKey(int32_t codiceBanca = 0);
    // Positions the record on the bank of the lowest (or, with `ultimo`, the highest) code: 0 on a
    // bank, 1 when the table has none, -1 on a record-manager failure.
    int FindFirstLast(bool ultimo = false, bool bloccato = false);
    // The bank list of the view named, by key `chiave`: the chosen bank becomes the record.
    int Vista(const std::string& nomeVista = {}, int chiave = -1) {
        return VistaPerNome(nomeVista, chiave);
    }

    int32_t FldCodice();
    void ImpostaFldCodice(int32_t v);
    std::string FldDenominazione() { return testoCampo("TBNOME"); }
    void ImpostaFldDenominazione(const std::string& v) { scrivi("TBNOME", testo(v)); }
    std::string FldDipendenza() { return testoCampo("TBDIPE"); }
    void ImpostaFldDipendenza(const std::string& v) { scrivi("TBDIPE", testo(v)); }
    std::string FldProvincia() { return testoCampo("TBPROV"); }
    void ImpostaFldProvincia(const std::string& v) { scrivi("TBPROV", testo(v)); }
    std::string FldLuogo() { return testoCampo("TBLUOG"); }
    void ImpostaFldLuogo(const std::string& v) { scrivi("TBLUOG", testo(v)); }
    std::string FldCodiceABI() { return testoCampo("TBCOAZ"); }
    void ImpostaFldCodiceABI(const std::string& v) { scrivi("TBCOAZ", testo(v)); }
    std::string FldCodiceCAB() { return testoCampo("TBCODIPE"); }
    void ImpostaFldCodiceCAB(const std::string& v) { scrivi("TBCODIPE", testo(v)); }
    std::string FldIndirizzo() { return testoCampo("TBINDBANCA"); }
    void ImpostaFldIndirizzo(const std::string& v) { scrivi("TBINDBANCA", testo(v)); }
    std::string FldCap() { return testoCampo("TBCAPBANCA"); }
    void ImpostaFldCap(const std::string& v) { scrivi("TBCAPBANCA", testo(v)); }
    std::string FldCodiceBIC() { return testoCampo("TBCODICEBIC"); }
    void ImpostaFldCodiceBIC(const std::string& v) { scrivi("TBCODICEBIC", testo(v)); }
    std::string FldCodicePaese() { return testoCampo("TBCODICEPAESE"); }
    void ImpostaFldCodicePaese(const std::string& v) { scrivi("TBCODICEPAESE", testo(v)); }
    std::string FldCodiceCheckIBAN() { return testoCampo("TBCHECKDIGIT"); }
    void ImpostaFldCodiceCheckIBAN(const std::string& v) { scrivi("TBCHECKDIGIT", testo(v)); }
    std::string FldCodiceCIN() { return testoCampo("TBCODICECIN"); }
    void ImpostaFldCodiceCIN(const std::string& v) { scrivi("TBCODICECIN", testo(v)); }
    std::string FldContoCorrente() { return testoCampo("TBCONTOCORRENTE"); }
    void ImpostaFldContoCorrente(const std::string& v) { scrivi("TBCONTOCORRENTE", testo(v)); }

  protected:
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    std::string titoloCaricamento() const override { return "Caricamento dati banche "; }
    std::string titoloElementi() const override { return "Caricamento dati banche "; }
    std::string testoRecordAvanzamento() override;

  private:
    std::string testoCampo(std::string_view nome);
};

}  // namespace kal::archivi
