#pragma once
// The receivable and payable deadlines of one company (`cUniBusSCAD`), archive
// "Cont/<company>/scad": each deadline with its subject and ledger account, its document and
// journal entries, its effect and remittance list, its banks, agents and amounts. Besides the
// archive members it positions on sixteen keys, narrows a load by a list of conditions on other
// fields, reads the first or the last deadline and gives the texts of its coded fields.

#include <cstdint>
#include <string>
#include <vector>

#include "archive_objects/base/archivio_base.hpp"
#include "platform/core/decimale.hpp"

namespace kal::archivi {

// The kinds of condition of a load's list: 1 side, 2 due date, 3 company bank, 4 zone, 5 the
// subject (type, side, ledger group and account within the bounds of kinds 13 and 14, code), 6
// document date (not for other subjects, "P"), 7 payment types, 8 natures, 9 positions (lists of
// codes), 10 payment date, 11 invoicing type, 12 invoice number, 13 ledger groups, 14 ledger
// accounts, 15 agent, 16 journal activity, 17 journal branch, 18 states by account (a list).
enum enTipoFiltroScadenza : int32_t {
    FiltroNessuno = 0,
    FiltroAttivaPassiva = 1,
    FiltroDataScadenza = 2,
    FiltroBancaAzienda = 3,
    FiltroZona = 4,
    FiltroSoggetto = 5,
    FiltroDataDocumento = 6,
    FiltroTipiPagamento = 7,
    FiltroNature = 8,
    FiltroPosizioni = 9,
    FiltroDataPagamento = 10,
    FiltroTipoFattura = 11,
    FiltroNumeroFattura = 12,
    FiltroGruppi = 13,
    FiltroConti = 14,
    FiltroAgente = 15,
    FiltroAttivita = 16,
    FiltroFiliale = 17,
    FiltroStatiPerConto = 18,
};

// The coded fields whose texts `GetDecodificaCombo` gives: 0 position, 1 payment type, 2 side,
// 3 nature.
enum enCampoDecodificaScadenza : int32_t {
    DecodificaPosizione = 0,
    DecodificaTipoPagamento = 1,
    DecodificaAttivaPassiva = 2,
    DecodificaNatura = 3,
};

class cUniBusSCAD : public IUniBusArchivio {
  public:
    cUniBusSCAD();

    // "<data root>/Cont/<company in five digits>/scad"; the template "<data root>/Cont/Idx/scad".
    std::string GetPathArchivio(bool idx = false) override;
    // 0 for every operation, with no checks of its own.
    int IsValid(int operazione = 0) override;

