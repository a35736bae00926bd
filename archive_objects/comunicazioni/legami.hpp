#pragma once
// The document links of the invoice-data communications (`cUniBusLEGAMI`): one record per document
// of a customer ("LegCli") or supplier ("LegFor") that takes part in a communication, kept per
// company in the folder of the movement procedure. The codes of the record are one-letter or
// one-digit texts; the accessors hand them over as the communications' enumerations.

#include <cstdint>
#include <string>

#include "archive_objects/base/archivio_base.hpp"

namespace kal::archivi {

// Excluded or included: "S" 1, "N" 2 (read after trimming).
int32_t fnEnumEsclusaInclusaFromValue(const std::string& valore);
std::string fnValueEsclusaInclusaFromEnum(int32_t valore);
// Document type: "F" 1 invoice, "C" 2, "V" 4 variation note, "D" 8, "N" 16.
int32_t fnEnumTipoDocumentoFromValue(const std::string& valore);
std::string fnValueTipoDocumentoFromEnum(int32_t valore);
// Movement procedure: "C" 1, "A" 2, "B" 4, "P" 8, "F" 16.
int32_t fnEnumTipoMovimentoFromValue(const std::string& valore);
std::string fnValueTipoMovimentoFromEnum(int32_t valore);
// The VAT register's digit, whose value depends on the procedure.
int32_t fnEnumTipoRegistroFromValue(const std::string& valore, int32_t procedura);
std::string fnValueTipoRegistroFromEnum(int32_t valore, int32_t procedura);

class cUniBusLEGAMI : public IUniBusArchivio {
  public:
    cUniBusLEGAMI();

    // The procedure's folder: 0 `TipoMovimento`; 2 that of 1.
    std::string GetFolderArchivio(int32_t procedura = 0);
    std::string GetNomeArchivio() override;
    std::string GetPathArchivio(bool idx = false) override;

    // A document of the invoicing takes its document date as registration date; append mode
    // retries a taken progressive with the next one.
    int Save(int modo = 1) override;
    // No checks of its own: always 0 with the messages left empty.
    int IsValid(int operazione = 0) override;

    // A document by its nine identity values (procedure and register as enumerations).
    struct Documento {
        int32_t soggetto = 0;
        int32_t procedura = 0;
        std::string attivita;
        int32_t filiale = 0;
        int32_t numerazione = 0;
        int32_t data = 0;
        std::string numero;
        int32_t registro = 0;
        std::string chiaveAggiuntiva;
    };

    // The next progressive of the subject's links: 1 for a subject without links, -2 after the
    // largest, -1 on failure.
    int32_t NewCode(int32_t soggetto);
    // The subject's last link into the record: 0 found, 1 none, -1 failure.
    int FindLast_Key0(int32_t soggetto);
    int ReadDocumento(const Documento& documento, bool bloccato = false, bool riposiziona = false);
    int SaveDocumento(int modo = 1, int chiave = 0);
    int DeleteDocumento(const Documento& documento);
    // The latest earlier nursery document of the same series (activity, branch, numbering,
    // subject, procedure; dated from 2018 and before the document's date) that is an invoice not
    // excluded from the nursery expenses: 0 found (in the record), 1 none, -1 failure.
    int ReadPreviousDocumentoNido(const Documento& documento, bool bloccato = false,
                                  bool riposiziona = false);
    // 0 when the aggregation has a link (of the procedure, from date `da` up to `a` when given).
    int ExistOperazioneAggregazione(int32_t aggregazione, int32_t procedura = 0, int32_t da = 0,
                                    int32_t a = 0);

    void SetKey0(int32_t soggetto, int32_t progressivo, bool filtro);
    void SetKey1(const Documento& documento, bool filtro);
    void SetKey5(int32_t aggregazione, const std::string& procedura, int32_t dataRegistrazione,
                 int32_t progressivo, bool filtro);
    void SetKey6(const std::string& procedura, int32_t numeroRegistrazione,
                 int32_t dataRegistrazione, bool filtro);
    int FilterKey0(int32_t soggetto, int32_t progressivo);
    int FilterKey5(int32_t aggregazione, const std::string& procedura, int32_t dataRegistrazione,
                   int32_t progressivo);
    int FilterKey6(const std::string& procedura, int32_t numeroRegistrazione,
                   int32_t dataRegistrazione);
    std::string GetItemKey(int32_t soggetto = 0, int32_t progressivo = 0);

    int32_t GetEnumTipoMovimentoFromValue(const std::string& v) const {
        return fnEnumTipoMovimentoFromValue(v);
    }
    std::string GetValueTipoMovimentoFromEnum(int32_t v) const {
        return fnValueTipoMovimentoFromEnum(v);
    }

