#pragma once
// The register of a company's electronic-invoice XML files (`cUniBusXmlFil`, archive "XmlFIL" in
// the company's accounting folder): one row per XML file with its name, its progressive, its year
// and side, the document's number, date and total, the counterpart, the accounting registration
// and the file's signature, version, format and transmission format.

#include <cstdint>
#include <string>

#include "archive_objects/base/archivio_base.hpp"
#include "platform/core/decimale.hpp"

namespace kal::archivi {

// Transmission format: "FPA12" 1 (to a public administration), "FPR12" 2 (between private
// parties), "FSM10" 3 (simplified invoice); exact comparison.
int32_t fnEnumFormatoTrasmissioneFromValue(const std::string& codice);
std::string fnValueFormatoTrasmissioneFromEnum(int32_t valore);

class cUniBusXmlFil : public IUniBusArchivio {
  public:
    cUniBusXmlFil();

    // The kind of the XML-file rows and the section of the notifications.
    static std::string TipoRecordFile() { return "A"; }
    static std::string TipoSezioneNotifiche();

    // The company's register, or the shared template with `idx`; a path set replaces both.
    std::string GetPathArchivio(bool idx = false) override;

    std::string FldTipoRecord() { return testoDi("XMLFILTIPOREC"); }
    void ImpostaFldTipoRecord(const std::string& v) { scrivi("XMLFILTIPOREC", testo(v)); }
    int32_t FldProgressivoXml() { return intero("XMLFILPROGXML"); }
    void ImpostaFldProgressivoXml(int32_t v) { scrivi("XMLFILPROGXML", v); }
    // Section: 1 documents ("A"), 2 notifications ("N").
    int32_t FldSezioneXml();
    void ImpostaFldSezioneXml(int32_t v);
    int32_t FldNumeroSezioneXml() { return intero("XMLFILNUMELEM"); }
    void ImpostaFldNumeroSezioneXml(int32_t v) { scrivi("XMLFILNUMELEM", v); }
    std::string FldNomeXml() { return testoDi("XMLFILNOMEXML"); }
    void ImpostaFldNomeXml(const std::string& v) { scrivi("XMLFILNOMEXML", testo(v)); }
    int32_t FldAnno() { return intero("XMLFILANNO"); }
    void ImpostaFldAnno(int32_t v) { scrivi("XMLFILANNO", v); }
    // Side: 1 customer ("C", or "D" as read), 2 supplier ("F", or "G").
    int32_t FldTipoClienteFornitore();
    void ImpostaFldTipoClienteFornitore(int32_t v);
    int32_t FldProvenienza() { return intero("XMLFILPROVEN"); }
    void ImpostaFldProvenienza(int32_t v) { scrivi("XMLFILPROVEN", v); }
    // Bound to no field: the document number is the text of FldNumeroDocumentoEXT.
    int32_t FldNumeroDocumento() { return 0; }
    void ImpostaFldNumeroDocumento(int32_t) {}
    std::string FldNumeroDocumentoEXT() { return testoDi("XMLFILNUMDOCUM"); }
    void ImpostaFldNumeroDocumentoEXT(const std::string& v) { scrivi("XMLFILNUMDOCUM", testo(v)); }
    int32_t FldDataDocumento() { return intero("XMLFILDATDOCUM"); }
    void ImpostaFldDataDocumento(int32_t v) { scrivi("XMLFILDATDOCUM", v); }
    core::Dec FldTotaleDocumento() { return std::get<core::Dec>(valore("XMLFILTOTDOC")); }
    void ImpostaFldTotaleDocumento(core::Dec v) { scrivi("XMLFILTOTDOC", v); }
    std::string FldCodiceFiscaleCliFor() { return testoDi("XMLFILCODFISCF"); }
    void ImpostaFldCodiceFiscaleCliFor(const std::string& v) { scrivi("XMLFILCODFISCF", testo(v)); }
    std::string FldPartitaIVACliFor() { return testoDi("XMLFILPARIVACF"); }
    void ImpostaFldPartitaIVACliFor(const std::string& v) { scrivi("XMLFILPARIVACF", testo(v)); }
    std::string FldRagioneSocialeCliFor() { return testoDi("XMLFILRAGSOCCF"); }
    void ImpostaFldRagioneSocialeCliFor(const std::string& v) {
        scrivi("XMLFILRAGSOCCF", testo(v));
    }
    std::string FldNomeCliFor() { return testoDi("XMLFILNOMECF"); }
    void ImpostaFldNomeCliFor(const std::string& v) { scrivi("XMLFILNOMECF", testo(v)); }
    int32_t FldAnnoRegistrazione() { return intero("XMLFILANNOREG"); }
    void ImpostaFldAnnoRegistrazione(int32_t v) { scrivi("XMLFILANNOREG", v); }
    int32_t FldNumeroRegistrazione() { return intero("XMLFILNUMREG"); }
    void ImpostaFldNumeroRegistrazione(int32_t v) { scrivi("XMLFILNUMREG", v); }
    // Signature type: only a stored 1 reads as 1; 0 and 1 are written, anything else empties it.
    int32_t FldTipoFirma();
    void ImpostaFldTipoFirma(int32_t v);
    int32_t FldVersione() { return intero("XMLFILVERSIONE"); }
    void ImpostaFldVersione(int32_t v) { scrivi("XMLFILVERSIONE", v); }
    int32_t FldFormatoFileXML() { return intero("XMLFILFORMATO"); }
    void ImpostaFldFormatoFileXML(int32_t v) { scrivi("XMLFILFORMATO", v); }
    int32_t FldFormatoTrasmissione();
    void ImpostaFldFormatoTrasmissione(int32_t v);