    // --- Fields (dates are day numbers) ---
    int32_t FldProgressivo() { return intero("SCNUMRE"); }
    void ImpostaFldProgressivo(int32_t v) { scrivi("SCNUMRE", v); }
    // 1 receivable ("A"), 2 payable ("P"), 0 anything else.
    int32_t FldScadenzaAttivaPassiva();
    void ImpostaFldScadenzaAttivaPassiva(int32_t v);
    std::string FldTipoSoggetto() { return testoDi("SCTCLI"); }
    void ImpostaFldTipoSoggetto(const std::string& v) { scrivi("SCTCLI", testo(v)); }
    int32_t FldSoggettoGruppo() { return intero("SCGRCONTO"); }
    void ImpostaFldSoggettoGruppo(int32_t v) { scrivi("SCGRCONTO", v); }
    int32_t FldSoggettoConto() { return intero("SCCOCONTO"); }
    void ImpostaFldSoggettoConto(int32_t v) { scrivi("SCCOCONTO", v); }
    int32_t FldSoggettoCodice() { return intero("SCSTCONTO"); }
    void ImpostaFldSoggettoCodice(int32_t v) { scrivi("SCSTCONTO", v); }
    int32_t FldDataScadenza() { return intero("SCDTSCAD"); }
    void ImpostaFldDataScadenza(int32_t v) { scrivi("SCDTSCAD", v); }
    // The position: "I" 1 unpaid, "P" 2 paid, "A" 4 open, "B" 8 at the bank, "C" 16 closed,
    // "X" 32 reversed.
    int32_t FldPosizione();
    void ImpostaFldPosizione(int32_t v);
    std::string FldNumeroDocumento() { return testoDi("SCNUMDOC"); }
    void ImpostaFldNumeroDocumento(const std::string& v) { scrivi("SCNUMDOC", testo(v)); }
    int32_t FldDataDocumento() { return intero("SCDTDOC"); }
    void ImpostaFldDataDocumento(int32_t v) { scrivi("SCDTDOC", v); }
    std::string FldAttivitaPrimanota() { return testoDi("SCATT"); }
    void ImpostaFldAttivitaPrimanota(const std::string& v) { scrivi("SCATT", testo(v)); }
    int32_t FldFilialePrimaNota() { return intero("SCFIL"); }
    void ImpostaFldFilialePrimaNota(int32_t v) { scrivi("SCFIL", v); }
    int32_t FldDataDecorrenzaEffettiva() { return intero("SCDATADECOREFF"); }
    void ImpostaFldDataDecorrenzaEffettiva(int32_t v) { scrivi("SCDATADECOREFF", v); }
    // The payment type as stored (1 direct remittance .. 7 other 2), not converted.
    int32_t FldTipoScadenza() { return intero("SCTIPSCA"); }
    void ImpostaFldTipoScadenza(int32_t v) { scrivi("SCTIPSCA", v); }
    int32_t FldAnnoDocumento() { return intero("SCANDO"); }
    void ImpostaFldAnnoDocumento(int32_t v) { scrivi("SCANDO", v); }
    // The amounts in euro as decimal texts ("1234.50").
    std::string FldImportoScadenza() { return importoTesto("SCIMPSCA_E"); }
    void ImpostaFldImportoScadenza(const std::string& v) { scriviImporto("SCIMPSCA_E", v); }
    int32_t FldCodiceBancaAzienda() { return intero("SCBANAZI"); }
    void ImpostaFldCodiceBancaAzienda(int32_t v) { scrivi("SCBANAZI", v); }
    int32_t FldCodiceBancaSoggetto() { return intero("SCBANCLI"); }
    void ImpostaFldCodiceBancaSoggetto(int32_t v) { scrivi("SCBANCLI", v); }
    int32_t FldAnnoRegistrazione() { return intero("SCANNCON"); }
    void ImpostaFldAnnoRegistrazione(int32_t v) { scrivi("SCANNCON", v); }
    int32_t FldNumeroRegistrazione() { return intero("SCNRECON"); }
    void ImpostaFldNumeroRegistrazione(int32_t v) { scrivi("SCNRECON", v); }
    int32_t FldAnnoRegistrazione_Eff() { return intero("SCANPNEF"); }
    void ImpostaFldAnnoRegistrazione_Eff(int32_t v) { scrivi("SCANPNEF", v); }
    int32_t FldNumeroRegistrazione_Eff() { return intero("SCNUONEFF"); }
    void ImpostaFldNumeroRegistrazione_Eff(int32_t v) { scrivi("SCNUONEFF", v); }
    int32_t FldAnnoRegistrazione_Pag() { return intero("SCANNPAG"); }
    void ImpostaFldAnnoRegistrazione_Pag(int32_t v) { scrivi("SCANNPAG", v); }
    int32_t FldNumeroRegistrazione_Pag() { return intero("SCNUMPAG"); }
    void ImpostaFldNumeroRegistrazione_Pag(int32_t v) { scrivi("SCNUMPAG", v); }
    int32_t FldAnnoScadenzaEffetto() { return intero("SCEFFANN"); }
    void ImpostaFldAnnoScadenzaEffetto(int32_t v) { scrivi("SCEFFANN", v); }
    int32_t FldNumeroEffetto() { return intero("SCEFFNUM"); }
    void ImpostaFldNumeroEffetto(int32_t v) { scrivi("SCEFFNUM", v); }
    int32_t FldDataPagamento() { return intero("SCDTPAG"); }
    void ImpostaFldDataPagamento(int32_t v) { scrivi("SCDTPAG", v); }
    int32_t FldAgenteCodice() { return intero("SCAGG"); }
    void ImpostaFldAgenteCodice(int32_t v) { scrivi("SCAGG", v); }
    int32_t FldTitolareCodice() { return intero("SCAGENTETIT"); }
    void ImpostaFldTitolareCodice(int32_t v) { scrivi("SCAGENTETIT", v); }
    std::string FldImportoPagamento() { return importoTesto("SCIMPPAG_E"); }
    void ImpostaFldImportoPagamento(const std::string& v) { scriviImporto("SCIMPPAG_E", v); }
    std::string FldStatoScadenzaPerConto() { return testoDi("SCSTATOPERCONTO"); }
    void ImpostaFldStatoScadenzaPerConto(const std::string& v) {
        scrivi("SCSTATOPERCONTO", testo(v));
    }
    core::Dec FldTotaleDocumento() { return std::get<core::Dec>(valore("SCTOTDOCRIF")); }
    void ImpostaFldTotaleDocumento(core::Dec v) { scrivi("SCTOTDOCRIF", v); }
    int32_t FldNumeroRataEffetto() { return intero("SCEFFNRATA"); }
    void ImpostaFldNumeroRataEffetto(int32_t v) { scrivi("SCEFFNRATA", v); }
    int32_t FldDataEffetto() { return intero("SCEFFDT"); }
    void ImpostaFldDataEffetto(int32_t v) { scrivi("SCEFFDT", v); }
    bool FldEffettoStampato() { return testoDi("SCEFFSTA") == "S"; }
    void ImpostaFldEffettoStampato(bool v) { scrivi("SCEFFSTA", testo(v ? "S" : "N")); }
    int32_t FldDistintaNumero() { return intero("SCNUMDIS"); }
    void ImpostaFldDistintaNumero(int32_t v) { scrivi("SCNUMDIS", v); }
    int32_t FldDistintaData() { return intero("SCDTDIST"); }
    void ImpostaFldDistintaData(int32_t v) { scrivi("SCDTDIST", v); }
    std::string FldNote() { return testoDi("SCNOTE"); }
    void ImpostaFldNote(const std::string& v) { scrivi("SCNOTE", testo(v)); }
    bool FldEffettoRaggruppato() { return testoDi("SCEFFRAGGR") == "S"; }
    void ImpostaFldEffettoRaggruppato(bool v) { scrivi("SCEFFRAGGR", testo(v ? "S" : "N")); }

