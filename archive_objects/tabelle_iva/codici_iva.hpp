#pragma once
// The VAT codes (`cUniBusCIVA`), archive "Civa" shared by every company: rate, non-deductible
// share, category, kind, operation kind and nature, the companion codes, the export codes, the
// ISO country with the optional OSS/IOSS regime, the print and exclusion flags. Besides the
// archive members it proposes the next free code, describes a code, a flat-rate code and an
// export code, classifies a code (reverse charge, intra-EU purchases and sales, its nature),
// validates a code before it is written, completes the fields that depend on a changed item and
// checks a rate or nature read from the daily-receipts file against the code chosen for it.
//
// The checks and completions read other codes through companion objects made on first use and
// kept: a second `cUniBusCIVA`, the flat-rate table, the ISO country table, the export code
// table and the VAT codes' annual data. Codes 1000 and above are the suite's locked codes: they
// are saved locked and never proposed.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "archive_objects/base/archivio_base.hpp"
#include "archive_objects/base/oggetti_esterni.hpp"
#include "platform/core/decimale.hpp"

namespace kal::archivi {

class cCntBusTABFORF;
class cUniBusCIVAAN;

// The data items of a VAT code the checks and completions act on, compared for equality: 0 and 1
// select every item.
enum enDatiCiva : int32_t {
    DatiCivaTutti0 = 0,
    DatiCivaTutti = 1,
    DatiCivaCodice = 2,
    DatiCivaCategoria = 5,
    DatiCivaDismesso = 8,
    DatiCivaAliquota = 9,
    DatiCivaCodiceDetraibile = 11,
    DatiCivaTipologiaOperazioni = 12,
    DatiCivaDichiarazioneAnnuale = 14,
    DatiCivaCodiceScorporo = 15,
    DatiCivaCodiceForfetizzazione = 16,
    DatiCivaCodiceVentilazione = 17,
    DatiCivaCodiceAgricoltura = 18,
    DatiCivaEdifact = 19,
    DatiCivaEsportazioneXML = 20,
    DatiCivaEsportazionePEPPOL = 21,
    DatiCivaCodiceIso = 24,
    DatiCivaRegimeOpzionale = 25,
    DatiCivaDichiarazioneAnnualeAnno = 26,
};

// How a VAT code is treated: 1 no rate, 2 a rate fully deductible, 4 a rate with a non-deductible
// share.
enum enElabIvaTipo : int32_t {
    ElabIvaSenzaAliquota = 1,
    ElabIvaDetraibile = 2,
    ElabIvaIndetraibile = 4
};

class cUniBusCIVA : public IUniBusArchivio {
  public:
    cUniBusCIVA();
    ~cUniBusCIVA() override;

