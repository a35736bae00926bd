#pragma once
// The accounting causals (`cUniBusCAUSAB`): archive "CausaB" under locked management, "Causa"
// under ordinary management. A causal is a code (the users' own from 1000 to 9999) with a
// description and the properties that say how an accounting or VAT entry made with it is treated:
// its VAT register and movement type, the kind of takings register, the handling of deadlines,
// the invoice's treatment flags and the linked causals of the other modules.
//
// The accessors read and write one field each, at once and without checks; a flag reads true only
// on its own true character. The descriptions of the linked causals are not filled by the setters
// of their codes.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "archive_objects/base/archivio_base.hpp"
#include "archive_objects/base/oggetti_esterni.hpp"

namespace kal::archivi {

// The reading objects of the causals a causal links to in other areas: the travel agencies'
// ("KalTravelObjects.cAdvBusADVCAUSA"), the cost and revenue centres' ("KalCcrSvc1.cArcCcrCau"),
// the capital goods' ("KalCapitalGoodsSvc2.cArcCausali"), the used goods' scheme
// ("KalLedgerObjects10.cCntBusBEUCAUSA") and the warehouse's causals (the archive
// "<data root>/mag/base/causa" of the warehouse side, record kind "M").
class LettoreCausaleCollegata {
  public:
    virtual ~LettoreCausaleCollegata() = default;
    virtual void ImpostaError(Collettore errore) = 0;
    // Whether its archive is open now.
    virtual bool Aperto() const = 0;
    // Opens for reading (mode 1, lock 1, key 0); negative on failure.
    virtual int Apri() = 0;
    // The causal of that code by the archive's first key, the key in use put back after: 0 found
    // (its description then current), above 0 not found, below 0 failure.
    virtual int Leggi(int32_t codice) = 0;
    virtual std::string Descrizione() = 0;
    virtual void Chiudi() = 0;
};
inline constexpr std::string_view PROGID_CAUSALI_ADV = "KalTravelObjects.cAdvBusADVCAUSA";
inline constexpr std::string_view PROGID_CAUSALI_CCR = "KalCcrSvc1.cArcCcrCau";
inline constexpr std::string_view PROGID_CAUSALI_BNS = "KalCapitalGoodsSvc2.cArcCausali";
inline constexpr std::string_view PROGID_CAUSALI_BEU = "KalLedgerObjects10.cCntBusBEUCAUSA";
inline constexpr std::string_view ARCHIVIO_CAUSALI_MAGAZZINO = "mag/base/causa";
using CreaLettoreCausaleCollegata =
    std::function<std::unique_ptr<LettoreCausaleCollegata>(std::string_view progId)>;
// Installs the maker (empty: none of those libraries is installed); a maker answers null for a
// library that is not.
void impostaCreaLettoreCausaleCollegata(CreaLettoreCausaleCollegata crea);

// The causal selector of the common tables ("KalCommonTablesLib.cCausale"), which checks causals
// under ordinary management.
// The preset archive of one company of the accounting side ("KalLedgerObjects10.cCntBusCNTPRE"):
// among its records those of the kind `TipoRecordPreferitiCausale` name the company's preferred
// causals, those of the kind `TipoRecordPredefinitiCausali` the causals a company's selection of
// chart-of-accounts schemes leaves out (with a causal code) and the schemes selected (with a
// scheme code). Key 0 is the record kind and five further parts, the first the causal code; key 1
// the record kind, a part, the causal code and three further parts. Its link object tells of each
// record a load reads.
class ArchivioPresetAzienda {
  public:
    virtual ~ArchivioPresetAzienda() = default;
    virtual void ImpostaError(Collettore errore) = 0;
    virtual void ImpostaProgress(std::shared_ptr<cProgress> progress) = 0;
    virtual cLinkObject* LinkObject() = 0;
    virtual int32_t CodiceAzienda() const = 0;
    // Selects the company's archive; takes effect at the next opening.
    virtual void ImpostaCodiceAzienda(int32_t codice) = 0;
    // The open archive's handle, negative when it is not open.
    virtual int Handle() const = 0;
    virtual void OpenArchivio(int modoApertura, int tipoBlocco, int chiave) = 0;
    virtual void ImpostaIndexKey(int chiave) = 0;
    virtual void CloseArchivio() = 0;
    virtual std::string TipoRecordPreferitiCausale() = 0;
    virtual std::string TipoRecordPredefinitiCausali() = 0;
    // The start (or, with `filtro`, the end) of a load over key 0 or key 1, or the key a read
    // looks for.
    virtual void SetKey0(const std::vector<Valore>& valori, bool filtro) = 0;
    virtual void SetKey1(const std::vector<Valore>& valori, bool filtro) = 0;
    // 0 records taken (into the items with `getItems`), 1 none, -1 failure.
    virtual int Load(const std::string& idLoad, bool getItems) = 0;
    virtual std::vector<std::string> BufferItems() = 0;
    virtual void ImpostaItem(const std::string& buffer) = 0;
    // The record: emptied with `inizializza`; its whole buffer.
    virtual void SetDefault(bool inizializza) = 0;
    virtual std::string Buffer() = 0;
    virtual void ImpostaBuffer(const std::string& buffer) = 0;
    // Read 0 found, 1 not found, -1 failure; Save and Delete -1 on failure.
    virtual int Read() = 0;
    virtual int Save() = 0;
    virtual int Delete() = 0;
    // 0 when the company has selected schemes of that kind, -1 failure.
    virtual int ExistSchemi(int tipo) = 0;
    virtual void ImpostaFldTipoRecord(const std::string& tipo) = 0;
    virtual int32_t FldCodiceCausale() = 0;
    virtual void ImpostaFldCodiceCausale(int32_t codice) = 0;
    virtual void ImpostaFldCodiceSchema(int32_t codice) = 0;
};
inline constexpr std::string_view PROGID_PRESET_AZIENDA = "KalLedgerObjects10.cCntBusCNTPRE";
using CreaArchivioPresetAzienda = std::function<std::unique_ptr<ArchivioPresetAzienda>()>;
// Installs the maker (empty: the library is not installed).
void impostaCreaArchivioPresetAzienda(CreaArchivioPresetAzienda crea);

// The chart-of-accounts schemes ("KalChartObjects.cUniBusPDCSCH"): the rows of a scheme, each
// naming a causal, lie under key 2 (the record kind, a part, the scheme code, the row). Its link
// object tells of each row a load reads.
class ArchivioSchemiPianoConti {
  public:
    virtual ~ArchivioSchemiPianoConti() = default;
    virtual void ImpostaError(Collettore errore) = 0;
    virtual void ImpostaProgress(std::shared_ptr<cProgress> progress) = 0;
    virtual cLinkObject* LinkObject() = 0;
    virtual std::string TipoRecordSchema(int tipo) = 0;
    virtual bool IsArchivioClosed() const = 0;
    virtual void OpenArchivio(int modoApertura, int tipoBlocco, int chiave) = 0;
    // The open archive's handle, negative when it is not open; its current key.
    virtual int Handle() const = 0;
    virtual int IndexKey() const = 0;
    virtual void ImpostaIndexKey(int chiave) = 0;
    virtual void SetKey2(const std::vector<Valore>& valori, bool filtro) = 0;
    // 0 rows taken, 1 none, -1 failure.
    virtual int Load(const std::string& idLoad) = 0;
    virtual int32_t FldCausale() = 0;
    virtual void CloseArchivio() = 0;
};
inline constexpr std::string_view PROGID_SCHEMI_PIANO_CONTI = "KalChartObjects.cUniBusPDCSCH";
using CreaArchivioSchemiPianoConti = std::function<std::unique_ptr<ArchivioSchemiPianoConti>()>;
void impostaCreaArchivioSchemiPianoConti(CreaArchivioSchemiPianoConti crea);

class cUniBusPERSCAUB;

class SelettoreCausaleComune {
  public:
    virtual ~SelettoreCausaleComune() = default;
    virtual void ImpostaInibisciFiltriSuAziende(bool v) = 0;
    virtual void ImpostaTipoAziendaRiferimento(const std::string& v) = 0;
    virtual void ImpostaCodiceAzienda(int32_t v) = 0;
    virtual void ImpostaCodiceAziendaRif(int32_t v) = 0;
    virtual void ImpostaTipologiaCausale(int32_t v) = 0;
    virtual void ImpostaCodice(int32_t v) = 0;
    // True when the causal passed.
    virtual bool ControlliCausale(bool bSilente) = 0;
    virtual std::string Buffer() = 0;
    // 0 when there is no message.
    virtual int TipoMessaggio() = 0;
    virtual std::vector<std::string> Messaggi() = 0;
    // The view of the causals, in the order of `tipoVista` (0 by code): 0 when one was chosen
    // (its record then in Buffer).
    virtual void ImpostaTipoVista(int32_t tipoVista) = 0;
    virtual int32_t VistaCausali() = 0;
};
inline constexpr std::string_view PROGID_SELETTORE_CAUSALI_COMUNE = "KalCommonTablesLib.cCausale";
using CreaSelettoreCausaleComune = std::function<std::unique_ptr<SelettoreCausaleComune>()>;
void impostaCreaSelettoreCausaleComune(CreaSelettoreCausaleComune crea);

class cUniBusCAUSAB : public IUniBusArchivio {
  public:
    cUniBusCAUSAB();
    ~cUniBusCAUSAB() override;

