#pragma once
// The register of archived documents (`cUniBusARCDOC`), one archive a year ("ArcDoc<year>"): one
// record per archived document (a book, a register, an invoice, a tax return) with its kind,
// number and date, its files, its archiving state and date, its subject and the document's kind,
// number and subject in the document-archiving service.

#include <cstdint>
#include <string>

#include <map>
#include <memory>

#include "archive_objects/base/archivio_base.hpp"
#include "archive_objects/base/oggetti_esterni.hpp"

namespace kal::archivi {

class cUniBusARCDOC : public IUniBusArchivio {
  public:
    cUniBusARCDOC();

    // The year of the archive the object works on (0 after construction); setting it does not
    // reopen an open archive.
    int32_t AnnoArchiviazione() const { return Anno(); }
    void ImpostaAnnoArchiviazione(int32_t anno) { ImpostaAnno(anno); }
    // The archive of the year ("<data root>/Base/ArcDoc<year>"); with `idx` the empty template
    // shared by every year. A path set replaces both.
    std::string GetPathArchivio(bool idx = false) override;
    // The record type of a record kind: "A" for kind 1, empty for any other.
    static std::string TipoRecord(int32_t tipo = 1) { return tipo == 1 ? "A" : ""; }

    std::string FldTipoRecord() { return testoDi("ARCDOCTIPOR"); }
    void ImpostaFldTipoRecord(const std::string& v) { scrivi("ARCDOCTIPOR", testo(v)); }
    int32_t FldProgressivo() { return intero("ARCDOCPROGR"); }
    void ImpostaFldProgressivo(int32_t v) { scrivi("ARCDOCPROGR", v); }
    int32_t FldAnno() { return intero("ARCDOCANNO"); }
    void ImpostaFldAnno(int32_t v) { scrivi("ARCDOCANNO", v); }
    int32_t FldCodiceAnagrafica() { return intero("ARCDOCCODA"); }
    void ImpostaFldCodiceAnagrafica(int32_t v) { scrivi("ARCDOCCODA", v); }
    // The document kind, stored as its number in four digits.
    int32_t FldTipoDocumento();
    void ImpostaFldTipoDocumento(int32_t tipo);
    int32_t FldDataArchiviazione() { return intero("ARCDOCDATAARC"); }
    void ImpostaFldDataArchiviazione(int32_t v) { scrivi("ARCDOCDATAARC", v); }
    int32_t FldStatoArchiviazione();
    void ImpostaFldStatoArchiviazione(int32_t stato);
    bool FldDocumentoCompleto() { return flag("ARCDOCCOMPLETO"); }
    void ImpostaFldDocumentoCompleto(bool v) { impostaFlag("ARCDOCCOMPLETO", v); }
    std::string FldIdentificativoUnivoco() { return testoDi("ARCDOCIDENTIF"); }
    void ImpostaFldIdentificativoUnivoco(const std::string& v) {
        scrivi("ARCDOCIDENTIF", testo(v));
    }
    int32_t FldMese() { return intero("ARCDOCMESE"); }
    void ImpostaFldMese(int32_t v) { scrivi("ARCDOCMESE", v); }
    std::string FldAttivita() { return testoDi("ARCDOCATTIVITA"); }
    void ImpostaFldAttivita(const std::string& v) { scrivi("ARCDOCATTIVITA", testo(v)); }
    int32_t FldFiliale() { return intero("ARCDOCFILIALE"); }
    void ImpostaFldFiliale(int32_t v) { scrivi("ARCDOCFILIALE", v); }
    int32_t FldCodNumerazioneFat() { return intero("ARCDOCCODNUMER"); }
    void ImpostaFldCodNumerazioneFat(int32_t v) { scrivi("ARCDOCCODNUMER", v); }
    int32_t FldDataInizio() { return intero("ARCDOCDATAIN"); }
    void ImpostaFldDataInizio(int32_t v) { scrivi("ARCDOCDATAIN", v); }
    int32_t FldDataFine() { return intero("ARCDOCDATAFIN"); }
    void ImpostaFldDataFine(int32_t v) { scrivi("ARCDOCDATAFIN", v); }
    int32_t FldAnnoImposta() { return intero("ARCDOCANNOIMP"); }
    void ImpostaFldAnnoImposta(int32_t v) { scrivi("ARCDOCANNOIMP", v); }
    std::string FldCodiceFiscaleSoggetto() { return testoDi("ARCDOCCODICESOG"); }
    void ImpostaFldCodiceFiscaleSoggetto(const std::string& v) {
        scrivi("ARCDOCCODICESOG", testo(v));
    }
    int32_t FldTrimestre() { return intero("ARCDOCTRIM"); }
    void ImpostaFldTrimestre(int32_t v) { scrivi("ARCDOCTRIM", v); }
    std::string FldTipologia() { return testoDi("ARCDOCTIPOLOG"); }
    void ImpostaFldTipologia(const std::string& v) { scrivi("ARCDOCTIPOLOG", testo(v)); }
    int32_t FldPagina() { return intero("ARCDOCPAGINA"); }
    void ImpostaFldPagina(int32_t v) { scrivi("ARCDOCPAGINA", v); }
    int32_t FldElementoProgressivo() { return intero("ARCDOCELEMPROGR"); }
    void ImpostaFldElementoProgressivo(int32_t v) { scrivi("ARCDOCELEMPROGR", v); }
    std::string FldQualifica() { return testoDi("ARCDOCQUAL"); }
    void ImpostaFldQualifica(const std::string& v) { scrivi("ARCDOCQUAL", testo(v)); }
    std::string FldTipoModello() { return testoDi("ARCDOCTIPOMOD"); }
    void ImpostaFldTipoModello(const std::string& v) { scrivi("ARCDOCTIPOMOD", testo(v)); }
    std::string FldNomeFile() { return testoDi("ARCDOCNOMEFILE"); }
    void ImpostaFldNomeFile(const std::string& v) { scrivi("ARCDOCNOMEFILE", testo(v)); }
    std::string FldNomeFileXML() { return testoDi("ARCDOCFILEXML"); }
    void ImpostaFldNomeFileXML(const std::string& v) { scrivi("ARCDOCFILEXML", testo(v)); }
    int32_t FldDataDocumento() { return intero("ARCDOCDATAD"); }
    void ImpostaFldDataDocumento(int32_t v) { scrivi("ARCDOCDATAD", v); }
    std::string FldNumeroDocumento() { return testoDi("ARCDOCNUMDOC"); }
    void ImpostaFldNumeroDocumento(const std::string& v) { scrivi("ARCDOCNUMDOC", testo(v)); }
    int32_t FldTipoDocumentoVarnel() { return intero("ARCDOCTDOCVN"); }
    void ImpostaFldTipoDocumentoVarnel(int32_t v) { scrivi("ARCDOCTDOCVN", v); }
    int32_t FldNumeroDocumentoVarnel() { return intero("ARCDOCNDOCVN"); }
    void ImpostaFldNumeroDocumentoVarnel(int32_t v) { scrivi("ARCDOCNDOCVN", v); }
    std::string FldCodiceVarnel() { return testoDi("ARCDOCCOSSOGV"); }
    void ImpostaFldCodiceVarnel(const std::string& v) { scrivi("ARCDOCCOSSOGV", testo(v)); }
    std::string FldIdSession() { return testoDi("ARCDOCIDSESSION"); }
    void ImpostaFldIdSession(const std::string& v) { scrivi("ARCDOCIDSESSION", testo(v)); }
    bool FldArchiviazioneDocumentoPDFBarraA() { return flag("ARCDOCARCHPDF_A"); }
    void ImpostaFldArchiviazioneDocumentoPDFBarraA(bool v) { impostaFlag("ARCDOCARCHPDF_A", v); }
    std::string FldAnagraficaCodiceFiscale() { return testoDi("ARCDOCANACF"); }
    void ImpostaFldAnagraficaCodiceFiscale(const std::string& v) {
        scrivi("ARCDOCANACF", testo(v));
    }
    std::string FldAnagraficaPartitaIVA() { return testoDi("ARCDOCANAPIVA"); }
    void ImpostaFldAnagraficaPartitaIVA(const std::string& v) { scrivi("ARCDOCANAPIVA", testo(v)); }
    std::string FldAnagraficaDenominazione() { return testoDi("ARCDOCANADENOM"); }
    void ImpostaFldAnagraficaDenominazione(const std::string& v) {
        scrivi("ARCDOCANADENOM", testo(v));
    }
    bool FldSoggettoCensito() { return flag("ARDOCSOGCENS"); }
    void ImpostaFldSoggettoCensito(bool v) { impostaFlag("ARDOCSOGCENS", v); }