    // --- The record's fields ---
    int32_t FldCodice() { return intero("CIVTALI"); }
    void ImpostaFldCodice(int32_t v) { scrivi("CIVTALI", v); }
    std::string FldDescrizione() { return testoDi("CIVDESC"); }
    void ImpostaFldDescrizione(const std::string& v) { scrivi("CIVDESC", testo(v)); }
    // The category as a bit value (1 .. 8192; 0 when the stored number is out of range).
    int32_t FldCategoria();
    void ImpostaFldCategoria(int32_t categoria);
    // The kind: 1 not carried to the VAT closing and return, 2 carried, 0 out of range.
    int32_t FldTipoIVA();
    void ImpostaFldTipoIVA(int32_t tipo);
    bool FldStampaSuiRegistriIVA() { return flagSN("CIVRIPRE"); }
    void ImpostaFldStampaSuiRegistriIVA(bool v) { scriviSN("CIVRIPRE", v); }
    std::string FldDichiarazioneAnnualeIva() { return testoDi("CIVDIAN"); }
    void ImpostaFldDichiarazioneAnnualeIva(const std::string& v) { scrivi("CIVDIAN", testo(v)); }
    std::string FldDescrizioneRegistroIva() { return testoDi("CIDESIVA"); }
    void ImpostaFldDescrizioneRegistroIva(const std::string& v) { scrivi("CIDESIVA", testo(v)); }
    core::Dec FldAliquotaIva() { return importo("CIALIVA"); }
    void ImpostaFldAliquotaIva(core::Dec v) { scrivi("CIALIVA", v); }
    core::Dec FldPercentualeIndetraibilita() { return importo("CIINDETR"); }
    void ImpostaFldPercentualeIndetraibilita(core::Dec v) { scrivi("CIINDETR", v); }
    int32_t FldCodiceIvaDetraibile() { return intero("CIDETRAI"); }
    void ImpostaFldCodiceIvaDetraibile(int32_t v) { scrivi("CIDETRAI", v); }
    int32_t FldCodiceIvaVentilazione() { return intero("CIVENTIL"); }
    void ImpostaFldCodiceIvaVentilazione(int32_t v) { scrivi("CIVENTIL", v); }
    int32_t FldCodiceIvaCompensazioneAgricoltura() { return intero("CIVCOMPAGR"); }
    void ImpostaFldCodiceIvaCompensazioneAgricoltura(int32_t v) { scrivi("CIVCOMPAGR", v); }
    // The operation kind (1 not subject .. 128 excluded under article 15); the stored 0 reads as
    // taxable (64) while the code has a rate.
    int32_t FldTipologiaOperazioni();
    void ImpostaFldTipologiaOperazioni(int32_t tipologia);
    int32_t FldCodiceIvaScorporo() { return intero("CIVSCORPORO"); }
    void ImpostaFldCodiceIvaScorporo(int32_t v) { scrivi("CIVSCORPORO", v); }
    bool FldEscludiDalCalcoloRitenuta() { return flagSN("CINORITENUTA"); }
    void ImpostaFldEscludiDalCalcoloRitenuta(bool v) { scriviSN("CINORITENUTA", v); }
    bool FldEscludiElenchiClifor() { return flagSN("CIVESCLCF"); }
    void ImpostaFldEscludiElenchiClifor(bool v) { scriviSN("CIVESCLCF", v); }
    bool FldEscludiElenchiBlackList() { return flagSN("CIVESCLEBL"); }
    void ImpostaFldEscludiElenchiBlackList(bool v) { scriviSN("CIVESCLEBL", v); }
    bool FldEscludiComunicazioneTelematicaOperazioniIVA() { return flagSN("CIVESCLCTI"); }
    void ImpostaFldEscludiComunicazioneTelematicaOperazioniIVA(bool v) {
        scriviSN("CIVESCLCTI", v);
    }
    bool FldIVATeorica() { return flagSN("CIVIVATEORICA"); }
    void ImpostaFldIVATeorica(bool v) { scriviSN("CIVIVATEORICA", v); }
    int32_t FldCodiceIvaForfetizzazione() { return intero("CIVCODFORF"); }
    void ImpostaFldCodiceIvaForfetizzazione(int32_t v) { scrivi("CIVCODFORF", v); }
    std::string FldEsportazione() { return testoDi("CIEDIFACT"); }
    void ImpostaFldEsportazione(const std::string& v) { scrivi("CIEDIFACT", testo(v)); }
    std::string FldEsportazioneXML() { return testoDi("CIFTELEXML"); }
    void ImpostaFldEsportazioneXML(const std::string& v) { scrivi("CIFTELEXML", testo(v)); }
    std::string FldEsportazionePEPPOL() { return testoDi("CIPEPPOL"); }
    void ImpostaFldEsportazionePEPPOL(const std::string& v) { scrivi("CIPEPPOL", testo(v)); }
    bool FldDismesso() { return flagX("CIVOBSO"); }
    void ImpostaFldDismesso(bool v) { scriviX("CIVOBSO", v); }
    bool FldBlindato() { return flagX("CIVBLINDATO"); }
    void ImpostaFldBlindato(bool v) { scriviX("CIVBLINDATO", v); }
    bool FldPersonalizzaDescrizione() { return flagX("CIVPERSDESCR"); }
    void ImpostaFldPersonalizzaDescrizione(bool v) { scriviX("CIVPERSDESCR", v); }
    bool FldStampaDescrizioneSuRegistroIVA() { return flagX("CIVSTDESCREGIVA"); }
    void ImpostaFldStampaDescrizioneSuRegistroIVA(bool v) { scriviX("CIVSTDESCREGIVA", v); }
    bool FldPersonalizzaRitenuta() { return flagX("CIPERSRIT"); }
    void ImpostaFldPersonalizzaRitenuta(bool v) { scriviX("CIPERSRIT", v); }
    std::string FldVersioneEstesa() { return testoDi("CIVVERSIONE"); }
    void ImpostaFldVersioneEstesa(const std::string& v) { scrivi("CIVVERSIONE", testo(v)); }
    std::string FldCodiceIso() { return testoDi("CIVCODISO"); }
    void ImpostaFldCodiceIso(const std::string& v) { scrivi("CIVCODISO", testo(v)); }
    // The optional regime: 1 OSS, 2 IOSS, 0 none.
    int32_t FldTipoRegimeOpzionale();
    void ImpostaFldTipoRegimeOpzionale(int32_t regime);
    std::string FldRiferimentoNormativo() { return testoDi("CIVRIFNORM"); }
    void ImpostaFldRiferimentoNormativo(const std::string& v) { scrivi("CIVRIFNORM", testo(v)); }
    std::string FldDescrizioneCodiceIVADetraibile() { return testoDi("CIVDESCRDETRA"); }
    void ImpostaFldDescrizioneCodiceIVADetraibile(const std::string& v) {
        scrivi("CIVDESCRDETRA", testo(v));
    }
    std::string FldDescrizioneCodiceIVAVentilazione() { return testoDi("CIVDESCRVENT"); }
    void ImpostaFldDescrizioneCodiceIVAVentilazione(const std::string& v) {
        scrivi("CIVDESCRVENT", testo(v));
    }
    std::string FldDescrizioneCodiceIVAAgricoltura() { return testoDi("CIVDESCRAGR"); }
    void ImpostaFldDescrizioneCodiceIVAAgricoltura(const std::string& v) {
        scrivi("CIVDESCRAGR", testo(v));
    }
    std::string FldDescrizioneCodiceForfetizzazione() { return testoDi("CIVDESCRFORF"); }
    void ImpostaFldDescrizioneCodiceForfetizzazione(const std::string& v) {
        scrivi("CIVDESCRFORF", testo(v));
    }
    std::string FldDescrizioneCodiceIVAScorporo() { return testoDi("CIVDESCRSCORP"); }
    void ImpostaFldDescrizioneCodiceIVAScorporo(const std::string& v) {
        scrivi("CIVDESCRSCORP", testo(v));
    }
    std::string FldDescrizioneEdifact() { return testoDi("CIVDESCREDIFACT"); }
    void ImpostaFldDescrizioneEdifact(const std::string& v) { scrivi("CIVDESCREDIFACT", testo(v)); }
    std::string FldDescrizioneOrdNSO() { return testoDi("CIVDESCRORDNSO"); }
    void ImpostaFldDescrizioneOrdNSO(const std::string& v) { scrivi("CIVDESCRORDNSO", testo(v)); }
    std::string FldNaturaIVA() { return testoDi("CIVNATURAIVA"); }
    void ImpostaFldNaturaIVA(const std::string& v) { scrivi("CIVNATURAIVA", testo(v)); }
    bool FldPersSuRiferimentoNormativo() { return flagX("CIVDESSURIFNORM"); }
    void ImpostaFldPersSuRiferimentoNormativo(bool v) { scriviX("CIVDESSURIFNORM", v); }
    std::string FldDescrizioneCodiceISO() { return testoDi("CIVDESCRISO"); }
    void ImpostaFldDescrizioneCodiceISO(const std::string& v) { scrivi("CIVDESCRISO", testo(v)); }
    // A version number without a field: always 0, and writing it changes nothing.
    int32_t FldVersione() const { return 0; }
    void ImpostaFldVersione(int32_t) {}

