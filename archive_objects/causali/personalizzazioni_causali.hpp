#pragma once
// The customisations of the accounting causals (`cUniBusPERSCAUB`): archive "PerscauB" under
// locked management, "Perscau" under ordinary management. A customisation adapts one causal to
// one company ("B") or to one model ("A", the reference company whose customisations stand as the
// default of the companies that refer to it) for one kind of activity: a customised description,
// a locked mark, thirty accounting rows (debit and credit account on three levels) and thirty VAT
// rows. Callers look for the company's own customisation first and for the model's second.
//
// The accessors read and write one field each; nothing reaches the archive until `Save`. A row
// outside 1 to 30 names a field the record lacks, and the call raises.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "archive_objects/base/archivio_base.hpp"
#include "platform/core/decimale.hpp"

namespace kal::archivi {

class cUniBusCAUSAB;

class cUniBusPERSCAUB : public IUniBusArchivio {
  public:
    cUniBusPERSCAUB();
    ~cUniBusPERSCAUB() override;

    // True (the default): archive "PerscauB"; false: archive "Perscau".
    void ImpostaGestioneBlindata(bool blindata) { gestioneBlindata_ = blindata; }

    static std::string TipoRecordModelli() { return "A"; }
    static std::string TipoRecordAziende() { return "B"; }
    static std::string TipoAttivitaImpresa() { return "1"; }
    static std::string TipoAttivitaProfessionista() { return "2"; }
    static constexpr int MaxRow() { return 30; }
    // The levels of an account: group, account, sub-account.
    static constexpr int LIVELLO_GRUPPO = 1;
    static constexpr int LIVELLO_CONTO = 2;
    static constexpr int LIVELLO_SOTTOCONTO = 4;

    std::string FldTipoRecord();
    void ImpostaFldTipoRecord(const std::string& v);
    // 1, 2 or 3 for the stored "1", "2" or "3"; 0 for any other text. Writing any other number
    // stores an empty text.
    int32_t FldTipoAttivita();
    void ImpostaFldTipoAttivita(int32_t v);
    int32_t FldCodiceCausale();
    void ImpostaFldCodiceCausale(int32_t v);
    // The model's code for a model's customisation, the company's for a company's.
    int32_t FldCodiceAzienda();
    void ImpostaFldCodiceAzienda(int32_t v);
    bool FldPersonalizzaDescrizione();
    void ImpostaFldPersonalizzaDescrizione(bool v);
    std::string FldDescrizione();
    void ImpostaFldDescrizione(const std::string& v);
    bool FldPersonalizzazioneBlindata();
    void ImpostaFldPersonalizzazioneBlindata(bool v);
    // An account's level of a row; 0 for a level other than 1, 2 and 4, whose setter changes
    // nothing.
    int32_t FldPersContiDare(int riga, int livello);
    void ImpostaFldPersContiDare(int riga, int livello, int32_t v);
    int32_t FldPersContiAvere(int riga, int livello);
    void ImpostaFldPersContiAvere(int riga, int livello, int32_t v);
    int32_t FldPersContiIVA(int riga, int livello);
    void ImpostaFldPersContiIVA(int riga, int livello, int32_t v);
    int32_t FldPersAliquota(int riga);
    void ImpostaFldPersAliquota(int riga, int32_t v);
    std::string FldPersTipo(int riga);
    void ImpostaFldPersTipo(int riga, const std::string& v);
    core::Dec FldPersPercentualeInded(int riga);
    void ImpostaFldPersPercentualeInded(int riga, const core::Dec& v);
    int32_t FldPersRigaPadre(int riga);
    void ImpostaFldPersRigaPadre(int riga, int32_t v);

    // Keys in their order, the activity as its text ("1", "2", "3", else empty).
    void SetKey0(const std::string& tipo, int32_t attivita, int32_t causale, int32_t codice,
                 bool filtro = false);
    void SetKey1(const std::string& tipo, int32_t attivita, int32_t codice, int32_t causale,
                 bool filtro = false);
    void SetKey2(const std::string& tipo, int32_t codice, int32_t attivita, int32_t causale,
                 bool filtro = false);
    // -1 when a key field of the record is past its bound, else 0; the activity as its text.
    int FilterKey0(const std::string& tipo, const std::string& attivita, int32_t causale,
                   int32_t codice);
    int FilterKey1(const std::string& tipo, const std::string& attivita, int32_t codice,
                   int32_t causale);
    int FilterKey2(const std::string& tipo, int32_t codice, const std::string& attivita,
                   int32_t causale);
    // "K|kind|activity|causal|code" of the values given (when the kind is not empty), else of the
    // record's key.
    std::string GetItemKey(const std::string& tipo = {}, const std::string& attivita = {},
                           int32_t causale = 0, int32_t codice = 0);