    // The first code of the users' own causals.
    static constexpr int32_t FirstCodiceUtente() { return 1000; }

    // True (the default): archive "CausaB"; false: archive "Causa".
    bool GestioneBlindata() const { return gestioneBlindata_; }
    void ImpostaGestioneBlindata(bool blindata) { gestioneBlindata_ = blindata; }
    // Settings handed on to the check components of the causal.
    void ImpostaInibisciFiltriSuAziende(bool v) { inibisciFiltriSuAziende_ = v; }
    bool InibisciFiltriSuAziende() const { return inibisciFiltriSuAziende_; }
    void ImpostaTipoAziendaRiferimento(std::string v) { tipoAziendaRiferimento_ = std::move(v); }
    const std::string& TipoAziendaRiferimento() const { return tipoAziendaRiferimento_; }
    void ImpostaCodiceAziendaRif(int32_t v) { codiceAziendaRif_ = v; }
    int32_t CodiceAziendaRif() const { return codiceAziendaRif_; }
    void ImpostaTipoAttivita(int32_t v) { tipoAttivita_ = v; }
    int32_t TipoAttivita() const { return tipoAttivita_; }
    int32_t TipologiaCausale() const { return tipologiaCausale_; }
    void ImpostaTipologiaCausale(int32_t v) { tipologiaCausale_ = v; }
    int32_t TipologiaCausaleBlindata() const { return tipologiaCausaleBlindata_; }
    void ImpostaTipologiaCausaleBlindata(int32_t v) { tipologiaCausaleBlindata_ = v; }
    bool CodiceObbligatorio() const { return codiceObbligatorio_; }
    void ImpostaCodiceObbligatorio(bool v) { codiceObbligatorio_ = v; }
    // Keys: 0 code; 1 description; 2 the stored VAT-register code, then the code.
    void SetKey0(int32_t codice, bool filtro = false) { SetKey(0, {codice}, filtro); }
    void SetKey1(const std::string& descrizione, bool filtro = false) {
        SetKey(1, {testo(descrizione)}, filtro);
    }
    void SetKey2(const std::string& tipoRegistroIva, int32_t codice, bool filtro = false) {
        SetKey(2, {testo(tipoRegistroIva), codice}, filtro);
    }
    // -1 when the record is past the bound (either part of key 2), else 0.
    int FilterKey0(int32_t codice) { return FilterKey(0, {codice}); }
    int FilterKey1(const std::string& descrizione) { return FilterKey(1, {testo(descrizione)}); }
    int FilterKey2(const std::string& tipoRegistroIva, int32_t codice) {
        return FilterKey(2, {testo(tipoRegistroIva), codice});
    }
    // "K|" and the code given, or the record's when 0.
    std::string GetItemKey(int32_t codice = 0);
    // The next user code after the last record in the current key's order: 1000 on an empty
    // archive or below 1000, 0 when 9999 is taken, -1 on failure.
    int32_t NewCode();
    // Accepted and without effect.
    void ImpostaOttimizzaAllineamentoSchemi(bool) {}
    // Views 0, 1 and 2 are the causal views, shown by the causal selector of the management in
    // use from the record's causal (or the causal of `bufferScelto` when it is not empty): under
    // locked management view 1 lists the locked causals only (typology 2), view 2 the others
    // (typology 3) and view 0 those of the locked typology; otherwise the common tables' selector
    // lists those of the ordinary typology. Any other view is a named view, of which this class
    // has none of its own. 0 when a causal was chosen: it replaces the record with `syncBuffer`
    // and is given back in `bufferScelto`; another value as the view answered, -1 on failure.
    int Vista(int tipoVista, bool syncBuffer = true, std::string* bufferScelto = nullptr,
              const std::string& nomeVista = {}, const std::string& percorso = {}, int chiave = -1);