    int32_t GetEnumTipoDocumentoFromValue(const std::string& codice) const;
    std::string GetValueTipoDocumentoFromEnum(int32_t tipo) const;
    std::string GetValueStatoArchiviazioneFromEnum(int32_t stato) const;
    // The description of a document kind; with 0 (or no kind) that of the record's kind, which
    // goes back into `tipo`. Upper case with `maiuscolo`.
    std::string FldTipoDocumentoDescrizione(int32_t* tipo = nullptr, bool abbreviata = false,
                                            bool maiuscolo = false);
    // The line of products of a kind (of the record's with 0): 1, 3 or 0.
    int32_t FldLineaDocumento(int32_t tipo = 0);

    // A new unique identifier of 36 characters (empty when none can be made).
    static std::string NewIdentificativoUnivoco();
    // Makes the archive of a year (of AnnoArchiviazione with -1) from the empty template: 0 made,
    // 1 already there or not made.
    int CreaArchivioAnno(int32_t anno = -1);
    // The document of that progressive: 0 found, 1 none, -1 failure.
    int ReadDocumento(int32_t progressivo);
    // A document of the subject with exactly that file name: 0 found, 1 none (also when the
    // archive cannot be read), -1 failure.
    int ExistDocument(int32_t codiceAnagrafica, const std::string& nomeFile, bool bloccato = false);
    // The next progressive of a record kind: the highest + 1, 1 for none; -1 on failure.
    int32_t GetNextProgressivo(int32_t tipo = 1);
    // Deletes the subject's documents from the archives of the years that exist, 2020 to 2030
    // unless given: the last year's result (1 when none had any), -1 at the first failure.
    int DeleteAnagraficaInArchivi(int32_t codiceAnagrafica, int32_t daAnno = -1,
                                  int32_t aAnno = -1);