    // Descriptions of a value, or of the record's when 0 is given.
    std::string FldCategoriaDescrizione(int32_t categoria = 0, bool abbreviata = false,
                                        bool maiuscole = false);
    std::string FldTipoIvaDescrizione(int32_t tipo = 0, bool abbreviata = false,
                                      bool maiuscole = false);
    // With 0, also tells `aliquotaIva` whether the record has a rate.
    std::string FldTipologiaOperazioniDescrizione(int32_t tipologia = 0,
                                                  bool* aliquotaIva = nullptr,
                                                  bool abbreviata = false, bool maiuscole = false);
    std::string FldTipoRegimeOpzionaleDescrizione(int32_t regime = 0, bool abbreviata = false,
                                                  bool maiuscole = false);

    // The record's codes and values as the converters give them.
    static int32_t GetEnumCategoriaCivaFromValue(int32_t v);
    static int32_t GetValueCategoriaCivaFromEnum(int32_t v);
    static int32_t GetEnumTipoIvaCivaFromValue(int32_t v);
    static int32_t GetValueTipoIvaCivaFromEnum(int32_t v);
    static int32_t GetEnumTipologiaOperazioniCivaFromValue(int32_t v, bool aliquotaIva);
    static int32_t GetValueTipologiaOperazioniIvaCivaFromEnum(int32_t v);
    static int32_t GetEnumTipoRegimeOpzionaleFromValue(const std::string& v);
    static std::string GetValueTipoRegimeOpzionaleFromEnum(int32_t v);