    int32_t FldCodice() { return numero(0); }
    void ImpostaFldCodice(int32_t v) { scriviNumero(0, v); }
    std::string FldDescrizione() { return testoCampo(1); }
    void ImpostaFldDescrizione(const std::string& v) { scriviTesto(1, v); }
    int32_t FldTipoMovimento();
    void ImpostaFldTipoMovimento(int32_t v);
    int32_t FldTipoRegistroIVA();
    void ImpostaFldTipoRegistroIVA(int32_t v);
    bool FldFatturaAutotrasporto() { return flag(4, FLAG_SN); }
    void ImpostaFldFatturaAutotrasporto(bool v) { scriviFlag(4, FLAG_SN, v); }
    int32_t FldCausaleBeniStrumentali() { return numero(5); }
    void ImpostaFldCausaleBeniStrumentali(int32_t v) { scriviNumero(5, v); }
    int32_t FldTipoRegistroCorrispettivi();
    void ImpostaFldTipoRegistroCorrispettivi(int32_t v);
    bool FldRisconti() { return flag(7, FLAG_SN); }
    void ImpostaFldRisconti(bool v) { scriviFlag(7, FLAG_SN, v); }
    bool FldPagamentoFattureRitenutaAcconto() { return flag(8, FLAG_SN); }
    void ImpostaFldPagamentoFattureRitenutaAcconto(bool v) { scriviFlag(8, FLAG_SN, v); }
    bool FldIncassoPagamentoFatturaInSospeso() { return flag(9, FLAG_SN); }
    void ImpostaFldIncassoPagamentoFatturaInSospeso(bool v) { scriviFlag(9, FLAG_SN, v); }
    int32_t FldPagamentoGestioneScadenze();
    void ImpostaFldPagamentoGestioneScadenze(int32_t v);
    int32_t FldCausaleBeniUsati() { return numero(11); }
    void ImpostaFldCausaleBeniUsati(int32_t v) { scriviNumero(11, v); }
    int32_t FldCausaleAgenzieDiViaggio() { return numero(12); }
    void ImpostaFldCausaleAgenzieDiViaggio(int32_t v) { scriviNumero(12, v); }
    int32_t FldCausaleMagazzino() { return numero(13); }
    void ImpostaFldCausaleMagazzino(int32_t v) { scriviNumero(13, v); }
    int32_t FldCausaleCentriCostoRicavi() { return numero(14); }
    void ImpostaFldCausaleCentriCostoRicavi(int32_t v) { scriviNumero(14, v); }
    bool FldFatturaDifferita() { return flag(15, FLAG_SN); }
    void ImpostaFldFatturaDifferita(bool v) { scriviFlag(15, FLAG_SN, v); }
    bool FldFatturaInSospeso() { return flag(16, FLAG_SN); }
    void ImpostaFldFatturaInSospeso(bool v) { scriviFlag(16, FLAG_SN, v); }
    bool FldCompensiStruttureSanitariePrivate() { return flag(17, FLAG_SN); }
    void ImpostaFldCompensiStruttureSanitariePrivate(bool v) { scriviFlag(17, FLAG_SN, v); }
    bool FldFatturaIVAPerCassa() { return flag(18, FLAG_SN); }
    void ImpostaFldFatturaIVAPerCassa(bool v) { scriviFlag(18, FLAG_SN, v); }
    bool FldIncassoPagamentoIVAPerCassa() { return flag(19, FLAG_SN); }
    void ImpostaFldIncassoPagamentoIVAPerCassa(bool v) { scriviFlag(19, FLAG_SN, v); }
    bool FldIVAPerCassaEsibilePerDecorrenza12Mesi() { return flag(20, FLAG_SN); }
    void ImpostaFldIVAPerCassaEsibilePerDecorrenza12Mesi(bool v) { scriviFlag(20, FLAG_SN, v); }
    bool FldNotaDiVariazione() { return flag(21, FLAG_SN); }
    void ImpostaFldNotaDiVariazione(bool v) { scriviFlag(21, FLAG_SN, v); }
    bool FldCausaleBlindata() { return flag(22, FLAG_BLINDATA); }
    void ImpostaFldCausaleBlindata(bool v) { scriviFlag(22, FLAG_BLINDATA, v); }
    std::string FldDescrizioneCausaleBeniUsati() { return testoCampo(23); }
    void ImpostaFldDescrizioneCausaleBeniUsati(const std::string& v) { scriviTesto(23, v); }
    std::string FldDescrizioneCausaleBeniStrumentali() { return testoCampo(24); }
    void ImpostaFldDescrizioneCausaleBeniStrumentali(const std::string& v) { scriviTesto(24, v); }
    std::string FldDescrizioneCausaleAgenzieDiViaggio() { return testoCampo(25); }
    void ImpostaFldDescrizioneCausaleAgenzieDiViaggio(const std::string& v) { scriviTesto(25, v); }
    std::string FldDescrizioneCausaleMagazzino() { return testoCampo(26); }
    void ImpostaFldDescrizioneCausaleMagazzino(const std::string& v) { scriviTesto(26, v); }
    std::string FldDescrizioneCausaleCentriCostoRicavi() { return testoCampo(27); }
    void ImpostaFldDescrizioneCausaleCentriCostoRicavi(const std::string& v) { scriviTesto(27, v); }
    int32_t FldCausaleContatenataImpresa() { return numero(29); }
    void ImpostaFldCausaleContatenataImpresa(int32_t v) { scriviNumero(29, v); }
    int32_t FldCausaleContatenataProfessionista() { return numero(30); }
    void ImpostaFldCausaleContatenataProfessionista(int32_t v) { scriviNumero(30, v); }
    std::string FldDescrizioneCausaleContatenataImpresa() { return testoCampo(31); }
    void ImpostaFldDescrizioneCausaleContatenataImpresa(const std::string& v) {
        scriviTesto(31, v);
    }
    std::string FldDescrizioneCausaleContatenataProfessionista() { return testoCampo(32); }
    void ImpostaFldDescrizioneCausaleContatenataProfessionista(const std::string& v) {
        scriviTesto(32, v);
    }
    bool FldDisapplicazioneRegimeIVACassa() { return flag(33, FLAG_SN); }
    void ImpostaFldDisapplicazioneRegimeIVACassa(bool v) { scriviFlag(33, FLAG_SN, v); }
    bool FldAutofattura() { return flag(34, FLAG_SN); }
    void ImpostaFldAutofattura(bool v) { scriviFlag(34, FLAG_SN, v); }
    std::string FldVersione() { return testoCampo(35); }
    void ImpostaFldVersione(const std::string& v) { scriviTesto(35, v); }
    bool FldPersonalizzata() { return flag(36, FLAG_X); }
    void ImpostaFldPersonalizzata(bool v) { scriviFlag(36, FLAG_X, v); }
    bool FldSplitPayment() { return flag(37, FLAG_SN); }
    void ImpostaFldSplitPayment(bool v) { scriviFlag(37, FLAG_SN, v); }
    bool FldFatturaSospesaSplitPayment() { return flag(38, FLAG_SN); }
    void ImpostaFldFatturaSospesaSplitPayment(bool v) { scriviFlag(38, FLAG_SN, v); }
    bool FldPagamentoFatturaSospesaSplitPayment() { return flag(39, FLAG_SN); }
    void ImpostaFldPagamentoFatturaSospesaSplitPayment(bool v) { scriviFlag(39, FLAG_SN, v); }
    bool FldIVAMOSS() { return flag(40, FLAG_SN); }
    void ImpostaFldIVAMOSS(bool v) { scriviFlag(40, FLAG_SN, v); }
    bool FldAttivitaCommercialeSplitPayment() { return flag(41, FLAG_SN); }
    void ImpostaFldAttivitaCommercialeSplitPayment(bool v) { scriviFlag(41, FLAG_SN, v); }
    bool FldFlagCausaleBeniUsati() { return flag(42, FLAG_X); }
    void ImpostaFldFlagCausaleBeniUsati(bool v) { scriviFlag(42, FLAG_X, v); }
    bool FldFlagCausaleBeniStrumentali() { return flag(43, FLAG_X); }
    void ImpostaFldFlagCausaleBeniStrumentali(bool v) { scriviFlag(43, FLAG_X, v); }
    bool FldFlagCausaleAgenzieDiViaggio() { return flag(44, FLAG_X); }
    void ImpostaFldFlagCausaleAgenzieDiViaggio(bool v) { scriviFlag(44, FLAG_X, v); }
    bool FldFlagCausaleMagazzino() { return flag(45, FLAG_X); }
    void ImpostaFldFlagCausaleMagazzino(bool v) { scriviFlag(45, FLAG_X, v); }
    bool FldFlagCausaleCentriCostoRicavi() { return flag(46, FLAG_X); }
    void ImpostaFldFlagCausaleCentriCostoRicavi(bool v) { scriviFlag(46, FLAG_X, v); }
    bool FldAppoggioInBanca() { return flag(47, FLAG_S_VUOTO); }
    void ImpostaFldAppoggioInBanca(bool v) { scriviFlag(47, FLAG_S_VUOTO, v); }
    bool FldInsoluto() { return flag(48, FLAG_S_VUOTO); }
    void ImpostaFldInsoluto(bool v) { scriviFlag(48, FLAG_S_VUOTO, v); }
    bool FldIVAIOSS() { return flag(49, FLAG_SN); }
    void ImpostaFldIVAIOSS(bool v) { scriviFlag(49, FLAG_SN, v); }