    int32_t FldCodiceSoggetto() { return intero("LEGCODICESOGGET"); }
    void ImpostaFldCodiceSoggetto(int32_t v) { scrivi("LEGCODICESOGGET", v); }
    int32_t FldProgressivo() { return intero("LEGPROGRESSIVO"); }
    void ImpostaFldProgressivo(int32_t v) { scrivi("LEGPROGRESSIVO", v); }
    int32_t FldCodiceAggregazione() { return intero("LEGCODICEAGGR"); }
    void ImpostaFldCodiceAggregazione(int32_t v) { scrivi("LEGCODICEAGGR", v); }
    int32_t FldEsclusaInclusa() { return fnEnumEsclusaInclusaFromValue(testoDi("LEGOPESCLUSO")); }
    void ImpostaFldEsclusaInclusa(int32_t v) {
        scrivi("LEGOPESCLUSO", testo(fnValueEsclusaInclusaFromEnum(v)));
    }
    int32_t FldTipoDocumento() { return fnEnumTipoDocumentoFromValue(testoDi("LEGTIPODOC")); }
    void ImpostaFldTipoDocumento(int32_t v) {
        scrivi("LEGTIPODOC", testo(fnValueTipoDocumentoFromEnum(v)));
    }
    int32_t FldDataRegistrazioneDocumento() { return intero("LEGDATAREGISTR"); }
    void ImpostaFldDataRegistrazioneDocumento(int32_t v) { scrivi("LEGDATAREGISTR", v); }
    int32_t FldNumeroRegistrazioneDocumento() { return intero("LEGNUMEROREGIST"); }
    void ImpostaFldNumeroRegistrazioneDocumento(int32_t v) { scrivi("LEGNUMEROREGIST", v); }
    std::string FldAttivitaDocumento() { return testoDi("LEGATTDOC"); }
    void ImpostaFldAttivitaDocumento(const std::string& v) { scrivi("LEGATTDOC", testo(v)); }
    int32_t FldFilialeDocumento() { return intero("LEGFILDOC"); }
    void ImpostaFldFilialeDocumento(int32_t v) { scrivi("LEGFILDOC", v); }
    int32_t FldCodiceNumerazioneDocumento() { return intero("LEGCDNDOC"); }
    void ImpostaFldCodiceNumerazioneDocumento(int32_t v) { scrivi("LEGCDNDOC", v); }
    // One flag excludes the funeral, nursery and school expenses alike.
    int32_t FldEsclusaInclusaAsiloNido() {
        return fnEnumEsclusaInclusaFromValue(testoDi("LEGESCLSF"));
    }
    void ImpostaFldEsclusaInclusaAsiloNido(int32_t v) {
        scrivi("LEGESCLSF", testo(fnValueEsclusaInclusaFromEnum(v)));
    }
    int32_t FldDataDocumento() { return intero("LEGDATDOC"); }
    void ImpostaFldDataDocumento(int32_t v) { scrivi("LEGDATDOC", v); }
    std::string FldNumeroDocumento() { return testoDi("LEGNUMDOC"); }
    void ImpostaFldNumeroDocumento(const std::string& v) { scrivi("LEGNUMDOC", testo(v)); }
    int32_t FldProceduraDocumento() { return fnEnumTipoMovimentoFromValue(testoDi("LEGPROCDOC")); }
    void ImpostaFldProceduraDocumento(int32_t v) {
        scrivi("LEGPROCDOC", testo(fnValueTipoMovimentoFromEnum(v)));
    }
    int32_t FldTipoRegistroDocumento() {
        return fnEnumTipoRegistroFromValue(testoDi("LEGTIPREGDOC"), FldProceduraDocumento());
    }
    void ImpostaFldTipoRegistroDocumento(int32_t v) {
        scrivi("LEGTIPREGDOC", testo(fnValueTipoRegistroFromEnum(v, FldProceduraDocumento())));
    }

  protected:
    int idArchivio() const override { return TipoArchivio() == 1 ? 2 : 3; }
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    void scriviDefault() override;
    std::string titoloCaricamento() const override { return "Caricamento Xxxxxxxx"; }
    std::string testoLettura() const override { return "Lettura Xxxxxxxx"; }
    std::string testoRecordAvanzamento() override;
    std::string chiaveItemCaricamento() override { return GetItemKey(); }

  private:
    // Whether the clash of an append is on the subject and progressive: another link holds them.
    bool progressivoOccupato();
    // Opens the archive for one operation (or switches its key) and puts it back as found.
    class Cornice {
      public:
        Cornice(cUniBusLEGAMI& classe, int modo, int blocco, int chiave);
        ~Cornice();
        Cornice(const Cornice&) = delete;
        Cornice& operator=(const Cornice&) = delete;
        bool aperto() const { return aperto_; }

      private:
        cUniBusLEGAMI& classe_;
        bool apertoQui_ = false;
        bool aperto_ = false;
        int chiavePrecedente_ = -1;
    };
    int32_t intero(std::string_view nome) { return std::get<int32_t>(valore(nome)); }
    std::string testoDi(std::string_view nome) { return std::get<std::string>(valore(nome)); }
};

}  // namespace kal::archivi
