#pragma once
// The customer and supplier accounts of a company (`cUniBusCliFor`): archive "Ape" in the
// company's accounting folder, layout 3 (customers) or 4 (suppliers) of "UniArc01" chosen by
// `TipoArchivio`. Behind the 512 stored bytes the record may carry 20 run-time fields (period
// balances, deviations and three descriptions) that are never written to the archive.

#include <array>
#include <cstdint>
#include <string>

#include "archive_objects/base/archivio_base.hpp"
#include "archive_objects/base/oggetti_esterni.hpp"

namespace kal::archivi {

class cUniBusCliFor : public IUniBusArchivio {
  public:
    cUniBusCliFor();

    // 1 customers, 2 suppliers: loads both records of that layout (rebuilt with the run-time
    // fields when `OnlyLoadRecordApe`); any other value loads nothing.
    void ImpostaTipoArchivio(int32_t tipo) override;
    bool OnlyLoadRecordApe() const { return soloRecordApe_; }
    void ImpostaOnlyLoadRecordApe(bool solo) { soloRecordApe_ = solo; }
    // The first buffer-length characters of the record.
    std::string Buffer();
    int16_t LunghezzaBuffer() const { return lunghezzaBuffer_; }
    // Where the balance and deviation fields begin in the rebuilt record: PCSALDOFIN1,
    // PCSALDOFIN2, PCSCOSTPER12, PCSCOSTPERPER12, PCSALDOFIN3, PCSCOSTPER23, PCSCOSTPERPER23.
    const std::array<int32_t, 7>& PosizioniSaldi() const { return posizioniSaldi_; }
    void SyncBufferItem(const std::string& chiave = {}, const std::string& buffer = {}) override;
    int32_t GetSizeRecordArchivio() override { return 512; }
    std::string GetNomeArchivio() override;
    int idArchivio() const override;

    // Keys: 0 type, group, account, code; 1 type, name; 2 type, VAT number; 3 type, head-account
    // group and account, code; 6 type, fiscal code.
    void SetKey0(const std::string& tipoRecord, int32_t gruppo, int32_t conto, int32_t codice,
                 bool filtro = false);
    void SetKey1(const std::string& tipoRecord, const std::string& cognome, bool filtro = false);
    void SetKey2(const std::string& tipoRecord, const std::string& partitaIva, bool filtro = false);
    void SetKey3(const std::string& tipoRecord, int32_t capoGruppo, int32_t capoConto,
                 int32_t codice, bool filtro = false);
    void SetKey6(const std::string& tipoRecord, const std::string& codiceFiscale,
                 bool filtro = false);
    int FilterKey0(const std::string& tipoRecord, int32_t gruppo, int32_t conto, int32_t codice);
    int FilterKey1(const std::string& tipoRecord, const std::string& cognome);
    int FilterKey2(const std::string& tipoRecord, const std::string& partitaIva);
    int FilterKey3(const std::string& tipoRecord, int32_t capoGruppo, int32_t capoConto,
                   int32_t codice);
    int FilterKey6(const std::string& tipoRecord, const std::string& codiceFiscale);
    // "K|type|group|account|code", from the values when the type is given, else from the record.
    std::string GetItemKey(const std::string& tipoRecord = {}, int32_t gruppo = 0,
                           int32_t conto = 0, int32_t codice = 0);

    // Look-ups: the account found becomes the current record; 0 found, 1 not found, -1 failure.
    // A kind of 0 is the object's own. By code (group and account 0), by VAT number or else by
    // fiscal code, whether an account carries the head account, the first or last account of the
    // kind (`moneta` 0 the types "C"/"F", any other value the euro types "D"/"G").
    int ReadCliFor(int32_t codice, int32_t tipo = 0, bool bloccato = false,
                   bool riposiziona = false);
    int ReadCliForPIVACodFis(const std::string& partitaIva = {},
                             const std::string& codiceFiscale = {}, int32_t tipo = 0,
                             bool bloccato = false, bool riposiziona = false);
    int ExistCapoconto(int32_t capoGruppo, int32_t capoConto, int32_t tipo = 0,
                       bool bloccato = false, bool riposiziona = false);
    int FindFirstLastCliFor(bool ultimo = false, int32_t moneta = 1, bool bloccato = false);

