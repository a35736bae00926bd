#pragma once
// The general coded tables (`cUniBusTabGen`): fiscal regimes, pension funds, payment modes and
// causals, document characteristics, tax treatments, payment types and ancillary expenses in
// "TabGen", the units of measure in "Unita"; rows by table code, year and code.

#include <cstdint>
#include <string>

#include "archive_objects/base/archivio_base.hpp"

namespace kal::archivi {

class cUniBusTabGen : public IUniBusArchivio {
  public:
    cUniBusTabGen();

    // The table worked on; a table of its own archive layout (every one but 4) takes fresh
    // records.
    void ImpostaTipoTabella(int32_t tipo);
    int32_t TipoTabella() const { return tipoTabella_; }
    // The year the views of the payment causals (table 4) show.
    void ImpostaAnnoTabella(int32_t anno) { annoTabella_ = anno; }
    static std::string TipoRecord(int32_t tipo);
    std::string GetNomeArchivio() override { return Env()->GetNomeArchivio(19); }

    // One row of the current table by numeric code (alphanumeric when given) and year: 0 found,
    // 1 not, -1 failure.
    int ReadTabella(int32_t codice = 0, const std::string& codiceAlfanumerico = {},
                    int32_t anno = 0, bool bloccato = false, bool riposiziona = false);
    // The numeric code of the archive's last record (0 none or not opened, -1 failure), also into
    // the record with `sincronizza`.
    int32_t GetLastCodice(bool sincronizza = false);

    // The view of the table: the filter record carries the table and its year (the payment
    // causals' year for table 4) from the starting buffer; view type 3 shows the extended view,
    // whose answer is not used (0, the buffer as prepared).
    int Vista(int tipoVista, bool syncBuffer = true, std::string* bufferScelto = nullptr,
              const std::string& nomeVista = {}, const std::string& percorso = {}, int chiave = -1);

    void SetKey0(const std::string& tipoRecord, int32_t anno, int32_t codice, bool filtro = false);
    void SetKey1(const std::string& tipoRecord, int32_t anno, const std::string& alfa,
                 bool filtro = false);
    int FilterKey0(const std::string& tipoRecord, int32_t anno, int32_t codice);
    int FilterKey1(const std::string& tipoRecord, int32_t anno, const std::string& alfa);
    std::string GetItemKey(const std::string& tipoRecord = {}, int32_t anno = 0,
                           int32_t codice = 0);

    std::string FldTipoRecord() { return std::get<std::string>(valore("TABGENTIPOREC")); }
    void ImpostaFldTipoRecord(const std::string& v) { scrivi("TABGENTIPOREC", testo(v)); }
    int32_t FldAnno() { return std::get<int32_t>(valore("TABGENANNO")); }
    void ImpostaFldAnno(int32_t v) { scrivi("TABGENANNO", v); }
    int32_t FldCodice() { return std::get<int32_t>(valore("TABGENCODICE")); }
    void ImpostaFldCodice(int32_t v) { scrivi("TABGENCODICE", v); }
    std::string FldCodiceAlfanumerico() { return std::get<std::string>(valore("TABGENCODALFA")); }
    void ImpostaFldCodiceAlfanumerico(const std::string& v) { scrivi("TABGENCODALFA", testo(v)); }
    std::string FldDescrizione() { return std::get<std::string>(valore("TABGENDESCRIZ")); }
    void ImpostaFldDescrizione(const std::string& v) { scrivi("TABGENDESCRIZ", testo(v)); }

  protected:
    int idArchivio() const override { return tipoTabella_ == 5 ? 27 : 19; }
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    void scriviDefault() override { ImpostaFldTipoRecord(TipoRecord(tipoTabella_)); }
    void controlli(int operazione) override;
    std::string chiaveItemCaricamento() override { return GetItemKey(); }
    std::string titoloCaricamento() const override { return "Caricamento Personalizzazioni"; }
    std::string titoloElementi() const override { return "Caricamento tabella "; }
    std::string testoElementi() const override { return "Load Xxxxxxx "; }
    std::string testoRecordAvanzamento() override;
    std::string nomeVista(int tipoVista) const override;

  private:
    int32_t tipoTabella_ = 0;
    int32_t annoTabella_ = 0;
};

}  // namespace kal::archivi