    // Has the causal selector of the management in use examine the record's causal: under locked
    // management with the locked typology, else the common tables' selector with the ordinary one.
    // A causal that passes replaces the record with the selector's; each message of the selector
    // becomes one of kind 2 on "CACOD". 1 when a message of kind 2 was posted, else 0.
    int ControllaCausale(bool bSilente = false);
    // The steps whose bits are set (0: all), in this order: 1 travel-agency, 2 cost and revenue
    // centre, 4 capital-goods, 8 and 16 the chained causals for businesses and professionals (from
    // the locked causals, whatever this object's management), 32 used-goods, 64 warehouse causal:
    // each empties its description and fills it from the linked causal's area. The bits of the
    // steps that filled one are added to `completati`. 0 when one filled, 1 none, -1 failure
    // (the later steps then do not run).
    int DatiCompleti(int32_t daCompletare, int32_t* completati = nullptr);

    // The causal of that code into the record: 0 read, 1 none, -1 failure.
    int ReadCausale(int32_t causale, bool bloccato = false, bool riposiziona = false);
    // One above the highest code, never below the first user code: -2 past 9999, -1 failure, 1
    // when nothing could be told. Gaps are not reused; the record keeps the last causal.
    int32_t GetNextCodiceUtente();
    // Gathers, over every company of the accounting side, the causals each keeps among its
    // preferred ones, by company and by causal (each entry's values ascending, each once).
    // 1 the run ended, -1 failure (the collections keep what was gathered).
    int LoadCausaliMovimentate();
    // The collections of the last run; null before the first.
    const std::shared_ptr<Movimentati>& CollAziendeMovimentate() const { return aziende_; }
    const std::shared_ptr<Movimentati>& CollCausaliMovimentate() const { return causaliAziende_; }
    // Brings a company's presets in line with its new selection of chart-of-accounts schemes:
    // unless `preservaSelezionePrecedente`, the previous selection is reset (every preset-causal
    // record whose causal is below 1000, the selected schemes' too); the causals below 1000 that no
    // selected scheme names are recorded as left out (with selected schemes already, those the
    // schemes name are taken back instead), each selected scheme is recorded, and the company's
    // preferred causals are never left out. The causals the schemes name are gathered once for the
    // object's life. 0 some scheme's rows were read, 1 none, -1 failure.
    int AggiornaVisualizzazioneSchemi(int32_t codiceAzienda, const std::vector<int32_t>& schemi,
                                      bool preservaSelezionePrecedente = false);
    // Puts the buffer (which also becomes the record's) into the items as a causal of that code,
    // after the items of lower or equal code and before the first of a higher one. Null on
    // failure.
    std::shared_ptr<ItemRecord> InsertSort(int32_t codice, const std::string& buffer);
    // The description with which the company, or else its model, customises the causal for the
    // activity; each argument left at 0 takes the object's activity, the record's code, the
    // object's reference company and company. With `sincronizza` the description found replaces
    // the record's. Empty when there is none (nothing is read without an activity, or without
    // both a company and a model).
    std::string GetDescrizionePersonalizzata(int32_t tipoAttivita = 0, int32_t codiceCausale = 0,
                                             int32_t codiceModello = 0, int32_t codiceAzienda = 0,
                                             bool sincronizza = true, bool bloccato = false,
                                             bool riposiziona = false);
    // The regime labels: the first of the regime's flags that is true names it, empty when none.
    std::string GetDescrizioneIVAPerCassa(bool abbreviata = false, bool maiuscolo = false);
    std::string GetDescrizioneIVASospeso(bool abbreviata = false, bool maiuscolo = false);
    std::string GetDescrizioneSplitPayment(bool abbreviata = false, bool maiuscolo = false);