    int32_t GetEnumFormatoTrasmissioneFromValue(const std::string& v) const {
        return fnEnumFormatoTrasmissioneFromValue(v);
    }
    std::string GetValueXmlFilFormatoTrasmissioneFromEnum(int32_t v) const {
        return fnValueFormatoTrasmissioneFromEnum(v);
    }
    // Converts nothing: 0 whatever it is given.
    int32_t GetEnumXmlFilFormatoTrasmissioneFromValue(int32_t) const { return 0; }

    // Keys: 0 kind, progressive, section, number; 1 kind, file name, then key 0's; 2 kind, year,
    // side, then key 0's; 3 registration year and number. Section and side go in as letters.
    void SetKey0(const std::string& tipo, int32_t progressivo, const std::string& sezione,
                 int32_t numero, bool filtro = false);
    void SetKey1(const std::string& tipo, const std::string& nome, int32_t progressivo,
                 const std::string& sezione, int32_t numero, bool filtro = false);
    void SetKey2(const std::string& tipo, int32_t anno, const std::string& tipoCliFor,
                 int32_t progressivo, const std::string& sezione, int32_t numero,
                 bool filtro = false);
    void SetKey3(int32_t annoRegistrazione, int32_t numeroRegistrazione, bool filtro = false);
    // "K|<kind>|<progressive>|<section>|<number>" of the values when a kind is given, else of the
    // current record.
    std::string GetItemKey(const std::string& tipo = {}, int32_t progressivo = 0,
                           const std::string& sezione = {}, int32_t numero = 0);

    // --- The folders and files of the XML invoices ---
    // "<company folder>/FattureXML", its year folder, and the side folder inside it ("Attive"
    // for the customers' side 1, "Passive" for any other); no side folder (empty) for a year
    // not above 0 or side 0.
    std::string GetPathFolderXml();
    std::string GetPathFolderXmlAnno(int32_t anno);
    std::string GetPathFolderXmlClienteFornotire(int32_t anno, int32_t tipoCliFor);
    // Creates the three folders where missing (nothing without a side folder).
    void CreaPathFolderXmlClienteFornitore(int32_t anno, int32_t tipoCliFor);
    // The next progressive: the highest of the files' rows + 1, 1 for none; -1 on failure. It
    // reserves nothing.
    int32_t GetNextProgressivoXml();
    // Appends the record as a new row, moving it on to the next progressives while its own is
    // taken: 0 added, 1 not added, negative failure.
    int SaveProgressivo();
    // Copies a file into the side folder under its own name, replacing one there.
    void CopyFileXML(const std::string& percorsoFile, int32_t anno, int32_t tipoCliFor);
    // Deletes the named file and its signed ".p7m" copy from the side folder, where there.
    void DeleteFileXML(int32_t anno, int32_t tipoCliFor, const std::string& nomeFile);
    // A row of the register for the file name (the record's when empty), letter case ignored:
    // 0 found, 1 none, -1 failure.
    int ExistFileXML(const std::string& nomeFile = {}, bool bloccato = false,
                     bool riposiziona = false);

  protected:
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    void scriviDefault() override { ImpostaFldTipoRecord(TipoRecordFile()); }
    std::string chiaveItemCaricamento() override { return GetItemKey(); }
    std::string titoloCaricamento() const override { return "Caricamento Personalizzazioni"; }
    std::string titoloElementi() const override { return "Caricamento tabella "; }
    std::string testoElementi() const override { return "Load Xxxxxxx "; }
    std::string testoRecordAvanzamento() override;

  private:
    // Whether another row holds the record's kind, progressive, section and number.
    bool chiave0Occupata();
    int32_t intero(std::string_view nome) { return std::get<int32_t>(valore(nome)); }
    std::string testoDi(std::string_view nome) { return std::get<std::string>(valore(nome)); }
};

}  // namespace kal::archivi
