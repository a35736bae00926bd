#pragma once
// The optional messages (`cUniBusMsgOpz`), archive "MsgOpz" of the installation: per work area,
// user and message code, the message's description, type and the dates of its deletion and
// restoration, which the class stores without giving them a meaning.

#include <cstdint>
#include <string>

#include "archive_objects/base/archivio_base.hpp"

namespace kal::archivi {

class cUniBusMsgOpz : public IUniBusArchivio {
  public:
    cUniBusMsgOpz();

    // The text of a work area; 0 takes (and writes back) the record's.
    std::string GetDescrizioneLavoro(int32_t& lavoro);
    std::string GetDescrizioneLavoro();
    // One message by work area, code and user (empty: the user signed in): 0 found, -1 failure,
    // what a read of a missing key gives otherwise.
    int ReadIdMessaggio(int32_t lavoro, int32_t codice, const std::string& utente = {},
                        bool bloccato = false, bool riposiziona = false);

    void SetKey0(int32_t lavoro, const std::string& utente, int32_t codice, bool filtro = false);
    void SetKey1(int32_t lavoro, const std::string& utente, const std::string& descrizione,
                 bool filtro = false);
    int FilterKey0(int32_t lavoro, const std::string& utente, int32_t codice);
    int FilterKey1(int32_t lavoro, const std::string& utente, const std::string& descrizione);
    // "K|code": of the code given, else of the record's.
    std::string GetItemKey(int32_t codice = 0);

    int32_t FldLavoro() { return std::get<int32_t>(valore("UNIMSGOLAVORO")); }
    void ImpostaFldLavoro(int32_t v) { scrivi("UNIMSGOLAVORO", v); }
    std::string FldUtente() { return std::get<std::string>(valore("UNIMSGOUTENTE")); }
    void ImpostaFldUtente(const std::string& v) { scrivi("UNIMSGOUTENTE", testo(v)); }
    int32_t FldCodice() { return std::get<int32_t>(valore("UNIMSGOCODICE")); }
    void ImpostaFldCodice(int32_t v) { scrivi("UNIMSGOCODICE", v); }
    std::string FldDescrizione() { return std::get<std::string>(valore("UNIMSGODESCR")); }
    void ImpostaFldDescrizione(const std::string& v) { scrivi("UNIMSGODESCR", testo(v)); }
    int32_t FldTipoMessaggio() { return std::get<int32_t>(valore("UNIMSGOTIPO")); }
    void ImpostaFldTipoMessaggio(int32_t v) { scrivi("UNIMSGOTIPO", v); }
    int32_t FldDataEliminazione() { return std::get<int32_t>(valore("UNIMSGODATADEL")); }
    void ImpostaFldDataEliminazione(int32_t v) { scrivi("UNIMSGODATADEL", v); }
    int32_t FldDataRipristino() { return std::get<int32_t>(valore("UNIMSGODATARIPR")); }
    void ImpostaFldDataRipristino(int32_t v) { scrivi("UNIMSGODATARIPR", v); }

  protected:
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    int esitoValidita() const override { return 0; }
    std::string chiaveItemCaricamento() override { return GetItemKey(); }
    std::string titoloCaricamento() const override { return "Caricamento Xxxxxxxx"; }
    std::string testoLettura() const override { return "Lettura Xxxxxxxx"; }
    std::string titoloElementi() const override { return "Caricamento Xxxxxxx "; }
    std::string testoElementi() const override { return "Load Xxxxxxx "; }
    std::string testoRecordAvanzamento() override { return std::to_string(FldCodice()); }
};

}  // namespace kal::archivi