    // The descriptions of a coded value; 0 describes the value the record holds. The movement
    // type's register is accepted and has no effect.
    std::string FldTipoRegistroIVADescrizione(int32_t valore = 0, bool abbreviata = false,
                                              bool maiuscolo = false);
    std::string FldTipoRegistroCorrispettiviDescrizione(int32_t valore = 0, bool abbreviata = false,
                                                        bool maiuscolo = false);
    std::string FldTipoMovimentoDescrizione(int32_t valore = 0, int32_t tipoRegistro = 0,
                                            bool abbreviata = false, bool maiuscolo = false);
    std::string FldPagamentoGestioneScadenzeDescrizione(int32_t valore = 0, bool abbreviata = false,
                                                        bool maiuscolo = false);
    // The converters of the code tables; none touches the record.
    static int32_t GetEnumTipoRegistroIvaCauFromValue(const std::string& codice);
    static int32_t GetEnumTipoRegistroCorrispettiviCauFromValue(const std::string& codice);
    static std::string GetValueTipoRegistroIvaCauFromEnum(int32_t valore);
    static std::string GetValueTipoRegistroCorrispettiviCauFromEnum(int32_t valore);
    static std::string GetValueTipoMovimentoCauFromEnum(int32_t valore);
    static std::string GetValueTipoPagScadCauFromEnum(int32_t valore);

