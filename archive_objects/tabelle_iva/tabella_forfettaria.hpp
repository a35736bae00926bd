#pragma once
// The flat-rate table (`cCntBusTABFORF`), archive "TabForf" shared by every company: for one year
// and table code a description, the flat-rate VAT and income percentages (as a percentage or as a
// fraction) and the operation kind the code applies to. Besides the archive members it finds the
// row of a code for a year or its latest row, the default row of an activity under the flat-rate
// scheme, the only row of an operation kind up to a year, and a row chosen through the table's
// entry job.

#include <cstdint>
#include <string>

#include "archive_objects/base/archivio_base.hpp"
#include "platform/core/decimale.hpp"

namespace kal::archivi {

class cCntBusTABFORF : public IUniBusArchivio {
  public:
    cCntBusTABFORF();

    int32_t FldAnno() { return intero("TBFOANCONT"); }
    void ImpostaFldAnno(int32_t v) { scrivi("TBFOANCONT", v); }
    int32_t FldCodice() { return intero("TBFOCODTAB"); }
    void ImpostaFldCodice(int32_t v) { scrivi("TBFOCODTAB", v); }
    std::string FldDescrizione() { return std::get<std::string>(valore("TBFODESCR")); }
    void ImpostaFldDescrizione(const std::string& v) { scrivi("TBFODESCR", testo(v)); }
    core::Dec FldPercentualeForfetizzazioneIva() { return importo("TBFOPERCFORIVA"); }
    void ImpostaFldPercentualeForfetizzazioneIva(core::Dec v) { scrivi("TBFOPERCFORIVA", v); }
    core::Dec FldPercentualeForfetizzazioneRedditi() { return importo("TBFOPERCFORRED"); }
    void ImpostaFldPercentualeForfetizzazioneRedditi(core::Dec v) { scrivi("TBFOPERCFORRED", v); }
    // The operation kind, one bit per kind; a code outside the table reads as 0, and a value that
    // is not one kind stores an empty code.
    int32_t FldTipologiaOperazione();
    void ImpostaFldTipologiaOperazione(int32_t tipologia);
    int32_t FldNumeratoreIVA() { return intero("TBFONUMERIVA"); }
    void ImpostaFldNumeratoreIVA(int32_t v) { scrivi("TBFONUMERIVA", v); }
    int32_t FldDenominatoreIVA() { return intero("TBFODENOMIVA"); }
    void ImpostaFldDenominatoreIVA(int32_t v) { scrivi("TBFODENOMIVA", v); }
    int32_t FldNumeratoreReddito() { return intero("TBFONUMERREDD"); }
    void ImpostaFldNumeratoreReddito(int32_t v) { scrivi("TBFONUMERREDD", v); }
    int32_t FldDenominatoreReddito() { return intero("TBFODENOMREDD"); }
    void ImpostaFldDenominatoreReddito(int32_t v) { scrivi("TBFODENOMREDD", v); }
    // A flat-rate deduction applies: a percentage, or a fraction with both its terms.
    bool FldFlagDetrazioneForfetariaIVA();
    bool FldFlagDetrazioneForfetariaReddito();

    // Keys: 0 year, code; 1 code; 2 code, year (the latest year first).
    void SetKey0(int32_t anno, int32_t codice, bool filtro = false);
    void SetKey1(int32_t codice, bool filtro = false);
    void SetKey2(int32_t codice, int32_t anno, bool filtro = false);
    int FilterKey0(int32_t anno, int32_t codice);
    int FilterKey1(int32_t codice);
    int FilterKey2(int32_t codice, int32_t anno);
    // "K|<year>|<code>" of the values when a year is given, else of the current row.
    std::string GetItemKey(int32_t anno = 0, int32_t codice = 0);
    // The text of the kind given, or of the current row's kind when 0.
    std::string DescrizioneTipologiaOperazione(int32_t tipologia = 0);
    // The class checks nothing: 0 with the messages cleared.
    int IsValid(int operazione = 0) override;

    // The row of the code valid in the year: that year's, else the latest before it. 0 found
    // (the row current), 1 none, -1 failure.
    int FindCodice(int32_t codice, int32_t anno);
    // The latest row of the code up to 2099.
    int FindLastCodice(int32_t codice);
    // The default row of an activity under a special regime: with regime 8 (the flat-rate scheme
    // of law 190/2014) the row of the latest year, highest code first, of that kind whose income
    // percentage equals the activity's profitability coefficient. 0 found (current), 1 none, -1
    // failure.
    int GetDefautltCodiceForfetizzazione(const std::string& codiceAttivitaAteco,
                                         int32_t regimeSpeciale, int32_t anno = 0);
    // The row of an operation kind when exactly one row of that kind has a year up to `anno`: 0
    // with its buffer in `bufferTrovato` (and in the record with `syncBuffer`), 1 none or more
    // than one, -1 failure.
    int TrovaUnicoCodicePerTipologiaOperazione(int32_t tipologia, int32_t anno,
                                               bool syncBuffer = true,
                                               std::string* bufferTrovato = nullptr);
    // A row chosen through the table's entry job, started on (`anno`, `codice`) or, without a
    // code, on the current row: 0 with the chosen buffer, 1 cancelled, -1 failure.
    int ImmissioneByLink(int32_t anno = 0, int32_t codice = 0, bool syncBuffer = true,
                         std::string* bufferScelto = nullptr);

  protected:
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    int esitoValidita() const override { return 0; }
    std::string chiaveItemCaricamento() override { return GetItemKey(); }
    std::string titoloCaricamento() const override { return "Caricamento Xxxxxxxx"; }
    std::string testoLettura() const override { return "Lettura Xxxxxxxx"; }
    std::string titoloElementi() const override { return "Caricamento Xxxxxxx "; }
    std::string testoElementi() const override { return "Load Xxxxxxx "; }

  private:
    int32_t intero(std::string_view nome) { return std::get<int32_t>(valore(nome)); }
    core::Dec importo(std::string_view nome) { return std::get<core::Dec>(valore(nome)); }
    // The search of FindCodice and FindLastCodice on key 2: an exact read first when asked.
    int cercaSuChiave2(const std::string& testoMembro, int32_t codice, int32_t anno,
                       bool letturaEsatta);
};

}  // namespace kal::archivi