    // Whether the code being edited is a taxable one (it must have a rate) or one without rate
    // (it must have an XML nature code).
    bool CodiceIVAImponibile() const { return codiceImponibile_; }
    void ImpostaCodiceIVAImponibile(bool v) { codiceImponibile_ = v; }
    // The annual data companion: none until a check made it or a caller set one (kept as given).
    const std::shared_ptr<cUniBusCIVAAN>& DatiIvaAnno() const { return civaan_; }
    void ImpostaDatiIvaAnno(std::shared_ptr<cUniBusCIVAAN> dati) { civaan_ = std::move(dati); }
    // The range of VAT years of the codes in use; the last year is also the year of the annual
    // data the checks read (0: none).
    void ImpostaSelAnnoIvaDA(int32_t anno) { selAnnoDa_ = anno; }
    void ImpostaSelAnnoIvaA(int32_t anno) { selAnnoA_ = anno; }

    // --- Archive members ---
    // Keys: 0 code; 1 description.
    void SetKey0(int32_t codice, bool filtro = false);
    void SetKey1(const std::string& descrizione, bool filtro = false);
    int FilterKey0(int32_t codice);
    int FilterKey1(const std::string& descrizione);
    // "K|<code>" of the code given, else of the current record.
    std::string GetItemKey(int32_t codice = 0);
    // A code of 1000 or more is saved locked.
    int Save(int modo = 1) override;
    // Kind 0 the standard view "UniCivV1"; kind 1 the common tables library's VAT-code selector,
    // started on the code of `bufferScelto` (the record's when empty). 0 when a code was chosen
    // (its record in `bufferScelto`, and in the record with `syncBuffer`), else the view's answer
    // with nothing changed; -1 on failure.
    int Vista(int tipoVista, bool syncBuffer = true, std::string* bufferScelto = nullptr,
              const std::string& nomeVista = {}, const std::string& percorso = {}, int chiave = -1);