    // The stored payment-type number (1..7) and the payment type's value (1 .. 64).
    static int32_t GetEnumTipoPagamentoFromValue(int32_t numero);
    static int32_t GetValueTipoPagamentoFromEnum(int32_t tipo);

    // --- Keys: with `filtro` the upper bounds of a load, else the key or the lower end ---
    void SetKey0(int32_t progressivo, bool filtro = false);
    void SetKey1(const std::string& soggettoCFP, int32_t sottoconto, const std::string& attivita,
                 int32_t filiale, int32_t annoDocumento, const std::string& numeroDocumento,
                 int32_t dataScadenza, int32_t progressivo, bool filtro = false);
    void SetKey2(int32_t dataScadenza, const std::string& attivaPassiva, int32_t progressivo,
                 bool filtro = false);
    void SetKey3(const std::string& soggettoCFP, int32_t gruppo, int32_t conto, int32_t sottoconto,
                 int32_t dataScadenza, int32_t progressivo, bool filtro = false);
    void SetKey4(int32_t annoRegistrazione, int32_t numeroRegistrazione, int32_t dataScadenza,
                 int32_t progressivo, bool filtro = false);
    void SetKey5(int32_t annoRegistrazionePag, int32_t numeroRegistrazionePag, int32_t dataScadenza,
                 int32_t progressivo, bool filtro = false);
    void SetKey6(const std::string& fatAttivita, int32_t fatFiliale, int32_t fatNumerazione,
                 int32_t dataDocumento, const std::string& numeroDocumento,
                 const std::string& fatTipoDocumento, int32_t progressivo, bool filtro = false);
    void SetKey7(const std::string& attivaPassiva, int32_t annoEffetto, int32_t tipoScadenza,
                 int32_t numeroEffetto, int32_t progressivo, bool filtro = false);
    void SetKey8(int32_t dataDocumento, const std::string& fatAttivita, int32_t fatFiliale,
                 int32_t fatNumerazione, const std::string& numeroDocumento, int32_t progressivo,
                 bool filtro = false);
    void SetKey9(int32_t annoRegistrazioneEff, int32_t numeroRegistrazioneEff, int32_t dataScadenza,
                 int32_t progressivo, bool filtro = false);
    void SetKey10(const std::string& soggettoCFP, int32_t sottoconto,
                  const std::string& statoPagamento, int32_t dataScadenza, bool filtro = false);
    void SetKey11(const std::string& rinnovoTipo, int32_t rinnovoScadenza, int32_t dataScadenza,
                  int32_t progressivo, bool filtro = false);
    void SetKey12(const std::string& compensazioneTipo, int32_t compensazioneScadenza,
                  int32_t dataScadenza, int32_t progressivo, bool filtro = false);
    void SetKey13(const std::string& soggettoCFP, const std::string& attivita, int32_t filiale,
                  int32_t dataDocumento, const std::string& numeroDocumento, int32_t dataScadenza,
                  int32_t progressivo, bool filtro = false);
    void SetKey14(const std::string& fatTipoDocumento, const std::string& fatAttivita,
                  int32_t fatFiliale, int32_t fatNumerazione, int32_t dataDocumento,
                  int32_t numeroFattura, int32_t dataScadenza, bool filtro = false);
    void SetKey15(int32_t sottoconto, const std::string& fatAttivita, int32_t fatFiliale,
                  int32_t fatNumerazione, const std::string& fatTipoDocumento,
                  int32_t dataDocumento, int32_t numeroFattura, int32_t dataScadenza,
                  bool filtro = false);
    // Whether a field of the key in the record exceeds its bound (each field against its own):
    // 0 within, -1 beyond. The bounds in the order of the key's fields.
    int FilterKey0(int32_t progressivo);
    int FilterKey1(const std::string& soggettoCFP, int32_t sottoconto, const std::string& attivita,
                   int32_t filiale, int32_t annoDocumento, const std::string& numeroDocumento,
                   int32_t dataScadenza, int32_t progressivo);
    int FilterKey2(int32_t dataScadenza, const std::string& attivaPassiva, int32_t progressivo);
    int FilterKey3(const std::string& soggettoCFP, int32_t gruppo, int32_t conto,
                   int32_t sottoconto, int32_t dataScadenza, int32_t progressivo);
    int FilterKey4(int32_t annoRegistrazione, int32_t numeroRegistrazione, int32_t dataScadenza,
                   int32_t progressivo);
    int FilterKey5(int32_t annoRegistrazionePag, int32_t numeroRegistrazionePag,
                   int32_t dataScadenza, int32_t progressivo);
    int FilterKey6(const std::string& fatAttivita, int32_t fatFiliale, int32_t fatNumerazione,
                   int32_t dataDocumento, const std::string& numeroDocumento,
                   const std::string& fatTipoDocumento, int32_t progressivo);
    int FilterKey7(const std::string& attivaPassiva, int32_t annoEffetto, int32_t tipoScadenza,
                   int32_t numeroEffetto, int32_t progressivo);
    int FilterKey8(int32_t dataDocumento, const std::string& fatAttivita, int32_t fatFiliale,
                   int32_t fatNumerazione, const std::string& numeroDocumento, int32_t progressivo);
    int FilterKey9(int32_t annoRegistrazioneEff, int32_t numeroRegistrazioneEff,
                   int32_t dataScadenza, int32_t progressivo);
    int FilterKey10(const std::string& soggettoCFP, int32_t sottoconto,
                    const std::string& statoPagamento, int32_t dataScadenza);
    int FilterKey11(const std::string& rinnovoTipo, int32_t rinnovoScadenza, int32_t dataScadenza,
                    int32_t progressivo);
    int FilterKey12(const std::string& compensazioneTipo, int32_t compensazioneScadenza,
                    int32_t dataScadenza, int32_t progressivo);
    int FilterKey13(const std::string& soggettoCFP, const std::string& attivita, int32_t filiale,
                    int32_t dataDocumento, const std::string& numeroDocumento, int32_t dataScadenza,
                    int32_t progressivo);
    int FilterKey14(const std::string& fatTipoDocumento, const std::string& fatAttivita,
                    int32_t fatFiliale, int32_t fatNumerazione, int32_t dataDocumento,
                    int32_t numeroFattura, int32_t dataScadenza);
    int FilterKey15(int32_t sottoconto, const std::string& fatAttivita, int32_t fatFiliale,
                    int32_t fatNumerazione, const std::string& fatTipoDocumento,
                    int32_t dataDocumento, int32_t numeroFattura, int32_t dataScadenza);

