#pragma once
// The aggregations of the invoice-data communications (`cUniBusAGGREG`): named groupings of the
// operations of customers ("AgrCli") or of suppliers ("AgrFor"), general or bound to one subject,
// kept per company in the folder of the movement procedure. The class numbers them, tells whether
// a description is already used, and refuses the deletion of one the document links still use.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "archive_objects/base/archivio_base.hpp"

namespace kal::archivi {

class cUniBusCliFor;
class cUniBusLEGAMI;

// The module whose programs keep the documents of a movement procedure: 1 accounting (-2),
// 2 module 5, 4 module 0x10000000, 8 module 16, 16 invoicing (64).
int32_t fnModuloFromTipoMovimento(int32_t procedura);

// The first and last registration date of the operations of one procedure.
struct cOpeProc {
    int32_t Procedura = 0;
    int32_t DataIniziale = 0;
    int32_t DataFinale = 0;
};

// The aggregation mode: "S" 1 calendar year, "P" 2 several years.
int32_t fnEnumModalitaAggregazioneFromValue(const std::string& valore);
std::string fnValueModalitaAggregazioneFromEnum(int32_t modalita);
std::string fnDescrizioneModalitaAggregazione(int32_t modalita, bool plurale = false,
                                              bool minuscolo = false, bool maiuscolo = false);

class cUniBusAGGREG : public IUniBusArchivio {
  public:
    cUniBusAGGREG();
    ~cUniBusAGGREG() override;

    static constexpr const char* TIPO_RECORD = "A";

    // The procedure's folder: 0 `TipoMovimento`; 2 and 16 that of 1 (Cont), 8 Par.
    std::string GetFolderArchivio(int32_t procedura = 0);
    std::string GetNomeArchivio() override;
    std::string GetPathArchivio(bool idx = false) override;

    // Append mode retries a taken code with the next one until the save no longer meets it.
    int Save(int modo = 1) override;
    // The next free code: 1 on an empty archive, -2 after the largest code, -1 on failure.
    int32_t NewCode();
    // 0 when an aggregation with this description exists for the subject (or a general one), the
    // record holding it; 1 not, -1 failure.
    int GetCodiceFromDescrizione(const std::string& descrizione, int32_t codiceSoggetto);
    // On the archive open on key 1: 0 the first record of the subject (and code) found.
    int FindFirst_Key1(const std::string& tipoRecord, int32_t codiceSoggetto,
                       int32_t progressivo = 0);
    // 1 the description is free, 0 used (messages posted), -1 failure; archive open on key 2.
    int ExistAggregazione(const std::string& tipoRecord, const std::string& descrizione,
                          int32_t codiceSoggetto, int32_t progressivo);
    std::string GetDescrizioneModalitaAggregazione(int32_t modalita = 0, bool plurale = false,
                                                   bool minuscolo = false, bool maiuscolo = false);
    void CloseArchivioCliFor();
    // Operation 0 a new or changed aggregation; any other a deletion, refused (1, one message
    // saying where) while document links carry the aggregation.
    int IsValid(int operazione = 0) override;

    void SetKey0(const std::string& tipoRecord, int32_t progressivo, bool filtro = false);
    void SetKey1(const std::string& tipoRecord, int32_t soggetto, int32_t progressivo,
                 bool filtro = false);
    void SetKey2(const std::string& tipoRecord, const std::string& descrizione, int32_t soggetto,
                 int32_t progressivo, bool filtro = false);
    int FilterKey0(const std::string& tipoRecord, int32_t progressivo);
    int FilterKey1(const std::string& tipoRecord, int32_t soggetto, int32_t progressivo);
    int FilterKey2(const std::string& tipoRecord, const std::string& descrizione, int32_t soggetto,
                   int32_t progressivo);
    std::string GetItemKey(const std::string& tipoRecord = {}, int32_t progressivo = 0);