    // --- Look-ups ---
    // The highest code below 1000 plus 1: 1 on an empty range, -1 when the archive does not
    // open, -2 when 999 is taken.
    int32_t GetNextCodice();
    // Adds the buffer to the items in code order (before the first item of a higher code); null
    // when its key is already there.
    std::shared_ptr<ItemRecord> InsertSort(int32_t codice, const std::string& buffer);
    // The description (or the registers' description) of a code, through the companion; "" for
    // 0 or a missing code. `isErrno` takes the error number of a failed read.
    std::string GetDescrizioneCodiceIva(int32_t codice, bool descrizioneRegistroIva = false,
                                        int32_t* isErrno = nullptr);
    // The description of the latest year of a flat-rate code (the record's when 0); `isErrno`
    // 130 when the code does not exist.
    std::string GetDescrizioneCodiceForfetizzazione(int32_t codice = 0, int32_t* isErrno = nullptr);
    // The description of an export code of a kind ("I" EDIFACT, "C" XML nature code, "O" NSO
    // order code; the record's XML code when empty). Kind "C" also sets the record's nature.
    // `isErrno` takes the error number of a code not found (130, 131) or of a failure.
    std::string GetDescrizioneCodiceEDIFACT(const std::string& codice = {},
                                            const std::string& tipoRecord = "C",
                                            int32_t* isErrno = nullptr);
    // The code into the record: 0 found, 1 not found, negative failure.
    int ReadCodiceIVA(int32_t codice, bool bloccato = false, bool riposiziona = false);
    int32_t ElabIvaTipo();
    bool IsReverseCharge(int32_t anno = 0);
    bool IsAcquistiIntra(int32_t anno = 0);
    bool IsCessioniIntra(int32_t anno = 0);
    static std::string GetDescrizioneNatura(int32_t natura);
    static int32_t GetEnumNaturaFromValue(const std::string& codice);
    static std::string GetValueNaturaFromEnum(int32_t natura);
    // The nature a code's data give (read into the record first); 0 none.
    int32_t GetNaturaFromCodiceIVA(int32_t codice);

    // --- Validation ---
    // Operation 0 (a write): the mandatory fields, then, when none is missing, every consistency
    // check. 0 whatever the messages say; -1 when a look-up of the checks failed.
    int IsValid(int operazione = 0) override;
    // The consistency checks of one data item (0 and 1 every item): 0, or -1 when a look-up
    // failed.
    int ControllaDati(int32_t dati);
    // The rate or nature of the daily-receipts file against a code: 0 congruent (or a warning
    // only), 1 not (then `cancel` is set), -1 when the code cannot be read. With a log the message
    // goes to the log and the log is shown.
    int ControllaCongruenzaAliquotaNaturacodiceIVA(const std::string& aliqNatura, int32_t codiceIva,
                                                   LogMessaggi* log, bool& cancel);
    // Shows the messages (the object's own when none are given) in a message log; the log's
    // answer.
    bool VisualizzaMessaggi(const cMsgs* messaggi = nullptr, bool soloBloccanti = false,
                            bool soloTastoOK = false);

    // --- Completion after a change ---
    // The stored descriptions of the codes the item names (0 and 1 every item): 0, -1 failure.
    int DatiCompleti(int32_t dati);
    // Brings the fields that depend on the changed item into line: 0, -1 failure.
    int DopoVariazione(int32_t dati);

    // --- The VAT codes in use in the accounting and travel-agency modules ---
    using Movimentati = archivi::Movimentati;
    // Gathers, within the range of VAT years, the VAT codes that carry movements in each company
    // of the installed modules, by company and by code: 1 the run ended (also on the user's
    // stop), -1 failure.
    int LoadCodiciIvaMovimentati(const std::string& idLoad = {});
    // The collections of the last run; none before the first.
    const std::shared_ptr<Movimentati>& CollAziendeMovimentate() const { return aziendeIva_; }
    const std::shared_ptr<Movimentati>& CollCodiciIVAMovimentati() const { return codiciIva_; }
    const std::shared_ptr<Movimentati>& CollAziendeBeuMovimentate() const { return aziendeBeu_; }
    const std::shared_ptr<Movimentati>& CollCodiciIVABeuMovimentati() const { return codiciBeu_; }
    const std::shared_ptr<Movimentati>& CollAziendeAdvMovimentate() const { return aziendeAdv_; }
    const std::shared_ptr<Movimentati>& CollCodiciIVAAdvMovimentati() const { return codiciAdv_; }