    // Fills the run-time description fields from the record's codes (flags 1 foreign country,
    // 2 ISO country, 4 grouping; 0 all): 0 at least one found, 1 none, -1 a look-up failed; the
    // flags found are added to `completati`.
    int DatiCompleti(int32_t daCompletare, int32_t& completati);

    // The code after that of the account preceding the record's key (type, group, account) in
    // the archive's current key: 1 when no account of the type precedes it, 0 after 32000.
    int32_t NewCode();

    // Keeping accounts and master data in step through the accounting services: the
    // initialisation (opening the services' archives on the answer 1 when asked), the opening,
    // one subject, the closing. -1 or the services' negative answer on failure.
    int InitSyncCF(bool apriArchivi = true, int32_t codiceOperativo = 0);
    int OpenArcSyncCF();
    int SyncAnaCF(int32_t codice, int32_t tipo, bool forza = true, int32_t codiceOperativo = 0);
    void CloseArcSyncCF();
    // A deleted subject, and the handle of the accounts archive the caller holds (kind 1).
    int DeleteSyncAnaCF(int32_t codice, int32_t tipo, int32_t codiceOperativo = 0);
    void SetFDSyncCF(int32_t tipoArchivio, int16_t fd);

    // The balance block: a period refreshed from a balance record of the chart of accounts
    // (with the deviations computed when asked), cleared, tested for movements.
    void RefreshSaldiPeriodo(int periodo, const std::string& bufferSaldi, bool scostamenti = false);
    void ClearProgressivi(int periodo, bool scostamenti = false);
    bool IsMovimentato(int periodo);
    // Writes the head account into every account of the kind (then of its euro type), saving
    // and synchronising each: 0 done, -1 failure.
    int ImpostaCapoConto(int32_t tipo, int32_t gruppo, int32_t conto);

    // Which subjects later views show: CTI flag "S" (bit 1) or anything else (bit 2); foreign
    // subjects only.
    void ImpostaFiltroVistaCliForCTI(int32_t filtro) { filtroCTI_ = filtro; }
    void ImpostaFiltroVistaCliForCodicePaeseEstero(bool soloEsteri) { filtroEsteri_ = soloEsteri; }

    // Converters.
    std::string GetDescrizioneCliFor(int32_t tipo = 0, bool plurale = false, bool minuscolo = false,
                                     bool maiuscolo = false);
    std::string GetValueTipoRecordFromEnum(int32_t tipo, bool euro = false) const;
    int32_t GetEnumTipoRecordFromValue(const std::string& valore) const;
    std::string GetDescrizioneDittaIndividuale(int32_t tipo = 0, bool abbreviata = false,
                                               bool maiuscolo = false);
    int32_t GetEnumDittaIndividualeFromValue(const std::string& valore) const;
    std::string GetValueDittaIndividualeFromEnum(int32_t valore) const;