  protected:
    void chiudiAusiliari() override;
    void altraCorsa(const std::string& testo) override;
    int idArchivio() const override;
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    std::string chiaveItemCaricamento() override { return GetItemKey(); }
    // The progress texts of the loads, as the accounting programs have always shown them.
    std::string titoloCaricamento() const override { return "Caricamento Xxxxxxxx"; }
    std::string testoLettura() const override { return "Lettura Xxxxxxxx"; }
    std::string titoloElementi() const override { return "Caricamento Xxxxxxx "; }
    std::string testoElementi() const override { return "Load Xxxxxxx "; }
    std::string testoRecordAvanzamento() override { return std::to_string(FldCodice()); }

  private:
    // The environment's identifier of the locked causals' archive.
    static constexpr int ID_CAUSALI_BLINDATE = 7;
    // How a flag is stored: its true character and its false form.
    struct FormaFlag {
        const char* vero;
        const char* falso;
    };
    static constexpr FormaFlag FLAG_SN{"S", "N"};
    static constexpr FormaFlag FLAG_BLINDATA{"B", " "};
    static constexpr FormaFlag FLAG_X{"X", ""};
    static constexpr FormaFlag FLAG_S_VUOTO{"S", ""};

    int32_t numero(int indice);
    void scriviNumero(int indice, int32_t v);
    std::string testoCampo(int indice);
    void scriviTesto(int indice, const std::string& v);
    bool flag(int indice, FormaFlag forma);
    void scriviFlag(int indice, FormaFlag forma, bool v);
    // The stored code of a coded field, without trailing blanks.
    std::string codice(int indice);

