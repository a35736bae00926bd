#pragma once
// The recipient addresses of the e-invoice XML files (`cUniBusPRGFATInd`): for each file the
// "to", "cc" and "bcc" e-mail addresses, the "to" and "cc" certified e-mail addresses and the
// procedure the document comes from, as rows of section "I" in the sending register's own file.

#include <cstdint>
#include <string>

#include "archive_objects/fatture_elettroniche/file_prgfat.hpp"

namespace kal::archivi {

class cUniBusPRGFATInd : public FilePrgFat {
  public:
    cUniBusPRGFATInd();

    void ImpostaTipoGestione(int32_t tipo) { tipoGestione_ = tipo; }
    std::string TipoRecord() const { return tipoGestione_ == 1 ? "B" : "A"; }
    std::string TipoRecordProgressivo() const { return "A"; }
    std::string TipoRecordIndirizzi() const { return "I"; }

    std::string FldTipoRecord() { return testoCampo("PRGFATTIPOREC"); }
    void ImpostaFldTipoRecord(const std::string& v) { scrivi("PRGFATTIPOREC", testo(v)); }
    int32_t FldAnno() { return numeroCampo("PRGFATANNO"); }
    void ImpostaFldAnno(int32_t v) { scrivi("PRGFATANNO", v); }
    int32_t FldCodice() { return numeroCampo("PRGFATCODICE"); }
    void ImpostaFldCodice(int32_t v) { scrivi("PRGFATCODICE", v); }
    int32_t FldNumeroXml() { return numeroCampo("PRGFATNUMXML"); }
    void ImpostaFldNumeroXml(int32_t v) { scrivi("PRGFATNUMXML", v); }
    // 1 documents, 2 notifications; an address row ("I") reads 0 and cannot be written here.
    int32_t FldSezioneXml();
    void ImpostaFldSezioneXml(int32_t v);
    int32_t FldNumeroSezioneXml() { return numeroCampo("PRGFATNUMELEM"); }
    void ImpostaFldNumeroSezioneXml(int32_t v) { scrivi("PRGFATNUMELEM", v); }
    int32_t FldProvenienzaDocumento();
    void ImpostaFldProvenienzaDocumento(int32_t v);
    std::string FldProvenienzaDocumentoDescrizione(int32_t tipo = 0, bool abbreviata = false,
                                                   bool maiuscole = false);
    std::string FldInviaAEmail() { return testoCampo("PRGEMLTO"); }
    void ImpostaFldInviaAEmail(const std::string& v) { scrivi("PRGEMLTO", testo(v)); }
    std::string FldInviaCCEmail() { return testoCampo("PRGEMLCC"); }
    void ImpostaFldInviaCCEmail(const std::string& v) { scrivi("PRGEMLCC", testo(v)); }
    std::string FldInviaCCNEmail() { return testoCampo("PRGEMLCCN"); }
    void ImpostaFldInviaCCNEmail(const std::string& v) { scrivi("PRGEMLCCN", testo(v)); }
    std::string FldInviaAPec() { return testoCampo("PRGEMLTOPEC"); }
    void ImpostaFldInviaAPec(const std::string& v) { scrivi("PRGEMLTOPEC", testo(v)); }
    std::string FldInviaCCPec() { return testoCampo("PRGEMLCCPEC"); }
    void ImpostaFldInviaCCPec(const std::string& v) { scrivi("PRGEMLCCPEC", testo(v)); }

    void SetKey0(const std::string& tipoRecord, int32_t anno, int32_t codice, int32_t numeroXml,
                 const std::string& sezioneXml, int32_t numeroSezioneXml, bool filtro);
    // The next XML number of the transmitter and year among the rows of kind "A", whatever the
    // management type: the sending register's number for kind "A". -1 on failure.
    int32_t GetNextProgressivoXml(int32_t anno, int32_t codiceTrasmittente) {
        return prossimoNumeroXml(TipoRecordProgressivo(), anno, codiceTrasmittente);
    }
    // Deletes the address rows of one XML file; the result of the last deletion, 0 when none.
    int fnCancellaIndirizziEmail(int32_t anno, int32_t codiceTrasmittente, int32_t progressivoXml);

  protected:
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    void scriviDefault() override;
    std::string titoloCaricamento() const override { return "Caricamento Indirizzi email"; }
    std::string titoloElementi() const override { return "Caricamento indirizzi email"; }
    std::string testoRecordAvanzamento() override;

  private:
    std::string testoCampo(std::string_view nome);
    int32_t numeroCampo(std::string_view nome);

    int32_t tipoGestione_ = 0;
};

}  // namespace kal::archivi
