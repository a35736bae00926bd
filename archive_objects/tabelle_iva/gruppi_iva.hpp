#pragma once
// The VAT group memberships (`cUniBusUNIGRU`), archive "UniGru" of the installation: for a
// subject of the unified register, one record per membership with the group's VAT number and
// name, the entry date (1 January, from 2020) and the exit date, the first day outside the group
// (none while open-ended). Before a membership is written it checks the dates and the group, and,
// with the accounting installed, warns of the subject's company data of the entry year that
// conflict with joining a group; it answers whether a group, or a subject, has a membership on a
// date.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "archive_objects/base/archivio_base.hpp"
#include "archive_objects/base/oggetti_esterni.hpp"

namespace kal::archivi {

class cUniBusUNIGRU : public IUniBusArchivio {
  public:
    cUniBusUNIGRU();

    // The only record kind: "A".
    static std::string TipoRecord() { return "A"; }

    std::string FldTipoRecord() { return std::get<std::string>(valore("UNIGRUTIPORECOR")); }
    void ImpostaFldTipoRecord(const std::string& v) { scrivi("UNIGRUTIPORECOR", testo(v)); }
    int32_t FldCodiceAnagraficaUnica() { return intero("UNIGRUCODICEANA"); }
    void ImpostaFldCodiceAnagraficaUnica(int32_t v) { scrivi("UNIGRUCODICEANA", v); }
    int32_t FldProgressivo() { return intero("UNIGRUPROGRESSI"); }
    void ImpostaFldProgressivo(int32_t v) { scrivi("UNIGRUPROGRESSI", v); }
    // Dates as day numbers; 0 no date.
    int32_t FldDataIngresso() { return intero("UNIGRUDATAINGRE"); }
    void ImpostaFldDataIngresso(int32_t v) { scrivi("UNIGRUDATAINGRE", v); }
    int32_t FldDataUscita() { return intero("UNIGRUDATAUSCIT"); }
    void ImpostaFldDataUscita(int32_t v) { scrivi("UNIGRUDATAUSCIT", v); }
    std::string FldPartitaIVAGruppo() { return std::get<std::string>(valore("UNIGRUPARTIVAGR")); }
    void ImpostaFldPartitaIVAGruppo(const std::string& v) { scrivi("UNIGRUPARTIVAGR", testo(v)); }
    std::string FldDenominazioneGruppo() {
        return std::get<std::string>(valore("UNIGRUDENOMGRUP"));
    }
    void ImpostaFldDenominazioneGruppo(const std::string& v) {
        scrivi("UNIGRUDENOMGRUP", testo(v));
    }

    // Whether the accounting is installed, so that its objects exist and the checks read them.
    bool ModuloContabilita() const { return moduloContabilita_; }

    // Keys: 0 kind, subject, progressive; 1 kind, subject, entry date; 2 kind, group VAT number,
    // entry date, subject.
    void SetKey0(const std::string& tipoRecord, int32_t codiceAnagraficaUnica, int32_t progressivo,
                 bool filtro = false);
    void SetKey1(const std::string& tipoRecord, int32_t codiceAnagraficaUnica, int32_t dataIngresso,
                 bool filtro = false);
    void SetKey2(const std::string& tipoRecord, const std::string& partitaIvaGruppo,
                 int32_t dataIngresso, int32_t codiceAnagraficaUnica, bool filtro = false);
    int FilterKey0(const std::string& tipoRecord, int32_t codiceAnagraficaUnica,
                   int32_t progressivo);
    int FilterKey1(const std::string& tipoRecord, int32_t codiceAnagraficaUnica,
                   int32_t dataIngresso);
    int FilterKey2(const std::string& tipoRecord, const std::string& partitaIvaGruppo,
                   int32_t dataIngresso, int32_t codiceAnagraficaUnica);
    // "K|<kind>|<subject>|<progressive>" of the values when a kind is given, else of the record.
    std::string GetItemKey(const std::string& tipoRecord = {}, int32_t codiceAnagraficaUnica = 0,
                           int32_t progressivo = 0);

    // Before a write (operation 0): the entry date, the exit date and the group's VAT number
    // (blocking), then the warnings of the subject's accounting data. 0, or -1 when the
    // accounting checks failed; the findings stand in Messages.
    int IsValid(int operazione = 0) override;
    // A membership of the group on the day (any day with 0), of the subject (any with 0): 0 found
    // (the record current), 1 none, -1 failure.
    int IsGruppoIVA(const std::string& partitaIvaGruppo, int32_t data,
                    int32_t codiceAnagraficaUnica, bool bloccato = false);
    // The subject is a member of a VAT group on the day: 0 yes (its membership current), 1 no,
    // -1 failure.
    int AnagraficaInGruppoIVA(int32_t codiceAnagraficaUnica, int32_t data, bool bloccato = false);

  protected:
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    void scriviDefault() override { ImpostaFldTipoRecord(TipoRecord()); }
    int esitoValidita() const override { return 0; }
    std::string chiaveItemCaricamento() override { return GetItemKey(); }
    std::string titoloCaricamento() const override { return "Caricamento elementi"; }
    std::string titoloElementi() const override { return "Caricamento elementi "; }
    std::string testoRecordAvanzamento() override;
    void chiudiAusiliari() override;

  private:
    int32_t intero(std::string_view nome) { return std::get<int32_t>(valore(nome)); }
    int ControlliAziendaContabilita(int32_t codiceAzienda);
    // The record passes the membership tests for the day and subject asked.
    bool superaIngresso(int32_t data);
    bool superaUscita(int32_t data);

    bool moduloContabilita_ = false;
    // The accounting objects, in the order they are made.
    enum Oggetto { AZIE, CREDITI, CNTIAT, IVA, CNTIFI, CNTCPE, CNTPRN, NUMERO_OGGETTI };
    std::array<std::unique_ptr<OggettoContabileGruppoIva>, NUMERO_OGGETTI> contabili_;
};

}  // namespace kal::archivi