    // A failed open leaves the archive reading as closed.
    int OpenArchivio(int modoApertura = 1, int tipoBlocco = 1, int chiave = 0) override;
    // Checks nothing: 0 with the messages cleared.
    int IsValid(int operazione = 0) override;
    // "K|<kind>|<progressive>" of the values when a kind is given, else of the record.
    std::string GetItemKey(const std::string& tipo = {}, int32_t progressivo = 0);
    // Fills the subject's tax code, VAT number and name from the registry (asked with bit 1 or
    // 2; with bit 2 a subject the registry lacks is remembered and marked, and bit 2 joins the
    // completed data): 0 filled, 1 not (no subject, or not found), -1 failure.
    int DatiCompleti(int32_t datiDaCompletare, int32_t& datiCompletati);

    // Keys: 0 kind, progressive; 1 kind, subject, document kind, progressive; 2 kind, document
    // kind, subject, progressive; 4 kind, subject, file name, progressive; 5 kind, document kind,
    // state, subject. Texts go in as they come (the document kind as its four digits).
    void SetKey0(const std::string& tipo, int32_t progressivo, bool filtro = false);
    void SetKey1(const std::string& tipo, int32_t soggetto, const std::string& tipoDocumento,
                 int32_t progressivo, bool filtro = false);
    void SetKey2(const std::string& tipo, const std::string& tipoDocumento, int32_t soggetto,
                 int32_t progressivo, bool filtro = false);
    void SetKey4(const std::string& tipo, int32_t soggetto, const std::string& nomeFile,
                 int32_t progressivo, bool filtro = false);
    void SetKey5(const std::string& tipo, const std::string& tipoDocumento,
                 const std::string& stato, int32_t soggetto, bool filtro = false);

  protected:
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    void scriviDefault() override {
        ImpostaFldTipoRecord(TipoRecord(1));
        ImpostaFldAnno(AnnoArchiviazione());
    }
    std::string_view testoMembroLoad() const override { return ".LoadInternal()"; }
    int esitoValidita() const override { return 0; }
    std::string chiaveItemCaricamento() override { return GetItemKey(); }
    std::string titoloCaricamento() const override { return "Caricamento Xxxxxxxx"; }
    std::string testoLettura() const override { return "Lettura Xxxxxxxx"; }
    std::string titoloElementi() const override { return "Caricamento Xxxxxxx "; }
    std::string testoElementi() const override { return "Load Xxxxxxx "; }
    std::string testoRecordAvanzamento() override {
        return FldTipoRecord() + " " + std::to_string(FldProgressivo());
    }
    // OttimizzaCicli off also closes the registry's archive and forgets the subjects it lacked.
    void chiudiAusiliari() override;

  private:
    int CompletaDatiUnica(int32_t flag, int32_t codice);
    // The registry object and the cache of the subjects it lacks, made on first need.
    int InitIstance(int tipo);
    std::unique_ptr<RegistroAnagrafiche> registro_;
    std::unique_ptr<std::map<std::string, std::string>> mancanti_;
    int DeleteAnagrafica();
    int32_t codiceCancellazione_ = 0;
    int32_t intero(std::string_view nome) { return std::get<int32_t>(valore(nome)); }
    std::string testoDi(std::string_view nome) { return std::get<std::string>(valore(nome)); }
    bool flag(std::string_view nome) { return testoDi(nome) == "X"; }
    void impostaFlag(std::string_view nome, bool v) { scrivi(nome, testo(v ? "X" : "")); }
};

}  // namespace kal::archivi