    // --- The conditions of a load ---
    // The subject type ("C", "F", "P") and side ("A", "P") the subject conditions compare with.
    void ImpostaSelTipoSoggetto(const std::string& tipo) { selTipoSoggetto_ = tipo; }
    void ImpostaSelTipoAttivaPassiva(const std::string& tipo) { selAttivaPassiva_ = tipo; }
    int32_t AdditionalFilter() const { return filtroAggiuntivo_; }
    void ImpostaAdditionalFilter(int32_t tipo) { filtroAggiuntivo_ = tipo; }
    // Adds a condition of a kind with its bounds (or its list in `da`); kind 0 empties the list.
    void ApplicaFiltro(const Valore& da, const Valore& a, int32_t tipo = FiltroNessuno);
    // 0 when the record meets every condition, 1 when one excludes it.
    int Filter();

    // "K|<progressive>" of the number given, else of the current record.
    std::string GetItemKey(int32_t progressivo = 0);
    // The first (or last) deadline by progressive: 0 read, 1 none, -1 failure. The archive is
    // left as found (closed again, or back on its key). The record manager's search takes no
    // lock, so `bloccato` is accepted only.
    int FindFirstLast(bool ultimo = false, bool bloccato = false);
    // The text of a coded field of the record (the stored code, or the payment type's short text,
    // with `ridotta`); empty outside the tables.
    std::string GetDecodificaCombo(int32_t campo, bool ridotta = false);