    std::string FldTipoRecord() { return std::get<std::string>(valore("AGRTIPORECORD")); }
    void ImpostaFldTipoRecord(const std::string& v) { scrivi("AGRTIPORECORD", testo(v)); }
    int32_t FldProgressivo() { return std::get<int32_t>(valore("AGRCODICEAGGR")); }
    void ImpostaFldProgressivo(int32_t v) { scrivi("AGRCODICEAGGR", v); }
    int32_t FldCodiceSoggetto() { return std::get<int32_t>(valore("AGRCODICECLIFOR")); }
    void ImpostaFldCodiceSoggetto(int32_t v) { scrivi("AGRCODICECLIFOR", v); }
    std::string FldDescrizione() { return std::get<std::string>(valore("AGRDESCRIZAGGR")); }
    void ImpostaFldDescrizione(const std::string& v) { scrivi("AGRDESCRIZAGGR", testo(v)); }
    int32_t FldModalitaAggregazione() {
        return fnEnumModalitaAggregazioneFromValue(std::get<std::string>(valore("AGRTIPOAGGREG")));
    }
    void ImpostaFldModalitaAggregazione(int32_t v) {
        scrivi("AGRTIPOAGGREG", testo(fnValueModalitaAggregazioneFromEnum(v)));
    }
    int32_t FldCodiceSoggettoPerVista() { return std::get<int32_t>(valore("AGRCODCLIFORVIS")); }
    void ImpostaFldCodiceSoggettoPerVista(int32_t v) { scrivi("AGRCODCLIFORVIS", v); }

  protected:
    int idArchivio() const override { return TipoArchivio() == 1 ? 0 : 1; }
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    bool haFiltro(int chiave) const override { return chiave == 0 || chiave == 1; }
    void scriviDefault() override;
    void controlli(int operazione) override;
    std::string titoloCaricamento() const override { return "Caricamento raggruppamenti"; }
    std::string testoLettura() const override { return "Lettura raggruppamenti"; }
    std::string titoloElementi() const override { return "Caricamento Xxxxxxx "; }
    std::string testoElementi() const override { return "Load Xxxxxxx "; }
    std::string testoRecordAvanzamento() override;
    std::string nomeVista(int tipoVista) const override { return tipoVista == 0 ? "UniAggV1" : ""; }
    bool verificaErroriSuArresto() const override { return true; }
    void chiudiAusiliari() override;
    int esitoValidita() const override;

  private:
    struct SoggettoAggregato {
        int32_t tipoArchivio;
        int32_t codice;
        std::vector<cOpeProc> operazioni;
    };
    int CanDeleteAggregazione(int32_t progressivo, int32_t codiceSoggetto);
    int CanDeleteAggregazioneModuli(int32_t codice);
    int CanDeleteAggregazioneSoggetti(int32_t codice);
    std::string DescrizioneOperazioniModulo(int32_t modulo, int32_t primaData, int32_t ultimaData);
    int FindOperazioniAggregazione(int32_t codice, int32_t procedura, int32_t& primaData,
                                   int32_t& ultimaData);
    int FindOperazioniAggregazioneSoggetti(int32_t codice, int32_t procedura,
                                           std::vector<SoggettoAggregato>& soggetti);
    std::vector<int32_t> procedureDaCercare();
    bool esisteFileLegami(int32_t procedura);
    std::string intestazioneCancellazione();
    cUniBusLEGAMI& legami();
    int OpenArchivioCliFor();
    int ReadCliFor(int32_t codice, std::string& ragioneSociale, std::string& nome);
    cUniBusCliFor& cliFor();

    std::unique_ptr<toolbox::AISArchivio> archivioPar_;
    std::unique_ptr<toolbox::AISRecord> recordPar_;
    std::unique_ptr<cUniBusCliFor> cliFor_;
    std::unique_ptr<cUniBusLEGAMI> legami_;
    int esitoCancellazione_ = 0;
    bool fatturazione_ = false;
    bool contabilita_ = false;
};

}  // namespace kal::archivi