  protected:
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    void scriviDefault() override;
    std::string chiaveItemCaricamento() override { return GetItemKey(); }
    std::string titoloCaricamento() const override { return "Caricamento Codici IVA"; }
    std::string testoLettura() const override { return "Lettura Codici IVA"; }
    std::string titoloElementi() const override { return "Caricamento Codici IVA "; }
    std::string testoElementi() const override { return "Load Codici IVA "; }
    std::string nomeVista(int tipoVista) const override;
    void chiudiAusiliari() override;
    void altraCorsa(const std::string& testo) override;

  private:
    // The companions, made on first use.
    enum class Istanza {
        Civa,
        TabForf,
        Edifact,
        ArcIso,
        CntBusIVA,
        CntBusAzie,
        AdvBusADVAZIE,
        AdvBusADVIVA,
        CntBusBEUMOV,
        CntBusFILIALI,
        CivaAn
    };
    void InitIstance(Istanza tipo);
    // A companion of this library: made when missing with this object's collector and progress,
    // told to keep its archives open while this object does.
    template <class Puntatore>
    void compagno(Puntatore& oggetto);

    int32_t intero(std::string_view nome) { return std::get<int32_t>(valore(nome)); }
    core::Dec importo(std::string_view nome) { return std::get<core::Dec>(valore(nome)); }
    std::string testoDi(std::string_view nome) { return std::get<std::string>(valore(nome)); }
    bool flagSN(std::string_view nome) { return testoDi(nome) == "S"; }
    void scriviSN(std::string_view nome, bool v) { scrivi(nome, testo(v ? "S" : "N")); }
    bool flagX(std::string_view nome) { return testoDi(nome) == "X"; }
    void scriviX(std::string_view nome, bool v) { scrivi(nome, testo(v ? "X" : "")); }

    int VistaExt(bool syncBuffer, std::string* bufferScelto);
    int fnLeggiCodiceIVA(int32_t codice);
    int fnLeggiCodiceIso(const std::string& codice);
    void sbCaricaCodiciCollegamentoIVA(int32_t anno);
    bool fnEsisteCodiceCollegamentoIVA(int32_t anno, const std::string& codice);
    int fnControllaCodiciCollegamentoIVA();
    bool ControllaCongruenza_RigoOperazione();
    int ControllaTipologiaOperazione();
    int fnReadCIVAAN(int32_t codice, int32_t anno);

    void sbImpostaTipologiaOperazioni();
    void sbImpostaFlagEscludiElenchiCF();
    void sbImpostaFlagEscludiCTI();
    void sbImpostaFlagCalcoloRitenuta();
    void sbImpostaFlagIvaTeorica();
    void derivazioni();
    // The ISO country's description from the ISO table (emptied first): the read's result.
    int completaCodiceIso();