  protected:
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    int esitoValidita() const override { return 0; }
    std::string chiaveItemCaricamento() override { return GetItemKey(); }
    int azioneCaricamento() override { return condizioni_.empty() ? 0 : Filter(); }
    std::string titoloCaricamento() const override { return "Caricamento dati scadenze "; }
    std::string testoLettura() const override;
    std::string titoloElementi() const override { return titoloCaricamento(); }
    std::string testoElementi() const override { return testoLettura(); }
    std::string testoRecordAvanzamento() override;
    std::string testoItemAvanzamento() override;

  private:
    struct CondizioneFiltro {
        Valore da, a;
        int32_t tipo;
    };

    int32_t intero(std::string_view nome) { return std::get<int32_t>(valore(nome)); }
    std::string testoDi(std::string_view nome) { return std::get<std::string>(valore(nome)); }
    std::string importoTesto(std::string_view nome);
    void scriviImporto(std::string_view nome, const std::string& importo);
    // Whether the field lies outside [da, a], or its value is missing from the list text.
    bool fuoriIntervallo(std::string_view campo, const CondizioneFiltro& c);
    bool fuoriElenco(std::string_view campo, const CondizioneFiltro& c);

    std::vector<CondizioneFiltro> condizioni_;
    std::string selTipoSoggetto_;
    std::string selAttivaPassiva_;
    int32_t filtroAggiuntivo_ = FiltroNessuno;
};

}  // namespace kal::archivi
