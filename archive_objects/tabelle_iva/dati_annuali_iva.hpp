#pragma once
// The annual data of the VAT codes (`cUniBusCIVAAN`), archive "CivaAn" shared by every company:
// for each VAT code and tax year (kind "A") the code that links the VAT code to that year's annual
// VAT return; the records of kind "B" under VAT code 0 give the last year the table holds.

#include <cstdint>
#include <string>

#include "archive_objects/base/archivio_base.hpp"

namespace kal::archivi {

class cUniBusCIVAAN : public IUniBusArchivio {
  public:
    cUniBusCIVAAN();

    // The record kind of a kind number: 0 "A", 1 "B", any other empty.
    static std::string TipoRecord(int32_t tipo);

    std::string FldTipoRecord() { return std::get<std::string>(valore("CIVANTIPORECORD")); }
    void ImpostaFldTipoRecord(const std::string& v) { scrivi("CIVANTIPORECORD", testo(v)); }
    int32_t FldCodiceIVA() { return std::get<int32_t>(valore("CIVANCODICEIVA")); }
    void ImpostaFldCodiceIVA(int32_t v) { scrivi("CIVANCODICEIVA", v); }
    int32_t FldAnno() { return std::get<int32_t>(valore("CIVANANNO")); }
    void ImpostaFldAnno(int32_t v) { scrivi("CIVANANNO", v); }
    std::string FldCodiceCollegamentoDichiarazioneAnnualeIVA() {
        return std::get<std::string>(valore("CIVANCODDICHIVA"));
    }
    void ImpostaFldCodiceCollegamentoDichiarazioneAnnualeIVA(const std::string& v) {
        scrivi("CIVANCODDICHIVA", testo(v));
    }

    // Keys: 0 kind, VAT code, year; 1 kind, year, VAT code.
    void SetKey0(const std::string& tipoRecord, int32_t codiceIva, int32_t anno,
                 bool filtro = false);
    void SetKey1(const std::string& tipoRecord, int32_t anno, int32_t codiceIva,
                 bool filtro = false);
    int FilterKey0(const std::string& tipoRecord, int32_t codiceIva, int32_t anno);
    int FilterKey1(const std::string& tipoRecord, int32_t anno, int32_t codiceIva);
    // "K|<kind>|<VAT code>|<year>" of the values when a kind is given, else of the current record.
    std::string GetItemKey(const std::string& tipoRecord = {}, int32_t codiceIva = 0,
                           int32_t anno = 0);

    // After a failed open the archive reads as closed again.
    int OpenArchivio(int modoApertura = 1, int tipoBlocco = 1, int chiave = 0) override;

    // The kind "A" record of exactly that code and year: 0 found, 1 none, -1 failure.
    int ReadCodiceIVA(int32_t codiceIva, int32_t anno, bool bloccato = false,
                      bool riposiziona = false);
    // The highest year below 9999 of the kind "B" records of VAT code 0; 0 when none, -1 on
    // failure.
    int32_t GetUltimoAnno();

  protected:
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    int esitoValidita() const override { return 0; }
    std::string chiaveItemCaricamento() override { return GetItemKey(); }
    std::string titoloCaricamento() const override { return "Caricamento Xxxxxxxx"; }
    std::string testoLettura() const override { return "Lettura Xxxxxxxx"; }
    std::string titoloElementi() const override { return "Caricamento Xxxxxxx "; }
    std::string testoElementi() const override { return "Load Xxxxxxx "; }
    std::string_view testoMembroLoad() const override { return ".LoadInternal()"; }
};

}  // namespace kal::archivi