    int VistaExt(int tipoVista, bool syncBuffer, std::string* bufferScelto);
    // The common tables' selector, set up with this object's settings; raises when its library
    // is not installed.
    std::unique_ptr<SelettoreCausaleComune> selettoreComune();

    // One step of `DatiCompleti`: -1, 0 or 1.
    int completaDescrizione(int indiceLettore, std::string_view progId, int32_t codice,
                            int campoDescrizione, std::string_view testoMembro);
    int completaCatenate(int32_t codice, int campoDescrizione);

    // The reading objects, made on first use: travel, cost centres, capital goods, used goods,
    // warehouse.
    std::array<std::unique_ptr<LettoreCausaleCollegata>, 5> lettori_;
    std::unique_ptr<cUniBusCAUSAB> catenate_;
    std::unique_ptr<cUniBusPERSCAUB> personalizzazioni_;

    // The causals used by the companies.
    class AscoltatorePreset;
    int fnElaboraCausali();
    int fnElaboraPreferiti(int32_t azienda);
    void m_oLinkObjCntPre_OnLoad(const std::string& idLoad, int& azione);
    std::unique_ptr<ArchivioMovimentiIva> anagraficheAziende_;
    std::unique_ptr<ArchivioPresetAzienda> preset_;
    std::unique_ptr<AscoltatorePreset> ascoltatorePreset_;
    int fnAggiornaSchemi();
    // The companion objects, made on first use.
    void preparaPreset();
    void preparaSchemi();
    // Runs the work through the object's own progress object when it is shown, else at once; a
    // negative result is reported under the member's text.
    int corsa(const char* testoCorsa, int (cUniBusCAUSAB::*lavoro)(), std::string_view testoMembro);
    void m_oLinkObjPdcSch_OnLoad(const std::string& idLoad, int& azione);
    std::unique_ptr<ArchivioSchemiPianoConti> schemi_;
    std::unique_ptr<AscoltatorePreset> ascoltatoreSchemi_;
    std::optional<std::set<int32_t>> causaliSchemi_;
    struct ArgomentiSchemi {
        std::vector<int32_t> schemi;
        bool preserva = false;
    } argomentiSchemi_;
    std::shared_ptr<Movimentati> aziende_;
    std::shared_ptr<Movimentati> causaliAziende_;
    bool erroreOnLoad_ = false;
    bool gestioneBlindata_ = true;
    bool inibisciFiltriSuAziende_ = false;
    std::string tipoAziendaRiferimento_;
    int32_t codiceAziendaRif_ = 0;
    int32_t tipoAttivita_ = 0;
    int32_t tipologiaCausale_ = 0;
    int32_t tipologiaCausaleBlindata_ = 0;
    bool codiceObbligatorio_ = false;
};

}  // namespace kal::archivi