    // The gathering of the codes in use.
    int fnElaboraCodiciIvaMovimentati();
    int fnApriArchiviElaborazione();
    int fnElaboraCivaBeuCnt();
    int fnElaboraCivaAdv();
    int fnElaboraDatiIVA(int32_t azienda);
    int fnElaboraMovimentiBEU(int32_t azienda);
    int fnLeggiMovBeu(int32_t regime);
    int fnElaboraDatiIVAAdv(int32_t azienda);
    // A load of movements over key 0 from `inizio` to `fine`: its result, -1 when a record failed.
    int caricaIntervallo(ArchivioMovimentiIva& movimenti, const std::vector<Valore>& inizio,
                         const std::vector<Valore>& fine, const char* idLoad);
    // The VAT movements of one company over the range of keys: the load's result, -1 when the
    // archive does not open or a record failed.
    int caricaMovimentiIva(Istanza tipo, ArchivioMovimentiIva* cUniBusCIVA::*oggetto,
                           int32_t azienda, const std::vector<Valore>& inizio,
                           const std::vector<Valore>& fine, const char* idLoad,
                           std::string_view testoRoutine);
    void sbChiudiArchivi();
    // Opens a movement object on the company: false when its archive stays closed.
    bool apriPerAzienda(ArchivioMovimentiIva* oggetto, int32_t azienda);
    // Files `valore` under `chiave`, the values ascending and each once.
    // The walk of the companies of one module (the company object and the work per company).
    int walkAziende(ArchivioMovimentiIva& aziende, const char* titolo, const char* idLoad,
                    bool contabilita);

    // The per-record notice of a movement load (0 accounting VAT, 1 used goods, 2 travel-agency
    // VAT): files the movement's VAT code under the company being walked.
    enum GenereMovimenti { MovimentiIva = 0, MovimentiBeu = 1, MovimentiAdv = 2 };
    void suMovimento(GenereMovimenti genere, const std::string& idLoad, int& azione);
    class AscoltatoreMovimenti : public AscoltatoreLink {
      public:
        AscoltatoreMovimenti(cUniBusCIVA& civa, GenereMovimenti genere)
            : civa_(civa), genere_(genere) {}
        void OnLoad(const std::string& idLoad, int& azione, std::string&) override {
            civa_.suMovimento(genere_, idLoad, azione);
        }

      private:
        cUniBusCIVA& civa_;
        GenereMovimenti genere_;
    };

    bool codiceImponibile_ = false;
    bool applicazioneElencata_ = false;
    int32_t selAnnoDa_ = 0;
    int32_t selAnnoA_ = 0;
    // The link codes of the annual VAT return of one tax year: each the code (6 characters) and
    // "|" before each return line linked to it.
    int32_t annoCodiciCollegamento_ = 0;
    std::vector<std::string> codiciCollegamento_;
    // The buffers of the codes read by the checks while archives are kept open, by code.
    std::map<int32_t, std::string> codiciIvaLetti_;

    bool moduloCnt_ = false;
    bool moduloAdv_ = false;
    bool erroreOnLoad_ = false;
    std::shared_ptr<Movimentati> aziendeIva_, codiciIva_, aziendeBeu_, codiciBeu_, aziendeAdv_,
        codiciAdv_;
    AscoltatoreMovimenti ascoltaIva_{*this, MovimentiIva};
    AscoltatoreMovimenti ascoltaBeu_{*this, MovimentiBeu};
    AscoltatoreMovimenti ascoltaAdv_{*this, MovimentiAdv};
    // The movement and company objects (owned in `esterni_`, reached through these).
    ArchivioMovimentiIva* cntBusIVA_ = nullptr;
    ArchivioMovimentiIva* cntBusAzie_ = nullptr;
    ArchivioMovimentiIva* advAzie_ = nullptr;
    ArchivioMovimentiIva* advIVA_ = nullptr;
    ArchivioMovimentiIva* beuMov_ = nullptr;
    ArchivioMovimentiIva* filiali_ = nullptr;
    std::vector<std::unique_ptr<ArchivioMovimentiIva>> esterni_;

    std::unique_ptr<cUniBusCIVA> civa_;
    std::unique_ptr<cCntBusTABFORF> tabForf_;
    std::shared_ptr<cUniBusCIVAAN> civaan_;
    std::unique_ptr<TabellaPaesi> arcIso_;
    bool edifactProvato_ = false;
    std::unique_ptr<toolbox::AISRecord> recordEdifact_;
    std::unique_ptr<toolbox::AISArchivio> archivioEdifact_;
};

}  // namespace kal::archivi