    // Fields.
    std::string FldTipoRecord() { return testoCampo(0); }
    void ImpostaFldTipoRecord(const std::string& v) { scriviTesto(0, v); }
    int32_t FldCodice() { return interoCampo(3); }
    void ImpostaFldCodice(int32_t v) { scriviIntero(3, v); }
    std::string FldCognome() { return testoCampo(4); }
    void ImpostaFldCognome(const std::string& v) { scriviTesto(4, v); }
    std::string FldNome() { return testoCampo(5); }
    void ImpostaFldNome(const std::string& v) { scriviTesto(5, v); }
    std::string FldPartitaIva() { return testoCampo(6); }
    void ImpostaFldPartitaIva(const std::string& v) { scriviTesto(6, v); }
    std::string FldCodiceFiscale() { return testoCampo(7); }
    void ImpostaFldCodiceFiscale(const std::string& v) { scriviTesto(7, v); }
    std::string FldIndirizzo() { return testoCampo(8); }
    void ImpostaFldIndirizzo(const std::string& v) { scriviTesto(8, v); }
    std::string FldComune() { return testoCampo(9); }
    void ImpostaFldComune(const std::string& v) { scriviTesto(9, v); }
    std::string FldCodiceIso() { return testoCampo(10); }
    void ImpostaFldCodiceIso(const std::string& v) { scriviTesto(10, v); }
    bool FldConsumatoreFinale() { return flag(11); }
    void ImpostaFldConsumatoreFinale(bool v) { scriviFlag(11, v); }
    bool FldPercepiente() { return flag(12); }
    void ImpostaFldPercepiente(bool v) { scriviFlag(12, v); }
    std::string FldCap() { return testoCampo(13); }
    void ImpostaFldCap(const std::string& v) { scriviTesto(13, v); }
    std::string FldProvincia() { return testoCampo(14); }
    void ImpostaFldProvincia(const std::string& v) { scriviTesto(14, v); }
    std::string FldCellulare() { return testoCampo(15); }
    void ImpostaFldCellulare(const std::string& v) { scriviTesto(15, v); }
    std::string FldeMail() { return testoCampo(16); }
    void ImpostaFldeMail(const std::string& v) { scriviTesto(16, v); }
    std::string FldTelefono() { return testoCampo(17); }
    void ImpostaFldTelefono(const std::string& v) { scriviTesto(17, v); }
    std::string FldPrefissoTelefono() { return testoCampo(18); }
    void ImpostaFldPrefissoTelefono(const std::string& v) { scriviTesto(18, v); }
    std::string FldFax() { return testoCampo(19); }
    void ImpostaFldFax(const std::string& v) { scriviTesto(19, v); }
    std::string FldCodicePaeseEstero() { return testoCampo(20); }
    void ImpostaFldCodicePaeseEstero(const std::string& v) { scriviTesto(20, v); }
    bool FldInclusoEbl() { return flag(21); }
    void ImpostaFldInclusoEbl(bool v) { scriviFlag(21, v); }
    bool FldEsclusoEcf() { return flag(22); }
    void ImpostaFldEsclusoEcf(bool v) { scriviFlag(22, v); }
    bool FldEsclusoCti() { return flag(23); }
    void ImpostaFldEsclusoCti(bool v) { scriviFlag(23, v); }
    int32_t FldDittaIndividuale();
    void ImpostaFldDittaIndividuale(int32_t v);
    std::string FldCodiceRaggruppamento() { return testoCampo(25); }
    void ImpostaFldCodiceRaggruppamento(const std::string& v) { scriviTesto(25, v); }
    int32_t FldCapocontoGruppo() { return interoCampo(29); }
    void ImpostaFldCapocontoGruppo(int32_t v) { scriviIntero(29, v); }
    int32_t FldCapocontoConto() { return interoCampo(30); }
    void ImpostaFldCapocontoConto(int32_t v) { scriviIntero(30, v); }
    std::string FldCodiceIVAEstero() { return testoCampo(31); }
    void ImpostaFldCodiceIVAEstero(const std::string& v) { scriviTesto(31, v); }
    std::string FldCodiceFiscaleEstero() { return testoCampo(32); }
    void ImpostaFldCodiceFiscaleEstero(const std::string& v) { scriviTesto(32, v); }
    std::string FldStatoFederato() { return testoCampo(33); }
    void ImpostaFldStatoFederato(const std::string& v) { scriviTesto(33, v); }
    std::string FldCodiceIsoDescrizione() { return testoCampo(34); }
    void ImpostaFldCodiceIsoDescrizione(const std::string& v) { scriviTesto(34, v); }
    std::string FldCodiceRaggruppamentoDescrizione() { return testoCampo(35); }
    void ImpostaFldCodiceRaggruppamentoDescrizione(const std::string& v) { scriviTesto(35, v); }
    std::string FldCodicePaeseEsteroDescrizione() { return testoCampo(36); }
    void ImpostaFldCodicePaeseEsteroDescrizione(const std::string& v) { scriviTesto(36, v); }
    bool FldFlagRegistratoSuAnagraficaComune() { return flag(37); }
    void ImpostaFldFlagRegistratoSuAnagraficaComune(bool v) { scriviFlag(37, v); }
    std::string FldCodiceFatCon() { return testoCampo(38); }
    void ImpostaFldCodiceFatCon(const std::string& v) { scriviTesto(38, v); }
    bool FldCliForFittizioDocRiepilogativi() { return flag(39, "X"); }
    void ImpostaFldCliForFittizioDocRiepilogativi(bool v) { scriviFlag(39, v, "X", " "); }
    bool FldCliForFittizioSchedaCarburante() { return flag(40, "X"); }
    void ImpostaFldCliForFittizioSchedaCarburante(bool v) { scriviFlag(40, v, "X", " "); }
    int32_t FldClienteAutofatture() { return interoCampo(41); }
    void ImpostaFldClienteAutofatture(int32_t v) { scriviIntero(41, v); }
    bool FldInvioDocumentieMail() { return flag(42); }
    void ImpostaFldInvioDocumentieMail(bool v) { scriviFlag(42, v); }
    bool FldSoggettoARitenutaDiAcconto() { return flag(43); }
    void ImpostaFldSoggettoARitenutaDiAcconto(bool v) { scriviFlag(43, v); }
    int32_t FloGruppoContropartita() { return interoCampo(44); }
    void ImpostaFloGruppoContropartita(int32_t v) { scriviIntero(44, v); }
    int32_t FloContoContropartita() { return interoCampo(45); }
    void ImpostaFloContoContropartita(int32_t v) { scriviIntero(45, v); }
    int32_t FloSottocontoContropartita() { return interoCampo(46); }
    void ImpostaFloSottocontoContropartita(int32_t v) { scriviIntero(46, v); }
    // Balances of a period (1 to 3) and kind (1 debits, 2 credits, 3 opening, 4 closing,
    // 9 effective closing, period 1 only) and the deviations (kinds 1 to 4), on the run-time
    // fields.
    core::Dec FldProgressivi(int periodo, int tipo);
    void ImpostaFldProgressivi(int periodo, int tipo, core::Dec valore);
    core::Dec FldScostamenti(int tipo);
    void ImpostaFldScostamenti(int tipo, core::Dec valore);

