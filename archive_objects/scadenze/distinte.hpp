#pragma once
// The remittance lists of one company (`cUniBusCNTDIS`), archive "<data root>/Cont/<company>/
// CNTDIS": one record per list, identified by the kind's record letter, the year and the number,
// with the company-address choice and the formats of its credit-transfer and RID files. Numbers
// run per kind and year; the deadline archive object asks this class for the next one.

#include <cstdint>
#include <string>

#include "archive_objects/base/archivio_base.hpp"
#include "platform/labor/due_svc1.hpp"

namespace kal::archivi {

// The address of the company the list's files carry: " " 1, "D" 2, "U" 3.
int32_t fnEnumIndirizzoAziendaFromValue(std::string_view codice);
std::string fnValueIndirizzoAziendaFromEnum(int32_t valore);

class cUniBusCNTDIS : public IUniBusArchivio {
  public:
    cUniBusCNTDIS();

    // The kind of list, 0 to 7, each with its record letter "A" to "H".
    int32_t Tipo() const { return tipo_; }
    // Kinds 2, 4, 5 and 6 take the record the due-dates services give for their lists (set
    // before the archive is opened); the other kinds keep the record in place.
    void ImpostaTipo(int32_t tipo);
    // The record letter of a kind; empty outside 0 to 7.
    static std::string TipoRecordN(int32_t tipo);
    // Withdrawn: tells the caller to use `TipoRecordN` and gives the empty text.
    std::string TipoRecord();

    void SetKey0(const std::string& tipoRecord, int32_t anno, int32_t numero, bool filtro = false);
    // The list of kind "A" (whatever the kind set) of that year and number: the record's state.
    int ReadDistinta(int32_t anno, int32_t numero, bool bloccato = false, bool riposiziona = false);
    // -1 when a part of key 0 of the record is past its own bound, else 0.
    int FilterKey0(const std::string& tipoRecord, int32_t anno, int32_t numero) {
        return FilterKey(0, {testo(tipoRecord), anno, numero});
    }
    // "K|kind|year|number" of the values given, or of the record's when no kind is given; the
    // customer-or-supplier kind takes no part in it.
    std::string GetItemKey(const std::string& tipoRecord = {}, const std::string& tipoCF = {},
                           int32_t anno = 0, int32_t numero = 0);
    // The number of a new list of the kind set in that year: 1 for the year's first, the highest
    // + 1, -1 on failure. Nothing is reserved.
    int32_t GetNextNumero(int32_t anno);

    std::string FldTipoRecord() { return testoValore(valore("CNTDISTREC")); }
    void ImpostaFldTipoRecord(const std::string& v) { scrivi("CNTDISTREC", testo(v)); }
    int32_t FldAnno() { return intero("CNTDISANNO"); }
    void ImpostaFldAnno(int32_t v) { scrivi("CNTDISANNO", v); }
    int32_t FldNumero() { return intero("CNTDISNUMERO"); }
    void ImpostaFldNumero(int32_t v) { scrivi("CNTDISNUMERO", v); }
    int32_t FldIndirizzoAzienda();
    void ImpostaFldIndirizzoAzienda(int32_t v);
    // "S" or "N".
    bool FldPrioritaPIva() { return codiceCampo("CNTDISPRIOR") == "S"; }
    void ImpostaFldPrioritaPIva(bool v) { scrivi("CNTDISPRIOR", testo(v ? "S" : "N")); }
    // "S" or the empty text.
    bool FldIndirizzoClienteAltraDestinazione() { return codiceCampo("CNTINCLAD") == "S"; }
    void ImpostaFldIndirizzoClienteAltraDestinazione(bool v) {
        scrivi("CNTINCLAD", testo(v ? "S" : ""));
    }
    int32_t FldFormatoDisposizione();
    void ImpostaFldFormatoDisposizione(int32_t v);
    int32_t FldFormatoRid();
    void ImpostaFldFormatoRid(int32_t v);

  protected:
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    void scriviDefault() override;
    std::string chiaveItemCaricamento() override { return GetItemKey(); }
    // The progress texts of the loads, as the accounting programs have always shown them.
    std::string titoloCaricamento() const override { return "Caricamento Distinte"; }
    std::string testoLettura() const override { return "Lettura Distinte"; }
    std::string titoloElementi() const override { return "Caricamento Xxxxxxx "; }
    std::string testoElementi() const override { return "Load Xxxxxxx "; }

  private:
    // The stored code as it stands, one blank included.
    std::string codiceCampo(std::string_view nome);
    // A one-character code; the empty code as zero bytes.
    void scriviCodice(std::string_view nome, const std::string& codice);
    int32_t intero(std::string_view nome);

    int32_t tipo_ = 0;
    labor::duesvc1::cUniEnv20 servizioScadenze_;
};

}  // namespace kal::archivi
