#pragma once
// The payment terms (`cUniBusPagamenti`, archive "tabpagam" of the data root's "Base" folder,
// shared by every company): one record per term, kind "P", with its payment type, number of
// instalments, the parameters of its deadlines, the tax charge and the payment type and modality
// of the e-invoices. The caller chooses the code of a new term; the class checks nothing of what
// it stores.

#include <cstdint>
#include <string>

#include "archive_objects/base/archivio_base.hpp"

namespace kal::archivi {

class cUniBusPagamenti : public IUniBusArchivio {
  public:
    cUniBusPagamenti();

    std::string TipoRecordPagamento() const { return "P"; }

    void SetKey0(const std::string& tipoRecord, int32_t codice, bool filtro = false);
    void SetKey1(const std::string& tipoRecord, const std::string& denominazione,
                 bool filtro = false);
    int FilterKey0(const std::string& tipoRecord, int32_t codice);
    int FilterKey1(const std::string& tipoRecord, const std::string& descrizione);
    // "K|" and the code given, or the current record's code when the text is empty.
    std::string GetItemKey(const std::string& codice = {});
    // The payment term of the code: the read's result (-1 also when the archive does not open).
    int ReadPagamento(int32_t codice, bool bloccato = false, bool riposiziona = false);
    // Positions the record on the first (or last) payment term: 0 on one, 1 none, -1 failure.
    int FindFirstLast(bool ultimo = false, bool bloccato = false);
    // The text of a payment type code 1 to 7; empty for any other.
    static std::string FldDecodificaTipoPagamento(int32_t tipoPagamento);

    std::string FldTipoRecord() { return testoCampo("PGTIPREC"); }
    void ImpostaFldTipoRecord(const std::string& v) { scrivi("PGTIPREC", testo(v)); }
    int32_t FldCodice() { return numeroCampo("PGCOD"); }
    void ImpostaFldCodice(int32_t v) { scrivi("PGCOD", v); }
    std::string FldDenominazione() { return testoCampo("PGDES"); }
    void ImpostaFldDenominazione(const std::string& v) { scrivi("PGDES", testo(v)); }
    int32_t FldTipoPagamento() { return numeroCampo("PGTIP"); }
    void ImpostaFldTipoPagamento(int32_t v) { scrivi("PGTIP", v); }
    int32_t FldNumeroRate() { return numeroCampo("PGNRORAT"); }
    void ImpostaFldNumeroRate(int32_t v) { scrivi("PGNRORAT", v); }
    bool FldRatePersonalizzate() { return flag("PGFLAGPERSON"); }
    void ImpostaFldRatePersonalizzate(bool v) { scriviFlag("PGFLAGPERSON", v); }
    bool FldRateAnticipate() { return flag("PGANTICIPATA"); }
    void ImpostaFldRateAnticipate(bool v) { scriviFlag("PGANTICIPATA", v); }
    int32_t FldTipoScadenza();
    void ImpostaFldTipoScadenza(int32_t v);
    int32_t FldDecorrenza();
    void ImpostaFldDecorrenza(int32_t v);
    int32_t FldGiornoFisso() { return numeroCampo("PGGIORNOFISSO"); }
    void ImpostaFldGiornoFisso(int32_t v) { scrivi("PGGIORNOFISSO", v); }
    int32_t FldAddebitoImposta();
    void ImpostaFldAddebitoImposta(int32_t v);
    int32_t FldPrimoMeseDaSaltare() { return numeroCampo("PGMM1SALT"); }
    void ImpostaFldPrimoMeseDaSaltare(int32_t v) { scrivi("PGMM1SALT", v); }
    int32_t FldSecondoMeseDaSaltare() { return numeroCampo("PGMM2SALT"); }
    void ImpostaFldSecondoMeseDaSaltare(int32_t v) { scrivi("PGMM2SALT", v); }
    int32_t FldGiornoDaSaltare() { return numeroCampo("PGGIORNOSALT"); }
    void ImpostaFldGiornoDaSaltare(int32_t v) { scrivi("PGGIORNOSALT", v); }
    int32_t FldGiorniIntervalloPrimaScadenza() { return numeroCampo("PGGG1INT"); }
    void ImpostaFldGiorniIntervalloPrimaScadenza(int32_t v) { scrivi("PGGG1INT", v); }
    int32_t FldGiorniFraScadenze() { return numeroCampo("PGGGTRA"); }
    void ImpostaFldGiorniFraScadenze(int32_t v) { scrivi("PGGGTRA", v); }
    std::string FldTipologiaPagamentoXML() { return testoCampo("PGXMLTIPO"); }
    void ImpostaFldTipologiaPagamentoXML(const std::string& v) { scrivi("PGXMLTIPO", testo(v)); }
    std::string FldModalitaPagamentoXML() { return testoCampo("PGXMLMOD"); }
    void ImpostaFldModalitaPagamentoXML(const std::string& v) { scrivi("PGXMLMOD", testo(v)); }
    // The payment-term list of the view named, by key `chiave`: the chosen term becomes the
    // record.
    int Vista(const std::string& nomeVista = {}, int chiave = -1) {
        return VistaPerNome(nomeVista, chiave);
    }

  protected:
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    void scriviDefault() override;
    std::string titoloCaricamento() const override { return "Caricamento dati pagamenti "; }
    std::string titoloElementi() const override { return "Caricamento dati pagamenti "; }
    std::string testoRecordAvanzamento() override;
    // A loaded term is kept under "K|" and its code.
    std::string chiaveItemCaricamento() override { return GetItemKey(); }

  private:
    std::string testoCampo(std::string_view nome);
    int32_t numeroCampo(std::string_view nome);
    // A flag is true only for an upper-case "S"; it is stored "S" or "N".
    bool flag(std::string_view nome);
    void scriviFlag(std::string_view nome, bool v) { scrivi(nome, testo(v ? "S" : "N")); }
};

}  // namespace kal::archivi