    // The field names by index, of a balance and of a deviation.
    static std::string NomeCampo(int indice);
    static std::string NomeCampoProgressivo(int periodo, int tipo);
    static std::string NomeCampoScostamento(int tipo);

  protected:
    std::string GetMacro(int indice) const override { return NomeCampo(indice); }
    std::vector<int> campiChiave(int chiave) const override;
    void scriviDefault() override;
    int esitoValidita() const override { return 0; }
    std::string titoloCaricamento() const override;
    std::string testoLettura() const override { return "Lettura anagrafiche"; }
    std::string titoloElementi() const override { return "Caricamento Xxxxxxx "; }
    std::string testoElementi() const override { return "Load Xxxxxxx "; }
    std::string testoRecordAvanzamento() override;
    std::string testoItemAvanzamento() override;
    std::string etichettaAvanzamento() const override { return "cUniBusCLIFOR"; }
    std::string bufferItem() override;
    bool handleSeRecordAssente() const override { return true; }
    std::string nomeVista(int tipoVista) const override;
    void preparaVista(int tipoVista, ImpostazioneVista& impostazione) override;

    std::string testoCampo(int indice) { return std::get<std::string>(valore(NomeCampo(indice))); }
    void scriviTesto(int indice, const std::string& v) { scrivi(NomeCampo(indice), testo(v)); }
    int32_t interoCampo(int indice);
    void scriviIntero(int indice, int32_t v) { scrivi(NomeCampo(indice), v); }
    bool flag(int indice, const char* vero = "S");
    void scriviFlag(int indice, bool v, const char* vero = "S", const char* falso = "N");

  private:
    int GetDescrizionePaeseEstero(std::string codice, std::string& trovata, bool aggiorna);
    int GetDescrizioneCodiceIso(std::string codice, std::string& trovata, bool aggiorna);
    int GetDescrizioneCodiceRaggruppamento(std::string codice, std::string& trovata, bool aggiorna);
    int cercaInTabella(std::unique_ptr<TabellaPaesi>& tabella, std::string_view progId,
                       std::string codice, const char* campoCodice, const char* campoDescrizione,
                       std::string& trovata, bool aggiorna, const char* nomeMembro);
    void chiudiAusiliari() override;
    PianoDeiConti& pianoDeiConti();
    int scriviCapoConto(const std::string& tipoRecord, int32_t gruppo, int32_t conto,
                        bool sincronizza, int32_t tipo, const std::string& testoMembro);
    std::unique_ptr<PianoDeiConti> piano_;
    std::unique_ptr<TabellaPaesi> paesi_, iso_;
    int32_t filtroCTI_ = 0;
    bool filtroEsteri_ = false;
    std::unique_ptr<ArchivioCodici> raggruppamenti_;
    std::unique_ptr<toolbox::AISRecord> CloneRecordApe();
    void AddFieldAddizionali(toolbox::AISRecord& record);
    std::string taglia(const std::string& testo) const;

    bool soloRecordApe_ = false;
    int16_t lunghezzaBuffer_ = 0;
    std::array<int32_t, 7> posizioniSaldi_{};
};

}  // namespace kal::archivi