    // The customisation of the causal into the record: a model's when `codiceModello` is 1 or
    // more (the company then plays no part), else the company's. 0 read, above 0 none, 1 when
    // neither code is given (nothing read), -1 failure.
    int ReadPersonalizzazione(int32_t tipoAttivita, int32_t codiceCausale,
                              int32_t codiceModello = 0, int32_t codiceAzienda = 0,
                              bool bloccato = false, bool riposiziona = false);
    // Deletes every customisation of the model or company, of one activity (1 to 3) or of all:
    // 1 (also after deleting), -1 failure (the records deleted before stay deleted).
    int DeletePersonalizzazioni(int32_t codiceModello = 0, int32_t codiceAzienda = 0,
                                int32_t tipoAttivita = 0, bool progressEnabled = false);
    // The customisations of the model or company that use the account in a debit, credit or VAT
    // row, compared on the levels given above 0 (none given: every customisation), each listed in
    // `listaCausali` on a line of its own ("\r\n    code - description"). 0 some listed, 1 none
    // or nothing asked, -1 failure.
    int ExistConto(int32_t gruppo, int32_t conto, int32_t sottoconto,
                   std::string* listaCausali = nullptr, int32_t codiceModello = 0,
                   int32_t codiceAzienda = 0, int32_t tipoAttivita = 0,
                   bool progressEnabled = false, bool bloccato = false);

    // True when the customisation (the record's when `buffer` is empty) holds its key only.
    bool IsEmpty(const std::string& buffer = {});
    bool IsEmptyRigheCONTABILI(const std::string& buffer = {});
    bool IsEmptyRigheIVA(const std::string& buffer = {});
    // Row operations on the record: the deletion moves the later rows up and clears row 30 (or,
    // without `compatta`, clears the row only); the insertion moves the rows from `riga` down,
    // losing row 30, and clears `riga`. False when the row is outside 1 to 30 (nothing moved).
    bool EliminaRigaCONTABILE(int riga, bool compatta = true);
    bool InserisciRigaCONTABILE(int riga);
    bool EliminaRigaIVA(int riga, bool compatta = true);
    bool InserisciRigaIVA(int riga);

  protected:
    int idArchivio() const override;
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    // The outcome of a check is read from the messages only.
    int esitoValidita() const override { return 0; }
    std::string titoloCaricamento() const override {
        return "Caricamento personalizzazione causali";
    }
    std::string titoloElementi() const override { return titoloCaricamento(); }
    void chiudiAusiliari() override;

  private:
    struct Ambito;
    // A model's customisations when `codiceModello` is 1 or more, else the company's.
    static Ambito ambitoDi(int32_t codiceModello, int32_t codiceAzienda, int32_t tipoAttivita);
    // A level of an account of a row by its field prefix; an empty prefix (a level the rows lack)
    // reads 0 and writes nothing.
    int32_t livelloConto(std::string_view prefisso, int riga);
    void scriviLivelloConto(std::string_view prefisso, int riga, int32_t v);
    // Opens the archive for a run over one model or company and loads its customisations.
    int caricaAmbito(const Ambito& ambito, bool bloccato);
    bool spostaRighe(int riga, bool elimina, bool compatta, bool iva, std::string_view membro);

    std::unique_ptr<cUniBusCAUSAB> causali_;
    bool gestioneBlindata_ = true;
};

// The description with which a company, or else its model, customises the causal for an activity:
// the company's customisation when `codiceAzienda` is above 0, then the model's when
// `codiceModello` is; a customisation that does not customise the description counts as none.
// Empty when there is none.
std::string descrizionePersonalizzata(cUniBusPERSCAUB& personalizzazioni, int32_t tipoAttivita,
                                      int32_t codiceCausale, int32_t codiceModello,
                                      int32_t codiceAzienda, bool bloccato = false,
                                      bool riposiziona = false);

}  // namespace kal::archivi
