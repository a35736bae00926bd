#pragma once
// The configured folder paths (`cUniBusXMLCFG`), archive "XmlCfg" of the installation: type "A",
// a progressive number, a description, the path and its user. The class stores and lists the
// paths; it never creates or checks a folder.

#include <cstdint>
#include <string>

#include "archive_objects/base/archivio_base.hpp"

namespace kal::archivi {

class cUniBusXMLCFG : public IUniBusArchivio {
  public:
    cUniBusXMLCFG();

    static std::string TipoRecordPercorsi() { return "A"; }
    // One more than the number of the last path, 1 when there is none, -1 on failure.
    int32_t GetNextProgressivo();

    void SetKey0(const std::string& tipoRecord, int32_t progressivo, bool filtro = false);
    int FilterKey0(const std::string& tipoRecord, int32_t progressivo);
    std::string GetItemKey(const std::string& tipoRecord = {}, int32_t progressivo = 0);

    std::string FldTipoRecord() { return std::get<std::string>(valore("XMLCFGTIPOREC")); }
    void ImpostaFldTipoRecord(const std::string& v) { scrivi("XMLCFGTIPOREC", testo(v)); }
    int32_t FldProgressivo() { return std::get<int32_t>(valore("XMLCFGPROGRESS")); }
    void ImpostaFldProgressivo(int32_t v) { scrivi("XMLCFGPROGRESS", v); }
    std::string FldDescrizione() { return std::get<std::string>(valore("XMLCFGDESCRIZ")); }
    void ImpostaFldDescrizione(const std::string& v) { scrivi("XMLCFGDESCRIZ", testo(v)); }
    std::string FldPercorso() { return std::get<std::string>(valore("XMLCFGPATH")); }
    void ImpostaFldPercorso(const std::string& v) { scrivi("XMLCFGPATH", testo(v)); }
    std::string FldUtente() { return std::get<std::string>(valore("XMLCFGUTENTE")); }
    void ImpostaFldUtente(const std::string& v) { scrivi("XMLCFGUTENTE", testo(v)); }

  protected:
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    void scriviDefault() override { ImpostaFldTipoRecord(TipoRecordPercorsi()); }
    int esitoValidita() const override { return 0; }
    std::string chiaveItemCaricamento() override { return GetItemKey(); }
    std::string titoloCaricamento() const override { return "Caricamento Xxxxxxxx"; }
    std::string testoLettura() const override { return "Lettura Xxxxxxxx"; }
    std::string titoloElementi() const override { return "Caricamento Xxxxxxx "; }
    std::string testoElementi() const override { return "Load Xxxxxxx "; }
};

}  // namespace kal::archivi
